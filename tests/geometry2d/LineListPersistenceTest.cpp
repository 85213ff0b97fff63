// Line list storage and the rebuilding of an outline from reloaded data.
#include "fileformat/LineElement.h"
#include "fileformat/PointElement.h"
#include "geometry2d/LineList.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "shape/Shape2D.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>

using namespace Tessaline;

namespace {

CombinationGID Gid(unsigned line)
{
    return CombinationGID("garment.amx", 5, line, false, false);
}

struct OutlineLine {
    unsigned gid;
    int type;
    std::vector<vec2> controls;
};

// A closed outline through corners: line k from corner k to corner k + 1 (the last back to
// corner 0), each of the given kind and identity.
void BuildOutline(Shape2D& shape, const std::vector<vec2>& corners,
                  const std::vector<OutlineLine>& lines)
{
    for (const vec2& c : corners)
        shape.AddPoint(new Point(c, false), true);
    PointList& points = shape.GetPointList();
    for (size_t k = 0; k < lines.size(); ++k) {
        Point* a = points[k];
        Point* b = points[(k + 1) % points.size()];
        Line* line = lines[k].controls.empty()
                         ? new Line(a, b, nullptr, false, Gid(lines[k].gid), Gid(lines[k].gid),
                                    shape.GetGID())
                         : new Line(a, b, nullptr, lines[k].controls, lines[k].type, false,
                                    Gid(lines[k].gid), Gid(lines[k].gid), shape.GetGID());
        shape.GetLineList().push_back(line);
    }
    shape.UpdateIndex();
    shape.ReflectShapeModification(false, false);
}

// The garment outline before editing: a 200 x 100 panel with a curved side and a curved
// top.
void BuildPanel(Shape2D& shape)
{
    BuildOutline(shape, {{0, 0}, {200, 0}, {200, 100}, {0, 100}},
                 {{1, LINE_TYPE_STRAIGHT, {}},
                  {2, LINE_TYPE_QUADRATIC, {{215, 50}}},
                  {3, LINE_TYPE_SPLINE, {{150, 110}, {50, 110}}},
                  {4, LINE_TYPE_STRAIGHT, {}}});
}

void ExpectClosedChain(const Shape2D& shape)
{
    const LineList& lines = shape.GetLineList();
    ASSERT_FALSE(lines.empty());
    for (size_t k = 0; k < lines.size(); ++k)
        EXPECT_EQ(lines[k]->GetEndPt(), lines[(k + 1) % lines.size()]->GetStartPt()) << k;
    EXPECT_EQ(shape.GetPointList().size(), lines.size());
}

TEST(LineListStorageTest, VariantListKeepsOrderAndCount)
{
    Shape2D shape;
    BuildPanel(shape);
    TSVariantList list;
    shape.GetLineList().SavePac(list, false);
    list.appendVal(TSVariant(int32_t(3))); // not a map
    LineList loaded;
    loaded.SetOwnsElements(true);
    ASSERT_TRUE(loaded.LoadPac(list, 300, shape.GetPointList(), 5));
    ASSERT_EQ(loaded.size(), 5u);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(loaded[k]->GetLineGID().GetLineGID(), unsigned(k + 1));
        EXPECT_EQ(loaded[k]->GetStartPt(), shape.GetLineList()[k]->GetStartPt());
    }
    EXPECT_EQ(loaded[2]->GetPureControlPointCount(), 2u);
    EXPECT_EQ(loaded[4]->GetStartPt(), nullptr); // the default line
}

TEST(LineListStorageTest, LegacyCountIsTextUpToVersion49AndRawAfter)
{
    Shape2D shape;
    BuildPanel(shape);
    FILE* text = std::tmpfile();
    std::fputs("LineCount: 2\nLINE 0 1 0 STRAIGHT 1 2 0 \n", text);
    std::rewind(text);
    LineList fromText;
    fromText.SetOwnsElements(true);
    ASSERT_TRUE(fromText.LoadPac(text, 30, shape.GetPointList(), 5));
    std::fclose(text);
    ASSERT_EQ(fromText.size(), 2u);
    EXPECT_EQ(fromText[1]->GetEndPt(), shape.GetPointList()[2]);

    FILE* binary = std::tmpfile();
    const int32_t count = 1;
    const int32_t kind = 0;
    const uint32_t fields[] = {3, 0, 0, 0}; // start 3, end 0, no mesh points, no springs
    const unsigned char off = 0;
    const float band[] = {1.0f, 0.8f};
    std::fwrite(&count, 4, 1, binary);
    std::fwrite(&kind, 4, 1, binary);
    std::fwrite(fields, 4, 4, binary);
    std::fwrite(&off, 1, 1, binary);
    std::fwrite(band, 4, 2, binary);
    std::rewind(binary);
    LineList fromBinary;
    fromBinary.SetOwnsElements(true);
    ASSERT_TRUE(fromBinary.LoadPac(binary, 50, shape.GetPointList(), 5));
    std::fclose(binary);
    ASSERT_EQ(fromBinary.size(), 1u);
    EXPECT_EQ(fromBinary[0]->GetStartPt(), shape.GetPointList()[3]);
    EXPECT_EQ(fromBinary[0]->GetEndPt(), shape.GetPointList()[0]);
}

