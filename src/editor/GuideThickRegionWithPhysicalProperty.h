#pragma once
// What one inner shape of a pattern stands for while the pattern is meshed with guide
// regions: a temporary seam-taping guide shape, a partial-fabric shape or any other inner
// shape, with the physical property its triangles take (not owned).

#include <cstdint>

namespace Tessaline {

class PatternPhysicalProperty;

struct GuideThickRegionWithPhysicalProperty {
    static constexpr std::uint32_t kSeamTapingGuide = 1;
    static constexpr std::uint32_t kPartialFabric = 2;
    static constexpr std::uint32_t kOtherInnerShape = 3;

    std::uint32_t kind = kOtherInnerShape;
    PatternPhysicalProperty* physicalProperty = nullptr;
};

} // namespace Tessaline
