#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"
#include "geometry2d/VirtualSeamPointPair.h"
#include "pattern/Pattern.h"

namespace Tessaline {

void Pattern::DeleteVirtualSeamPointPairList()
{
    for (VirtualSeamPointPair* pair : m_VirtualSeamPointPairList)
        delete pair;
    m_VirtualSeamPointPairList.clear();
}

void Pattern::MakeVirtualSeamLinePairGroupListFromVirtualSeamPoint(SeamLinePairGroupList& groups)
{
    std::vector<Shape2D*> shapes{this};
    for (Shape2D* inner : GetInnerShapeList())
        shapes.push_back(inner);
    for (Shape2D* shape : shapes)
        for (Line* line : shape->GetLineList())
            if (line)
                line->MakeVirtualSeamLinePairGroupListFromVirtualSeamPoint(groups);
}

} // namespace Tessaline
