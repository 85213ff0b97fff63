#pragma once
// Document items for the scene tests: elements that carry the symmetry and instance links
// as lines and points do, and an element whose naming texts a test can set.

#include "scene/Element.h"
#include "scene/Instance.h"
#include "scene/Symmetry.h"

#include <QtCore/QString>

namespace SceneTest {

// Both links, like a line or a point.
struct LinkedItem : Tessaline::Symmetry, Tessaline::Instance, Tessaline::Element {};

// Instance ring only: not a symmetry element.
struct CopyItem : Tessaline::Instance, Tessaline::Element {};

// An element whose style-library texts can be set, as the style classes set theirs.
struct NamedItem : Tessaline::Element {
    void SetTexts(const QString& defaultName, const QString& prefix, const QString& extra)
    {
        SetDefaultName(defaultName);
        SetNamePrefix(prefix);
        SetExtraText(extra);
    }
};

} // namespace SceneTest
