#pragma once
// The memos of a pattern, in order. Whether it deletes them is its ownership flag;
// assignment copies the pointers only.

#include "annotation/Annotation2D.h"
#include "scene/TransformerVector.h"

class TSVariantList;

namespace Tessaline {

class Pattern;

class Annotation2DList : public TransformerVector<Annotation2D*> {
  public:
    explicit Annotation2DList(bool ownsElements) : TransformerVector<Annotation2D*>(ownsElements) {}

    // One map per memo, in order.
    void SavePac(TSVariantList& list) const;
    // Appends a memo for every map of the list, each a child of pattern when one is given;
    // other entries are skipped.
    void LoadPac(const TSVariantList& list, unsigned int version, Pattern* pattern);
    // Detaches and removes the selected memos, which are not deleted.
    void DeleteAllSelected();
};

} // namespace Tessaline
