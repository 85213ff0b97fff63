#include "scene/UnReChangeOrder.h"

#include "core/system/Assertion.h"
#include "core/containers/SafeDelete.h"
#include "editor/Editor2D.h"
#include "gui/MainFrameBase.h"
#include "pattern/Pattern.h"
#include "scene/HierarchyDeposit.h"

#include <QtCore/QCoreApplication>

namespace Tessaline {

namespace {

// The patterns are meshed again and the 3D garment is recreated in their new order.
constexpr ModificationMode kReorderLevel = 6;

} // namespace

UnReChangeOrder::UnReChangeOrder(Editor2D* editor, HierarchyDeposit* before,
                                 HierarchyDeposit* after, const std::vector<Pattern*>& patterns)
    : UnReFunction(editor, UNRE_TYPE_PLAIN,
                   QCoreApplication::translate("UnReChangeOrder", "Edit Order")),
      m_Patterns(patterns), m_pBefore(before), m_pAfter(after)
{
    RenewObjectBrowser(editor);
}

UnReChangeOrder::~UnReChangeOrder()
{
    tsAssert(m_pBefore && m_pAfter, "src/scene/UnReChangeOrder.cpp", __LINE__);
    SafeDelete(m_pBefore);
    SafeDelete(m_pAfter);
}

void UnReChangeOrder::Undo(Editor2D* editor)
{
    Restore(editor, m_pBefore);
}

void UnReChangeOrder::Redo(Editor2D* editor)
{
    Restore(editor, m_pAfter);
}

ModificationMode UnReChangeOrder::GetModifMode()
{
    return kReorderLevel;
}

ModificationMode UnReChangeOrder::UpdateModifMode()
{
    for (Pattern* pattern : m_Patterns) {
        if (pattern)
            pattern->SetSafeModifMode(kReorderLevel);
    }
    return GetModifMode();
}

void UnReChangeOrder::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
}

void UnReChangeOrder::Restore(Editor2D* editor, HierarchyDeposit* hierarchy)
{
    if (hierarchy)
        hierarchy->Restore();
    // The stored list always holds the order that is not current.
    if (editor)
        static_cast<std::vector<Pattern*>&>(editor->patternList).swap(m_Patterns);
    RenewObjectBrowser(editor);
}

void UnReChangeOrder::RenewObjectBrowser(Editor2D* editor)
{
    if (editor && editor->GetMainFrame())
        editor->GetMainFrame()->RenewScenegraph(nullptr);
}

} // namespace Tessaline
