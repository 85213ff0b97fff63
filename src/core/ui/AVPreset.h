#pragma once
// The navigation preset of the 3D view: which held keys and which mouse button perform
// each view action, and how zooming steps. The preferences store the bindings as small
// codes; the setters turn them into the flags that the input state is compared with.

namespace Tessaline {

class AVPreset {
  public:
    // Held-key flags: the toolkit's keyboard-modifier flags, plus the space bar.
    static constexpr unsigned int kKeyShift = 0x2000000;
    static constexpr unsigned int kKeyControl = 0x4000000;
    static constexpr unsigned int kKeyAlt = 0x8000000;
    static constexpr unsigned int kKeySpace = 0x20;
    // Pressed-button flags: the toolkit's mouse-button flags; 99 stands for no single button.
    static constexpr unsigned int kMouseLeft = 1;
    static constexpr unsigned int kMouseRight = 2;
    static constexpr unsigned int kMouseMiddle = 4;
    static constexpr unsigned int kMouseNoSingleButton = 99;

    AVPreset();
    virtual ~AVPreset() = default;

    // The built-in assignment, stored as it is (no code conversion); the axis-move key is 0.
    void Initialize();
    // Reads the assignment from the preferences: file "preference" of the product, groups
    // "View Control" then "3D ViewControl". A missing "AxisMovementKey" reads as Shift, a
    // missing or non-numeric "ZoomIncrement" as 1.0, every other missing key as 0.
    void UpdateAVPreset();

    // Key setters take a key code: 1 Control, 2 Alt, 3 Shift, 4 space bar, any other none.
    void SetAVPanningKey1(unsigned int code) { panningKey1 = GetKeyModifiered(code); }
    void SetAVPanningKey2(unsigned int code) { panningKey2 = GetKeyModifiered(code); }
    void SetAVPopupMenuKey1(unsigned int code) { popupMenuKey1 = GetKeyModifiered(code); }
    void SetAVPopupMenuKey2(unsigned int code) { popupMenuKey2 = GetKeyModifiered(code); }
    void SetAVRotationKey1(unsigned int code) { rotationKey1 = GetKeyModifiered(code); }
    void SetAVRotationKey2(unsigned int code) { rotationKey2 = GetKeyModifiered(code); }
    void SetAVSelectKey1(unsigned int code) { selectKey1 = GetKeyModifiered(code); }
    void SetAVSelectKey2(unsigned int code) { selectKey2 = GetKeyModifiered(code); }
    void SetAVMultiSelectKey1(unsigned int code) { multiSelectKey1 = GetKeyModifiered(code); }
    void SetAVMultiSelectKey2(unsigned int code) { multiSelectKey2 = GetKeyModifiered(code); }
    void SetAVZoomKey1(unsigned int code) { zoomKey1 = GetKeyModifiered(code); }
    void SetAVZoomKey2(unsigned int code) { zoomKey2 = GetKeyModifiered(code); }
    void SetAxisMoveKey(unsigned int code) { axisMoveKey = GetKeyModifiered(code); }

    // Mouse setters take a mouse code: 0 left, 1 right, 2 middle, 3 no single button.
    void SetAVPanningMouse(unsigned int code) { panningMouse = GetMouseModifiered(code, false); }
    void SetAVSubPanningMouse(unsigned int code)
    {
        subPanningMouse = GetMouseModifiered(code, false);
    }
    void SetAVPopupMenuMouse(unsigned int code)
    {
        popupMenuMouse = GetMouseModifiered(code, false);
    }
    void SetAVRotationMouse(unsigned int code) { rotationMouse = GetMouseModifiered(code, false); }
    void SetAVSelectMouse(unsigned int code) { selectMouse = GetMouseModifiered(code, false); }
    void SetAVZoomMouse(unsigned int code) { zoomMouse = GetMouseModifiered(code, false); }

    void SetZoomIncrement(float increment) { zoomIncrement = increment; }
    void SetZoomDirection(unsigned int direction) { zoomDirection = direction; }

    unsigned int GetAVPanningKey1() const { return panningKey1; }
    unsigned int GetAVPanningKey2() const { return panningKey2; }
    unsigned int GetAVPopupMenuKey1() const { return popupMenuKey1; }
    unsigned int GetAVPopupMenuKey2() const { return popupMenuKey2; }
    unsigned int GetAVRotationKey1() const { return rotationKey1; }
    unsigned int GetAVRotationKey2() const { return rotationKey2; }
    unsigned int GetAVSelectKey1() const { return selectKey1; }
    unsigned int GetAVSelectKey2() const { return selectKey2; }
    unsigned int GetAVMultiSelectKey1() const { return multiSelectKey1; }
    unsigned int GetAVMultiSelectKey2() const { return multiSelectKey2; }
    unsigned int GetAVZoomKey1() const { return zoomKey1; }
    unsigned int GetAVZoomKey2() const { return zoomKey2; }
    float GetZoomIncrement() const { return zoomIncrement; }
    unsigned int GetZoomDirection() const { return zoomDirection; }
    unsigned int GetAVPanningMouse() const { return panningMouse; }
    unsigned int GetAVSubPanningMouse() const { return subPanningMouse; }
    unsigned int GetAVPopupMenuMouse() const { return popupMenuMouse; }
    unsigned int GetAVRotationMouse() const { return rotationMouse; }
    unsigned int GetAVZoomMouse() const { return zoomMouse; }
    unsigned int GetAVSelectMouse() const { return selectMouse; }
    unsigned int GetAxisMoveKey() const { return axisMoveKey; }

    // A binding's key set: its two key slots together.
    unsigned int GetAVPanningKey() const { return panningKey1 | panningKey2; }
    unsigned int GetAVRotationKey() const { return rotationKey1 | rotationKey2; }
    unsigned int GetAVZoomKey() const { return zoomKey1 | zoomKey2; }
    unsigned int GetAVPopupKey() const { return popupMenuKey1 | popupMenuKey2; }

    // Code to flags, and flags back to codes (any other value gives 0).
    static unsigned int GetKeyModifiered(unsigned int code);
    // The flag is not used.
    static unsigned int GetMouseModifiered(unsigned int code, bool);
    static unsigned int GetKeyValueToKeyModifiered(unsigned int flags);
    // 1 for the right button, 2 for the middle button, 0 for anything else.
    static unsigned int GetMouseValueToMouseModifiered(unsigned int flags);

  private:
    unsigned int panningKey1 = 0;
    unsigned int panningKey2 = 0;
    unsigned int popupMenuKey1 = 0;
    unsigned int popupMenuKey2 = 0;
    unsigned int rotationKey1 = 0;
    unsigned int rotationKey2 = 0;
    unsigned int selectKey1 = 0;
    unsigned int selectKey2 = 0;
    unsigned int multiSelectKey1 = 0;
    unsigned int multiSelectKey2 = 0;
    unsigned int zoomKey1 = 0;
    unsigned int zoomKey2 = 0;
    float zoomIncrement = 1.0f;
    unsigned int zoomDirection = 0;
    unsigned int panningMouse = 0;
    unsigned int subPanningMouse = 0;
    unsigned int popupMenuMouse = 0;
    unsigned int rotationMouse = 0;
    unsigned int zoomMouse = 0;
    unsigned int selectMouse = 0;
    unsigned int axisMoveKey = 0;
};

} // namespace Tessaline
