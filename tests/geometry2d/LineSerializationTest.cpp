// The stored forms of a line: variant map, legacy text and binary records, PACX.
#include "LineLegacyWriter.h"
#include "LineTestSupport.h"

#include "annotation/Notch.h"
#include "fileformat/LineElement.h"
#include "fileformat/PointElement.h"
#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <QtCore/QBuffer>
#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>

using namespace Tessaline;

namespace {

// Five shape points, numbered by their place.
class ShapePoints {
  public:
    ShapePoints() : list(true)
    {
        const vec2 at[] = {{0, 0}, {100, 0}, {100, 80}, {0, 80}, {50, 120}};
        for (const vec2& p : at)
            list.push_back(new Point(p, false));
        list.UpdateIndex();
    }
    PointList list;
};

// A line of the kind from point 0 to point 1 with every attribute set away from its default.
std::unique_ptr<Line> MakeFullLine(const PointList& points, int kind)
{
    std::vector<vec2> controls;
    if (kind == LINE_TYPE_QUADRATIC || kind == LINE_TYPE_ARC)
        controls = {{50, 30}};
    else if (kind == LINE_TYPE_SPLINE)
        controls = {{30, 20}, {70, 25}};
    else if (kind == LINE_TYPE_BEZIER)
        controls = {{20, 40}, {80, 40}};
    auto line =
        std::make_unique<Line>(points[0], points[1], nullptr, controls, kind, false,
                               CombinationGID("a.pacx", 7, 42, true, false), CombinationGID());
    if (kind == LINE_TYPE_STRAIGHT)
        line = std::make_unique<Line>(points[0], points[1], nullptr, false,
                                      CombinationGID("a.pacx", 7, 42, true, false));
    line->GetLineGID().SetPatternGID(7);
    if (!line->GetControlPointList().empty()) {
        line->GetControlPointList()[0]->SetGradingPosition({{1, 2}, {3, 4}});
        line->GetControlPointList()[0]->setHandleBindedExceptInstance(true);
    }
    line->GetMeshPointIndexList() = {4, 5, 6};
    line->GetMeshEdgeFlagList() = {true, false, true};
    line->GetSpringIndexList() = {9, 10};
    line->SetUseRubberBand(true);
    line->SetRubberBandK(5000.0f);
    line->SetRubberBandRatio(0.6f);
    line->AddNotch(0.25f);
    line->AddNotch(0.75f);
    line->SetSeamTaping(true);
    line->SetLinePin(2, 17);
    line->SetSideRadius(40);
    line->SetDoubleSide(1);
    line->SetShowStyleLine(false);
    line->SetLineSideGeometry(false);
    line->SetSeamTapingWidth(12.5f);
    return line;
}

std::vector<float> NotchAlphas(const Line& line)
{
    std::vector<float> out;
    for (const Notch* n : line.GetNotchList())
        out.push_back(n->GetAlpha());
    return out;
}

void ExpectSameControlPoints(const Line& a, const Line& b, bool compareKinds, bool sizes = true)
{
    ASSERT_EQ(a.GetPureControlPointCount(), b.GetPureControlPointCount());
    for (size_t i = 0; i < a.GetPureControlPointCount(); ++i) {
        const Point* p = a.GetControlPointList()[i];
        const Point* q = b.GetControlPointList()[i];
        EXPECT_EQ(p->GetPosition(), q->GetPosition()) << i;
        if (sizes) {
            EXPECT_EQ(p->GetGradingPositionList(), q->GetGradingPositionList()) << i;
        }
        if (compareKinds) {
            EXPECT_EQ(p->GetPointType(), q->GetPointType()) << i;
        }
    }
}

// Everything both stored forms keep.
void ExpectSameStoredLine(const Line& a, const Line& b)
{
    EXPECT_EQ(a.GetLineType(), b.GetLineType());
    EXPECT_EQ(a.GetStartPt(), b.GetStartPt());
    EXPECT_EQ(a.GetEndPt(), b.GetEndPt());
    EXPECT_EQ(a.GetLineGID().GetLineGID(), b.GetLineGID().GetLineGID());
    EXPECT_EQ(a.GetLineGID().GetPatternGID(), b.GetLineGID().GetPatternGID());
    EXPECT_EQ(a.GetLineGID().IsMirroredLine(), b.GetLineGID().IsMirroredLine());
    EXPECT_EQ(a.GetMeshPointIndexList(), b.GetMeshPointIndexList());
    EXPECT_EQ(const_cast<Line&>(a).GetMeshEdgeFlagList(),
              const_cast<Line&>(b).GetMeshEdgeFlagList());
    EXPECT_EQ(const_cast<Line&>(a).GetSpringIndexList(), const_cast<Line&>(b).GetSpringIndexList());
    EXPECT_EQ(a.IsRubberBand(), b.IsRubberBand());
    EXPECT_FLOAT_EQ(a.GetRubberBandK(), b.GetRubberBandK());
    EXPECT_FLOAT_EQ(a.GetRubberBandRatio(), b.GetRubberBandRatio());
    EXPECT_EQ(NotchAlphas(a), NotchAlphas(b));
    EXPECT_EQ(a.IsSeamTaping(), b.IsSeamTaping());
    EXPECT_EQ(a.GetAvatarTapeIndex(), b.GetAvatarTapeIndex());
    EXPECT_EQ(a.GetAvatarTapeVertexCount(), b.GetAvatarTapeVertexCount());
    EXPECT_EQ(a.GetDoubleSide(), b.GetDoubleSide());
    EXPECT_EQ(a.IsLineSideGeometry(), b.IsLineSideGeometry());
    EXPECT_FLOAT_EQ(a.GetSeamTapingWidth(), b.GetSeamTapingWidth());
    for (const Notch* n : b.GetNotchList())
        EXPECT_EQ(n->GetNotchLine(), &b);
}

// The map goes through the byte codec as a garment file would carry it.
TSVariantMap ThroughBytes(const TSVariantMap& map)
{
    std::vector<char> bytes;
    EXPECT_TRUE(map.writeToMemory(bytes));
    TSVariantMap back;
    EXPECT_TRUE(back.readFromMemory(bytes));
    return back;
}

class LineMapRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(LineMapRoundTrip, KeepsEveryAttribute)
{
    ShapePoints shape;
    std::unique_ptr<Line> line = MakeFullLine(shape.list, GetParam());
    TSVariantMap map;
    line->SavePac(map, false);
    Line loaded;
    ASSERT_TRUE(loaded.LoadPac(ThroughBytes(map), 300, shape.list, 7));
    ExpectSameStoredLine(*line, loaded);
    EXPECT_EQ(loaded.GetSideRadius(), 0); // side geometry off reads as radius 0
    loaded.SetLineSideGeometry(true);
    EXPECT_EQ(loaded.GetSideRadius(), 40);
    EXPECT_EQ(loaded.IsShowStyleLine(), false);
    // The quadratic record keeps only the head position; the listed kinds keep sizes.
    if (GetParam() == LINE_TYPE_QUADRATIC) {
        ASSERT_EQ(loaded.GetPureControlPointCount(), 1u);
        EXPECT_EQ(loaded.GetControlPointList()[0]->GetPosition(), vec2(50, 30));
    } else {
        ExpectSameControlPoints(*line, loaded, true);
    }
    if (GetParam() == LINE_TYPE_SPLINE || GetParam() == LINE_TYPE_BEZIER) {
        EXPECT_TRUE(loaded.GetControlPointList()[0]->getHandleBinded());
    }
    EXPECT_TRUE(loaded.GetDrawCurvePoints().empty()); // not evaluated by the reader
}

INSTANTIATE_TEST_SUITE_P(EveryKind, LineMapRoundTrip, ::testing::Values(0, 1, 2, 3, 4));

TEST(LineMapRecordTest, KeysFollowTheKind)
{
    ShapePoints shape;
    TSVariantMap straight, quadratic, bezier;
    MakeFullLine(shape.list, LINE_TYPE_STRAIGHT)->SavePac(straight, false);
    MakeFullLine(shape.list, LINE_TYPE_QUADRATIC)->SavePac(quadratic, false);
    MakeFullLine(shape.list, LINE_TYPE_BEZIER)->SavePac(bezier, false);
    for (const char* key : {"listPoint", "uiCtrlPointCnt", "v2HeadCtrlPointPos"})
        EXPECT_FALSE(straight.isValid(key)) << key;
    EXPECT_TRUE(quadratic.isValid("v2HeadCtrlPointPos"));
    EXPECT_FALSE(quadratic.isValid("listPoint"));
    EXPECT_TRUE(bezier.isValid("listPoint"));
    uint32_t count = 0;
    EXPECT_TRUE(bezier.toUInt("uiCtrlPointCnt", count));
    EXPECT_EQ(count, 2u);
}

TEST(LineMapRecordTest, RubberBandOffLoadsTheOffStiffness)
{
    ShapePoints shape;
    std::unique_ptr<Line> line = MakeFullLine(shape.list, LINE_TYPE_STRAIGHT);
    line->SetUseRubberBand(false);
    TSVariantMap map;
    line->SavePac(map, false);
    Line loaded;
    ASSERT_TRUE(loaded.LoadPac(map, 300, shape.list, 7));
    EXPECT_FLOAT_EQ(loaded.GetRubberBandK(), 10000000.0f);
}

// The keys of a straight line from point 0 to point 1, nothing else.
TSVariantMap StraightRecordFromPoint0To1()
{
    TSVariantMap map;
    map.addKeyVal("iLineType", TSVariant(int32_t(0)));
    map.addKeyVal("uiStartPointIndex", TSVariant(uint32_t(0)));
    map.addKeyVal("uiEndPointIndex", TSVariant(uint32_t(1)));
    return map;
}

TEST(LineMapRecordTest, OlderNotchAlphaArrayMakesNotches)
{
    ShapePoints shape;
    TSVariantMap map = StraightRecordFromPoint0To1();
    map.addKeyVal("arrNotchAlpha", TSVariant(TSVariantArray(std::vector<float>{0.1f, 0.9f})));
    Line loaded;
    ASSERT_TRUE(loaded.LoadPac(map, 100, shape.list, 7));
    EXPECT_EQ(NotchAlphas(loaded), (std::vector<float>{0.1f, 0.9f}));
}

// A spline record with its second and third control points at the same place.
TSVariantMap RecordWithDuplicatePoints(int kind)
{
    TSVariantMap map;
    map.addKeyVal("iLineType", TSVariant(int32_t(kind)));
    map.addKeyVal("uiCtrlPointCnt", TSVariant(uint32_t(4)));
    map.addKeyVal("uiStartPointIndex", TSVariant(uint32_t(0)));
    map.addKeyVal("uiEndPointIndex", TSVariant(uint32_t(1)));
    TSVariantList points;
    for (const vec2& p : {vec2(20, 10), vec2(40, 20), vec2(40.2f, 20.1f), vec2(70, 10)}) {
        TSVariantMap entry;
        entry.addKeyVal("v2Position", TSVariant(p));
        points.appendVal(TSVariant(entry));
    }
    map.addKeyVal("listPoint", TSVariant(points));
    return map;
}

TEST(LineMapRecordTest, SplineDropsNearDuplicatePointsBezierKeepsThem)
{
    ShapePoints shape;
    Line spline, bezier;
    ASSERT_TRUE(spline.LoadPac(RecordWithDuplicatePoints(2), 300, shape.list, 7));
    ASSERT_TRUE(bezier.LoadPac(RecordWithDuplicatePoints(3), 300, shape.list, 7));
    ASSERT_EQ(spline.GetPureControlPointCount(), 3u);
    EXPECT_EQ(spline.GetControlPointList()[1]->GetPosition(), vec2(40, 20));
    EXPECT_EQ(spline.GetControlPointList()[2]->GetIndex(), 2);
    EXPECT_EQ(bezier.GetPureControlPointCount(), 4u);
}

TEST(LineMapRecordTest, CorruptRecordsAreRefused)
{
    ShapePoints shape;
    TSVariantMap outside = RecordWithDuplicatePoints(3);
    outside.remove("uiEndPointIndex");
    outside.addKeyVal("uiEndPointIndex", TSVariant(uint32_t(5)));
    TSVariantMap shortList = RecordWithDuplicatePoints(3);
    shortList.remove("uiCtrlPointCnt");
    shortList.addKeyVal("uiCtrlPointCnt", TSVariant(uint32_t(5)));
    for (const TSVariantMap* map : {&outside, &shortList}) {
        Line loaded;
        EXPECT_FALSE(loaded.LoadPac(*map, 300, shape.list, 7));
        EXPECT_EQ(loaded.GetStartPt(), nullptr);
        EXPECT_EQ(loaded.GetPureControlPointCount(), 0u);
    }
}

TEST(LineMapRecordTest, MeshPointEntriesKeepIndicesAndEdgeFlagsPaired)
{
    ShapePoints shape;
    TSVariantMap map = StraightRecordFromPoint0To1();
    // Whole entry, entry without its flag, entry without its index, whole entry.
    struct Entry {
        bool hasIndex;
        uint32_t index;
        bool hasFlag;
        bool flag;
    };
    const Entry entries[] = {{true, 4, true, true},
                             {true, 5, false, true},
                             {false, 6, true, true},
                             {true, 7, true, false}};
    TSVariantList meshPoints;
    for (const Entry& e : entries) {
        TSVariantMap entry;
        if (e.hasIndex)
            entry.addKeyVal("uiMeshPointIndex", TSVariant(e.index));
        if (e.hasFlag)
            entry.addKeyVal("bMeshEdgeList", TSVariant(e.flag));
        meshPoints.appendVal(TSVariant(entry));
    }
    map.addKeyVal("listMeshPoint", TSVariant(meshPoints));
    Line loaded;
    ASSERT_TRUE(loaded.LoadPac(map, 300, shape.list, 7));
    EXPECT_EQ(loaded.GetMeshPointIndexList(), (std::vector<unsigned>{4, 5, 7}));
    EXPECT_EQ(loaded.GetMeshEdgeFlagList(), (std::vector<bool>{true, false, false}));
}

// ---- legacy binary ----

using Geometry2DTestSupport::LegacyWriter;

class LineLegacyRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(LineLegacyRoundTrip, KeepsEveryAttribute)
{
    ShapePoints shape;
    std::unique_ptr<Line> line = MakeFullLine(shape.list, GetParam());
    line->SetSeamTapingWidth(10.0f); // the width is stored from version 260
    LegacyWriter writer;
    writer.Record(*line, 259);
    Line loaded;
    ASSERT_TRUE(loaded.LoadPac(writer.Rewound(), 259, shape.list, 7));
    ExpectSameStoredLine(*line, loaded);
    // The quadratic head is stored without its sizes.
    ExpectSameControlPoints(*line, loaded, false, GetParam() != LINE_TYPE_QUADRATIC);
    EXPECT_EQ(loaded.GetDrawCurvePoints().size(), 0u);
    // Splines and Bezier lines read their control points as spline points, the rest as arc
    // points; the quadratic head keeps its own kind.
    const int kinds[] = {0, 1, 2, 2, 4};
    for (Point* p : loaded.GetControlPointList())
        EXPECT_EQ(p->GetPointType(), kinds[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, LineLegacyRoundTrip, ::testing::Values(0, 1, 2, 3, 4));

TEST(LineLegacyRecordTest, VersionDecidesTheFields)
{
    ShapePoints shape;
    std::unique_ptr<Line> line = MakeFullLine(shape.list, LINE_TYPE_SPLINE);
    line->SetRubberBandK(5000.0f);
    struct Case {
        unsigned version;
        unsigned lineId;
        float stiffness;
        int sideRadius; // read with side geometry switched on
        bool sideGeometry;
    } cases[] = {
        {63, 0, 10000000.0f, 100, false},   {64, 42, 10000000.0f, 100, false},
        {211, 42, 10000000.0f, 100, false}, {212, 42, 5000.0f, 100, false},
        {255, 42, 5000.0f, 80, false},      {257, 42, 5000.0f, 40, true},
    };
    for (const Case& c : cases) {
        LegacyWriter writer;
        writer.Record(*line, c.version);
        Line loaded;
        ASSERT_TRUE(loaded.LoadPac(writer.Rewound(), c.version, shape.list, 7)) << c.version;
        EXPECT_EQ(loaded.GetLineGID().GetLineGID(), c.lineId) << c.version;
        EXPECT_FLOAT_EQ(loaded.GetRubberBandK(), c.stiffness) << c.version;
        EXPECT_EQ(loaded.IsLineSideGeometry(), c.sideGeometry) << c.version;
        loaded.SetLineSideGeometry(true);
        EXPECT_EQ(loaded.GetSideRadius(), c.sideRadius) << c.version;
    }
}

TEST(LineLegacyRecordTest, CorruptRecordsAreRefused)
{
    ShapePoints shape;
    std::unique_ptr<Line> line = MakeFullLine(shape.list, LINE_TYPE_BEZIER);
    {
        LegacyWriter truncated;
        truncated.Put<int32_t>(3).Put<uint32_t>(42).Put<uint32_t>(2).Put<uint32_t>(0);
        Line loaded;
        EXPECT_FALSE(loaded.LoadPac(truncated.Rewound(), 259, shape.list, 7));
        EXPECT_EQ(loaded.GetStartPt(), nullptr);
    }
    {
        PointList onlyStart(false); // the end index 1 lies outside
        onlyStart.push_back(shape.list[0]);
        LegacyWriter outside;
        outside.Record(*line, 259);
        Line loaded;
        EXPECT_FALSE(loaded.LoadPac(outside.Rewound(), 259, onlyStart, 7));
        EXPECT_EQ(loaded.GetPureControlPointCount(), 0u);
    }
    {
        LegacyWriter withFabric;
        withFabric.Record(*line, 261);
        Line loaded;
        EXPECT_FALSE(loaded.LoadPac(withFabric.Rewound(), 261, shape.list, 7));
    }
}

TEST(LineLegacyRecordTest, TextFormReadsKeywords)
{
    ShapePoints shape;
    FILE* file = std::tmpfile();
    std::fputs("CUBIC_BEZIER 2 0 1 20 40 80 40 3 4 5 6 2 9 10 1 5000 0.5 ", file);
    std::rewind(file);
    Line loaded;
    ASSERT_TRUE(loaded.LoadPac(file, 40, shape.list, 7));
    std::fclose(file);
    EXPECT_EQ(loaded.GetLineType(), LINE_TYPE_BEZIER);
    ASSERT_EQ(loaded.GetPureControlPointCount(), 2u);
    EXPECT_EQ(loaded.GetControlPointList()[1]->GetPosition(), vec2(80, 40));
    EXPECT_EQ(loaded.GetControlPointList()[0]->GetPointType(), LINE_TYPE_SPLINE);
    EXPECT_EQ(loaded.GetMeshPointIndexList(), (std::vector<unsigned>{4, 5, 6}));
    EXPECT_EQ(loaded.GetSpringIndexList(), (std::vector<unsigned>{9, 10}));
    EXPECT_TRUE(loaded.IsRubberBand());
    EXPECT_FLOAT_EQ(loaded.GetRubberBandK(), 10000000.0f); // raised below version 212
    EXPECT_FALSE(loaded.IsLineSideGeometry());
}

// ---- PACX ----

TEST(LinePacxTest, PointIndicesRunThroughTheControlPoints)
{
    ShapePoints shape;
    Line line(shape.list[2], shape.list[3], nullptr, {{90, 90}, {60, 95}, {40, 95}, {10, 90}},
              LINE_TYPE_BEZIER, false, CombinationGID("", 7, 42, false, true), CombinationGID());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    unsigned next = 5;
    line.SavePacx(writer, next);
    EXPECT_EQ(next, 9u);
    QXmlStreamReader reader(buffer.data());
    std::vector<unsigned> indices;
    QString gid, type;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("Line")) {
            gid = reader.attributes().value("GID").toString();
            type = reader.attributes().value("Type").toString();
        } else if (reader.name() == QLatin1String("PointIndex")) {
            indices.push_back(reader.attributes().value("Index").toUInt());
        }
    }
    EXPECT_EQ(gid, "42");
    EXPECT_EQ(type, "3");
    EXPECT_EQ(indices, (std::vector<unsigned>{2, 5, 6, 7, 8, 3}));
}

TEST(LinePacxTest, LoadsControlPointsFromTheElement)
{
    ShapePoints shape;
    LineElement element;
    element.type = LINE_TYPE_SPLINE;
    element.gid.SetLineGID(42);
    for (int i = 0; i < 3; ++i) {
        auto* p = new PointElement;
        p->position = shape.list[size_t(i)]->GetPosition();
        p->gradingPositions = {p->position, p->position + vec2(1, 1)};
        element.AddPoint(p);
    }
    CombinationGID pattern("", 7, 0, false, true);
    Line line;
    // The last element of an open outline: its last entry is the end point.
    ASSERT_TRUE(line.LoadPacx(&element, 0, 2, shape.list, false, true, pattern));
    EXPECT_EQ(line.GetLineGID().GetLineGID(), 42u);
    EXPECT_EQ(line.GetLineGID().GetPatternGID(), 7u);
    EXPECT_EQ(line.GetEndPt(), shape.list[2]);
    ASSERT_EQ(line.GetPureControlPointCount(), 1u);
    EXPECT_EQ(line.GetControlPointList()[0]->GetGradingPositionList().size(), 2u);
    EXPECT_EQ(shape.list[1]->GetPointType(), LINE_TYPE_SPLINE);
    // A closing line past the last point ends at point 0.
    Line closing;
    ASSERT_TRUE(closing.LoadPacx(&element, 3, 5, shape.list, true, true, pattern));
    EXPECT_EQ(closing.GetEndPt(), shape.list[0]);
    EXPECT_EQ(closing.GetPureControlPointCount(), 2u);
    Line outside;
    EXPECT_FALSE(outside.LoadPacx(&element, 9, 2, shape.list, true, true, pattern));
}

TEST(LinePacxTest, Save3DWritesTheMeshPointIndices)
{
    ShapePoints shape;
    std::unique_ptr<Line> line = MakeFullLine(shape.list, LINE_TYPE_STRAIGHT);
    FILE* file = std::tmpfile();
    line->Save3D(file);
    std::rewind(file);
    char text[64] = {};
    ASSERT_NE(std::fgets(text, sizeof text, file), nullptr);
    std::fclose(file);
    EXPECT_STREQ(text, "3 4 5 6 ");
}

} // namespace
