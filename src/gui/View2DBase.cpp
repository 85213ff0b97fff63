#include "gui/View2DBase.h"

namespace Tessaline {

View2DBase::~View2DBase() = default;

void View2DBase::RefreshView() {}

void View2DBase::SetMode(PATTERN_EDIT_MODE /*mode*/, bool /*linkAvatarWindow*/, bool /*quiet*/) {}

} // namespace Tessaline
