#pragma once
// One sewing area of one button, as the button tools pick and edit it.

namespace Tessaline {

class ButtonBase;

class ButtonItem {
  public:
    ButtonItem() { Initialize(); }
    // No button, index -1.
    void Initialize();
    void Set(ButtonBase* button, int area);
    ButtonBase* GetButton() const { return m_pButton; }
    int GetAreaIndex() const { return m_AreaIndex; }
    // Whether it names an existing sewing area of its button.
    bool IsValid() const;

  private:
    ButtonBase* m_pButton = nullptr;
    int m_AreaIndex = -1;
};

} // namespace Tessaline
