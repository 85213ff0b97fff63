#include "registry/FabricDocumentFixture.h"
#include "shape/ShapeTestSupport.h"

#include "cloth/ClothController.h"
#include "exchange/MtlLoader.h"
#include "fabric/ColorwayInfo.h"
#include "fabric/Fabric.h"
#include "material/FaceMaterial.h"
#include "material/Texture.h"
#include "pattern/Pattern.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <map>
#include <memory>
#include <string>
#include <vector>

using QorTestSupport::FabricDocumentFixture;
using Tessaline::Fabric;
using Tessaline::MATERIAL_FACE_BACK;
using Tessaline::MATERIAL_FACE_FRONT;
using Tessaline::MATERIAL_FACE_SIDE;
using Tessaline::Pattern;
using Tessaline::PatternPhysicalProperty;

// A pattern that records what its fabric hands on to the solver.
class RecordingPattern : public Pattern {
  public:
    void UpdatePhysicalProperty() override { ++calls["UpdatePhysicalProperty"]; }
    void SetDensity(float value) override { Record("SetDensity", value); }
    void SetIDS(float value) override { Record("SetIDS", value); }
    void SetBuLR(float value) override { Record("SetBuLR", value); }
    void SetBvLR(float value) override { Record("SetBvLR", value); }
    void SetFriction(float value) override { Record("SetFriction", value); }
    void SetBuStiffness(float value) override { Record("SetBuStiffness", value); }
    void SetBvStiffness(float value) override { Record("SetBvStiffness", value); }
    void SetAdditionalCollisionThickness(float value) override
    {
        Record("SetAdditionalCollisionThickness", value);
    }
    void SetAdditionalRenderingThickness(float value) override
    {
        Record("SetAdditionalRenderingThickness", value);
    }

    std::map<std::string, int> calls;
    std::map<std::string, float> values;

  private:
    void Record(const char* name, float value)
    {
        ++calls[name];
        values[name] = value;
    }
};

struct SolverCloth : Tessaline::ClothController {
    explicit SolverCloth(bool built) : built(built) {}
    bool IsDeforTessalCreated() const override { return built; }
    bool built;
};

class FabricFixture : public FabricDocumentFixture {
  protected:
    // A recording pattern of the editor's garment wearing the fabric (owned here).
    RecordingPattern* Wear(const std::shared_ptr<Fabric>& fabric)
    {
        patterns.push_back(std::make_unique<RecordingPattern>());
        RecordingPattern* pattern = patterns.back().get();
        pattern->SetFabric(fabric);
        editor->patternList.push_back(pattern);
        return pattern;
    }

    void TearDown() override
    {
        editor->patternList.clear();
        patterns.clear();
        FabricDocumentFixture::TearDown();
    }

    std::vector<std::unique_ptr<RecordingPattern>> patterns;
};

TEST_F(FabricFixture, ANewFabricIsNamedAfterItsIdentityAndNamesItsFrontMaterial)
{
    auto fabric = std::make_shared<Fabric>();
    const unsigned int id = fabric->GetID().toUInt();
    EXPECT_EQ(fabric->GetFabricName(), QString("Fabric%1").arg(id));
    Tessaline::FaceMaterial* front = Front(fabric, 0);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->GetName(), QString("Fabric%1_FRONT_%1").arg(id));
    fabric->SetFabricName("Denim");
    EXPECT_EQ(front->GetName(), QString("Denim_FRONT_%1").arg(id));
    EXPECT_EQ(fabric->GetElementType(), Tessaline::ElementType::Fabric);
    EXPECT_FLOAT_EQ(fabric->GetWidth(), 1117.6f);
    EXPECT_FLOAT_EQ(fabric->GetHeight(), 10000.0f);
    EXPECT_EQ(fabric->GetRollWidthIndex(), 1);
    EXPECT_EQ(fabric->GetFabricTypeData(), QString("None"));
    EXPECT_EQ(fabric->GetFabricContentData(), QString("None"));
    EXPECT_EQ(fabric->GetPhysicalPropertyName(), QString("Default"));
    EXPECT_EQ(fabric->GetPtr(), fabric);
}

