// The shape's PACX exchange piece, its refresh from a re-imported PACX outline and its
// piece of the material shape's metadata.
#include "ShapePacxTestSupport.h"
#include "ShapeTestSupport.h"

#include "annotation/Notch.h"
#include "geometry2d/CombinationGID.h"
#include "pattern/Pattern.h"

#include <QtCore/QBuffer>
#include <QtCore/QXmlStreamWriter>

#include <gtest/gtest.h>

using namespace Tessaline;
using ShapeTestSupport::ParsedPacxShape;
using ShapeTestSupport::Square;

namespace {

QByteArray WritePacx(Shape2D& shape, bool asInternalShape, bool world)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("Piece"));
    shape.SavePacx(writer, asInternalShape, world);
    writer.writeEndElement();
    writer.writeEndDocument();
    return buffer.data();
}

bool LoadParsed(Shape2D& target, ParsedPacxShape& parsed, bool closed)
{
    std::vector<ThickParametricLineElement*> none;
    return target.LoadPacx(nullptr, parsed.gid, parsed.matrix, parsed.lines, parsed.notches, none,
                           none, 0.0f, true, parsed.hole, closed);
}

// Every line kind in one closed outline: quadratic, spline, Bezier and arc, two sizes per
// point and an identity per line.
std::unique_ptr<Shape2D> MakeEveryKindShape()
{
    const std::vector<vec2> positions = {{0, 0},   {10, -5}, {20, 0}, {25, 5}, {25, 15},
                                         {20, 20}, {15, 25}, {5, 25}, {0, 20}, {-5, 10}};
    const std::vector<int> kinds = {0, 1, 0, 2, 2, 0, 3, 3, 0, 4};
    std::vector<std::vector<vec2>> grading;
    for (const vec2& p : positions)
        grading.push_back({p, p * 1.1f});
    auto shape = std::make_unique<Shape2D>(positions, kinds, nullptr, true, true, false, grading);
    shape->SetGID(CombinationGID(QString(), 40, 0, false, true));
    for (size_t i = 0; i < shape->GetLineList().size(); ++i)
        shape->GetLineList()[i]->SetLineUID(
            CombinationGID(QString(), 40, 31 + unsigned(i), false, true));
    shape->GetLineList()[2]->AddNotch(0.25f)->SetGID(CombinationGID(QString(), 77, 0, false, true));
    return shape;
}

void ExpectSameOutline(const Shape2D& loaded, const Shape2D& source)
{
    const LineList& before = source.GetLineList();
    const LineList& after = loaded.GetLineList();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.IsClosed(), before.IsClosed());
    EXPECT_EQ(loaded.GetPointList().size(), source.GetPointList().size());
    for (size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(after[i]->GetLineType(), before[i]->GetLineType());
        EXPECT_EQ(after[i]->GetLineGID().GetLineGID(), before[i]->GetLineGID().GetLineGID());
        EXPECT_EQ(after[i]->GetStartPt()->GetPosition(), before[i]->GetStartPt()->GetPosition());
        EXPECT_EQ(after[i]->GetEndPt()->GetPosition(), before[i]->GetEndPt()->GetPosition());
        EXPECT_EQ(after[i]->GetStartPt()->GetGradingPositionList(),
                  before[i]->GetStartPt()->GetGradingPositionList());
        EXPECT_EQ(after[i]->GetStartPt()->GetPointType(), 0);
        EXPECT_TRUE(loaded.GetPointList().IsIncluded(after[i]->GetEndPt()));
        const PointList& controlsBefore = before[i]->GetControlPointList();
        const PointList& controlsAfter = after[i]->GetControlPointList();
        ASSERT_EQ(controlsAfter.size(), controlsBefore.size());
        for (size_t c = 0; c < controlsBefore.size(); ++c) {
            EXPECT_EQ(controlsAfter[c]->GetPosition(), controlsBefore[c]->GetPosition());
            EXPECT_EQ(controlsAfter[c]->GetGradingPositionList(),
                      controlsBefore[c]->GetGradingPositionList());
        }
    }
}

} // namespace

