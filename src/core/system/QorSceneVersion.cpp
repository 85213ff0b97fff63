#include "core/system/QorSceneVersion.h"

namespace Tessaline {

const char* GetQorSceneVersion()
{
    return QORSCENE_VERSION;
}

} // namespace Tessaline
