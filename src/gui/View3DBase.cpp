#include "gui/View3DBase.h"

namespace Tessaline {

View3DBase::~View3DBase() = default;

void View3DBase::DeleteClothSceneObjects() {}

void View3DBase::RefreshView(bool) {}

void View3DBase::RefreshCurrentAction() {}

void View3DBase::StartOverOperation() {}

bool View3DBase::IsSimulationTimerActive()
{
    return false;
}

void View3DBase::SetSimulationTimerActive(bool) {}

} // namespace Tessaline
