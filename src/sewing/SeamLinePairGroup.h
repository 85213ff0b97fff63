#pragma once
// One sewing as the user made it (ElementType::SeamLinePairGroup): two sides of
// pattern-outline stretches sewn to each other, with its colour and its symmetric twin.
//
// This holds what the document registry needs of a sewing: its identity, name, colour
// and reference count, so that the registry can register it and delete it when the last
// owner lets go. The sides, the seam line pairs, the stitches and the records belong to
// the sewing subsystem and are not here yet.

#include "mathsim/vec3.h"
#include "scene/Element.h"
#include "scene/Symmetry.h"

namespace Tessaline {

class SeamLinePairGroup : public Symmetry, public Element {
  public:
    // An empty sewing in the current colour of the sewing palette.
    SeamLinePairGroup();
    ~SeamLinePairGroup() override;

    // ElementType::SeamLinePairGroup, named "SeamLinePairGroup_<identity>", the first
    // palette colour.
    void Initialize();

    const vec3& GetColor() const { return m_Color; }
    void SetColor(const vec3& color) { m_Color = color; }

  private:
    vec3 m_Color;
};

} // namespace Tessaline
