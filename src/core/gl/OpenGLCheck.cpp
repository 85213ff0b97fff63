#include "core/gl/OpenGLCheck.h"

#include "core/system/MessageBox.h"

#include <GL/glew.h>

#include <iterator>

namespace Tessaline {
namespace {

constexpr unsigned int kFirstErrorCode = 0x500;

// Indexed by the code minus 0x500.
constexpr const char* kErrorTexts[] = {
    "invalid enumeration",           // 0x500 GL_INVALID_ENUM
    "invalid value",                 // 0x501 GL_INVALID_VALUE
    "invalid operation",             // 0x502 GL_INVALID_OPERATION
    "stack overflow",                // 0x503 GL_STACK_OVERFLOW
    "stack underflow",               // 0x504 GL_STACK_UNDERFLOW
    "out of memory",                 // 0x505 GL_OUT_OF_MEMORY
    "invalid framebuffer operation", // 0x506 GL_INVALID_FRAMEBUFFER_OPERATION
    "context lost",                  // 0x507 GL_CONTEXT_LOST
};

const char* const kUnknownErrorText = "unknown error";

const char* ErrorText(unsigned int code)
{
    if (code < kFirstErrorCode || code - kFirstErrorCode >= std::size(kErrorTexts))
        return kUnknownErrorText;
    return kErrorTexts[code - kFirstErrorCode];
}

} // namespace

QString GetOpenGLErrorText(unsigned int code)
{
    return QString::fromLatin1(ErrorText(code));
}

void glCheckError(const QString& label)
{
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR)
        return;
    const QByteArray text =
        QByteArray("OpenGL ") + ErrorText(error) + " - '" + label.toLatin1() + "'";
    ShowMessageBox(QString::fromLocal8Bit(text), TS_MESSAGE_WARNING, QSize(-1, -1));
}

bool IsSupportedOpenGL()
{
    if (glewInit() != GLEW_OK)
        return false;
    return GLEW_VERSION_1_1 && GLEW_VERSION_1_2 && GLEW_VERSION_1_3;
}

} // namespace Tessaline
