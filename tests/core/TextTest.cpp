#include "core/gl/Text.h"

#include <gtest/gtest.h>

using Tessaline::FT_OUTLINE_FONT;
using Tessaline::GetGothicText;
using Tessaline::Text;
using Tessaline::TS_GOTHIC_TEXT_TYPE_COUNT;
using Tessaline::TSGothicTextType;

// The ten bitmap labels by position, then the outline label, in one block.
TEST(TextBlock, GothicLabelsAreAddressedByPosition)
{
    Text* const expected[] = {
        &Tessaline::TS_Gothic10Text,     &Tessaline::TS_Gothic12Text,
        &Tessaline::TS_Gothic15Text,     &Tessaline::TS_Gothic20Text,
        &Tessaline::TS_Gothic30Text,     &Tessaline::TS_Gothic10TextIn3D,
        &Tessaline::TS_Gothic12TextIn3D, &Tessaline::TS_Gothic15TextIn3D,
        &Tessaline::TS_Gothic20TextIn3D, &Tessaline::TS_Gothic30TextIn3D,
    };
    static_assert(sizeof(expected) / sizeof(expected[0]) == TS_GOTHIC_TEXT_TYPE_COUNT, "ten");
    for (int i = 0; i < TS_GOTHIC_TEXT_TYPE_COUNT; ++i) {
        EXPECT_EQ(GetGothicText(static_cast<TSGothicTextType>(i)), expected[i]) << i;
        EXPECT_EQ(expected[i] + 1, i + 1 < TS_GOTHIC_TEXT_TYPE_COUNT
                                       ? expected[i + 1]
                                       : &Tessaline::TS_Gothic10Text_OutlineFont)
            << "block order at " << i;
    }
    EXPECT_EQ(GetGothicText(static_cast<TSGothicTextType>(-1)), nullptr);
    EXPECT_EQ(GetGothicText(TS_GOTHIC_TEXT_TYPE_COUNT), nullptr);
    EXPECT_EQ(GetGothicText(static_cast<TSGothicTextType>(10)), nullptr);
}

// Fonts are made without an OpenGL context; the size given to Create stays registered.
TEST(Text, CreateRegistersItsSizeWhateverTheFontDoes)
{
    Text label;
    EXPECT_FALSE(label.IsCreated());
    EXPECT_EQ(label.GetRegisterFontSize(), 0u);
    label.Create("/nonexistent/font.ttf", 14, FT_OUTLINE_FONT);
    EXPECT_TRUE(label.IsCreated());
    EXPECT_EQ(label.GetRegisterFontSize(), 14u);
    label.SetFontSize(40);
    EXPECT_EQ(label.GetRegisterFontSize(), 14u);
    label.Create(Text::kFallbackFontFile, 9);
    EXPECT_EQ(label.GetRegisterFontSize(), 9u);
    EXPECT_EQ(label.Ascender(), 0.0f);
    EXPECT_EQ(label.Descender(), 0.0f);
}
