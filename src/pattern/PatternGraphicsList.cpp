#include "pattern/Pattern.h"

namespace Tessaline {

void Pattern::AddPrintTexture(PrintTexture* graphic)
{
    if (!graphic)
        return;
    AddChild(graphic);
    m_PrintTextureList.push_back(graphic);
    if (std::find(m_PrintTextureOwnerList.begin(), m_PrintTextureOwnerList.end(), graphic) ==
        m_PrintTextureOwnerList.end())
        m_PrintTextureOwnerList.push_back(graphic);
}

} // namespace Tessaline
