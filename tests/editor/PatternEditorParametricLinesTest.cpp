// Parametric lines kept on a shape while lines under them are split, merged back or
// replaced, and the undo record that exchanges their ends again.

#include "TeeGarment.h"

#include "editor/ParamDataForShapeModif.h"
#include "geometry2d/CombinationGID.h"
#include "geometry2d/LineList.h"
#include "geometry2d/Point.h"
#include "geometry2d/PointList.h"
#include "sewing/SeamLine.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewing/SeamLinePairList.h"
#include "sewingstyle/ParametricLineGroup.h"
#include "sewingstyle/ThickParametricLine.h"
#include "shape/UndoShapePointLine.h"
#include "trim/Binding.h"
#include "trim/Piping.h"
#include "undo/UnReMergeLine.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace Tessaline;

constexpr float kSamePlace = 0.01f; // millimetres

// World positions of both ends of a parametric line.
std::pair<vec2, vec2> EndPositions(const ParametricLine& line)
{
    const mat3 toWorld = const_cast<ParametricLine&>(line).GetShape2D()->GetLtoW();
    return {toWorld * line.GetStartPosition(), toWorld * line.GetEndPosition()};
}

void ExpectSamePlace(const vec2& expected, const vec2& actual)
{
    EXPECT_LT((expected - actual).norm(), kSamePlace)
        << "(" << expected.x << ", " << expected.y << ") became (" << actual.x << ", " << actual.y
        << ")";
}

void ExpectSameEnds(const std::pair<vec2, vec2>& before, const ParametricLine& line)
{
    const std::pair<vec2, vec2> after = EndPositions(line);
    ExpectSamePlace(before.first, after.first);
    ExpectSamePlace(before.second, after.second);
}

// Replaces count lines of a shape, from line first on, by lines through new points at the
// given local positions; the run's outer ends stay. The shape's lists own nothing, so the
// swap keeps the old objects alive and Restore puts the shape back and frees the new ones.
class LineRunReplacement {
  public:
    LineRunReplacement(Shape2D& shape, unsigned first, unsigned count,
                       const std::vector<vec2>& inner)
        : m_Shape(shape), m_SavedLines(shape.GetLineList()), m_SavedPoints(shape.GetPointList())
    {
        LineList& lines = shape.GetLineList();
        for (unsigned i = 0; i < count; ++i)
            oldRun.push_back(lines[first + i]);
        Point* from = oldRun.front()->GetStartPt();
        Point* const last = oldRun.back()->GetEndPt();
        for (const vec2& position : inner) {
            m_Points.emplace_back(new Point(position, false, 0));
            newRun.push_back(
                new Line(from, m_Points.back().get(), nullptr, false, CombinationGID()));
            from = m_Points.back().get();
        }
        newRun.push_back(new Line(from, last, nullptr, false, CombinationGID()));
        for (Line* line : newRun)
            m_Lines.emplace_back(line);

        lines.erase(lines.begin() + first, lines.begin() + first + count);
        lines.insert(lines.begin() + first, newRun.begin(), newRun.end());
        PointList& points = shape.GetPointList();
        for (unsigned i = 1; i < count; ++i)
            points.erase(std::find(points.begin(), points.end(), oldRun[i]->GetStartPt()));
        auto at = std::find(points.begin(), points.end(), oldRun.front()->GetStartPt()) + 1;
        for (auto& point : m_Points)
            at = points.insert(at, point.get()) + 1;
        Refresh();
    }
    ~LineRunReplacement() { Restore(); }
    LineRunReplacement(const LineRunReplacement&) = delete;
    LineRunReplacement& operator=(const LineRunReplacement&) = delete;

    void Restore()
    {
        if (m_Restored)
            return;
        m_Shape.GetLineList().assign(m_SavedLines.begin(), m_SavedLines.end());
        m_Shape.GetPointList().assign(m_SavedPoints.begin(), m_SavedPoints.end());
        Refresh();
        m_Restored = true;
    }
    Point* NewPoint(unsigned index) const { return m_Points[index].get(); }

    LineList oldRun;
    LineList newRun;

  private:
    void Refresh()
    {
        m_Shape.GetLineList().UpdateIndex();
        m_Shape.UpdateLengthParam(true);
    }

