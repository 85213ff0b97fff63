#include "registry/FabricDocumentFixture.h"

#include "fabric/Material2D.h"
#include "material/FaceMaterial.h"
#include "material/Texture.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

#include <memory>

using Tessaline::FaceMaterial;
using Tessaline::Material2D;
using Tessaline::MATERIAL_FACE_BACK;
using Tessaline::MATERIAL_FACE_FRONT;
using Tessaline::MATERIAL_FACE_SIDE;
using Tessaline::Texture;

namespace {

class Material2DTest : public QorTestSupport::FabricDocumentFixture {
  protected:
    // A registered texture of a picture of its own, in the slot.
    Texture* NewTexture(const QString& name, Tessaline::TextureType slot)
    {
        Texture* texture = library->CreateTexture(WritePicture(name, 8, 4), QString());
        texture->SetTextureType(slot);
        return texture;
    }

    static std::shared_ptr<FaceMaterial> Coloured(float red)
    {
        auto material = std::make_shared<FaceMaterial>();
        material->SetBaseColor(vec4(red, 0.0f, 0.0f, 1.0f));
        return material;
    }
};

TEST_F(Material2DTest, EffectiveFacesFallBackToTheFront)
{
    Material2D set;
    FaceMaterial* front = set.GetRealFaceMaterial(MATERIAL_FACE_FRONT);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->GetElementType(), Tessaline::ElementType::FaceMaterial);
    EXPECT_EQ(set.GetRealFaceMaterial(MATERIAL_FACE_BACK), nullptr);
    EXPECT_EQ(set.GetFaceMaterial(MATERIAL_FACE_BACK), front);
    EXPECT_EQ(set.GetMaterialFromNonElement(MATERIAL_FACE_SIDE), front);
    EXPECT_FALSE(set.IsDifferentFrontBackMaterial());
    set.SetFaceMaterial(MATERIAL_FACE_BACK, Coloured(0.5f));
    EXPECT_TRUE(set.IsDifferentFrontBackMaterial());
    EXPECT_EQ(set.GetRealFaceMaterial(MATERIAL_FACE_BACK)->GetReferCount(), 1u);
    set.Clear();
    EXPECT_EQ(set.GetFaceMaterial(MATERIAL_FACE_FRONT), nullptr);
}

TEST_F(Material2DTest, SideReadsTheElementAfterTheFacesSaved)
{
    Material2D saved;
    saved.GetRealFaceMaterial(MATERIAL_FACE_FRONT)->SetBaseColor(vec4(0.1f, 0, 0, 1));
    saved.SetFaceMaterial(MATERIAL_FACE_SIDE, Coloured(0.7f));
    TSVariantMap map;
    saved.Save(map);
    TSVariantList faces;
    ASSERT_TRUE(map.toList("listFaceMaterial", faces));
    EXPECT_EQ(faces.size(), 2u);

    Material2D read;
    read.Load(map, QString(), 300, false, false, true, false);
    EXPECT_EQ(read.GetRealFaceMaterial(MATERIAL_FACE_BACK), nullptr);
    ASSERT_NE(read.GetRealFaceMaterial(MATERIAL_FACE_SIDE), nullptr);
    EXPECT_FLOAT_EQ(read.GetRealFaceMaterial(MATERIAL_FACE_SIDE)->GetBaseColor().x, 0.7f);
    EXPECT_FLOAT_EQ(read.GetRealFaceMaterial(MATERIAL_FACE_FRONT)->GetBaseColor().x, 0.1f);

    // A list too short for the flags keeps fresh faces for the missing ones.
    Material2D both;
    both.Load(map, QString(), 300, false, true, true, false);
    EXPECT_FLOAT_EQ(both.GetRealFaceMaterial(MATERIAL_FACE_BACK)->GetBaseColor().x, 0.7f);
    ASSERT_NE(both.GetRealFaceMaterial(MATERIAL_FACE_SIDE), nullptr);
    EXPECT_FLOAT_EQ(both.GetRealFaceMaterial(MATERIAL_FACE_SIDE)->GetBaseColor().x, 1.0f);
}

TEST_F(Material2DTest, FixedAspectRatioFlagIsPartOfTheFaceRecord)
{
    FaceMaterial saved;
    saved.SetFixedAspectRatio(true);
    TSVariantMap map;
    saved.Save(map);
    FaceMaterial read;
    read.Load(map, QString(), 300);
    EXPECT_TRUE(read.GetFixedAspectRatio());
    map.remove("bFixedAspectRatio");
    read.Load(map, QString(), 300);
    EXPECT_TRUE(read.GetFixedAspectRatio());
}

