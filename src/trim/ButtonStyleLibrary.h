#pragma once
// A list of button styles of one kind (an element vector, owning or not) that recomputes
// which of its styles the garment's buttons use. Kept in this header, like ElementVector.

#include "scene/ElementVector.h"

#include <vector>

namespace Tessaline {

template <typename T> class ButtonStyleLibrary : public ElementVector<T*> {
  public:
    explicit ButtonStyleLibrary(bool ownsElements) : ElementVector<T*>(ownsElements) {}

    // Clears the referred flag of the styles, then sets it on the styles that the buttons
    // on the garment use (the pattern editor's and the garment controller's patterns). The
    // buttons are the patterns' trims, which the pattern editor does not hold yet: no
    // style is referred.
    void UpdateReferred(bool /*flag*/)
    {
        for (T* style : *this) {
            if (style)
                style->SetReferred(false);
        }
    }
    // As UpdateReferred, for the buttons on the pattern editor's patterns only.
    void UpdateReferred_Selected() { UpdateReferred(false); }
    // Appends the styles that are shown and selected.
    void GetSelectedList(std::vector<T*>& out) const
    {
        for (T* style : *this) {
            if (style && style->IsShowOnListWidget() && style->IsSelected())
                out.push_back(style);
        }
    }
};

} // namespace Tessaline