TEST(Shape2DPacxTest, PieceRoundTripsEveryLineKindWithGradingNotchesAndIdentities)
{
    auto shape = MakeEveryKindShape();
    mat3 placement;
    placement.setTranslation(vec3(30, 40, 0));
    shape->SetMatrix(placement);

    const QByteArray xml = WritePacx(*shape, true, false);
    ParsedPacxShape parsed(xml, true);
    ASSERT_FALSE(parsed.indexOutOfRange);
    ASSERT_TRUE(parsed.internalShape);
    EXPECT_EQ(parsed.gid.GetPatternGID(), 40u);
    EXPECT_TRUE(parsed.hole);
    EXPECT_FLOAT_EQ(parsed.matrix[6], 30.0f);
    EXPECT_FLOAT_EQ(parsed.matrix[7], 40.0f);
    // The notch is written in world coordinates, against its line's identity.
    ASSERT_EQ(parsed.notches.size(), 1u);
    EXPECT_EQ(parsed.notches[0]->refLine.GetLineGID(), 33u);
    EXPECT_EQ(parsed.notches[0]->refLine.GetPatternGID(), 40u);
    const vec2 notchAt = placement * shape->GetLineList()[2]->GetPositionFromAlpha(0.25f);
    EXPECT_NEAR(parsed.notches[0]->position.x, notchAt.x, 1e-3f);

    Shape2D loaded;
    ASSERT_TRUE(LoadParsed(loaded, parsed, true));
    EXPECT_TRUE(loaded.IsHole());
    EXPECT_EQ(loaded.GetGID().GetPatternGID(), 40u);
    EXPECT_EQ(loaded.GetTranslation(), vec2(30, 40));
    ExpectSameOutline(loaded, *shape);
    const std::vector<Notch*>& notches = loaded.GetLineList()[2]->GetNotchList();
    ASSERT_EQ(notches.size(), 1u);
    EXPECT_FLOAT_EQ(notches[0]->GetAlpha(), 0.25f);
    EXPECT_EQ(notches[0]->GetGID().GetPatternGID(), 77u);
    EXPECT_TRUE(loaded.GetOwnedPointList().IsIncluded(loaded.GetPointList().back()));
}

TEST(Shape2DPacxTest, OpenInnerLineKeepsItsEndPoint)
{
    Shape2D inner({{5, 5}, {10, 12}, {15, 5}, {25, 5}}, {0, 2, 0, 0}, nullptr, false, false, false);
    ASSERT_EQ(inner.GetLineList().size(), 2u);
    ParsedPacxShape parsed(WritePacx(inner, false, false), true);
    EXPECT_FALSE(parsed.internalShape);
    Shape2D loaded;
    ASSERT_TRUE(LoadParsed(loaded, parsed, false));
    ExpectSameOutline(loaded, inner);
    EXPECT_FALSE(loaded.GetLineList().IsClosed());
    // Lines that had no identity were given one when written.
    EXPECT_NE(inner.GetLineList()[0]->GetLineGID().GetLineGID(), 0u);
}

TEST(Shape2DPacxTest, WorldPieceHasTheIdentityTransformAndWorldPoints)
{
    Shape2D shape(Square(10), nullptr, true, false, false);
    mat3 placement;
    placement.setTranslation(vec3(100, 0, 0));
    shape.SetMatrix(placement);
    ParsedPacxShape parsed(WritePacx(shape, true, true), true);
    EXPECT_EQ(parsed.matrix[0], 1.0f);
    EXPECT_EQ(parsed.matrix[6], 0.0f);
    ASSERT_EQ(parsed.points.size(), 4u);
    EXPECT_EQ(parsed.points[2]->position, vec2(110, 10));
    EXPECT_EQ(parsed.points[2]->gradingPositions.front(), vec2(110, 10));
    EXPECT_NE(shape.GetGID().GetPatternGID(), 0u);
}

