#pragma once
// What the PACX reader takes from one "SeamLinePair" element: its identity ("GID"), its two
// "SeamLine" children, its scale ("BKScale") and its fold ("FoldAngle").

#include "fileformat/SeamLineElement.h"
#include "geometry2d/CombinationGID.h"

#include <memory>
#include <vector>

namespace Tessaline {

class SeamLinePairElement {
  public:
    SeamLinePairElement() { Initialize(); }

    void Initialize();
    // Releases the seam line elements.
    void Clear() { seamLines.clear(); }

    CombinationGID gid;
    std::vector<std::unique_ptr<SeamLineElement>> seamLines;
    float bkScale = 1.0f;
    float foldAngle = 0.0f;
};

} // namespace Tessaline
