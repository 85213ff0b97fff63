// Textures of a material: their pictures through the registry's image library, the
// placement transform, the picture variants and the stored records.

#include "support/RegistryFixture.h"

#include "material/Image.h"
#include "material/ImageLibrary.h"
#include "core/text/StringIO.h"
#include "core/text/UnitUtility.h"
#include "material/Texture.h"
#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <FreeImage.h>
#include <GL/glew.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using Tessaline::Image;
using Tessaline::Texture;

class TextureTest : public QorTestSupport::RegistryFixture {
  protected:
    // A picture of width x height pixels at the bit depth, a grey ramp in x, with the
    // resolution stored in the file (0: none).
    QString WritePicture(const QString& name, int width, int height, int bpp = 24,
                         unsigned dotsPerMetre = 0)
    {
        FIBITMAP* bitmap = FreeImage_Allocate(width, height, bpp);
        const int bytes = bpp / 8;
        for (int y = 0; y < height; ++y) {
            BYTE* row = FreeImage_GetScanLine(bitmap, y);
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < bytes; ++c)
                    row[x * bytes + c] =
                        BYTE(c == 3 ? 200 : (x * 255) / (width > 1 ? width - 1 : 1));
        }
        FreeImage_SetDotsPerMeterX(bitmap, dotsPerMetre);
        FreeImage_SetDotsPerMeterY(bitmap, dotsPerMetre);
        const QString path = WorkFolder() + name;
        EXPECT_TRUE(FreeImage_Save(FIF_PNG, bitmap, path.toLocal8Bit().constData(), 0));
        FreeImage_Unload(bitmap);
        return path;
    }

    static std::vector<std::string> Keys(const TSVariantMap& map)
    {
        std::vector<std::string> keys;
        for (const auto& entry : map)
            keys.push_back(entry.key);
        return keys;
    }

    // A texture with every stored field away from its default.
    static void SetEveryField(Texture& texture)
    {
        texture.SetType(Tessaline::TEXTURE_GLOSSINESS);
        texture.SetWrapModeS(GL_CLAMP_TO_EDGE);
        texture.SetWrapModeT(GL_CLAMP_TO_BORDER);
        texture.SetTransformation(vec2(0.25f, -0.5f), 30.0f, vec2(2.0f, -0.5f));
        texture.SetColorInverted(false);
        texture.SetIntensity(0.4f);
    }

    static void ExpectSameSettings(const Texture& a, const Texture& b)
    {
        EXPECT_EQ(a.GetTextureType(), b.GetTextureType());
        EXPECT_EQ(a.GetWrapModeS(), b.GetWrapModeS());
        EXPECT_EQ(a.GetWrapModeT(), b.GetWrapModeT());
        EXPECT_EQ(a.GetMinFilter(), b.GetMinFilter());
        EXPECT_EQ(a.GetMagFilter(), b.GetMagFilter());
        EXPECT_EQ(a.GetTranslation(), b.GetTranslation());
        EXPECT_EQ(a.GetSignedSize(), b.GetSignedSize());
        EXPECT_FLOAT_EQ(a.GetSignedAngle(), b.GetSignedAngle());
        const mat4 ta = a.GetTextureTransform();
        const mat4 tb = b.GetTextureTransform();
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(ta[i], tb[i], 1e-6f) << i;
    }
};

vec4 Apply(const mat4& m, float s, float t)
{
    return m * vec4(s, t, 0.0f, 1.0f);
}

