#pragma once
// The common base of tacks: a document item with a selected part, which part of a
// selected tack is selected (0 the first point, 1 the second point, 2 the whole tack).

#include "scene/Element.h"

namespace Tessaline {

class Basting : public Element {
  public:
    // Named "Basting", with the whole tack as its selected part.
    Basting();

    // Selects the element (Element::Select) and makes part the selected part; parts
    // beyond 2 mean the whole tack.
    void SelectLineAndPoint(unsigned int part);
    int GetSelectedPart() const { return m_SelectedPart; }

    // Record: the base writes nothing (neither the element part nor the selected part);
    // each kind of tack writes its points.
    void Save(TSVariantMap& map) override;
    // Binds the tack's cloth points to the current meshes again; the base has none.
    virtual void UpdateBarycentricCoord() {}

  private:
    int m_SelectedPart = 2;
};

} // namespace Tessaline
