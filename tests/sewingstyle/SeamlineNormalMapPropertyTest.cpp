// The seam normal map of a sewing: its default picture from the registry, the reference it
// holds on its texture, copies and records.
#include "support/RegistryFixture.h"
#include "support/RepositoryRoot.h"

#include "core/files/PuckeringImageTables.h"
#include "macos/MacBundle.h"
#include "material/Texture.h"
#include "mathsim/TSVariantMap.h"
#include "geometry2d/Line.h"
#include "pattern/Pattern.h"
#include "sewingstyle/SeamlineNormalMapProperty.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickRegion.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Tessaline::SeamlineNormalMapProperty;
using Tessaline::Texture;

namespace {

class SeamlineNormalMapPropertyTest : public QorTestSupport::RegistryFixture {
  protected:
    void SetUp() override
    {
        RegistryFixture::SetUp();
        library->SetShowMessageBox(false);
        setMacAppBundlePath(sandbox->WorkFolder() + "Qor.app");
    }

    void TearDown() override
    {
        setMacAppBundlePath(QString());
        RegistryFixture::TearDown();
    }

    // Puts the shipped seam normal map where the program looks for it.
    void InstallDefaultPicture()
    {
        const QString source =
            QorTestSupport::FindResourcesFolder() + SEAM_ALLOWANCE_NORMALMAP_SOURCE_PATH[0];
        const QString target = SeamlineNormalMapProperty::DefaultTexturePath();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(target).absolutePath()));
        ASSERT_TRUE(QFile::copy(source, target)) << source.toStdString();
    }

    // Another picture, registered and not referred to by anyone yet.
    Texture* OtherTexture()
    {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        const QString path = sandbox->WorkFolder() + "other.png";
        image.save(path, "PNG");
        return library->CreateTexture(path, QString());
    }
};

TEST_F(SeamlineNormalMapPropertyTest, TakesTheDefaultPictureFromTheRegistryOnce)
{
    InstallDefaultPicture();
    SeamlineNormalMapProperty first;
    ASSERT_NE(first.GetSeamNormalTexture(), nullptr);
    Texture* texture = first.GetSeamNormalTexture();
    EXPECT_EQ(texture->GetRealImageFilePath(), SeamlineNormalMapProperty::DefaultTexturePath());
    EXPECT_EQ(texture->GetTextureType(), Tessaline::TEXTURE_TYPE_BASE_COLOR);
    EXPECT_EQ(texture->GetReferCount(), 1u);
    EXPECT_EQ(first.GetSeamNormalIntensityInPercentage(), 10);
    EXPECT_FLOAT_EQ(first.GetSeamThickness(), 1.5f);

    {
        // A second property finds the registered texture instead of making another.
        SeamlineNormalMapProperty second;
        EXPECT_EQ(second.GetSeamNormalTexture(), texture);
        EXPECT_EQ(texture->GetReferCount(), 2u);
        EXPECT_EQ(library->GetTextureList().size(), 1u);
    }
    EXPECT_EQ(texture->GetReferCount(), 1u);

    first.Clean();
    EXPECT_EQ(first.GetSeamNormalTexture(), nullptr);
    EXPECT_TRUE(library->GetTextureList().empty()); // nothing refers to it any more
}

TEST_F(SeamlineNormalMapPropertyTest, WithoutTheDefaultPictureThereIsNoTexture)
{
    SeamlineNormalMapProperty property;
    EXPECT_EQ(property.GetSeamNormalTexture(), nullptr);
    EXPECT_EQ(property.GetSeamNormalIntensityInPercentage(), 10);
    EXPECT_FLOAT_EQ(property.GetSeamThickness(), 1.5f);
    EXPECT_TRUE(library->GetTextureList().empty());

    // Copying and loading leave it without a texture too, and still take the values.
    SeamlineNormalMapProperty source;
    source.SetSeamNormalIntensityInPercentage(40);
    property.Copy(&source);
    EXPECT_EQ(property.GetSeamNormalTexture(), nullptr);
    EXPECT_EQ(property.GetSeamNormalIntensityInPercentage(), 40);
    TSVariantMap record;
    source.SetSeamThickness(2.5f);
    source.Save(record);
    property.Load(record, QString(), 0);
    EXPECT_EQ(property.GetSeamNormalTexture(), nullptr);
    EXPECT_FLOAT_EQ(property.GetSeamThickness(), 2.5f);
}

