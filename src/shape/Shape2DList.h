#pragma once
// The ordered list of shapes a pattern keeps for its inner shapes (holes, internal shapes
// and lines). The order is that of saving. Whether it deletes its shapes is its ownership
// flag; assignment copies the pointers only.

#include "scene/TransformerVector.h"
#include "shape/Shape2D.h"

#include <QtCore/QString>

class TSVariantList;

namespace Tessaline {

class Pattern;
class PatternFileLoadOption;

class Shape2DList : public TransformerVector<Shape2D*> {
  public:
    explicit Shape2DList(bool ownsElements) : TransformerVector<Shape2D*>(ownsElements) {}

    // One map per shape, in list order: the shape's record and its kind under
    // "enShape2Dtype" (0 a plain shape, 2 a binding shape).
    void SavePac(TSVariantList& list) const;
    // Appends a new shape for every map of the list, each added as a child of pattern when
    // one is given; entries that are not maps are skipped, and with the option's binding
    // exclusion so are binding-shape records. A shape record that its reader refuses is
    // dropped and the answer is false; the shapes read before and after it are kept.
    bool LoadPac(const TSVariantList& list, unsigned int version, Pattern* pattern,
                 const PatternFileLoadOption& option, QString& folder,
                 unsigned int bendingIndexOffset);

    // Detaches and removes (never deletes) every shape that is wholly selected or whose
    // selected points and lines would leave too few, unless all its lines and points are
    // locked or it is a binding shape.
    void DeleteAllSelected();
    // The same, where a shape counts when any shape linked to it (itself, and its symmetric
    // and instance partners as the flags allow) passes the selection test; binding shapes
    // are treated like the others.
    void DeleteAllRelatedSelected(bool withSymmetry, bool withInstances);
    // Whether the shape goes with a deletion of the selection: wholly selected, or left
    // with too few points and lines by it.
    static bool IsSelectedForDeletion(Shape2D* shape);
};

} // namespace Tessaline
