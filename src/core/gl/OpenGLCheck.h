#pragma once
// OpenGL diagnostics: the pending-error check and the start-up support check.

#include <QtCore/QString>

namespace Tessaline {

// The text of an OpenGL error code ("invalid operation" for 0x502); codes without a text
// of their own give "unknown error".
QString GetOpenGLErrorText(unsigned int code);

// Reads one pending OpenGL error; when there is one, shows "OpenGL <text> - '<label>'" in
// a warning box. Needs a current context.
void glCheckError(const QString& label);

// Initialises GLEW; false when that fails or OpenGL 1.1, 1.2 or 1.3 is missing.
bool IsSupportedOpenGL();

} // namespace Tessaline