TEST_F(SeamlineNormalMapPropertyTest, SettingATextureSwapsTheReference)
{
    InstallDefaultPicture();
    SeamlineNormalMapProperty property;
    Texture* other = OtherTexture();
    ASSERT_NE(other, nullptr);
    other->SetTextureType(Tessaline::TEXTURE_TYPE_NORMAL_MAP);
    property.SetSeamNormalTexture(other);
    EXPECT_EQ(property.GetSeamNormalTexture(), other);
    EXPECT_EQ(other->GetTextureType(), Tessaline::TEXTURE_TYPE_BASE_COLOR);
    EXPECT_EQ(other->GetReferCount(), 1u);
    // The default picture was given back and, unreferred, left the registry.
    EXPECT_EQ(library->GetTexture(SeamlineNormalMapProperty::DefaultTexturePath()), nullptr);

    // Setting the held texture again keeps it alive with its one reference.
    property.SetSeamNormalTexture(other);
    ASSERT_EQ(library->GetTextureList().size(), 1u);
    EXPECT_EQ(other->GetReferCount(), 1u);

    property.SetSeamNormalTexture(nullptr);
    EXPECT_EQ(property.GetSeamNormalTexture(), nullptr);
    EXPECT_TRUE(library->GetTextureList().empty());
}

TEST_F(SeamlineNormalMapPropertyTest, CopiesTakeTheDefaultPictureAndTheOthersValues)
{
    InstallDefaultPicture();
    SeamlineNormalMapProperty source;
    source.SetSeamNormalTexture(OtherTexture());
    source.SetSeamNormalIntensityInPercentage(35);
    source.SetSeamThickness(4.25f);

    SeamlineNormalMapProperty copy;
    copy = source;
    ASSERT_NE(copy.GetSeamNormalTexture(), nullptr);
    EXPECT_NE(copy.GetSeamNormalTexture(), source.GetSeamNormalTexture());
    EXPECT_EQ(copy.GetSeamNormalTexture()->GetRealImageFilePath(),
              SeamlineNormalMapProperty::DefaultTexturePath());
    EXPECT_EQ(copy.GetSeamNormalTexture()->GetReferCount(), 1u);
    EXPECT_EQ(copy.GetSeamNormalIntensityInPercentage(), 35);
    EXPECT_FLOAT_EQ(copy.GetSeamThickness(), 4.25f);

    // A null source lets the texture go and keeps the values.
    copy.Copy(nullptr);
    EXPECT_EQ(copy.GetSeamNormalTexture(), nullptr);
    EXPECT_EQ(copy.GetSeamNormalIntensityInPercentage(), 35);
    EXPECT_FLOAT_EQ(copy.GetSeamThickness(), 4.25f);
    EXPECT_EQ(library->GetTexture(SeamlineNormalMapProperty::DefaultTexturePath()), nullptr);
}

TEST_F(SeamlineNormalMapPropertyTest, RecordRoundTripGivesTheValuesAndTheDefaultPicture)
{
    InstallDefaultPicture();
    SeamlineNormalMapProperty saved;
    saved.SetSeamNormalTexture(OtherTexture());
    saved.SetSeamNormalIntensityInPercentage(70);
    saved.SetSeamThickness(0.75f);
    TSVariantMap record;
    saved.Save(record);

    std::vector<std::string> keys;
    for (const TSVariantMap::Entry& entry : record)
        keys.push_back(entry.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"mapNormalTexture", "iSeamNormalIntensity",
                                              "fSeamThickness"}));
    TSVariantMap texture;
    ASSERT_TRUE(record.toMap("mapNormalTexture", texture));
    EXPECT_TRUE(texture.empty());

    SeamlineNormalMapProperty loaded;
    loaded.Load(record, QStringLiteral("/ignored/"), 1);
    EXPECT_EQ(loaded.GetSeamNormalIntensityInPercentage(), 70);
    EXPECT_FLOAT_EQ(loaded.GetSeamThickness(), 0.75f);
    ASSERT_NE(loaded.GetSeamNormalTexture(), nullptr);
    EXPECT_EQ(loaded.GetSeamNormalTexture()->GetRealImageFilePath(),
              SeamlineNormalMapProperty::DefaultTexturePath());
    // Loading again does not pile up references on the picture.
    loaded.Load(record, QString(), 1);
    EXPECT_EQ(loaded.GetSeamNormalTexture()->GetReferCount(), 1u);
}

