// The garment record the pattern editor writes for a garment file: its keys, their types
// and contents on the sample tee, the keys left out when there is nothing to write, and the
// preparation before writing.
#include "GarmentRecord.h"
#include "TeeGarment.h"

#include "annotation/SubLayer.h"
#include "core/text/StringIO.h"
#include "avatar/Avatar.h"
#include "avatar/AvatarRoot.h"
#include "exchange/GradingRuleTable.h"
#include "fabric/Basting.h"
#include "fabric/Tack.h"
#include "fabric/TackLinePair.h"
#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"
#include "material/MaterialFaceType.h"
#include "render/MatMesh.h"
#include "render/MatShape.h"
#include "render/Shape.h"
#include "scene/Transformer3D.h"
#include "support/PatternMeshingPreparation.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewingstyle/ThickParametricLine.h"
#include "tool/GarmentMeasure.h"
#include "trim/Binding.h"
#include "trim/BindingItem.h"
#include "trim/BindingPattern.h"
#include "trim/BindingShape2D.h"
#include "trim/Piping.h"
#include "trim/TrimObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Tessaline;

namespace {

using PatternEditorSavePacTest = EditorTestFixtures::TeeEditorFixture;

TSVariantMap MapAt(const TSVariantList& list, std::size_t index)
{
    TSVariantMap map;
    EXPECT_TRUE(list[index].toMap(map)) << "element " << index << " is not a map";
    return map;
}

TSVariantList ListOf(const TSVariantMap& map, const char* key)
{
    TSVariantList list;
    EXPECT_TRUE(map.toList(key, list)) << key << " is not a list";
    return list;
}

uint32_t UIntOf(const TSVariantMap& map, const char* key)
{
    uint32_t value = 0xDEADBEEF;
    EXPECT_TRUE(map.toUInt(key, value)) << key << " is not an unsigned";
    return value;
}

// A string as the variant trees store it: the bytes of its local 8-bit form.
QString StringOf(const TSVariantMap& map, const char* key)
{
    EXPECT_EQ(map[key].type(), TSVariant::ByteArray) << key << " is not a string";
    QString text;
    ReadString(map, key, text);
    return text;
}

TEST_F(PatternEditorSavePacTest, TheTeeRecordHoldsEveryKeyWithItsType)
{
    TSVariantMap record;
    ASSERT_TRUE(editor->SavePac(record));

    struct KeyType {
        const char* key;
        TSVariant::Type type;
    };
    const KeyType kKeys[] = {
        {"mapPatternList", TSVariant::Map},   {"mapSeamLinePairGroup", TSVariant::Map},
        {"listSubLayer", TSVariant::List},    {"listBasting", TSVariant::List},
        {"listTackLine", TSVariant::List},    {"listPiping", TSVariant::List},
        {"listInBinding", TSVariant::List},   {"listTrimObject", TSVariant::List},
        {"v2UVGuideBoxMin", TSVariant::Vec2}, {"v2UVGuideBoxMax", TSVariant::Vec2},
        {"bUVGuideLock", TSVariant::Bool},    {"list3DGarmentMeasure", TSVariant::List},
        {"uiMaxGID", TSVariant::UInt},
    };
    for (const KeyType& expected : kKeys) {
        ASSERT_TRUE(record.isValid(expected.key)) << expected.key;
        EXPECT_EQ(record[expected.key].type(), expected.type) << expected.key;
    }
    // The tee has no tacks, sub-layers or measures: the lists are there, and empty.
    for (const char* key : {"listSubLayer", "listPiping", "listInBinding", "listBasting",
                            "listTackLine", "listTrimObject", "list3DGarmentMeasure"})
        EXPECT_EQ(ListOf(record, key).size(), 0u) << key;
    // No rule table and no avatar: those keys are left out.
    EXPECT_FALSE(record.isValid("listRuleTables"));
    EXPECT_FALSE(record.isValid("mapPose"));
    EXPECT_EQ(UIntOf(record, "uiMaxGID"), library->GetMaxGID());
}

TEST_F(PatternEditorSavePacTest, PatternsAndSewingsAreTheirListsOwnRecords)
{
    TSVariantMap record;
    editor->SavePac(record);

    TSVariantMap patterns;
    ASSERT_TRUE(record.toMap("mapPatternList", patterns));
    EXPECT_EQ(EditorTestFixtures::WithoutDerivedEntries(patterns),
              EditorTestFixtures::GarmentRecord(*editor));
    TSVariantMap sewings;
    ASSERT_TRUE(record.toMap("mapSeamLinePairGroup", sewings));
    TSVariantMap expectedSewings;
    editor->seamLinePairGroupList.SavePac(expectedSewings);
    EXPECT_EQ(EditorTestFixtures::WithoutDerivedEntries(sewings),
              EditorTestFixtures::WithoutDerivedEntries(expectedSewings));
    // Both sewings of the tee are in the record.
    EXPECT_NE(sewings, TSVariantMap());
}

TEST_F(PatternEditorSavePacTest, SavingMarksTheDocumentSavedAndRenumbersTheTree)
{
    editor->SetLastSaveStackPos(7);
    // A third pattern added without renumbering still has a stale index.
    Pattern third;
    third.Shape2D::Create(EditorTestFixtures::TeeOutline(), EditorTestFixtures::TeeKinds(), nullptr,
                          true, false, false);
    editor->AddChild(&third);
    editor->subLayerList.emplace_back(tee->front.m_ID, third.m_ID, false);

    TSVariantMap record;
    editor->SavePac(record);

    EXPECT_EQ(editor->GetLastSaveStackPos(), editor->GetUnReStackPosition());
    const TSVariantList subLayers = ListOf(record, "listSubLayer");
    ASSERT_EQ(subLayers.size(), 1u);
    const TSVariantMap subLayer = MapAt(subLayers, 0);
    EXPECT_EQ(UIntOf(subLayer, "uiMainPatternSelfIndex"), 0u);
    EXPECT_EQ(UIntOf(subLayer, "uiSubPatternSelfIndex"), 2u);
    bool direction = true;
    EXPECT_TRUE(subLayer.toBool("bDirection", direction));
    EXPECT_FALSE(direction);

    editor->subLayerList.clear();
    editor->DetachChild(&third);
}

TEST_F(PatternEditorSavePacTest, TheUVGuideBoxAndLockAreWritten)
{
    editor->GetUVGuideBox().UpdateAABB(vec2(-10.0f, 5.0f));
    editor->GetUVGuideBox().UpdateAABB(vec2(40.0f, 90.0f));
    editor->SetUVGuideLockType(true);

    TSVariantMap record;
    editor->SavePac(record);

    vec2 low, high;
    ASSERT_TRUE(record.toVec2("v2UVGuideBoxMin", low));
    ASSERT_TRUE(record.toVec2("v2UVGuideBoxMax", high));
    EXPECT_EQ(low, vec2(-10.0f, 5.0f));
    EXPECT_EQ(high, vec2(40.0f, 90.0f));
    bool locked = false;
    ASSERT_TRUE(record.toBool("bUVGuideLock", locked));
    EXPECT_TRUE(locked);
}

TEST_F(PatternEditorSavePacTest, RuleTablesAreWrittenInTheEditorsOrder)
{
    editor->AddGradingRuleTable(
        std::make_unique<GradingRuleTable>(QStringLiteral("Tops"), QStringList{"S", "M", "L"}, 1));
    editor->AddGradingRuleTable(
        std::make_unique<GradingRuleTable>(QStringLiteral("Kids"), QStringList{"4"}, 0));

    TSVariantMap record;
    editor->SavePac(record);

    const TSVariantList tables = ListOf(record, "listRuleTables");
    ASSERT_EQ(tables.size(), 2u);
    const TSVariantMap tops = MapAt(tables, 0);
    EXPECT_EQ(StringOf(tops, "qsTSGradingItem_GradeRuleName"), "Tops");
    EXPECT_EQ(StringOf(tops, "qsTSGradingItem_DefaultSize"), "M");
    const TSVariantList sizes = ListOf(tops, "listGradingNode");
    ASSERT_EQ(sizes.size(), 3u);
    for (std::size_t i = 0; i < sizes.size(); ++i)
        EXPECT_EQ(StringOf(MapAt(sizes, i), "qsTSGradingRuleData_Size"),
                  QString(QChar::fromLatin1("SML"[i])));
    EXPECT_EQ(StringOf(MapAt(tables, 1), "qsTSGradingItem_GradeRuleName"), "Kids");
}

TEST_F(PatternEditorSavePacTest, EveryTackIsTypedAndWritesItsPairs)
{
    auto tack =
        std::make_unique<Tack>(ParametricPoint(&tee->front, 3, vec3(0.2f, 0.3f, 0.5f)),
                               ParametricPoint(&tee->back, 4, vec3(1.0f, 0.0f, 0.0f)), 12.5f);
    // Any tack that is not a Tack is the other kind; the base class writes no keys.
    auto other = std::make_unique<Basting>();
    editor->bastingList = {tack.get(), other.get()};

    TSVariantMap record;
    editor->SavePac(record);
    editor->bastingList.clear();

    const TSVariantList bastings = ListOf(record, "listBasting");
    ASSERT_EQ(bastings.size(), 2u);
    const TSVariantMap first = MapAt(bastings, 0);
    EXPECT_EQ(UIntOf(first, "uiType"), 0u);
    const TSVariantList pairs = ListOf(first, "listParametricPointPair");
    ASSERT_EQ(pairs.size(), 1u);
    const TSVariantMap pair = MapAt(pairs, 0);
    float length = 0.0f;
    EXPECT_TRUE(pair.toFloat("fLength", length));
    EXPECT_FLOAT_EQ(length, 12.5f);
    TSVariantMap point0, point1;
    ASSERT_TRUE(pair.toMap("mapParamPoint0", point0));
    ASSERT_TRUE(pair.toMap("mapParamPoint1", point1));
    EXPECT_EQ(UIntOf(point0, "uiPatternSelfIndex"), 0u);
    EXPECT_EQ(UIntOf(point1, "uiPatternSelfIndex"), 1u);
    // The tee is not meshed: the triangles are not found again, the places on the pieces
    // stay (the meshed case is below).
    vec2 local;
    EXPECT_TRUE(point0.toVec2("v2LocalPosition", local));
    EXPECT_EQ(local,
              tack->GetParametricPointPairList()[0].GetParametricPoint(0).GetLocalPosition());
    for (const char* key : {"iTriIndex", "v3ABC"})
        EXPECT_TRUE(point0.isValid(key)) << key;

    const TSVariantMap second = MapAt(bastings, 1);
    EXPECT_EQ(UIntOf(second, "uiType"), 1u);
    EXPECT_EQ(second.size(), 1u);
}

TEST_F(PatternEditorSavePacTest, LineTacksWriteTheirTacks)
{
    Tack tack(ParametricPoint(&tee->front, 0, vec3(1.0f, 0.0f, 0.0f)),
              ParametricPoint(&tee->front, 1, vec3(0.0f, 1.0f, 0.0f)), 0.0f);
    Tack unpaired;
    auto lineTack = std::make_unique<TackLinePair>();
    lineTack->GetTackList() = {&tack, &unpaired};
    editor->tackLinePairList = {lineTack.get()};

    TSVariantMap record;
    editor->SavePac(record);
    editor->tackLinePairList.clear();

    const TSVariantList lineTacks = ListOf(record, "listTackLine");
    ASSERT_EQ(lineTacks.size(), 1u);
    const TSVariantList tacks = ListOf(MapAt(lineTacks, 0), "listBasting");
    ASSERT_EQ(tacks.size(), 2u);
    EXPECT_EQ(UIntOf(MapAt(tacks, 0), "uiType"), 0u);
    EXPECT_EQ(ListOf(MapAt(tacks, 0), "listParametricPointPair").size(), 1u);
    EXPECT_EQ(ListOf(MapAt(tacks, 1), "listParametricPointPair").size(), 0u);
}

TEST_F(PatternEditorSavePacTest, PipingsWriteTheirPathSewingsAndTube)
{
    Piping piping;
    piping.SetName(QStringLiteral("Cord"));
    piping.SetWidth(4.0f);
    auto* pathLine = new ThickParametricLine();
    Line* const hem = tee->BackLine(EditorTestFixtures::kTeeHem);
    pathLine->Create(&tee->back, hem, hem, 0.0f, 1.0f, true);
    piping.AddThickParamLine(pathLine);
    piping.GetSeamLinePairGroupList().push_back(tee->sewings[1].get());
    // The tube stands in for a strip pattern: any pattern of the garment's list.
    piping.SetPipingPattern(&tee->back);
    editor->pipingList = {&piping};

    TSVariantMap record;
    editor->SavePac(record);
    editor->pipingList.clear();
    piping.GetSeamLinePairGroupList().clear();

    const TSVariantList pipings = ListOf(record, "listPiping");
    ASSERT_EQ(pipings.size(), 1u);
    const TSVariantMap saved = MapAt(pipings, 0);
    EXPECT_EQ(StringOf(saved, "qsName"), QStringLiteral("Cord"));
    const TSVariantList lines = ListOf(saved, "listParamLine");
    ASSERT_EQ(lines.size(), 1u);
    TSVariantMap expectedLine;
    pathLine->Save(expectedLine);
    EXPECT_EQ(MapAt(lines, 0), expectedLine);
    TSVariantArray sewings;
    ASSERT_TRUE(saved.toArray("arrPipingSeamLinePairGroup", sewings));
    std::vector<uint32_t> sewingIndices;
    EXPECT_TRUE(sewings.toVector(sewingIndices));
    EXPECT_EQ(sewingIndices, std::vector<uint32_t>{1u});
    EXPECT_EQ(UIntOf(saved, "uiPipingPatternSelfIndex"), 1u);
    float resolution = 0.0f, diameter = 0.0f;
    EXPECT_TRUE(saved.toFloat("fPipingResolution", resolution));
    EXPECT_TRUE(saved.toFloat("fDiameter", diameter));
    EXPECT_EQ(resolution, 1.5f);
    EXPECT_EQ(diameter, 4.0f);
}

TEST_F(PatternEditorSavePacTest, BindingsWriteTheirItemsByReferenceAndTheirProperties)
{
    BindingPattern strip;
    strip.Shape2D::Create({{0, 0}, {400, 0}, {400, 10}, {0, 10}}, {0, 0, 0, 0}, nullptr, true,
                          false, false);
    editor->patternList.push_back(&strip);
    auto line = std::make_unique<ThickParametricLine>();
    Line* const hem = tee->FrontLine(EditorTestFixtures::kTeeHem);
    line->Create(&tee->front, hem, hem, 0.0f, 1.0f, true);
    auto* shape = new BindingShape2D();
    tee->front.AddInnerShape(shape);
    auto* sewing = new SeamLinePairGroup();
    library->AddSeamLinePairGroup(sewing);
    sewing->PlusRefer();
    editor->seamLinePairGroupList.push_back(sewing);
    SeamLinePairGroupList sewings(false);
    sewings.push_back(sewing);

    auto binding = std::make_unique<Binding>();
    binding->SetName(QStringLiteral("Neck binding"));
    binding->AddThickParamLine(line.get());
    auto* item = new BindingItem(line.get(), &strip, shape, sewings);
    item->SetUpdate(true);
    item->SetNextLinkedLine(line.get());
    binding->AttachBindingItem(item);
    binding->SetWidth(8.0f);
    binding->SetFoldAngle(90);
    binding->SetOnTopLineStitch(true);
    editor->bindingList = {binding.get()};

    TSVariantMap record;
    editor->SavePac(record);
    editor->bindingList.clear();
    binding.reset(); // the item frees its shape while the front lives
    editor->patternList.erase(
        std::find(editor->patternList.begin(), editor->patternList.end(), &strip));

    const TSVariantList bindings = ListOf(record, "listInBinding");
    ASSERT_EQ(bindings.size(), 1u);
    const TSVariantMap saved = MapAt(bindings, 0);
    EXPECT_EQ(ListOf(saved, "listParamLine").size(), 1u);
    EXPECT_EQ(StringOf(saved, "qsBindingName"), QStringLiteral("Neck binding"));
    // One map per item (or per item with a strip, a shape) holding one key.
    const struct {
        const char* list;
        const char* key;
        TSVariant expected;
    } kItemLists[] = {
        {"listBindingItemUpdated", "bBindingItemUpdated", TSVariant(true)},
        {"listBindingItemPrevLinked", "iBindingPrevLinkedIndex", TSVariant(int32_t(-1))},
        {"listBindingItemNextLinked", "iBindingNextLinkedIndex", TSVariant(int32_t(0))},
        {"listBindingPatternSelfIndex", "uiBindingPatternSelfIndex", TSVariant(uint32_t(2))},
        {"listBindingConnectedPatternSelfIndex", "uiBindingConnectedPatternSelfIndex",
         TSVariant(uint32_t(0))},
        // After the pocket and the label.
        {"listBindingShapeSelfIndex", "uiBindingShapeSelfIndex", TSVariant(uint32_t(2))},
    };
    for (const auto& itemList : kItemLists) {
        const TSVariantList entries = ListOf(saved, itemList.list);
        ASSERT_EQ(entries.size(), 1u) << itemList.list;
        EXPECT_EQ(MapAt(entries, 0)[itemList.key], itemList.expected) << itemList.list;
    }
    // The item's sewings, as places in the garment's sewing list (after the two sides).
    const TSVariantList groupLists = ListOf(saved, "listBindingSLPGroupSelfIndex");
    ASSERT_EQ(groupLists.size(), 1u);
    TSVariantList groups;
    ASSERT_TRUE(groupLists[0].toList(groups));
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(UIntOf(MapAt(groups, 0), "uiBindingSLPGroupSelfIndex"), 2u);

    const struct {
        const char* key;
        TSVariant expected;
    } kProperties[] = {
        {"fBindingResolution", TSVariant(3.0f)},
        {"fBindingDiameter", TSVariant(8.0f)},
        {"bBindingArrangement", TSVariant(false)},
        {"bBindingTurned", TSVariant(true)},
        {"iBindingFoldStrength", TSVariant(int32_t(5))},
        {"iBindingFoldAngle", TSVariant(int32_t(90))},
        {"bBindingOnTopLineStitch", TSVariant(true)},
        {"bBindingOnBottomLineStitch", TSVariant(false)},
        {"bBindingExtend", TSVariant(true)},
        {"fBindingCollisionThickness", TSVariant(2.5f)},
        {"fBindingPatternLineLength", TSVariant(0.0f)},
        {"fBindingPatternLineRatio", TSVariant(1.0f)},
        {"bResetBindingPatternLineRatio", TSVariant(true)},
    };
    for (const auto& property : kProperties)
        EXPECT_EQ(saved[property.key], property.expected) << property.key;
}

TEST_F(PatternEditorSavePacTest, TrimsWriteTheirNameNodeAndColourways)
{
    // A one-triangle model under a 3D node, as a button head's mesh object hangs.
    Shape shape;
    const std::vector<vec3> positions = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
    const std::vector<vec2> uvs = {{0, 0}, {1, 0}, {0, 1}};
    std::vector<unsigned int> triangle = {0, 1, 2};
    shape.Create(3, positions.data(), nullptr, uvs.data(), {3u}, {triangle.data()});
    MatShape model;
    model.CreateShape(&shape, false);
    model.CreateMatMesh({-1}, {}, MATMESH_TRIM, nullptr);
    Transformer3D modelNode;
    modelNode.AddSceneObject(&model);
    {
        TrimObject trim(&model);
        editor->trimObjectList = {&trim};

        TSVariantMap record;
        editor->SavePac(record);
        editor->trimObjectList.clear();

        const TSVariantList trims = ListOf(record, "listTrimObject");
        ASSERT_EQ(trims.size(), 1u);
        const TSVariantMap saved = MapAt(trims, 0);
        // A trim without a name is named after its identity, in the record and on itself.
        const QString name = QStringLiteral("Trim_%1").arg(trim.m_ID);
        EXPECT_EQ(StringOf(saved, "qsTrimName"), name);
        EXPECT_EQ(trim.GetFileName(), name);
        TSVariantMap node, expectedNode;
        ASSERT_TRUE(saved.toMap("mapTF3D", node));
        trim.GetTransformer3D()->Save(expectedNode);
        EXPECT_EQ(node, expectedNode);
        EXPECT_TRUE(node.isValid("mapGlueData")) << "the garment keeps the glue";
        TSVariantMap colourways, expectedColourways;
        ASSERT_TRUE(saved.toMap("mapColorwayInfo", colourways));
        trim.ColorwayInfoList::Save(expectedColourways);
        EXPECT_EQ(colourways, expectedColourways);

        TSVariantMap unglued;
        trim.Save(unglued, true);
        ASSERT_TRUE(unglued.toMap("mapTF3D", node));
        EXPECT_FALSE(node.isValid("mapGlueData"));
    }
    modelNode.DetachAllSceneObjects();
}

// A measure of the given kind that writes its length as its own key.
class MeasureOfKind : public GarmentMeasure {
  public:
    MeasureOfKind(Type type, float length) : GarmentMeasure(type) { SetLength(length); }
    bool IsRelatedPattern(const Pattern*) const override { return false; }
    void GetReferPatternList(std::set<Pattern*>&) override {}
    void Save(TSVariantMap& map) override { map.addKeyVal("fLength", GetLength()); }
    GarmentMeasure* Copy() override { return new MeasureOfKind(GetType(), GetLength()); }
    bool ImmigrateDuringCutMerge(const PatternList&, const std::vector<mat3>&) override
    {
        return false;
    }
    void SetPreGarmentMeasureInformation(GarmentMeasure*) override {}
};

TEST_F(PatternEditorSavePacTest, MeasuresAreTypedBeforeTheirOwnKeys)
{
    MeasureOfKind round(GarmentMeasure::ROUND_MEASURE, 820.0f);
    MeasureOfKind straight(GarmentMeasure::LINEAR_DISTANCE_Y, 640.0f);
    editor->garmentMeasureList = {&round, &straight};

    TSVariantMap record;
    editor->SavePac(record);
    editor->garmentMeasureList.clear();

    const TSVariantList measures = ListOf(record, "list3DGarmentMeasure");
    ASSERT_EQ(measures.size(), 2u);
    const struct {
        int32_t type;
        float length;
    } kExpected[] = {{4, 820.0f}, {1, 640.0f}};
    for (std::size_t i = 0; i < measures.size(); ++i) {
        const TSVariantMap measure = MapAt(measures, i);
        ASSERT_EQ(measure.begin()->key, "enType") << i;
        EXPECT_EQ(measure["enType"].type(), TSVariant::Int) << i;
        int32_t type = -1;
        measure.toInt("enType", type);
        EXPECT_EQ(type, kExpected[i].type) << i;
        float length = 0.0f;
        EXPECT_TRUE(measure.toFloat("fLength", length)) << i;
        EXPECT_EQ(length, kExpected[i].length) << i;
    }
}

TEST_F(PatternEditorSavePacTest, TacksFindTheirTrianglesAgainBeforeWriting)
{
    Pattern& front = tee->front;
    front.SetParticleDistance(40.0f);
    QorTestSupport::PatternMeshingPreparation(front).Prepare(40.0f);
    front.InitializeMeshingFlag();
    front.Meshing(false, false);
    ASSERT_GT(front.GetTriangleCount2D(), 10u);

    const unsigned triangle = 7;
    const vec3 abc(0.2f, 0.3f, 0.5f);
    const ParametricPoint bound(&front, triangle, abc);
    // The same place on the piece, its triangle lost (as after a remesh).
    ParametricPoint unbound = bound;
    unbound.SetTriIndex(-1);
    Tack tack(unbound, unbound, 0.0f);
    Tack onLine(unbound, bound, 0.0f);
    TackLinePair lineTack;
    lineTack.GetTackList() = {&onLine};
    editor->bastingList = {&tack};
    editor->tackLinePairList = {&lineTack};

    TSVariantMap record;
    editor->SavePac(record);
    editor->bastingList.clear();
    editor->tackLinePairList.clear();

    const TSVariantMap onGarment = MapAt(ListOf(record, "listBasting"), 0);
    const TSVariantMap onLineTack =
        MapAt(ListOf(MapAt(ListOf(record, "listTackLine"), 0), "listBasting"), 0);
    for (const TSVariantMap& saved : {onGarment, onLineTack}) {
        TSVariantMap point;
        ASSERT_TRUE(
            MapAt(ListOf(saved, "listParametricPointPair"), 0).toMap("mapParamPoint0", point));
        int32_t savedTriangle = -1;
        point.toInt("iTriIndex", savedTriangle);
        EXPECT_EQ(savedTriangle, int32_t(triangle));
        vec3 savedABC;
        point.toVec3("v3ABC", savedABC);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(savedABC[k], abc[k], 1e-4f) << k;
    }
}

// Two avatars under the registry's avatar holder, their pelvises at x = near and x = far.
class AvatarsInTheScene {
  public:
    AvatarsInTheScene(float nearX, float farX)
    {
        holder.AddChild(&farAvatar);
        holder.AddChild(&nearAvatar);
        Place(farAvatar, farPelvis, farX, "far");
        Place(nearAvatar, nearPelvis, nearX, "near");
        holder.ComputeLtoW();
        Library::GetInstance()->GetAvatar()->SetRoot(&holder);
    }
    ~AvatarsInTheScene()
    {
        Library::GetInstance()->GetAvatar()->SetRoot(nullptr);
        nearAvatar.DetachAllChildren();
        farAvatar.DetachAllChildren();
        holder.DetachAllChildren();
    }

