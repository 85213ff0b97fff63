// The garment record reader on records built here from the sample tee: a replacing load
// gives back the garment as saved and counts as saved, an added garment follows the
// garment there as one undoable step, and keys that are missing, of the wrong kind or
// that name nothing leave their part alone.
#include "GarmentRecord.h"
#include "TeeGarment.h"

#include "core/text/StringIO.h"
#include "exchange/GradingRuleTable.h"
#include "fabric/Fabric.h"
#include "fabric/FabricLibrary.h"
#include "fabric/Tack.h"
#include "geometry2d/Point.h"
#include "fileformat/PatternFileLoadOption.h"
#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "scene/LinkedPrimitive.h"
#include "scene/UnReMultipleOperations.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickParametricLineList.h"
#include "support/DebugMessageCapture.h"
#include "material/FaceMaterial.h"
#include "material/MaterialFaceType.h"
#include "render/MatMesh.h"
#include "render/MatShape.h"
#include "render/Shape.h"
#include "sewing/SeamLinePairGroup.h"
#include "support/DialogDriver.h"
#include "trim/Binding.h"
#include "trim/BindingItem.h"
#include "trim/BindingPattern.h"
#include "trim/BindingShape2D.h"
#include "trim/Piping.h"
#include "trim/TrimObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

using namespace Tessaline;

namespace {

constexpr unsigned kGarmentVersion = 1200;

// A root map as the garment saver lays it out, made of the editor's fabrics, patterns and
// sewings; more keys of the garment record can be added to the record before use.
struct GarmentRoot {
    TSVariantMap fabrics; // "listFabric" alone
    TSVariantMap record;  // what goes under "mapPatternEditor"

    TSVariantMap Root() const
    {
        TSVariantMap root;
        TSVariantList list;
        fabrics.toList("listFabric", list);
        root.addKeyVal("listFabric", TSVariant(list));
        root.addKeyVal("mapPatternEditor", TSVariant(record));
        return root;
    }
};

// The value with the first stored seam-line mesh point list one entry shorter.
TSVariant WithFirstSeamMeshPointDropped(const TSVariant& value, bool& dropped)
{
    TSVariantMap map;
    if (value.toMap(map)) {
        TSVariantMap out;
        for (const TSVariantMap::Entry& entry : map) {
            TSVariantList indices;
            if (!dropped && entry.key == "arrMeshPointIndex" && entry.value.toList(indices) &&
                indices.size() > 1) {
                TSVariantList shorter;
                for (std::size_t i = 0; i + 1 < indices.size(); ++i)
                    shorter.appendVal(indices[i]);
                out.addKeyVal(entry.key, TSVariant(std::move(shorter)));
                dropped = true;
            } else {
                out.addKeyVal(entry.key, WithFirstSeamMeshPointDropped(entry.value, dropped));
            }
        }
        return TSVariant(std::move(out));
    }
    TSVariantList list;
    if (value.toList(list)) {
        TSVariantList out;
        for (std::size_t i = 0; i < list.size(); ++i)
            out.appendVal(WithFirstSeamMeshPointDropped(list[i], dropped));
        return TSVariant(std::move(out));
    }
    return value;
}

GarmentRoot SaveGarmentRoot(PatternEditor& editor, Library& library)
{
    GarmentRoot root;
    TSVariantList fabrics;
    library.SaveFabricList(fabrics);
    root.fabrics.addKeyVal("listFabric", TSVariant(fabrics));
    TSVariantMap patterns;
    editor.patternList.SavePac(patterns, false);
    TSVariantMap sewings;
    editor.seamLinePairGroupList.SavePac(sewings);
    root.record.addKeyVal("mapPatternList", TSVariant(patterns));
    root.record.addKeyVal("mapSeamLinePairGroup", TSVariant(sewings));
    return root;
}

// The fabrics, patterns and sewings as saved, for comparing two garments.
TSVariantMap SavedGarment(PatternEditor& editor, Library& library)
{
    TSVariantList fabrics;
    library.SaveFabricList(fabrics);
    TSVariantMap record = EditorTestFixtures::GarmentRecordWithSewings(editor);
    record.addKeyVal("fabrics", TSVariant(fabrics));
    return record;
}

std::vector<std::shared_ptr<Fabric>> CurrentFabrics(Library& library)
{
    FabricLibrary fabrics(false);
    library.GetCurrentFabricList(fabrics);
    return {fabrics.begin(), fabrics.end()};
}

// The patterns of the garment that the sewing's lines run on.
std::set<Pattern*> SewnPatterns(PatternEditor& editor, SeamLinePairGroup& sewing)
{
    std::set<Pattern*> patterns;
    for (Pattern* pattern : editor.patternList)
        if (sewing.IsRelatedWithPattern(pattern))
            patterns.insert(pattern);
    return patterns;
}

bool IsChildNode(Transformer& parent, Transformer* child)
{
    for (unsigned i = 0; i < parent.GetChildCount(); ++i)
        if (parent.GetChild(i) == child)
            return true;
    return false;
}

TSVariantMap SubLayerRecord(uint32_t main, uint32_t sub, bool direction)
{
    TSVariantMap map;
    map.addKeyVal("uiMainPatternSelfIndex", main);
    map.addKeyVal("uiSubPatternSelfIndex", sub);
    map.addKeyVal("bDirection", direction);
    return map;
}

class PatternEditorLoadPacTest : public EditorTestFixtures::TeeEditorFixture {
  protected:
    // The tee as a garment in use has it: its panels wear the registry's fabric and its
    // sewings hold their seam line pairs.
    void SetUp() override
    {
        TeeEditorFixture::SetUp();
        if (library->GetFabricListSize() == 0)
            library->CreateDefaultFabric();
        ASSERT_NE(library->GetCurrentFabric(), nullptr);
        tee->front.SetFabric(library->GetCurrentFabric());
        tee->back.SetFabric(library->GetCurrentFabric());
        for (const auto& sewing : tee->sewings)
            sewing->ComputeSeamLinePair();
    }

    void TearDown() override
    {
        // Undone adds leave their items to the undo records, which free them.
        while (editor->GetUnReStackPosition() >= 0)
            editor->Undo();
        editor->ClearUnReStackAboveStackPointer();
        if (ownBinding)
            RemoveTeeBinding();
        if (ownTrim)
            RemoveTeeTrim();
        ReleaseLoadedItems();
        TeeEditorFixture::TearDown();
    }

