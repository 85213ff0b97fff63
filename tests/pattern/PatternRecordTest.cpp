#include "pattern/PatternTestSupport.h"
#include "shape/ShapeTestSupport.h"

#include "support/DialogDriver.h"

#include "annotation/Annotation2D.h"
#include "fabric/FabricLibrary.h"
#include "fabric/PatternPhysicalProperty.h"
#include "fabric/ResGarmentData.h"
#include "fabric/Pin.h"
#include "fileformat/PatternFileLoadOption.h"
#include "geometry2d/Point.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"

#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Tessaline;
using namespace PatternTestSupport;

namespace {

constexpr unsigned kVersion = 1200;

// Reads map into a fresh piece; withMesh gives the piece the square mesh first (the mesh
// itself belongs to the fabric-shape record).
struct Reading {
    explicit Reading(bool withMesh)
    {
        if (withMesh)
            MakeSquareMesh(pattern, 10);
    }
    bool Read(const TSVariantMap& map, unsigned version = kVersion, bool hd = false)
    {
        return pattern.LoadPac(map, option, version, 0, 0, library, 0, 0, 0, TS_MESSAGE_INFORMATION,
                               hd);
    }
    Pattern pattern;
    PatternFileLoadOption option{false, QStringLiteral("/tmp/garment/front.qgar")};
    FabricLibrary library;
};

Shape2D* NewInnerShape(const vec2& at, bool hole)
{
    std::vector<vec2> points = {at, at + vec2(2, 0), at + vec2(2, 2), at + vec2(0, 2)};
    return new Shape2D(points, {0, 0, 0, 0}, nullptr, true, hole, false);
}

void Replace(TSVariantMap& map, const char* key, TSVariant value)
{
    map.remove(key);
    map.addKeyVal(key, std::move(value));
}

} // namespace

