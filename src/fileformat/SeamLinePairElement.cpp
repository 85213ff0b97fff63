#include "fileformat/SeamLinePairElement.h"

namespace Tessaline {

void SeamLinePairElement::Initialize()
{
    gid.Initialize();
    seamLines.clear();
    bkScale = 1.0f;
    foldAngle = 0.0f;
}

} // namespace Tessaline
