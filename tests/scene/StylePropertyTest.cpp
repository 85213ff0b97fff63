#include "sewingstyle/PuckeringProperty.h"
#include "sewingstyle/TopStitchStyleProperty.h"

#include <gtest/gtest.h>

using Tessaline::PuckeringProperty;
using Tessaline::TopStitchStyleProperty;

TEST(TopStitchStyleProperty, NewStylesCarryTheNamingTextsOfTheLibrary)
{
    const TopStitchStyleProperty unnamed;
    EXPECT_EQ(unnamed.GetElementType(), Tessaline::ElementType::TopStitchStyleProperty);
    EXPECT_EQ(unnamed.GetName(), "Topstitch");
    EXPECT_EQ(unnamed.GetDefaultName(), "Default Topstitch");
    EXPECT_EQ(unnamed.GetNamePrefix(), "Topstitch");
    EXPECT_TRUE(unnamed.IsStitchObj());
    EXPECT_EQ(TopStitchStyleProperty("Blue").GetName(), "Blue");
}

TEST(TopStitchStyleProperty, CopiesTakeNameAndFlagsButNotTheElementState)
{
    TopStitchStyleProperty source("Blue");
    source.SetStitchModelType(1);
    source.SetUseSameMaterial(true);
    source.Select();

    TopStitchStyleProperty copy(source);
    EXPECT_NE(copy.m_ID, source.m_ID);
    EXPECT_EQ(copy.GetName(), "Blue");
    EXPECT_FALSE(copy.IsStitchObj());
    EXPECT_TRUE(copy.GetUseSameMaterial());
    EXPECT_FALSE(copy.IsSelected());
    EXPECT_TRUE(copy == source);
    EXPECT_FALSE(TopStitchStyleProperty("Red") == source);

    TopStitchStyleProperty target("Red");
    target = source;
    EXPECT_EQ(target.GetName(), "Blue");
    target.Reset();
    EXPECT_EQ(target.GetName(), "Blue");
    EXPECT_TRUE(target.IsStitchObj());
    EXPECT_FALSE(target.GetUseSameMaterial());
}

TEST(PuckeringProperty, TheSourcePathNamesTheStyleAndIsItsValue)
{
    const PuckeringProperty style("seam.jpg");
    EXPECT_EQ(style.GetElementType(), Tessaline::ElementType::PuckeringProperty);
    EXPECT_EQ(style.GetName(), "seam.jpg");
    EXPECT_EQ(style.GetPuckeringSourceFilePath(), "seam.jpg");
    EXPECT_EQ(style.GetDefaultName(), "Default Puckering");
    EXPECT_EQ(style.GetNamePrefix(), "Puckering");

    PuckeringProperty target("other.jpg");
    target.SetName("Mine");
    target = style;
    EXPECT_EQ(target.GetName(), "Mine");
    EXPECT_TRUE(target == style);
    target.Reset();
    EXPECT_FALSE(target == style);
    EXPECT_TRUE(target.GetPuckeringSourceFilePath().isEmpty());
}

// The preset readers are not built yet: loading must not claim success.
TEST(StylePresetFiles, LoadingReportsFailureUntilAReaderExists)
{
    TopStitchStyleProperty topstitch;
    PuckeringProperty puckering;
    EXPECT_FALSE(topstitch.LoadFile(QStringLiteral("/nonexistent/style.sst")));
    EXPECT_FALSE(puckering.LoadFile(QStringLiteral("/nonexistent/style.ptp")));
}
