#include "exchange/MtlLoader.h"
#include "exchange/MtlMaterial.h"
#include "material/Material.h"

#include "support/FileFixtures.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

using Tessaline::MtlLoader;

namespace {

// Statements are whole words: "disp" and "decal" name maps of their own and do not set
// the opacity as "d" does; "d" and "Tr" do.
TEST(MtlLoaderTest, StatementsAreMatchedAsWholeWords)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("look.mtl");
    ASSERT_TRUE(QorTestSupport::WriteFileBytes(path, "newmtl cloth\n"
                                                     "Kd 0.5 0.25 1\n"
                                                     "disp bump.png\n"
                                                     "decal logo.png\n"
                                                     "newmtl glass\n"
                                                     "d 0.3\n"
                                                     "newmtl veil\n"
                                                     "Tr 0.6\n"));
    MtlLoader loader;
    loader.Load(path);
    ASSERT_TRUE(loader.IsLoaded());
    const auto& materials = loader.GetMaterialList();
    ASSERT_EQ(materials.size(), 3u);
    EXPECT_EQ(materials[0].m_Name, QString("cloth"));
    EXPECT_FLOAT_EQ(materials[0].m_Material.GetBaseColor().y, 0.25f);
    EXPECT_FLOAT_EQ(materials[0].m_Material.GetAlpha(), Tessaline::Material().GetAlpha());
    EXPECT_FLOAT_EQ(materials[1].m_Material.GetAlpha(), 0.3f);
    EXPECT_FLOAT_EQ(materials[2].m_Material.GetAlpha(), 0.6f);
}

// A number that is not finite, or a negative shininess or opacity, is malformed: the
// reading ends and the file is not loaded.
TEST(MtlLoaderTest, NonFiniteAndNegativeValuesAreRefused)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const char* const lines[] = {"d nan", "d inf", "Ns -5", "Kd 0.5 nan 0.5", "Tr -0.2", "d -0.1"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const QString path = folder.filePath("bad.mtl");
        ASSERT_TRUE(QorTestSupport::WriteFileBytes(path, QByteArray("newmtl cloth\n") + line +
                                                             "\nKd 1 1 1\n"));
        MtlLoader loader;
        loader.Load(path);
        EXPECT_FALSE(loader.IsLoaded());
    }
}

// Map statements name files beside the MTL file: their paths are reduced to names, and
// their options stay in front.
TEST(MtlLoaderTest, MapPathsAreReducedToNames)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("look.mtl");
    ASSERT_TRUE(QorTestSupport::WriteFileBytes(path, "newmtl cloth\n"
                                                     "map_Ka ../../etc/passwd\n"
                                                     "map_Kd -s 1 1 1 /abs/path/tex.png\n"
                                                     "map_Ks C:\\dir\\shine.png\n"
                                                     "map_d -clamp on ../alpha map.png\n"));
    MtlLoader loader;
    loader.Load(path);
    ASSERT_TRUE(loader.IsLoaded());
    ASSERT_EQ(loader.GetMaterialList().size(), 1u);
    const Tessaline::MtlMaterial& material = loader.GetMaterialList()[0];
    EXPECT_EQ(material.m_AmbientMap, QString("passwd"));
    EXPECT_EQ(material.m_DiffuseMap, QString("-s 1 1 1 tex.png"));
    EXPECT_EQ(material.m_SpecularMap, QString("shine.png"));
    EXPECT_EQ(material.m_OpacityMap, QString("-clamp on alpha map.png"));
    EXPECT_EQ(material.m_Folder, folder.path() + "/");
}

} // namespace