    Shape2D& m_Shape;
    LineList m_SavedLines;
    PointList m_SavedPoints;
    std::vector<std::unique_ptr<Point>> m_Points;
    std::vector<std::unique_ptr<Line>> m_Lines;
    bool m_Restored = false;
};

class PatternEditorParametricLinesTest : public EditorTestFixtures::TeeEditorFixture {
  protected:
    // The records of the front's right side seam line.
    void RecordRightSide(std::vector<ParamDataForShapeModif>& records)
    {
        editor->BackupParametricLinesFromLines(records, &tee->front,
                                               {tee->FrontLine(EditorTestFixtures::kTeeRightSide)});
    }

    // The front side of the sewing of the front's right side seam, and its back side.
    ThickParametricLine& FrontRightSide() { return *(*tee->sewings[0])[0][0]; }
    ThickParametricLine& BackOfFrontRightSide() { return *(*tee->sewings[0])[1][0]; }

    // A decorative stitch on the front from ratio start of line startLine to ratio end of
    // line endLine; the front keeps it.
    ThickParametricLine* AddFrontStitch(unsigned startLine, float start, unsigned endLine,
                                        float end, bool forwards)
    {
        auto* stitch = new ThickParametricLine();
        stitch->Create(&tee->front, tee->FrontLine(startLine), tee->FrontLine(endLine), start, end,
                       forwards);
        stitch->SetThickLineType(ThickParametricLine::THICK_LINE_STITCH);
        tee->front.InsertThickParametricLineList(stitch, ThickParametricLine::THICK_LINE_STITCH);
        tee->front.AddToOwnedList(stitch, ThickParametricLine::THICK_LINE_STITCH);
        return stitch;
    }
};

TEST_F(PatternEditorParametricLinesTest, RecordsEveryEndOnTheLinesAndSewingsThatOnlyCrossThem)
{
    ThickParametricLine* stitch = AddFrontStitch(EditorTestFixtures::kTeeHem, 0.5f,
                                                 EditorTestFixtures::kTeeRightSide, 0.5f, true);
    std::vector<ParamDataForShapeModif> records;
    RecordRightSide(records);
    // The front side of the right sewing (both ends), the stitch's end, then nothing for the
    // left sewing, which does not touch the line.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].kind, ParamDataForShapeModif::kSewingSide);
    EXPECT_EQ(records[0].sewing, tee->sewings[0].get());
    EXPECT_TRUE(records[0].isStart);
    EXPECT_EQ(records[0].ratio, 0.0f);
    EXPECT_FALSE(records[1].isStart);
    EXPECT_EQ(records[1].ratio, 1.0f);
    EXPECT_EQ(records[2].kind, ParamDataForShapeModif::kDecorStitch);
    EXPECT_EQ(records[2].parametricLine, stitch);
    EXPECT_FALSE(records[2].isStart);
    EXPECT_FLOAT_EQ(records[2].ratio, 0.5f);

    // A sewing across the whole hem, from the middle of the left side seam to the middle of
    // the right one: it has no end on the hem, so it is only refreshed, while the stitch's
    // start on the hem is recorded.
    records.clear();
    SeamLinePairGroup acrossHem;
    auto* frontSide = new ThickParametricLine();
    frontSide->Create(&tee->front, tee->FrontLine(EditorTestFixtures::kTeeLeftSide),
                      tee->FrontLine(EditorTestFixtures::kTeeRightSide), 0.5f, 0.5f, true);
    auto* backSide = new ThickParametricLine();
    backSide->Create(&tee->back, tee->BackLine(EditorTestFixtures::kTeeHem),
                     tee->BackLine(EditorTestFixtures::kTeeHem), 0.0f, 1.0f, true);
    acrossHem.AddThickParamLine(frontSide, 0, false);
    acrossHem.AddThickParamLine(backSide, 1, false);
    editor->seamLinePairGroupList.push_back(&acrossHem);
    editor->BackupParametricLinesFromLines(records, &tee->front,
                                           {tee->FrontLine(EditorTestFixtures::kTeeHem)});
    editor->seamLinePairGroupList.pop_back();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].kind, ParamDataForShapeModif::kDecorStitch);
    EXPECT_TRUE(records[0].isStart);
    EXPECT_EQ(records[1].kind, ParamDataForShapeModif::kCrossingSewing);
    EXPECT_EQ(records[1].sewing, &acrossHem);
    EXPECT_EQ(records[1].parametricLine, nullptr);

    records.clear();
    editor->BackupParametricLinesFromLines(records, nullptr, {tee->FrontLine(0)});
    editor->BackupParametricLinesFromLines(records, &tee->front, {});
    EXPECT_TRUE(records.empty());
}

