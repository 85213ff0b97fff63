#include "render/GraphicOptions.h"

#include <gtest/gtest.h>

using Tessaline::GraphicOptions;

namespace {

struct GraphicOptionsTest : ::testing::Test {
    void SetUp() override { GraphicOptions::DestroyInstance(); }
    void TearDown() override { GraphicOptions::DestroyInstance(); }

    static void ExpectEverythingOff(const GraphicOptions& options)
    {
        EXPECT_FALSE(options.GetShowShadow());
        EXPECT_FALSE(options.GetUseShader());
        EXPECT_FALSE(options.GetUseVBO());
        EXPECT_FALSE(options.GetUseNormalBump());
        EXPECT_EQ(options.GetNumberOfSamples(), 0);
        EXPECT_FALSE(options.GetIsTurnOff());
        EXPECT_FALSE(options.GetUsePreMultipliedAlpha());
    }
};

TEST_F(GraphicOptionsTest, EverythingIsOffBeforeTheHostSetsIt)
{
    ExpectEverythingOff(*GraphicOptions::GetInstance());
    EXPECT_EQ(GraphicOptions::GetInstance(), GraphicOptions::GetInstance());
}

TEST_F(GraphicOptionsTest, SettersWriteTheirOwnFieldOnly)
{
    GraphicOptions* options = GraphicOptions::GetInstance();
    options->SetUseShader(true);
    options->SetNumberOfSamples(4);
    EXPECT_TRUE(options->GetUseShader());
    EXPECT_EQ(options->GetNumberOfSamples(), 4);
    EXPECT_FALSE(options->GetShowShadow());
    EXPECT_FALSE(options->GetUseVBO());
    // The same value again changes nothing.
    options->SetUseShader(true);
    EXPECT_TRUE(options->GetUseShader());
    options->SetShowShadow(true);
    options->SetUseVBO(true);
    options->SetUseNormalBump(true);
    options->SetIsTurnOff(true);
    options->SetUsePreMultipliedAlpha(true);
    EXPECT_TRUE(options->GetShowShadow() && options->GetUseVBO() && options->GetUseNormalBump() &&
                options->GetIsTurnOff() && options->GetUsePreMultipliedAlpha());
    options->SetUseVBO(false);
    EXPECT_FALSE(options->GetUseVBO());
    EXPECT_TRUE(options->GetUseShader());
}

TEST_F(GraphicOptionsTest, DestroyInstanceBringsTheDefaultsBack)
{
    GraphicOptions::GetInstance()->SetUseVBO(true);
    GraphicOptions::GetInstance()->SetNumberOfSamples(8);
    GraphicOptions::DestroyInstance();
    ExpectEverythingOff(*GraphicOptions::GetInstance());
}

} // namespace
