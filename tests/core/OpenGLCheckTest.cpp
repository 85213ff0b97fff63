#include "core/gl/OpenGLCheck.h"

#include <gtest/gtest.h>

TEST(OpenGLCheck, EveryErrorCodeHasAText)
{
    struct Case {
        unsigned int code;
        const char* text;
    };
    const Case cases[] = {
        {0x500, "invalid enumeration"},
        {0x501, "invalid value"},
        {0x502, "invalid operation"},
        {0x503, "stack overflow"},
        {0x504, "stack underflow"},
        {0x505, "out of memory"},
        {0x506, "invalid framebuffer operation"},
        {0x507, "context lost"},
        {0x508, "unknown error"},
        {0x4FF, "unknown error"},
        {0, "unknown error"},
        {0xFFFFFFFFu, "unknown error"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tessaline::GetOpenGLErrorText(c.code), QString(c.text)) << std::hex << c.code;
}
