#include "editor/PatternEditor.h"

#include "avatar/Arrangement.h"
#include "avatar/Pan.h"
#include "core/system/MessageBox.h"
#include "gui/MainFrameBase.h"
#include "registry/Library.h"
#include "scene/UnReFunction.h"
#include "scene/UnReFunctionCloth.h"
#include "scene/UnReMultipleOperations.h"

#include <QtCore/QObject>
#include <QtCore/QSize>

#include <vector>

namespace Tessaline {

namespace {

// The registry's mouse-button flags that stand for a held button.
constexpr unsigned int kHeldMouseButtonFlags = 1u | 2u | 4u;
// Records above this level make the registry autosave after their push.
constexpr ModificationMode kAutoSaveModifMode = 3;

bool IsMouseButtonHeld()
{
    return (Library::GetInstance()->GetMouseButtonFlag() & kHeldMouseButtonFlags) != 0;
}

// A step whose saved state cannot be read is refused as a whole: running it would leave
// the document between two states with the stack claiming one of them.
void ReportUnreadableStep(const UnReFunction& record, bool undo)
{
    const QString text =
        undo ? QObject::tr("The step \"%1\" cannot be undone: its saved state could not be read.")
             : QObject::tr("The step \"%1\" cannot be redone: its saved state could not be read.");
    ShowMessageBox(text.arg(record.m_Name), TS_MESSAGE_WARNING, QSize(-1, -1));
}

} // namespace

void PatternEditor::PushBackUnReStack(UnReFunction* record)
{
    if (!record)
        return;
    auto* const group = new UnReMultipleOperations(this, record->m_Name);
    group->PushUndoFunction(record);
    PushBackUnReStackWithoutSync(group);

    Library* const library = Library::GetInstance();
    library->RestartIdleElapsedTimer();
    const ModificationMode level = GetPatternModifMode(false, GetUnReStackPosition());
    SynchronizeWith3DCloth(false, false);
    if (level > kAutoSaveModifMode)
        library->AutoSave();
}

void PatternEditor::PushBackUnReStackWithoutSync(UnReFunction* record)
{
    if (!record)
        return;
    ClearUnReStackAboveStackPointer();
    UnReStack().emplace_back(record);
    SetUnReStackPosition(GetUnReStackPosition() + 1);
    if (MainFrameBase* const host = GetMainFrame()) {
        host->AppendUndoHistory(record);
        host->UpdateUndoHistory(GetUnReStackPosition() - 1);
        host->UpdateUndoHistory(GetUnReStackPosition());
        host->DoAfterAppendUndoHistory();
    }
}

void PatternEditor::ClearUnReStackAboveStackPointer()
{
    MainFrameBase* const host = GetMainFrame();
    auto& stack = UnReStack();
    for (int i = GetStackTopIndex(); i > GetUnReStackPosition(); --i) {
        stack[static_cast<std::size_t>(i)].reset();
        stack.erase(stack.begin() + i);
        if (host)
            host->RemoveUndoHistory(i);
    }
    if (host && stack.empty())
        host->ClearUndoHistory();
}

void PatternEditor::Undo()
{
    if (IsMouseButtonHeld())
        return;
    ForceUndo();
}

void PatternEditor::ForceUndo()
{
    UnReFunction* const record = GetUnReFunction(GetUnReStackPosition());
    if (!record)
        return;
    if (!record->CanRestoreState()) {
        ReportUnreadableStep(*record, true);
        return;
    }
    // The record runs while the pointer still designates it.
    Undo(record);
    SetUnReStackPosition(GetUnReStackPosition() - 1);
    if (MainFrameBase* const host = GetMainFrame()) {
        host->UpdateUndoHistory(GetUnReStackPosition() + 1);
        host->UpdateUndoHistory(GetUnReStackPosition());
    }
}

void PatternEditor::Redo()
{
    if (IsMouseButtonHeld() || GetUnReStackPosition() >= GetStackTopIndex())
        return;
    UnReFunction* const record = GetUnReFunction(GetUnReStackPosition() + 1);
    if (!record->CanRestoreState()) {
        ReportUnreadableStep(*record, false);
        return;
    }
    SetUnReStackPosition(GetUnReStackPosition() + 1);
    Redo(record);
    if (MainFrameBase* const host = GetMainFrame()) {
        host->UpdateUndoHistory(GetUnReStackPosition() - 1);
        host->UpdateUndoHistory(GetUnReStackPosition());
    }
}

void PatternEditor::Undo(UnReFunction* record)
{
    if (!record)
        return;
    record->Undo(this);
    if (auto* const cloth = dynamic_cast<UnReFunctionCloth*>(record))
        cloth->UndoPivot(this);
    if (record->m_bUpdateProperty)
        RefreshPropertyAfterUndo();
    // The record that becomes current decides: after the oldest, everything is rebuilt.
    const UnReFunction* const below = GetUnReFunction(GetUnReStackPosition() - 1);
    const bool full = GetUnReStackPosition() <= 0 || !below || below->m_bSynchronized;
    SynchronizeWith3DCloth(full, false);
    StartOverOperation();
}

void PatternEditor::Redo(UnReFunction* record)
{
    if (!record)
        return;
    record->Redo(this);
    if (auto* const cloth = dynamic_cast<UnReFunctionCloth*>(record))
        cloth->RedoPivot(this);
    if (record->m_bUpdateProperty)
        RefreshPropertyAfterRedo();
    SynchronizeWith3DCloth(record->m_bSynchronized, false);
    StartOverOperation();
}

void PatternEditor::RefreshPropertyAfterUndo()
{
    MainFrameBase* const host = GetMainFrame();
    if (!host)
        return;
    Library* const library = Library::GetInstance();
    std::vector<Element*> selected;
    library->GetRoot().GetRealSelectedElementList(selected);
    library->GetSelectedArrangementList(selected);
    library->GetSelectedPanList(selected);
    if (selected.empty())
        return;
    Element* const first = selected.front();
    if (auto* const pan = dynamic_cast<Pan*>(first))
        host->RefreshPanProperty(library->GetPanList(), pan);
    else if (auto* const point = dynamic_cast<Arrangement*>(first))
        host->RefreshArrangementProperty(library->GetArrangementList(), point);
    else
        host->RefreshPropertyEditor();
}

void PatternEditor::RefreshPropertyAfterRedo()
{
    MainFrameBase* const host = GetMainFrame();
    if (!host)
        return;
    std::vector<Element*> selected;
    Library::GetInstance()->GetRoot().GetRealSelectedElementList(selected);
    if (!selected.empty())
        host->RefreshPropertyEditor();
}

} // namespace Tessaline
