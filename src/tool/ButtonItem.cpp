#include "tool/ButtonItem.h"

#include "trim/ButtonBase.h"

namespace Tessaline {

void ButtonItem::Initialize()
{
    m_pButton = nullptr;
    m_AreaIndex = -1;
}

void ButtonItem::Set(ButtonBase* button, int area)
{
    m_pButton = button;
    m_AreaIndex = area;
}

bool ButtonItem::IsValid() const
{
    return m_pButton && m_AreaIndex >= 0 &&
           static_cast<size_t>(m_AreaIndex) < m_pButton->GetButtonSewingAreaList().size();
}

} // namespace Tessaline
