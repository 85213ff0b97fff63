#pragma once
// Colour checks on pixels read back from a frame buffer.

#include "support/GLFramebufferFixture.h"

#include "mathsim/vec3.h"
#include "mathsim/vec4.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace QorTestSupport {

inline vec3 Rgb(const vec4& c)
{
    return vec3(c.x, c.y, c.z);
}

// Whether the pixel shows the colour, within one step of 8-bit rounding.
inline ::testing::AssertionResult HasColour(const Rgba8& pixel, const vec3& colour)
{
    const auto near = [](unsigned char got, float want) {
        return std::abs(int(got) - int(std::min(want, 1.0f) * 255.0f + 0.5f)) <= 1;
    };
    if (near(pixel.r, colour.x) && near(pixel.g, colour.y) && near(pixel.b, colour.z))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << int(pixel.r) << ", " << int(pixel.g) << ", " << int(pixel.b)
           << ") is not (" << colour.x << ", " << colour.y << ", " << colour.z << ")";
}

} // namespace QorTestSupport
