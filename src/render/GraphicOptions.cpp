#include "render/GraphicOptions.h"

namespace Tessaline {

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

} // namespace Tessaline