TEST_F(Material2DTest, BaseColourAngleTurnsTheOtherMapsButNotTheReverse)
{
    FaceMaterial material;
    Texture* base = NewTexture("base.png", Tessaline::TEXTURE_TYPE_BASE_COLOR);
    Texture* normal = NewTexture("normal.png", Tessaline::TEXTURE_TYPE_NORMAL_MAP);
    material.SetBaseColorMap(base);
    material.SetNormalTexture(normal);
    material.SetTextureAngle(30.0f);
    EXPECT_EQ(material.GetTextureAngle(), 30.0f);
    EXPECT_EQ(material.GetTextureAngle(Tessaline::TEXTURE_TYPE_NORMAL_MAP), 30.0f);
    material.SetTextureAngle(-45.0f, Tessaline::TEXTURE_TYPE_NORMAL_MAP);
    EXPECT_EQ(material.GetTextureAngle(Tessaline::TEXTURE_TYPE_NORMAL_MAP), 315.0f);
    EXPECT_EQ(material.GetTextureAngle(), 30.0f);

    FaceMaterial normalOnly;
    normalOnly.SetNormalTexture(NewTexture("alone.png", Tessaline::TEXTURE_TYPE_NORMAL_MAP));
    normalOnly.SetTextureAngle(30.0f);
    EXPECT_EQ(normalOnly.GetTextureAngle(Tessaline::TEXTURE_TYPE_NORMAL_MAP), 0.0f);
    EXPECT_EQ(normalOnly.GetTextureAngle(), 0.0f);
}

TEST_F(Material2DTest, EmptySlotsGiveNeutralPlacement)
{
    FaceMaterial material;
    material.SetTextureSize(vec2(5, 5));
    EXPECT_EQ(material.GetTextureSize(), vec2(1.0f, 1.0f));
    EXPECT_EQ(material.GetTextureOriginSize(Tessaline::TEXTURE_TYPE_GLOSSINESS), vec2(1.0f, 1.0f));
    Texture* base = NewTexture("sized.png", Tessaline::TEXTURE_TYPE_BASE_COLOR);
    material.SetBaseColorMap(base);
    // One repeat is the picture at its own size.
    EXPECT_EQ(material.GetTextureSize(), base->GetRealSize());
    material.SetTextureSizeY(-20.0f);
    EXPECT_EQ(material.GetTextureSizeX(), base->GetRealSize().x);
    EXPECT_EQ(material.GetTextureSizeY(), -20.0f);
}

TEST_F(Material2DTest, DeepCopyDuplicatesTexturesAndShallowCopySharesFaces)
{
    Material2D source;
    source.GetRealFaceMaterial(MATERIAL_FACE_FRONT)
        ->SetBaseColorMap(NewTexture("print.png", Tessaline::TEXTURE_TYPE_BASE_COLOR));
    source.GetRealFaceMaterial(MATERIAL_FACE_FRONT)->SetFixedAspectRatio(true);
    source.SetFaceMaterial(MATERIAL_FACE_BACK, Coloured(0.3f));
    source.GetRealFaceMaterial(MATERIAL_FACE_FRONT)->SetName("Front name");

    Material2D deep;
    deep.SetFaceMaterial(MATERIAL_FACE_SIDE, Coloured(0.9f));
    deep.Copy(&source, true);
    EXPECT_EQ(deep.GetRealFaceMaterial(MATERIAL_FACE_SIDE), nullptr);
    ASSERT_NE(deep.GetRealFaceMaterial(MATERIAL_FACE_BACK), nullptr);
    EXPECT_NE(deep.GetRealFaceMaterial(MATERIAL_FACE_BACK),
              source.GetRealFaceMaterial(MATERIAL_FACE_BACK));
    EXPECT_TRUE(deep.GetRealFaceMaterial(MATERIAL_FACE_FRONT)->GetFixedAspectRatio());
    Texture* copied = deep.GetTexture(MATERIAL_FACE_FRONT);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, source.GetTexture(MATERIAL_FACE_FRONT));
    EXPECT_EQ(copied->GetRealImageFilePath(),
              source.GetTexture(MATERIAL_FACE_FRONT)->GetRealImageFilePath());
    // Names are not part of the copy.
    EXPECT_NE(deep.GetRealFaceMaterial(MATERIAL_FACE_FRONT)->GetName(), "Front name");
    EXPECT_TRUE(deep.IsEqual(&source));

    Material2D sharing;
    sharing.Copy(&source, false);
    EXPECT_EQ(sharing.GetTexture(MATERIAL_FACE_FRONT), source.GetTexture(MATERIAL_FACE_FRONT));

    Material2D shallow;
    shallow.Copy(&source, true, true);
    EXPECT_EQ(shallow.GetRealFaceMaterial(MATERIAL_FACE_BACK),
              source.GetRealFaceMaterial(MATERIAL_FACE_BACK));
    EXPECT_EQ(source.GetRealFaceMaterial(MATERIAL_FACE_BACK)->GetReferCount(), 2u);
    shallow.Clear();
    EXPECT_EQ(source.GetRealFaceMaterial(MATERIAL_FACE_BACK)->GetReferCount(), 1u);

    // Assigning a held material keeps its holders counted.
    FaceMaterial* held = deep.GetRealFaceMaterial(MATERIAL_FACE_FRONT);
    held->Copy(source.GetRealFaceMaterial(MATERIAL_FACE_BACK), false);
    EXPECT_EQ(held->GetReferCount(), 1u);
}

