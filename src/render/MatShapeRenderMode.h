#pragma once
// How a material shape draws its meshes: culling, the pattern palette and black looks, and
// the OpenGL polygon modes of the wireframe and filled displays.

namespace Tessaline {

enum MatShapeRenderMode : int {
    MATSHAPE_RENDER_NONE = 0,
    MATSHAPE_RENDER_CULL_BACK = 1,
    MATSHAPE_RENDER_PATTERN_PALETTE = 2,
    MATSHAPE_RENDER_PATTERN_BLACK = 3,
    MATSHAPE_RENDER_WIREFRAME = 6913,
    MATSHAPE_RENDER_FILLED = 6914,
};

} // namespace Tessaline
