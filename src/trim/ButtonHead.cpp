#include "trim/ButtonHead.h"

#include "core/system/Assertion.h"
#include "mathsim/GeometryClosestPoints.h"
#include "scene/Transformer3D.h"
#include "theme/ColorAndStyle.h"
#include "trim/ButtonHeadStyle.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tessaline {

namespace {

constexpr const char* kButtonHeadFile = "../../Source/Trim/ButtonHead";
constexpr float kPi = 3.1415927f;

float RatioOrOne(float size, float objectSize)
{
    return objectSize != 0.0f ? size / objectSize : 1.0f;
}

// Counter-clockwise angle from a to b in degrees, in [0, 360).
float CounterClockwiseDegrees(const vec2& a, const vec2& b)
{
    auto direction = [](const vec2& v) {
        float degrees = std::atan2(v.y, v.x) * 180.0f / kPi;
        return degrees < 0.0f ? degrees + 360.0f : degrees;
    };
    float angle = direction(b) - direction(a);
    return angle < 0.0f ? angle + 360.0f : angle;
}

// The rotation that turns Y onto normal, then the turned X onto xAxis.
mat3 OrientationFromAxes(const vec3& xAxis, const vec3& normal)
{
    const vec3 x(1.0f, 0.0f, 0.0f);
    const vec3 y(0.0f, 1.0f, 0.0f);
    vec3 a1 = cross(y, normal);
    if (a1.norm() <= 1e-5f)
        a1 = vec3(1.0f, 0.0f, 0.0f);
    a1.normalize();
    mat3 r1;
    r1.set_rot(std::acos(std::clamp(dot(y, normal), -1.0f, 1.0f)), a1);
    const vec3 x1 = r1 * x;
    vec3 a2 = cross(x1, xAxis);
    if (a2.norm() <= 1e-5f)
        a2 = normal;
    a2.normalize();
    mat3 r2;
    r2.set_rot(std::acos(std::clamp(dot(x1, xAxis), -1.0f, 1.0f)), a2);
    return r2 * r1;
}

} // namespace

ButtonHead::ButtonHead() : ButtonBase(true)
{
    FabricShape2D::Create(false, false, true, false);
    SetElementType(ElementType::Pattern);
    SetParticleDistance(std::numeric_limits<float>::max());
    SetName(QStringLiteral("ButtonHead_%1").arg(m_ID));
    m_pTransformer3D = new Transformer3D();
}

ButtonHead::ButtonHead(ButtonHeadStyle* style, std::vector<ParametricPoint>& points,
                       std::vector<BTN_FACE_TYPE>& faces)
    : ButtonHead()
{
    Create(style, points, faces);
}

ButtonHead::~ButtonHead()
{
    delete m_pTransformer3D;
    m_pTransformer3D = nullptr;
}

void ButtonHead::Create(ButtonHeadStyle* style, std::vector<ParametricPoint>& points,
                        std::vector<BTN_FACE_TYPE>& faces)
{
    ButtonBase::SetStyle(style);
    m_HeightOffset = style ? style->GetHeightOffset() : 0.0f;
    std::vector<ButtonSewingArea>& areas = GetButtonSewingAreaList();
    areas.clear();
    for (size_t i = 0; i < points.size() && i < faces.size(); ++i)
        areas.emplace_back(points[i], faces[i], Measure2D(), false);
    SetName(QStringLiteral("ButtonHead_%1").arg(m_ID));
    SetAdditionalCollisionThickness(0.0f);
}

ButtonHeadStyle* ButtonHead::GetStyle() const
{
    return dynamic_cast<ButtonHeadStyle*>(ButtonBase::GetStyle());
}

vec3 ButtonHead::GetScaleVec() const
{
    const ButtonHeadStyle* style = GetStyle();
    if (!style)
        return vec3(1.0f, 1.0f, 1.0f);
    const float width = RatioOrOne(style->GetWidth(), style->GetOBJWidth());
    return vec3(width, RatioOrOne(style->GetThickness(), style->GetOBJThickness()), width);
}

void ButtonHead::ForceSelect()
{
    if (!GetButtonSewingAreaList().empty())
        SelectBSA(0);
}

void ButtonHead::Unselect()
{
    CurvedPattern::Unselect();
    ClearBSASelection();
}

bool ButtonHead::IsGlued()
{
    return m_pTransformer3D && m_pTransformer3D->IsGlued();
}

void ButtonHead::SetTransformer3D(Transformer3D* transformer)
{
    tsAssert(m_pTransformer3D == nullptr, kButtonHeadFile, __LINE__);
    if (!m_pTransformer3D)
        m_pTransformer3D = transformer;
}

mat4 ButtonHead::GetTransformationMatrix() const
{
    tsAssert(m_pTransformer3D != nullptr, kButtonHeadFile, __LINE__);
    return m_pTransformer3D ? m_pTransformer3D->GetLocalToWorldMatrix() : mat4();
}

