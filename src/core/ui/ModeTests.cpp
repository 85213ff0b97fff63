#include "core/ui/ModeTests.h"

#include "cloth/DisplayMode.h"
#include "core/system/Assertion.h"
#include "scene/ElementType.h"
#include "sewingstyle/PrintOverlayRenderType.h"

namespace Tessaline {

bool IsMeasureMode(MODE_3D mode)
{
    return mode >= EDIT_MEASURE && mode <= MEASURE_HEIGHT;
}

bool IsParametricBasePolylineMode(MODE_3D mode)
{
    return mode == CREATE_3D_CHALK_SHAPE;
}

bool IsAvatarTapeMode(MODE_3D mode)
{
    return mode == TACK_ON_AVATAR || (mode >= EDIT_AVATAR_TAPE && mode <= ADD_LINE_PIN);
}

bool IsAvatarORJointType(int elementType)
{
    const ElementType type = ElementTypeFromInt(elementType);
    return type == ElementType::Joint || type == ElementType::Avatar ||
           type == ElementType::MatMesh;
}

int GetPrintOverlayRenderingCondition(DisplayMode mode, PrintOverlayRenderType type)
{
    // The thick display modes draw overlays on both faces of the thickened cloth; their
    // conditions follow the three thin ones.
    const bool thick = mode == 0 || mode == 8;
    const int offset = thick ? 3 : 0;
    if (type >= 0 && type <= 2)
        return offset + type;
    tsAssert(false, "../../Source/Common/Utility", __LINE__);
    return offset;
}

} // namespace Tessaline
