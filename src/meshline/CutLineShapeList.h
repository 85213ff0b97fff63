#pragma once
// A list of cut-line shapes. Made with ownership off: destroying it or DeleteAll(false)
// only empties it, DeleteAll(true) deletes the shapes.

#include "meshline/CutLineShape.h"
#include "scene/ElementVector.h"

namespace Tessaline {

class CutLineShapeList : public ElementVector<CutLineShape*> {
  public:
    explicit CutLineShapeList(bool ownsElements = false)
        : ElementVector<CutLineShape*>(ownsElements)
    {
    }
};

} // namespace Tessaline
