#include "core/gl/GLDrawingPrimitives.h"

#include "core/geometry/Geometry2DUtility.h"
#include "mathsim/mat3.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "mathsim/vec4.h"

// GLEW first: it refuses to follow another OpenGL header.
#include <GL/glew.h>

#include <cmath>

namespace Tessaline {

namespace {

constexpr float kPi = 3.1415927f;
constexpr unsigned int kMinSlices = 3;
constexpr unsigned int kMinStacks = 2;
constexpr float kMinArrowLength = 0.00001f;
constexpr float kCircleStepDegrees = 5.0f;

// The corners of each face of a box as signs of the half widths (x, y, z), faces in the
// order +z, +y, +x, -x, -y, -z.
struct CubeCorner {
    signed char x, y, z;
};
constexpr int kCubeFaceCount = 6;
constexpr int kCubeFaceCorners = 4;
constexpr CubeCorner kCubeFaces[kCubeFaceCount][kCubeFaceCorners] = {
    {{+1, +1, +1}, {-1, +1, +1}, {-1, -1, +1}, {+1, -1, +1}},
    {{+1, +1, -1}, {-1, +1, -1}, {-1, +1, +1}, {+1, +1, +1}},
    {{+1, +1, -1}, {+1, +1, +1}, {+1, -1, +1}, {+1, -1, -1}},
    {{-1, +1, -1}, {-1, +1, +1}, {-1, -1, +1}, {-1, -1, -1}},
    {{+1, -1, -1}, {-1, -1, -1}, {-1, -1, +1}, {+1, -1, +1}},
    {{+1, +1, -1}, {-1, +1, -1}, {-1, -1, -1}, {+1, -1, -1}},
};

struct Box {
    float cx, hx, cy, hy, cz, hz;

    void Vertex(const CubeCorner& c) const
    {
        glVertex3f(cx + c.x * hx, cy + c.y * hy, cz + c.z * hz);
    }
};

// OpenGL refuses a width or size that is not positive (GL_INVALID_VALUE) and keeps the
// old one; such a value is simply not passed on, so no error is left pending.
void SetLineWidthIfValid(float width)
{
    if (width > 0.0f)
        glLineWidth(width);
}

void SetPointSizeIfValid(float size)
{
    if (size > 0.0f)
        glPointSize(size);
}

// Radius and height of the ring at fraction t of a cylinder.
struct CylinderRing {
    float radius;
    float z;
};

CylinderRing CylinderRingAt(float t, float baseRadius, float topRadius, float height)
{
    return {t * topRadius + (1.0f - t) * baseRadius, t * height};
}

void EmitCylinderPair(float angle, const CylinderRing& upper, const CylinderRing& lower)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    glVertex3f(upper.radius * c, upper.radius * s, upper.z);
    glVertex3f(lower.radius * c, lower.radius * s, lower.z);
}

// One sphere vertex at latitude phi and longitude theta, optionally with its normal: the
// position normalised, which is the unit direction (flipped for a negative radius).
void EmitSphereVertex(float radius, float phi, float theta, bool withNormal)
{
    const vec3 direction(std::cos(phi) * std::cos(theta), std::cos(phi) * std::sin(theta),
                         std::sin(phi));
    if (withNormal) {
        const float sign = radius < 0.0f ? -1.0f : 1.0f;
        glNormal3f(sign * direction.x, sign * direction.y, sign * direction.z);
    }
    glVertex3f(radius * direction.x, radius * direction.y, radius * direction.z);
}

float SphereLatitude(unsigned int ring, unsigned int stacks)
{
    return float(ring) * kPi / float(stacks) - kPi / 2.0f;
}

// Shaft and head of an arrow whose length is already known; the caller has set colour
// and width.
void DrawArrowBody(const vec2& from, const vec2& to, float length, float angleDegrees,
                   bool withShaft, float headLength, float headWidth)
{
    if (withShaft) {
        glBegin(GL_LINES);
        glVertex2f(from.x, from.y);
        glVertex2f(to.x, to.y);
        glEnd();
    }
    glPushMatrix();
    glTranslatef(from.x, from.y, 0.0f);
    glRotatef(angleDegrees, 0.0f, 0.0f, 1.0f);
    glBegin(GL_TRIANGLES);
    glVertex2f(length, 0.0f);
    glVertex2f(length - headLength, headWidth * 0.5f);
    glVertex2f(length - headLength, -headWidth * 0.5f);
    glEnd();
    glPopMatrix();
}

// Length and direction angle of the arrow; false when it is too short to draw.
bool ArrowGeometry(const vec2& from, const vec2& to, float& length, float& angleDegrees)
{
    vec2 d = to - from;
    length = d.normalize();
    if (!(length >= kMinArrowLength))
        return false;
    angleDegrees = GetAngle(d);
    return true;
}

} // namespace

