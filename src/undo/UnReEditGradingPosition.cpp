#include "undo/UnReEditGradingPosition.h"

#include "geometry2d/Point.h"
#include "pattern/Pattern.h"

#include <QtCore/QObject>

namespace Tessaline {

namespace {

constexpr ModificationMode kGradingPositionModifMode = 6;

} // namespace

UnReEditGradingPosition::UnReEditGradingPosition(
    Editor2D* editor, const std::vector<Pattern*>& patterns, const std::vector<Shape2D*>& shapes,
    const std::vector<PointList>& pointLists, const std::vector<std::pair<unsigned, vec2>>& pairs,
    const GradingPositions& before)
    : UnReFunction(editor, UNRE_TYPE_PLAIN, QObject::tr("Edit Grading Position")),
      m_Patterns(patterns), m_Shapes(shapes), m_PointLists(pointLists), m_Pairs(pairs),
      m_Before(before)
{
    ReadGradingPositions(m_Patterns, m_After);
}

UnReEditGradingPosition::~UnReEditGradingPosition() = default;

void UnReEditGradingPosition::ReadGradingPositions(const std::vector<Pattern*>& patterns,
                                                   GradingPositions& out)
{
    for (Pattern* pattern : patterns)
        pattern->GetAllGradingPositions(out);
}

void UnReEditGradingPosition::Undo(Editor2D*)
{
    Restore(m_Before);
}

void UnReEditGradingPosition::Redo(Editor2D*)
{
    Restore(m_After);
}

ModificationMode UnReEditGradingPosition::GetModifMode()
{
    return kGradingPositionModifMode;
}

void UnReEditGradingPosition::Restore(const GradingPositions& positions)
{
    for (const auto& entry : positions)
        entry.first->SetGradingPosition(entry.second);
    for (Pattern* pattern : m_Patterns) {
        pattern->ReflectShapeModification(true, true);
        for (Shape2D* shape : pattern->GetInnerShapeList())
            shape->ReflectShapeModification(true, true);
    }
}

} // namespace Tessaline
