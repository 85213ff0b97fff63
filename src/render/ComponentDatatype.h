#pragma once
// The type of one component in a GPU buffer, and its OpenGL type.

namespace Tessaline {

enum ComponentDatatype {
    COMPONENT_UNSIGNED_BYTE = 0,
    COMPONENT_UNSIGNED_INT = 1,
    COMPONENT_FLOAT = 2,
};

// GL_UNSIGNED_BYTE, GL_UNSIGNED_INT or GL_FLOAT; any other value is an internal error and
// gives 0.
unsigned int Convert(ComponentDatatype type);

} // namespace Tessaline
