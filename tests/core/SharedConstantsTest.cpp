// All the constants headers, so that every one of them is compiled.
#include "core/text/ComboBoxConstants.h"
#include "core/system/HostApiLibraryNames.h"
#include "core/geometry/MathConstants.h"
#include "core/files/PresetPathConstants.h"
#include "core/files/PuckeringImageTables.h"
#include "core/files/StitchNormalMapConstants.h"
#include "support/RepositoryRoot.h"

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtCore/QStringList>
#include <QtGui/QImage>

#include <iterator>
#include <vector>

namespace {

// Copies made by this file's static initialisation: the constants must be built by then.
const vec3 kStaticAxis = vec3_y;
const mat4 kStaticScaleBias = mat4_scale_bias;
const QString kStaticStitchFile = Tessaline::DEFUALT_STITCH_FILE_PATH;
const QString kStaticTableEntry = Tessaline::SEAM_PUCKERING_SOURCE_PATH[1];

// m * (x, y, z, 1) with m column-major: row r is sum over c of m[4c + r] * v[c].
vec4 TransformPoint(const mat4& m, float x, float y, float z)
{
    const float v[4] = {x, y, z, 1.0f};
    float out[4] = {0, 0, 0, 0};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out[r] += m[4 * c + r] * v[c];
    return vec4(out);
}

std::vector<QString> AllImagePaths()
{
    using namespace Tessaline;
    std::vector<QString> paths = {DEFAULT_SEAM_PUCKERING_TEXTURE, DEFAULT_STITCH_PUCKERING_TEXTURE,
                                  DEFAULT_OUTERLINE_TEXTURE,      DEFUALT_STITCH_FILE_PATH,
                                  SEAM_NORMALMAP_SOURCE_PATH,     STITCH_NORMALMAP_PATH};
    paths.insert(paths.end(), std::begin(STITCH_PUCKERING_SOURCE_PATH),
                 std::end(STITCH_PUCKERING_SOURCE_PATH));
    paths.insert(paths.end(), std::begin(SEAM_PUCKERING_SOURCE_PATH),
                 std::end(SEAM_PUCKERING_SOURCE_PATH));
    paths.insert(paths.end(), std::begin(SEAM_ALLOWANCE_NORMALMAP_SOURCE_PATH),
                 std::end(SEAM_ALLOWANCE_NORMALMAP_SOURCE_PATH));
    return paths;
}

} // namespace

TEST(SharedConstants, AreBuiltBeforeStaticInitialisersThatUseThem)
{
    EXPECT_EQ(kStaticAxis, vec3(0, 1, 0));
    EXPECT_EQ(kStaticScaleBias[12], 0.5f);
    EXPECT_EQ(kStaticStitchFile, Tessaline::DEFUALT_STITCH_FILE_PATH);
    EXPECT_FALSE(kStaticTableEntry.isEmpty());
}

TEST(SharedConstants, VectorsAreTheUnitAxes)
{
    EXPECT_EQ(cross(vec3_x, vec3_y), vec3_z);
    EXPECT_EQ(vec3_x + vec3_y + vec3_z, vec3_one);
    EXPECT_EQ(vec3_neg_x + vec3_neg_y + vec3_neg_z, -vec3_one);
    EXPECT_EQ(vec3_x + vec3_neg_x, vec3_null);
    EXPECT_EQ(vec4_x + vec4_y + vec4_z + vec4_w, vec4_one);
    EXPECT_EQ(vec4_neg_x + vec4_neg_y + vec4_neg_z + vec4_neg_w, -vec4_one);
    EXPECT_EQ(vec4_null, vec4(0, 0, 0, 0));
    EXPECT_EQ(vec2_null, vec2(0, 0));
    EXPECT_EQ(quat_id.w, 1.0f); // scalar part last
    EXPECT_EQ(quat_id.x + quat_id.y + quat_id.z, 0.0f);
}

