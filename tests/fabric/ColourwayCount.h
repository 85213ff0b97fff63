#pragma once
// Gives the registry's document a number of colourways without touching any item list, so
// that a list under test can be built or read against that count.

#include "fabric/ColorWay.h"
#include "registry/Library.h"

namespace QorTestSupport {

inline void SetColourwayCount(Tessaline::Library* library, unsigned int count)
{
    Tessaline::ColorWay& colourways = library->GetColorWay();
    colourways.resize(1);
    while (colourways.size() < count)
        colourways.push_back(Tessaline::Coordination(QStringLiteral("Extra"), QImage()));
    colourways.resize(count);
    colourways.UpdateIndex();
}

} // namespace QorTestSupport
