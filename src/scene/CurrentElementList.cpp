#include "scene/CurrentElementList.h"

#include "registry/Library.h"
#include "sewingstyle/PuckeringPropertyLibrary.h"
#include "sewingstyle/TopStitchStylePropertyLibrary.h"

namespace Tessaline {

namespace CurrentElementList {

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

} // namespace CurrentElementList

void UtilGetCurrentElementList(ElementType type, std::vector<Element*>& elements)
{
    Library* const library = Library::GetInstance();
    if (type == CurrentElementList::kTopStitchStyleType)
        CurrentElementList::GetList(library->GetCurrentTopStitchStyleList(), elements);
    else if (type == CurrentElementList::kPuckeringStyleType)
        CurrentElementList::GetList(library->GetCurrentPuckeringStyleList(), elements);
}

void UtilSetCurrentElementList(ElementType type, std::vector<Element*>& elements)
{
    Library* const library = Library::GetInstance();
    if (type == CurrentElementList::kTopStitchStyleType)
        CurrentElementList::SetList(library->GetTopStitchStyleContainerLibrary(),
                                    library->GetCurrentTopStitchStyleList(), elements);
    else if (type == CurrentElementList::kPuckeringStyleType)
        CurrentElementList::SetList(library->GetPuckeringStyleContainerLibrary(),
                                    library->GetCurrentPuckeringStyleList(), elements);
}

void UtilElementLibraryClear(ElementType type)
{
    Library* const library = Library::GetInstance();
    if (type == CurrentElementList::kTopStitchStyleType) {
        if (ElementPointerLibrary<TopStitchStyleProperty>* const full =
                library->GetTopStitchStyleContainerLibrary()) {
            full->ClearDangling();
            library->RefreshCurrentTopstitchStyleList();
        }
    } else if (type == CurrentElementList::kPuckeringStyleType) {
        if (ElementPointerLibrary<PuckeringProperty>* const full =
                library->GetPuckeringStyleContainerLibrary()) {
            full->ClearDangling();
            library->RefreshCurrentPuckeringStyleList();
        }
    }
}

} // namespace Tessaline
