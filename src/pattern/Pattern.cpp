#include "pattern/Pattern.h"

#include "avatar/Arrangement.h"
#include "fabric/Fabric.h"

#include "mathsim/MatrixFunctions.h"

namespace Tessaline {

Pattern::Pattern() : m_pArrangement(std::make_unique<Arrangement>())
{
    Initialize();
}

Pattern::~Pattern() = default;

void Pattern::SelectInRecursion()
{
    ForceSelect();
}

void Pattern::Initialize()
{
    Shape2D::Initialize(false, ElementType::Pattern);
}

mat4 Pattern::GetTriangleWtoL(unsigned int triangle, const vec3& abc) const
{
    if (!IsValidTriangle3D(triangle))
        return mat4();
    const unsigned int* corners = GetTriangleToVertexIndex3D() + 3 * triangle;
    const vec3* positions = GetPosition3DArray();
    return GetTriangleWorldtoLocal(positions[corners[0]], positions[corners[1]],
                                   positions[corners[2]], abc);
}

} // namespace Tessaline
