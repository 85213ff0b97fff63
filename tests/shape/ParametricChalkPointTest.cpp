#include "geometry2d/ParametricChalkPoint.h"

#include "geometry2d/TempStream.h"
#include "mathsim/TSVariantMap.h"
#include "mathsim/mat3.h"
#include "pattern/Pattern.h"
#include "pattern/PatternList.h"

#include <gtest/gtest.h>

#include <cstdint>

using Tessaline::ParametricChalkPoint;
using Tessaline::Pattern;
using Tessaline::PatternList;

namespace {

// A 10 mm square of two triangles, lying flat in 3D and lifted by height.
void MakeChalkMesh(Pattern& pattern, float height)
{
    auto* positions = new vec2[4]{vec2(0, 0), vec2(10, 0), vec2(10, 10), vec2(0, 10)};
    auto* indices = new unsigned int[6]{0, 1, 2, 0, 2, 3};
    const Tessaline::Mesh2D mesh(4, positions, 2, indices);
    pattern.CopyMeshData(&mesh);
    pattern.CreateGrid();
    pattern.Mesh3D::Create(
        {vec3(0, 0, height), vec3(10, 0, height), vec3(10, 10, height), vec3(0, 10, height)}, {});
}

void ExpectVec3(const vec3& actual, const vec3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

} // namespace

class ChalkPointTest : public ::testing::Test {
  protected:
    void SetUp() override { MakeChalkMesh(m_Pattern, 5.0f); }
    Pattern m_Pattern;
};

TEST_F(ChalkPointTest, AnchorFollowsTheClothAndIsFoundAgain)
{
    ParametricChalkPoint chalk(&m_Pattern, vec2(8, 2), 0, vec3(0.2f, 0.6f, 0.2f), false, 0);
    // The flat cloth's normal is +z; the offset is half of it, Render3D lifts it once more.
    ExpectVec3(chalk.GetNormalOffset(), vec3(0, 0, 0.5f));
    ExpectVec3(chalk.GetWorldPosition3D(), vec3(8, 2, 5.5f));

    // A 2D edit finds the anchor again in the other triangle.
    chalk.SetPosition(vec2(2, 8), false);
    mat3 identity;
    chalk.UpdateBarycentricCoord(identity);
    EXPECT_EQ(chalk.GetTriangleIndex(), 1);
    ExpectVec3(m_Pattern.GetPosition3D(1, chalk.GetBarycentricCoord()), vec3(2, 8, 5));

    // After the mesh moves, the position comes back from the anchor.
    vec2* meshPositions = m_Pattern.GetPosition2DArray();
    for (int i = 0; i < 4; ++i)
        meshPositions[i] = meshPositions[i] + vec2(100, 0);
    chalk.UpdateLocalPosition(identity);
    EXPECT_NEAR(chalk.GetPosition().x, 102.0f, 1e-4f);
    EXPECT_NEAR(chalk.GetPosition().y, 8.0f, 1e-4f);
}

TEST_F(ChalkPointTest, UnanchoredPointKeepsItsOffsetAndIsHidden)
{
    ParametricChalkPoint chalk(&m_Pattern, vec2(1, 1), -1, vec3(), false, 0);
    ExpectVec3(chalk.GetNormalOffset(), vec3(0, 0, 0));
    EXPECT_FALSE(chalk.IsVisible());
    chalk.SetPattern(nullptr);
    EXPECT_EQ(chalk.GetPattern(), &m_Pattern);
    // The position stays where it is when the anchor is not one of the mesh's triangles.
    chalk.UpdateLocalPosition(mat3());
    EXPECT_FLOAT_EQ(chalk.GetPosition().x, 1.0f);
}

TEST_F(ChalkPointTest, CopyTakesTheAnchorButNotTheOffset)
{
    ParametricChalkPoint source(&m_Pattern, vec2(8, 2), 0, vec3(0.2f, 0.6f, 0.2f), false, 0);
    Pattern other;
    ParametricChalkPoint target(&other, vec2(0, 0), -1, vec3(), false, 0);
    target = source;
    EXPECT_EQ(target.GetPattern(), &m_Pattern);
    EXPECT_EQ(target.GetTriangleIndex(), 0);
    ExpectVec3(target.GetBarycentricCoord(), vec3(0.2f, 0.6f, 0.2f));
    ExpectVec3(target.GetNormalOffset(), vec3(0, 0, 0));
}

TEST_F(ChalkPointTest, VariantMapRecordKeepsTheAnchor)
{
    ParametricChalkPoint source(&m_Pattern, vec2(8, 2), 1, vec3(0.1f, 0.3f, 0.6f), false, 0,
                                {vec2(8, 2), vec2(9, 3)});
    TSVariantMap map;
    source.Save(map);
    uint32_t stored = 0;
    ASSERT_TRUE(map.toUInt("iTriIndex", stored));
    EXPECT_EQ(stored, 1u);

    ParametricChalkPoint loaded(map, 300, &m_Pattern, false);
    EXPECT_EQ(loaded.GetTriangleIndex(), 1);
    ExpectVec3(loaded.GetBarycentricCoord(), vec3(0.1f, 0.3f, 0.6f));
    EXPECT_EQ(loaded.GetGradingPositionList().size(), 2u);
    ExpectVec3(loaded.GetNormalOffset(), vec3(0, 0, 0.5f));

    // An unanchored point is written as 4294967295 and reads back as -1.
    ParametricChalkPoint loose(&m_Pattern, vec2(1, 1), -1, vec3(), false, 0);
    TSVariantMap looseMap;
    loose.Save(looseMap);
    ASSERT_TRUE(looseMap.toUInt("iTriIndex", stored));
    EXPECT_EQ(stored, 4294967295u);
    EXPECT_EQ(ParametricChalkPoint(looseMap, 300, &m_Pattern, false).GetTriangleIndex(), -1);
}

TEST_F(ChalkPointTest, LegacyRecordsOfBothVersionsGiveTheSameAnchor)
{
    ParametricChalkPoint source(&m_Pattern, vec2(8, 2), 1, vec3(0.1f, 0.3f, 0.6f), false, 0);
    for (unsigned version : {271u, 272u}) {
        auto file = Geometry2DTestSupport::OpenTempFile();
        ASSERT_TRUE(source.Point::Save(file.get()));
        const int32_t triangle = 1;
        std::fwrite(&triangle, sizeof(triangle), 1, file.get());
        if (version < 272) {
            const unsigned char spare[8] = {};
            std::fwrite(spare, 1, 8, file.get());
        }
        const float abc[3] = {0.1f, 0.3f, 0.6f};
        std::fwrite(abc, sizeof(float), 3, file.get());
        const long length = std::ftell(file.get());
        std::rewind(file.get());
        ParametricChalkPoint loaded(file.get(), version, &m_Pattern, false);
        EXPECT_TRUE(loaded.IsLoadedWhole()) << version;
        EXPECT_EQ(std::ftell(file.get()), length) << version;
        EXPECT_EQ(loaded.GetTriangleIndex(), 1) << version;
        ExpectVec3(loaded.GetBarycentricCoord(), vec3(0.1f, 0.3f, 0.6f));
    }
}

TEST_F(ChalkPointTest, LegacyWriterAndReaderAgreeAndRefuseAShortRecord)
{
    ParametricChalkPoint source(&m_Pattern, vec2(8, 2), 1, vec3(0.1f, 0.3f, 0.6f), false, 0);
    auto file = Geometry2DTestSupport::OpenTempFile();
    ASSERT_TRUE(source.Save(file.get()));
    const long length = std::ftell(file.get());
    std::rewind(file.get());
    ParametricChalkPoint loaded(file.get(), 300, &m_Pattern, false);
    EXPECT_TRUE(loaded.IsLoadedWhole());
    EXPECT_EQ(loaded.GetTriangleIndex(), 1);

    // The same record cut inside the weights is refused and does not anchor the point.
    auto shortFile = Geometry2DTestSupport::OpenTempFile();
    std::vector<unsigned char> bytes(size_t(length) - 4);
    std::rewind(file.get());
    ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), file.get()), bytes.size());
    std::fwrite(bytes.data(), 1, bytes.size(), shortFile.get());
    std::rewind(shortFile.get());
    ParametricChalkPoint cut(shortFile.get(), 300, &m_Pattern, false);
    EXPECT_FALSE(cut.IsLoadedWhole());
    EXPECT_EQ(cut.GetTriangleIndex(), -1);

    // The legacy-true form reads the point alone and leaves the rest of the stream.
    std::rewind(file.get());
    ParametricChalkPoint pointOnly(file.get(), 262, &m_Pattern, true);
    EXPECT_EQ(pointOnly.GetTriangleIndex(), -1);
    EXPECT_EQ(pointOnly.GetPattern(), &m_Pattern);
    EXPECT_LT(std::ftell(file.get()), length);
}

