#pragma once
// The fixed-function look of flat pieces: one white-grey light shining along the view
// direction and a matte grey material. Needs a current context (GUI thread).

namespace Tessaline {

// Enables GL_LIGHT0 as a directional light along +z in eye space (placed with the identity
// model-view matrix, the caller's matrix kept) of the given grey for its ambient, diffuse
// and specular parts; sets the front and back material to ambient 0.3, diffuse 0.7, no
// specular or emission, shininess 0. The current matrix mode must be GL_MODELVIEW.
void LoadHeadLightAndMatteMaterial(float lightGrey);

} // namespace Tessaline
