// One sewn side of a seam line pair: its kind and copies, the sameness of two sides, the
// outline segments it covers in seam order with their alphas, the mesh point indices along
// the seam, its records (with the legacy forms) and the merge test of a list of seam lines.
#include "sewing/SquareGarment.h"

#include "geometry2d/Segment.h"
#include "meshing/UBP.h"
#include "meshing/UBPOnSegment.h"
#include "mathsim/TSVariantMap.h"
#include "sewing/SewingTestFiles.h"
#include "sewing/SeamLine.h"
#include "sewing/SeamLineList.h"
#include "fileformat/SeamLineElement.h"
#include "shape/Shape2DList.h"

#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Tessaline;
using namespace ParametricLineTestSupport;

using SewingTestFiles::TempFile;
using SewingTestFixtures::SquareGarment;

namespace {

// The placements' alphas of a seam line's segments, in seam order.
std::vector<float> AlphasInSeamOrder(const SeamLine& line)
{
    std::vector<float> out;
    for (Segment* segment : line.GetSegmentList()) {
        const UBPOnSegmentList& list = segment->GetUBPOnSegmentList();
        for (size_t j = 0; j < list.size(); ++j)
            out.push_back(list[line.GetDirection() ? j : list.size() - 1 - j]->GetAlpha());
    }
    return out;
}

} // namespace

TEST(SeamLineTest, CreateGivesASeamLineKindWithClearFlagsAndTheColour)
{
    SquareGarment g;
    SeamLine line;
    line.SetWarning(true);
    line.SetProximityVirtualSeamLine(true);
    g.MakeHalf(line, true);
    EXPECT_EQ(line.GetThickLineType(), ThickParametricLine::THICK_LINE_SEAM_LINE);
    EXPECT_FALSE(line.GetWarning());
    EXPECT_FALSE(line.GetProximityVirtualSeamLine());
    EXPECT_EQ(line.GetColor(), vec3(1, 0, 0));
    EXPECT_EQ(line.GetShape2D(), g.pattern.get());
    EXPECT_EQ(line.GetStartLine(), LineAt(*g.pattern, 0));
}

TEST(SeamLineTest, CopyTakesTheListsAndFlagsAndIgnoresANullSource)
{
    SquareGarment g;
    SeamLine source;
    g.MakeHalf(source, true);
    source.MakeSegmentList(false);
    source.MakeMeshPointIndexList();
    source.SetWarning(true);
    source.SetProximityVirtualSeamLine(true);

    SeamLine copy;
    copy.Initialize();
    copy.Copy(&source);
    EXPECT_EQ(copy.GetSegmentList(), source.GetSegmentList());
    EXPECT_EQ(copy.GetMeshPointIndexList(), source.GetMeshPointIndexList());
    EXPECT_TRUE(copy.GetWarning());
    EXPECT_TRUE(copy.GetProximityVirtualSeamLine());
    EXPECT_TRUE(copy.IsSame(&source));

    copy.Copy(nullptr);
    EXPECT_EQ(copy.GetMeshPointIndexList(), source.GetMeshPointIndexList());
    copy.Copy(&copy);
    EXPECT_EQ(copy.GetMeshPointIndexList(), source.GetMeshPointIndexList());
}

TEST(SeamLineTest, IsSameComparesEndsInEitherOrderWithinOneDirection)
{
    SquareGarment g;
    Line* l0 = LineAt(*g.pattern, 0);
    Line* l1 = LineAt(*g.pattern, 1);
    struct Case {
        const char* name;
        Line* start;
        Line* end;
        float startRatio;
        float endRatio;
        bool direction;
        bool same;
    };
    const Case cases[] = {
        {"identical", l0, l1, 0.25f, 0.5f, true, true},
        {"ends swapped", l1, l0, 0.5f, 0.25f, true, true},
        {"other direction", l0, l1, 0.25f, 0.5f, false, false},
        {"other ratio", l0, l1, 0.25f, 0.5001f, true, false},
        {"other line", l0, LineAt(*g.pattern, 2), 0.25f, 0.5f, true, false},
    };
    SeamLine reference;
    reference.Create(g.pattern.get(), vec3(), l0, l1, 0.25f, 0.5f, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeamLine other;
        other.Create(g.pattern.get(), vec3(), c.start, c.end, c.startRatio, c.endRatio,
                     c.direction);
        EXPECT_EQ(reference.IsSame(&other), c.same);
    }
    EXPECT_FALSE(reference.IsSame(nullptr));
}

