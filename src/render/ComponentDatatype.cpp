#include "render/ComponentDatatype.h"

#include "core/system/Assertion.h"

#include <GL/glew.h>

namespace Tessaline {

unsigned int Convert(ComponentDatatype type)
{
    switch (type) {
    case COMPONENT_UNSIGNED_BYTE:
        return GL_UNSIGNED_BYTE;
    case COMPONENT_UNSIGNED_INT:
        return GL_UNSIGNED_INT;
    case COMPONENT_FLOAT:
        return GL_FLOAT;
    }
    tsAssert(false, __FILE__, __LINE__);
    return 0;
}

} // namespace Tessaline