TEST_F(TextureTest, ANewTextureHasTheDefaultsAndAnIdentityTransform)
{
    Texture texture;
    EXPECT_EQ(texture.GetSignedSize(), vec2(1.0f, 1.0f));
    EXPECT_EQ(texture.GetSignedAngle(), 0.0f);
    EXPECT_EQ(texture.GetTranslation(), vec2(0.0f, 0.0f));
    EXPECT_EQ(texture.GetWrapModeS(), GL_REPEAT);
    EXPECT_EQ(texture.GetWrapModeT(), GL_REPEAT);
    EXPECT_EQ(texture.GetMinFilter(), GL_LINEAR_MIPMAP_LINEAR);
    EXPECT_EQ(texture.GetMagFilter(), GL_LINEAR);
    EXPECT_EQ(texture.GetBorderColor().x + texture.GetBorderColor().w, 0.0f);
    EXPECT_TRUE(texture.GetColorInverted());
    EXPECT_EQ(texture.GetIntensity(), 1.0f);
    EXPECT_EQ(texture.GetTextureType(), Tessaline::TEXTURE_GLOBAL);
    EXPECT_EQ(texture.GetImage(), nullptr);
    const mat4 transform = texture.GetTextureTransform();
    const mat4 identity;
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(transform[i], identity[i]) << i;
}

