#include "core/gl/DefineExternVariables.h"

#include <gtest/gtest.h>

#include <iterator>

using Tessaline::DefineExternVariables;

struct DefineExternVariablesTest : ::testing::Test {
    void SetUp() override { DefineExternVariables::DestroyInstance(); }
    void TearDown() override { DefineExternVariables::DestroyInstance(); }
};

TEST_F(DefineExternVariablesTest, ParsesVersionText)
{
    struct Case {
        const char* text;
        int major;
        int minor;
    };
    const Case cases[] = {
        {nullptr, 0, 0},
        {"", 0, 0},
        {"2", 0, 0},
        {"2.", 0, 0},
        {"2.1", 2, 1},
        {"2.1 Mesa", 2, 1},
        {"3.3.0 NVIDIA 535.104", 3, 3},
        {"4.5 (Compatibility Profile) Mesa 22.3.6", 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        DefineExternVariables::DestroyInstance();
        DefineExternVariables* vars = DefineExternVariables::GetInstance();
        vars->SetGLVersionFromText(c.text);
        EXPECT_EQ(vars->m_GLMajorVersion, c.major);
        EXPECT_EQ(vars->m_GLMinorVersion, c.minor);
    }
}

TEST_F(DefineExternVariablesTest, ShortVersionTextKeepsEarlierVersion)
{
    DefineExternVariables* vars = DefineExternVariables::GetInstance();
    vars->SetGLVersionFromText("3.2");
    vars->SetGLVersionFromText("4");
    EXPECT_EQ(vars->m_GLMajorVersion, 3);
    EXPECT_EQ(vars->m_GLMinorVersion, 2);
}

TEST_F(DefineExternVariablesTest, ReservesTheTopFiveTextureUnits)
{
    struct Case {
        int maxUnits;
        int shadow, seamPuckering, diffuse, specular, spare;
    };
    const Case cases[] = {
        {16, 11, 15, 14, 13, 12},
        {32, 27, 31, 30, 29, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxUnits);
        DefineExternVariables* vars = DefineExternVariables::GetInstance();
        vars->m_MaxTextureImageUnits = c.maxUnits;
        vars->SetTextureUnitsFromMaxUnits();
        EXPECT_EQ(vars->m_ShadowMapUnit, c.shadow);
        EXPECT_EQ(vars->m_SeamPuckeringNormalUnit, c.seamPuckering);
        EXPECT_EQ(vars->m_DiffuseEnvironmentUnit, c.diffuse);
        EXPECT_EQ(vars->m_SpecularEnvironmentUnit, c.specular);
        EXPECT_EQ(vars->m_SpareTextureUnit, c.spare);
    }
}

TEST_F(DefineExternVariablesTest, InstanceAfterDestroyIsFreshAndZeroed)
{
    DefineExternVariables* vars = DefineExternVariables::GetInstance();
    EXPECT_EQ(DefineExternVariables::GetInstance(), vars);
    vars->m_MaxTextureImageUnits = 16;
    vars->SetTextureUnitsFromMaxUnits();
    vars->SetGLVersionFromText("2.1");
    vars->m_MaxSamples = 8;
    vars->SetDefaultPalettes();

    DefineExternVariables::DestroyInstance();
    const DefineExternVariables* fresh = DefineExternVariables::GetInstance();
    ASSERT_NE(fresh, nullptr);
    const int fields[] = {
        fresh->m_ShadowMapUnit,          fresh->m_SeamPuckeringNormalUnit,
        fresh->m_DiffuseEnvironmentUnit, fresh->m_SpecularEnvironmentUnit,
        fresh->m_SpareTextureUnit,       fresh->m_MaxVertexAttribs,
        fresh->m_MaxTextureImageUnits,   fresh->m_MaxTextureCoords,
        fresh->m_MaxColorAttachments,    fresh->m_MaxSamples,
        fresh->m_GLMajorVersion,         fresh->m_GLMinorVersion,
    };
    for (int value : fields)
        EXPECT_EQ(value, 0);
    for (const vec3& color : fresh->m_SewingColors)
        EXPECT_EQ(color, vec3(0, 0, 0));
    for (const vec3& color : fresh->m_PatternColors)
        EXPECT_EQ(color, vec3(0, 0, 0));
}

TEST_F(DefineExternVariablesTest, PalettesHoldTheFixedColours)
{
    DefineExternVariables* vars = DefineExternVariables::GetInstance();
    vars->SetDefaultPalettes();
    ASSERT_EQ(std::size(vars->m_SewingColors), 23u);
    ASSERT_EQ(std::size(vars->m_PatternColors), 10u);

    EXPECT_EQ(vars->m_SewingColors[0], vec3(184 / 255.0f, 38 / 255.0f, 71 / 255.0f));
    EXPECT_EQ(vars->m_SewingColors[11], vec3(45 / 255.0f, 122 / 255.0f, 1.0f));
    EXPECT_EQ(vars->m_SewingColors[22], vec3(49 / 255.0f, 182 / 255.0f, 117 / 255.0f));
    EXPECT_EQ(vars->m_PatternColors[0], vec3(221 / 255.0f, 126 / 255.0f, 107 / 255.0f));
    EXPECT_EQ(vars->m_PatternColors[9], vec3(213 / 255.0f, 166 / 255.0f, 189 / 255.0f));

    // Every entry is set, none is black, every channel lies in 0..1.
    for (const vec3& color : vars->m_SewingColors) {
        EXPECT_GT(color.x + color.y + color.z, 0.0f);
        EXPECT_LE(std::max({color.x, color.y, color.z}), 1.0f);
    }
    for (const vec3& color : vars->m_PatternColors)
        EXPECT_GT(color.x + color.y + color.z, 0.0f);
}
