#include "render/Shape.h"

#include "core/system/Assertion.h"
#include "mathsim/MatrixFunctions.h"
#include "mathsim/mat3.h"
#include "mathsim/mat4.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "render/IndexedMesh.h"
#include "render/VertexBufferUtility.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tessaline {

namespace {

constexpr float kShortestFitSide = 1e-5f;
constexpr float kFitUprightTurn = 1.5707964f;
constexpr float kFitHalfTurn = 3.1415927f;
// How far a fitted shape rests above the plane.
constexpr float kFitLift = 0.1f;

// Swaps the second and third corner of every whole triangle of an index array.
void ReverseTriangleWinding(unsigned int* indices, unsigned int count)
{
    if (!indices)
        return;
    for (unsigned int t = 0; t + 2 < count; t += 3)
        std::swap(indices[t + 1], indices[t + 2]);
}

// The rotation that turns the up axis (0, 1, 0) onto the unit direction b of the plane.
mat3 RotationOfUpOnto(const vec3& b)
{
    const vec3 up(0.0f, 1.0f, 0.0f);
    mat3 rotation;
    if (cross(up, b).norm() < 0.1f) {
        if (dot(up, b) < 0.0f)
            rotation.set_rot(kFitHalfTurn, vec3(0.0f, 0.0f, 1.0f));
        return rotation;
    }
    rotation.set_rot(up, b);
    return rotation;
}

// Positions and normals of one shape copied over another's, as far as both reach.
void CopyShapeVertices(const Shape& from, Shape& to)
{
    if (from.GetPosition() && to.GetPosition())
        std::copy(from.GetPosition(),
                  from.GetPosition() + std::min(from.GetVertexCount(), to.GetVertexCount()),
                  to.GetPosition());
    if (from.GetNormal() && to.GetNormal())
        std::copy(from.GetNormal(),
                  from.GetNormal() + std::min(from.GetNormalCount(), to.GetNormalCount()),
                  to.GetNormal());
}

} // namespace

// ---- transforms ----

void Shape::Transform(const mat4& matrix)
{
    vec3* positions = GetPosition();
    for (unsigned int i = 0, count = GetVertexCount(); i < count; ++i)
        positions[i] = mult_pos(matrix, positions[i]);
    vec3* normals = GetNormal();
    for (unsigned int i = 0, count = GetNormalCount(); i < count; ++i)
        normals[i] = MapNormal(matrix, normals[i]);
}

void Shape::Scale(float scale)
{
    ScaleTrimObject(scale, -1);
}

void Shape::ScaleTrimObject(float scale, int axis)
{
    vec3* positions = GetPosition();
    for (unsigned int i = 0, count = GetVertexCount(); i < count; ++i) {
        if (axis >= 0 && axis <= 2)
            positions[i][axis] *= scale;
        else
            positions[i] *= scale;
    }
}

void Shape::TransformTrimObject(const mat3& matrix)
{
    vec3* positions = GetPosition();
    for (unsigned int i = 0, count = GetVertexCount(); i < count; ++i)
        positions[i] = matrix * positions[i];
}

void Shape::TranslateShape(const vec3& offset)
{
    tsAssert(GetVertexCount() > 0, __FILE__, __LINE__);
    vec3* positions = GetPosition();
    for (unsigned int i = 0, count = GetVertexCount(); i < count; ++i)
        positions[i] += offset;
}

void Shape::MoveCenterTo(const vec3& centre)
{
    tsAssert(GetVertexCount() > 0, __FILE__, __LINE__);
    TranslateShape(centre - GetCenter());
}

// ---- extents ----

float Shape::GetMax(unsigned int axis) const
{
    tsAssert(GetVertexCount() > 0 && axis < 3, __FILE__, __LINE__);
    const vec3* positions = GetPosition();
    float result = positions[0][static_cast<int>(axis)];
    for (unsigned int i = 1, count = GetVertexCount(); i < count; ++i)
        result = std::max(result, positions[i][static_cast<int>(axis)]);
    return result;
}

float Shape::GetMin(unsigned int axis) const
{
    tsAssert(GetVertexCount() > 0 && axis < 3, __FILE__, __LINE__);
    const vec3* positions = GetPosition();
    float result = positions[0][static_cast<int>(axis)];
    for (unsigned int i = 1, count = GetVertexCount(); i < count; ++i)
        result = std::min(result, positions[i][static_cast<int>(axis)]);
    return result;
}

float Shape::GetWidth(unsigned int axis) const
{
    return GetMax(axis) - GetMin(axis);
}

vec3 Shape::GetCenter() const
{
    return vec3((GetMin(0) + GetMax(0)) * 0.5f, (GetMin(1) + GetMax(1)) * 0.5f,
                (GetMin(2) + GetMax(2)) * 0.5f);
}