TEST_F(TextureTest, ThePlacementMovesThenTurnsThenScales)
{
    const struct {
        float given, stored;
    } angles[] = {{-90.0f, 270.0f}, {450.0f, 90.0f}, {360.0f, 0.0f}, {45.0f, 45.0f}};
    Texture texture;
    for (const auto& angle : angles) {
        texture.SetSignedAngle(angle.given);
        EXPECT_FLOAT_EQ(texture.GetSignedAngle(), angle.stored) << angle.given;
    }

    texture.SetTransformation(vec2(0.25f, 0.0f), 0.0f, vec2(2.0f, 0.5f));
    const vec4 moved = Apply(texture.GetTextureTransform(), 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(moved.x, 0.375f);
    EXPECT_FLOAT_EQ(moved.y, 2.0f);

    // A quarter turn: the rotation by -90 degrees takes (1, 0) to (0, -1).
    texture.SetTransformation(vec2(0.0f, 0.0f), 90.0f, vec2(1.0f, 1.0f));
    const vec4 turned = Apply(texture.GetTextureTransform(), 1.0f, 0.0f);
    EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
    EXPECT_NEAR(turned.y, -1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(texture.GetTextureScale()(0, 0), 1.0f);

    Texture follower;
    follower.CopyTransformationFrom(&texture);
    ExpectSameSettings(follower, texture);
    follower.CopyTransformationFrom(nullptr);
    EXPECT_FLOAT_EQ(follower.GetSignedAngle(), 90.0f);
}

TEST_F(TextureTest, TheRealSizeIsInMillimetresAtThePictureResolution)
{
    library->SetCurrentUnit(Tessaline::UNIT_MILLIMETER);
    Texture printed(WritePicture("printed.png", 1000, 500, 24, 3937), QString());
    ASSERT_NE(printed.GetImage(), nullptr);
    EXPECT_EQ(printed.GetDpiX(), 3937);
    EXPECT_NEAR(printed.GetRealSize().x, 254.0f, 0.01f);
    EXPECT_NEAR(printed.GetRealSize().y, 127.0f, 0.01f);

    // A picture without resolution information counts 2834 dots per metre.
    Texture plain(Tessaline::Texture2DDescription(1000, 500, Tessaline::TEXTURE_FORMAT_RGBA8), 0,
                  0);
    EXPECT_EQ(plain.GetDpiX(), 2834);
    EXPECT_NEAR(plain.GetRealSize().x, 352.86f, 0.01f);
    EXPECT_NEAR(plain.GetRealSize().y, 176.43f, 0.01f);

    printed.SetSignedSizeXWithRealWidth(508.0f, true);
    EXPECT_NEAR(printed.GetSignedSizeX(), 2.0f, 1e-4f);
    EXPECT_NEAR(printed.GetSignedSizeY(), 2.0f, 1e-4f);
    EXPECT_NEAR(printed.GetSizeXForButton(), 508.0f, 0.01f);
    printed.SetSignedSize(vec2(1.0f, 1.0f));
    printed.SetSignedSizeXWithRealWidth(508.0f, false);
    EXPECT_NEAR(printed.GetSignedSizeX(), 2.0f, 1e-4f);
    EXPECT_EQ(printed.GetSignedSizeY(), 1.0f);
    EXPECT_NEAR(printed.GetTextureScale()(0, 0), 0.5f, 1e-5f);

    Texture none;
    EXPECT_EQ(none.GetRealSize(), vec2(0.0f, 0.0f));
}

TEST_F(TextureTest, TexturesOfOneFileShareTheLibraryPictureAndHoldOneReferenceEach)
{
    const QString path = WritePicture("weave.png", 8, 4);
    auto first = std::make_unique<Texture>(path, QString());
    auto second = std::make_unique<Texture>(path, QString());
    Image* image = first->GetImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(second->GetImage(), image);
    EXPECT_EQ(image->GetReferCount(), 2u);
    EXPECT_EQ(library->GetImageLibrary().size(), 1u);

    // A shared copy takes a reference too; a copy with a new picture reads a new entry.
    auto shared = std::make_unique<Texture>(first.get());
    EXPECT_EQ(shared->GetImage(), image);
    EXPECT_EQ(image->GetReferCount(), 3u);
    Texture fresh;
    fresh.Copy(first.get(), true);
    ASSERT_NE(fresh.GetImage(), nullptr);
    EXPECT_NE(fresh.GetImage(), image);
    EXPECT_EQ(fresh.GetRealImageFilePath(), first->GetRealImageFilePath());

    // Moving to another picture gives the reference back.
    second->SetImage(fresh.GetImage());
    EXPECT_EQ(image->GetReferCount(), 2u);
    EXPECT_EQ(fresh.GetImage()->GetReferCount(), 2u);
    second->SetImage(nullptr);
    EXPECT_EQ(fresh.GetImage()->GetReferCount(), 1u);
    shared.reset();
    first.reset();
    EXPECT_EQ(image->GetReferCount(), 0u);
    // The picture stays in the library until it is cleaned.
    EXPECT_EQ(library->GetImageLibrary().at(0), image);
}

TEST_F(TextureTest, PicturesAreFoundInTheDocumentFolderOrLeftOut)
{
    const QString folder = WorkFolder() + QStringLiteral("unpacked/");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString moved = WorkFolder() + QStringLiteral("unpacked/denim.png");
    ASSERT_TRUE(QFile::rename(WritePicture("denim.png", 4, 4), moved));
    const QString stale = WorkFolder() + QStringLiteral("gone/denim.png");

    EXPECT_EQ(Texture::GetAvailableFilePath(QString(), folder, QString()), QString());
    EXPECT_EQ(Texture::GetAvailableFilePath(moved, QString(), QString()), moved);
    EXPECT_EQ(QFileInfo(Texture::GetAvailableFilePath(stale, folder, QString())).absoluteFilePath(),
              QFileInfo(moved).absoluteFilePath());

    Texture found(stale, folder, Tessaline::TEXTURE_NORMAL, QStringLiteral("uv1"));
    ASSERT_NE(found.GetImage(), nullptr);
    EXPECT_EQ(found.GetTextureType(), Tessaline::TEXTURE_NORMAL);
    EXPECT_EQ(found.GetTexCoordName(), QStringLiteral("uv1"));

    Texture missing;
    EXPECT_FALSE(missing.Create(WorkFolder() + QStringLiteral("nowhere.png"), folder, QString()));
    EXPECT_FALSE(missing.Create(QString(), folder, QString()));
    EXPECT_EQ(missing.GetImage(), nullptr);
    // An artwork page comes only from an artwork file.
    Texture notArtwork(moved, 1);
    EXPECT_EQ(notArtwork.GetImage(), nullptr);
}

TEST_F(TextureTest, OnlyTexturesThatCanShowAPictureAreKept)
{
    Texture* none = new Texture(WorkFolder() + QStringLiteral("none.png"), QString());
    Tessaline::ConvertValidTexture(none);
    EXPECT_EQ(none, nullptr);

    const QString path = WritePicture("removed.png", 4, 4);
    Texture* removed = new Texture(path, QString());
    ASSERT_NE(removed->GetImage(), nullptr);
    ASSERT_TRUE(QFile::remove(path));
    Tessaline::ConvertValidTexture(removed);
    EXPECT_EQ(removed, nullptr);

    Texture* kept = new Texture(WritePicture("kept.png", 4, 4), QString());
    Tessaline::ConvertValidTexture(kept);
    ASSERT_NE(kept, nullptr);
    delete kept;

    Texture* blank =
        new Texture(Tessaline::Texture2DDescription(4, 4, Tessaline::TEXTURE_FORMAT_RGBA8), 0, 0);
    ASSERT_NE(blank->GetImage(), nullptr);
    EXPECT_TRUE(blank->GetImage()->IsBlank());
    Tessaline::ConvertValidTexture(blank);
    ASSERT_NE(blank, nullptr);
    delete blank;

    Texture* nothing = nullptr;
    Tessaline::ConvertValidTexture(nothing);
    EXPECT_EQ(nothing, nullptr);
}

TEST_F(TextureTest, TransparencyFollowsTheRoleAndThePictureDepth)
{
    Texture deep(WritePicture("deep.png", 4, 4, 32), QString());
    Texture flat(WritePicture("flat.png", 4, 4, 24), QString());
    ASSERT_EQ(deep.GetImage()->GetBPP(), 32u);
    ASSERT_EQ(flat.GetImage()->GetBPP(), 24u);
    const struct {
        Texture* texture;
        Tessaline::TextureType type;
        bool transparent;
    } cases[] = {
        {&deep, Tessaline::TEXTURE_NORMAL, false},     {&deep, Tessaline::TEXTURE_GLOBAL, true},
        {&flat, Tessaline::TEXTURE_TRANSPARENT, true}, {&flat, Tessaline::TEXTURE_GLOBAL, false},
        {&deep, Tessaline::TEXTURE_METALNESS, false},
    };
    for (const auto& c : cases) {
        c.texture->SetType(c.type);
        EXPECT_EQ(c.texture->IsTransparent(), c.transparent)
            << c.texture->GetImage()->GetBPP() << " bits, type " << c.type;
    }
}

TEST_F(TextureTest, NormalMapAndRecolouredVariantsAreSharedLibraryPictures)
{
    const QString path = WritePicture("bumps.png", 16, 8);
    Texture first(path, QString());
    Texture second(path, QString());
    Image* plain = first.GetImage();

    EXPECT_FALSE(first.SetNormalMap(250));
    EXPECT_EQ(first.GetImage(), plain);

    ASSERT_TRUE(first.SetNormalMap(0));
    Image* normal = first.GetImage();
    EXPECT_NE(normal, plain);
    EXPECT_TRUE(normal->IsGeneratedNormal());
    EXPECT_EQ(normal->GetNormalIntensityInPercentage(), 0);
    EXPECT_TRUE(first.IsUsingNormalMap());
    ASSERT_TRUE(second.SetNormalMap(0));
    EXPECT_EQ(second.GetImage(), normal);

    // The variant constructor finds the same generated map.
    int params[1] = {0};
    Texture derived(&first, Tessaline::IMAGE_TYPE_GENERATED_NORMAL, params);
    EXPECT_EQ(derived.GetImage(), normal);
    EXPECT_EQ(derived.GetTextureType(), Tessaline::TEXTURE_NORMAL);

    const QString written = WorkFolder() + QStringLiteral("bumps-normal.png");
    EXPECT_TRUE(first.SaveNormalMapImage(written, 10));
    EXPECT_TRUE(QFileInfo(written).isFile());

    first.SetTextureDefault();
    EXPECT_EQ(first.GetImage(), plain);

    second.SetTextureColor(300, 0, 0, 0, 0, 0);
    EXPECT_EQ(second.GetImage(), normal);
    second.SetTextureColor(255, 255, 255, 60, 0, 0);
    EXPECT_EQ(second.GetImage(), normal);
    second.SetTextureColor(255, 255, 255, 10, -5, 0);
    EXPECT_TRUE(second.IsUsingDesaturatedImage());
    EXPECT_EQ(second.GetImage()->GetShadowIntensity(), 10);
    first.SetTextureColor(0, 0, 0, 10, -5, 0);
    EXPECT_EQ(first.GetImage(), second.GetImage());
}

TEST_F(TextureTest, TheVariantMapRecordRoundTripsEveryKey)
{
    Texture empty;
    TSVariantMap bare;
    empty.Save(bare);
    EXPECT_EQ(Keys(bare),
              (std::vector<std::string>{"enType", "enWrapS", "enWrapT", "enMinFilter",
                                        "enMagFilter", "v4BorderColor", "v2Translation", "v2Size",
                                        "fSignedAngle", "bColorInverted", "fIntensity"}));

    const QString path = WritePicture("print.png", 8, 8);
    Texture saved(path, QString());
    SetEveryField(saved);
    TSVariantMap map;
    saved.Save(map);
    EXPECT_EQ(Keys(map).size(), 15u);
    int type = -1;
    ASSERT_TRUE(map.toInt("enImageType", type));
    EXPECT_EQ(type, Tessaline::IMAGE_TYPE_FROM_FILE);

    Texture loaded(map, QString(), 0, false);
    EXPECT_EQ(loaded.GetImage(), saved.GetImage());
    ExpectSameSettings(loaded, saved);
    EXPECT_FALSE(loaded.GetColorInverted());
    EXPECT_FLOAT_EQ(loaded.GetIntensity(), 0.4f);
    TSVariantMap again;
    loaded.Save(again);
    EXPECT_EQ(again, map);
}

TEST_F(TextureTest, APictureWhoseFileNameIsTakenIsFoundAgainUnderItsUniqueName)
{
    ASSERT_TRUE(QDir().mkpath(WorkFolder() + QStringLiteral("a")));
    ASSERT_TRUE(QDir().mkpath(WorkFolder() + QStringLiteral("unpacked")));
    Texture first(WritePicture("a/dup.png", 4, 4), QString());
    auto second = std::make_unique<Texture>(WritePicture("dup.png", 6, 2), QString());
    ASSERT_NE(second->GetImage(), nullptr);
    ASSERT_TRUE(second->GetImage()->IsDuplicatedFileName());

    TSVariantMap map;
    second->Save(map);
    QString unique;
    Tessaline::ReadString(map, "qsUniqueFileName", unique);
    ASSERT_EQ(unique, second->GetSaveImageFilePath());
    TSVariantMap plain;
    first.Save(plain);
    EXPECT_FALSE(plain.isValid("qsUniqueFileName"));

    // The document's container unpacked the picture under its unique name; the stored
    // path is gone.
    const QString folder = WorkFolder() + QStringLiteral("unpacked/");
    ASSERT_TRUE(QFile::rename(second->GetBitmapImageFilePath(), folder + unique));
    second.reset();
    Texture loaded(map, folder, 0, false);
    ASSERT_NE(loaded.GetImage(), nullptr);
    EXPECT_EQ(loaded.GetWidth(), 6);
    EXPECT_EQ(QFileInfo(loaded.GetBitmapImageFilePath()).fileName(), unique);
}

TEST_F(TextureTest, LoadingTurnsOlderRolesAndBadKeysIntoCurrentOnes)
{
    const struct {
        int stored;
        Tessaline::TextureType loaded;
        bool inverted;
    } roles[] = {{3, Tessaline::TEXTURE_GLOSSINESS, false},
                 {1, Tessaline::TEXTURE_GLOBAL, true},
                 {6, Tessaline::TEXTURE_TRANSPARENT, true}};
    for (const auto& role : roles) {
        TSVariantMap map;
        map.addKeyVal("enType", int32_t(role.stored));
        map.addKeyVal("bColorInverted", true);
        Texture texture(map, QString(), 0, false);
        EXPECT_EQ(texture.GetTextureType(), role.loaded) << role.stored;
        EXPECT_EQ(texture.GetColorInverted(), role.inverted) << role.stored;
    }

    // A size without an angle leaves the matrices at identity.
    TSVariantMap sizeOnly;
    sizeOnly.addKeyVal("v2Size", vec2(4.0f, 4.0f));
    sizeOnly.addKeyVal("enWrapS", 10496.0f);
    testing::internal::CaptureStdout();
    Texture texture(sizeOnly, QString(), 0, false);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Wrong type-conversion : toEnum() \n");
    EXPECT_EQ(texture.GetWrapModeS(), GL_REPEAT);
    EXPECT_EQ(texture.GetSignedSize(), vec2(4.0f, 4.0f));
    EXPECT_EQ(texture.GetTextureScale()(0, 0), 1.0f);
}

TEST_F(TextureTest, AnArtworkIsReadFromItsSourceRatherThanTheStoredBitmap)
{
    const QString artwork = WorkFolder() + QStringLiteral("logo.ai");
    QFile file(artwork);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n");
    file.close();
    TSVariantMap map;
    Tessaline::WriteString(map, "qsFileName", WritePicture("logo.png", 4, 4));
    Tessaline::WriteString(map, "qsAIFileName", artwork);
    Texture texture(map, QString(), 0, false);
    ASSERT_NE(texture.GetImage(), nullptr);
    EXPECT_EQ(texture.GetRealImageFilePath(), artwork);
    EXPECT_EQ(texture.GetImage()->GetAIPageNumber(), 1);
}

TEST_F(TextureTest, TheBinaryAndTextRecordsOfSequentialFiles)
{
    const QString path = WritePicture("seq.png", 8, 8);
    Texture saved(path, QString());
    SetEveryField(saved);
    const QString recordPath = WorkFolder() + QStringLiteral("record.bin");
    FILE* out = std::fopen(recordPath.toLocal8Bit().constData(), "wb");
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(saved.Save(out));
    std::fclose(out);
    EXPECT_EQ(QFileInfo(recordPath).size(),
              60 + saved.GetBitmapImageFilePath().toLocal8Bit().size());

    for (const bool fabric : {false, true}) {
        FILE* in = std::fopen(recordPath.toLocal8Bit().constData(), "rb");
        ASSERT_NE(in, nullptr);
        Texture loaded(in, QString(), fabric ? 0u : 54u, fabric);
        std::fclose(in);
        EXPECT_EQ(loaded.GetImage(), saved.GetImage()) << fabric;
        ExpectSameSettings(loaded, saved);
    }

    // The record is cut short: nothing is taken from it.
    QFile::resize(recordPath, 30);
    FILE* cut = std::fopen(recordPath.toLocal8Bit().constData(), "rb");
    ASSERT_NE(cut, nullptr);
    Texture partial(cut, QString(), 54u, false);
    std::fclose(cut);
    EXPECT_EQ(partial.GetImage(), nullptr);
    EXPECT_EQ(partial.GetTextureType(), Tessaline::TEXTURE_GLOBAL);

    const QString textPath = WorkFolder() + QStringLiteral("record.txt");
    QFile text(textPath);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("\"" + path.toLocal8Bit() + "\" 0 10497 10497 9987 9729 0 0 0 0 0.5 0 2 2 45\n");
    text.close();
    FILE* in = std::fopen(textPath.toLocal8Bit().constData(), "r");
    ASSERT_NE(in, nullptr);
    Texture older(in, QString(), 49u, false);
    std::fclose(in);
    EXPECT_EQ(older.GetImage(), saved.GetImage());
    EXPECT_EQ(older.GetTextureType(), Tessaline::TEXTURE_GLOBAL);
    EXPECT_EQ(older.GetWrapModeS(), GL_REPEAT);
    EXPECT_EQ(older.GetWrapModeT(), GL_REPEAT);
    EXPECT_EQ(older.GetMinFilter(), GL_LINEAR_MIPMAP_LINEAR);
    EXPECT_EQ(older.GetMagFilter(), GL_LINEAR);
    EXPECT_EQ(older.GetTranslation(), vec2(0.5f, 0.0f));
    EXPECT_EQ(older.GetSignedSize(), vec2(2.0f, 2.0f));
    EXPECT_FLOAT_EQ(older.GetSignedAngle(), 45.0f);
}

} // namespace
