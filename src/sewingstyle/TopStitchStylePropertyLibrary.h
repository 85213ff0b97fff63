#pragma once
// The topstitch style list of the document: a library of topstitch styles that never owns
// them (the registry's full library does) and that recomputes which styles the garment
// uses (referred) and which the selected lines use (highlighted).

#include "scene/ElementPointerLibrary.h"
#include "sewingstyle/TopStitchStyleProperty.h"

namespace Tessaline {

class TopStitchStylePropertyLibrary : public ElementPointerLibrary<TopStitchStyleProperty> {
  public:
    // The first argument is ignored: the list never owns its styles.
    explicit TopStitchStylePropertyLibrary(
        bool ownsElements = false,
        ElementPointerLibrary<TopStitchStyleProperty>* container = nullptr);

    // Clears the highlighted flag of the container's styles, then sets it on the styles
    // of the selected stitch lines. Nothing without a container.
    void UpdateHighlighted() override;
    // Clears the referred flag of the styles here, then sets it on the styles that the
    // garment's lines use.
    void UpdateReferred() override;
    // Clears the referred flag of the styles here, then sets it on the styles that the
    // selected stitch lines use.
    void UpdateReferred_Selected();
    // Appends to out, in order, the styles here that are shown in the list widget.
    void GetUsingTopStitchtylePropertyList(TopStitchStylePropertyLibrary& out);
};

} // namespace Tessaline
