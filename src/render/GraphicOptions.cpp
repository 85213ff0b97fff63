#include "render/GraphicOptions.h"

namespace Tessaline {

namespace {

template <typename T> void AssignOptionWhenChanged(T& field, T value)
{
    if (field != value)
        field = value;
}

} // namespace

GraphicOptions* GraphicOptions::ptr_ = nullptr;

GraphicOptions* GraphicOptions::GetInstance()
{
    if (!ptr_)
        ptr_ = new GraphicOptions;
    return ptr_;
}

void GraphicOptions::DestroyInstance()
{
    delete ptr_;
    ptr_ = nullptr;
}

GraphicOptions::~GraphicOptions() = default;

void GraphicOptions::SetShowShadow(bool show)
{
    AssignOptionWhenChanged(m_ShowShadow, show);
}

void GraphicOptions::SetUseShader(bool use)
{
    AssignOptionWhenChanged(m_UseShader, use);
}

void GraphicOptions::SetUseVBO(bool use)
{
    AssignOptionWhenChanged(m_UseVBO, use);
}

void GraphicOptions::SetUseNormalBump(bool use)
{
    AssignOptionWhenChanged(m_UseNormalBump, use);
}

void GraphicOptions::SetNumberOfSamples(int samples)
{
    AssignOptionWhenChanged(m_NumberOfSamples, samples);
}

void GraphicOptions::SetIsTurnOff(bool turnOff)
{
    AssignOptionWhenChanged(m_IsTurnOff, turnOff);
}

void GraphicOptions::SetUsePreMultipliedAlpha(bool use)
{
    AssignOptionWhenChanged(m_UsePreMultipliedAlpha, use);
}

} // namespace Tessaline