void ButtonHead::SetTransformationMatrix(const mat4& matrix, const bool& updatePositions)
{
    tsAssert(m_pTransformer3D != nullptr, kButtonHeadFile, __LINE__);
    if (!m_pTransformer3D)
        return;
    m_pTransformer3D->SetMatrix(matrix);
    m_pTransformer3D->ComputeLtoW();
    // The vertices follow the style's simulation mesh, which styles do not carry yet; the
    // glue is redone at the new placement.
    if (updatePositions && IsGlued()) {
        const ParametricPoint base = GetConnectedBasePoint();
        if (base.IsValidForRender()) {
            GlueData previous;
            m_pTransformer3D->SetGlued(base.GetPattern(),
                                       static_cast<unsigned int>(base.GetTriIndex()),
                                       vec3(0.333333f, 0.333333f, 0.333333f), previous);
        }
    }
}

ParametricPoint ButtonHead::GetConnectedBasePoint() const
{
    const std::vector<ButtonSewingArea>& areas = GetButtonSewingAreaList();
    if (IsLocked() || areas.empty())
        return ParametricPoint();
    return areas.front().GetCenter();
}

mat3 ButtonHead::ComputeOrientationMatrix(const ParametricPoint& point) const
{
    if (!point.IsValidForRender())
        return mat3();
    Pattern* pattern = point.GetPattern();
    const unsigned int triangle = static_cast<unsigned int>(point.GetTriIndex());
    vec3 normal = pattern->ComputeTriangleNormal(triangle);
    normal.normalize();
    const mat3 toLocal = pattern->GetWtoL();
    const mat3 toWorld = pattern->GetLtoW();
    const float det = toWorld(0, 0) * toWorld(1, 1) - toWorld(0, 1) * toWorld(1, 0);
    const unsigned int* corners2D = pattern->GetTriangleToVertexIndex2D() + 3 * triangle;
    const vec2* positions2D = pattern->GetPosition2DArray();
    vec2 edge = toLocal * positions2D[corners2D[1]] - toLocal * positions2D[corners2D[0]];
    edge.normalize();
    const vec2 reference = det < 0.0f ? vec2(-1.0f, 0.0f) : vec2(1.0f, 0.0f);
    float angle =
        (CounterClockwiseDegrees(edge, reference) + float(GetRotationAngle())) * kPi / 180.0f;
    if (det < 0.0f)
        angle = 6.2831855f - angle;
    const unsigned int* corners3D = pattern->GetTriangleToVertexIndex3D() + 3 * triangle;
    const vec3* positions3D = pattern->GetPosition3DArray();
    vec3 xAxis = positions3D[corners3D[1]] - positions3D[corners3D[0]];
    xAxis.normalize();
    mat3 turn;
    turn.set_rot(angle, normal);
    xAxis = turn * xAxis;
    const std::vector<ButtonSewingArea>& areas = GetButtonSewingAreaList();
    if (!areas.empty() && areas.front().GetAttachedSide() == BTN_FACE_BACK) {
        xAxis = -xAxis;
        normal = -normal;
    }
    return OrientationFromAxes(xAxis, normal);
}

mat4 ButtonHead::ResetTransformationMatrix(const ParametricPoint& point)
{
    if (!point.IsValidForRender()) {
        SetTransformationMatrix(mat4(), true);
        return GetTransformationMatrix();
    }
    const mat3 rotation = ComputeOrientationMatrix(point);
    vec3 up(rotation(0, 1), rotation(1, 1), rotation(2, 1));
    up.normalize();
    const float offset =
        static_cast<float>(static_cast<double>(point.GetPattern()->GetCollisionThickness()) * 0.5 +
                           static_cast<double>(m_HeightOffset));
    mat4 matrix;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col)
            matrix(row, col) = rotation(row, col);
    }
    mat4 scale;
    scale.set_scale(GetScaleVec());
    matrix = matrix * scale;
    matrix.set_translation(point.GetPositionForRender() + up * offset);
    SetTransformationMatrix(matrix, true);
    return GetTransformationMatrix();
}

void ButtonHead::SetSimulationMeshToRestState(ParametricPoint& point)
{
    tsAssert(GetStyle() != nullptr, kButtonHeadFile, __LINE__);
    if (!IsValid())
        return;
    ParametricPoint target = point.GetPattern() ? point : GetConnectedBasePoint();
    if (target.IsValidForRender())
        ResetTransformationMatrix(target);
}

float ButtonHead::GetPicking2DDistance(const vec2& position, int area)
{
    const ButtonSewingArea& sewingArea = GetButtonSewingAreaList()[static_cast<size_t>(area)];
    const vec2 c = sewingArea.GetCenter().GetPosition2D();
    const float length =
        static_cast<float>(ColorAndStyle::GetInstance()->ButtonHeadCrossLineLength);
    float distance = std::min(
        GetClosestDistanceOnLine(c - vec2(length, 0.0f), c + vec2(length, 0.0f), position),
        GetClosestDistanceOnLine(c - vec2(0.0f, length), c + vec2(0.0f, length), position));
    if (area == 0) {
        const ButtonHeadStyle* style = GetStyle();
        const float radius = style ? style->GetWidth() * 0.5f : 0.0f;
        distance = std::min(distance, std::fabs(radius - (position - c).norm()));
    }
    return distance;
}

} // namespace Tessaline
