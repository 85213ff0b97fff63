// SeamLine: the seam as a black ribbon over the pattern's 2D simulation mesh.
#include "sewing/SeamLine.h"

#include "core/system/Assertion.h"
#include "pattern/Pattern.h"

#include <GL/glew.h>

#include <cmath>

namespace Tessaline {

namespace {

constexpr const char* kSeamLineRenderFile = "SeamLineRender.cpp";
// Half the ribbon's width, to each side of the seam.
constexpr float kRibbonHalfWidth = 0.5f;

// The edge direction turned by 90 degrees, unit length.
vec2 EdgeNormal(const vec2& from, const vec2& to)
{
    vec2 d = to - from;
    const float length = std::sqrt(dot(d, d));
    if (length > 0.0f)
        d = d * (1.0f / length);
    return vec2(-d.y, d.x);
}

} // namespace

void SeamLine::Render(SeamLineRenderMode mode, bool showLength, bool coloured, Camera* camera,
                      bool showDirection, bool endsOnBlocks)
{
    RenderLikeSeamLine(mode, showLength, coloured, camera, showDirection, false, false,
                       endsOnBlocks);
}

void SeamLine::Render2D()
{
    const Pattern* pattern = GetPattern();
    if (!IsValid(false) || !pattern || !pattern->GetPosition2DArray())
        return;
    const std::vector<uint32_t>& points = m_MeshPointIndexList;
    tsAssert(points.size() >= 2, kSeamLineRenderFile, __LINE__);
    if (points.size() < 2)
        return;
    const vec2* x = pattern->GetPosition2DArray();
    const size_t n = points.size();
    std::vector<vec2> edgeNormals;
    for (size_t i = 0; i + 1 < n; ++i)
        edgeNormals.push_back(EdgeNormal(x[points[i]], x[points[i + 1]]));
    std::vector<vec2> sides(n);
    sides[0] = edgeNormals.front();
    sides[n - 1] = edgeNormals.back();
    for (size_t i = 1; i + 1 < n; ++i) {
        vec2 sum = edgeNormals[i - 1] + edgeNormals[i];
        const float length = std::sqrt(dot(sum, sum));
        sides[i] = length > 0.0f ? sum * (1.0f / length) : edgeNormals[i];
    }
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_ENABLE_BIT);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);
    glColor3f(0.0f, 0.0f, 0.0f);
    glBegin(GL_QUADS);
    for (size_t i = 0; i + 1 < n; ++i) {
        const vec2& a = x[points[i]];
        const vec2& b = x[points[i + 1]];
        const vec2 sa = sides[i] * kRibbonHalfWidth;
        const vec2 sb = sides[i + 1] * kRibbonHalfWidth;
        glVertex2f(a.x + sa.x, a.y + sa.y);
        glVertex2f(a.x - sa.x, a.y - sa.y);
        glVertex2f(b.x - sb.x, b.y - sb.y);
        glVertex2f(b.x + sb.x, b.y + sb.y);
    }
    glEnd();
    glPopAttrib();
}

} // namespace Tessaline
