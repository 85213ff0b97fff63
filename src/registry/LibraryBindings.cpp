#include "core/ui/AVPreset.h"
#include "core/ui/MouseBindings.h"
#include "registry/Library.h"

namespace {

constexpr int kFixPinKeyDividedGizmo = 'P';
constexpr int kFixPinKey = 'W';
constexpr int kDividedGizmoPreference = 1;

} // namespace

namespace Tessaline {

void Library::UpdateAVPreset()
{
    m_pAVPreset->UpdateAVPreset();
}

ViewInputState Library::GetViewInputState() const
{
    ViewInputState input;
    input.keyFlags = m_KeyModifierFlag;
    input.buttonFlags = m_MouseButtonFlag;
    return input;
}

bool Library::IsKeyPressFixPin()
{
    const int key = GetCurrentGizmoTypePreference() == kDividedGizmoPreference
                        ? kFixPinKeyDividedGizmo
                        : kFixPinKey;
    return m_KeyPressedMap[key];
}

void Library::ClearMouseButtonAndKeyFlag()
{
    m_KeyModifierFlag = 0;
    m_MouseButtonFlag = 0;
}

} // namespace Tessaline
