#pragma once
// The record that one button head is buttoned into one buttonhole. Neither is owned; the
// garment keeps its arbiters in its button-arbiter list.

namespace Tessaline {

class ButtonHead;
class ButtonHole;

class ButtonArbiter {
  public:
    ButtonArbiter() = default;
    ButtonArbiter(ButtonHead* head, ButtonHole* hole) : m_pButtonHead(head), m_pButtonHole(hole) {}
    virtual ~ButtonArbiter() = default;
    ButtonArbiter(const ButtonArbiter&) = delete;
    ButtonArbiter& operator=(const ButtonArbiter&) = delete;

    ButtonHead* GetButtonHead() const { return m_pButtonHead; }
    ButtonHole* GetButtonHole() const { return m_pButtonHole; }

  private:
    ButtonHead* m_pButtonHead = nullptr;
    ButtonHole* m_pButtonHole = nullptr;
};

} // namespace Tessaline