TEST(Shape2DPacxTest, PointCoordinatesHaveSixSignificantDigits)
{
    Shape2D shape({{1.23456789f, 0}, {10, 0}, {10, 1234.5678f}}, nullptr, true, false, false);
    const QByteArray xml = WritePacx(shape, false, false);
    EXPECT_TRUE(xml.contains("X=\"1.23457\"")) << xml.constData();
    EXPECT_TRUE(xml.contains("Y=\"1234.57\"")) << xml.constData();
    EXPECT_FALSE(xml.contains("1.234568")) << xml.constData();
}

TEST(Shape2DPacxTest, ElementsShortOfTheirPointsAreRefused)
{
    struct Case {
        const char* name;
        size_t line;
        size_t keep;
        bool closed;
    };
    // The quadratic (line 0) needs its control point; the last line of an open outline its
    // end point.
    const Case cases[] = {{"curve without control point", 0, 1, true},
                          {"open outline without its end", 3, 1, false},
                          {"line without points", 1, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto shape = MakeEveryKindShape();
        ParsedPacxShape parsed(WritePacx(*shape, true, false), c.closed);
        LineElement* element = parsed.lines[c.line];
        while (element->points.size() > c.keep) {
            PointElement::MinusRefer(element->points.back());
            element->points.pop_back();
        }
        Shape2D loaded;
        EXPECT_FALSE(LoadParsed(loaded, parsed, c.closed));
        EXPECT_TRUE(loaded.GetPointList().empty());
        EXPECT_TRUE(loaded.GetLineList().empty());
    }
}

TEST(Shape2DPacxTest, RefreshKeepsTheLinesWhoseIdentityMatches)
{
    const auto identities = [](std::initializer_list<unsigned> ids) {
        std::vector<CombinationGID> out;
        for (unsigned id : ids)
            out.emplace_back(QString(), 5, id, false, false);
        return out;
    };
    Shape2D shape(Square(10), {0, 0, 0, 0}, nullptr, true, false, false,
                  identities({11, 12, 13, 14}), {});
    CombinationGID own(QString(), 5, 0, false, false);
    shape.SetGID(own);
    // As imported: the lines carry the shape's pattern id.
    shape.GetLineList().SetPatternGID(5);
    const std::vector<Line*> before(shape.GetLineList().begin(), shape.GetLineList().end());
    // The re-imported outline is larger and its second line is a curve with a new identity.
    Shape2D imported({{0, 0}, {20, 0}, {25, 10}, {20, 20}, {0, 20}}, {0, 0, 2, 0, 0}, nullptr, true,
                     false, false, identities({11, 99, 13, 14}), {});
    imported.SetGID(own);
    ParsedPacxShape parsed(WritePacx(imported, false, false), false);

    CombinationGID other(QString(), 6, 0, false, false);
    mat3 unused;
    bool changed = false;
    shape.UpdatePacx(other, unused, parsed.lines, false, false, true, changed, 0);
    EXPECT_FALSE(changed);
    EXPECT_EQ(shape.GetLineList()[1], before[1]);

    shape.UpdatePacx(own, unused, parsed.lines, false, false, true, changed, 0);
    EXPECT_TRUE(changed);
    const LineList& after = shape.GetLineList();
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[2], before[2]);
    EXPECT_EQ(after[3], before[3]);
    EXPECT_NE(after[1], before[1]);
    EXPECT_EQ(after[1]->GetLineGID().GetLineGID(), 99u);
    EXPECT_EQ(after[1]->GetLineType(), 2);
    EXPECT_EQ(after[0]->GetEndPt()->GetPosition(), vec2(20, 0));
    EXPECT_TRUE(after.IsClosed());
    EXPECT_EQ(shape.GetModifMode(), 6);
    // The line that left the outline is still owned by the shape.
    EXPECT_NE(shape.GetOwnedLineList().GetIndex(before[1]), 0xFFFFFFFFu);

    changed = false;
    shape.UpdatePacx(own, unused, parsed.lines, true, true, true, changed, 0);
    EXPECT_TRUE(changed) << "the hole flag changed";
    EXPECT_TRUE(shape.IsHole());
}

