#include "scene/UndoActualParameters.h"

#include "core/containers/SafeDelete.h"
#include "editor/PatternEditor.h"
#include "scene/HierarchyDeposit.h"

namespace Tessaline {

namespace {

// The editor's own tree: the one below its transformer part.
HierarchyDeposit* RecordTreeOf(PatternEditor* editor)
{
    return new HierarchyDeposit(static_cast<Transformer*>(editor));
}

} // namespace

UndoActualParameters::UndoActualParameters(PatternEditor* editor)
    : m_pEditor(editor), m_pHierarchyBefore(RecordTreeOf(editor)),
      m_PatternList(editor->patternList), m_SeamLinePairGroupList(editor->seamLinePairGroupList),
      m_SubLayerList(editor->subLayerList)
{
    // Copies of the editor's lists that never own what they point to.
    m_PatternList.SetOwnsElements(false);
    m_SeamLinePairGroupList.SetOwnsElements(false);
}

UndoActualParameters::~UndoActualParameters()
{
    // The lists own nothing: emptying them frees no pattern and no sewing.
    m_PatternList.DeleteAll(false);
    m_SeamLinePairGroupList.DeleteAll(false);
    m_SubLayerList.clear();
}

void UndoActualParameters::MakeCurrentHierarchy()
{
    m_pHierarchyCurrent = RecordTreeOf(m_pEditor);
}

void UndoActualParameters::DeleteHierarchy()
{
    SafeDelete(m_pHierarchyBefore);
    SafeDelete(m_pHierarchyCurrent);
}

} // namespace Tessaline