void Shape::SetWidth(unsigned int axis, float width)
{
    tsAssert(GetVertexCount() > 0, __FILE__, __LINE__);
    const float current = GetWidth(axis);
    // A flat axis has no extent to scale; dividing by it would leave NaN coordinates.
    if (current <= 0.0f)
        return;
    const float centre = GetCenter()[static_cast<int>(axis)];
    const float scale = width / current;
    vec3* positions = GetPosition();
    for (unsigned int i = 0, count = GetVertexCount(); i < count; ++i) {
        float& x = positions[i][static_cast<int>(axis)];
        x = (x - centre) * scale + centre;
    }
}

float Shape::GetWidthAtWorld(unsigned int axis, const mat4& matrix) const
{
    const vec3 widths(GetWidth(0), GetWidth(1), GetWidth(2));
    return mult_pos(matrix, widths)[static_cast<int>(axis)];
}

// ---- fitting onto a quadrilateral ----

bool Shape::FitTo(const std::vector<vec2>& corners)
{
    tsAssert(corners.size() == 4, __FILE__, __LINE__);
    if (corners.size() < 3 || GetVertexCount() == 0)
        return false;
    vec2 a = corners[2] - corners[1];
    vec2 b = corners[1] - corners[0];
    const float lenA = a.norm();
    const float lenB = b.norm();
    // A flat shape along x or z cannot be stretched onto the sides.
    if (lenA < kShortestFitSide || lenB < kShortestFitSide || GetWidth(0) <= 0.0f ||
        GetWidth(2) <= 0.0f)
        return false;
    b = b * (1.0f / lenB);

    const vec2 middle = (corners[0] + corners[2]) * 0.5f;
    const vec3 target(middle.x, middle.y, 0.0f);
    const float heightScale = (lenA / GetWidth(0) + lenB / GetWidth(2)) * 0.5f;
    SetWidth(0, lenA);
    SetWidth(1, GetWidth(1) * heightScale);
    SetWidth(2, lenB);

    mat3 upright;
    upright.set_rot(kFitUprightTurn, vec3(1.0f, 0.0f, 0.0f));
    const mat3 rotation = RotationOfUpOnto(vec3(b.x, b.y, 0.0f)) * upright;
    const vec3 centre = GetCenter();
    TransformTrimObject(rotation);
    TranslateShape(target - rotation * centre);

    const float lowest = GetMin(2);
    vec3* positions = GetPosition();
    for (unsigned int i = 0, count = GetVertexCount(); i < count; ++i)
        positions[i].z = positions[i].z - lowest + kFitLift;
    return true;
}

// ---- blending ----

void Shape::UpdateShapeWithLinearInterpolation(Shape* a, float ta, Shape* b, float tb, float t)
{
    if (!a || !b)
        return;
    if (t < ta || t > tb) {
        CopyShapeVertices(t < ta ? *a : *b, *this);
        VertexBufferUtility::MakeDirtyPosition(this);
        VertexBufferUtility::MakeDirtyNormal(this);
        return;
    }
    const float w = (t - ta) / (tb - ta);
    vec3* positions = GetPosition();
    const vec3* from = a->GetPosition();
    const vec3* to = b->GetPosition();
    if (!positions || !from || !to)
        return;
    const unsigned int count =
        std::min({GetVertexCount(), a->GetVertexCount(), b->GetVertexCount()});
    for (unsigned int i = 0; i < count; ++i)
        positions[i] = from[i] + (to[i] - from[i]) * w;
    ComputeNormal(true, true);
    VertexBufferUtility::MakeDirtyPosition(this);
}

// ---- inversions ----

void Shape::InvertAxis(unsigned int axis)
{
    tsAssert(axis < 3, __FILE__, __LINE__);
    if (axis >= 3)
        return;
    vec3* positions = GetPosition();
    for (unsigned int i = 0, count = GetVertexCount(); i < count; ++i)
        positions[i][static_cast<int>(axis)] = -positions[i][static_cast<int>(axis)];
}

void Shape::InvertNormal()
{
    for (IndexedMesh* mesh : m_IndexedMeshList) {
        const unsigned int count = mesh->GetIndexCount();
        if (count <= 2)
            continue;
        // Corners with their own normal, colour or texture indices turn with the positions,
        // so that every corner keeps its attributes; an array shared by several attributes
        // turns once.
        std::vector<unsigned int*> arrays{mesh->GetPositionIndex(), mesh->GetNormalIndex(),
                                          mesh->GetColorIndex()};
        for (unsigned int* texCoords : mesh->GetTexCoordIndexList())
            arrays.push_back(texCoords);
        std::sort(arrays.begin(), arrays.end());
        arrays.erase(std::unique(arrays.begin(), arrays.end()), arrays.end());
        for (unsigned int* indices : arrays)
            ReverseTriangleWinding(indices, count);
    }
}

} // namespace Tessaline