void DrawJitteredPoint(vec3 const& point)
{
    glBegin(GL_TRIANGLES);
    glVertex3f(point.x, point.y, point.z);
    glVertex3f(point.x + 0.01f, point.y, point.z);
    glVertex3f(point.x, point.y + 0.01f, point.z);
    glEnd();
}

void DrawJitteredLine(vec3 const& start, vec3 const& end)
{
    glVertex3f(start.x, start.y, start.z);
    glVertex3f(end.x + 2.0f, end.y, end.z);
    glVertex3f(end.x, end.y + 2.0f, end.z);
}

void DrawDisk(float radius, unsigned int slices, bool withNormal)
{
    if (slices < kMinSlices)
        slices = kMinSlices;
    if (withNormal)
        glPushAttrib(GL_CURRENT_BIT);
    glBegin(GL_TRIANGLE_FAN);
    if (withNormal)
        glNormal3f(0.0f, 1.0f, 0.0f);
    glVertex3f(0.0f, 0.0f, 0.0f);
    for (unsigned int i = 0; i < slices; ++i) {
        const float angle = 2.0f * kPi * float(i) / float(slices);
        glVertex3f(radius * std::cos(angle), radius * std::sin(angle), 0.0f);
    }
    glVertex3f(radius, 0.0f, 0.0f);
    glEnd();
    if (withNormal)
        glPopAttrib();
}

void DrawCylinder(float baseRadius, float topRadius, float height, unsigned int slices,
                  unsigned int stacks, bool /*unused*/)
{
    if (slices < kMinSlices)
        slices = kMinSlices;
    if (stacks < kMinStacks)
        stacks = kMinStacks;
    for (unsigned int i = 0; i < stacks; ++i) {
        const float t0 = float(i) / float(stacks);
        const float t1 = float(i + 1) / float(stacks);
        const CylinderRing lower = CylinderRingAt(t0, baseRadius, topRadius, height);
        const CylinderRing upper = CylinderRingAt(t1, baseRadius, topRadius, height);
        glBegin(GL_QUAD_STRIP);
        for (unsigned int j = 0; j < slices; ++j)
            EmitCylinderPair(2.0f * kPi * float(j) / float(slices), upper, lower);
        EmitCylinderPair(0.0f, upper, lower);
        glEnd();
    }
}

void DrawSphere(float radius, unsigned int slices, unsigned int stacks, bool withNormals)
{
    if (slices < kMinSlices)
        slices = kMinSlices;
    if (stacks < kMinStacks)
        stacks = kMinStacks;
    if (withNormals)
        glPushAttrib(GL_CURRENT_BIT);
    for (unsigned int k = 0; k < stacks; ++k) {
        const float lower = SphereLatitude(k, stacks);
        const float upper = SphereLatitude(k + 1, stacks);
        glBegin(GL_QUAD_STRIP);
        for (unsigned int j = 0; j < slices; ++j) {
            const float theta = 2.0f * kPi * float(j) / float(slices);
            EmitSphereVertex(radius, upper, theta, withNormals);
            EmitSphereVertex(radius, lower, theta, withNormals);
        }
        EmitSphereVertex(radius, upper, 0.0f, withNormals);
        EmitSphereVertex(radius, lower, 0.0f, withNormals);
        glEnd();
    }
    if (withNormals)
        glPopAttrib();
}

