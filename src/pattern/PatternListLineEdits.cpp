#include "pattern/PatternList.h"

#include "scene/LinkedPrimitive.h"

#include <algorithm>
#include <vector>

namespace Tessaline {

void PatternList::GetAllRelatedPatternList(PatternList& out) const
{
    for (Pattern* pattern : *this) {
        if (!pattern)
            continue;
        std::vector<Pattern*> linked;
        LinkedPrimitive::GetLinkedElements(pattern, true, true, linked);
        for (Pattern* each : linked)
            if (std::find(out.begin(), out.end(), each) == out.end())
                out.push_back(each);
    }
}

bool PatternList::IsValidShape(bool showMessage) const
{
    return std::all_of(begin(), end(), [showMessage](Pattern* pattern) {
        return !pattern || pattern->IsValidShape(showMessage, false);
    });
}

} // namespace Tessaline
