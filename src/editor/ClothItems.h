#pragma once
// The garment: the lists of everything a garment is made of. It owns none of the objects
// it lists; copies copy the lists, never the objects. The pattern editor's garment (through
// Editor2D), each 3D garment and the undo records of garment changes carry one.
//
// This holds the pattern, sewing and sub-layer lists; the trim, tack, measure and block
// lists and the bulk operations over all lists come with the pattern editor.

#include "annotation/SubLayer.h"
#include "pattern/PatternList.h"
#include "sewing/SeamLinePairGroupList.h"

#include <vector>

namespace Tessaline {

class ClothItems {
  public:
    // Every list empty and not owning.
    ClothItems();
    ClothItems(const ClothItems& other);
    ClothItems& operator=(const ClothItems& other);
    virtual ~ClothItems();

    PatternList patternList{false};
    SeamLinePairGroupList seamLinePairGroupList{false};
    std::vector<SubLayer> subLayerList;
};

} // namespace Tessaline
