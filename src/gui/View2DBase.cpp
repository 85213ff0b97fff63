#include "gui/View2DBase.h"

namespace Tessaline {

View2DBase::~View2DBase() = default;

void View2DBase::RefreshView() {}

} // namespace Tessaline
