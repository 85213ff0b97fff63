#include "undo/UnReBezierCurvePointFlag.h"

#include "core/system/Assertion.h"
#include "geometry2d/Point.h"
#include "scene/LinkedPrimitive.h"

#include <vector>

namespace Tessaline {

UnReBezierCurvePointFlag::UnReBezierCurvePointFlag(Editor2D* editor, Point* point, Getter get,
                                                   Setter set)
    : UnReFunctionCloth(editor), m_pPoint(point), m_Get(get), m_Set(set)
{
    tsAssert(point != nullptr, __FILE__, __LINE__);
}

UnReBezierCurvePointFlag::~UnReBezierCurvePointFlag() = default;

void UnReBezierCurvePointFlag::Undo(Editor2D* editor)
{
    Execute(editor, true);
}

void UnReBezierCurvePointFlag::Redo(Editor2D* editor)
{
    Execute(editor, false);
}

void UnReBezierCurvePointFlag::Execute(Editor2D* /*editor*/, bool /*undo*/)
{
    tsAssert(m_pPoint != nullptr, __FILE__, __LINE__);
    if (!m_pPoint)
        return;
    const bool value = !(m_pPoint->*m_Get)();
    std::vector<Point*> linked;
    LinkedPrimitive::GetLinkedElements(m_pPoint, true, true, linked);
    for (Point* point : linked)
        (point->*m_Set)(value);
}

void UnReBezierCurvePointFlag::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
}

} // namespace Tessaline
