#pragma once
// The alignment of avatars to one another for try-on and resizing, one program-wide
// instance.
//
// This holds the instance; the alignment comes with the avatar-analysis subsystem.

namespace TessalineAvatar {

class AvatarAlignmentManager {
  public:
    // The instance, created on first use.
    static AvatarAlignmentManager* GetInstance();
    // Deletes the instance, if any; a later GetInstance builds a fresh one.
    static void DestroyInstance();

    virtual ~AvatarAlignmentManager();

  private:
    AvatarAlignmentManager() = default;
    AvatarAlignmentManager(const AvatarAlignmentManager&) = delete;
    AvatarAlignmentManager& operator=(const AvatarAlignmentManager&) = delete;

    static AvatarAlignmentManager* ptr_;
};

} // namespace TessalineAvatar