TEST_F(ChalkPointTest, PatternIndexPastTheListTakesTheLastPattern)
{
    Pattern second;
    Pattern third;
    MakeChalkMesh(second, 0.0f);
    MakeChalkMesh(third, 0.0f);
    PatternList patterns(false);
    patterns.push_back(&m_Pattern);
    patterns.push_back(&second);
    patterns.push_back(&third);
    for (auto [stored, expected] : {std::pair<uint32_t, Pattern*>{1, &second}, {7, &third}}) {
        auto file = Geometry2DTestSupport::OpenTempFile();
        ParametricChalkPoint point(&m_Pattern, vec2(8, 2), -1, vec3(), false, 0);
        ASSERT_TRUE(point.Point::Save(file.get()));
        std::fwrite(&stored, sizeof(stored), 1, file.get());
        const int32_t triangle = 0;
        std::fwrite(&triangle, sizeof(triangle), 1, file.get());
        const unsigned char spare[8] = {};
        std::fwrite(spare, 1, 8, file.get());
        const float abc[3] = {0.2f, 0.6f, 0.2f};
        std::fwrite(abc, sizeof(float), 3, file.get());
        std::rewind(file.get());
        ParametricChalkPoint loaded(file.get(), 261, patterns, 0);
        EXPECT_TRUE(loaded.IsLoadedWhole());
        EXPECT_EQ(loaded.GetPattern(), expected) << stored;
        EXPECT_EQ(loaded.GetTriangleIndex(), 0);
    }
}
