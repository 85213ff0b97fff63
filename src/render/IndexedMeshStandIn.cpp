// Stand-in bodies of the index mesh's drawing and ray picking, for the material meshes that
// call them: triangles in immediate mode and the ray pass of the pick. The full drawing
// (vertex arrays, buffer objects, quad display, texture placement) and the edge pass of the
// pick replace them.

#include "render/IndexedMesh.h"

#include "mathsim/GeometryIntersections.h"
#include "mathsim/mat4.h"
#include "mathsim/vec3.h"
#include "mathsim/vec4.h"

#include <GL/glew.h>

#include <cfloat>

namespace Tessaline {

namespace {

constexpr unsigned int kNoTriangle = 0xFFFFFFFFu;

} // namespace

void IndexedMesh::Render(int, bool, bool, unsigned int, zaz::glShader*)
{
    if (!m_Position || !m_PositionIndex || m_IndexCount == 0)
        return;
    glBegin(m_Type);
    for (unsigned int k = 0; k < m_IndexCount; ++k) {
        if (m_Normal && m_NormalIndex)
            glNormal3fv(&m_Normal[m_NormalIndex[k]].x);
        glVertex3fv(&m_Position[m_PositionIndex[k]].x);
    }
    glEnd();
}

void IndexedMesh::RenderGeometryOnly(bool)
{
    if (!m_Position || !m_PositionIndex || m_IndexCount == 0)
        return;
    glBegin(m_Type);
    for (unsigned int k = 0; k < m_IndexCount; ++k)
        glVertex3fv(&m_Position[m_PositionIndex[k]].x);
    glEnd();
}

unsigned int IndexedMesh::GetClosestCollidingTriangle(const vec3& rayFrom, const vec3& rayTo,
                                                      const mat4& toWorld, vec3& hit, Camera*)
{
    if (m_Type != MESH_TRIANGLE || m_IndexCount < 3 || !m_Position || !m_PositionIndex)
        return kNoTriangle;
    unsigned int result = kNoTriangle;
    float best = FLT_MAX;
    for (unsigned int t = 0; t < m_IndexCount / 3; ++t) {
        const vec3 p0 = toWorld * m_Position[m_PositionIndex[3 * t]];
        const vec3 p1 = toWorld * m_Position[m_PositionIndex[3 * t + 1]];
        const vec3 p2 = toWorld * m_Position[m_PositionIndex[3 * t + 2]];
        vec3 record;
        if (DetectCollisionRayToTriangle(p0, p1, p2, rayFrom, rayTo, record) && record.z < best) {
            hit = record;
            result = t;
            best = record.z;
        }
    }
    return result;
}

} // namespace Tessaline