TEST_F(FabricFixture, ButtonStyleFabricsTellThemselvesThroughTheirColourwayList)
{
    EXPECT_FALSE(Fabric().IsButtonStyle());
    EXPECT_FALSE(Fabric("Plain", false).IsButtonStyle());
    const Fabric named("Button", true);
    EXPECT_TRUE(named.IsButtonStyle());
    EXPECT_EQ(named.GetFabricName(), QString("Button"));
    const Fabric fromFile("/presets/Horn.zfab", false, false, false, true);
    EXPECT_TRUE(fromFile.IsButtonStyle());
    EXPECT_EQ(fromFile.GetFabricName(), QString("Horn"));
    EXPECT_FALSE(Fabric("/presets/Cloth.zfab", false, false, false, false).IsButtonStyle());
}

TEST_F(FabricFixture, AnMtlEntryBecomesTheFrontFaceAndNamesTheFabric)
{
    const QString folder = WorkFolder() + "mtl/";
    QDir().mkpath(folder);
    QImage colour(4, 2, QImage::Format_ARGB32);
    colour.fill(Qt::darkRed);
    ASSERT_TRUE(colour.save(folder + "velvet.png", "PNG"));
    QFile file(folder + "cloth.mtl");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write("newmtl Lining\nKd 1 1 1\n"
               "newmtl Velvet\nKd 0.2 0.4 0.6\nmap_Kd velvet.png\n");
    file.close();
    Tessaline::MtlLoader loader;
    loader.Load(folder + "cloth.mtl");
    ASSERT_TRUE(loader.IsLoaded());
    const std::size_t materials = library->GetMaterialList().size();

    auto fabric = std::make_shared<Fabric>(&loader, 1);
    EXPECT_EQ(fabric->GetFabricName(), QString("Velvet"));
    Tessaline::FaceMaterial* front = Front(fabric, 0);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->GetName(), QString("Velvet_FRONT_%1").arg(fabric->GetID()));
    EXPECT_FLOAT_EQ(front->GetBaseColor().x, 0.2f);
    EXPECT_FLOAT_EQ(front->GetBaseColor().z, 0.6f);
    ASSERT_NE(front->GetBaseColorMap(), nullptr);
    EXPECT_EQ(front->GetBaseColorMap()->GetRealImageFilePath(), folder + "velvet.png");
    // The carrier material is swept; the face keeps the texture.
    EXPECT_EQ(library->GetMaterialList().size(), materials);

    // An index the library does not hold leaves a new fabric as it is.
    for (int index : {2, -1}) {
        SCOPED_TRACE(index);
        Fabric plain(&loader, index);
        EXPECT_EQ(plain.GetFabricName(), QString("Fabric%1").arg(plain.GetID()));
        EXPECT_EQ(plain.GetTexture(MATERIAL_FACE_FRONT), nullptr);
    }
    Fabric none(nullptr, 0);
    EXPECT_EQ(none.GetTexture(MATERIAL_FACE_FRONT), nullptr);
    EXPECT_EQ(library->GetMaterialList().size(), materials);
}

TEST_F(FabricFixture, GivingOrTakingABackOrSideMaterialSetsItsFlag)
{
    for (const Tessaline::MaterialFaceType face : {MATERIAL_FACE_BACK, MATERIAL_FACE_SIDE}) {
        SCOPED_TRACE(int(face));
        Fabric fabric;
        const auto own = std::make_shared<Tessaline::FaceMaterial>();
        fabric.SetFaceMaterial(face, own);
        EXPECT_TRUE(fabric.IsMaterialExist(face));
        EXPECT_EQ(fabric.GetMaterial(face), own.get());
        EXPECT_EQ(own->GetReferCount(), 1u);
        fabric.SetFaceMaterial(face, nullptr);
        EXPECT_FALSE(fabric.IsMaterialExist(face));
        EXPECT_EQ(own->GetReferCount(), 0u);
        // Without a material of its own the face shows the front's.
        EXPECT_EQ(fabric.GetMaterial(face), fabric.GetMaterial(MATERIAL_FACE_FRONT));
    }
    // A new front leaves the other faces' flags alone.
    Fabric fabric;
    const auto front = std::make_shared<Tessaline::FaceMaterial>();
    fabric.SetFaceMaterial(MATERIAL_FACE_FRONT, front);
    EXPECT_EQ(fabric.GetMaterial(MATERIAL_FACE_FRONT), front.get());
    EXPECT_FALSE(fabric.IsBackMaterialExist());
    EXPECT_FALSE(fabric.IsSideMaterialExist());
}

