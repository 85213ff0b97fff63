#pragma once
// The garment's ordered list of sewings. Whether it owns them is given at construction;
// order is that of saving, drawing and picking.
//
// The adding rules, the splitting of M:N sewings and the picking questions belong to the
// sewing subsystem and are not here yet.

#include "scene/ElementVector.h"
#include "sewing/SeamLinePairGroup.h"

namespace Tessaline {

class SeamLinePairGroupList : public ElementVector<SeamLinePairGroup*> {
  public:
    explicit SeamLinePairGroupList(bool ownsElements)
        : ElementVector<SeamLinePairGroup*>(ownsElements)
    {
    }
};

} // namespace Tessaline
