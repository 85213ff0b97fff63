#include "gui/View3DBase.h"

#include "render/TSFrmaeBufferObject.h"

namespace Tessaline {

View3DBase::~View3DBase()
{
    delete m_SeamPuckeringFrameBuffer;
}

void View3DBase::DeleteClothSceneObjects() {}

void View3DBase::RefreshView(bool) {}

void View3DBase::RefreshCurrentAction() {}

void View3DBase::StartOverOperation() {}

void View3DBase::SetMainMode(MODE_3D, bool) {}

bool View3DBase::IsSimulationTimerActive()
{
    return false;
}

void View3DBase::SetSimulationTimerActive(bool) {}

void View3DBase::SetSeamPuckeringFrameBuffer(TSFrmaeBufferObject* frameBuffer)
{
    if (frameBuffer == m_SeamPuckeringFrameBuffer)
        return;
    delete m_SeamPuckeringFrameBuffer;
    m_SeamPuckeringFrameBuffer = frameBuffer;
}

} // namespace Tessaline
