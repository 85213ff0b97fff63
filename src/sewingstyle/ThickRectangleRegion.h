#pragma once
// One quad of a thick region's strip, the unit that is cut into the region's mesh: four
// corners around the quad (a cap triangle repeats one), a texture coordinate per corner and
// the kind of piece.

#include "mathsim/vec2.h"

#include <cstdint>
#include <vector>

namespace Tessaline {

class Shape2D;

class ThickRectangleRegion {
  public:
    enum PieceType : std::uint32_t {
        PIECE_BODY = 0,
        PIECE_START_CAP = 1,
        PIECE_START_CAP_OBTUSE = 2,
        PIECE_END_CAP = 3,
        PIECE_END_CAP_OBTUSE = 4,
    };

    ThickRectangleRegion() = default;
    ThickRectangleRegion(const ThickRectangleRegion& other) = default;
    ThickRectangleRegion(ThickRectangleRegion&& other) = default;
    ThickRectangleRegion& operator=(const ThickRectangleRegion& other) = default;
    ThickRectangleRegion& operator=(ThickRectangleRegion&& other) = default;

    // Whether one corner lies inside the shape's parent pattern: false for a null shape, a
    // shape without a parent pattern or a quad without corners. Corners are world
    // coordinates unless cornersInShapeSpace, where an inner shape's corners are taken
    // through its own frame first.
    bool IsValidRegion(Shape2D* shape, bool cornersInShapeSpace) const;

    std::vector<vec2> m_Corners;
    std::vector<vec2> m_TextureCoords;
    std::uint32_t m_PieceType = PIECE_BODY;
};

} // namespace Tessaline
