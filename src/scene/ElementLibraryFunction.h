#pragma once
// How commands on the topstitch and puckering style libraries read and replace the
// registry's current style list of their kind: T is TopStitchStyleProperty or
// PuckeringProperty. Each operation makes a temporary T only to learn the kind's element
// type.

#include "scene/CurrentElementList.h"
#include "scene/ElementPointerLibrary.h"

#include <vector>

namespace Tessaline {

template <typename T> class ElementLibraryFunction {
  public:
    virtual ~ElementLibraryFunction() = default;

    // Appends the styles of the registry's current list, in order.
    virtual void GetCurrentElementList(ElementPointerLibrary<T>& list)
    {
        std::vector<Element*> elements;
        UtilGetCurrentElementList(GetStyleType(), elements);
        for (Element* element : elements) {
            if (T* const style = dynamic_cast<T*>(element))
                list.push_back(style);
        }
    }

    // Makes the styles of the list the registry's current list.
    virtual void SetCurrentElementList(ElementPointerLibrary<T>& list)
    {
        std::vector<Element*> elements(list.begin(), list.end());
        UtilSetCurrentElementList(GetStyleType(), elements);
    }

    // Deletes the styles of the kind that nothing refers to and rebuilds the current list.
    virtual void ElementLibraryClear() { UtilElementLibraryClear(GetStyleType()); }

  private:
    static ElementType GetStyleType()
    {
        const T probe;
        return probe.GetElementType();
    }
};

} // namespace Tessaline