TEST(Shape2DPacxTest, MetadataListsTheMeshPointsOfLinesWithTwoOrMore)
{
    Pattern pattern;
    pattern.SetIndex(2);
    Shape2D shape(Square(10), nullptr, true, false, false);
    shape.SetParentPattern(&pattern);
    shape.SetInnerRestSineAngle(0.5f);
    shape.GetLineList()[0]->GetMeshPointIndexList() = {3, 4, 5};
    shape.GetLineList()[1]->GetMeshPointIndexList() = {5};
    shape.GetLineList()[2]->GetMeshPointIndexList() = {5, 6};

    const auto write = [&](bool useOffsets) {
        std::map<unsigned, unsigned> offsets = {{2, 100}};
        std::map<PLIndex, unsigned> indexMap = {
            {PLIndex(2, 3), 30}, {PLIndex(2, 4), 40}, {PLIndex(2, 5), 50}, {PLIndex(2, 6), 60}};
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QXmlStreamWriter writer(&buffer);
        shape.SaveMetatData(writer, offsets, indexMap, useOffsets);
        return QString::fromUtf8(buffer.data());
    };
    const QString withOffsets = write(true);
    EXPECT_TRUE(withOffsets.contains(QStringLiteral("FoldAngle=\"0.5\"")));
    EXPECT_TRUE(withOffsets.contains(QStringLiteral("RenderFold=\"true\"")));
    EXPECT_TRUE(withOffsets.contains(QStringLiteral("MeshPointIndexes=\"104/105/106\"")));
    EXPECT_TRUE(withOffsets.contains(QStringLiteral("MeshPointIndexes=\"106/107\"")));
    EXPECT_EQ(withOffsets.count(QStringLiteral("<Line")), 2);
    const QString mapped = write(false);
    EXPECT_TRUE(mapped.contains(QStringLiteral("MeshPointIndexes=\"31/41/51\"")));
    EXPECT_TRUE(mapped.contains(QStringLiteral("MeshPointIndexes=\"51/61\"")));
}

TEST(Shape2DPacxTest, PieceEndsWithItsStitchesAndThenItsOuterSeamAllowances)
{
    // Thick lines name the piece they lie on: the shape is a pattern's outline.
    Pattern shape;
    shape.Shape2D::Create(Square(10), nullptr, true, false, false);
    ShapeTestSupport::AddThickLine(shape, 13, 0, 0.0f, 1.0f);
    ShapeTestSupport::AddThickLine(shape, 3, 1);
    ShapeTestSupport::AddThickLine(shape, 7, 2);
    ShapeTestSupport::AddThickLine(shape, 3, 3);
    const QByteArray xml = WritePacx(shape, true, false);
    const int firstStitch = xml.indexOf("<Decorstitch");
    const int secondStitch = xml.indexOf("<Decorstitch", firstStitch + 1);
    const int allowance = xml.indexOf("<SeamAllowance");
    ASSERT_GE(firstStitch, 0) << xml.constData();
    EXPECT_GT(secondStitch, firstStitch);
    EXPECT_GT(allowance, secondStitch) << "the allowances follow the stitches";
    EXPECT_EQ(xml.count("<SeamAllowance"), 1);
    EXPECT_LT(allowance, xml.lastIndexOf("</InternalShape>"));
    EXPECT_GT(firstStitch, xml.lastIndexOf("<Line")) << "after the lines";
    EXPECT_FALSE(xml.contains("ThickLineType=\"7\"")) << "outline puckering is not exported";
}
