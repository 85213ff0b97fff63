#include "avataranalysis/FeatureAnalysis.h"

namespace TessalineAvatar {

FeatureAnalysis* FeatureAnalysis::ptr_ = nullptr;

FeatureAnalysis* FeatureAnalysis::GetInstance()
{
    if (!ptr_)
        ptr_ = new FeatureAnalysis;
    return ptr_;
}

void FeatureAnalysis::DestroyInstance()
{
    delete ptr_;
    ptr_ = nullptr;
}

FeatureAnalysis::~FeatureAnalysis() = default;

} // namespace TessalineAvatar
