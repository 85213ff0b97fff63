#include "sewing/SeamLinePairGroupList.h"

#include <algorithm>

namespace Tessaline {

void SeamLinePairGroupList::EraseAllSelectedIncludingSymmetricSelected()
{
    // The selected ones leave first; of the rest, those with a selected twin or instance.
    EraseAllSelected();
    erase(std::remove_if(begin(), end(),
                         [](SeamLinePairGroup* group) {
                             return group && group->IsRelatedSelected(true, true, false);
                         }),
          end());
}

} // namespace Tessaline
