#include "trim/Piping.h"

#include "core/system/Assertion.h"
#include "pattern/Pattern.h"

#include <set>

namespace Tessaline {

Piping::Piping()
{
    SetName(QStringLiteral("Piping"));
    SetElementType(ElementType::Piping);
}

void Piping::SetSafeModifMode(int32_t mode)
{
    tsAssert(m_pPipingPattern != nullptr, "trim/Piping.cpp", __LINE__);
    if (!m_pPipingPattern)
        return;
    m_pPipingPattern->SetSafeModifMode(mode, true);
    std::set<Shape2D*> shapes;
    GetConnectedShape2DSet(shapes);
    for (Shape2D* shape : shapes)
        if (shape)
            shape->SetSafeModifMode(mode);
}

} // namespace Tessaline
