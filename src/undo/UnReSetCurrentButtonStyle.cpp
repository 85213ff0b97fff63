#include "undo/UnReSetCurrentButtonStyle.h"

#include "core/system/Assertion.h"
#include "gui/MainFrameBase.h"
#include "registry/Library.h"
#include "trim/ButtonHeadStyle.h"
#include "trim/ButtonHoleStyle.h"

namespace Tessaline {

UnReSetCurrentButtonStyle::UnReSetCurrentButtonStyle(Editor2D* editor, const QString& name,
                                                     ButtonStyleBase* previous, bool isHead)
    : UnReFunctionCloth(editor, name), m_pStyle(previous), m_bHead(isHead)
{
}

UnReSetCurrentButtonStyle::~UnReSetCurrentButtonStyle() = default;

void UnReSetCurrentButtonStyle::Exchange()
{
    Library* const library = Library::GetInstance();
    tsAssert(!m_pStyle || m_pStyle->IsHeadStyle() == m_bHead, __FILE__, __LINE__);
    ButtonStyleBase* const current =
        m_bHead ? library->GetCurrentButtonHeadStyle() : library->GetCurrentButtonHoleStyle();
    if (m_bHead)
        library->SetCurrentButtonHeadStyle(static_cast<ButtonHeadStyle*>(m_pStyle), false);
    else
        library->SetCurrentButtonHoleStyle(static_cast<ButtonHoleStyle*>(m_pStyle), false);
    m_pStyle = current;
    MainFrameBase* const mainFrame = library->GetMainFrameBase();
    if (!mainFrame)
        return;
    if (m_bHead)
        mainFrame->RenewButtonHeadStyleListWidget();
    else
        mainFrame->RenewButtonHoleStyleListWidget();
}

void UnReSetCurrentButtonStyle::Undo(Editor2D*)
{
    Exchange();
}

void UnReSetCurrentButtonStyle::Redo(Editor2D*)
{
    Exchange();
}

void UnReSetCurrentButtonStyle::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
}

} // namespace Tessaline
