#pragma once
// What the avatar window shows of the avatars: measures, joints, tapes, arrangement points
// and volumes, and the display mode. The avatar manager derives from it; the registry loads
// it from the user's settings at start-up and saves it back at shut-down.

namespace Tessaline {

struct AvatarDisplayStateFlags;

class AvatarDisplayState {
  public:
    AvatarDisplayState() = default;
    virtual ~AvatarDisplayState();

    // Copies all six fields.
    void Set(const AvatarDisplayState& other);

    // Reads the settings group "Avatar Display State" of the product's "Status" store;
    // absent keys leave their fields unchanged.
    void LoadFromRegistry();
    // Writes all six keys to the same group; false when the settings cannot be written.
    bool SaveToRegistry() const;

    // Plain reads of the fields; the avatar manager's display operations set them.
    bool IsShowMeasureState() const { return m_bShowMeasure; }
    bool IsShowJointState() const { return m_bShowJoint; }
    bool IsShowAvatarTapeState() const { return m_bShowAvatarTape; }
    bool IsShowArrangementPointState() const { return m_bShowArrangementPoint; }
    bool IsShowArrangementVolumeState() const { return m_bShowArrangementVolume; }
    // 1 textured fill (the default), 2 fill without textures, any other value wireframe.
    int GetDisplayModeState() const { return m_DisplayMode; }

  protected:
    friend struct AvatarDisplayStateFlags;

    bool m_bShowMeasure = false;
    bool m_bShowJoint = false;
    bool m_bShowAvatarTape = true;
    bool m_bShowArrangementPoint = false;
    bool m_bShowArrangementVolume = false;
    int m_DisplayMode = 1;
};

} // namespace Tessaline
