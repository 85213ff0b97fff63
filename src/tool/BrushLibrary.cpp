#include "tool/BrushLibrary.h"

namespace Tessaline {

BrushLibrary* BrushLibrary::ptr_ = nullptr;

BrushLibrary* BrushLibrary::GetInstance()
{
    if (!ptr_)
        ptr_ = new BrushLibrary;
    return ptr_;
}

void BrushLibrary::DestroyInstance()
{
    delete ptr_;
    ptr_ = nullptr;
}

BrushLibrary::~BrushLibrary() = default;

} // namespace Tessaline
