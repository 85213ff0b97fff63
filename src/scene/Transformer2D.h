#pragma once
// The transform tree node of the pattern window: a 3x3 local matrix placing the node in
// its parent's frame, and the conversions between the node's own 2D coordinates and the
// window's world coordinates (millimetres). Shapes, patterns, prints, annotations and the
// pattern editor itself derive from it.
//
// Matrices act on column vectors (x, y, 1) and A * B applies B first; storage is
// column-major with the translation in elements 6 and 7. The world matrix is the product
// of the local matrices from the outermost 2D ancestor down to the node and is computed on
// every call: nothing is cached, so children follow their parents at once. Angles of the
// 2D turns are in degrees, counter-clockwise.

#include "mathsim/mat3.h"
#include "mathsim/vec2.h"
#include "scene/Transformer.h"

#include <cstdio>

class QPainter;
class TSVariantMap;

namespace Tessaline {

class Camera;

class Transformer2D : public Transformer {
  public:
    Transformer2D();
    ~Transformer2D() override;

    // The identity local matrix.
    void Initialize();
    void Clear();

    using Transformer::Rotate;

    // Empty; kept as the hook of shape edits.
    virtual void ReflectShapeModification();
    // Turns the node by degrees about a world point.
    virtual void Rotate(float degrees, const vec2& pivot);
    // Turns the node by degrees about its own world origin.
    virtual void Rotate(float degrees);
    // Draw the bounding rectangles of the subtree (in OpenGL, through a QPainter); here
    // they only pass the call on to the 2D children.
    virtual void RenderBR(Camera* camera);
    virtual void RenderBR_QT(QPainter* painter, Camera* camera);

    // Writes the local matrix under "m3Matrix"; the element data is the subclasses' to
    // write.
    void Save(TSVariantMap& map) override;
    // Reads "m3Matrix"; a missing key leaves the matrix as it is.
    void Load(const TSVariantMap& map, unsigned int version) override;
    // Replaces the local matrix by the map's "m3Matrix" (a pattern replaced by a block).
    void ReplacePB(const TSVariantMap& map);
    // The legacy sequential form: the nine floats in storage order, 36 bytes. False when
    // they could not all be written.
    bool Save(FILE* file);
    // From version 50 the 36 bytes; before it one text line of the first two rows. A
    // truncated or unreadable record leaves the matrix as it was and gives false.
    bool Load(FILE* file, unsigned int version);

    // The local-to-world matrix: the parent's times the local one when the parent is a
    // 2D node, else the local one.
    mat3 GetLtoW() const;
    // The inverse of GetLtoW, in closed form for an affine matrix. A singular world
    // matrix (a zero scale) gives non-finite elements.
    mat3 GetWtoL() const;
    // The world rotation of the node in degrees in [-90, 270): the direction angle of the
    // local y axis taken to the world, minus 90. A mirrored x axis does not change it.
    float GetAngleAtWorld() const;
    // The rotation part of GetLtoW (scale and translation dropped), and its inverse.
    mat3 GetPureLtoWRotationMatrix() const;
    mat3 GetPureWtoLRotationMatrix() const;

    // World-space edits: each computes the wanted world matrix from GetLtoW and stores it
    // in the parent's frame.
    void Translate(const vec2& displacement);
    void Scale(const vec2& factors, const vec2& pivot);

    const mat3& GetMatrix() const { return m_Matrix; }
    void SetMatrix(const mat3& matrix) { m_Matrix = matrix; }
    // The local translation (elements 6 and 7); rotation and scale are kept.
    vec2 GetTranslation() const { return vec2(m_Matrix[6], m_Matrix[7]); }
    void SetTranslation(const vec2& translation);
    // Takes over the other node's local matrix; the tree links are unchanged.
    void CloningTransform2DFrom(const Transformer2D& other);

    // True for the scaling handles of a bounding rectangle (types 3 to 11).
    static bool IsScalingTFType(const TransformType& type);

  private:
    // The parent's world-to-local matrix when the parent is a 2D node, else the identity.
    mat3 GetParentWtoL() const;
    // Stores the world matrix as the local one in the parent's frame.
    void SetWorldMatrix(const mat3& world);

    mat3 m_Matrix;
};

} // namespace Tessaline
