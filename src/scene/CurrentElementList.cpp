#include "scene/CurrentElementList.h"

#include "registry/Library.h"
#include "sewingstyle/PuckeringPropertyLibrary.h"
#include "sewingstyle/TopStitchStylePropertyLibrary.h"

namespace Tessaline {

namespace {

constexpr int kTopStitchStyleType = 42;
constexpr int kPuckeringStyleType = 62;

template <typename List> void GetList(const List& current, std::vector<Element*>& elements)
{
    elements.clear();
    elements.insert(elements.end(), current.begin(), current.end());
}

template <typename T, typename List>
void SetList(ElementPointerLibrary<T>* full, List& current, std::vector<Element*>& elements)
{
    if (full) {
        for (T* style : *full) {
            if (style)
                style->HideOnListWidget();
        }
    }
    current.clear();
    for (Element* element : elements) {
        T* const style = dynamic_cast<T*>(element);
        if (!style)
            continue;
        style->ShowOnListWidget();
        current.push_back(style);
    }
}

} // namespace

void UtilGetCurrentElementList(ElementType type, std::vector<Element*>& elements)
{
    Library* const library = Library::GetInstance();
    if (type == kTopStitchStyleType)
        GetList(library->GetCurrentTopStitchStyleList(), elements);
    else if (type == kPuckeringStyleType)
        GetList(library->GetCurrentPuckeringStyleList(), elements);
}

void UtilSetCurrentElementList(ElementType type, std::vector<Element*>& elements)
{
    Library* const library = Library::GetInstance();
    if (type == kTopStitchStyleType)
        SetList(library->GetTopStitchStyleContainerLibrary(),
                library->GetCurrentTopStitchStyleList(), elements);
    else if (type == kPuckeringStyleType)
        SetList(library->GetPuckeringStyleContainerLibrary(),
                library->GetCurrentPuckeringStyleList(), elements);
}

void UtilElementLibraryClear(ElementType type)
{
    Library* const library = Library::GetInstance();
    if (type == kTopStitchStyleType) {
        if (ElementPointerLibrary<TopStitchStyleProperty>* const full =
                library->GetTopStitchStyleContainerLibrary()) {
            full->ClearDangling();
            library->RefreshCurrentTopstitchStyleList();
        }
    } else if (type == kPuckeringStyleType) {
        if (ElementPointerLibrary<PuckeringProperty>* const full =
                library->GetPuckeringStyleContainerLibrary()) {
            full->ClearDangling();
            library->RefreshCurrentPuckeringStyleList();
        }
    }
}

} // namespace Tessaline
