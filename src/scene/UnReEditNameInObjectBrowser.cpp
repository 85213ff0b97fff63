#include "scene/UnReEditNameInObjectBrowser.h"

#include "fabric/Fabric.h"
#include "gui/MainFrameBase.h"
#include "registry/Library.h"
#include "registry/UIDElement.h"
#include "scene/Element.h"
#include "sewingstyle/PuckeringProperty.h"
#include "sewingstyle/TopStitchStyleProperty.h"

#include <utility>

namespace Tessaline {

namespace {

// The button head and buttonhole styles, which share the button style list.
bool IsButtonStyle(const Element& element)
{
    const ElementType type = element.GetElementType();
    return type == ElementType::ButtonHeadStyle || type == ElementType::ButtonHoleStyle;
}

} // namespace

UnReEditNameInObjectBrowser::UnReEditNameInObjectBrowser(Editor2D* editor,
                                                         std::shared_ptr<Fabric> fabric,
                                                         const QString& oldName,
                                                         const QString& newName)
    : UnReFunction(editor, UNRE_TYPE_PLAIN, QStringLiteral("Edit Name")),
      m_pFabric(std::move(fabric)), m_OldName(oldName), m_NewName(newName), m_bFabric(true)
{
}

UnReEditNameInObjectBrowser::UnReEditNameInObjectBrowser(Editor2D* editor, Element* element,
                                                         const QString& oldName,
                                                         const QString& newName)
    : UnReFunction(editor, UNRE_TYPE_PLAIN, QStringLiteral("Edit Name")), m_pElement(element),
      m_ElementID(element ? element->m_ID : 0), m_OldName(oldName), m_NewName(newName),
      m_bFabric(false)
{
}

UnReEditNameInObjectBrowser::~UnReEditNameInObjectBrowser() = default;

void UnReEditNameInObjectBrowser::Undo(Editor2D* editor)
{
    Rename(editor, m_OldName);
}

void UnReEditNameInObjectBrowser::Redo(Editor2D* editor)
{
    Rename(editor, m_NewName);
}

ModificationMode UnReEditNameInObjectBrowser::UpdateModifMode()
{
    return 0;
}

void UnReEditNameInObjectBrowser::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
}

Element* UnReEditNameInObjectBrowser::GetElement() const
{
    if (!m_pElement)
        return nullptr;
    return UIDElement::GetInstance()->GetElement(m_ElementID) == m_pElement ? m_pElement : nullptr;
}

void UnReEditNameInObjectBrowser::Rename(Editor2D* editor, const QString& name)
{
    if (!editor)
        return;
    Library* const library = Library::GetInstance();
    if (m_bFabric) {
        if (!m_pFabric)
            return;
        m_pFabric->SetFabricNameByProperty(name);
        library->RenewFabricListWidget(true);
        return;
    }
    Element* const element = GetElement();
    if (!element)
        return;
    element->SetNameByProperty(name);
    if (IsButtonStyle(*element)) {
        library->RenewButtonHeadStyleListWidget();
    } else if (dynamic_cast<TopStitchStyleProperty*>(element)) {
        library->RenewTopStitchStyleListWidget();
    } else if (dynamic_cast<PuckeringProperty*>(element)) {
        library->RenewPuckeringStyleListWidget();
    } else if (MainFrameBase* const mainFrame = library->GetMainFrameBase()) {
        mainFrame->RenewScenegraph(element);
    }
}

} // namespace Tessaline
