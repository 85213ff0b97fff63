#include "meshline/OffsetForPastePattern.h"

#include <gtest/gtest.h>

using namespace Tessaline;

TEST(OffsetForPastePatternTest, ZeroWhenBuiltAndA2DStepClearsTheHeight)
{
    OffsetForPastePattern offset;
    EXPECT_EQ(offset.GetOffset(), vec3(0.0f, 0.0f, 0.0f));

    offset.SetOffset(vec3(1.0f, 2.0f, 3.0f));
    const OffsetForPastePattern kept = offset;
    offset.SetOffset(vec2(4.0f, 5.0f));

    EXPECT_EQ(offset.GetOffset(), vec3(4.0f, 5.0f, 0.0f));
    EXPECT_EQ(offset.GetOffset2D(), vec2(4.0f, 5.0f));
    EXPECT_EQ(kept.GetOffset(), vec3(1.0f, 2.0f, 3.0f));
}
