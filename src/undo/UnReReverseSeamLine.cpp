#include "undo/UnReReverseSeamLine.h"

#include "editor/Editor2D.h"
#include "gui/MainFrameBase.h"
#include "sewing/SeamLinePairGroup.h"
#include "shape/Shape2D.h"

namespace Tessaline {

namespace {

constexpr ModificationMode kReverseSeamLineModifMode = 6;

void UpdateScenegraphWithFirst(Editor2D* editor, const std::vector<SeamLinePairGroup*>& sewings)
{
    if (editor && editor->GetMainFrame())
        editor->GetMainFrame()->UpdateScenegraph(sewings.empty() ? nullptr : sewings.front());
}

// Every shape a line of the sewing lies on gets the level (with its partner and instances).
void MarkSewing(SeamLinePairGroup& sewing, ModificationMode mode)
{
    for (unsigned side = 0; side < 2; ++side) {
        ParametricLineGroup& lines = sewing[side];
        for (unsigned i = 0; i < sewing.GetParamLineSize(side); ++i)
            if (ThickParametricLine* line = lines[i])
                if (Shape2D* shape = line->GetShape2D())
                    shape->SetSafeModifMode(mode, true);
    }
}

} // namespace

UnReReverseSeamLine::UnReReverseSeamLine(Editor2D* editor,
                                         const std::vector<SeamLinePairGroup*>& sewings, int side)
    : UnReFunctionCloth(editor), m_Sewings(sewings), m_Side(side)
{
    UpdateScenegraphWithFirst(editor, m_Sewings);
}

UnReReverseSeamLine::~UnReReverseSeamLine() = default;

void UnReReverseSeamLine::Undo(Editor2D* editor)
{
    Reverse(editor);
}

void UnReReverseSeamLine::Redo(Editor2D* editor)
{
    Reverse(editor);
}

void UnReReverseSeamLine::Reverse(Editor2D* editor)
{
    for (SeamLinePairGroup* sewing : m_Sewings)
        if (sewing)
            sewing->Reverse(true, m_Side);
    UpdateScenegraphWithFirst(editor, m_Sewings);
}

ModificationMode UnReReverseSeamLine::GetModifMode()
{
    return kReverseSeamLineModifMode;
}

ModificationMode UnReReverseSeamLine::UpdateModifMode()
{
    for (SeamLinePairGroup* sewing : m_Sewings) {
        if (!sewing)
            continue;
        MarkSewing(*sewing, kReverseSeamLineModifMode);
        if (SeamLinePairGroup* partner = sewing->GetSymmetricGroup())
            MarkSewing(*partner, kReverseSeamLineModifMode);
    }
    return GetModifMode();
}

void UnReReverseSeamLine::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
}

} // namespace Tessaline
