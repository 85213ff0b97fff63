#pragma once
// The normal map a stitch property draws its stitches with. Its image settings come with
// the stitch rendering; here it is the element that the style queries look for.

#include "scene/Element.h"
#include "sewingstyle/PrintOverlayRenderType.h"

namespace Tessaline {

class StitchProperty;

class StitchNormalMapProperty : public Element {
  public:
    StitchNormalMapProperty();
    ~StitchNormalMapProperty() override;

    // ---- parent stitch ----
    // The stitch whose values the forwarding getters read (not owned).
    explicit StitchNormalMapProperty(StitchProperty* parent);
    StitchProperty* GetParentStitchProperty() const { return m_pParentStitchProperty; }
    void SetParentStitchProperty(StitchProperty* parent) { m_pParentStitchProperty = parent; }
    // The parent stitch's render side; requires the parent (the front without one).
    PrintOverlayRenderType GetRenderType() const;

  private:
    StitchProperty* m_pParentStitchProperty = nullptr;
};

} // namespace Tessaline