// Pipings count on the shape itself, bindings on the shape and its linked shapes.
TEST_F(PatternEditorParametricLinesTest, RecordsTrimPathsOnTheShape)
{
    const auto pathOn = [](ParametricLineGroup& path, Shape2D* shape, Line* line) {
        auto* pathLine = new ThickParametricLine();
        pathLine->Create(shape, line, line, 0.25f, 0.75f, true);
        path.AddThickParamLine(pathLine);
        return pathLine;
    };
    Line* const side = tee->FrontLine(EditorTestFixtures::kTeeRightSide);
    Piping onFront;
    ThickParametricLine* const pipingLine = pathOn(onFront, &tee->front, side);
    Piping onBack;
    pathOn(onBack, &tee->back, tee->BackLine(EditorTestFixtures::kTeeLeftSide));
    Binding binding;
    ThickParametricLine* const bindingLine = pathOn(binding, &tee->front, side);
    editor->pipingList = {&onFront, &onBack};
    editor->bindingList = {&binding};
    std::vector<ParamDataForShapeModif> records;
    editor->BackupParametricLinesFromLines(records, &tee->front, {side});
    editor->pipingList.clear();
    editor->bindingList.clear();

    std::vector<std::pair<ParametricLine*, bool>> trimEnds;
    for (const ParamDataForShapeModif& record : records)
        if (record.kind == ParamDataForShapeModif::kPipingOrBinding)
            trimEnds.emplace_back(record.parametricLine, record.isStart);
    const std::vector<std::pair<ParametricLine*, bool>> expected = {
        {pipingLine, true}, {pipingLine, false}, {bindingLine, true}, {bindingLine, false}};
    EXPECT_EQ(trimEnds, expected);
}

TEST_F(PatternEditorParametricLinesTest, SplitLineKeepsTheSewingAndStitchesInPlace)
{
    ThickParametricLine* stitch = AddFrontStitch(EditorTestFixtures::kTeeRightSide, 0.25f,
                                                 EditorTestFixtures::kTeeRightSide, 0.75f, true);
    ThickParametricLine& side = FrontRightSide();
    const auto sideBefore = EndPositions(side);
    const auto stitchBefore = EndPositions(*stitch);
    const auto backBefore = EndPositions(BackOfFrontRightSide());
    tee->sewings[0]->ComputeSeamLinePair();

    std::vector<ParamDataForShapeModif> records;
    RecordRightSide(records);
    LineRunReplacement split(tee->front, EditorTestFixtures::kTeeRightSide, 1, {{500, 200}});
    editor->UpdateParametricLinesFromSwapLines(records, split.oldRun, split.newRun, false, false);

    EXPECT_EQ(side.GetStartLine(), split.newRun[0]);
    EXPECT_EQ(side.GetEndLine(), split.newRun[1]);
    ExpectSameEnds(sideBefore, side);
    // 0.25 and 0.75 of 450 mm: 112.5 on the first new line (200 mm), 337.5 on the second.
    EXPECT_EQ(stitch->GetStartLine(), split.newRun[0]);
    EXPECT_NEAR(stitch->GetStartRatio(), 112.5f / 200.0f, 1e-5f);
    EXPECT_EQ(stitch->GetEndLine(), split.newRun[1]);
    EXPECT_NEAR(stitch->GetEndRatio(), 137.5f / 250.0f, 1e-5f);
    ExpectSameEnds(stitchBefore, *stitch);
    // The back side did not move, and the sewing's pairs are computed again on the new
    // lines.
    ExpectSamePlace(backBefore.first, EndPositions(BackOfFrontRightSide()).first);
    SeamLinePairList& pairs = tee->sewings[0]->GetSeamLinePairList();
    ASSERT_FALSE(pairs.empty());
    for (SeamLinePair* pair : pairs) {
        Line* const start = pair->GetSeamLine(0).GetStartLine();
        EXPECT_TRUE(start == split.newRun[0] || start == split.newRun[1]);
    }
}