    Transformer3D holder;
    AvatarRoot farAvatar;
    Transformer3D farPelvis;
    AvatarRoot nearAvatar;
    Transformer3D nearPelvis;

  private:
    // The avatar moved to x, its pelvis 900 mm above it.
    static void Place(AvatarRoot& avatar, Transformer3D& pelvis, float x, const char* id)
    {
        mat4 move;
        move.set_translation(vec3(x, 0.0f, 0.0f));
        avatar.SetMatrix(move);
        mat4 lift;
        lift.set_translation(vec3(0.0f, 900.0f, 0.0f));
        pelvis.SetMatrix(lift);
        avatar.AddChild(&pelvis);
        avatar.SetAvatarID(QString::fromLatin1(id));
        avatar.SetPelvisID(static_cast<int32_t>(pelvis.m_ID));
    }
};

TEST_F(PatternEditorSavePacTest, ThePoseIsTheNearestAvatarsPose)
{
    AvatarsInTheScene scene(-100.0f, 2000.0f);
    auto initPose = std::make_unique<Transformer3D>();
    scene.nearAvatar.SetInitPoseData(initPose.release());

    TSVariantMap record;
    editor->SavePac(record);

    TSVariantMap pose;
    ASSERT_TRUE(record.toMap("mapPose", pose));
    EXPECT_EQ(UIntOf(pose, "uiVersion"), 100u);
    EXPECT_EQ(StringOf(pose, "qsAvatarID"), "near");
    int32_t pelvis = -1;
    EXPECT_TRUE(pose.toInt("iPelvisID", pelvis));
    EXPECT_EQ(pelvis, static_cast<int32_t>(scene.nearPelvis.m_ID));
    TSVariantMap hierarchy;
    ASSERT_TRUE(pose.toMap("mapTransformer3D", hierarchy));
    TSVariantMap expected;
    scene.nearAvatar.Transformer3D::SavePose(expected);
    EXPECT_EQ(hierarchy, expected);
    EXPECT_TRUE(pose.isValid("mapInitPoseData"));
    scene.nearAvatar.SetInitPoseData(nullptr);
}

TEST_F(PatternEditorSavePacTest, NoPoseWithoutAnAvatar)
{
    struct Case {
        const char* name;
        bool holder;
        bool avatarWithPelvis;
    };
    const Case kCases[] = {
        {"no avatar holder", false, false},
        {"a holder without avatars", true, false},
        {"an avatar without a pelvis", true, true},
    };
    for (const Case& c : kCases) {
        Transformer3D holder;
        AvatarRoot avatar;
        if (c.avatarWithPelvis)
            holder.AddChild(&avatar); // its pelvis id stays -1
        if (c.holder)
            library->GetAvatar()->SetRoot(&holder);
        TSVariantMap record;
        editor->SavePac(record);
        EXPECT_FALSE(record.isValid("mapPose")) << c.name;
        library->GetAvatar()->SetRoot(nullptr);
        holder.DetachAllChildren();
    }
}

TEST(AvatarClosestRootTest, ThePelvisNearestToThePointWins)
{
    Library::DestroyInstance();
    {
        AvatarsInTheScene scene(-100.0f, 2000.0f);
        Avatar& avatar = *Library::GetInstance()->GetAvatar();
        struct Case {
            vec3 point;
            const AvatarRoot* expected;
            float distance;
        };
        const Case kCases[] = {
            {vec3(0.0f, 900.0f, 0.0f), &scene.nearAvatar, 100.0f},
            {vec3(1900.0f, 900.0f, 0.0f), &scene.farAvatar, 100.0f},
            // Half way: the tie keeps the avatar that comes first under the holder.
            {vec3(950.0f, 900.0f, 0.0f), &scene.farAvatar, 1050.0f},
        };
        for (const Case& c : kCases) {
            const auto closest = avatar.GetClosestAvatarRoot(c.point);
            EXPECT_EQ(closest.first, c.expected) << c.point.x;
            EXPECT_FLOAT_EQ(closest.second, c.distance) << c.point.x;
        }
        avatar.SetRoot(nullptr);
        const auto none = avatar.GetClosestAvatarRoot(vec3(0.0f, 0.0f, 0.0f));
        EXPECT_EQ(none.first, nullptr);
        EXPECT_EQ(none.second, 0.0f);
    }
    Library::DestroyInstance();
}

} // namespace