TEST(PatternRecordTest, PieceWithInnerShapesAndGradingRoundTrips)
{
    Pattern source;
    MakeGradedSquare(source, 10);
    MakeSquareMesh(source, 10);
    source.AddInnerShape(NewInnerShape({2, 2}, true));
    source.AddInnerShape(NewInnerShape({6, 6}, false));
    source.SetDraped(true);
    source.SetParticleDistance(7.5f);
    source.SetAdditionalRenderingThickness(0.4f);
    source.SetReinforced(true);
    source.SetSuperimposed(true);
    source.SetCategoryForDXF(QStringLiteral("Front"));
    source.SetQuantityForDXF(2);
    source.SetGradeRuleName(QStringLiteral("Women"));
    source.SetDefaultGradingSize(1);
    source.SetSymmetricSewing(false);
    source.SetRegularMesh(true);
    source.SetLayer(2);
    source.GetArrangementPoint().SetPanName(QStringLiteral("Torso"));
    source.GetArrangementPoint().SetNormalizedPosition(0.25f, 0.5f);
    mat4 offset;
    offset[12] = 12.0f;
    source.SetOffsetMatrix(offset);
    source.GetPosition3DArray()[2] = vec3(1, 2, 3);
    PatternPhysicalProperty partial;
    source.AddTriangleListPair({&partial, {1}});
    auto* memo = new Annotation2D(&source, QStringLiteral("Cut 2\nlining"), vec2(7, 2), 0);
    memo->SetFontSize(24);
    source.AddMemo(memo);

    TSVariantMap map;
    source.SavePac(map, false);
    Reading reading(true);
    ASSERT_TRUE(reading.Read(ThroughCodec(map)));
    Pattern& loaded = reading.pattern;

    EXPECT_EQ(loaded.GetName(), source.GetName());
    EXPECT_TRUE(loaded.IsDraped());
    EXPECT_FLOAT_EQ(loaded.GetParticleDistance(), 7.5f);
    EXPECT_FLOAT_EQ(loaded.GetAdditionalRenderingThickness(), 0.4f);
    EXPECT_TRUE(loaded.IsReinforced());
    EXPECT_TRUE(loaded.GetSuperimposed());
    EXPECT_EQ(loaded.GetCategoryForDXF(), QStringLiteral("Front"));
    EXPECT_EQ(loaded.GetQuantityForDXF(), 2u);
    EXPECT_EQ(loaded.GetGradeRuleName(), QStringLiteral("Women"));
    EXPECT_EQ(loaded.GetDefalutGradingSize(), 1u);
    EXPECT_FALSE(loaded.IsSymmetricSewing());
    EXPECT_TRUE(loaded.IsRegularMesh());
    EXPECT_EQ(loaded.GetLayer(), 2);
    EXPECT_EQ(loaded.GetArrangement().GetPanName(), QStringLiteral("Torso"));
    EXPECT_FLOAT_EQ(loaded.GetArrangement().GetNormalizedHeight(), 0.5f);
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(loaded.GetOffsetMatrix()[i], offset[i]);
    EXPECT_EQ(loaded.GetPosition3DArray()[2], vec3(1, 2, 3));
    EXPECT_EQ(loaded.GetPosition3DArray()[1], vec3(10, 0, 5));
    EXPECT_FALSE(loaded.IsFirstMeshing());

    // The outline with its grading positions.
    ASSERT_EQ(loaded.GetPointList().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(loaded.GetPointList()[i]->GetPosition(), source.GetPointList()[i]->GetPosition());
        EXPECT_EQ(loaded.GetPointList()[i]->GetGradingPositionList(),
                  source.GetPointList()[i]->GetGradingPositionList());
    }
    // The inner shapes, as children of the piece and in both lists.
    ASSERT_EQ(loaded.GetInnerShapes().size(), 2u);
    EXPECT_EQ(loaded.GetInnerShapeList().size(), 2u);
    EXPECT_TRUE(loaded.GetInnerShapes()[0]->IsHole());
    EXPECT_FALSE(loaded.GetInnerShapes()[1]->IsHole());
    EXPECT_EQ(loaded.GetInnerShapes()[1]->GetParentPattern(), &loaded);
    EXPECT_EQ(loaded.GetInnerShapes()[1]->GetPointList()[0]->GetPosition(),
              source.GetInnerShapes()[1]->GetPointList()[0]->GetPosition());
    EXPECT_EQ(loaded.GetInnerShapeOwnerList().size(), 2u);
    EXPECT_TRUE(loaded.GetInnerShapeOwnerList().OwnsElements());
    // The partial property, made by the reader and kept by the piece.
    ASSERT_EQ(loaded.GetTriangleListPairs().size(), 1u);
    EXPECT_EQ(loaded.GetTriangleListPairs()[0].second, (std::vector<unsigned>{1}));
    ASSERT_EQ(loaded.GetLoadedPhysicalProperties().size(), 1u);
    EXPECT_EQ(loaded.GetTriangleListPairs()[0].first, loaded.GetLoadedPhysicalProperties()[0]);
    EXPECT_EQ(loaded.GetTriangleListPairVertexLists()[0], (std::vector<unsigned>{0, 2, 3}));
    // The memo, anchored on the lower right triangle.
    ASSERT_EQ(loaded.GetMemoList().size(), 1u);
    const Annotation2D* read = loaded.GetMemoList()[0];
    EXPECT_EQ(read->GetText(), QStringLiteral("Cut 2\nlining"));
    EXPECT_EQ(read->GetPosition(), vec2(7, 2));
    EXPECT_EQ(read->GetType(), 0);
    EXPECT_EQ(read->GetFontSize(), 24u);
    EXPECT_EQ(read->GetMeshTriangleIndex(), 0);
    EXPECT_EQ(read->GetWidth(), memo->GetWidth());
    EXPECT_EQ(loaded.GetMemoOwnerList().size(), 1u);
    EXPECT_TRUE(loaded.GetMemoOwnerList().OwnsElements());
    // One steam colour per 2D vertex.
    EXPECT_EQ(loaded.GetSteamColorBuffer().size(), 4u);
}