TEST_F(PatternEditorParametricLinesTest, MergingThroughARemovedPointKeepsTheEnds)
{
    ThickParametricLine& side = FrontRightSide();
    const auto sideBefore = EndPositions(side);
    std::vector<ParamDataForShapeModif> records;
    RecordRightSide(records);
    LineRunReplacement split(tee->front, EditorTestFixtures::kTeeRightSide, 1, {{500, 120}});
    editor->UpdateParametricLinesFromSwapLines(records, split.oldRun, split.newRun, false, false);
    ASSERT_EQ(side.GetStartLine(), split.newRun[0]);

    // A stitch from 0.5 of the lower line to 0.5 of the upper one; then the point between
    // them is selected and merged away into one line.
    ThickParametricLine* stitch = AddFrontStitch(EditorTestFixtures::kTeeRightSide, 0.5f,
                                                 EditorTestFixtures::kTeeRightSide + 1, 0.5f, true);
    const auto stitchBefore = EndPositions(*stitch);
    split.NewPoint(0)->Select();
    records.clear();
    editor->BackupParametricLines(records, &tee->front);
    split.NewPoint(0)->Unselect();
    Line* const lower = split.newRun[0];
    Line* const upper = split.newRun[1];
    LineRunReplacement merge(tee->front, EditorTestFixtures::kTeeRightSide, 2, {});
    std::vector<std::pair<Line*, Line*>> replaced{{lower, merge.newRun[0]},
                                                  {upper, merge.newRun[0]}};
    std::vector<std::pair<Point*, float>> unused;
    editor->UpdateParametricLinesFromNewLines(records, replaced, unused);

    Line* const merged = merge.newRun[0];
    EXPECT_EQ(side.GetStartLine(), merged);
    EXPECT_EQ(side.GetEndLine(), merged);
    ExpectSameEnds(sideBefore, side);
    // With a = 120 / 450 the removed point's alpha: r·a on the first, a + r·(1 - a) on the
    // second line.
    const float a = 120.0f / 450.0f;
    EXPECT_EQ(stitch->GetStartLine(), merged);
    EXPECT_NEAR(stitch->GetStartRatio(), 0.5f * a, 1e-5f);
    EXPECT_EQ(stitch->GetEndLine(), merged);
    EXPECT_NEAR(stitch->GetEndRatio(), a + 0.5f * (1.0f - a), 1e-5f);
    ExpectSameEnds(stitchBefore, *stitch);
    merge.Restore();
}