    // Gives the patterns and sewings a load put into the garment back to the registry.
    void ReleaseLoadedItems()
    {
        editor->ClearFirstUnlink();
        // A binding gives back its shapes and sewings while their patterns live.
        for (Binding* binding : editor->bindingList)
            if (binding != ownBinding.get())
                delete binding;
        editor->bindingList.clear();
        for (TrimObject* trim : editor->trimObjectList)
            if (trim != ownTrim.get())
                delete trim;
        editor->trimObjectList.clear();
        std::vector<Pattern*> loadedPatterns;
        for (Pattern* pattern : editor->patternList)
            if (!tee || (pattern != &tee->front && pattern != &tee->back))
                loadedPatterns.push_back(pattern);
        std::vector<SeamLinePairGroup*> loadedSewings;
        for (SeamLinePairGroup* sewing : editor->seamLinePairGroupList) {
            const bool teeSewing =
                tee && std::any_of(tee->sewings.begin(), tee->sewings.end(),
                                   [sewing](const auto& own) { return own.get() == sewing; });
            if (!teeSewing)
                loadedSewings.push_back(sewing);
        }
        editor->subLayerList.clear();
        for (Basting* tack : editor->bastingList)
            if (std::none_of(ownTacks.begin(), ownTacks.end(),
                             [tack](const auto& own) { return own.get() == tack; }))
                delete tack;
        editor->bastingList.clear();
        for (Piping* piping : editor->pipingList)
            if (piping != ownPiping.get())
                delete piping;
        editor->pipingList.clear();
        for (SeamLinePairGroup* sewing : loadedSewings) {
            auto& sewings = editor->seamLinePairGroupList;
            sewings.erase(std::remove(sewings.begin(), sewings.end(), sewing), sewings.end());
            library->UnlinkSeamLinePairGroup(sewing);
        }
        for (Pattern* pattern : loadedPatterns) {
            editor->DetachChild(pattern);
            auto& patterns = editor->patternList;
            patterns.erase(std::remove(patterns.begin(), patterns.end(), pattern), patterns.end());
            library->UnlinkPattern(pattern);
        }
    }

    // Empties the editor, as the caller of a replacing load does.
    void RemoveTee() { tee.reset(); }

    void Load(const TSVariantMap& root, bool add, UnReMultipleOperations* group = nullptr)
    {
        const PatternFileLoadOption option(add, QStringLiteral("/tmp/garment/tee.pac"));
        editor->LoadPattern(root, option.GetFilePath(), kGarmentVersion, option, false, group);
    }

    // A tack from the front's triangle 3 to the back's triangle 1, in the garment.
    Tack* AddTeeTack()
    {
        ownTacks.push_back(
            std::make_unique<Tack>(ParametricPoint(&tee->front, 3, vec3(0.2f, 0.3f, 0.5f)),
                                   ParametricPoint(&tee->back, 1, vec3(0.6f, 0.2f, 0.2f)), 4.0f));
        editor->bastingList.push_back(ownTacks.back().get());
        return static_cast<Tack*>(ownTacks.back().get());
    }

    // A piping along the back's hem, attached by the second sewing, its tube standing in
    // for a strip pattern; in the garment.
    Piping* AddTeePiping()
    {
        ownPiping = std::make_unique<Piping>();
        ownPiping->SetName(QStringLiteral("Cord"));
        ownPiping->SetWidth(4.0f);
        auto* pathLine = new ThickParametricLine();
        Line* const hem = tee->BackLine(EditorTestFixtures::kTeeHem);
        pathLine->Create(&tee->back, hem, hem, 0.0f, 1.0f, true);
        ownPiping->AddThickParamLine(pathLine);
        ownPiping->GetSeamLinePairGroupList().push_back(tee->sewings[1].get());
        ownPiping->SetPipingPattern(&tee->back);
        editor->pipingList.push_back(ownPiping.get());
        return ownPiping.get();
    }

    // A binding along the front's hem: its strip in the garment's pattern list, its shape
    // among the front's inner shapes and one sewing of its own in the garment; in the
    // garment.
    Binding* AddTeeBinding()
    {
        ownStrip = std::make_unique<BindingPattern>();
        ownStrip->Shape2D::Create({{0, 0}, {400, 0}, {400, 10}, {0, 10}}, {0, 0, 0, 0}, nullptr,
                                  true, false, false);
        editor->patternList.push_back(ownStrip.get());
        auto* const line = new ThickParametricLine();
        Line* const hem = tee->FrontLine(EditorTestFixtures::kTeeHem);
        line->Create(&tee->front, hem, hem, 0.0f, 1.0f, true);
        auto* const shape = new BindingShape2D();
        tee->front.AddInnerShape(shape);
        // The item owns its shape.
        Shape2DList& owners = tee->front.GetInnerShapeOwnerList();
        owners.erase(std::remove(owners.begin(), owners.end(), shape), owners.end());
        auto* const sewing = new SeamLinePairGroup();
        library->AddSeamLinePairGroup(sewing);
        sewing->PlusRefer();
        editor->seamLinePairGroupList.push_back(sewing);
        SeamLinePairGroupList sewings(false);
        sewings.push_back(sewing);

        ownBinding = std::make_unique<Binding>();
        ownBinding->SetName(QStringLiteral("Neck binding"));
        ownBinding->AddThickParamLine(line);
        auto* const item = new BindingItem(line, ownStrip.get(), shape, sewings);
        item->SetUpdate(true);
        item->SetNextLinkedLine(line);
        ownBinding->AttachBindingItem(item);
        ownBinding->SetWidth(8.0f);
        ownBinding->SetFoldAngle(90);
        ownBinding->SetOnTopLineStitch(true);
        ownBinding->SetPatternLineLength(380.0f);
        ownBinding->SetPatternLineRatio(0.95f);
        editor->bindingList.push_back(ownBinding.get());
        return ownBinding.get();
    }

    // Takes the binding and its strip out of the garment; the binding gives back its shape
    // and its sewing.
    void RemoveTeeBinding()
    {
        auto& bindings = editor->bindingList;
        bindings.erase(std::remove(bindings.begin(), bindings.end(), ownBinding.get()),
                       bindings.end());
        ownBinding.reset();
        auto& patterns = editor->patternList;
        patterns.erase(std::remove(patterns.begin(), patterns.end(), ownStrip.get()),
                       patterns.end());
        editor->DetachChild(ownStrip.get());
        ownStrip.reset();
    }

    // A one-triangle trim in the garment, its model under a 3D node of its own.
    TrimObject* AddTeeTrim()
    {
        const std::vector<vec3> positions = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
        const std::vector<vec2> uvs = {{0, 0}, {1, 0}, {0, 1}};
        std::vector<unsigned int> triangle = {0, 1, 2};
        trimShape = std::make_unique<Shape>();
        trimModel = std::make_unique<MatShape>();
        trimModelNode = std::make_unique<Transformer3D>();
        trimShape->Create(3, positions.data(), nullptr, uvs.data(), {3u}, {triangle.data()});
        trimModel->CreateShape(trimShape.get(), false);
        trimModel->CreateMatMesh({-1}, {}, MATMESH_TRIM, nullptr);
        trimModelNode->AddSceneObject(trimModel.get());
        ownTrim = std::make_unique<TrimObject>(trimModel.get());
        editor->trimObjectList.push_back(ownTrim.get());
        return ownTrim.get();
    }

    void RemoveTeeTrim()
    {
        auto& trims = editor->trimObjectList;
        trims.erase(std::remove(trims.begin(), trims.end(), ownTrim.get()), trims.end());
        ownTrim.reset();
        // The registry's teardown checks run before the fixture's members go.
        trimModelNode->DetachAllSceneObjects();
        trimModelNode.reset();
        trimModel.reset();
        trimShape.reset();
    }