TEST_F(Material2DTest, NamesGoToTheEffectiveFaces)
{
    Material2D source;
    source.GetRealFaceMaterial(MATERIAL_FACE_FRONT)->SetName("F");
    source.SetFaceMaterial(MATERIAL_FACE_BACK, Coloured(0.3f));
    source.GetRealFaceMaterial(MATERIAL_FACE_BACK)->SetName("B");
    Material2D frontOnly;
    frontOnly.CopyMaterialName(&source);
    // Without a back of its own, the front takes the back's name last.
    EXPECT_EQ(frontOnly.GetRealFaceMaterial(MATERIAL_FACE_FRONT)->GetName(), "B");
    frontOnly.CopyMaterialName(nullptr);
    EXPECT_EQ(frontOnly.GetRealFaceMaterial(MATERIAL_FACE_FRONT)->GetName(), "B");
}

TEST_F(Material2DTest, EqualityTestsAndTheirFaces)
{
    Material2D a;
    Material2D b;
    for (Material2D* set : {&a, &b}) {
        set->SetFaceMaterial(MATERIAL_FACE_BACK, Coloured(0.3f));
        set->GetRealFaceMaterial(MATERIAL_FACE_BACK)
            ->SetBaseColorMap(NewTexture("back.png", Tessaline::TEXTURE_TYPE_BASE_COLOR));
    }
    EXPECT_TRUE(a.IsEqual(&b));
    EXPECT_TRUE(a == b);
    b.GetRealFaceMaterial(MATERIAL_FACE_BACK)->SetTextureAngle(10.0f);
    EXPECT_FALSE(a.IsEqual(&b));
    // The value comparison does not look at texture angles.
    EXPECT_TRUE(a == b);

    Material2D c;
    Material2D d;
    d.SetFaceMaterial(MATERIAL_FACE_SIDE, Coloured(0.2f));
    EXPECT_TRUE(c == d); // the side face is not compared
    EXPECT_FALSE(c.IsEqual(&d));
    d.SetFaceMaterial(MATERIAL_FACE_BACK, Coloured(1.0f));
    EXPECT_TRUE(c != d); // a missing and a present back differ
}

} // namespace

namespace {

class FaceMaterialButtonTest : public QorTestSupport::FabricDocumentFixture {
  protected:
    // A face material with a base colour texture of a 40 x 20 picture.
    void SetUp() override
    {
        FabricDocumentFixture::SetUp();
        texture = library->CreateTexture(WritePicture("button.png", 40, 20), QString());
        ASSERT_NE(texture, nullptr);
        material.SetBaseColorMap(texture);
    }
    // The material gives its textures back while the registry that owns them still exists.
    void TearDown() override
    {
        material.DeleteAllTextures();
        FabricDocumentFixture::TearDown();
    }

