#include "avataranalysis/AvatarAlignmentManager.h"

namespace TessalineAvatar {

AvatarAlignmentManager* AvatarAlignmentManager::ptr_ = nullptr;

AvatarAlignmentManager* AvatarAlignmentManager::GetInstance()
{
    if (!ptr_)
        ptr_ = new AvatarAlignmentManager;
    return ptr_;
}

void AvatarAlignmentManager::DestroyInstance()
{
    delete ptr_;
    ptr_ = nullptr;
}

AvatarAlignmentManager::~AvatarAlignmentManager() = default;

} // namespace TessalineAvatar
