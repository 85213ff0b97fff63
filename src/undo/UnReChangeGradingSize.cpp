#include "undo/UnReChangeGradingSize.h"

#include "editor/PatternEditor.h"
#include "geometry2d/Point.h"
#include "pattern/Pattern.h"

#include <QtCore/QObject>

namespace Tessaline {

namespace {

constexpr ModificationMode kGradingSizeModifMode = 6;

} // namespace

UnReChangeGradingSize::UnReChangeGradingSize(Editor2D* editor,
                                             const std::vector<Pattern*>& patterns,
                                             const QString& tableName, unsigned oldSize,
                                             unsigned newSize, const ShownPositions& before)
    : UnReFunction(editor, UNRE_TYPE_PLAIN, QObject::tr("Change Grading Size")),
      m_Patterns(patterns), m_TableName(tableName), m_OldSize(oldSize), m_NewSize(newSize),
      m_Before(before)
{
    ReadShownPositions(m_Patterns, m_After);
}

UnReChangeGradingSize::~UnReChangeGradingSize() = default;

void UnReChangeGradingSize::ReadShownPositions(const std::vector<Pattern*>& patterns,
                                               ShownPositions& out)
{
    std::map<Point*, std::vector<vec2>> points;
    for (Pattern* pattern : patterns)
        pattern->GetAllGradingPositions(points);
    for (const auto& entry : points)
        out[entry.first] = PointState{entry.first->GetPosition(), entry.second};
}

void UnReChangeGradingSize::Undo(Editor2D* editor)
{
    Restore(editor, m_Before, m_OldSize);
}

void UnReChangeGradingSize::Redo(Editor2D* editor)
{
    Restore(editor, m_After, m_NewSize);
}

ModificationMode UnReChangeGradingSize::GetModifMode()
{
    return kGradingSizeModifMode;
}

void UnReChangeGradingSize::Restore(Editor2D* editor, const ShownPositions& positions,
                                    unsigned size)
{
    for (const auto& entry : positions) {
        entry.first->SetPositionExceptInstance(entry.second.shown, false);
        entry.first->SetGradingPosition(entry.second.sizes);
    }
    for (Pattern* pattern : m_Patterns)
        pattern->ReflectShapeModification(true, false);
    if (auto* patternEditor = dynamic_cast<PatternEditor*>(editor))
        patternEditor->SetCurrentSizeIndex(m_TableName, size);
}

} // namespace Tessaline
