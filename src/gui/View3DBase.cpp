#include "gui/View3DBase.h"

namespace Tessaline {

View3DBase::~View3DBase() = default;

void View3DBase::DeleteClothSceneObjects() {}

void View3DBase::RefreshView(bool) {}

void View3DBase::RefreshCurrentAction() {}

} // namespace Tessaline