void DrawCircle(float radius, float sweepDegrees)
{
    // A negative sweep would make the step count 0 or less and divide by zero.
    if (!(sweepDegrees >= 0.0f) || !std::isfinite(sweepDegrees))
        return;
    const int n = static_cast<int>(sweepDegrees / kCircleStepDegrees);
    const float step = sweepDegrees / float(n + 1);
    glBegin(GL_LINE_STRIP);
    for (int k = 0; k <= n + 1; ++k) {
        const float angle = step / 180.0f * kPi * float(k);
        glVertex3f(radius * std::cos(angle), radius * std::sin(angle), 0.0f);
    }
    glEnd();
}

void DrawArrow(vec2 const& from, vec2 const& to, float const& lineWidth, float const& headLength,
               float const& headWidth, vec3 const& colour)
{
    float length = 0.0f;
    float angle = 0.0f;
    if (!ArrowGeometry(from, to, length, angle))
        return;
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_POLYGON_BIT);
    glColor3fv(colour.data());
    const bool withShaft = lineWidth != 0.0f;
    if (withShaft)
        SetLineWidthIfValid(lineWidth);
    DrawArrowBody(from, to, length, angle, withShaft, headLength, headWidth);
    glPopAttrib();
}

void DrawArrow(vec2 const& from, vec2 const& to, float const& lineWidth, float const& headLength,
               float const& headWidth, vec4 const& colour)
{
    float length = 0.0f;
    float angle = 0.0f;
    if (!ArrowGeometry(from, to, length, angle))
        return;
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_POLYGON_BIT);
    SetLineWidthIfValid(lineWidth);
    glColor4fv(colour.data());
    DrawArrowBody(from, to, length, angle, true, headLength, headWidth);
    glPopAttrib();
}

void DrawSubLayerFaceMark(vec2 const& position, vec4 const& colour, vec4 const& innerColour,
                          float pointSize, float markSize, bool withVerticalStroke)
{
    glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT);

    glColor4fv(colour.data());
    SetPointSizeIfValid(pointSize);
    glBegin(GL_POINTS);
    glVertex2f(position.x, position.y);
    glEnd();

    // The inner point leaves a one-pixel rim of the colour; a point too small for a rim
    // has no inner point.
    const float innerSize = pointSize - 2.0f;
    if (innerSize > 0.0f) {
        glColor4fv(innerColour.data());
        glPointSize(innerSize);
        glBegin(GL_POINTS);
        glVertex2f(position.x, position.y);
        glEnd();
    }

    const float half = markSize / 2.0f;
    glColor4fv(colour.data());
    glLineWidth(2.0f);
    glBegin(GL_LINES);
    glVertex2f(position.x - half, position.y);
    glVertex2f(position.x + half, position.y);
    if (withVerticalStroke) {
        glVertex2f(position.x, position.y - half);
        glVertex2f(position.x, position.y + half);
    }
    glEnd();

    glPopAttrib();
}

void DrawCube(float centreX, float halfX, float centreY, float halfY, float centreZ, float halfZ)
{
    const Box box{centreX, halfX, centreY, halfY, centreZ, halfZ};
    glBegin(GL_QUADS);
    for (const auto& face : kCubeFaces) {
        for (const CubeCorner& corner : face)
            box.Vertex(corner);
    }
    glEnd();
}

void DrawCubeLine(float centreX, float halfX, float centreY, float halfY, float centreZ,
                  float halfZ)
{
    const Box box{centreX, halfX, centreY, halfY, centreZ, halfZ};
    glBegin(GL_LINES);
    for (const auto& face : kCubeFaces) {
        for (int i = 0; i < kCubeFaceCorners; ++i) {
            box.Vertex(face[i]);
            box.Vertex(face[(i + 1) % kCubeFaceCorners]);
        }
    }
    glEnd();
}

void MultiplyMatrix2D(mat3 const& m)
{
    const float g[16] = {m[0], m[1], 0.0f, m[2], m[3], m[4], 0.0f, m[5],
                         0.0f, 0.0f, 1.0f, 0.0f, m[6], m[7], 0.0f, m[8]};
    glMultMatrixf(g);
}

} // namespace Tessaline
