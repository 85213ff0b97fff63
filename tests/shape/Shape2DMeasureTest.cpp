// The 2D measure guides of shapes, lines and points on a pattern, and which element's
// record a shape's measure get and set apply to.
#include "ShapeTestSupport.h"

#include "annotation/Measure2D.h"
#include "geometry2d/Point.h"
#include "editor/PatternEditor.h"
#include "mathsim/TSVariantMap.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Tessaline;
using ShapeTestSupport::Square;

namespace {

std::vector<vec2> Rectangle(float x0, float y0, float x1, float y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

} // namespace

// A 140 mm square pattern holding a 100 mm square 20 mm inside its edges, whose centre lies
// 70 mm from each pattern edge.
class MeasureTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        m_Pattern.Shape2D::Create(Square(140), nullptr, true, false, false);
        m_Inner =
            std::make_unique<Shape2D>(Rectangle(20, 20, 120, 120), nullptr, true, false, false);
        m_Inner->SetParentPattern(&m_Pattern);
    }
    void TearDown() override
    {
        Library::GetInstance()->GetRoot().DetachAllChildren();
        Library::DestroyInstance();
    }
    void AddPatternEditor() { Library::GetInstance()->GetRoot().AddChild(&m_Editor); }

    Pattern m_Pattern;
    std::unique_ptr<Shape2D> m_Inner;
    PatternEditor m_Editor;
};

namespace {

float PairLength(const std::vector<vec2>& lines, size_t pair)
{
    return (lines[2 * pair + 1] - lines[2 * pair]).getDistance();
}

} // namespace

TEST_F(MeasureTest, ClosedShapeGetsCentreAndOutLinesWithCombinedLabels)
{
    Measure2D measure;
    for (int i = 0; i < 8; ++i)
        measure.SetShowMeasure(i, true);
    measure.UpdateMeasureToShape(m_Inner.get(), false);
    ASSERT_EQ(measure.GetCenterLines().size(), 8u);
    ASSERT_EQ(measure.GetOutLines().size(), 8u);
    EXPECT_EQ(measure.GetCenterLines()[0], vec2(70, 70));
    EXPECT_EQ(measure.GetCenterLines()[1], vec2(70, 140)); // up
    EXPECT_EQ(measure.GetCenterLines()[3], vec2(0, 70));   // left
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(PairLength(measure.GetCenterLines(), k), 70.0f);
        EXPECT_FLOAT_EQ(PairLength(measure.GetOutLines(), k), 20.0f);
    }
    // The centre lines cover the out lines: only they are drawn, with combined labels.
    std::vector<std::vector<vec2>> drawn;
    measure.GetMeasureLineList(drawn);
    EXPECT_EQ(drawn.size(), 4u);
    std::vector<std::pair<QString, vec2>> labels;
    measure.GetMeasureTextStrAndPos(labels);
    ASSERT_EQ(labels.size(), 4u);
    const int decimals = Library::GetInstance()->GetDecimalForUnit();
    const QString out =
        QString::number(double(Library::GetInstance()->ToDisplayUnit(20)), 'f', decimals);
    const QString centre =
        QString::number(double(Library::GetInstance()->ToDisplayUnit(70)), 'f', decimals);
    EXPECT_EQ(labels[0].first, out + QStringLiteral(" / ") + centre);
    EXPECT_EQ(labels[0].second, vec2(70, 105));
}

TEST_F(MeasureTest, OutLineAloneIsDrawnUntilItsCentreLineCoversIt)
{
    Measure2D measure;
    measure.SetShowOutMeasure(2, true);
    measure.UpdateMeasureToShape(m_Inner.get(), false);
    EXPECT_TRUE(measure.GetCenterLines().empty());
    ASSERT_EQ(measure.GetOutLines().size(), 2u);
    EXPECT_EQ(measure.GetOutLines()[0], vec2(70, 20));
    EXPECT_EQ(measure.GetOutLines()[1], vec2(70, 0));
    std::vector<std::vector<vec2>> drawn;
    measure.GetMeasureLineList(drawn);
    EXPECT_EQ(drawn.size(), 1u);

    measure.SetShowMeasure(2, true);
    measure.UpdateMeasureToShape(m_Inner.get(), false);
    drawn.clear();
    measure.GetMeasureLineList(drawn);
    EXPECT_EQ(drawn.size(), 1u) << "only the centre line";
    EXPECT_EQ(drawn[0][1], vec2(70, 0));
    std::vector<std::pair<QString, vec2>> labels;
    measure.GetMeasureTextStrAndPos(labels);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_TRUE(labels[0].first.contains(QStringLiteral(" / ")));
}

