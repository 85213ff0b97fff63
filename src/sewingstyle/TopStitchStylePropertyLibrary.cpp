#include "sewingstyle/TopStitchStylePropertyLibrary.h"

namespace Tessaline {

TopStitchStylePropertyLibrary::TopStitchStylePropertyLibrary(
    bool /*ownsElements*/, ElementPointerLibrary<TopStitchStyleProperty>* container)
    : ElementPointerLibrary<TopStitchStyleProperty>(false, nullptr)
{
    SetContainerLibrary(container);
}

void TopStitchStylePropertyLibrary::UpdateHighlighted()
{
    ElementPointerLibrary<TopStitchStyleProperty>* const container = GetContainerLibrary();
    if (!container)
        return;
    for (TopStitchStyleProperty* style : *container) {
        if (style)
            style->setHighlighted(false);
    }
    // The selected stitch lines are the pattern editor's, which the registry cannot hold
    // yet: no style is highlighted.
}

void TopStitchStylePropertyLibrary::UpdateReferred()
{
    for (TopStitchStyleProperty* style : *this) {
        if (style)
            style->SetReferred(false);
    }
    // The garment's lines are the pattern editor's, which the registry cannot hold yet:
    // no style is referred.
}

void TopStitchStylePropertyLibrary::UpdateReferred_Selected()
{
    for (TopStitchStyleProperty* style : *this) {
        if (style)
            style->SetReferred(false);
    }
    // The selected lines are the pattern editor's, which the registry cannot hold yet: no
    // style is referred.
}

void TopStitchStylePropertyLibrary::GetUsingTopStitchtylePropertyList(
    TopStitchStylePropertyLibrary& out)
{
    for (TopStitchStyleProperty* style : *this) {
        if (style && style->IsShowOnListWidget())
            out.push_back(style);
    }
}

} // namespace Tessaline
