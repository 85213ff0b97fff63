// Pattern: the triangles on seam edges and their corners, read from the 2D triangle list and
// the vertex-to-triangle table.
#include "pattern/Pattern.h"

namespace Tessaline {

unsigned Pattern::GetTriangleIndexOnBoundary(unsigned a, unsigned b) const
{
    const std::vector<std::vector<unsigned>>& lists = GetVertexTriangleLists();
    const unsigned* corners = GetTriangleToVertexIndex2D();
    if (!corners || a >= lists.size())
        return kNoTriangle;
    unsigned found = kNoTriangle;
    for (unsigned t : lists[a]) {
        const unsigned* c = corners + 3 * size_t(t);
        if (c[0] == b || c[1] == b || c[2] == b)
            found = t;
    }
    return found;
}

unsigned Pattern::GetTheOtherVertex2D(unsigned triangle, unsigned a, unsigned b) const
{
    const unsigned* corners = GetTriangleToVertexIndex2D();
    if (!corners || triangle >= GetTriangleCount2D())
        return kNoTriangle;
    const unsigned* c = corners + 3 * size_t(triangle);
    for (int k = 0; k < 3; ++k)
        if (c[k] != a && c[k] != b)
            return c[k];
    return kNoTriangle;
}

unsigned Pattern::GetNextVertexIndex2D(unsigned triangle, unsigned v) const
{
    const unsigned* corners = GetTriangleToVertexIndex2D();
    if (!corners || triangle >= GetTriangleCount2D())
        return kNoTriangle;
    const unsigned* c = corners + 3 * size_t(triangle);
    for (int k = 0; k < 3; ++k)
        if (c[k] == v)
            return c[(k + 1) % 3];
    return kNoTriangle;
}

} // namespace Tessaline
