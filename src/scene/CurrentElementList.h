#pragma once
// Reading and replacing the registry's current style lists by element type: the topstitch
// styles (ElementType::TopStitchStyleProperty) and the puckering styles
// (ElementType::PuckeringProperty); every other type does nothing.

#include "scene/Element.h"

#include <vector>

namespace Tessaline {

// Replaces the content of elements by the registry's current list of that kind, in order.
void UtilGetCurrentElementList(ElementType type, std::vector<Element*>& elements);

// Hides every style of the full library of that kind from the list widget (which also
// unselects it), empties the current list without deleting anything, then shows and
// appends every element of elements that is a style of that kind.
void UtilSetCurrentElementList(ElementType type, std::vector<Element*>& elements);

// Deletes the styles of that kind that nothing refers to any more and rebuilds the
// current list from the full library. Nothing while there is no full library.
void UtilElementLibraryClear(ElementType type);

} // namespace Tessaline
