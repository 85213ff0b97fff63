#pragma once
// The OpenGL selection-mode bracket with which the tools of both windows pick: between the
// two calls the caller renders its pickable items, loading a name (glLoadName) before each.

namespace Tessaline {

class Camera;

// The size of the selection buffer that the caller owns and hands to the bracket.
constexpr int kPickingBufferSize = 512;

// Hands buffer (kPickingBufferSize entries, the caller's) to OpenGL as the selection
// buffer, switches to selection rendering with the name 0 on the name stack, and sets up
// the pick region of width x height window pixels centred at (x, y) over camera's viewport,
// projection and view. The projection and model-view matrices are pushed; the model-view
// matrix is left selected.
void PreProcessBeforePicking(Camera* camera, int x, int y, int width, int height,
                             unsigned int* buffer);
// Pops the current matrix (the model-view matrix that the set-up selected, unless the
// caller changed it) and the projection matrix, which stays selected, switches back to
// normal rendering and returns the number of hit records in the buffer.
int PostProcessAfterPicking();

} // namespace Tessaline