TEST(PatternRecordTest, PinsRoundTripAndRaiseTheNextFreeGroup)
{
    Library* library = Library::GetInstance();
    library->SetPinGroupIndex(0);
    Pattern source;
    MakeSquareMesh(source, 10);
    source.AddPin(new Pin(0.25f, 1, 6, source.m_ID));
    source.AddPin(new Pin(vec2(4, 5), 3, 2, source.m_ID));
    source.GetPinList()[0]->Attach(1, 7, vec3(0.2f, 0.3f, 0.5f), 20, 12);
    TSVariantMap map;
    source.SavePac(map, false);

    Reading reading(true);
    ASSERT_TRUE(reading.Read(ThroughCodec(map)));
    const PinList& pins = reading.pattern.GetPinList();
    ASSERT_EQ(pins.size(), 2u);
    EXPECT_FLOAT_EQ(pins[0]->GetAlpha(), 0.25f);
    EXPECT_EQ(pins[0]->GetLocalPointIndex(), 1u);
    EXPECT_EQ(pins[0]->GetGroupIndex(), 6u);
    EXPECT_TRUE(pins[0]->IsAttached());
    EXPECT_EQ(pins[1]->GetPositionInPattern(), vec2(4, 5));
    EXPECT_EQ(pins[1]->GetGroupIndex(), 2u);
    EXPECT_EQ(pins[1]->GetPatternID(), reading.pattern.m_ID);
    EXPECT_EQ(reading.pattern.GetPinOwnerList().size(), 2u);
    EXPECT_TRUE(reading.pattern.GetPinOwnerList().OwnsElements());
    // The next pin made gets a group of its own.
    EXPECT_EQ(library->GetPinGroupIndex(), 7);
}

