#include "geometry2d/VirtualSeamPointPair.h"
#include "pattern/Pattern.h"

namespace Tessaline {

void Pattern::DeleteVirtualSeamPointPairList()
{
    for (VirtualSeamPointPair* pair : m_VirtualSeamPointPairList)
        delete pair;
    m_VirtualSeamPointPairList.clear();
}

} // namespace Tessaline