TEST_F(MeasureTest, LengthsNeedAllDirectionsAndMoveTheOriginToALength)
{
    Measure2D measure;
    measure.SetShowMeasure(0, true);
    measure.UpdateMeasureToShape(m_Inner.get(), false);
    EXPECT_EQ(measure.GetMeasureLenth(0, false), 0.0f);
    measure.UpdateMeasureToShape(m_Inner.get(), true);
    for (int k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(measure.GetMeasureLenth(k, false), 70.0f);
    EXPECT_FLOAT_EQ(measure.GetMeasureLenth(3, true), 20.0f);
    EXPECT_EQ(measure.GetMeasureLenth(4, false), 0.0f);
    EXPECT_EQ(measure.GetCenterPosToLength(50, 0, false), vec2(70, 90));
    EXPECT_EQ(measure.GetCenterPosToLength(90, 3, false), vec2(50, 70));
}

TEST_F(MeasureTest, FlagsRoundTripAndOutOfRangeIndicesAreIgnored)
{
    Measure2D measure;
    measure.SetShowMeasure(6, true);
    EXPECT_TRUE(measure.GetShowOutMeasure(2));
    measure.SetShowOutMeasure(6, true);
    measure.SetShowMeasure(8, true);
    measure.SetShowMeasure(-1, true);
    EXPECT_FALSE(measure.GetShowMeasure(8));
    EXPECT_FALSE(measure.GetShowOutMeasure(6));
    measure.SetShowMeasure(1, true);
    TSVariantMap map;
    measure.Save(map);
    bool flag = false;
    EXPECT_TRUE(map.toBool("ShowOutMeasureDown", flag) && flag);
    Measure2D loaded;
    loaded.SetShowMeasure(0, true);
    loaded.Load(map);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(loaded.GetShowMeasure(i), i == 1 || i == 6) << i;
    loaded.Clear();
    EXPECT_FALSE(loaded.GetShowMeasure(1));
}

TEST_F(MeasureTest, OpenOrOutsideShapesGetFewerLines)
{
    Measure2D measure;
    for (int i = 0; i < 8; ++i)
        measure.SetShowMeasure(i, true);
    Shape2D outside(Rectangle(200, 200, 220, 220), nullptr, true, false, false);
    outside.SetParentPattern(&m_Pattern);
    measure.UpdateMeasureToShape(&outside, false);
    EXPECT_TRUE(measure.GetCenterLines().empty());
    EXPECT_TRUE(measure.GetOutLines().empty());

    // An open line from (30, 40) to (60, 40): its end points are offered and the one
    // nearest to the pattern edge in each direction gives the line.
    Shape2D open({{30, 40}, {60, 40}}, nullptr, false, false, false);
    open.SetParentPattern(&m_Pattern);
    measure.UpdateMeasureToShape(&open, false);
    EXPECT_FALSE(measure.GetShowOutMeasure(0));
    EXPECT_TRUE(measure.GetOutLines().empty());
    ASSERT_EQ(measure.GetCenterLines().size(), 8u);
    EXPECT_FLOAT_EQ(PairLength(measure.GetCenterLines(), 0), 100.0f); // up from y 40
    EXPECT_EQ(measure.GetCenterLines()[2], vec2(30, 40));             // left: the start
    EXPECT_EQ(measure.GetCenterLines()[6], vec2(60, 40));             // right: the end
}

TEST_F(MeasureTest, ShapeMeasuresFollowTheSelection)
{
    // Without a pattern editor nothing is read or set.
    m_Inner->GetLineList()[0]->ForceSelect();
    m_Inner->SetMeasureRight(true);
    EXPECT_FALSE(m_Inner->GetLineList()[0]->GetMeasure2D().GetShowMeasure(3));
    AddPatternEditor();

    m_Inner->SetMeasureRight(true);
    EXPECT_TRUE(m_Inner->GetLineList()[0]->GetMeasure2D().GetShowMeasure(3));
    EXPECT_FALSE(m_Inner->GetMeasure2D().GetShowMeasure(3));
    // The selected line answers even when points of other lines are selected.
    m_Inner->GetLineList()[2]->GetStartPt()->ForceSelect();
    EXPECT_TRUE(m_Inner->GetMeasureRight());
    m_Inner->GetLineList()[0]->Unselect();
    EXPECT_FALSE(m_Inner->GetMeasureRight()) << "now the selected point answers";

    // All points and lines selected: the shape's own record, recomputed against the shape.
    m_Inner->GetPointList().SelectAll();
    m_Inner->GetLineList().SelectAll();
    m_Inner->SetMeasureUp(true);
    EXPECT_TRUE(m_Inner->GetMeasureUp());
    EXPECT_EQ(m_Inner->GetMeasure2D().GetCenterLines().size(), 2u);
}

TEST_F(MeasureTest, ControlPointsOfASelectedLineAreLeftAlone)
{
    AddPatternEditor();
    // A second line stays unselected, so the shape is not wholly selected.
    Shape2D curved({{30, 30}, {50, 60}, {70, 30}, {90, 30}}, {0, 1, 0, 0}, nullptr, false, false,
                   false);
    curved.SetParentPattern(&m_Pattern);
    Line* line = curved.GetLineList()[0];
    ASSERT_EQ(line->GetTotalPointSize(), 3u);
    line->ForceSelect();
    for (unsigned long i = 0; i < 3; ++i)
        line->GetPointToIndex(i)->ForceSelect();
    curved.SetMeasureRight(true);
    EXPECT_TRUE(line->GetMeasure2D().GetShowMeasure(3));
    EXPECT_TRUE(line->GetPointToIndex(0)->GetMeasure2D().GetShowMeasure(3));
    EXPECT_FALSE(line->GetPointToIndex(1)->GetMeasure2D().GetShowMeasure(3));
    EXPECT_TRUE(line->GetPointToIndex(2)->GetMeasure2D().GetShowMeasure(3));
    // The end point's measure runs right to the pattern edge.
    const std::vector<vec2>& lines = line->GetPointToIndex(2)->GetMeasure2D().GetCenterLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], vec2(140, 30));
}

