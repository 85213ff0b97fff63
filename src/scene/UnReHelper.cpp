#include "scene/UnReHelper.h"

#include "editor/Editor2D.h"
#include "gui/MainFrameBase.h"
#include "registry/Library.h"
#include "scene/ElementPointerLibrary.h"
#include "scene/SelectedElement.h"
#include "sewingstyle/PuckeringProperty.h"
#include "sewingstyle/TopStitchStyleProperty.h"

#include <vector>

namespace Tessaline {

namespace {

// The play mode in which the colourway dialog shows its 3D viewer.
constexpr int kColorwayPlayMode = 4;

MainFrameBase* MainFrameOf(const Editor2D* editor)
{
    return editor ? editor->GetMainFrame() : nullptr;
}

} // namespace

void UpdateProperty(Editor2D* editor, Element* element)
{
    MainFrameBase* const mainFrame = MainFrameOf(editor);
    if (!mainFrame || !element)
        return;
    mainFrame->UpdateProperty(element);
}

void UpdateSelection(Editor2D* editor, Element* element)
{
    MainFrameBase* const mainFrame = MainFrameOf(editor);
    if (!mainFrame)
        return;
    mainFrame->UpdateSelection(element);
}

void RestoreSelection(Editor2D* editor, std::vector<SelectedElement>& selection)
{
    if (!Library::HasInstance())
        return;
    Library::GetInstance()->ClearSelection();
    for (SelectedElement& entry : selection)
        entry.Select();
    if (!editor)
        return;
    editor->UpdateSelectionChangedElementListOn3D();
    if (MainFrameBase* const mainFrame = MainFrameOf(editor))
        mainFrame->RenewScenegraph(selection.empty() ? nullptr : selection.front().GetElement());
}

void RefreshRenderers()
{
    Library::GetInstance()->RefreshRenderers();
}

void ClearSelection()
{
    Library::GetInstance()->ClearSelection();
}

void RefreshCurrentStyleList(ElementType type)
{
    Library* const library = Library::GetInstance();
    if (type == ElementType::PuckeringProperty)
        library->RefreshCurrentPuckeringStyleList();
    else if (type == ElementType::TopStitchStyleProperty)
        library->RefreshCurrentTopstitchStyleList();
}

void UpdateColorWay(ElementType type)
{
    if (type == ElementType::TopStitchStyleProperty)
        Library::GetInstance()->UpdateColorWayRelatedTopStitchStyleProperty();
}

void RenewListWidget(Editor2D* editor, ElementType type)
{
    MainFrameBase* const mainFrame = MainFrameOf(editor);
    if (!mainFrame)
        return;
    mainFrame->RenewListWidget(type);
}

void RecalculateAndUpdateThumbnail(Editor2D* editor, ElementType type)
{
    if (type != ElementType::TopStitchStyleProperty)
        return;
    if (editor) {
        std::vector<SelectedElement> selected;
        editor->GetSelectedElementList(selected);
        for (const SelectedElement& entry : selected) {
            if (auto* style = dynamic_cast<TopStitchStyleProperty*>(entry.GetElement()))
                style->UpdateThumbnailImage();
        }
    }
    Library::GetInstance()->RenewTopStitchStyleListWidgetThumbnail();
}

void UpdateTopStitchStyleThumbnailOnListWidget()
{
    Library* const library = Library::GetInstance();
    library->UpdateTopStitchStyleThumbnailAll();
    library->RenewTopStitchStyleListWidgetThumbnail();
}

void UpdatePuckeringStyleThumbnailOnListWidget()
{
    Library* const library = Library::GetInstance();
    if (ElementPointerLibrary<PuckeringProperty>* styles =
            library->GetPuckeringStyleContainerLibrary()) {
        for (PuckeringProperty* style : *styles) {
            if (style)
                style->UpdateThumbnailImage();
        }
    }
    library->RenewPuckeringStyleListWidget();
}

void RenewColorWayDialog()
{
    Library* const library = Library::GetInstance();
    MainFrameBase* const mainFrame = library->GetMainFrameBase();
    if (!mainFrame)
        return;
    mainFrame->RenewDialogColorwayList(true);
    if (library->GetPlayMode() == kColorwayPlayMode)
        mainFrame->RenewColorwayViewer();
}

void UnFixAllElement(ElementType type)
{
    Library* const library = Library::GetInstance();
    if (type == ElementType::PuckeringProperty) {
        if (auto* styles = library->GetPuckeringStyleContainerLibrary())
            styles->UnFixAllElement();
    } else if (type == ElementType::TopStitchStyleProperty) {
        if (auto* styles = library->GetTopStitchStyleContainerLibrary())
            styles->UnFixAllElement();
    }
}

void RefreshElementStylePropertyToPatternEditor(ElementType type)
{
    Library* const library = Library::GetInstance();
    if (type == ElementType::PuckeringProperty)
        library->RefreshPuckeringStylePropertyToPatternEditor(false);
    else if (type == ElementType::TopStitchStyleProperty)
        library->RefreshTopStitchStylePropertyToPatternEditor(false);
}

void RefreshTopStitchStylePropertyToThickParametricLine(ElementType type,
                                                        std::vector<TopStitchStyleProperty*> list)
{
    if (type == ElementType::TopStitchStyleProperty)
        Library::GetInstance()->RefreshTopStitchStyleProperty(list, false);
}

namespace {

// The topstitch styles that use the properties, re-applied.
template <typename P>
void RefreshStylesUsing(ElementType type, const std::vector<P*>& list,
                        void (Library::*stylesUsing)(std::vector<P*>,
                                                     std::vector<TopStitchStyleProperty*>&))
{
    if (type != ElementType::TopStitchStyleProperty)
        return;
    Library* const library = Library::GetInstance();
    std::vector<TopStitchStyleProperty*> styles;
    (library->*stylesUsing)(list, styles);
    library->RefreshTopStitchStyleProperty(styles, false);
}

} // namespace

void RefreshTopStitchStylePropertyToThickParametricLine(ElementType type,
                                                        std::vector<StitchProperty*> list)
{
    RefreshStylesUsing(type, list, &Library::GetTopStitchStyleListForStitchProperty);
}

void RefreshTopStitchStylePropertyToThickParametricLine(ElementType type,
                                                        std::vector<MultiStitchProperty*> list)
{
    RefreshStylesUsing(type, list, &Library::GetTopStitchStyleListForMultiStitchProperty);
}

void RefreshTopStitchStylePropertyToThickParametricLine(ElementType type,
                                                        std::vector<PuckeringProperty*> list)
{
    RefreshStylesUsing(type, list, &Library::GetTopStitchStyleListForPuckeringProperty);
}

void RefreshTopStitchStylePropertyToThickParametricLine(ElementType type,
                                                        std::vector<SeamAllowanceProperty*> list)
{
    RefreshStylesUsing(type, list, &Library::GetTopStitchStyleListForSeamAllowanceProperty);
}

void RefreshPuckeringPropertyToThickParametricLine(ElementType type,
                                                   std::vector<PuckeringProperty*> list)
{
    if (type == ElementType::PuckeringProperty)
        Library::GetInstance()->RefreshPuckeringStyleProperty(list, false);
}

} // namespace Tessaline