    FaceMaterial material;
    Texture* texture = nullptr;
};

TEST_F(FaceMaterialButtonTest, PercentOfTheRealSize)
{
    material.SetBaseColorTextureSizeXPercentForButton(100.0f);
    EXPECT_FLOAT_EQ(texture->GetSignedSize().x, 1.0f);
    EXPECT_FLOAT_EQ(material.GetBaseColorTextureSizeXPercentForButton(), 100.0f);
    material.SetBaseColorTextureSizeXPercentForButton(50.0f);
    EXPECT_FLOAT_EQ(texture->GetSignedSize().x, 0.5f);
    // 0 percent is ignored.
    material.SetBaseColorTextureSizeXPercentForButton(0.0f);
    EXPECT_FLOAT_EQ(texture->GetSignedSize().x, 0.5f);
    EXPECT_FLOAT_EQ(material.GetBaseColorTextureSizeXForButton(),
                    library->ToDisplayUnit(0.5f * texture->GetRealSize().x));
}

TEST_F(FaceMaterialButtonTest, FixedAspectRatioScalesTheOtherDimension)
{
    texture->SetSignedSize(vec2(1.0f, 1.0f));
    material.SetBaseColorTextureSizeXPercentForButton(50.0f);
    EXPECT_FLOAT_EQ(texture->GetSignedSize().y, 1.0f);
    material.SetFixedAspectRatio(true);
    material.SetBaseColorTextureSizeXPercentForButton(25.0f);
    EXPECT_FLOAT_EQ(texture->GetSignedSize().x, 0.25f);
    EXPECT_FLOAT_EQ(texture->GetSignedSize().y, 0.5f);
}

TEST_F(FaceMaterialButtonTest, AnglesTurnOneTextureAndEmptySlotsAreNeutral)
{
    Texture* normal = library->CreateTexture(WritePicture("bump.png", 8, 8), QString());
    material.SetNormalTexture(normal);
    material.SetBaseColorTextureAngleForButton(45.0f);
    EXPECT_EQ(material.GetBaseColorTextureAngleForButton(), 45.0f);
    EXPECT_EQ(material.GetNormalTextureAngleForButton(), 0.0f);
    material.SetFurLengthMapSizeXForButton(10.0f);
    EXPECT_EQ(material.GetFurLengthMapSizeXForButton(), 0.0f);
    EXPECT_EQ(material.GetFurDensityMapSizeYPercentForButton(), 0.0f);
    EXPECT_EQ(material.GetRoughnessTextureAngleForButton(), 0.0f);
}

} // namespace

namespace {

using EarlierSetRecordTest = QorTestSupport::FabricDocumentFixture;

TEST_F(EarlierSetRecordTest, OneMapPerFaceIsStillRead)
{
    TSVariantMap front;
    front.addKeyVal("v4BaseColor", vec4(0.25f, 0.0f, 0.0f, 1.0f));
    TSVariantMap side;
    side.addKeyVal("v4BaseColor", vec4(0.75f, 0.0f, 0.0f, 1.0f));
    TSVariantMap record;
    record.addKeyVal("mapFront", front);
    record.addKeyVal("mapSide", side);
    Material2D set;
    set.Load(record, QString(), 300, false, true, false, false);
    EXPECT_FLOAT_EQ(set.GetRealFaceMaterial(MATERIAL_FACE_FRONT)->GetBaseColor().x, 0.25f);
    EXPECT_EQ(set.GetRealFaceMaterial(MATERIAL_FACE_BACK), nullptr);
    ASSERT_NE(set.GetRealFaceMaterial(MATERIAL_FACE_SIDE), nullptr);
    EXPECT_FLOAT_EQ(set.GetRealFaceMaterial(MATERIAL_FACE_SIDE)->GetBaseColor().x, 0.75f);
}

} // namespace

namespace {

using FaceMaterialChangeTextureTest = QorTestSupport::FabricDocumentFixture;

TEST_F(FaceMaterialChangeTextureTest, NullRemovesTheSlotAndATextureReplacesIt)
{
    const std::shared_ptr<Tessaline::Fabric> fabric = library->GetFabric(0);
    FaceMaterial* front = Front(fabric, 0);
    Texture* first = library->CreateTexture(WritePicture("first.png", 4, 4), QString());
    Texture* second = library->CreateTexture(WritePicture("second.png", 4, 4), QString());
    front->ChangeTexture(first, Tessaline::TEXTURE_TYPE_BASE_COLOR);
    EXPECT_EQ(fabric->GetTexture(MATERIAL_FACE_FRONT), first);
    front->ChangeTexture(second, Tessaline::TEXTURE_TYPE_BASE_COLOR);
    EXPECT_EQ(fabric->GetTexture(MATERIAL_FACE_FRONT), second);
    EXPECT_EQ(front->GetTextureList().size(), 1u);
    front->ChangeTexture(nullptr, Tessaline::TEXTURE_TYPE_BASE_COLOR);
    EXPECT_EQ(fabric->GetTexture(MATERIAL_FACE_FRONT), nullptr);
}

} // namespace
