#pragma once
// Questions about the current modes and element kinds that rendering and picking ask:
// which 3D tools are avatar measures or avatar tapes, which elements belong to an avatar,
// and how an overlay strip is drawn in the current garment display mode.

#include "core/ui/ModeNames.h"

namespace Tessaline {

enum DisplayMode : int;
enum PrintOverlayRenderType : int;

// The avatar measure tools (EDIT_MEASURE to MEASURE_HEIGHT).
bool IsMeasureMode(MODE_3D mode);
// The tool that draws a 3D chalk shape's base polyline.
bool IsParametricBasePolylineMode(MODE_3D mode);
// The tools that work on the avatar's surface: tacks on the avatar, the avatar tapes and
// line pins.
bool IsAvatarTapeMode(MODE_3D mode);
// Joints, avatars and material meshes: the element type, given as its number, is
// ElementType::Joint, Avatar or MatMesh.
bool IsAvatarORJointType(int elementType);

// 0, 1, 2 for the render types 0, 1, 2 in a thin display mode; 3, 4, 5 in the thick ones
// (display modes 0 and 8). Any other render type is a program error: the internal check
// fails, and 3 or 0 is returned when it returns.
int GetPrintOverlayRenderingCondition(DisplayMode mode, PrintOverlayRenderType type);

} // namespace Tessaline
