#include "core/ui/ModeNames.h"

#include <gtest/gtest.h>

TEST(ModeNames, TwoDimensionalNames)
{
    struct Case {
        int value;
        const char* name;
    };
    const Case cases[] = {{0, "EDIT_MODE_UNKNOWN"}, {24, "NO_MODE"}, {57, "BRUSH"},
                          {81, "MIRROR_LINE"},      {82, ""},        {-1, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(
            Tessaline::GetMode2DEnumToString(static_cast<Tessaline::PATTERN_EDIT_MODE>(c.value)),
            QString(c.name))
            << c.value;
}

TEST(ModeNames, ThreeDimensionalNames)
{
    struct Case {
        int value;
        const char* name;
    };
    const Case cases[] = {{0, "MOVE_OBJECT"},
                          {20, "PRESS"},
                          {52, "EDIT_LENGTH_3D"},
                          {53, ""},
                          {54, "EDIT_CLOTH_3D"},
                          {62, "MODE3D_INVALID"},
                          {63, ""},
                          {-1, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(Tessaline::GetMode3DEnumToString(static_cast<Tessaline::MODE_3D>(c.value)),
                  QString(c.name))
            << c.value;
}
