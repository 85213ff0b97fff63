#pragma once
// What button heads and buttonholes share: where and how the button is sewn. A button is
// sewn through one or more layers of the garment, one sewing area per layer in layer order
// (the first on the topmost layer, the one the user clicked). The base also holds the
// button's style (reference counted), its name, its rotation angle and its locked state
// (buttoned to a partner). It is the second base of ButtonHead and of ButtonHole.

#include "mathsim/vec2.h"
#include "trim/ButtonSewingArea.h"

#include <QtCore/QString>

#include <vector>

namespace Tessaline {

class ButtonStyleBase;
class Pattern;

// The filter of the button lists the pattern editor hands out (see IsToBeChecked).
enum ButtonItemScanType : int {
    BUTTON_SCAN_ALL = 0,
    BUTTON_SCAN_SELECTED = 1,
    BUTTON_SCAN_FIRST_AREA_SELECTED = 2,
    BUTTON_SCAN_TOPMOST_PATTERN_SELECTED = 3,
    BUTTON_SCAN_SYMMETRIC_TOPMOST_PATTERN = 4,
    BUTTON_SCAN_GLUED_HEAD = 5,
    BUTTON_SCAN_SEWN_HEAD = 6,
    BUTTON_SCAN_SELECTED_OR_FIRST_AREA = 7,
    BUTTON_SCAN_FIRST_AREA = 8,
    BUTTON_SCAN_SELECTED_NOT_FIRST_AREA = 9,
};

class ButtonBase {
  public:
    // Defaults, then the head flag (true for the base of a head, false for a hole's).
    explicit ButtonBase(bool isHead);
    ButtonBase(const ButtonBase&) = delete;
    ButtonBase& operator=(const ButtonBase&) = delete;
    // Gives back the style's reference.
    virtual ~ButtonBase();

    // Every field to its default, releasing nothing.
    void Initialize();
    // Gives back the style's reference (the pointer stays).
    void Clear();

    bool IsButtonHead() const { return m_bHead; }
    const QString& GetButtonName() const { return m_Name; }
    void SetButtonName(const QString& name) { m_Name = name; }
    bool IsLocked() const { return m_bLocked; }
    void Lock() { m_bLocked = true; }
    void Unlock() { m_bLocked = false; }
    bool IsGhost() const { return m_bGhost; }
    void SetGhost(bool ghost) { m_bGhost = ghost; }

    ButtonStyleBase* GetStyle() const { return m_pStyle; }
    // Gives back the old style's reference and takes one on the new (null allowed).
    void SetStyle(ButtonStyleBase* style);

    float GetAngle() const { return m_Angle; }
    // Stored in [0, 360).
    void SetAngle(float degrees);
    // The angle truncated toward zero.
    int GetRotationAngle() const { return static_cast<int>(m_Angle); }

    // ---- sewing areas ----
    std::vector<ButtonSewingArea>& GetButtonSewingAreaList() { return m_SewingAreas; }
    const std::vector<ButtonSewingArea>& GetButtonSewingAreaList() const { return m_SewingAreas; }
    void SetButtonSewingAreaList(const std::vector<ButtonSewingArea>& areas)
    {
        m_SewingAreas = areas;
    }
    // The pattern of area i's centre; null for an index out of range.
    Pattern* GetPatternFromBSAList(unsigned int i) const;
    // The pattern of area 0.
    Pattern* GetTopmostPattern() const { return GetPatternFromBSAList(0); }
    // Whether any area (or area i) lies on the pattern; false for null or an index out of
    // range.
    bool IsBoundToPattern(Pattern* pattern) const;
    bool IsBoundToPattern(Pattern* pattern, unsigned int i) const;
    // A style, a topmost pattern and an area whose centre is valid for rendering.
    bool IsValid() const;
    // Whether any area's (or area i's) centre, valid for rendering, lies inside the
    // pattern's outline in 2D.
    bool IsInsidePatternIn2D(Pattern* pattern) const;
    bool IsInsidePatternIn2D(Pattern* pattern, unsigned int i) const;

    // ---- selection ----
    // The owning head's or hole's IsSelected.
    bool IsSelected();
    bool IsBSASelected() const;
    void ClearBSASelection();
    virtual void SelectBSA(int i) { m_SewingAreas[static_cast<size_t>(i)].Select(); }
    virtual void UnselectBSA(int i) { m_SewingAreas[static_cast<size_t>(i)].Unselect(); }
    // The filter of the pattern editor's button lists: 0 always; 1 the button is selected;
    // 2 and 8 its first area is selected; 3 its topmost pattern exists and is selected; 4
    // that pattern exists, the first area is selected and the pattern has a symmetric
    // partner; 5 a glued head; 6 a head that is not glued; 7 the button or its first area
    // is selected; 9 the button is selected and its first area is not; other values never.
    bool IsToBeChecked(ButtonItemScanType scan);
    // Whether the button's state goes into the undo record of a change of the patterns:
    // (byInside ? inside after in 2D : bound to before) and counting for the scan.
    bool IsToBePushedToUndoStack(Pattern* before, Pattern* after, bool byInside,
                                 ButtonItemScanType scan);

    // ---- changes of the areas ----
    // Reverses the order of the areas and flips each area's side.
    void FlipAttachedSide();
    // Keeps the first n areas when there are more; for more areas, asks the pattern editor
    // for up to n layers under area 0 and makes one selected area per layer found (keeping
    // the measures by position). False when nothing changed: no pattern editor, already n
    // areas, n of 0, or no layer found (a button always keeps at least one area).
    bool SetNumberOfSewingLayers(unsigned int n);

    // The distance from the position to the button drawn at area i in the pattern window;
    // the largest float here (never picked).
    virtual float GetPicking2DDistance(const vec2& position, int area);

  private:
    QString m_Name;
    bool m_bLocked = false;
    ButtonStyleBase* m_pStyle = nullptr;
    std::vector<ButtonSewingArea> m_SewingAreas;
    float m_Angle = 0.0f;
    bool m_bHead = true;
    bool m_bGhost = false;
};

} // namespace Tessaline
