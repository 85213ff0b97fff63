#pragma once
// The walk over every seam line pair of every sewing of a list, in list order, that the
// meshing steps share; empty entries are skipped.

#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewing/SeamLinePairGroupList.h"

namespace Tessaline {

template <typename Visit>
void ForEachSeamLinePair(const SeamLinePairGroupList& sewings, Visit&& visit)
{
    for (SeamLinePairGroup* group : sewings) {
        if (!group)
            continue;
        for (SeamLinePair* pair : group->GetSeamLinePairList())
            if (pair)
                visit(*pair);
    }
}

} // namespace Tessaline
