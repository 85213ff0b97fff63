#pragma once
// A zipper: two paths over the garment, one per side of the opening, each with a simulated
// tape sewn to the garment along the path; the tapes' teeth edges are sewn together from
// the zipper's end up to the zip-up ratio.

#include "scene/Element.h"
#include "sewing/SeamLinePairGroupList.h"

#include <array>
#include <memory>

namespace Tessaline {

class Fabric;
class ParametricLineGroupElement;
class ZipperSlider;
class ZipperTeethPattern;

class Zipper : public Element {
  public:
    // An empty zipper, as the garment readers make it before loading.
    Zipper();
    ~Zipper() override;

    ParametricLineGroupElement* GetSide(unsigned side) const { return m_Sides.at(side); }
    float GetZipUpRatio() const { return m_ZipUpRatio; }

    // Deleting dangling items (Zipper.cpp)
    // False when the two sides' rest lengths differ by more than 10 mm, or when a pattern
    // or line the zipper runs on (its sides' lines and both halves of the sides' sewings)
    // is no longer in the pattern editor; true otherwise.
    bool CheckValidZipper();
    // The sewings that close the zipper's teeth.
    SeamLinePairGroupList& GetZipupSeamLinePairGroupList() { return m_ZipUpGroups; }

  private:
    void Initialize();

    std::array<ParametricLineGroupElement*, 2> m_Sides{};
    std::array<ZipperTeethPattern*, 2> m_Teeth{};
    ZipperSlider* m_pSlider = nullptr;
    std::shared_ptr<Fabric> m_TeethFabric;
    SeamLinePairGroupList m_ZipUpGroups{false};
    float m_Width = 0.0f;
    float m_Thickness = 0.0f;
    float m_ParticleDistance = 0.0f;
    float m_ZipUpRatio = 1.0f;
    bool m_EnableZipUp = true;
    std::array<bool, 2> m_ReversedByPopup{};
    bool m_ReversedByProperty = false;
    bool m_SecondPosition = false;
};

} // namespace Tessaline
