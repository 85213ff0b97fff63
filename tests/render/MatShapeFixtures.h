#pragma once
// Render shapes for the material shape tests: a shape of unit squares, one index mesh per
// square, and a garment part's shape that shows a pattern, a print or a thick region.

#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "pattern/Pattern.h"
#include "render/Shape.h"

#include <vector>

namespace MatShapeFixtures {

// A garment part's render shape: pattern set for a pattern piece, none for an overlay.
class GarmentShape : public Tessaline::Shape {
  public:
    bool IsClothShape() const override { return true; }
    Tessaline::Pattern* GetPattern() override { return pattern; }
    const Tessaline::Pattern* GetPattern() const override { return pattern; }
    Tessaline::FabricShape2D* GetFabricShape2D() const override { return pattern; }
    Tessaline::ButtonHole* GetButtonHole() const override { return buttonHole; }
    Tessaline::Pattern* pattern = nullptr;
    // Only whether there is one is read: a marker pointer stands in for a button hole.
    Tessaline::ButtonHole* buttonHole = nullptr;
};

// squares.size() index meshes; square i has its lower left corner at squares[i] (z = 0),
// side size, normals along +z, and faces the viewer (counter-clockwise) unless flipped[i].
inline void FillSquares(Tessaline::Shape& shape, const std::vector<vec2>& squares, float size,
                        const std::vector<bool>& flipped = {})
{
    std::vector<vec3> positions;
    std::vector<std::vector<unsigned int>> lists;
    for (std::size_t i = 0; i < squares.size(); ++i) {
        const auto base = static_cast<unsigned int>(positions.size());
        const vec2& c = squares[i];
        positions.push_back(vec3(c.x, c.y, 0));
        positions.push_back(vec3(c.x + size, c.y, 0));
        positions.push_back(vec3(c.x, c.y + size, 0));
        positions.push_back(vec3(c.x + size, c.y + size, 0));
        const bool flip = i < flipped.size() && flipped[i];
        if (flip)
            lists.push_back({base, base + 2, base + 1, base + 2, base + 3, base + 1});
        else
            lists.push_back({base, base + 1, base + 2, base + 2, base + 1, base + 3});
    }
    const std::vector<vec3> normals(positions.size(), vec3(0, 0, 1));
    std::vector<unsigned int> counts;
    std::vector<unsigned int*> pointers;
    for (auto& list : lists) {
        counts.push_back(static_cast<unsigned int>(list.size()));
        pointers.push_back(list.data());
    }
    shape.Create(static_cast<int>(positions.size()), positions.data(), normals.data(), nullptr,
                 counts, pointers);
}

} // namespace MatShapeFixtures