TEST(SharedConstants, MatricesMapPointsAsTheirNamesSay)
{
    EXPECT_EQ(TransformPoint(mat4_scale_bias, -1, -1, -1), vec4(0, 0, 0, 1));
    EXPECT_EQ(TransformPoint(mat4_scale_bias, 1, 1, 1), vec4(1, 1, 1, 1));
    EXPECT_EQ(TransformPoint(mat4_scale_bias, 0, 0, 0), vec4(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(TransformPoint(mat4_id, 3, -4, 5), vec4(3, -4, 5, 1));
    EXPECT_EQ(TransformPoint(mat4_null, 3, -4, 5), vec4(0, 0, 0, 0));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(mat3_id(r, c), r == c ? 1.0f : 0.0f);
}

TEST(SharedConstants, StitchFileIsPresetFolderPlusFileName)
{
    using namespace Tessaline;
    EXPECT_TRUE(STP_PRESET_PATH.endsWith('/'));
    EXPECT_EQ(DEFUALT_STITCH_FILE_PATH, STP_PRESET_PATH + "None_0956821e_qor.png");
    EXPECT_FALSE(DEFUALT_STITCH_FILE_PATH.contains("//"));
}

TEST(SharedConstants, ImageExtensionFilterHas37SingleBlankSeparatedPatterns)
{
    const QStringList patterns = Tessaline::AVAILABLE_IMAGE_EXTENSION.split(' ');
    EXPECT_EQ(patterns.size(), 37);
    for (const QString& pattern : patterns) {
        EXPECT_TRUE(pattern.startsWith("*.")) << pattern.toStdString();
        EXPECT_GT(pattern.size(), 2) << pattern.toStdString();
    }
    EXPECT_EQ(patterns.front(), "*.jpg");
    EXPECT_EQ(patterns.back(), "*.pdf");
}

TEST(SharedConstants, PuckeringTablesStartWithNoPreset)
{
    using namespace Tessaline;
    ASSERT_EQ(std::size(STITCH_PUCKERING_SOURCE_PATH), 11u);
    ASSERT_EQ(std::size(SEAM_PUCKERING_SOURCE_PATH), 7u);
    ASSERT_EQ(std::size(SEAM_ALLOWANCE_NORMALMAP_SOURCE_PATH), 2u);
    EXPECT_TRUE(STITCH_PUCKERING_SOURCE_PATH[0].isEmpty());
    EXPECT_TRUE(SEAM_PUCKERING_SOURCE_PATH[0].isEmpty());
    for (size_t i = 1; i < std::size(STITCH_PUCKERING_SOURCE_PATH); ++i)
        EXPECT_TRUE(STITCH_PUCKERING_SOURCE_PATH[i].endsWith(".jpg")) << i;
    for (size_t i = 1; i < std::size(SEAM_PUCKERING_SOURCE_PATH); ++i)
        EXPECT_TRUE(SEAM_PUCKERING_SOURCE_PATH[i].endsWith(".jpg")) << i;
    EXPECT_EQ(SEAM_ALLOWANCE_NORMALMAP_SOURCE_PATH[0], SEAM_PUCKERING_SOURCE_PATH[1]);
    EXPECT_EQ(SEAM_ALLOWANCE_NORMALMAP_SOURCE_PATH[1], SEAM_PUCKERING_SOURCE_PATH[1]);
    EXPECT_FALSE(SEAM_NORMALMAP_SOURCE_PATH.startsWith("Preset/"));
}

TEST(SharedConstants, EveryNamedImageIsInTheResources)
{
    const QString resources = QorTestSupport::FindResourcesFolder();
    ASSERT_FALSE(resources.isEmpty()) << "no resources folder above the working directory";
    for (const QString& path : AllImagePaths()) {
        if (path.isEmpty())
            continue;
        SCOPED_TRACE(path.toStdString());
        const QString file = resources + path;
        ASSERT_TRUE(QFileInfo(file).isFile());
        const QImage image(file);
        ASSERT_FALSE(image.isNull());
        EXPECT_LE(QFileInfo(file).size(), 64 * 1024);
    }
}

TEST(SharedConstants, DefaultTopstitchImageIsFullyTransparent)
{
    const QString resources = QorTestSupport::FindResourcesFolder();
    ASSERT_FALSE(resources.isEmpty());
    const QImage image = QImage(resources + Tessaline::DEFUALT_STITCH_FILE_PATH)
                             .convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.hasAlphaChannel());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
}