TEST(PatternRecordTest, ParticleDistanceFromOldAndNewKeys)
{
    const float registryDefault = Library::GetInstance()->GetDefaultParticleDistance();
    struct Case {
        const char* name;
        std::vector<float> array; // "arrEdgeLengthArray", none when empty
        bool hasEdgeLength;
        float edgeLength;
        bool hd;
        float expected;
    };
    const Case cases[] = {
        {"neither key", {}, false, 0.0f, false, registryDefault},
        {"edge length below the minimum", {}, true, 0.5f, false, 0.8f},
        {"edge length", {}, true, 6.0f, false, 6.0f},
        {"HD entry negative falls back to the first", {10.0f, -1.0f}, true, 3.0f, true, 10.0f},
        {"HD entry", {10.0f, 4.0f}, false, 0.0f, true, 4.0f},
        {"normal entry", {10.0f, 4.0f}, false, 0.0f, false, 10.0f},
        {"three entries count as absent", {10.0f, 4.0f, 2.0f}, true, 3.0f, true, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSVariantMap map;
        if (!c.array.empty())
            map.addKeyVal("arrEdgeLengthArray", TSVariantArray(c.array.data(), c.array.size()));
        if (c.hasEdgeLength)
            map.addKeyVal("fEdgeLength", c.edgeLength);
        Reading reading(false);
        ASSERT_TRUE(reading.Read(ThroughCodec(map), kVersion, c.hd));
        EXPECT_FLOAT_EQ(reading.pattern.GetParticleDistance(), c.expected);
    }
}

TEST(PatternRecordTest, OldEdgeLengthsGoToTheRegistrysResolutionData)
{
    const float lengths[] = {10.0f, 4.0f};
    TSVariantMap map;
    map.addKeyVal("arrEdgeLengthArray", TSVariantArray(lengths, 2));
    // Garment files are read while the registry runs.
    Library::GetInstance();
    Reading reading(false);
    ASSERT_TRUE(reading.Read(map, kVersion, false));
    const unsigned id = ResGarmentData::IdentityOf(&reading.pattern);
    // The edge length the resolution data of one old-file resolution keeps for the piece.
    auto edgeLengthOf = [id](bool second) {
        ResGarmentData* data = Library::GetInstance()->GetAddedResGarmentDataFromOldFile(second);
        for (const auto& entry : data->GetPatternPropertyList())
            if (entry.patternId == id)
                return entry.edgeLength;
        return -100.0f;
    };
    EXPECT_FLOAT_EQ(edgeLengthOf(false), 10.0f);
    EXPECT_FLOAT_EQ(edgeLengthOf(true), 4.0f);
    EXPECT_FLOAT_EQ(reading.pattern.GetParticleDistance(), 10.0f);
    Library::DestroyInstance();
}

TEST(PatternRecordTest, FlagsMissingFromOlderRecords)
{
    struct Case {
        const char* name;
        unsigned version;
        const char* regularMeshKey; // null: none
        bool symmetricSewing;
        bool regularMesh;
    };
    const Case cases[] = {
        {"version 1000 sews symmetric halves", 1000, nullptr, true, false},
        {"version 999 does not", 999, nullptr, false, false},
        {"the writer's regular-mesh key", 1000, "bRegularMesh", true, true},
        {"the older regular-mesh key", 1000, "bRemeshing", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSVariantMap map;
        if (c.regularMeshKey)
            map.addKeyVal(c.regularMeshKey, true);
        Reading reading(false);
        ASSERT_TRUE(reading.Read(map, c.version));
        EXPECT_EQ(reading.pattern.IsSymmetricSewing(), c.symmetricSewing);
        EXPECT_EQ(reading.pattern.IsRegularMesh(), c.regularMesh);
    }
}

TEST(PatternRecordTest, WrittenOnlyKeysAndAPieceWithoutVertices)
{
    Pattern source;
    source.SetVisibility3D(false);
    TSVariantMap map;
    source.SavePac(map, false);
    EXPECT_FALSE(map.isValid("baPosition3D"));
    uint32_t gid = 1;
    EXPECT_TRUE(map.toUInt("uiPatternGID", gid));
    EXPECT_EQ(gid, source.GetGID().GetPatternGID());
    Replace(map, "uiPatternGID", TSVariant(uint32_t(4242)));

    Reading reading(false);
    ASSERT_TRUE(reading.Read(ThroughCodec(map)));
    EXPECT_TRUE(reading.pattern.IsVisibility3D());
    EXPECT_NE(reading.pattern.GetGID().GetPatternGID(), 4242u);
    EXPECT_EQ(reading.pattern.GetPosition3DArray(), nullptr);
    EXPECT_EQ(reading.pattern.GetLegacySimulationVertexIndex(), nullptr);
}

TEST(PatternRecordTest, ThreeDPositionsOfAMeshedPieceWithoutTheKeyAreAZeroedArray)
{
    Pattern source;
    MakeSquareMesh(source, 10);
    TSVariantMap map;
    source.SavePac(map, false);
    map.remove("baPosition3D");
    Reading reading(false);
    ASSERT_TRUE(reading.Read(map));
    ASSERT_NE(reading.pattern.GetPosition3DArray(), nullptr);
    EXPECT_EQ(reading.pattern.GetVertexCount3D(), 4u);
    EXPECT_EQ(reading.pattern.GetPosition3DArray()[3], vec3(0, 0, 0));
    EXPECT_NE(reading.pattern.GetLegacySimulationVertexIndex(), nullptr);
}

TEST(PatternRecordTest, InconsistentRecordsAreRefusedWithAMessage)
{
    struct Case {
        const char* name;
        std::function<void(TSVariantMap&)> spoil;
    };
    const Case cases[] = {
        {"3D positions one vertex short",
         [](TSVariantMap& map) {
             Replace(map, "baPosition3D", TSVariant(std::vector<char>(3 * 12, 0)));
         }},
        {"3D positions not whole vertices",
         [](TSVariantMap& map) {
             Replace(map, "baPosition3D", TSVariant(std::vector<char>(4 * 12 + 5, 0)));
         }},
        {"partial fabric beyond the triangles",
         [](TSVariantMap& map) {
             TSVariantMap pair;
             TSVariantMap property;
             PatternPhysicalProperty().Save(property);
             pair.addKeyVal("mapTriangleListPPPPairFirst", std::move(property));
             const uint32_t triangles[] = {0, 2};
             pair.addKeyVal("arrTriangleListPairSecond", TSVariantArray(triangles, 2));
             TSVariantList pairs;
             pairs.appendVal(std::move(pair));
             Replace(map, "listTriangleListPair", TSVariant(std::move(pairs)));
         }},
        {"steamed triangle beyond the triangles",
         [](TSVariantMap& map) {
             const int32_t indices[] = {1, 2};
             Replace(map, "arrSteamTriangleIndex", TSVariantArray(indices, 2));
         }},
        {"pin beyond the vertices",
         [](TSVariantMap& map) {
             TSVariantMap pin;
             Pin(vec2(1, 1), 4, 0, 0).Save(pin);
             TSVariantList pins;
             pins.appendVal(std::move(pin));
             Replace(map, "listPin", TSVariant(std::move(pins)));
         }},
        {"negative steamed triangle",
         [](TSVariantMap& map) {
             const int32_t indices[] = {-1};
             Replace(map, "arrSteamTriangleIndex", TSVariantArray(indices, 1));
         }},
        {"inner shape line naming a missing point",
         [](TSVariantMap& map) {
             TSVariantList shapes;
             ASSERT_TRUE(map.toList("listInnerShape", shapes));
             TSVariantMap shape;
             ASSERT_TRUE(shapes[0].toMap(shape));
             TSVariantList lines;
             ASSERT_TRUE(shape.toList("listLine", lines));
             TSVariantMap line;
             ASSERT_TRUE(lines[0].toMap(line));
             Replace(line, "uiEndPointIndex", TSVariant(uint32_t(99)));
             TSVariantList spoiled;
             spoiled.appendVal(std::move(line));
             Replace(shape, "listLine", TSVariant(std::move(spoiled)));
             TSVariantList list;
             list.appendVal(std::move(shape));
             Replace(map, "listInnerShape", TSVariant(std::move(list)));
         }},
    };
    Library* library = Library::GetInstance();
    const bool shown = library->IsShowMessageBox();
    library->SetShowMessageBox(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pattern source;
        MakeGradedSquare(source, 10);
        MakeSquareMesh(source, 10);
        source.AddInnerShape(NewInnerShape({2, 2}, true));
        TSVariantMap map;
        source.SavePac(map, false);
        c.spoil(map);

        QorTestSupport::DialogDriver driver("OK");
        Reading reading(true);
        EXPECT_FALSE(reading.Read(ThroughCodec(map)));
        ASSERT_EQ(driver.SeenDialogs().size(), 1u);
        EXPECT_TRUE(driver.SeenDialogs()[0].message.contains(QStringLiteral("could not be read")));
    }
    library->SetShowMessageBox(shown);
}

TEST(PatternRecordTest, ThickLinesOfThePieceAndOfItsInnerShapesRoundTrip)
{
    struct Placed {
        int kind;
        size_t line;
        float from, to;
    };
    const Placed onPiece[] = {
        {3, 0, 0.25f, 0.75f}, {7, 1, 0.0f, 0.5f}, {13, 2, 0.0f, 1.0f}, {14, 3, 0.4f, 0.6f}};
    const auto place = [](Shape2D& shape, const Placed& p) {
        ShapeTestSupport::AddThickLine(shape, p.kind, p.line, p.from, p.to);
    };
    Pattern source;
    MakeGradedSquare(source, 10);
    MakeSquareMesh(source, 10);
    for (const Placed& p : onPiece)
        place(source, p);
    Shape2D* inner = NewInnerShape({4, 4}, false);
    source.AddInnerShape(inner);
    const Placed onInner = {3, 2, 0.1f, 0.9f};
    place(*inner, onInner);

    TSVariantMap map;
    source.SavePac(map, false);
    Reading reading(true);
    ASSERT_TRUE(reading.Read(ThroughCodec(map)));
    Pattern& loaded = reading.pattern;

    const auto expectPlaced = [](Shape2D& shape, const Placed& p) {
        SCOPED_TRACE(p.kind);
        const std::vector<ThickParametricLine*> lines =
            ShapeTestSupport::ThickLinesOf(shape, p.kind);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]->GetThickLineType(), p.kind);
        EXPECT_EQ(lines[0]->GetShape2D(), &shape);
        EXPECT_EQ(lines[0]->GetStartLine(), shape.GetLineList()[p.line]);
        EXPECT_FLOAT_EQ(lines[0]->GetStartRatio(), p.from);
        EXPECT_FLOAT_EQ(lines[0]->GetEndRatio(), p.to);
    };
    for (const Placed& p : onPiece)
        expectPlaced(loaded, p);
    ASSERT_EQ(loaded.GetInnerShapes().size(), 1u);
    expectPlaced(*loaded.GetInnerShapes()[0], onInner);
    EXPECT_TRUE(ShapeTestSupport::ThickLinesOf(*loaded.GetInnerShapes()[0], 13).empty());
}