TEST_F(MeasureTest, OutMeasureModeNeedsAClosedWhollySelectedInnerShape)
{
    Shape2D* open = new Shape2D({{30, 40}, {60, 40}}, nullptr, false, false, false);
    m_Pattern.AddChild(open);
    open->SetParentPattern(&m_Pattern);
    open->GetPointList().SelectAll();
    open->GetLineList().SelectAll();
    EXPECT_FALSE(m_Inner->IsOutMeasureMode());
    Shape2D* closed = new Shape2D(Rectangle(30, 30, 50, 50), nullptr, true, false, false);
    m_Pattern.AddChild(closed);
    closed->SetParentPattern(&m_Pattern);
    closed->GetPointList().SelectAll();
    EXPECT_FALSE(m_Inner->IsOutMeasureMode()) << "its lines are not selected";
    closed->GetLineList().SelectAll();
    EXPECT_TRUE(m_Inner->IsOutMeasureMode());
    m_Pattern.DetachAllChildren();
    delete open;
    delete closed;
}

TEST_F(MeasureTest, RecordsKeepTheShowFlags)
{
    m_Inner->GetMeasure2D().SetShowMeasure(5, true);
    m_Inner->GetLineList()[1]->GetMeasure2D().SetShowMeasure(2, true);
    m_Inner->GetPointList()[3]->GetMeasure2D().SetShowMeasure(0, true);
    TSVariantMap map;
    m_Inner->SavePac(map);
    QString folder;
    Shape2D loaded;
    ASSERT_TRUE(loaded.LoadPac(map, 300, nullptr, folder, 0));
    EXPECT_TRUE(loaded.GetMeasure2D().GetShowMeasure(5));
    EXPECT_TRUE(loaded.GetLineList()[1]->GetMeasure2D().GetShowMeasure(2));
    EXPECT_TRUE(loaded.GetPointList()[3]->GetMeasure2D().GetShowMeasure(0));
    EXPECT_FALSE(loaded.GetPointList()[2]->GetMeasure2D().GetShowMeasure(0));
}

TEST(MeasureCopyTest, MeasureFlagsAreCopiedFromAShapeOfTheSameLines)
{
    Shape2D source(Square(10), nullptr, true, false, false);
    Shape2D copy(Square(10), nullptr, true, false, false);
    source.GetMeasure2D().SetShowMeasure(1, true);
    source.GetMeasure2D().SetShowOutMeasure(2, true);
    source.GetLineList()[3]->GetMeasure2D().SetShowMeasure(0, true);
    source.GetLineList()[3]->GetEndPt()->GetMeasure2D().SetShowMeasure(3, true);
    copy.CopyMeasure2D(&source);
    EXPECT_TRUE(copy.GetMeasure2D().GetShowMeasure(1));
    EXPECT_TRUE(copy.GetMeasure2D().GetShowOutMeasure(2));
    EXPECT_FALSE(copy.GetMeasure2D().GetShowMeasure(0));
    EXPECT_TRUE(copy.GetLineList()[3]->GetMeasure2D().GetShowMeasure(0));
    EXPECT_TRUE(copy.GetLineList()[3]->GetEndPt()->GetMeasure2D().GetShowMeasure(3));

    // A source of another line count, or a dummy one, changes nothing.
    Shape2D triangle({{0, 0}, {10, 0}, {5, 5}}, nullptr, true, false, false);
    triangle.CopyMeasure2D(&source);
    EXPECT_FALSE(triangle.GetMeasure2D().GetShowMeasure(1));
    Shape2D fresh(Square(10), nullptr, true, false, false);
    source.SetDummy(true);
    fresh.CopyMeasure2D(&source);
    EXPECT_FALSE(fresh.GetMeasure2D().GetShowMeasure(1));
}
