#include "support/RegistryFixture.h"

#include "material/Image.h"
#include "material/Material.h"
#include "material/Texture.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"

#include <gtest/gtest.h>

#include <QtGui/QColor>
#include <QtGui/QImage>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

using Tessaline::Material;
using Tessaline::Texture;
using Tessaline::TextureType;
using Tessaline::TSColor;

namespace {

class MaterialTest : public QorTestSupport::RegistryFixture {
  protected:
    // A PNG of its own in the work folder.
    QString WritePicture(const QString& name, QColor colour = Qt::gray)
    {
        QImage image(8, 4, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = WorkFolder() + name;
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    // A registered texture of a picture of its own, of the type.
    Texture* NewTexture(const QString& name, TextureType type)
    {
        Texture* texture = library->CreateTexture(WritePicture(name), QString());
        EXPECT_NE(texture, nullptr);
        if (texture)
            texture->SetTextureType(type);
        return texture;
    }

    static std::vector<int> Types(const Material& material)
    {
        std::vector<int> types;
        for (const Texture* texture : material.GetTextureList())
            types.push_back(texture->GetTextureType());
        return types;
    }
};

TEST_F(MaterialTest, NewMaterialIsWhiteOpaqueMatteFabricWithoutMaps)
{
    Material material;
    EXPECT_EQ(material.GetName(), QStringLiteral("Material") + material.GetID());
    EXPECT_EQ(material.GetElementType(), Tessaline::ElementType::Material);
    EXPECT_EQ(material.GetBaseColorWithAlpha(), vec4(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(material.GetBaseColorByProperty().GetName(), QStringLiteral("(None)"));
    EXPECT_EQ(material.GetMaterialType(), 0);
    EXPECT_FLOAT_EQ(material.GetGlossiness(), 0.5f);
    EXPECT_FLOAT_EQ(material.GetReflectionIntensity(), 0.15f);
    EXPECT_FLOAT_EQ(material.GetIOR(), 1.5f);
    EXPECT_FLOAT_EQ(material.GetAbbe(), 25.0f);
    EXPECT_TRUE(material.GetTextureList().empty());
    EXPECT_EQ(material.GetBumpMode(), 1);
    EXPECT_EQ(material.GetNameSource(), &material);
    unsigned int src = 0;
    unsigned int dst = 0;
    material.GetBlendFunc(&src, &dst);
    EXPECT_EQ(src, 770u);
    EXPECT_EQ(dst, 771u);
}

TEST_F(MaterialTest, TypesGiveTheirShadingDefaultsAndMakeTheMaterialOpaque)
{
    struct Case {
        int type;
        bool pbr;
        float glossiness, metalness, reflection, frontMult, sideMult, ior;
    };
    const Case cases[] = {
        {2, true, 0.9f, 1.0f, 0.0f, 1.0f, 1.0f, 25.0f},
        {5, false, 0.65f, 0.0f, 0.75f, 1.0f, 1.0f, 3.0f},
        {6, true, 0.0f, 0.0f, 0.0f, 0.3f, 10.0f, 1.5f},
        {11, true, 0.95f, 0.0f, 0.9f, 1.0f, 1.0f, 2.5f},
        {12, true, 0.8f, 0.0f, 0.6f, 1.0f, 1.0f, 2.0f}, // outside the table: plastic
    };
    for (const Case& c : cases) {
        Material material;
        material.SetAlpha(0.4f);
        material.SetRoughnessUIType(1);
        material.SetMaterialType(c.type);
        EXPECT_EQ(material.GetMaterialType(), c.type);
        EXPECT_EQ(material.GetUseMetalnessRoughnessPBR(), c.pbr) << c.type;
        EXPECT_FLOAT_EQ(material.GetGlossiness(), c.glossiness) << c.type;
        EXPECT_FLOAT_EQ(material.GetMetalness(), c.metalness) << c.type;
        EXPECT_FLOAT_EQ(material.GetReflectionIntensity(), c.reflection) << c.type;
        EXPECT_FLOAT_EQ(material.GetFrontColorMult(), c.frontMult) << c.type;
        EXPECT_FLOAT_EQ(material.GetSideColorMult(), c.sideMult) << c.type;
        EXPECT_FLOAT_EQ(material.GetIOR(), c.ior) << c.type;
        EXPECT_FLOAT_EQ(material.GetAlpha(), 1.0f) << c.type;
        EXPECT_EQ(material.GetRoughnessUIType(), 0) << c.type;
    }
    Material fur;
    fur.SetMaterialType(8);
    EXPECT_FLOAT_EQ(fur.GetFurLength(), 50.0f);
    EXPECT_FLOAT_EQ(fur.GetFurKnots(), 8.0f);
    EXPECT_FLOAT_EQ(fur.GetFurSoftness(), 0.5f);
    Material glitter;
    glitter.SetMaterialType(10);
    EXPECT_EQ(glitter.GetFlakesColor(), vec3(1.0f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(glitter.GetFlakesNum(), 100.0f);
}

TEST_F(MaterialTest, TypeListPositionsMapBothWays)
{
    const QStringList names = Material::GetMaterialTypeNameList();
    ASSERT_EQ(names.size(), 12);
    Material material;
    for (int position = 0; position < names.size(); ++position) {
        material.SetMaterialTypeByProperty(position);
        EXPECT_EQ(material.GetMaterialTypeByProperty(), position) << names[position].toStdString();
    }
    material.SetMaterialTypeByProperty(2);
    EXPECT_EQ(material.GetMaterialType(), 5);
    EXPECT_EQ(names[2], QStringLiteral("Fabric_Silk/Satin"));
    material.SetMaterialTypeByProperty(-1);
    EXPECT_EQ(material.GetMaterialType(), 3);
    material.SetMaterialType(12);
    EXPECT_EQ(material.GetMaterialTypeByProperty(), 11);
}

TEST_F(MaterialTest, ShininessAndPercentFormsConvertTheGlossiness)
{
    Material material;
    material.SetShininess(0.0f);
    EXPECT_FLOAT_EQ(material.GetGlossiness(), 0.0f);
    material.SetShininess(128.0f);
    EXPECT_NEAR(material.GetGlossiness(), 0.78f, 1e-6f);
    material.SetGlossiness(1.0f);
    EXPECT_FLOAT_EQ(material.GetShininess(), 128.0f);
    material.SetShininess(40.0f);
    EXPECT_NEAR(material.GetShininess(), 40.0f, 1e-3f);
    material.SetShininess(0.25f, Material::ILLUM_FRACTION);
    EXPECT_NEAR(material.GetShininess(), 96.0f, 1e-3f);

    material.SetGlossinessByProperty(150);
    EXPECT_FLOAT_EQ(material.GetGlossiness(), 1.5f);
    material.SetRoughnessByProperty(150);
    EXPECT_FLOAT_EQ(material.GetGlossiness(), 0.0f);
    material.SetGlossiness(0.425f);
    EXPECT_EQ(material.GetGlossinessByProperty(), 43);
    EXPECT_EQ(material.GetRoughnessByProperty(), 58);
    material.SetAlphaByProperty(35);
    EXPECT_FLOAT_EQ(material.GetAlpha(), 0.35f);
    EXPECT_EQ(material.GetAlphaByProperty(), 35);
}

TEST_F(MaterialTest, BaseColourIsClampedAndKeepsItsAlpha)
{
    Material material;
    material.SetAlpha(0.3f);
    material.SetBaseColor(vec3(1.5f, -0.2f, 0.3f));
    EXPECT_EQ(material.GetBaseColorWithAlpha(), vec4(1.0f, 0.0f, 0.3f, 0.3f));
    TSColor named(vec4(0.2f, 0.4f, 2.0f, 0.9f));
    named.SetName(QStringLiteral("Navy"));
    material.SetBaseColor(named);
    EXPECT_EQ(material.GetBaseColorWithAlpha(), vec4(0.2f, 0.4f, 1.0f, 0.3f));
    EXPECT_EQ(material.GetBaseColorByProperty().GetName(), QStringLiteral("Navy"));
    EXPECT_FLOAT_EQ(material.GetAmbient().x, 0.2f * Material::kAmbientFactor);
    EXPECT_FLOAT_EQ(material.GetDiffuse().y, 0.4f * Material::kDiffuseFactor);
}

TEST_F(MaterialTest, RoughnessMapIntensityInPercent)
{
    Material material;
    EXPECT_EQ(material.GetRoughnessMapIntensityInPercentage(), 50);
    EXPECT_TRUE(material.IsRoughnessMapInverted());
    material.SetRoughnessMap(NewTexture("gloss.png", Tessaline::TEXTURE_TYPE_GLOSSINESS));
    material.SetRoughnessMapIntensityInPercentage(75);
    EXPECT_FLOAT_EQ(material.GetRoughnessMapIntensity(), 5.5f);
    EXPECT_EQ(material.GetRoughnessMapIntensityInPercentage(), 75);
    material.SetRoughnessMapIntensityInPercentage(25);
    EXPECT_FLOAT_EQ(material.GetRoughnessMapIntensity(), 0.5f);
    material.SetRoughnessMapInverted(false);
    EXPECT_TRUE(material.IsGlossinessMapInverted());
}

TEST_F(MaterialTest, CopyingSharesTheMapsAndAssignmentMakesNewOnes)
{
    Material source;
    Texture* base = NewTexture("base.png", Tessaline::TEXTURE_TYPE_BASE_COLOR);
    Texture* gloss = NewTexture("gloss.png", Tessaline::TEXTURE_TYPE_GLOSSINESS);
    source.AddTexture(base);
    source.AddTexture(gloss);
    source.SetMaterialType(4);
    const std::size_t registered = library->GetTextureList().size();

    Material shared(source);
    EXPECT_EQ(shared.GetTextureList(), source.GetTextureList());
    EXPECT_EQ(base->GetReferCount(), 2u);
    EXPECT_EQ(shared.GetName(), source.GetName());
    EXPECT_NE(shared.GetID(), source.GetID());
    EXPECT_TRUE(shared == source);

    Material assigned;
    assigned = source;
    ASSERT_EQ(assigned.GetTextureList().size(), 2u);
    EXPECT_NE(assigned.GetTextureList()[0], base);
    EXPECT_NE(assigned.GetTextureList()[1], gloss);
    EXPECT_EQ(library->GetTextureList().size(), registered + 2);
    EXPECT_TRUE(assigned == source);
    EXPECT_EQ(assigned.GetMaterialType(), 4);

    assigned.SetIOR(1.6f);
    EXPECT_TRUE(assigned != source);
}

TEST_F(MaterialTest, EqualityComparesMapsByPictureAndType)
{
    Material first;
    Material second;
    first.AddTexture(NewTexture("a.png", Tessaline::TEXTURE_TYPE_BASE_COLOR));
    second.AddTexture(library->CreateTexture(WorkFolder() + "a.png", QString()));
    EXPECT_TRUE(first == second);
    second.GetTextureList()[0]->SetTextureType(Tessaline::TEXTURE_TYPE_GLOSSINESS);
    EXPECT_FALSE(first == second);
    second.UnlinkAllTextures();
    second.AddTexture(NewTexture("b.png", Tessaline::TEXTURE_TYPE_BASE_COLOR));
    EXPECT_FALSE(first == second);
    // Name, recolouring state and thumbnail do not take part.
    Material plain;
    Material renamed;
    renamed.SetName("Other");
    renamed.SetShadowGrayByProperty(30);
    EXPECT_TRUE(plain == renamed);
    renamed.SetBlendColor4F(vec4(0.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_FALSE(plain == renamed);
}

TEST_F(MaterialTest, OpaqueModesDecideTransparency)
{
    struct Case {
        Material::OpaqueMode mode;
        float alpha;
        vec4 blend;
        bool transparent;
        bool perfect;
    };
    const Case cases[] = {
        {Material::A_ONE, 0.995f, vec4(0, 0, 0, 1), false, false},
        {Material::A_ONE, 0.99f, vec4(0, 0, 0, 1), true, false},
        {Material::A_ONE, 0.0f, vec4(0, 0, 0, 1), true, true},
        {Material::A_ZERO, 0.0f, vec4(0, 0, 0, 1), false, false},
        {Material::A_ZERO, 1.0f, vec4(0, 0, 0, 1), true, true},
        {Material::RGB_ZERO, 1.0f, vec4(0, 0.02f, 0, 1), true, false},
        {Material::RGB_ZERO, 1.0f, vec4(0, 0, 0, 1), false, false},
        {Material::RGB_ONE, 1.0f, vec4(1, 1, 1, 1), false, false},
        {Material::RGB_ONE, 1.0f, vec4(1, 0.5f, 1, 1), true, false},
    };
    for (const Case& c : cases) {
        Material material;
        material.SetTransparency(c.mode, 770, 771, c.blend);
        material.SetAlpha(c.alpha);
        EXPECT_EQ(material.IsTransparent(), c.transparent) << c.mode << " " << c.alpha;
        EXPECT_EQ(material.IsPerfectTransparent(), c.perfect) << c.mode << " " << c.alpha;
    }
}

// ---- the record ----

TEST_F(MaterialTest, RecordRoundTripGivesAnEqualMaterial)
{
    Material saved;
    saved.SetMaterialType(8);
    TSColor colour(vec4(0.25f, 0.5f, 0.75f, 1.0f));
    colour.SetName(QStringLiteral("Sky"));
    saved.SetBaseColor(colour);
    saved.SetAlpha(0.6f);
    saved.SetGlossiness(0.33f);
    saved.SetMetalness(0.2f);
    saved.SetEnvironmentLightIntensity(0.7f);
    saved.SetCameraLightIntensity(0.1f);
    saved.SetRoughnessUIType(1);
    saved.SetReflectColor(TSColor(vec4(0.1f, 0.2f, 0.3f, 1.0f)));
    saved.SetFlakesMaterial(TSColor(vec4(0.9f, 0.8f, 0.7f, 1.0f)), 42.0f, 0.3f);
    saved.SetSSS2Material(1.5f, 1.3f, 0.4f, TSColor(vec4(0.5f, 0.1f, 0.1f, 1.0f)),
                          TSColor(vec4(0.2f, 0.6f, 0.2f, 1.0f)), 2.5f,
                          TSColor(vec4(1.0f, 1.0f, 0.9f, 1.0f)), 0.8f);
    saved.SetFurCurlAngle(12.0f);
    saved.SetTransparency(Material::RGB_ONE, 1, 0x0303, vec4(0.5f, 0.5f, 0.5f, 0.25f));
    saved.SetTextureColorDefault(40, 15);
    saved.SetBaseColorMap(NewTexture("base.png", Tessaline::TEXTURE_TYPE_BASE_COLOR));
    saved.SetRoughnessMap(NewTexture("gloss.png", Tessaline::TEXTURE_TYPE_GLOSSINESS));
    saved.SetNormalTexture(NewTexture("normal.png", Tessaline::TEXTURE_TYPE_NORMAL_MAP));
    saved.SetNormalIntensityInPercentage(60);

    TSVariantMap map;
    saved.Save(map);
    const char* const keys[] = {"iVersion",
                                "v3BaseColor",
                                "v4Ambient",
                                "v4Diffuse",
                                "v4Specular",
                                "v4Emission",
                                "mapAmbientColor",
                                "mapDiffuseColor",
                                "mapEmissionColor",
                                "iMaterialType",
                                "fShininess",
                                "fGlossiness",
                                "bMetal",
                                "fMetalness",
                                "fEnvironmentLightIntensity",
                                "fCameraLightIntensity",
                                "iRoughnessUIType",
                                "fReflectionIntensity",
                                "fBaseColorMult",
                                "fFrontColorMult",
                                "fSideColorMult",
                                "fIOR",
                                "mapReflectColor",
                                "mapRefractColor",
                                "fFogColorMult",
                                "fAbbe",
                                "mapFlakesColor",
                                "fFlakesNum",
                                "flakesSaturationVar",
                                "fFurLength",
                                "fFurThickness",
                                "fFurBend",
                                "fFurTaper",
                                "fFurDensity",
                                "fFurKnots",
                                "fFurLengthVar",
                                "fFurThicknessVar",
                                "fFurDirectionVar",
                                "fFurCurlRadius",
                                "fFurCurlAngle",
                                "fFurMelanin",
                                "fFurPheoMelanin",
                                "fFurGlossiness",
                                "fFurGlossinessBoost",
                                "fFurSoftness",
                                "fSSS2Scale",
                                "fSSS2IOR",
                                "fSSS2DiffuseAmount",
                                "mapSSS2SubSurfaceColor",
                                "mapSSS2ScatterColor",
                                "fSSS2ScatterRadius",
                                "mapSSS2SpecularColor",
                                "fSSS2SpecularGlossiness",
                                "uiBlendFuncSrc",
                                "uiBlendFuncDst",
                                "v4BlendColor",
                                "enOpaqueMode",
                                "mapBaseColor",
                                "fAmbientIntensity",
                                "fDiffuseIntensity",
                                "fZero",
                                "bUseMetalnessRoughnessPBR",
                                "listTexture",
                                "fDesaturated",
                                "iNormalIntensityInPercentage",
                                "iShadowIntensity",
                                "iShadowGray",
                                "fBumpMode"};
    for (const char* key : keys)
        EXPECT_TRUE(map.isValid(key)) << key;
    int32_t version = 0;
    EXPECT_TRUE(map.toInt("iVersion", version));
    EXPECT_EQ(version, 1);
    bool metal = false;
    EXPECT_TRUE(map.toBool("bMetal", metal));
    EXPECT_TRUE(metal);

    Material loaded;
    loaded.Load(map, WorkFolder(), 0);
    EXPECT_TRUE(loaded == saved);
    EXPECT_EQ(loaded.GetBaseColorByProperty().GetName(), QStringLiteral("Sky"));
    EXPECT_EQ(Types(loaded), Types(saved));
    EXPECT_EQ(loaded.GetBumpMode(), 2);
    EXPECT_EQ(loaded.GetNormalIntensityInPercentage(), 60);
    EXPECT_EQ(loaded.GetShadowIntensityByProperty(), 40);
    EXPECT_EQ(loaded.GetShadowGrayByProperty(), 15);
    EXPECT_EQ(loaded.GetOpaqueMode(), Material::RGB_ONE);
    EXPECT_EQ(loaded.GetUserNormalImagePath(), WorkFolder() + "normal.png");
}

TEST_F(MaterialTest, RecordWithoutTexturesWhileTheRegistryKeepsThemOut)
{
    Material saved;
    saved.SetBaseColorMap(NewTexture("base.png", Tessaline::TEXTURE_TYPE_BASE_COLOR));
    library->SetSaveTexture(false);
    TSVariantMap map;
    saved.Save(map);
    library->SetSaveTexture(true);
    EXPECT_FALSE(map.isValid("listTexture"));
}

TEST_F(MaterialTest, RecordWithoutShadingValuesTakesTheTypeDefaults)
{
    TSVariantMap map;
    map.addKeyVal("iMaterialType", 2);
    map.addKeyVal("fGlossiness", 0.1f);
    map.addKeyVal("fMetalness", 0.3f);
    Material material;
    material.Load(map, WorkFolder(), 0);
    EXPECT_EQ(material.GetMaterialType(), 2);
    EXPECT_FLOAT_EQ(material.GetMetalness(), 1.0f);
    EXPECT_FLOAT_EQ(material.GetIOR(), 25.0f);
    EXPECT_FLOAT_EQ(material.GetReflectionIntensity(), 0.0f);
    EXPECT_FLOAT_EQ(material.GetGlossiness(), 0.9f);
}

TEST_F(MaterialTest, OldColourModelBecomesTheBaseColour)
{
    const auto load = [this](const vec4& ambient) {
        TSVariantMap map;
        map.addKeyVal("v3BaseColor", vec3(0.5f, 0.5f, 0.5f));
        map.addKeyVal("v4Ambient", ambient);
        map.addKeyVal("v4Diffuse", vec4(0.4f, 0.4f, 0.4f, 0.7f));
        map.addKeyVal("fAmbientIntensity", 0.2f);
        map.addKeyVal("fDiffuseIntensity", 0.8f);
        Material material;
        material.Load(map, WorkFolder(), 0);
        return material.GetBaseColorWithAlpha();
    };
    const vec4 fromBase = load(vec4(0.1f, 0.1f, 0.1f, 1.0f));
    EXPECT_NEAR(fromBase.x, 0.48995f, 1e-4f);
    EXPECT_NEAR(fromBase.z, 0.48995f, 1e-4f);
    EXPECT_FLOAT_EQ(fromBase.w, 0.7f);
    const vec4 summed = load(vec4(0.3f, 0.2f, 0.1f, 1.0f));
    EXPECT_NEAR(summed.x, 0.7f, 1e-6f);
    EXPECT_NEAR(summed.y, 0.6f, 1e-6f);
    EXPECT_NEAR(summed.z, 0.5f, 1e-6f);
}

TEST_F(MaterialTest, OlderKeysOfTheRecord)
{
    TSVariantMap tenths;
    tenths.addKeyVal("iNormalIntensity", 5);
    tenths.addKeyVal("v4BaseColor", vec4(0.1f, 0.2f, 0.3f, 0.4f));
    Material material;
    material.Load(tenths, WorkFolder(), 0);
    EXPECT_EQ(material.GetNormalIntensityInPercentage(), 50);
    EXPECT_EQ(material.GetBaseColorWithAlpha(), vec4(0.1f, 0.2f, 0.3f, 0.4f));

    TSVariantMap wrongType;
    wrongType.addKeyVal("enOpaqueMode", 2.0f);
    Material kept;
    kept.Load(wrongType, WorkFolder(), 0);
    EXPECT_EQ(kept.GetOpaqueMode(), Material::A_ONE);
}

TEST_F(MaterialTest, RecordKeepsTheFirstMapOfATypeAndDropsMissingPictures)
{
    TSVariantList textures;
    for (const QString& name :
         {QStringLiteral("one.png"), QStringLiteral("two.png"), QStringLiteral("missing.png")}) {
        if (name != QStringLiteral("missing.png"))
            WritePicture(name);
        TSVariantMap entry;
        entry.addKeyVal("qsTexturePath", (WorkFolder() + name).toStdString());
        entry.addKeyVal("enTextureType", Tessaline::TEXTURE_TYPE_GLOSSINESS);
        textures.appendVal(std::move(entry));
    }
    textures.appendVal(TSVariant(3));
    TSVariantMap map;
    map.addKeyVal("listTexture", std::move(textures));
    Material material;
    material.Load(map, WorkFolder(), 0);
    ASSERT_EQ(material.GetTextureList().size(), 1u);
    EXPECT_EQ(material.GetRoughnessMap()->GetRealImageFilePath(), WorkFolder() + "one.png");
    // A glossiness map read without a stored user-interface type shows as a map.
    EXPECT_EQ(material.GetRoughnessUIType(), 1);
}

// ---- the sequential records of old files ----

class MaterialLegacyRecordTest : public MaterialTest {
  protected:
    // A file of the text given, opened for reading.
    FILE* TextFile(const std::string& text)
    {
        const std::string path = (WorkFolder() + "record.txt").toStdString();
        FILE* out = std::fopen(path.c_str(), "w");
        std::fputs(text.c_str(), out);
        std::fclose(out);
        return std::fopen(path.c_str(), "r");
    }

    // A text record: eight colours (the first ambient, the third diffuse), shininess, the
    // blend values and the texture count.
    static std::string TextRecord(float ambient, float diffuse, float blendAlpha, int textures)
    {
        std::string line = "Material:";
        for (int colour = 0; colour < 8; ++colour) {
            const float grey = colour == 0 ? ambient : (colour == 2 ? diffuse : 0.3f);
            for (int c = 0; c < 4; ++c)
                line += " " + std::to_string(c == 3 ? 1.0f : grey);
        }
        line += " 32 0 1 771 0.5 0.5 0.5 " + std::to_string(blendAlpha) + " 0\n";
        return line + "TextureCount: " + std::to_string(textures) + "\n";
    }
};

TEST_F(MaterialLegacyRecordTest, EarlyTextRecordTakesTheOpacityFromTheBlendColour)
{
    FILE* file = TextFile(TextRecord(0.2f, 0.5f, 0.6f, 0));
    Material material;
    EXPECT_TRUE(material.Load(file, WorkFolder(), 40));
    std::fclose(file);
    EXPECT_FLOAT_EQ(material.GetAlpha(), 0.6f);
    unsigned int src = 0;
    unsigned int dst = 0;
    material.GetBlendFunc(&src, &dst);
    EXPECT_EQ(src, 770u);
    EXPECT_EQ(dst, 771u);
    EXPECT_NEAR(material.GetBaseColor().x, 0.5f * Material::kDiffuseToBase, 1e-5f);
    EXPECT_NEAR(material.GetGlossiness(), Material::ConvertShininessToGlossiness(32.0f), 1e-6f);
}

TEST_F(MaterialLegacyRecordTest, OldGreyDefaultBecomesLighter)
{
    FILE* grey = TextFile(TextRecord(0.4f, 0.65f, 1.0f, 0));
    Material material;
    EXPECT_TRUE(material.Load(grey, WorkFolder(), 44));
    std::fclose(grey);
    EXPECT_FLOAT_EQ(material.GetBaseColor().x, 1.0f); // 0.85 x 1.2248803 clamped
    unsigned int src = 0;
    material.GetBlendFunc(&src, nullptr);
    EXPECT_EQ(src, 1u); // kept from version 43 on

    FILE* later = TextFile(TextRecord(0.4f, 0.65f, 1.0f, 0));
    Material kept;
    EXPECT_TRUE(kept.Load(later, WorkFolder(), 46));
    std::fclose(later);
    EXPECT_NEAR(kept.GetBaseColor().x, 0.65f * Material::kDiffuseToBase, 1e-5f);
}

TEST_F(MaterialLegacyRecordTest, RawRecordWithNormalMapValues)
{
    const std::string path = (WorkFolder() + "record.bin").toStdString();
    FILE* out = std::fopen(path.c_str(), "wb");
    const auto put = [out](const auto& v) { std::fwrite(&v, sizeof(v), 1, out); };
    for (int colour = 0; colour < 8; ++colour) {
        const float grey = colour == 2 ? 0.4f : 0.1f;
        for (int c = 0; c < 4; ++c)
            put(c == 3 ? 0.8f : grey);
    }
    put(64.0f);
    put(0.0f);
    put(770u);
    put(771u);
    for (int c = 0; c < 4; ++c)
        put(0.0f);
    put(int32_t(1));
    for (int i = 0; i < 6; ++i)
        put(0.0f); // base colour and three unused values (version 74 on)
    put(0u);       // texture records
    put(0.0f);     // not recoloured
    put(int32_t(4));
    put(int32_t(7));
    put(int32_t(-3));
    put(0.0f); // bump mode 0
    std::fclose(out);

    FILE* file = std::fopen(path.c_str(), "rb");
    Material material;
    EXPECT_TRUE(material.Load(file, WorkFolder(), 203));
    std::fclose(file);
    EXPECT_EQ(material.GetOpaqueMode(), Material::RGB_ZERO);
    EXPECT_FLOAT_EQ(material.GetAlpha(), 0.8f);
    EXPECT_NEAR(material.GetBaseColor().y, 0.4f * Material::kDiffuseToBase, 1e-5f);
    EXPECT_EQ(material.GetShadowIntensityByProperty(), 7);
    EXPECT_EQ(material.GetShadowGrayByProperty(), -3);
    EXPECT_EQ(material.GetNormalIntensityInPercentage(), 0);
    EXPECT_EQ(material.GetBumpMode(), 1);

    // The same record cut short is reported, with what was read applied.
    std::filesystem::resize_file(path, 8 * 16 + 4);
    FILE* cut = std::fopen(path.c_str(), "rb");
    Material shortened;
    EXPECT_FALSE(shortened.Load(cut, WorkFolder(), 203));
    std::fclose(cut);
}

TEST_F(MaterialLegacyRecordTest, TextureRecordsOfTheOldFormAreRefused)
{
    FILE* file = TextFile(TextRecord(0.2f, 0.5f, 1.0f, 1));
    Material material;
    library->SetShowMessageBox(false);
    EXPECT_FALSE(material.Load(file, WorkFolder(), 48));
    std::fclose(file);
    EXPECT_TRUE(material.GetTextureList().empty());
}

// ---- the map list ----

TEST_F(MaterialTest, SettingAMapReplacesTheOneOfItsType)
{
    Material material;
    material.SetBaseColorMap(NewTexture("first.png", Tessaline::TEXTURE_TYPE_BASE_COLOR));
    material.SetRoughnessMap(NewTexture("gloss.png", Tessaline::TEXTURE_TYPE_GLOSSINESS));
    // The registry lets unheld textures go whenever a map leaves: made right before use.
    Texture* second = NewTexture("second.png", Tessaline::TEXTURE_TYPE_BASE_COLOR);
    const std::size_t registered = library->GetTextureList().size();
    material.SetBaseColorMap(second);
    EXPECT_EQ(material.GetBaseColorMap(), second);
    EXPECT_EQ(material.GetTextureList()[0], second);
    EXPECT_EQ(second->GetReferCount(), 1u);
    // The first map lost its only holder and left the registry.
    EXPECT_EQ(library->GetTextureList().size(), registered - 1);
    material.SetBaseColorMap(second);
    EXPECT_EQ(second->GetReferCount(), 1u);
    EXPECT_EQ(material.GetTextureList().size(), 2u);
}

TEST_F(MaterialTest, RemovingMapsByType)
{
    Material material;
    material.SetBaseColorMap(NewTexture("base.png", Tessaline::TEXTURE_TYPE_BASE_COLOR));
    material.SetRoughnessMap(NewTexture("gloss.png", Tessaline::TEXTURE_TYPE_GLOSSINESS));
    material.SetFurDensityMap(NewTexture("fur.png", Tessaline::TEXTURE_TYPE_FUR_DENSITY));
    material.SetRoughnessMap(nullptr);
    EXPECT_EQ(Types(material), std::vector<int>({0, 17}));
    material.SetFurDensityMap(nullptr);
    EXPECT_EQ(Types(material), std::vector<int>({0}));
    material.SetRoughnessMap(NewTexture("gloss.png", Tessaline::TEXTURE_TYPE_GLOSSINESS));
    material.SetSpecularMap(nullptr);
    EXPECT_TRUE(material.GetTextureList().empty());
    EXPECT_TRUE(library->GetTextureList().empty());
}

TEST_F(MaterialTest, UsersNormalMapStaysWithoutTheBaseColourMapOnlyInItsOwnMode)
{
    Material material;
    material.SetBaseColorMap(NewTexture("base.png", Tessaline::TEXTURE_TYPE_BASE_COLOR));
    material.SetNormalTexture(NewTexture("normal.png", Tessaline::TEXTURE_TYPE_NORMAL_MAP));
    EXPECT_EQ(material.GetBumpMode(), 2);
    material.SetNormalIntensityInPercentage(60);
    EXPECT_NE(material.GetNormalTexture(), nullptr);
    EXPECT_EQ(material.GetNormalIntensityInPercentage(), 60);
    material.DeleteTexture(Tessaline::TEXTURE_TYPE_BASE_COLOR);
    EXPECT_NE(material.GetNormalTexture(), nullptr);
    EXPECT_EQ(material.GetBumpMode(), 2);

    Material generated;
    generated.SetBaseColorMap(NewTexture("base2.png", Tessaline::TEXTURE_TYPE_BASE_COLOR));
    generated.AddTexture(NewTexture("made.png", Tessaline::TEXTURE_TYPE_NORMAL_MAP));
    ASSERT_EQ(generated.GetBumpMode(), 1);
    generated.DeleteTexture(Tessaline::TEXTURE_TYPE_BASE_COLOR);
    EXPECT_TRUE(generated.HasNoBumpTexture());
    EXPECT_EQ(generated.GetNormalIntensityInPercentage(), 0);
}

TEST_F(MaterialTest, SwitchingToTheGeneratedMapAndBackRestoresTheUsersPicture)
{
    Material material;
    material.SetBaseColorMap(NewTexture("base.png", Tessaline::TEXTURE_TYPE_BASE_COLOR));
    Texture* own = NewTexture("normal.png", Tessaline::TEXTURE_TYPE_NORMAL_MAP);
    material.SetNormalTexture(own);
    own->SetSignedSize(vec2(30.0f, -20.0f));
    own->SetSignedAngle(45.0f);

    material.SetBumpEffectModeByProperty(true);
    EXPECT_EQ(material.GetBumpMode(), 1);
    EXPECT_EQ(material.GetUserNormalImagePath(), WorkFolder() + "normal.png");
    EXPECT_TRUE(material.HasNoBumpTexture());

    material.SetBumpImageModeByProperty(true);
    EXPECT_EQ(material.GetBumpMode(), 2);
    const Texture* restored = material.GetNormalTexture();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->GetRealImageFilePath(), WorkFolder() + "normal.png");
    EXPECT_EQ(restored->GetSignedSize(), vec2(30.0f, -20.0f));
    EXPECT_FLOAT_EQ(restored->GetSignedAngle(), 45.0f);
}

TEST_F(MaterialTest, RearrangingOrdersTheMapsByType)
{
    Material material;
    material.AddTexture(NewTexture("gloss.png", Tessaline::TEXTURE_TYPE_GLOSSINESS));
    material.AddTexture(NewTexture("base.png", Tessaline::TEXTURE_TYPE_BASE_COLOR));
    material.AddTexture(NewTexture("normal.png", Tessaline::TEXTURE_TYPE_NORMAL_MAP));
    material.RearrangeTextures();
    EXPECT_EQ(Types(material), std::vector<int>({0, 4, 11}));
    EXPECT_EQ(material.GetMainTextureFilePath(), WorkFolder() + "gloss.png");
    std::set<QString> paths;
    material.GetAllImagePathSet(paths);
    EXPECT_EQ(paths.size(), 3u);
    EXPECT_EQ(material.GetConstImages().size(), 1u);
}

TEST_F(MaterialTest, RecolouringStateFollowsTheBaseColourMap)
{
    Material material;
    EXPECT_EQ(material.GetTextureChangedValues(), vec3(0.0f, 0.0f, 0.0f));
    material.SetDesaturationByProperty(true);
    EXPECT_TRUE(material.GetDesaturationByProperty());
    material.SetBaseColorMap(NewTexture("base.png", Tessaline::TEXTURE_TYPE_BASE_COLOR));
    material.SetShadowIntensityByProperty(30);
    material.SetShadowGrayByProperty(-10);
    EXPECT_EQ(material.GetTextureChangedValues(), vec3(1.0f, 30.0f, -10.0f));
    material.SetTextureChangedValues(vec3(0.0f, 12.7f, 4.2f));
    EXPECT_EQ(material.GetTextureChangedValues(), vec3(0.0f, 12.0f, 4.0f));
    EXPECT_FALSE(material.GetDesaturationByProperty());
}

TEST_F(MaterialTest, NormalMapIsGeneratedFromTheBaseColourMapAtTheIntensity)
{
    Material material;
    material.SetBaseColorMap(NewTexture("stripes.png", Tessaline::TEXTURE_TYPE_BASE_COLOR));
    EXPECT_TRUE(material.HasNoBumpTexture());
    material.SetNormalIntensityInPercentage(40);
    const Texture* normal = material.GetNormalTexture();
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(normal->GetImage(), nullptr);
    EXPECT_TRUE(normal->GetImage()->IsGeneratedNormal());
    EXPECT_EQ(normal->GetRealImageFilePath(), WorkFolder() + "stripes.png");
    EXPECT_EQ(material.GetBumpMode(), 1);
    EXPECT_EQ(material.GetNormalIntensityInPercentage(), 40);

    // A new base colour map brings a normal map of its own picture at the same intensity.
    material.SetBaseColorMap(NewTexture("dots.png", Tessaline::TEXTURE_TYPE_BASE_COLOR));
    normal = material.GetNormalTexture();
    ASSERT_NE(normal, nullptr);
    EXPECT_TRUE(normal->GetImage()->IsGeneratedNormal());
    EXPECT_EQ(normal->GetRealImageFilePath(), WorkFolder() + "dots.png");
    EXPECT_EQ(material.GetNormalIntensityInPercentage(), 40);
    EXPECT_EQ(material.GetTextureList().size(), 2u);

    material.SetNormalIntensityInPercentage(0);
    EXPECT_TRUE(material.HasNoBumpTexture());
    material.SetNormalIntensityInPercentage(25);
    ASSERT_FALSE(material.HasNoBumpTexture());
    material.DeleteTexture(Tessaline::TEXTURE_TYPE_BASE_COLOR);
    EXPECT_TRUE(material.GetTextureList().empty());
    EXPECT_EQ(material.GetNormalIntensityInPercentage(), 0);
}

TEST_F(MaterialTest, UsersNormalPictureTakesTheIntensityItself)
{
    Material material;
    material.SetBaseColorMap(NewTexture("base.png", Tessaline::TEXTURE_TYPE_BASE_COLOR));
    material.SetNormalTexture(NewTexture("normal.png", Tessaline::TEXTURE_TYPE_NORMAL_MAP));
    material.SetNormalIntensityInPercentage(60);
    const Texture* normal = material.GetNormalTexture();
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->GetRealImageFilePath(), WorkFolder() + "normal.png");
    EXPECT_FALSE(normal->GetImage()->IsGeneratedNormal());
    EXPECT_EQ(normal->GetImage()->GetNormalIntensityInPercentage(), 60);
}

TEST_F(MaterialTest, RecolouredBaseColourMapShowsTheRecolouredPictureAndSurvivesAChange)
{
    Material material;
    material.SetBaseColorMap(NewTexture("base.png", Tessaline::TEXTURE_TYPE_BASE_COLOR));
    material.SetShadowIntensityByProperty(20);
    material.SetShadowGrayByProperty(-5);
    material.SetDesaturationByProperty(true);
    const Image* shown = material.GetBaseColorMap()->GetImage();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->IsDesaturated());
    EXPECT_EQ(shown->GetShadowIntensity(), 20);
    EXPECT_EQ(shown->GetShadowGray(), -5);
    EXPECT_EQ(material.GetBaseColorMap()->GetRealImageFilePath(), WorkFolder() + "base.png");

    material.SetShadowIntensityByProperty(35);
    EXPECT_EQ(material.GetBaseColorMap()->GetImage()->GetShadowIntensity(), 35);

    material.SetBaseColorMap(NewTexture("other.png", Tessaline::TEXTURE_TYPE_BASE_COLOR));
    EXPECT_TRUE(material.GetBaseColorMap()->GetImage()->IsDesaturated());

    material.SetDesaturationByProperty(false);
    EXPECT_FALSE(material.GetBaseColorMap()->GetImage()->IsDesaturated());
    EXPECT_EQ(material.GetBaseColorMap()->GetRealImageFilePath(), WorkFolder() + "other.png");
}

TEST_F(MaterialTest, RecordRoundTripKeepsTheGeneratedNormalMapAndRecolouring)
{
    Material saved;
    saved.SetBaseColorMap(NewTexture("base.png", Tessaline::TEXTURE_TYPE_BASE_COLOR));
    saved.SetNormalIntensityInPercentage(30);
    saved.SetTextureColor(255, 255, 255, 10, 5, 0);
    TSVariantMap map;
    saved.Save(map);
    Material loaded;
    loaded.Load(map, WorkFolder(), 0);
    EXPECT_TRUE(loaded == saved);
    ASSERT_NE(loaded.GetNormalTexture(), nullptr);
    EXPECT_TRUE(loaded.GetNormalTexture()->GetImage()->IsGeneratedNormal());
    EXPECT_TRUE(loaded.GetBaseColorMap()->GetImage()->IsDesaturated());
    EXPECT_EQ(loaded.GetTextureChangedValues(), vec3(1.0f, 10.0f, 5.0f));
}

TEST_F(MaterialTest, TransparentMapsMakeTheMaterialTransparent)
{
    Material material;
    material.SetRoughnessMap(NewTexture("gloss.png", Tessaline::TEXTURE_TYPE_GLOSSINESS));
    EXPECT_FALSE(material.IsTransparent());
    // The test pictures carry alpha.
    material.SetBaseColorMap(NewTexture("base.png", Tessaline::TEXTURE_TYPE_BASE_COLOR));
    EXPECT_TRUE(material.IsTransparent());
}

} // namespace
