#pragma once
// Small solids, marks and arrows drawn with the fixed-function pipeline in immediate mode,
// in the current model-view matrix of the caller's OpenGL context (GUI thread). No buffer
// objects, display lists or shaders. Unless a function says otherwise it sets no colour,
// width or other state; what it does set it restores before returning. Round solids are
// built around the z axis with rings in planes of constant z; angles are in radians inside,
// in single precision. This header does not pull in OpenGL.

struct mat3;
struct vec2;
struct vec3;
struct vec4;

namespace Tessaline {

// A tiny triangle standing for the point: p, p + (0.01, 0, 0), p + (0, 0.01, 0).
void DrawJitteredPoint(vec3 const& point);

// Emits a, b + (2, 0, 0) and b + (0, 2, 0) into the primitive the caller has begun (no
// glBegin, no glEnd).
void DrawJitteredLine(vec3 const& start, vec3 const& end);

// A filled disk of the radius in the z = 0 plane as one triangle fan (at least 3 slices).
// With the flag the normal (0, 1, 0) is given before the first vertex; the caller's
// current normal is restored afterwards.
void DrawDisk(float radius, unsigned int slices, bool withNormal);

// The side of a cylinder or cone from z = 0 (base radius) to z = height (top radius) as
// one quad strip per stack (at least 3 slices and 2 stacks); no caps, no normals. The
// last argument is not used.
void DrawCylinder(float baseRadius, float topRadius, float height, unsigned int slices,
                  unsigned int stacks, bool unused);

// A sphere about the origin, pole to pole along z, one quad strip per stack (at least 3
// slices and 2 stacks). With the flag every vertex gets its outward unit normal; the
// caller's current normal is restored afterwards.
void DrawSphere(float radius, unsigned int slices, unsigned int stacks, bool withNormals);

// An arc of the radius in the z = 0 plane from the positive x axis counter-clockwise over
// the sweep (degrees) as one line strip, in equal steps of at most 5 degrees. A negative
// or non-finite sweep draws nothing.
void DrawCircle(float radius, float sweepDegrees);

// An arrow in the z = 0 plane from `from` to `to`: a shaft line of the width (none when
// the width is 0) and a triangular head whose tip lies at `to`. Nothing is drawn when the
// two points are closer than 0.00001. Colour, line width and matrix are restored.
void DrawArrow(vec2 const& from, vec2 const& to, float const& lineWidth, float const& headLength,
               float const& headWidth, vec3 const& colour);

// The same arrow in an RGBA colour; the shaft is drawn whatever the width.
void DrawArrow(vec2 const& from, vec2 const& to, float const& lineWidth, float const& headLength,
               float const& headWidth, vec4 const& colour);

// A point of the colour with an inner point of the inner colour two pixels smaller, and a
// stroke of the mark size in the colour across it: a minus sign, or a plus sign with the
// vertical flag. Colour, point size and line width are restored.
void DrawSubLayerFaceMark(vec2 const& position, vec4 const& colour, vec4 const& innerColour,
                          float pointSize, float markSize, bool withVerticalStroke);

// The box with the given centre and half widths as six quads (no normals).
void DrawCube(float centreX, float halfX, float centreY, float halfY, float centreZ, float halfZ);

// The same box as a wire frame: the outline of each face as four line segments, so every
// edge is drawn twice.
void DrawCubeLine(float centreX, float halfX, float centreY, float halfY, float centreZ,
                  float halfZ);

// Multiplies the current matrix by a 2D affine matrix (column-major 3x3) widened to 4x4,
// z untouched.
void MultiplyMatrix2D(mat3 const& m);

} // namespace Tessaline