TEST_F(SeamlineNormalMapPropertyTest, MissingOrMistypedKeysKeepTheValuesHeld)
{
    struct Case {
        const char* name;
        TSVariantMap record;
        int intensity;
        float thickness;
    };
    TSVariantMap intensityOnly;
    intensityOnly.addKeyVal("iSeamNormalIntensity", TSVariant(int32_t(55)));
    TSVariantMap thicknessOnly;
    thicknessOnly.addKeyVal("fSeamThickness", TSVariant(3.0f));
    TSVariantMap mistyped;
    mistyped.addKeyVal("iSeamNormalIntensity", TSVariant("55"));
    mistyped.addKeyVal("fSeamThickness", TSVariant("3"));
    const Case cases[] = {
        {"empty", TSVariantMap(), 20, 2.0f},
        {"intensity only", intensityOnly, 55, 2.0f},
        {"thickness only", thicknessOnly, 20, 3.0f},
        {"mistyped", mistyped, 20, 2.0f},
    };
    for (const Case& c : cases) {
        SeamlineNormalMapProperty property;
        property.SetSeamNormalIntensityInPercentage(20);
        property.SetSeamThickness(2.0f);
        property.Load(c.record, QString(), 1);
        EXPECT_EQ(property.GetSeamNormalIntensityInPercentage(), c.intensity) << c.name;
        EXPECT_FLOAT_EQ(property.GetSeamThickness(), c.thickness) << c.name;
    }
}

// A seam line's normal-map region is as wide as the property's seam; without the property,
// or with a negative seam, it has no width and stays empty.
TEST_F(SeamlineNormalMapPropertyTest, ItsRegionIsAsWideAsTheSeam)
{
    using namespace Tessaline;
    auto pattern = std::make_unique<Pattern>();
    pattern->Shape2D::Create({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, nullptr, true, false, false);
    pattern->UpdateLengthParam(false);
    ThickParametricLine seam(ThickParametricLine::THICK_LINE_SEAM_LINE);
    Line* bottom = pattern->GetLineList()[0];
    seam.Create(pattern.get(), bottom, bottom, 0.2f, 0.8f, true);
    SeamlineNormalMapProperty property;
    property.SetSeamThickness(2.5f);
    const ThickRegion region(&seam, &property, THICK_REGION_POSITION_OPPOSITE_SIDE, true);
    EXPECT_FLOAT_EQ(region.GetThickness(), 2.5f);
    EXPECT_FALSE(region.GetThickLineList().empty());
    const ThickRegion without(&seam, static_cast<SeamlineNormalMapProperty*>(nullptr),
                              THICK_REGION_POSITION_OPPOSITE_SIDE, true);
    EXPECT_EQ(without.GetThickness(), 0.0f);
    EXPECT_TRUE(without.GetThickLineList().empty());
    // A negative thickness (as a damaged record may hold) gives no strip.
    SeamlineNormalMapProperty negative;
    negative.SetSeamThickness(-1.0f);
    const ThickRegion none(&seam, &negative, THICK_REGION_POSITION_OPPOSITE_SIDE, true);
    EXPECT_EQ(none.GetThickness(), 0.0f);
    EXPECT_TRUE(none.GetThickLineList().empty());
}

} // namespace
