#include "sewingstyle/PuckeringPropertyLibrary.h"

namespace Tessaline {

PuckeringPropertyLibrary::PuckeringPropertyLibrary(
    bool /*ownsElements*/, ElementPointerLibrary<PuckeringProperty>* container)
    : ElementPointerLibrary<PuckeringProperty>(false, nullptr)
{
    SetContainerLibrary(container);
}

void PuckeringPropertyLibrary::UpdateHighlighted()
{
    ElementPointerLibrary<PuckeringProperty>* const container = GetContainerLibrary();
    if (!container)
        return;
    for (PuckeringProperty* style : *container) {
        if (style)
            style->setHighlighted(false);
    }
    // The selected puckering lines are the pattern editor's, which the registry cannot hold
    // yet: no style is highlighted.
}

void PuckeringPropertyLibrary::UpdateReferred()
{
    for (PuckeringProperty* style : *this) {
        if (style)
            style->SetReferred(false);
    }
    // The garment's lines are the pattern editor's, which the registry cannot hold yet:
    // no style is referred.
}

void PuckeringPropertyLibrary::UpdateReferred_Selected()
{
    for (PuckeringProperty* style : *this) {
        if (style)
            style->SetReferred(false);
    }
    // The selected lines are the pattern editor's, which the registry cannot hold yet: no
    // style is referred.
}

} // namespace Tessaline
