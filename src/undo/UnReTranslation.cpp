#include "undo/UnReTranslation.h"

#include "editor/PatternEditor.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewingstyle/ThickParametricLine.h"

#include <set>

namespace Tessaline {

namespace {

constexpr ModificationMode kWholePatternMoveModifMode = 1;
constexpr ModificationMode kPointMoveModifMode = 6;

// Whether a line of the sewing's side lies on one of the patterns.
bool SideLiesOn(SeamLinePairGroup& sewing, unsigned side, const std::set<Shape2D*>& patterns)
{
    ParametricLineGroup& lines = sewing[side];
    for (unsigned i = 0; i < lines.Size(); ++i) {
        ThickParametricLine* const line = lines[i];
        if (line && patterns.count(line->GetShape2D()) > 0)
            return true;
    }
    return false;
}

} // namespace

UnReTranslation::UnReTranslation(Editor2D* editor, const std::vector<ShapePointLine>& records)
    : UnReFunctionCloth(editor), UnReTransform2DBase(records)
{
    UpdateScenegraphOfFirstShape(editor);
}

UnReTranslation::~UnReTranslation() = default;

void UnReTranslation::Undo(Editor2D* editor)
{
    UnReFunctionCloth::Undo(editor);
    RestoreShapePointLineList(true);
}

void UnReTranslation::Redo(Editor2D* editor)
{
    UnReFunctionCloth::Redo(editor);
    RestoreShapePointLineList(false);
}

ModificationMode UnReTranslation::GetRecordModifMode(const ShapePointLine& record)
{
    return record.IsSelectedAllPointLine() && IsPatternShape(record.GetShape2D())
               ? kWholePatternMoveModifMode
               : kPointMoveModifMode;
}

ModificationMode UnReTranslation::GetModifMode()
{
    return GetHighestModifMode(GetRecordModifMode);
}

ModificationMode UnReTranslation::UpdateModifMode()
{
    MarkShapes(GetRecordModifMode);
    return GetModifMode();
}

void UnReTranslation::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
}

void UnReTranslation::RestoreShapePointLine(ShapePointLine& record)
{
    record.RestorePrePosition();
}

void UnReTranslation::PostProcessing()
{
    std::set<Shape2D*> moved;
    for (const ShapePointLine& record : m_ShapePointLineList) {
        if (!record.IsSelectedAllPointLine() && IsPatternShape(record.GetShape2D()))
            moved.insert(record.GetShape2D());
    }
    PatternEditor* const editor = Library::GetInstance()->GetPatternEditor();
    if (moved.empty() || !editor)
        return;
    std::set<SeamLinePairGroup*> sewings;
    for (SeamLinePairGroup* sewing : editor->seamLinePairGroupList) {
        if (sewing && (SideLiesOn(*sewing, 0, moved) || SideLiesOn(*sewing, 1, moved)))
            sewings.insert(sewing);
    }
    for (SeamLinePairGroup* sewing : sewings) {
        sewing->UpdateSeamLineStitch(true, true);
        sewing->UpdateSeamLinePuckering(true, true);
    }
}

} // namespace Tessaline