    std::vector<std::unique_ptr<Basting>> ownTacks;
    std::unique_ptr<Piping> ownPiping;
    std::unique_ptr<BindingPattern> ownStrip;
    std::unique_ptr<Binding> ownBinding;
    std::unique_ptr<Shape> trimShape;
    std::unique_ptr<MatShape> trimModel;
    std::unique_ptr<Transformer3D> trimModelNode;
    std::unique_ptr<TrimObject> ownTrim;
};

TSVariantMap TackPointRecord(uint32_t pattern)
{
    TSVariantMap map;
    map.addKeyVal("uiPatternSelfIndex", pattern);
    map.addKeyVal("v2LocalPosition", vec2(5.0f, 6.0f));
    map.addKeyVal("iTriIndex", int32_t(2));
    map.addKeyVal("v3ABC", vec3(0.5f, 0.25f, 0.25f));
    return map;
}

// A tack record of one pair between the patterns at the stored indices.
TSVariantMap TackRecord(uint32_t type, uint32_t first, uint32_t second)
{
    TSVariantMap pair;
    pair.addKeyVal("mapParamPoint0", TSVariant(TackPointRecord(first)));
    pair.addKeyVal("mapParamPoint1", TSVariant(TackPointRecord(second)));
    pair.addKeyVal("fLength", 3.5f);
    TSVariantList pairs;
    pairs.appendVal(TSVariant(pair));
    TSVariantMap map;
    map.addKeyVal("uiType", type);
    map.addKeyVal("listParametricPointPair", TSVariant(pairs));
    return map;
}

// The per-size positions of every outline point of the patterns, in order.
std::vector<std::vector<vec2>> OutlineGradingPositions(const PatternList& patterns)
{
    std::vector<std::vector<vec2>> out;
    for (Pattern* pattern : patterns)
        for (Point* point : pattern->GetPointList())
            out.push_back(point->GetGradingPositionList());
    return out;
}

// A stored seam whose two sides disagree on their mesh points is rebuilt with the garment
// after the read, so the sewn sides match again.
TEST_F(PatternEditorLoadPacTest, ASeamWithDisagreeingMeshPointsIsRebuiltAfterTheRead)
{
    ASSERT_TRUE(editor->SynchronizeWith3DCloth(true, true));
    ASSERT_TRUE(editor->IsPipingSeamLineMeshInfoCorrect());
    GarmentRoot root = SaveGarmentRoot(*editor, *library);
    TSVariantMap sewings;
    ASSERT_TRUE(root.record.toMap("mapSeamLinePairGroup", sewings));
    bool dropped = false;
    TSVariantMap spoilt;
    ASSERT_TRUE(WithFirstSeamMeshPointDropped(TSVariant(sewings), dropped).toMap(spoilt));
    ASSERT_TRUE(dropped);
    root.record.remove("mapSeamLinePairGroup");
    root.record.addKeyVal("mapSeamLinePairGroup", TSVariant(spoilt));
    RemoveTee();

    Load(root.Root(), false);

    ASSERT_EQ(editor->seamLinePairGroupList.size(), 2u);
    EXPECT_TRUE(editor->IsPipingSeamLineMeshInfoCorrect());
    for (SeamLinePairGroup* sewing : editor->seamLinePairGroupList)
        for (SeamLinePair* pair : sewing->GetSeamLinePairList()) {
            EXPECT_FALSE(pair->GetSeamLine(0).GetMeshPointIndexList().empty());
            EXPECT_EQ(pair->GetSeamLine(0).GetMeshPointIndexList().size(),
                      pair->GetSeamLine(1).GetMeshPointIndexList().size());
        }
}

TEST_F(PatternEditorLoadPacTest, AReplacingLoadGivesBackTheGarmentAndCountsAsSaved)
{
    // Two fabrics, the back wearing the second: fabric indices count from the first read.
    auto lining = std::make_shared<Fabric>(QStringLiteral("Lining"), false);
    library->AddFabric(lining, false, false);
    tee->back.SetFabric(lining);
    const GarmentRoot root = SaveGarmentRoot(*editor, *library);
    const TSVariantMap saved = SavedGarment(*editor, *library);
    RemoveTee();
    editor->SetLastSaveStackPos(7);
    const int stepsBefore = editor->GetUnReCount();

    Load(root.Root(), false);

    ASSERT_EQ(editor->patternList.size(), 2u);
    ASSERT_EQ(editor->seamLinePairGroupList.size(), 2u);
    EXPECT_TRUE(SavedGarment(*editor, *library) == saved);
    ASSERT_EQ(library->GetFabricListSize(), 2u);
    EXPECT_EQ(editor->patternList[0]->GetFabric(), library->GetFabric(0));
    EXPECT_EQ(editor->patternList[1]->GetFabric(), library->GetFabric(1));
    EXPECT_NE(library->GetFabric(1), lining);
    for (Pattern* pattern : editor->patternList) {
        EXPECT_TRUE(IsChildNode(*editor, pattern));
        EXPECT_FALSE(pattern->IsSelected());
    }
    // Each sewing runs between the two loaded panels.
    for (SeamLinePairGroup* sewing : editor->seamLinePairGroupList)
        EXPECT_EQ(SewnPatterns(*editor, *sewing),
                  std::set<Pattern*>(editor->patternList.begin(), editor->patternList.end()));
    // No step; the load is the saved state, and the editor keeps what the load made.
    EXPECT_EQ(editor->GetUnReCount(), stepsBefore);
    EXPECT_EQ(editor->GetLastSaveStackPos(), editor->GetUnReStackPosition());
    EXPECT_EQ(editor->GetFirstUnlinkItems().patternList.size(), 2u);
    EXPECT_EQ(editor->GetFirstUnlinkItems().seamLinePairGroupList.size(), 2u);
    // The next new sewing takes the colour after the two read.
    EXPECT_EQ(library->GetSeamLinePairGroupColorIndex(), 2u);
}

TEST_F(PatternEditorLoadPacTest, AnAddedGarmentIsOneStepThatUndoTakesBackAndRedoRepeats)
{
    const GarmentRoot root = SaveGarmentRoot(*editor, *library);
    const TSVariantMap before = EditorTestFixtures::GarmentRecordWithSewings(*editor);
    const auto fabricsBefore = CurrentFabrics(*library);
    const int stepsBefore = editor->GetUnReCount();
    const int lastSaveBefore = editor->GetLastSaveStackPos();

    Load(root.Root(), true);

    ASSERT_EQ(editor->GetUnReCount(), stepsBefore + 1);
    EXPECT_EQ(editor->GetUnReFunction(editor->GetStackTopIndex())->m_Name,
              QStringLiteral("Add Garment"));
    EXPECT_EQ(editor->GetLastSaveStackPos(), lastSaveBefore);
    ASSERT_EQ(editor->patternList.size(), 4u);
    ASSERT_EQ(editor->seamLinePairGroupList.size(), 4u);
    const std::set<Pattern*> added = {editor->patternList[2], editor->patternList[3]};
    for (Pattern* pattern : added)
        EXPECT_TRUE(pattern->IsSelected());
    EXPECT_FALSE(tee->front.IsSelected());
    EXPECT_FALSE(tee->back.IsSelected());
    // The added sewings run on the added panels: their stored pattern indices were offset.
    for (std::size_t i = 2; i < 4; ++i)
        EXPECT_EQ(SewnPatterns(*editor, *editor->seamLinePairGroupList[i]), added);
    EXPECT_EQ(CurrentFabrics(*library).size(), 2 * fabricsBefore.size());
    const TSVariantMap after = EditorTestFixtures::GarmentRecordWithSewings(*editor);
    const auto fabricsAfter = CurrentFabrics(*library);

    editor->Undo();
    EXPECT_EQ(editor->patternList.size(), 2u);
    EXPECT_EQ(editor->seamLinePairGroupList.size(), 2u);
    EXPECT_TRUE(EditorTestFixtures::GarmentRecordWithSewings(*editor) == before);
    EXPECT_EQ(CurrentFabrics(*library), fabricsBefore);
    for (Pattern* pattern : added)
        EXPECT_FALSE(IsChildNode(*editor, pattern));

    editor->Redo();
    EXPECT_EQ(editor->patternList.size(), 4u);
    EXPECT_TRUE(EditorTestFixtures::GarmentRecordWithSewings(*editor) == after);
    EXPECT_EQ(CurrentFabrics(*library), fabricsAfter);
}

TEST_F(PatternEditorLoadPacTest, AnAddedGarmentGoesIntoTheGivenGroup)
{
    const GarmentRoot root = SaveGarmentRoot(*editor, *library);
    const int stepsBefore = editor->GetUnReCount();
    auto* const group = new UnReMultipleOperations(editor.get(), QStringLiteral("Paste Garment"));

    Load(root.Root(), true, group);

    EXPECT_EQ(editor->GetUnReCount(), stepsBefore);
    ASSERT_EQ(group->Size(), 1u);
    EXPECT_EQ(group->GetUnReFunction(0)->m_Name, QStringLiteral("Add Garment"));
    EXPECT_EQ(editor->patternList.size(), 4u);
    editor->PushBackUnReStackWithoutSync(group);
    editor->Undo();
    EXPECT_EQ(editor->patternList.size(), 2u);
}

TEST_F(PatternEditorLoadPacTest, AnEmptyRootMakesTheDefaultFabricAndStillCountsAsSaved)
{
    RemoveTee();
    library->DeleteDefaultFabric();
    ASSERT_EQ(library->GetFabricListSize(), 0u);
    editor->SetLastSaveStackPos(3);

    Load(TSVariantMap(), false);

    EXPECT_TRUE(editor->patternList.empty());
    EXPECT_TRUE(editor->seamLinePairGroupList.empty());
    EXPECT_EQ(library->GetFabricListSize(), 1u);
    EXPECT_NE(library->GetCurrentFabric(), nullptr);
    EXPECT_EQ(editor->GetLastSaveStackPos(), editor->GetUnReStackPosition());
}

// Keys that are absent, of another kind than the reader expects, or whose entries name
// nothing: each load keeps the tee as it was and reads what can be read.
TEST_F(PatternEditorLoadPacTest, KeysThatCannotBeReadLeaveTheirPartAlone)
{
    const TSVariantMap before = EditorTestFixtures::GarmentRecordWithSewings(*editor);
    struct Case {
        const char* name;
        TSVariantMap record;
    };
    std::vector<Case> cases;
    {
        TSVariantMap record;
        TSVariantList notAMap;
        notAMap.appendVal(TSVariant(uint32_t(4)));
        record.addKeyVal("mapPatternList", TSVariant(notAMap));
        record.addKeyVal("mapSeamLinePairGroup", TSVariant(uint32_t(1)));
        cases.push_back({"lists where maps belong", record});
    }
    {
        TSVariantMap record;
        record.addKeyVal("mapPatternList", TSVariant(TSVariantMap()));
        record.addKeyVal("mapSeamLinePairGroup", TSVariant(TSVariantMap()));
        record.addKeyVal("listSubLayer", TSVariant(TSVariantMap()));
        cases.push_back({"empty maps", record});
    }
    {
        TSVariantMap record;
        TSVariantList subLayers;
        subLayers.appendVal(TSVariant(true));
        subLayers.appendVal(TSVariant(SubLayerRecord(0, 9, true)));
        TSVariantMap noSub;
        noSub.addKeyVal("uiMainPatternSelfIndex", uint32_t(0));
        subLayers.appendVal(TSVariant(noSub));
        record.addKeyVal("listSubLayer", TSVariant(subLayers));
        cases.push_back({"sub-layers naming no loaded pattern", record});
    }
    {
        TSVariantMap piping;
        piping.addKeyVal("listParamLine", TSVariant(TSVariantList()));
        piping.addKeyVal("arrPipingSeamLinePairGroup",
                         TSVariant(TSVariantArray(std::vector<uint32_t>{9})));
        TSVariantList pipings;
        pipings.appendVal(TSVariant(piping));
        TSVariantMap record;
        record.addKeyVal("listPiping", TSVariant(pipings));
        cases.push_back({"a piping naming no sewing", record});
    }
    {
        // The path line lies on the outline of a seventh pattern, which was not read.
        TSVariantMap line;
        line.addKeyVal("uiDepth", uint32_t(1));
        line.addKeyVal("uiSelfIndex", uint32_t(6));
        line.addKeyVal("uiStartIndex", uint32_t(0));
        line.addKeyVal("uiEndIndex", uint32_t(0));
        TSVariantList lines;
        lines.appendVal(TSVariant(line));
        TSVariantMap piping;
        piping.addKeyVal("listParamLine", TSVariant(lines));
        TSVariantList pipings;
        pipings.appendVal(TSVariant(piping));
        TSVariantMap record;
        record.addKeyVal("listPiping", TSVariant(pipings));
        cases.push_back({"a piping whose path lies on no pattern read", record});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSVariantMap root;
        root.addKeyVal("mapPatternEditor", TSVariant(c.record));
        DebugMessageCapture capture;
        Load(root, true);
        EXPECT_TRUE(EditorTestFixtures::GarmentRecordWithSewings(*editor) == before);
        EXPECT_TRUE(editor->subLayerList.empty());
        EXPECT_TRUE(editor->pipingList.empty());
        editor->Undo();
    }
}

TEST_F(PatternEditorLoadPacTest, SubLayersOfAnAddedGarmentNameTheAddedPatterns)
{
    GarmentRoot root = SaveGarmentRoot(*editor, *library);
    TSVariantList subLayers;
    subLayers.appendVal(TSVariant(SubLayerRecord(1, 0, false)));
    subLayers.appendVal(TSVariant(SubLayerRecord(0, 2, true))); // no third pattern
    root.record.addKeyVal("listSubLayer", TSVariant(subLayers));

    DebugMessageCapture capture;
    Load(root.Root(), true);

    ASSERT_EQ(editor->patternList.size(), 4u);
    ASSERT_EQ(editor->subLayerList.size(), 1u);
    EXPECT_EQ(editor->subLayerList[0].GetMainPattern(), editor->patternList[3]);
    EXPECT_EQ(editor->subLayerList[0].GetSubPattern(), editor->patternList[2]);
    EXPECT_FALSE(editor->subLayerList[0].GetDirection());
    EXPECT_TRUE(std::any_of(capture.messages().begin(), capture.messages().end(),
                            [](const QString& m) { return m.contains("sub-layer 1"); }))
        << capture.messages().join('\n').toStdString();
    editor->Undo();
    EXPECT_TRUE(editor->subLayerList.empty());
}

TEST(SubLayerRecordTest, StoredIndicesAreOffsetIntoTheList)
{
    PatternList patterns(false);
    std::vector<std::unique_ptr<Pattern>> owned;
    for (int i = 0; i < 8; ++i) {
        owned.push_back(std::make_unique<Pattern>());
        patterns.push_back(owned.back().get());
    }
    const SubLayer shifted(SubLayerRecord(0, 2, false), kGarmentVersion, patterns, 5);
    EXPECT_EQ(shifted.GetMainPattern(), patterns[5]);
    EXPECT_EQ(shifted.GetSubPattern(), patterns[7]);
    EXPECT_FALSE(shifted.GetDirection());
    EXPECT_TRUE(shifted.IsComplete());

    DebugMessageCapture capture;
    const SubLayer outside(SubLayerRecord(0, 3, true), kGarmentVersion, patterns, 5);
    EXPECT_EQ(outside.GetMainPattern(), patterns[5]);
    EXPECT_EQ(outside.GetSubPattern(), nullptr);
    EXPECT_FALSE(outside.IsComplete());
    EXPECT_FALSE(capture.messages().isEmpty());
}

// What an added garment keeps of the garment there, against a replacing load.
TEST_F(PatternEditorLoadPacTest, OnlyAReplacingLoadTakesThePoseAndTheIdentityCounter)
{
    GarmentRoot root = SaveGarmentRoot(*editor, *library);
    TSVariantMap pose;
    WriteString(pose, "qsAvatarID", QStringLiteral("AVATAR_7"));
    pose.addKeyVal("iPelvisID", int32_t(12));
    root.record.addKeyVal("mapPose", TSVariant(pose));
    root.record.addKeyVal("uiMaxGID", uint32_t(40));
    root.record.addKeyVal("bUVGuideLock", true);
    library->SetMaxGID(90);

    Load(root.Root(), true);
    EXPECT_EQ(editor->GetPoseAvatarId(), QStringLiteral("NULL"));
    EXPECT_EQ(editor->GetPosePelvisId(), -1);
    // An added garment never lowers the identity counter.
    EXPECT_EQ(library->GetMaxGID(), 90u);
    EXPECT_TRUE(editor->IsUVGuideLocked());
    editor->Undo();
    editor->SetUVGuideLockType(false);

    RemoveTee();
    Load(root.Root(), false);
    EXPECT_EQ(editor->GetPoseAvatarId(), QStringLiteral("AVATAR_7"));
    EXPECT_EQ(editor->GetPosePelvisId(), 12);
    EXPECT_EQ(editor->GetPoseTransformer3D(), nullptr);
    EXPECT_EQ(library->GetMaxGID(), 40u);
    EXPECT_TRUE(editor->IsUVGuideLocked());
}

TEST_F(PatternEditorLoadPacTest, BrokenSewingSymmetryIsReportedAndDropped)
{
    GarmentRoot root = SaveGarmentRoot(*editor, *library);
    TSVariantMap sewings;
    ASSERT_TRUE(root.record.toMap("mapSeamLinePairGroup", sewings));
    TSVariantMap broken;
    for (const TSVariantMap::Entry& entry : sewings)
        if (entry.key != "arrSelfIndex")
            broken.addKeyVal(entry.key, entry.value);
    // The first sewing names a partner far past the sewings read.
    broken.addKeyVal("arrSelfIndex", TSVariantArray(std::vector<int32_t>{9, -1}));
    TSVariantMap record;
    for (const TSVariantMap::Entry& entry : root.record)
        record.addKeyVal(entry.key,
                         entry.key == "mapSeamLinePairGroup" ? TSVariant(broken) : entry.value);
    root.record = record;
    RemoveTee();

    library->SetShowMessageBox(true);
    QorTestSupport::DialogDriver driver("OK");
    Load(root.Root(), false);
    library->SetShowMessageBox(false);

    ASSERT_EQ(driver.SeenDialogs().size(), 1u);
    EXPECT_TRUE(driver.SeenDialogs()[0].message.contains("All symmetries are removed"));
    EXPECT_EQ(editor->seamLinePairGroupList.size(), 2u);
    for (Pattern* pattern : editor->patternList)
        EXPECT_EQ(LinkedPrimitive::GetSymmetry(pattern, false), nullptr);
}

TEST_F(PatternEditorLoadPacTest, TacksOfAnAddedGarmentNameTheAddedPatterns)
{
    GarmentRoot root = SaveGarmentRoot(*editor, *library);
    TSVariantList tacks;
    tacks.appendVal(TSVariant(TackRecord(0, 1, 0)));
    tacks.appendVal(TSVariant(TackRecord(1, 0, 1))); // a tack on the avatar
    tacks.appendVal(TSVariant(TackRecord(0, 0, 5))); // no sixth pattern read
    root.record.addKeyVal("listBasting", TSVariant(tacks));

    DebugMessageCapture capture;
    Load(root.Root(), true);

    ASSERT_EQ(editor->bastingList.size(), 1u);
    auto* const tack = dynamic_cast<Tack*>(editor->bastingList[0]);
    ASSERT_NE(tack, nullptr);
    ASSERT_EQ(tack->GetParametricPointPairList().size(), 1u);
    const ParametricPointPair& pair = tack->GetParametricPointPairList()[0];
    EXPECT_EQ(pair.GetParametricPoint(0).GetPattern(), editor->patternList[3]);
    EXPECT_EQ(pair.GetParametricPoint(1).GetPattern(), editor->patternList[2]);
    EXPECT_EQ(pair.GetParametricPoint(0).GetTriIndex(), 2);
    EXPECT_EQ(pair.GetParametricPoint(0).GetLocalPosition(), vec2(5.0f, 6.0f));
    EXPECT_EQ(pair.GetLength(), 3.5f);
    const auto mentions = [&](const char* text) {
        return std::any_of(capture.messages().begin(), capture.messages().end(),
                           [text](const QString& m) { return m.contains(text); });
    };
    EXPECT_TRUE(mentions("tack 1 is a tack on the avatar"));
    EXPECT_TRUE(mentions("tack 2 names a pattern"));

    // The tack is part of the step: undo takes it out of the garment.
    editor->Undo();
    EXPECT_TRUE(editor->bastingList.empty());
}

TEST_F(PatternEditorLoadPacTest, ARuleTableOfATakenNameGradesTheAddedPatternsByTheTableThere)
{
    editor->AddGradingRuleTable(
        std::make_unique<GradingRuleTable>(QStringLiteral("Bodice"), QStringList{"S", "M"}, 0));
    GarmentRoot root = SaveGarmentRoot(*editor, *library);
    TSVariantList tables;
    for (const char* name : {"Bodice", "Sleeve"}) {
        GradingRuleTable table(QString::fromLatin1(name), QStringList{"XS", "XL", "XXL"}, 2);
        TSVariantMap map;
        table.Save(map);
        tables.appendVal(TSVariant(map));
    }
    root.record.addKeyVal("listRuleTables", TSVariant(tables));

    Load(root.Root(), true);

    const std::vector<GradingRuleTable*> after = editor->GetGradingRuleTablePointerList();
    ASSERT_EQ(after.size(), 2u);
    // The table there keeps its sizes; the new one comes with its own.
    EXPECT_EQ(after[0]->GetSizeList(), (QStringList{"S", "M"}));
    EXPECT_EQ(after[1]->GetName(), QStringLiteral("Sleeve"));
    EXPECT_EQ(after[1]->GetSizeList(), (QStringList{"XS", "XL", "XXL"}));
    EXPECT_EQ(after[1]->GetDefaultSizeIndex(), 2u);
    EXPECT_EQ(editor->patternList[2]->GetGradeRuleName(), QStringLiteral("Bodice"));
    EXPECT_EQ(editor->patternList[3]->GetGradeRuleName(), QStringLiteral("Bodice"));
}

// The sample tee, graded in three sizes, tacked front to back and piped along the back's
// hem, written by the garment record writer and read back into the emptied editor, writes the same
// record again.
TEST_F(PatternEditorLoadPacTest, TheTeeWrittenAndReadBackWritesTheSameRecord)
{
    editor->AddGradingRuleTable(std::make_unique<GradingRuleTable>(QStringLiteral("Bodice"),
                                                                   QStringList{"S", "M", "L"}, 1));
    for (Pattern* pattern : {&tee->front, &tee->back}) {
        pattern->ResetGradingRule(QStringLiteral("Bodice"), 3);
        for (Point* point : pattern->GetPointList())
            for (unsigned i = 1; i < 3; ++i)
                point->SetGradingPosition(int(i), point->GetPosition() + vec2(i * 10.0f, i * 5.0f));
    }
    AddTeeTack();
    AddTeePiping();
    auto lining = std::make_shared<Fabric>(QStringLiteral("Lining"), false);
    library->AddFabric(lining, false, false);
    tee->back.SetFabric(lining);

    // The fabrics first, as the garment saver writes them: the patterns store their
    // fabrics' places in that list.
    TSVariantList fabrics;
    library->SaveFabricList(fabrics);
    TSVariantMap written;
    ASSERT_TRUE(editor->SavePac(written));
    // The meshes travel with the record: what is bound to them finds its triangles again.
    std::vector<std::pair<unsigned, unsigned>> meshSizes;
    for (const Pattern* pattern : editor->patternList)
        meshSizes.emplace_back(pattern->GetVertexCount2D(), pattern->GetTriangleCount2D());
    ASSERT_GT(meshSizes[0].second, 0u);
    const auto grading = OutlineGradingPositions(editor->patternList);
    ASSERT_FALSE(grading.empty());
    ASSERT_EQ(grading[1].size(), 3u);
    TSVariantMap root;
    root.addKeyVal("listFabric", TSVariant(fabrics));
    root.addKeyVal("mapPatternEditor", TSVariant(written));

    // The caller of a replacing load empties the editor.
    editor->bastingList.clear();
    editor->pipingList.clear();
    ownPiping->GetSeamLinePairGroupList().clear();
    RemoveTee();
    std::vector<std::unique_ptr<GradingRuleTable>> parked;
    editor->ReplaceGradingRuleTableList({}, parked);
    Load(root, false);

    ASSERT_EQ(editor->patternList.size(), 2u);
    EXPECT_EQ(editor->seamLinePairGroupList.size(), 2u);
    EXPECT_EQ(editor->bastingList.size(), 1u);
    ASSERT_EQ(editor->pipingList.size(), 1u);
    Piping* const piping = editor->pipingList[0];
    EXPECT_EQ(piping->GetName(), QStringLiteral("Cord"));
    EXPECT_EQ(piping->GetPipingPattern(), editor->patternList[1]);
    ASSERT_EQ(piping->GetSeamLinePairGroupList().size(), 1u);
    EXPECT_EQ(piping->GetSeamLinePairGroupList()[0], editor->seamLinePairGroupList[1]);
    ASSERT_EQ(editor->GetGradingRuleTablePointerList().size(), 1u);
    EXPECT_EQ(editor->GetGradingRuleTablePointerList()[0]->GetSizeList(),
              (QStringList{"S", "M", "L"}));
    EXPECT_EQ(OutlineGradingPositions(editor->patternList), grading);
    for (std::size_t i = 0; i < meshSizes.size(); ++i)
        EXPECT_EQ(std::make_pair(editor->patternList[i]->GetVertexCount2D(),
                                 editor->patternList[i]->GetTriangleCount2D()),
                  meshSizes[i])
            << i;
    TSVariantList fabricsReadBack;
    library->SaveFabricList(fabricsReadBack);
    TSVariantMap readBack;
    ASSERT_TRUE(editor->SavePac(readBack));
    EXPECT_EQ(editor->patternList[1]->GetFabric(), library->GetFabric(1));
    EXPECT_TRUE(EditorTestFixtures::WithoutDerivedEntries(readBack) ==
                EditorTestFixtures::WithoutDerivedEntries(written));
    EXPECT_TRUE(TSVariant(fabricsReadBack) == TSVariant(fabrics));
}

TSVariantList ListAt(const TSVariantMap& map, const char* key)
{
    TSVariantList list;
    map.toList(key, list);
    return list;
}

TSVariantMap MapAt(const TSVariantList& list, std::size_t i)
{
    TSVariantMap map;
    if (i < list.size())
        list[i].toMap(map);
    return map;
}

// The value with every "uiID" entry left out, at any depth.
TSVariant WithoutIdentities(const TSVariant& value)
{
    TSVariantMap map;
    if (value.toMap(map)) {
        TSVariantMap out;
        for (const TSVariantMap::Entry& entry : map)
            if (entry.key != "uiID")
                out.addKeyVal(entry.key, WithoutIdentities(entry.value));
        return TSVariant(std::move(out));
    }
    TSVariantList list;
    if (value.toList(list)) {
        TSVariantList out;
        for (std::size_t i = 0; i < list.size(); ++i)
            out.appendVal(WithoutIdentities(list[i]));
        return TSVariant(std::move(out));
    }
    return value;
}

// The map with the value under key replaced.
TSVariantMap WithValue(const TSVariantMap& map, const char* key, TSVariant value)
{
    TSVariantMap out = map;
    out.remove(key);
    out.addKeyVal(key, std::move(value));
    return out;
}

// A root whose garment record is the record with the list under key holding the item alone.
TSVariantMap RootWithOneItem(const TSVariantMap& record, const char* key, const TSVariantMap& item)
{
    TSVariantList items;
    items.appendVal(TSVariant(item));
    TSVariantMap root;
    root.addKeyVal("mapPatternEditor", TSVariant(WithValue(record, key, TSVariant(items))));
    return root;
}

// A list of one map holding the value under key.
TSVariant OneEntryList(const char* key, TSVariant value)
{
    TSVariantMap entry;
    entry.addKeyVal(key, std::move(value));
    TSVariantList list;
    list.appendVal(TSVariant(std::move(entry)));
    return TSVariant(std::move(list));
}

// The tee with a binding along the front's hem and a trim, written and read back into the
// emptied editor, writes the same bindings, trims and patterns again.
TEST_F(PatternEditorLoadPacTest, ABindingAndATrimWrittenAndReadBackWriteTheSameRecord)
{
    AddTeeBinding();
    AddTeeTrim();
    TSVariantList fabrics;
    library->SaveFabricList(fabrics);
    TSVariantMap written;
    ASSERT_TRUE(editor->SavePac(written));
    ASSERT_EQ(ListAt(written, "listInBinding").size(), 1u);
    ASSERT_EQ(ListAt(written, "listTrimObject").size(), 1u);
    TSVariantMap root;
    root.addKeyVal("listFabric", TSVariant(fabrics));
    root.addKeyVal("mapPatternEditor", TSVariant(written));

    RemoveTeeBinding();
    RemoveTeeTrim();
    RemoveTee();
    DebugMessageCapture capture;
    Load(root, false);

    ASSERT_EQ(editor->patternList.size(), 3u);
    ASSERT_EQ(editor->bindingList.size(), 1u);
    Binding* const binding = editor->bindingList[0];
    ASSERT_EQ(binding->GetBindingItemList().size(), 1u);
    BindingItem* const item = binding->GetBindingItemList()[0];
    auto* const strip = dynamic_cast<BindingPattern*>(editor->patternList[2]);
    ASSERT_NE(strip, nullptr) << "the strip is read as a strip";
    EXPECT_EQ(item->GetBindingPattern(), strip);
    EXPECT_EQ(strip->GetConnectedBinding(), binding);
    EXPECT_EQ(item->GetConnectedPattern(), editor->patternList[0]);
    ASSERT_NE(item->GetBindingShape(), nullptr);
    EXPECT_EQ(item->GetMatchIngParametricLine(), (*binding)[0]);
    EXPECT_EQ(item->GetNextLinkedLine(), (*binding)[0]);
    EXPECT_EQ(item->GetPrevLinkedLine(), nullptr);
    EXPECT_TRUE(item->IsUpdated());
    // The item owns its shape: the pattern lists it but does not own it.
    const Shape2DList& owners = editor->patternList[0]->GetInnerShapeOwnerList();
    EXPECT_EQ(std::count(owners.begin(), owners.end(), item->GetBindingShape()), 0);
    ASSERT_EQ(item->GetSeamLinePairGroup().size(), 1u);
    EXPECT_EQ(item->GetSeamLinePairGroup()[0], editor->seamLinePairGroupList[2]);
    EXPECT_TRUE(binding->IsPositionInitialized());
    ASSERT_EQ(editor->trimObjectList.size(), 1u);
    EXPECT_NE(editor->trimObjectList[0]->GetTransformer3D(), nullptr);
    for (const QString& message : capture.messages())
        EXPECT_FALSE(message.contains("not read")) << message.toStdString();

    TSVariantList fabricsReadBack;
    library->SaveFabricList(fabricsReadBack);
    TSVariantMap readBack;
    ASSERT_TRUE(editor->SavePac(readBack));
    for (const char* key : {"listInBinding", "mapPatternList"})
        EXPECT_TRUE(EditorTestFixtures::WithoutDerivedEntries(readBack[key]) ==
                    EditorTestFixtures::WithoutDerivedEntries(written[key]))
            << key;
    // The trim's node and model are new objects with identities of their own.
    EXPECT_TRUE(WithoutIdentities(readBack["listTrimObject"]) ==
                WithoutIdentities(written["listTrimObject"]));
}

// An added garment's binding and trim name the added strip, pattern, shape and sewing.
TEST_F(PatternEditorLoadPacTest, ABindingOfAnAddedGarmentNamesTheAddedPatternsAndSewings)
{
    Binding* const own = AddTeeBinding();
    AddTeeTrim();
    TSVariantMap written;
    ASSERT_TRUE(editor->SavePac(written));
    TSVariantMap root;
    root.addKeyVal("mapPatternEditor", TSVariant(written));
    TSVariantMap ownRecord;
    own->Save(ownRecord, true);

    Load(root, true);

    ASSERT_EQ(editor->patternList.size(), 6u);
    ASSERT_EQ(editor->seamLinePairGroupList.size(), 6u);
    ASSERT_EQ(editor->bindingList.size(), 2u);
    ASSERT_EQ(editor->trimObjectList.size(), 2u);
    Binding* const added = editor->bindingList[1];
    ASSERT_EQ(added->GetBindingItemList().size(), 1u);
    BindingItem* const item = added->GetBindingItemList()[0];
    EXPECT_EQ(item->GetBindingPattern(), editor->patternList[5]);
    EXPECT_EQ(item->GetConnectedPattern(), editor->patternList[3]);
    ASSERT_EQ(item->GetSeamLinePairGroup().size(), 1u);
    EXPECT_EQ(item->GetSeamLinePairGroup()[0], editor->seamLinePairGroupList[5]);

    // Written again, the record differs from the first only by the offset places.
    TSVariantMap again;
    added->Save(again, true);
    TSVariantMap expected = ownRecord;
    expected = WithValue(expected, "listBindingPatternSelfIndex",
                         OneEntryList("uiBindingPatternSelfIndex", TSVariant(uint32_t(5))));
    expected =
        WithValue(expected, "listBindingConnectedPatternSelfIndex",
                  OneEntryList("uiBindingConnectedPatternSelfIndex", TSVariant(uint32_t(3))));
    TSVariantList groups;
    groups.appendVal(OneEntryList("uiBindingSLPGroupSelfIndex", TSVariant(uint32_t(5))));
    expected = WithValue(expected, "listBindingSLPGroupSelfIndex", TSVariant(groups));
    for (const TSVariantMap::Entry& entry : expected) {
        if (entry.key == "listParamLine" || entry.key == "arrPipingSeamLinePairGroup")
            continue;
        EXPECT_TRUE(again[entry.key] == entry.value) << entry.key;
    }
    EXPECT_EQ(ListAt(again, "listParamLine").size(), 1u);

    // The binding and the trim are part of the step.
    editor->Undo();
    EXPECT_EQ(editor->bindingList.size(), 1u);
    EXPECT_EQ(editor->trimObjectList.size(), 1u);
}

// Bindings and trims whose records name what was not read, or are not whole, are dropped
// with a warning; the garment keeps its own.
TEST_F(PatternEditorLoadPacTest, SpoiltBindingAndTrimRecordsAreDroppedWithAWarning)
{
    AddTeeBinding();
    TSVariantMap written;
    ASSERT_TRUE(editor->SavePac(written));
    const TSVariantMap good = MapAt(ListAt(written, "listInBinding"), 0);
    TSVariantList noGroups;
    TSVariantList farGroups;
    farGroups.appendVal(OneEntryList("uiBindingSLPGroupSelfIndex", TSVariant(uint32_t(9))));
    const struct {
        const char* what;
        const char* key;
        TSVariant value;
    } kSpoilt[] = {
        {"no strip list", "listBindingPatternSelfIndex", TSVariant(TSVariantList())},
        {"strip past the patterns", "listBindingPatternSelfIndex",
         OneEntryList("uiBindingPatternSelfIndex", TSVariant(uint32_t(9)))},
        {"strip that is a plain pattern", "listBindingPatternSelfIndex",
         OneEntryList("uiBindingPatternSelfIndex", TSVariant(uint32_t(1)))},
        {"connected pattern past the patterns", "listBindingConnectedPatternSelfIndex",
         OneEntryList("uiBindingConnectedPatternSelfIndex", TSVariant(uint32_t(9)))},
        {"connected pattern without the line or its shape", "listBindingConnectedPatternSelfIndex",
         OneEntryList("uiBindingConnectedPatternSelfIndex", TSVariant(uint32_t(1)))},
        {"shape past the inner shapes", "listBindingShapeSelfIndex",
         OneEntryList("uiBindingShapeSelfIndex", TSVariant(uint32_t(9)))},
        {"shape that is no binding shape", "listBindingShapeSelfIndex",
         OneEntryList("uiBindingShapeSelfIndex", TSVariant(uint32_t(0)))},
        {"shape index of the wrong type", "listBindingShapeSelfIndex",
         OneEntryList("uiBindingShapeSelfIndex", TSVariant(2.0f))},
        {"sewing past the sewings", "listBindingSLPGroupSelfIndex", TSVariant(farGroups)},
        {"no lines", "listParamLine", TSVariant(TSVariantList())},
    };
    for (const auto& spoilt : kSpoilt) {
        SCOPED_TRACE(spoilt.what);
        DebugMessageCapture capture;
        Load(RootWithOneItem(written, "listInBinding", WithValue(good, spoilt.key, spoilt.value)),
             true);
        EXPECT_EQ(editor->bindingList.size(), 1u);
        EXPECT_TRUE(std::any_of(capture.messages().begin(), capture.messages().end(),
                                [](const QString& m) { return m.contains("binding 0 names"); }));
        editor->Undo();
        editor->ClearUnReStackAboveStackPointer();
        EXPECT_EQ(editor->patternList.size(), 3u);
    }

    // A trim whose node holds no model.
    TSVariantMap trim;
    WriteString(trim, "qsTrimName", QStringLiteral("Bead"));
    trim.addKeyVal("mapTF3D", TSVariant(TSVariantMap()));
    DebugMessageCapture capture;
    Load(RootWithOneItem(TSVariantMap(), "listTrimObject", trim), true);
    EXPECT_TRUE(editor->trimObjectList.empty());
    EXPECT_TRUE(std::any_of(capture.messages().begin(), capture.messages().end(),
                            [](const QString& m) { return m.contains("trim object 0 holds"); }));
}

// The optional lists of a binding record fall back to their defaults when absent or of the
// wrong length; a record without the strip's line length keeps the ratio within 1.
TEST_F(PatternEditorLoadPacTest, OptionalBindingListsFallBackToTheirDefaults)
{
    AddTeeBinding();
    TSVariantMap written;
    ASSERT_TRUE(editor->SavePac(written));
    const TSVariantMap good = MapAt(ListAt(written, "listInBinding"), 0);
    TSVariantList twoFlags;
    for (int i = 0; i < 2; ++i) {
        TSVariantMap flag;
        flag.addKeyVal("bBindingItemUpdated", true);
        twoFlags.appendVal(TSVariant(flag));
    }
    const struct {
        const char* what;
        const char* key;
        TSVariant value;
        bool updated;
        bool nextLinked;
        std::size_t sewings;
    } kCases[] = {
        {"no updated flags", "listBindingItemUpdated", TSVariant(TSVariantList()), false, true, 1},
        {"updated flags of the wrong length", "listBindingItemUpdated", TSVariant(twoFlags), false,
         true, 1},
        {"next linked line of -1", "listBindingItemNextLinked",
         OneEntryList("iBindingNextLinkedIndex", TSVariant(int32_t(-1))), true, false, 1},
        {"next linked line of the line count", "listBindingItemNextLinked",
         OneEntryList("iBindingNextLinkedIndex", TSVariant(int32_t(1))), true, false, 1},
        {"no sewing lists", "listBindingSLPGroupSelfIndex", TSVariant(TSVariantList()), true, true,
         0},
    };
    for (const auto& optional : kCases) {
        SCOPED_TRACE(optional.what);
        Load(RootWithOneItem(written, "listInBinding",
                             WithValue(good, optional.key, optional.value)),
             true);
        ASSERT_EQ(editor->bindingList.size(), 2u);
        Binding* const added = editor->bindingList[1];
        ASSERT_EQ(added->GetBindingItemList().size(), 1u);
        BindingItem* const item = added->GetBindingItemList()[0];
        EXPECT_EQ(item->IsUpdated(), optional.updated);
        EXPECT_EQ(item->GetNextLinkedLine() != nullptr, optional.nextLinked);
        EXPECT_EQ(item->GetSeamLinePairGroup().size(), optional.sewings);
        editor->Undo();
        editor->ClearUnReStackAboveStackPointer();
    }

    // Without the strip's line length the stored ratio is held within a whole line; absent
    // properties keep the binding's own.
    TSVariantMap older = good;
    older.remove("fBindingPatternLineLength");
    older.remove("fBindingDiameter");
    older = WithValue(older, "fBindingPatternLineRatio", TSVariant(1.4f));
    Load(RootWithOneItem(written, "listInBinding", older), true);
    ASSERT_EQ(editor->bindingList.size(), 2u);
    const Binding* const added = editor->bindingList[1];
    EXPECT_EQ(added->GetPatternLineRatio(), 1.0f);
    EXPECT_EQ(added->GetPatternLineLength(), 0.0f);
    EXPECT_EQ(added->GetWidth(), Binding().GetWidth());
    EXPECT_EQ(added->GetFoldAngle(), 90);
}

// A trim record without colourways gives the first colourway the model's own material.
TEST_F(PatternEditorLoadPacTest, ATrimWithoutColourwaysTakesItsModelsMaterial)
{
    TrimObject* const own = AddTeeTrim();
    ASSERT_FALSE(own->GetMatShape()->GetMatMeshList().empty());
    Material* const material = own->GetMatShape()->GetMatMeshList().front()->GetMaterial();
    ASSERT_NE(material, nullptr);
    material->SetBaseColor(vec3(0.8f, 0.1f, 0.2f));
    TSVariantMap written;
    ASSERT_TRUE(editor->SavePac(written));
    TSVariantMap trim = MapAt(ListAt(written, "listTrimObject"), 0);
    ASSERT_TRUE(trim.isValid("mapColorwayInfo"));
    trim.remove("mapColorwayInfo");

    Load(RootWithOneItem(TSVariantMap(), "listTrimObject", trim), true);

    ASSERT_EQ(editor->trimObjectList.size(), 2u);
    TrimObject* const loaded = editor->trimObjectList[1];
    EXPECT_EQ(loaded->GetFileName(), own->GetFileName());
    FaceMaterial* const front = loaded->GetFaceMaterial(0u, MATERIAL_FACE_FRONT);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->GetBaseColor(), material->GetBaseColor());
    EXPECT_NE(own->GetFaceMaterial(0u, MATERIAL_FACE_FRONT)->GetBaseColor(),
              material->GetBaseColor())
        << "the saved colourways do not carry the model's colour";
}

// A CAD import reads its data with its own reader: the garment record reader only records
// its step, and a replacing import counts as saved.
TEST_F(PatternEditorLoadPacTest, AnImportRecordsOneStepAndReadsNothing)
{
    const GarmentRoot root = SaveGarmentRoot(*editor, *library);
    for (const int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        PatternFileLoadOption option(false, QStringLiteral("/tmp/garment/tee.dxf"));
        option.SetKind(kind);
        auto group = std::make_unique<UnReMultipleOperations>(editor.get(), QString());
        const int stepsBefore = editor->GetUnReCount();
        editor->LoadPattern(root.Root(), option.GetFilePath(), kGarmentVersion, option, false,
                            group.get());
        EXPECT_EQ(editor->patternList.size(), 2u);
        EXPECT_EQ(editor->seamLinePairGroupList.size(), 2u);
        EXPECT_EQ(editor->GetUnReCount(), stepsBefore + 1);
        EXPECT_EQ(editor->GetLastSaveStackPos(), editor->GetUnReStackPosition());
        EXPECT_EQ(group->Size(), 0u);
    }
}

} // namespace
