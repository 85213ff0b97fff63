#include "pattern/Pattern.h"

#include "fabric/Fabric.h"

#include "mathsim/MatrixFunctions.h"

namespace Tessaline {

Pattern::Pattern()
{
    Initialize();
}

Pattern::~Pattern() = default;

float Pattern::GetCollisionThickness() const
{
    const std::shared_ptr<Fabric> fabric = GetFabric();
    return (fabric ? fabric->GetThickness() : 0.0f) + m_fAdditionalCollisionThickness;
}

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