TEST_F(FabricFixture, RollWidthIndexFollowsOnlyTheStandardWidths)
{
    const struct {
        float width;
        bool derive;
        int index;
    } cases[] = {
        {1397.0f, true, 2}, {1400.0f, true, 0},  {1778.0f, true, 6},
        {1117.6f, true, 1}, {1397.0f, false, 5},
    };
    for (const auto& c : cases) {
        Fabric fabric;
        fabric.SetRollWidthIndex(5);
        fabric.SetWidth(c.width, c.derive);
        EXPECT_EQ(fabric.GetRollWidthIndex(), c.index) << c.width;
        EXPECT_FLOAT_EQ(fabric.GetWidth(), c.width);
    }
    Fabric fabric;
    fabric.SetWidthIN(60.0f);
    EXPECT_EQ(fabric.GetRollWidthIndex(), 4);
    EXPECT_FLOAT_EQ(fabric.GetWidthCM(), 152.4f);
    fabric.SetRollWidthIndexForUI(3);
    EXPECT_FLOAT_EQ(fabric.GetWidthMM(), 1473.2f);
    fabric.SetRollWidthIndexForUI(0);
    EXPECT_FLOAT_EQ(fabric.GetWidthMM(), 1473.2f);
    EXPECT_EQ(Fabric::GetRollWidthList(),
              QStringList({"Custom", "44\"", "55\"", "58\"", "60\"", "62\"", "70\""}));
}

TEST_F(FabricFixture, OpacityOfTheFacesThatExist)
{
    Fabric fabric;
    fabric.SetAlphaByProperty(55);
    EXPECT_EQ(fabric.GetAlphaByProperty(), 55);
    std::vector<float> alphas;
    fabric.GetAlpha(alphas);
    // Without back and side materials the effective faces are the front's.
    ASSERT_EQ(alphas.size(), 3u);
    EXPECT_FLOAT_EQ(alphas[0], 0.55f);
    EXPECT_FLOAT_EQ(alphas[1], 0.55f);
    EXPECT_FLOAT_EQ(alphas[2], 0.55f);
    fabric.SetAlpha(std::vector<float>{0.2f, 0.9f, 0.9f});
    EXPECT_FLOAT_EQ(fabric.GetAlpha(), 0.2f);
    // Without a texture the list icon is the front colour with its opacity.
    const QImage icon = fabric.MakeIconPixmap().toImage();
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), int(0.2f * 255.0f));
}

