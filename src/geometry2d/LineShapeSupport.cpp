// The single-ended accessors of a line's length parameters for mesh, which the meshing
// preparation of its shape sets one end at a time.

#include "geometry2d/Line.h"

namespace Tessaline {

float Line::GetStartLengthParamForMesh() const
{
    return m_fStartLengthParamForMesh;
}

float Line::GetEndLengthParamForMesh() const
{
    return m_fEndLengthParamForMesh;
}

void Line::SetStartLengthParamForMesh(float param)
{
    m_fStartLengthParamForMesh = param;
}

void Line::SetEndLengthParamForMesh(float param)
{
    m_fEndLengthParamForMesh = param;
}

} // namespace Tessaline