TEST(SeamLineTest, CoveredSegmentsAlphasAndMeshPointsFollowTheSeamOrder)
{
    SquareGarment g;
    struct Case {
        bool withOutline;
        std::vector<unsigned> segments;
        std::vector<uint32_t> meshPoints;
    };
    const Case cases[] = {
        {true, {0, 1}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {false, {1, 0}, {8, 7, 6, 5, 4, 3, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.withOutline);
        SeamLine line;
        g.MakeHalf(line, c.withOutline);
        line.MakeSegmentList(false);
        std::vector<Segment*> expected;
        for (unsigned i : c.segments)
            expected.push_back(g.pattern->GetSegmentList()[i]);
        EXPECT_EQ(line.GetSegmentList(), expected);

        std::vector<float> alphas;
        line.GetSegmentAlpha(&alphas, false);
        ASSERT_EQ(alphas.size(), 2u);
        EXPECT_FLOAT_EQ(alphas[0], 0.0f);
        EXPECT_FLOAT_EQ(alphas[1], 0.5f);

        line.MakeMeshPointIndexList();
        EXPECT_EQ(line.GetMeshPointIndexList(), c.meshPoints);
        EXPECT_EQ(line.GetSegmentMeshPointIndex(0, 0), c.meshPoints.front());
        EXPECT_EQ(line.GetPrevSegment(expected[1]), expected[0]);
        EXPECT_EQ(line.GetPrevSegment(expected[0]), nullptr);
        EXPECT_TRUE(line.IsValidSegmentList());
    }
}

TEST(SeamLineTest, UpdateLengthParamForMeshTakesTheCoveredSegmentsEnds)
{
    SquareGarment g;
    // The mesh form of the segments moved a little, as meshing does.
    for (Segment* segment : g.pattern->GetSegmentList())
        for (UBPOnSegment* placement : segment->GetUBPOnSegmentList())
            placement->SetLengthParamForMesh(placement->GetLengthParamForMesh() + 0.01f);
    for (bool withOutline : {true, false}) {
        SCOPED_TRACE(withOutline);
        SeamLine line;
        g.MakeHalf(line, withOutline);
        line.MakeSegmentList(false);
        line.UpdateLengthParamForMesh();
        const float first =
            withOutline ? line.GetLengthParamStart(true) : line.GetLengthParamEnd(true);
        const float last =
            withOutline ? line.GetLengthParamEnd(true) : line.GetLengthParamStart(true);
        EXPECT_FLOAT_EQ(first, 0.01f);
        EXPECT_FLOAT_EQ(last, 0.51f);
        EXPECT_TRUE(line.IsValidSegmentList());
    }
}

TEST(SeamLineTest, MeshQueriesNeedTwoIndicesOnTheSeamLinesOwnPattern)
{
    SquareGarment g;
    SeamLine line;
    g.MakeHalf(line, true);
    line.GetMeshPointIndexList() = {7};
    EXPECT_FALSE(line.HasVertexOnMesh(g.pattern.get(), 7));
    int edge = 5;
    float t = 5.0f;
    EXPECT_EQ(line.GetClosestDistanceAndPoint(vec3(), edge, t), std::numeric_limits<float>::max());
    EXPECT_EQ(edge, -1);
    EXPECT_EQ(t, -1.0f);

    line.GetMeshPointIndexList() = {0, 1, 2};
    EXPECT_TRUE(line.HasVertexOnMesh(g.pattern.get(), 2));
    EXPECT_FALSE(line.HasVertexOnMesh(g.pattern.get(), 3));
    EXPECT_TRUE(line.HasEdgeOnMesh(g.pattern.get(), 2, 1));
    EXPECT_FALSE(line.HasEdgeOnMesh(g.pattern.get(), 0, 2));
    auto other = MakePattern(SquareCorners(), true);
    EXPECT_FALSE(line.HasVertexOnMesh(other.get(), 2));
    EXPECT_FALSE(line.HasEdgeOnMesh(other.get(), 1, 2));

    const vec3 positions[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    g.pattern->ReplacePosition(3, positions);
    EXPECT_FLOAT_EQ(line.GetClosestDistanceAndPoint(vec3(13, 4, 0), edge, t), 3.0f);
    EXPECT_EQ(edge, 1);
    EXPECT_FLOAT_EQ(t, 0.4f);
}

TEST(SeamLineTest, BoundaryPointAlphasRunAlongTheSeamAndNewPointsFollowThePath)
{
    SquareGarment g;
    for (bool withOutline : {true, false}) {
        SCOPED_TRACE(withOutline);
        SeamLine line;
        g.MakeHalf(line, withOutline);
        line.MakeSegmentList(true);
        line.UpdateAlphaForUBPOnSegment(false);
        // Placements of segments 0 and 1 in outline order; eight steps of 1/8 over the half.
        for (unsigned s = 0; s < 2; ++s) {
            const UBPOnSegmentList& list = g.SegmentAt(s)->GetUBPOnSegmentList();
            for (unsigned j = 0; j < list.size(); ++j) {
                const float along = float(4 * s + j) / 8.0f;
                EXPECT_FLOAT_EQ(list[j]->GetAlpha(), withOutline ? along : 1.0f - along)
                    << "segment " << s << " placement " << j;
            }
        }
    }

    // A new-added point keeps its alpha through the pass and is then placed by path length
    // between its non-new neighbours: halfway between 0.2 and 0.4 gives 0.3.
    SeamLine line;
    g.MakeHalf(line, true);
    line.MakeSegmentList(true);
    UBPOnSegmentList& first = g.SegmentAt(0)->GetUBPOnSegmentList();
    first[2]->SetAddedByProximity(true);
    first[2]->SetAlpha(-1.0f);
    line.UpdateAlphaForUBPOnSegment(false);
    EXPECT_EQ(first[2]->GetAlpha(), -1.0f);
    first[1]->SetAlpha(0.2f);
    first[3]->SetAlpha(0.4f);
    line.UpdateAlphaForNewAddedPoint();
    EXPECT_FLOAT_EQ(first[2]->GetAlpha(), 0.3f);
    EXPECT_FLOAT_EQ(first[1]->GetAlpha(), 0.2f);
}

TEST(SeamLineTest, FriendsTakeTheFirstSidesAlphasInSeamOrderAndEndAtOne)
{
    SquareGarment g1;
    SquareGarment g2;
    SeamLine first;
    SeamLine second;
    g1.MakeHalf(first, true);
    g2.MakeHalf(second, false);
    first.MakeSegmentList(true);
    second.MakeSegmentList(true);
    first.UpdateAlphaForUBPOnSegment(false);
    first.UpdateAlphaForUBPOnSegmentFriends(&second);
    // Two segments of five placements each: the joint appears twice with one alpha.
    const std::vector<float> expected = {0, 1, 2, 3, 4, 4, 5, 6, 7, 8};
    const std::vector<float> alphas = AlphasInSeamOrder(second);
    ASSERT_EQ(alphas.size(), expected.size());
    for (size_t k = 0; k < alphas.size(); ++k)
        EXPECT_FLOAT_EQ(alphas[k], expected[k] / 8.0f) << k;

    std::vector<float> segmentAlphas;
    second.GetSegmentAlpha(&segmentAlphas, true);
    EXPECT_EQ(segmentAlphas, (std::vector<float>{0.0f, 0.5f}));
}

TEST(SeamLineTest, ConnectUBPCountsOnlyTheFirstAndTheLastPair)
{
    // Two outlines: their inner boundary points cannot be joined (both are boundary kind),
    // while points already merged count as connected.
    for (bool lastMerged : {true, false}) {
        SCOPED_TRACE(lastMerged);
        SquareGarment g1;
        SquareGarment g2;
        SeamLine first;
        SeamLine second;
        g1.MakeFirstLine(first);
        g2.MakeFirstLine(second);
        g2.PointOf(0, 0)->SetImmediateUBP(g1.PointOf(0, 0));
        if (lastMerged)
            g2.PointOf(0, 4)->SetImmediateUBP(g1.PointOf(0, 4));
        EXPECT_EQ(first.ConnectUBP(&second), lastMerged);
        EXPECT_NE(g2.PointOf(0, 2)->GetRealUBP(), g1.PointOf(0, 2)->GetRealUBP());
    }
}

TEST(SeamLineTest, ProximityAlphasFollowThePathAndSplitWhereTheSidesDiffer)
{
    // The second side has twice the points; every other one is the first side's.
    SquareGarment g1;
    SquareGarment g2(12.5f);
    for (unsigned k = 0; k <= 4; ++k)
        g2.PointOf(0, 2 * k)->SetImmediateUBP(g1.PointOf(0, k));
    SeamLine first;
    SeamLine second;
    g1.MakeFirstLine(first);
    g2.MakeFirstLine(second);
    first.ClearAlphaForProximitySeamLine();
    second.ClearAlphaForProximitySeamLine();
    std::vector<bool> splitFirst;
    std::vector<bool> splitSecond;
    std::vector<float> alphaFirst;
    std::vector<float> alphaSecond;
    first.UpdateAlphaAndSplitForProximitySeamLine(&second, splitFirst, splitSecond, alphaFirst,
                                                  alphaSecond);
    EXPECT_EQ(splitFirst, std::vector<bool>(4, false));
    ASSERT_EQ(alphaFirst.size(), 4u);
    ASSERT_EQ(splitSecond.size(), 8u);
    ASSERT_EQ(alphaSecond.size(), 8u);
    for (unsigned k = 0; k < 8; ++k) {
        if (k < 4) {
            EXPECT_FLOAT_EQ(alphaFirst[k], float(k) / 4.0f);
        }
        EXPECT_EQ(splitSecond[k], k % 2 == 1) << k;
        EXPECT_FLOAT_EQ(alphaSecond[k], float(k) / 8.0f) << k;
    }

    // Only the ends are old points on a virtual seam line; the inner ones must be new.
    EXPECT_FALSE(second.IsValidVirtualSeamLine());
    for (unsigned k = 1; k < 8; ++k)
        g2.SegmentAt(0)->GetUBPOnSegmentList()[k]->SetAddedByProximity(true);
    EXPECT_TRUE(second.IsValidVirtualSeamLine());
}

TEST(SeamLineTest, VariantRecordRoundTripsTheStretchAndTheMeshPoints)
{
    SquareGarment g;
    SeamLine line;
    g.MakeHalf(line, false);
    line.GetMeshPointIndexList() = {4, 3, 2, 1, 0};
    TSVariantMap map;
    line.Save(map);
    EXPECT_TRUE(map.isValid("mapParamLine"));
    EXPECT_TRUE(map.isValid("arrMeshPointIndex"));
    EXPECT_TRUE(map.isValid("mapThickParamLine"));

    SeamLine read;
    ASSERT_TRUE(read.Load(map, 270, &g.garment.editor, 0));
    EXPECT_TRUE(read.IsSame(&line));
    EXPECT_EQ(read.GetMeshPointIndexList(), line.GetMeshPointIndexList());
    EXPECT_EQ(read.GetThickLineType(), ThickParametricLine::THICK_LINE_SEAM_LINE);

    SeamLine empty;
    empty.GetMeshPointIndexList() = {9};
    empty.Load(TSVariantMap(), 270, &g.garment.editor, 0);
    EXPECT_TRUE(empty.GetMeshPointIndexList().empty());
}

TEST(SeamLineTest, LegacyRecordsReadTheMeshPointsByVersionAndRefuseShortOnes)
{
    SquareGarment g;
    SeamLine written;
    g.MakeHalf(written, true);
    const auto binary = [&](uint32_t count, std::vector<uint32_t> indices) {
        TempFile file(std::tmpfile());
        written.ParametricLine::Save(file.get());
        std::fwrite(&count, sizeof count, 1, file.get());
        for (uint32_t index : indices)
            std::fwrite(&index, sizeof index, 1, file.get());
        std::rewind(file.get());
        return file;
    };
    const auto text = [](const char* body) {
        TempFile file(std::tmpfile());
        std::fputs("1 0 0.5 0.25 1 0 2 0 0 1 ", file.get());
        std::fputs(body, file.get());
        std::rewind(file.get());
        return file;
    };
    struct Case {
        const char* name;
        unsigned version;
        TempFile file;
        bool accepted;
        std::vector<uint32_t> meshPoints;
    };
    Case cases[] = {
        {"binary", 50, binary(3, {4, 5, 6}), true, {4, 5, 6}},
        {"binary count beyond the record", 50, binary(1000000, {4, 5}), false, {}},
        {"text", 49, text("\nMeshPointCount: 3\n4 5 6 \n"), true, {4, 5, 6}},
        {"text count beyond the record", 49, text("\nMeshPointCount: 3\n4 5 "), false, {}},
        {"text negative count", 32, text("\nMeshPointCount: -2\n"), false, {}},
        {"before mesh points", 31, text("9 9 9 "), true, {}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeamLine read;
        EXPECT_EQ(read.Load(c.file.get(), c.version, &g.garment.editor, 0), c.accepted);
        EXPECT_EQ(read.GetMeshPointIndexList(), c.meshPoints);
        if (c.accepted) {
            EXPECT_EQ(read.GetShape2D(), g.pattern.get());
            EXPECT_EQ(read.GetStartLine(), LineAt(*g.pattern, 0));
        }
    }
}

TEST(SeamLineTest, NewestLegacyRecordRoundTripsWithTheThickLinePart)
{
    SquareGarment g;
    SeamLine written;
    g.MakeHalf(written, false);
    written.GetMeshPointIndexList() = {8, 7, 6};
    TempFile file(std::tmpfile());
    written.Save(file.get());
    std::fputs("tail", file.get());
    std::rewind(file.get());

    SeamLine read;
    ASSERT_TRUE(read.Load(file.get(), 270, &g.garment.editor, 0));
    EXPECT_TRUE(read.IsSame(&written));
    EXPECT_EQ(read.GetMeshPointIndexList(), written.GetMeshPointIndexList());
    EXPECT_EQ(read.GetThickLineType(), ThickParametricLine::THICK_LINE_SEAM_LINE);
    // The reader stops exactly where the record ends.
    char tail[5] = {};
    EXPECT_EQ(std::fread(tail, 1, 4, file.get()), 4u);
    EXPECT_STREQ(tail, "tail");
}

TEST(SeamLineTest, PacxElementNamesThePatternLinesAndRatiosAndLoadsBack)
{
    SquareGarment g;
    g.pattern->GetGID().SetPatternGID(7);
    for (unsigned i = 0; i < 4; ++i)
        LineAt(*g.pattern, i)->GetLineGID().SetLineGID(100 + i);
    SeamLine written;
    written.Create(g.pattern.get(), vec3(0.5f, 0.25f, 1.0f), LineAt(*g.pattern, 1),
                   LineAt(*g.pattern, 3), 0.375f, 0.625f, false);
    QString xml;
    QXmlStreamWriter writer(&xml);
    written.SavePacx(writer);

    QXmlStreamReader reader(xml);
    ASSERT_TRUE(reader.readNextStartElement());
    EXPECT_EQ(reader.name().toString(), QStringLiteral("SeamLine"));
    const QXmlStreamAttributes line = reader.attributes();
    EXPECT_EQ(line.value("Reverse").toString(), QStringLiteral("false"));
    EXPECT_EQ(line.value("ColorG").toString(), QStringLiteral("0.25"));
    EXPECT_EQ(line.value("RefPatternGID").toString(), QStringLiteral("7"));
    SeamLineElement element;
    element.refPattern.SetPatternGID(line.value("RefPatternGID").toUInt());
    element.isReversed = line.value("Reverse") == QLatin1String("true");
    element.color = vec3(line.value("ColorR").toFloat(), line.value("ColorG").toFloat(),
                         line.value("ColorB").toFloat());
    std::vector<QString> ends;
    while (reader.readNextStartElement()) {
        const QXmlStreamAttributes end = reader.attributes();
        ends.push_back(reader.name().toString());
        const bool isStart = ends.size() == 1;
        (isStart ? element.start : element.end).SetLineGID(end.value("RefLineGID").toUInt());
        (isStart ? element.startRatio : element.endRatio) = end.value("Ratio").toFloat();
        reader.skipCurrentElement();
    }
    EXPECT_EQ(ends, (std::vector<QString>{"SeamStartPoint", "SeamEndPoint"}));

    SeamLine read;
    read.Initialize();
    ASSERT_TRUE(read.LoadPacx(&element, &g.garment.editor));
    EXPECT_TRUE(read.IsSame(&written));
    EXPECT_EQ(read.GetColor(), written.GetColor());

    element.end.SetLineGID(999);
    SeamLine missing;
    missing.Initialize();
    EXPECT_FALSE(missing.LoadPacx(&element, &g.garment.editor));
    EXPECT_EQ(missing.GetShape2D(), nullptr);
}

TEST(SeamLineTest, MetaDataNumbersTheSeamsVerticesFromOne)
{
    SquareGarment g;
    g.pattern->SetIndex(2);
    SeamLine line;
    g.MakeHalf(line, true);
    std::map<PLIndex, unsigned> vertexMap = {{PLIndex(2, 4), 40}, {PLIndex(2, 5), 50}};
    std::map<unsigned, unsigned> offsets = {{2, 1000}};
    struct Case {
        std::vector<uint32_t> meshPoints;
        bool useOffsets;
        const char* written; // the attribute, or null for no element
    };
    const Case cases[] = {
        {{4}, true, nullptr},
        {{4, 5}, true, "1005/1006"},
        {{4, 5}, false, "41/51"},
    };
    for (const Case& c : cases) {
        line.GetMeshPointIndexList() = c.meshPoints;
        QString xml;
        QXmlStreamWriter writer(&xml);
        line.SaveMetaData(writer, vertexMap, offsets, c.useOffsets);
        if (!c.written) {
            EXPECT_TRUE(xml.isEmpty());
            continue;
        }
        writer.writeEndDocument();
        QXmlStreamReader reader(xml);
        ASSERT_TRUE(reader.readNextStartElement());
        EXPECT_EQ(reader.name().toString(), QStringLiteral("SeamLine"));
        EXPECT_EQ(reader.attributes().value("MeshPointIndexes").toString(),
                  QString::fromLatin1(c.written));
    }
}

TEST(SeamLineTest, ShapeListCreateMovesTheStretchToTheShapeAtTheSamePlace)
{
    SquareGarment g1;
    SquareGarment g2;
    auto other = MakePattern(SquareCorners(), true);
    SeamLine source;
    source.Create(g1.pattern.get(), vec3(0, 1, 0), LineAt(*g1.pattern, 1), LineAt(*g1.pattern, 2),
                  0.25f, 0.5f, false);
    Shape2DList from(false);
    Shape2DList to(false);
    from.push_back(other.get());
    from.push_back(g1.pattern.get());
    to.push_back(other.get());
    to.push_back(g2.pattern.get());
    SeamLine moved;
    ASSERT_TRUE(moved.Create(from, &source, nullptr, to));
    EXPECT_EQ(moved.GetShape2D(), g2.pattern.get());
    EXPECT_EQ(moved.GetStartLine(), LineAt(*g2.pattern, 1));
    EXPECT_EQ(moved.GetEndLine(), LineAt(*g2.pattern, 2));
    EXPECT_EQ(moved.GetStartRatio(), 0.25f);
    EXPECT_FALSE(moved.GetDirection());
    EXPECT_EQ(moved.GetColor(), vec3(0, 1, 0));

    to.pop_back();
    EXPECT_THROW(moved.Create(from, &source, nullptr, to), std::exception);
}

TEST(SeamLineListTest, IsMergeableChainsSpansAndRefusesGapsAndClosedOutlines)
{
    // Spans on a square, a quarter of the outline per line.
    auto pattern = MakePattern(SquareCorners(), true);
    const auto seam = [&](float from, float to, bool direction) {
        auto line = std::make_unique<SeamLine>();
        const auto at = [&](float p, Line*& l, float& r) {
            const unsigned index = unsigned(p / 0.25f) % 4;
            l = LineAt(*pattern, index);
            r = (p - 0.25f * float(index)) / 0.25f;
        };
        Line* start = nullptr;
        Line* end = nullptr;
        float startRatio = 0;
        float endRatio = 0;
        at(direction ? from : to, start, startRatio);
        at(direction ? to : from, end, endRatio);
        line->Create(pattern.get(), vec3(), start, end, startRatio, endRatio, direction);
        return line;
    };
    struct Span {
        float from;
        float to;
        bool direction;
    };
    struct Case {
        const char* name;
        std::vector<Span> spans;
        bool mergeable;
        float start;
        float end;
        unsigned firstSpan; // index in spans of the span the list begins with
    };
    const Case cases[] = {
        {"three in a row, one gap within tolerance",
         {{0.5005f, 0.7f, true}, {0.1f, 0.3f, true}, {0.3f, 0.5f, false}},
         true,
         0.1f,
         0.7f,
         1},
        {"a gap too wide", {{0.1f, 0.3f, true}, {0.302f, 0.5f, true}}, false, 0, 0, 0},
        {"closing the outline", {{0.8f, 0.2f, true}, {0.2f, 0.8f, true}}, false, 0, 0, 0},
        {"wrapping past the start", {{0.9f, 0.1f, true}, {0.7f, 0.9f, true}}, true, 0.7f, 1.1f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<SeamLine>> lines;
        SeamLineList list(false);
        for (const Span& s : c.spans) {
            lines.push_back(seam(s.from, s.to, s.direction));
            list.push_back(lines.back().get());
        }
        float start = -1;
        float end = -1;
        EXPECT_EQ(list.IsMergeable(start, end), c.mergeable);
        EXPECT_NEAR(start, c.start, 1e-5f);
        EXPECT_NEAR(end, c.end, 1e-5f);
        if (c.mergeable) {
            EXPECT_EQ(list.front(), lines[c.firstSpan].get());
        }
    }
    SeamLineList empty(false);
    float start = -1;
    float end = -1;
    EXPECT_FALSE(empty.IsMergeable(start, end));
    EXPECT_EQ(start, 0.0f);
}