TEST_F(FabricFixture, CopyWithoutMaterialTakesPhysicsTextsAndPathButKeepsLookAndName)
{
    auto source = NewFabric("Source");
    source->SetFabricTypeByProperty("Twill");
    source->SetFabricContentByProperty("Cotton 100%");
    source->SetFilePath("/fabrics/twill.zfab");
    source->SetSuK(123456.0f);
    Front(source, 0)->SetBaseColor(vec4(0.1f, 0.2f, 0.3f, 1.0f));
    auto target = NewFabric("Target");
    const vec4 colour = Front(target, 0)->GetBaseColor();
    target->CopyWithoutMaterial(*source);
    EXPECT_EQ(target->GetFabricName(), QString("Target"));
    EXPECT_EQ(Front(target, 0)->GetBaseColor(), colour);
    EXPECT_FLOAT_EQ(target->GetSuK(), 123456.0f);
    EXPECT_EQ(target->GetFabricTypeData(), QString("Twill"));
    EXPECT_EQ(target->GetFabricContentData(), QString("Cotton 100%"));
    EXPECT_EQ(target->GetFilePath(), QString("/fabrics/twill.zfab"));

    target->Copy(*source, false);
    EXPECT_EQ(Front(target, 0)->GetBaseColor(), vec4(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_TRUE(*target == *source);

    target->Reset();
    EXPECT_EQ(target->GetFabricName(), QString("Target"));
    EXPECT_TRUE(target->GetFilePath().isEmpty());
    EXPECT_EQ(target->GetFabricTypeData(), QString("None"));
    EXPECT_TRUE(target->GetPhysicalProperty() == PhysicalProperty());
}

TEST_F(FabricFixture, EqualityLooksAtContentNotAtTheName)
{
    auto a = NewFabric("A");
    auto b = NewFabric("B");
    EXPECT_TRUE(*a == *b);
    b->SetBvK(a->GetBvK() + 1.0f);
    EXPECT_FALSE(*a == *b);
    b->SetBvK(a->GetBvK());
    b->SetFabricContentByProperty("Wool");
    EXPECT_FALSE(*a == *b);
}

TEST_F(FabricFixture, PhysicsSettersReachThePatternsOnlyWithABuiltSolver)
{
    auto fabric = NewFabric("Cloth");
    RecordingPattern* wearing = Wear(fabric);
    RecordingPattern* other = Wear(NewFabric("Other"));

    fabric->SetSuK(5000.0f);
    EXPECT_FLOAT_EQ(fabric->GetSuK(), 5000.0f);
    EXPECT_TRUE(wearing->calls.empty());

    library->AddController(new SolverCloth(false));
    fabric->SetFriction(0.4f);
    EXPECT_TRUE(wearing->calls.empty());
    // Thickness only needs a cloth controller.
    fabric->SetThickness(0.7f);
    EXPECT_EQ(wearing->calls["SetAdditionalCollisionThickness"], 1);
    EXPECT_EQ(wearing->calls["SetAdditionalRenderingThickness"], 1);
    library->DeleteClothController(false);

    library->AddController(new SolverCloth(true));
    wearing->calls.clear();
    fabric->SetDensityForPropertyWindow(300.0f);
    EXPECT_NEAR(fabric->GetDensity(), 0.0003f, 1e-9f);
    EXPECT_NEAR(fabric->GetDensityForPropertyWindow(), 300.0f, 1e-3f);
    EXPECT_NEAR(wearing->values["SetDensity"], 0.0003f, 1e-9f);
    fabric->SetSvK(8000.0f);
    fabric->SetBuK(10.0f);
    EXPECT_EQ(wearing->calls["UpdatePhysicalProperty"], 2);
    fabric->SetIDS(3.0f);
    fabric->SetBvLR(0.25f);
    fabric->SetBucklingStiffnessU(42.0f);
    EXPECT_FLOAT_EQ(wearing->values["SetIDS"], 3.0f);
    EXPECT_FLOAT_EQ(wearing->values["SetBvLR"], 0.25f);
    EXPECT_FLOAT_EQ(wearing->values["SetBuStiffness"], 42.0f);
    EXPECT_TRUE(other->calls.empty());
    library->DeleteClothController(false);
}

TEST_F(FabricFixture, AWholePropertyReachesThePatternsWithoutASolver)
{
    auto fabric = NewFabric("Cloth");
    RecordingPattern* wearing = Wear(fabric);
    PatternPhysicalProperty silk;
    silk.SetPhysicalPropertyName("Silk");
    silk.m_fSvK = 1234.0f;
    fabric->SetPatternPhysicalProperty(silk);
    EXPECT_EQ(wearing->calls["UpdatePhysicalProperty"], 1);
    EXPECT_EQ(fabric->GetPhysicalPropertyName(), QString("Silk"));
    EXPECT_FLOAT_EQ(fabric->GetPatternPhysicalProperty().m_fSvK, 1234.0f);
}

TEST_F(FabricFixture, ShaveOffScalesOnlyStiffnessAndDensity)
{
    Fabric fabric;
    const PhysicalProperty before = fabric.GetPhysicalProperty();
    fabric.ShaveOff(0.5f);
    EXPECT_FLOAT_EQ(fabric.GetDensity(), before.m_fDensity * 0.5f);
    EXPECT_FLOAT_EQ(fabric.GetSuK(), before.m_fSuK * 0.5f);
    EXPECT_FLOAT_EQ(fabric.GetSvK(), before.m_fSvK * 0.5f);
    EXPECT_FLOAT_EQ(fabric.GetHK(), before.m_fHK * 0.5f);
    EXPECT_FLOAT_EQ(fabric.GetBuK(), before.m_fBuK * 0.5f);
    EXPECT_FLOAT_EQ(fabric.GetBvK(), before.m_fBvK * 0.5f);
    EXPECT_FLOAT_EQ(fabric.GetFriction(), before.m_fFriction);
    EXPECT_FLOAT_EQ(fabric.GetIDS(), before.m_fIDS);
    EXPECT_FLOAT_EQ(fabric.GetBuLR(), before.m_fBuLR);
    EXPECT_FLOAT_EQ(fabric.GetBucklingStiffnessV(), before.m_fBucklingStiffnessV);
}

TEST_F(FabricFixture, SeamTapingWithoutAPresetWritesTheRigidFusible)
{
    Fabric fabric;
    fabric.SetThickness(0.9f);
    fabric.SetIDS(4.0f);
    fabric.SetSeamTapingProperty();
    EXPECT_EQ(fabric.GetPhysicalPropertyName(), QString("Fusible_Rigid"));
    EXPECT_FLOAT_EQ(fabric.GetDensity(), 0.0003f);
    EXPECT_FLOAT_EQ(fabric.GetHK(), 1700000.0f);
    EXPECT_FLOAT_EQ(fabric.GetBvK(), 20000.0f);
    EXPECT_FLOAT_EQ(fabric.GetBvLR(), 0.8f);
    EXPECT_FLOAT_EQ(fabric.GetBucklingStiffnessU(), 0.8f);
    EXPECT_FLOAT_EQ(fabric.GetFriction(), 0.03f);
    EXPECT_FLOAT_EQ(fabric.GetThickness(), 0.9f);
    EXPECT_FLOAT_EQ(fabric.GetIDS(), 4.0f);
}

TEST_F(FabricFixture, CurvesReadAsText)
{
    Fabric fabric;
    EXPECT_EQ(fabric.GetNonlinearSuKString(), QString());
    fabric.m_listNonlinearSuK = {{1.0f, 1.0f}, {2.0f, 3.5f}};
    EXPECT_EQ(fabric.GetNonlinearSuKString(), QString(" (1, 1) (2, 3.5)"));
}

TEST_F(FabricFixture, UsersAreThePatternsOfTheEditorsGarment)
{
    auto fabric = NewFabric("Cloth");
    RecordingPattern* first = Wear(fabric);
    Wear(NewFabric("Other"));
    RecordingPattern* second = Wear(fabric);
    std::vector<Pattern*> users{nullptr};
    fabric->GetUsingCurrentFabricToPattern(users);
    EXPECT_EQ(users, (std::vector<Pattern*>{first, second}));
    fabric->ResetPressure();
    EXPECT_FLOAT_EQ(first->GetPressure(), fabric->m_fPressure);
}

TEST_F(FabricFixture, APatternWithTwoPartialRegionsOfTheFabricUpdatesOnce)
{
    auto partial = NewFabric("Partial");
    RecordingPattern* pattern = Wear(NewFabric("Base"));
    std::vector<std::unique_ptr<Tessaline::Shape2D>> inner;
    for (int i = 0; i < 2; ++i) {
        inner.push_back(std::make_unique<Tessaline::Shape2D>(ShapeTestSupport::Square(4), nullptr,
                                                             true, false, false));
        pattern->AddChild(inner.back().get());
        inner.back()->SetParentPattern(pattern);
        inner.back()->SetUseSameFabricAsPattern(false);
        inner.back()->SetShapeFabric(partial);
    }
    ASSERT_EQ(inner[1]->GetShapeFabric(), partial);
    // The pattern's physics follow each region's fabric: once when the region leaves the
    // pattern's fabric, once when it is given its own.
    EXPECT_EQ(pattern->calls["UpdatePhysicalProperty"], 4);
    pattern->calls["UpdatePhysicalProperty"] = 0;
    partial->UpdatePropertyChangeToAllFabricShapePattern();
    EXPECT_EQ(pattern->calls["UpdatePhysicalProperty"], 1);
    // The partial regions make the pattern a user of the fabric.
    std::vector<Pattern*> users;
    partial->GetUsingCurrentFabricToPattern(users);
    EXPECT_EQ(users, std::vector<Pattern*>{pattern});
    for (const auto& shape : inner)
        shape->Detach();
}