// PACX elements with the given numbers of point entries over a list of eight points.
class PacxElements {
  public:
    explicit PacxElements(const std::vector<int>& entries) : points(true)
    {
        for (int i = 0; i < 8; ++i)
            points.push_back(new Point(vec2(float(i) * 10, 0), false));
        for (int n : entries) {
            auto element = std::make_unique<LineElement>();
            element->type = LINE_TYPE_SPLINE;
            for (int k = 0; k < n; ++k)
                element->AddPoint(new PointElement);
            elements.push_back(element.get());
            owned.push_back(std::move(element));
        }
    }
    PointList points;
    std::vector<LineElement*> elements;
    std::vector<std::unique_ptr<LineElement>> owned;
};

TEST(LineListStorageTest, PacxElementsCoverConsecutivePointRanges)
{
    for (bool closed : {false, true}) {
        PacxElements pacx({3, 2, 3});
        LineList lines;
        lines.SetOwnsElements(true);
        CombinationGID gid;
        ASSERT_TRUE(lines.LoadPacx(nullptr, pacx.elements, pacx.points, closed, gid));
        ASSERT_EQ(lines.size(), 3u);
        const PointList& p = pacx.points;
        EXPECT_EQ(lines[0]->GetStartPt(), p[0]);
        EXPECT_EQ(lines[0]->GetEndPt(), p[3]);
        EXPECT_EQ(lines[1]->GetStartPt(), p[3]);
        EXPECT_EQ(lines[1]->GetEndPt(), p[5]);
        EXPECT_EQ(lines[2]->GetStartPt(), p[5]);
        // Open: 5 to 7; closed: 5 to 8, which closes on point 0.
        EXPECT_EQ(lines[2]->GetEndPt(), closed ? p[0] : p[7]) << closed;
    }
}

// ---- reload matching ----

class ReloadTest : public ::testing::Test {
  protected:
    // The reloaded data as a freshly imported outline of its own.
    void Reload(const std::vector<vec2>& corners, const std::vector<OutlineLine>& lines,
                bool& changed)
    {
        Shape2D imported;
        BuildOutline(imported, corners, lines);
        // A default line (as a corrupt record leaves) has nothing to place and is passed over.
        imported.GetLineList().push_back(new Line());
        // The shape code empties the point list before the reload; the old points stay alive
        // until then only for the old lines' sake.
        old.push_back(std::make_unique<PointList>(true));
        old.back()->assign(shape.GetPointList().begin(), shape.GetPointList().end());
        shape.GetPointList().clear();
        shape.GetLineList().UpdateAmx(imported.GetLineList(), &shape, true, changed);
        shape.UpdateIndex();
        shape.ReflectShapeModification(false, false);
    }

    std::vector<Line*> Objects() const
    {
        return std::vector<Line*>(shape.GetLineList().begin(), shape.GetLineList().end());
    }

    Shape2D shape;
    std::vector<std::unique_ptr<PointList>> old;
};

TEST_F(ReloadTest, SameDataKeepsEveryLine)
{
    BuildPanel(shape);
    const std::vector<Line*> before = Objects();
    bool changed = false;
    Reload({{0, 0}, {200, 0}, {200, 100}, {0, 100}},
           {{1, LINE_TYPE_STRAIGHT, {}},
            {2, LINE_TYPE_QUADRATIC, {{215, 50}}},
            {3, LINE_TYPE_SPLINE, {{150, 110}, {50, 110}}},
            {4, LINE_TYPE_STRAIGHT, {}}},
           changed);
    EXPECT_FALSE(changed);
    EXPECT_EQ(Objects(), before);
    ExpectClosedChain(shape);
    EXPECT_EQ(shape.GetPointList()[2]->GetPosition(), vec2(200, 100));
    EXPECT_EQ(shape.GetLineList()[2]->GetControlPointList()[1]->GetPosition(), vec2(50, 110));
}

