#pragma once
// The puckering style list of the document: a library of puckering styles that never owns
// them (the registry's full library does) and that recomputes which styles the garment
// uses (referred) and which the selected lines use (highlighted).

#include "scene/ElementPointerLibrary.h"
#include "sewingstyle/PuckeringProperty.h"

namespace Tessaline {

class PuckeringPropertyLibrary : public ElementPointerLibrary<PuckeringProperty> {
  public:
    // The first argument is ignored: the list never owns its styles.
    explicit PuckeringPropertyLibrary(
        bool ownsElements = false, ElementPointerLibrary<PuckeringProperty>* container = nullptr);

    // Clears the highlighted flag of the container's styles, then sets it on the styles
    // of the selected puckering lines. Nothing without a container.
    void UpdateHighlighted() override;
    // Clears the referred flag of the styles here, then sets it on the styles that the
    // garment's lines use.
    void UpdateReferred() override;
    // Clears the referred flag of the styles here, then sets it on the styles that the
    // selected puckering lines use.
    void UpdateReferred_Selected();
};

} // namespace Tessaline
