#pragma once
// The faces of anything cut from cloth or drawn like cloth. A back or side without a
// material of its own shows the front's.

namespace Tessaline {

enum MaterialFaceType : int {
    MATERIAL_FACE_FRONT = 0,
    MATERIAL_FACE_BACK = 1,
    // The cut edge.
    MATERIAL_FACE_SIDE = 2,
};

} // namespace Tessaline
