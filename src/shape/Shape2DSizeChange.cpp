// Shape2D: switching the shape to another grading size.
#include "shape/Shape2D.h"

namespace Tessaline {

void Shape2D::ChangedSize(unsigned size)
{
    m_PointList.ChangedSize(size);
    ForEachControlPointList([size](PointList& controls) { controls.ChangedSize(size); });
}

} // namespace Tessaline