// Where ends land on a replaced run: by length along the run, at a junction of two new lines
// after the direction, and on kept parts of the end lines.
TEST_F(PatternEditorParametricLinesTest, SwapMapsEndsByPlaceAlongTheRun)
{
    struct Case {
        const char* name;
        std::vector<vec2> inner; // points of the new run on the right side seam
        float start, end;        // stitch ratios on the old line
        bool forwards;
        bool firstKept, lastKept;
        unsigned startLine, endLine; // lines of the new run
        float startRatio, endRatio;
    };
    const Case cases[] = {
        {"single line", {}, 0.25f, 0.5f, true, false, false, 0, 0, 0.25f, 0.5f},
        {"forwards at the junction",
         {{500, 225}},
         0.5f,
         0.75f,
         true,
         false,
         false,
         1,
         1,
         0.0f,
         0.5f},
        {"backwards at the junction",
         {{500, 225}},
         0.5f,
         0.25f,
         false,
         false,
         false,
         0,
         0,
         1.0f,
         0.5f},
        // The first new line is the kept lower 300 mm: the old place 0.5 of the run keeps its
        // place, 0.5 / (300 / 450) along it.
        {"kept first part",
         {{500, 300}, {500, 400}},
         0.5f,
         0.9f,
         true,
         true,
         true,
         0,
         2,
         0.75f,
         0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThickParametricLine* stitch =
            AddFrontStitch(EditorTestFixtures::kTeeRightSide, c.start,
                           EditorTestFixtures::kTeeRightSide, c.end, c.forwards);
        std::vector<ParamDataForShapeModif> records;
        const auto before = EndPositions(*stitch);
        RecordRightSide(records);
        LineRunReplacement swap(tee->front, EditorTestFixtures::kTeeRightSide, 1, c.inner);
        editor->UpdateParametricLinesFromSwapLines(records, swap.oldRun, swap.newRun, c.firstKept,
                                                   c.lastKept);
        ExpectSameEnds(before, *stitch);
        EXPECT_EQ(stitch->GetStartLine(), swap.newRun[c.startLine]);
        EXPECT_EQ(stitch->GetEndLine(), swap.newRun[c.endLine]);
        EXPECT_NEAR(stitch->GetStartRatio(), c.startRatio, 1e-4f);
        EXPECT_NEAR(stitch->GetEndRatio(), c.endRatio, 1e-4f);
        swap.Restore();
        // Put every recorded end back for the next case.
        for (ParamDataForShapeModif& record : records) {
            if (!record.parametricLine)
                continue;
            if (record.isStart) {
                record.parametricLine->SetStartLine(record.line);
                record.parametricLine->SetStartRatio(record.ratio);
            } else {
                record.parametricLine->SetEndLine(record.line);
                record.parametricLine->SetEndRatio(record.ratio);
            }
        }
    }
}

// The hem and the right side seam replaced by three lines along the same outline: the sewing
// on the side moves onto the new side lines with its ends in place.
TEST_F(PatternEditorParametricLinesTest, ReplacedRunKeepsTheSewingInPlace)
{
    ThickParametricLine& side = FrontRightSide();
    const auto sideBefore = EndPositions(side);
    std::vector<ParamDataForShapeModif> records;
    editor->BackupParametricLinesFromLines(records, &tee->front,
                                           {tee->FrontLine(EditorTestFixtures::kTeeHem),
                                            tee->FrontLine(EditorTestFixtures::kTeeRightSide)});
    LineRunReplacement swap(tee->front, EditorTestFixtures::kTeeHem, 2, {{500, 0}, {500, 100}});
    editor->UpdateParametricLinesFromSwapLines(records, swap.oldRun, swap.newRun, false, false);
    EXPECT_EQ(side.GetStartLine(), swap.newRun[1]);
    EXPECT_EQ(side.GetEndLine(), swap.newRun[2]);
    ExpectSameEnds(sideBefore, side);
}

TEST_F(PatternEditorParametricLinesTest, UndoAndRedoExchangeTheRecordedEnds)
{
    ThickParametricLine& side = FrontRightSide();
    Line* const oldLine = tee->FrontLine(EditorTestFixtures::kTeeRightSide);
    const auto before = EndPositions(side);
    std::vector<ParamDataForShapeModif> records;
    editor->BackupParametricLinesFromLines(records, &tee->front, {oldLine});
    auto* snapshot = new UndoShapePointLine(&tee->front);
    LineRunReplacement split(tee->front, EditorTestFixtures::kTeeRightSide, 1, {{500, 300}});
    editor->UpdateParametricLinesFromSwapLines(records, split.oldRun, split.newRun, false, false);
    ASSERT_EQ(side.GetStartLine(), split.newRun[0]);

    auto* created = new LineList();
    auto record = std::make_unique<UnReMergeLine>(
        editor.get(), std::vector<Shape2D*>{&tee->front},
        std::vector<UndoShapePointLine*>{snapshot}, std::vector<PointList*>{},
        std::vector<LineList*>{created}, std::vector<std::vector<ParamDataForShapeModif>>{records},
        std::vector<SelectedElement>{}, std::vector<SelectedElement>{});
    EXPECT_TRUE(record->IsDone());
    for (int round = 0; round < 2; ++round) {
        record->Undo(editor.get());
        EXPECT_FALSE(record->IsDone());
        EXPECT_EQ(tee->front.GetLineList()[EditorTestFixtures::kTeeRightSide], oldLine);
        EXPECT_EQ(side.GetStartLine(), oldLine);
        EXPECT_EQ(side.GetEndLine(), oldLine);
        EXPECT_EQ(side.GetStartRatio(), 0.0f);
        EXPECT_EQ(side.GetEndRatio(), 1.0f);
        record->Redo(editor.get());
        EXPECT_EQ(side.GetStartLine(), split.newRun[0]);
        EXPECT_EQ(side.GetEndLine(), split.newRun[1]);
        ExpectSameEnds(before, side);
    }
    // Undone for good: the shape holds its old lines again when the record goes.
    record->Undo(editor.get());
    record.reset();
    split.Restore();
}

} // namespace
