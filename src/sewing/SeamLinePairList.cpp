#include "sewing/SeamLinePairList.h"

#include <algorithm>

namespace Tessaline {

void SeamLinePairList::SetWarning(bool warning)
{
    for (SeamLinePair* pair : *this) {
        pair->GetSeamLine(0).SetWarning(warning);
        pair->GetSeamLine(1).SetWarning(warning);
    }
}

bool SeamLinePairList::IsWarned() const
{
    return std::any_of(begin(), end(), [](const SeamLinePair* pair) {
        return pair->GetSeamLine(0).GetWarning() || pair->GetSeamLine(1).GetWarning();
    });
}

} // namespace Tessaline