TEST_F(ReloadTest, EditedOutlineKeepsMatchedLinesAndMakesNewOnes)
{
    BuildPanel(shape);
    const std::vector<Line*> before = Objects();
    bool changed = false;
    // Edited elsewhere: the side curve moved out, the top became a Bezier curve, and a new
    // straight line (id 9) was cut into the left side.
    Reload({{0, 0}, {200, 0}, {200, 100}, {0, 100}, {0, 60}},
           {{1, LINE_TYPE_STRAIGHT, {}},
            {2, LINE_TYPE_QUADRATIC, {{230, 50}}},
            {3, LINE_TYPE_BEZIER, {{150, 130}, {50, 130}}},
            {9, LINE_TYPE_STRAIGHT, {}},
            {4, LINE_TYPE_STRAIGHT, {}}},
           changed);
    EXPECT_TRUE(changed);
    const std::vector<Line*> after = Objects();
    ASSERT_EQ(after.size(), 5u);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(after[2], before[2]);
    EXPECT_EQ(after[4], before[3]);
    EXPECT_EQ(after[3]->GetLineGID().GetLineGID(), 9u);
    EXPECT_EQ(after[3]->GetLineGID().GetPatternGID(), shape.GetGID().GetPatternGID());
    ExpectClosedChain(shape);
    EXPECT_EQ(after[1]->GetControlPointList()[0]->GetPosition(), vec2(230, 50));
    EXPECT_EQ(after[2]->GetLineType(), LINE_TYPE_BEZIER);
    EXPECT_EQ(after[2]->GetControlPointList()[0]->GetPointType(), LINE_TYPE_BEZIER);
    EXPECT_EQ(after[3]->GetStartPt()->GetPosition(), vec2(0, 100));
    EXPECT_EQ(after[3]->GetEndPt()->GetPosition(), vec2(0, 60));
    // Points made for the new line carry its kind, those of kept lines kind 0.
    EXPECT_EQ(after[3]->GetEndPt()->GetPointType(), LINE_TYPE_STRAIGHT);
    EXPECT_EQ(after[1]->GetEndPt()->GetPointType(), 0);
    // The kept Bezier line is evaluated from its new handles.
    EXPECT_FALSE(after[2]->GetDrawCurvePoints().empty());
    EXPECT_NEAR(after[2]->GetPositionFromAlpha(0.5f).y, 122.5f, 1.0f);
}

TEST_F(ReloadTest, ClosedSingleBezierKeepsOnePointOnlyWhenMatched)
{
    const std::vector<OutlineLine> loop = {{7, LINE_TYPE_BEZIER, {{0, 50}, {100, 50}}}};
    // One shape point: the loop starts and ends on it.
    shape.AddPoint(new Point(vec2(50, 0), false), true);
    shape.GetLineList().push_back(new Line(shape.GetPointList()[0], shape.GetPointList()[0],
                                           nullptr, loop[0].controls, LINE_TYPE_BEZIER, false,
                                           Gid(7), Gid(7), shape.GetGID()));
    Line* const kept = shape.GetLineList()[0];
    // The reloaded loop, as a line whose start and end points are two points at one place.
    Shape2D imported;
    imported.AddPoint(new Point(vec2(50, 0), false), true);
    imported.AddPoint(new Point(vec2(50, 0), false), true);
    for (unsigned id : {7u, 8u}) {
        imported.GetLineList().DeleteAll(true);
        imported.GetLineList().push_back(new Line(
            imported.GetPointList()[0], imported.GetPointList()[1], nullptr, loop[0].controls,
            LINE_TYPE_BEZIER, false, Gid(id), Gid(id), imported.GetGID()));
        old.push_back(std::make_unique<PointList>(true));
        old.back()->assign(shape.GetPointList().begin(), shape.GetPointList().end());
        shape.GetPointList().clear();
        bool changed = false;
        shape.GetLineList().UpdateAmx(imported.GetLineList(), &shape, true, changed);
        EXPECT_EQ(changed, id == 8u);
        EXPECT_EQ(shape.GetPointList().size(), id == 7u ? 1u : 2u);
        EXPECT_EQ(shape.GetLineList()[0] == kept, id == 7u);
    }
}

TEST(LineListReloadPacxTest, TakesThePositionsOfTheChosenSize)
{
    Shape2D shape;
    BuildPanel(shape);
    const std::vector<Line*> before(shape.GetLineList().begin(), shape.GetLineList().end());
    PointList oldPoints(true);
    oldPoints.assign(shape.GetPointList().begin(), shape.GetPointList().end());
    shape.GetPointList().clear();
    // The same panel in two sizes, the second 10 mm wider.
    const std::vector<vec2> corners = {{0, 0}, {200, 0}, {200, 100}, {0, 100}};
    std::vector<PointElement*> points;
    for (const vec2& c : corners) {
        auto* p = new PointElement;
        p->position = c;
        p->gradingPositions = {c, c.x > 0 ? c + vec2(10, 0) : c};
        points.push_back(p);
    }
    std::vector<std::unique_ptr<LineElement>> owned;
    std::vector<LineElement*> elements;
    for (unsigned k = 0; k < 4; ++k) {
        owned.push_back(std::make_unique<LineElement>());
        owned.back()->gid = Gid(k + 1);
        // As the shape code does before a reload: the element takes the shape's pattern id.
        owned.back()->gid.SetPatternGID(shape.GetGID().GetPatternGID());
        owned.back()->AddPoint(points[k]);
        owned.back()->AddPoint(points[(k + 1) % 4]);
        elements.push_back(owned.back().get());
    }
    bool changed = false;
    shape.GetLineList().UpdatePacx(elements, &shape, true, changed, 1);
    EXPECT_FALSE(changed);
    EXPECT_EQ(std::vector<Line*>(shape.GetLineList().begin(), shape.GetLineList().end()), before);
    ExpectClosedChain(shape);
    EXPECT_EQ(shape.GetPointList()[1]->GetPosition(), vec2(210, 0));
    EXPECT_EQ(shape.GetPointList()[1]->GetGradingPositionList().size(), 2u);
    // The curves became straight lines.
    EXPECT_EQ(before[1]->GetLineType(), LINE_TYPE_STRAIGHT);
}

} // namespace
