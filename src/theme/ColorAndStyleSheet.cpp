#include "theme/ColorAndStyleSheet.h"

namespace Tessaline {

ColorAndStyleSheet* ColorAndStyleSheet::ptr_ = nullptr;

ColorAndStyleSheet* ColorAndStyleSheet::GetInstance()
{
    if (!ptr_)
        ptr_ = new ColorAndStyleSheet;
    return ptr_;
}

void ColorAndStyleSheet::DestroyInstance()
{
    delete ptr_;
    ptr_ = nullptr;
}

ColorAndStyleSheet::~ColorAndStyleSheet() = default;

} // namespace Tessaline
