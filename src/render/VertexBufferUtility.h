#pragma once
// What the rest of the program calls after it changed positions, normals, texture
// coordinates, colours or indices, so that the next draw uploads them. Each function does
// nothing where a buffer is missing.

namespace Tessaline {

class IRenderable;
class Shape;

class VertexBufferUtility {
  public:
    // The shape's own buffers; positions also mark the 3D position buffer of the shape's
    // pattern.
    static void MakeDirtyPosition(const Shape* shape);
    static void MakeDirtyNormal(const Shape* shape);
    static void MakeDirtyTextureCoord(const Shape* shape);
    static void MakeDirtyColor(const Shape* shape);

    // The buffers of a drawable's set.
    static void MakeDirtyPosition(const IRenderable* renderable);
    static void MakeDirtyNormal(const IRenderable* renderable);
    static void MakeDirtyTextureCoord(const IRenderable* renderable);
    static void MakeDirtyColor(const IRenderable* renderable);
    static void MakeDirtyIndex(const IRenderable* renderable);
};

} // namespace Tessaline
