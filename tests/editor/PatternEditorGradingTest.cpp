// Grading on the tee: the editor's grading rule tables (names, lookups, adding and deleting),
// their sizes, giving tables to patterns and taking them away, showing another size, and
// the per-size positions of points set and mirrored; every edit is one undo step that puts
// the garment back exactly.
#include "GarmentRecord.h"
#include "TeeGarment.h"

#include "exchange/GradingRuleTable.h"
#include "geometry2d/Point.h"
#include "registry/Library.h"
#include "scene/SelectedElement.h"
#include "scene/SymmetryPairVector.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace Tessaline;

namespace {

using GradingPositions = std::map<Point*, std::vector<vec2>>;

GradingPositions AllGradingPositions(Pattern& pattern)
{
    GradingPositions out;
    pattern.GetAllGradingPositions(out);
    return out;
}

// The garment as grading changes it: the patterns' record, their table names and per-size
// positions, and the editor's tables with their sizes and default sizes.
struct GradingState {
    TSVariantMap record;
    QStringList gradeNames;
    std::vector<GradingPositions> positions;
    std::vector<GradingRuleTable*> tables;
    std::vector<QStringList> sizes;
    std::vector<unsigned> defaults;

    GradingState(PatternEditor& editor, EditorTestFixtures::TeeGarment& tee)
        : record(EditorTestFixtures::GarmentRecord(editor)),
          tables(editor.GetGradingRuleTablePointerList())
    {
        for (Pattern* pattern : {&tee.front, &tee.back}) {
            gradeNames.push_back(pattern->GetGradeRuleName());
            positions.push_back(AllGradingPositions(*pattern));
        }
        for (GradingRuleTable* table : tables) {
            sizes.push_back(table->GetSizeList());
            defaults.push_back(table->GetDefaultSizeIndex());
        }
    }
    bool operator==(const GradingState& other) const
    {
        return record == other.record && gradeNames == other.gradeNames &&
               positions == other.positions && tables == other.tables && sizes == other.sizes &&
               defaults == other.defaults;
    }
};

class PatternEditorGradingTest : public EditorTestFixtures::TeeEditorFixture {
  protected:
    GradingState State() { return GradingState(*editor, *tee); }

    // A table of that name and sizes, default size 0, in the editor.
    GradingRuleTable* AddTable(const QString& name, const QStringList& sizes)
    {
        editor->AddGradingRuleTable(std::make_unique<GradingRuleTable>(name, sizes, 0));
        return editor->GetGradingRuleTablePointerList().back();
    }
    // Grades the pattern by name with count sizes, size i of every outline point moved by
    // (i * 10, i * 5) from its position.
    void Grade(Pattern& pattern, const QString& name, unsigned count)
    {
        pattern.ResetGradingRule(name, count);
        for (Point* point : pattern.GetPointList())
            for (unsigned i = 1; i < count; ++i)
                point->SetGradingPosition(int(i), point->GetPosition() + vec2(i * 10.0f, i * 5.0f));
    }
    // Undo then redo, checking that each gives back the state before and after.
    void ExpectUndoRedoExact(const GradingState& before)
    {
        const GradingState after = State();
        editor->Undo();
        EXPECT_TRUE(State() == before);

        editor->Redo();
        EXPECT_TRUE(State() == after);
    }
};

TEST_F(PatternEditorGradingTest, NewTablesAreNamedByTheirCountAndSkipTakenNames)
{
    GradingRuleTable* first = editor->AddGradingRuleTable(nullptr);
    GradingRuleTable* second = editor->AddGradingRuleTable(nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), QStringLiteral("Size Group 1"));
    EXPECT_EQ(second->GetName(), QStringLiteral("Size Group 2"));
    EXPECT_EQ(first->GetSizeList(), QStringList{"Size 1"});
    EXPECT_EQ(first->GetDefaultSizeIndex(), 0u);

    // Deleting the first leaves one table: the count-based candidate Size Group 2 is taken.
    editor->DeleteGradingRuleTable(first);
    GradingRuleTable* third = editor->AddGradingRuleTable(nullptr);
    EXPECT_EQ(third->GetName(), QStringLiteral("Size Group 3"));
    EXPECT_EQ(editor->GetGradingRuleTablePointerList(),
              (std::vector<GradingRuleTable*>{second, third}));
}

TEST_F(PatternEditorGradingTest, UniqueNamesOfLoadedTablesCountOnFromZero)
{
    GradingRuleTable* bodice = AddTable("Bodice", {"S"});
    GradingRuleTable loaded("Bodice", {"S"}, 0);
    EXPECT_EQ(editor->GetDuplicatedGradingRuleName(&loaded), bodice);
    EXPECT_EQ(editor->GetUniqueGradingRuleName(&loaded), QStringLiteral("Bodice 1"));
    AddTable("Bodice 1", {"S"});
    EXPECT_EQ(editor->GetUniqueGradingRuleName(&loaded), QStringLiteral("Bodice 2"));

    // Names differ with case for uniqueness.
    GradingRuleTable other("BODICE", {"S"}, 0);
    EXPECT_EQ(editor->GetDuplicatedGradingRuleName(&other), nullptr);
    EXPECT_EQ(editor->GetUniqueGradingRuleName(&other), QStringLiteral("BODICE"));
    EXPECT_TRUE(editor->IsDuplicatedGradingRuleName("Bodice"));
    EXPECT_FALSE(editor->IsDuplicatedGradingRuleName("bodice"));
}

TEST_F(PatternEditorGradingTest, LookupsIgnoreCaseAndFollowTheDefaultSizeByName)
{
    AddTable("Bodice", {"S", "M", "L"});
    GradingRuleTable* second = AddTable("bodice", {"XS"});
    EXPECT_EQ(editor->GetGradingRuleTable("BODICE"), editor->GetGradingRuleTablePointerList()[0]);
    EXPECT_NE(editor->GetGradingRuleTable("BODICE"), second);
    EXPECT_EQ(editor->GetGradingRuleTable("Skirt"), nullptr);

    editor->SetCurrentSizeIndex("bodice", 2);
    EXPECT_EQ(editor->GetCurrentSizeIndex("Bodice"), 2u);
    editor->SetCurrentSizeIndex("Bodice", 7); // outside the list: ignored
    EXPECT_EQ(editor->GetCurrentSizeIndex("Bodice"), 2u);
    EXPECT_EQ(editor->GetCurrentSizeIndex("Skirt"), 0u);

    tee->front.SetGradeRuleName("BoDiCe");
    EXPECT_EQ(editor->GetGradingDefaultSize(&tee->front), 2u);
    EXPECT_EQ(editor->GetGradingDefaultSize(&tee->back), 0u);
    EXPECT_EQ(editor->GetGradingDefaultSize(nullptr), 0u);
}

TEST_F(PatternEditorGradingTest, DefaultSizeIsKeptByNameIgnoringCase)
{
    struct Case {
        QStringList sizes;
        unsigned chosen;
        int deleted; // -1: none
        unsigned expected;
    };
    const Case cases[] = {
        {{"S", "M", "L"}, 2, 0, 1},  // a size before it goes: the index follows the name
        {{"S", "M", "L"}, 1, 1, 0},  // the default itself goes: 0
        {{"S", "M", "L"}, 1, 2, 1},  // a size after it goes: unchanged
        {{"S", "M", "L"}, 5, -1, 1}, // outside the list: ignored
    };
    for (const Case& c : cases) {
        GradingRuleTable table("T", c.sizes, 1);
        table.SetDefaultSize(c.chosen);
        if (c.deleted >= 0)
            table.DeleteGradingSize(c.deleted);
        EXPECT_EQ(table.GetDefaultSizeIndex(), c.expected) << c.chosen << " " << c.deleted;
    }
    GradingRuleTable table("T", {"s", "M", "m"}, 2);
    EXPECT_EQ(table.GetDefaultSizeIndex(), 1u); // the first "m" ignoring case
    EXPECT_EQ(table.DeleteGradingSize(9), QString());
    EXPECT_EQ(table.GetGradingSize(), 3);
}

TEST_F(PatternEditorGradingTest, RenamingATableRenamesItsPatterns)
{
    GradingRuleTable* table = AddTable("Bodice", {"S"});
    tee->front.SetGradeRuleName("BODICE");
    tee->back.SetGradeRuleName("Skirt");
    table->SetNameByProperty("Top");
    EXPECT_EQ(table->GetName(), QStringLiteral("Top"));
    EXPECT_EQ(tee->front.GetGradeRuleName(), QStringLiteral("Top"));
    EXPECT_EQ(tee->back.GetGradeRuleName(), QStringLiteral("Skirt"));
}

TEST_F(PatternEditorGradingTest, AddingAndDeletingTablesAreUndoneExactly)
{
    const GradingState empty = State();
    GradingRuleTable* added = editor->AddGradingRuleTable(nullptr);
    ASSERT_EQ(editor->GetGradingRuleTablePointerList().size(), 1u);
    ExpectUndoRedoExact(empty);
    EXPECT_EQ(editor->GetGradingRuleTablePointerList().front(), added);

    // Deleting takes the grading from the table's patterns in the same step.
    added->AddGradingSize("Size 2");
    Grade(tee->front, added->GetName().toLower(), 2);
    const GradingState graded = State();
    const int steps = editor->GetUnReCount();
    editor->DeleteGradingRuleTable(added);
    EXPECT_EQ(editor->GetUnReCount(), steps + 1);
    EXPECT_TRUE(editor->GetGradingRuleTablePointerList().empty());
    EXPECT_TRUE(tee->front.GetGradeRuleName().isEmpty());
    for (const auto& entry : AllGradingPositions(tee->front))
        EXPECT_EQ(entry.second.size(), 1u);
    ExpectUndoRedoExact(graded);

    // A table that is not the editor's is left alone.
    GradingRuleTable stranger("Stranger", {"S"}, 0);
    editor->DeleteGradingRuleTable(&stranger);
    EXPECT_EQ(editor->GetUnReCount(), steps + 1);
}

TEST_F(PatternEditorGradingTest, AssigningATableGradesTheSelectedPatternsWithTheirLinks)
{
    GradingRuleTable* table = AddTable("Bodice", {"S", "M", "L"});
    tee->front.Select();
    const GradingState before = State();
    editor->AssignGradingRuleTable(table, nullptr);
    EXPECT_EQ(tee->front.GetGradeRuleName(), QStringLiteral("Bodice"));
    EXPECT_TRUE(tee->back.GetGradeRuleName().isEmpty());
    for (const auto& entry : AllGradingPositions(tee->front))
        EXPECT_EQ(entry.second, std::vector<vec2>(3, entry.first->GetPosition()));
    // The table is selected instead of the patterns.
    EXPECT_TRUE(table->IsSelected());
    EXPECT_FALSE(tee->front.IsSelected());
    ExpectUndoRedoExact(before);
    editor->Undo();
    EXPECT_TRUE(tee->front.IsSelected());
    EXPECT_FALSE(table->IsSelected());

    // Nothing without a table or without selected patterns.
    const int steps = editor->GetUnReCount();
    editor->AssignGradingRuleTable(nullptr, nullptr);
    Library::GetInstance()->ClearSelection();
    editor->AssignGradingRuleTable(table, nullptr);
    EXPECT_EQ(editor->GetUnReCount(), steps);
}

TEST_F(PatternEditorGradingTest, AssigningTheTableAPatternUsesKeepsItsGrading)
{
    GradingRuleTable* table = AddTable("Bodice", {"S", "M"});
    Grade(tee->front, "BODICE", 2);
    const GradingPositions graded = AllGradingPositions(tee->front);
    tee->front.Select();
    const int steps = editor->GetUnReCount();
    editor->AssignGradingRuleTable(table, nullptr);
    EXPECT_EQ(editor->GetUnReCount(), steps + 1); // the selection change
    EXPECT_EQ(tee->front.GetGradeRuleName(), QStringLiteral("BODICE"));
    EXPECT_EQ(AllGradingPositions(tee->front), graded);
    EXPECT_TRUE(table->IsSelected());
}

TEST_F(PatternEditorGradingTest, ASymmetricTwinIsGradedAndUngradedWithTheSelectedPattern)
{
    GradingRuleTable* table = AddTable("Bodice", {"S", "M"});
    tee->front.LinkSymmetry(&tee->back);
    library->ClearSelection();
    tee->front.ForceSelect();
    const GradingState before = State();
    editor->AssignGradingRuleTable(table, nullptr);
    EXPECT_EQ(tee->front.GetGradeRuleName(), QStringLiteral("Bodice"));
    EXPECT_EQ(tee->back.GetGradeRuleName(), QStringLiteral("Bodice"));
    for (const auto& entry : AllGradingPositions(tee->back))
        EXPECT_EQ(entry.second.size(), 2u);
    ExpectUndoRedoExact(before);

    const GradingState graded = State();
    library->ClearSelection();
    tee->front.ForceSelect();
    editor->RemoveGradedSize();
    EXPECT_TRUE(tee->front.GetGradeRuleName().isEmpty());
    EXPECT_TRUE(tee->back.GetGradeRuleName().isEmpty());
    editor->Undo();
    EXPECT_EQ(tee->back.GetGradeRuleName(), QStringLiteral("Bodice"));
    EXPECT_EQ(AllGradingPositions(tee->back), graded.positions[1]);

    SymmetryPairVector removed;
    tee->front.UnlinkSymmetry(removed);
}

TEST_F(PatternEditorGradingTest, RemovingGradingKeepsOneSizeAndIsUndoneExactly)
{
    AddTable("Bodice", {"S", "M", "L"});
    Grade(tee->front, "Bodice", 3);
    Grade(tee->back, "Bodice", 3);
    tee->front.Select();
    const GradingState before = State();
    editor->RemoveGradedSize();
    EXPECT_TRUE(tee->front.GetGradeRuleName().isEmpty());
    EXPECT_EQ(tee->back.GetGradeRuleName(), QStringLiteral("Bodice"));
    for (const auto& entry : AllGradingPositions(tee->front))
        EXPECT_EQ(entry.second, std::vector<vec2>(1, entry.first->GetPosition()));
    ExpectUndoRedoExact(before);

    PatternList none(false);
    const int steps = editor->GetUnReCount();
    editor->RemoveGradedSize(none, nullptr);
    EXPECT_EQ(editor->GetUnReCount(), steps);
}

TEST_F(PatternEditorGradingTest, SizesAddedAndDeletedOnTheTableAndItsPatterns)
{
    GradingRuleTable* table = AddTable("Bodice", {"S", "M", "L"});
    Grade(tee->front, "bodice", 3);
    Grade(tee->back, "Skirt", 3);
    const GradingState start = State();

    editor->AddGradingSize(table, "XL");
    EXPECT_EQ(table->GetSizeList(), (QStringList{"S", "M", "L", "XL"}));
    for (const auto& entry : AllGradingPositions(tee->front))
        ASSERT_EQ(entry.second.size(), 4u);
    for (const auto& entry : AllGradingPositions(tee->back))
        EXPECT_EQ(entry.second.size(), 3u); // another table's pattern
    ExpectUndoRedoExact(start);
    editor->Undo();

    // The middle size goes from the table and the graded pattern, and comes back exactly.
    table->SetDefaultSize(2);
    const GradingState graded = State();
    editor->DeleteGradingSize(table, 1);
    EXPECT_EQ(table->GetSizeList(), (QStringList{"S", "L"}));
    EXPECT_EQ(table->GetDefaultSizeIndex(), 1u);
    Point* corner = tee->front.GetPointList()[1];
    EXPECT_EQ(corner->GetGradingPositionList(),
              (std::vector<vec2>{corner->GetPosition(), corner->GetPosition() + vec2(20, 10)}));
    ExpectUndoRedoExact(graded);

    const int steps = editor->GetUnReCount();
    editor->DeleteGradingSize(table, 5);
    editor->AddGradingSize(nullptr, "XXL");
    EXPECT_EQ(editor->GetUnReCount(), steps);
}

TEST_F(PatternEditorGradingTest, ShowingAnotherSizeMovesThePointsAndIsUndoneExactly)
{
    PatternList& patterns = editor->patternList;
    const int steps = editor->GetUnReCount();
    EXPECT_FALSE(editor->ChangeGradingSize("Bodice", 1, false)); // no table at all
    EXPECT_EQ(editor->GetUnReCount(), steps);

    GradingRuleTable* table = AddTable("Bodice", {"S", "M"});
    Grade(tee->front, "Bodice", 2);
    ASSERT_EQ(patterns.size(), 2u);
    const GradingState before = State();
    Point* corner = tee->front.GetPointList()[1];
    const vec2 shown = corner->GetPosition();
    EXPECT_TRUE(editor->ChangeGradingSize("bodice", 1, false));
    EXPECT_EQ(corner->GetPosition(), shown + vec2(10, 5));
    EXPECT_EQ(table->GetDefaultSizeIndex(), 1u);
    EXPECT_EQ(tee->back.GetPointList()[1]->GetPosition(), vec2(500, 0)); // not graded
    EXPECT_EQ(editor->GetUnReCount(), steps + 1);
    ExpectUndoRedoExact(before);
}

TEST_F(PatternEditorGradingTest, ShowingAnotherSizeWithoutUndoRecordsNothing)
{
    GradingRuleTable* table = AddTable("Bodice", {"S", "M", "L"});
    Grade(tee->front, "Bodice", 3);
    Point* corner = tee->front.GetPointList()[1];
    const vec2 shown = corner->GetPosition();
    EXPECT_TRUE(editor->ChangeGradingSize("Bodice", 2, true));
    EXPECT_EQ(corner->GetPosition(), shown + vec2(20, 10));
    EXPECT_EQ(table->GetDefaultSizeIndex(), 2u);
    EXPECT_EQ(editor->GetUnReCount(), 0);
    // A table of another name leaves the tee alone but still takes the size.
    GradingRuleTable* skirt = AddTable("Skirt", {"S", "M"});
    EXPECT_TRUE(editor->ChangeGradingSize("Skirt", 1, true));
    EXPECT_EQ(corner->GetPosition(), shown + vec2(20, 10));
    EXPECT_EQ(skirt->GetDefaultSizeIndex(), 1u);
}

TEST_F(PatternEditorGradingTest, ASizeThatLeavesAPatternInvalidIsRefused)
{
    GradingRuleTable* table = AddTable("Bodice", {"S", "M"});
    Grade(tee->front, "Bodice", 2);
    // In size M the hem's two ends meet: a line of no length.
    tee->front.GetPointList()[1]->SetGradingPosition(1, vec2(10, 5));
    ASSERT_TRUE(tee->front.IsValidShape(false, false));
    const GradingState before = State();
    const int steps = editor->GetUnReCount();
    EXPECT_FALSE(editor->ChangeGradingSize("Bodice", 1, false));
    EXPECT_TRUE(State() == before);
    EXPECT_EQ(editor->GetUnReCount(), steps);
    EXPECT_EQ(table->GetDefaultSizeIndex(), 0u);
    EXPECT_TRUE(editor->GetGhostPatternList().empty());
}

TEST_F(PatternEditorGradingTest, PerSizePositionsOfSelectedPointsAreSetAsOneStep)
{
    AddTable("Bodice", {"S", "M", "L"});
    Grade(tee->front, "Bodice", 3);
    Point* corner = tee->front.GetPointList()[1];
    corner->Select();
    const GradingState before = State();
    const std::vector<vec2> former = corner->GetGradingPositionList();
    PatternList patterns(false);
    patterns.push_back(&tee->front);
    std::vector<std::pair<unsigned, vec2>> pairs{{1, vec2(3, 4)}, {2, vec2(-6, 0)}};
    editor->SetGradingPosition(patterns, pairs, 0, false);
    EXPECT_EQ(corner->GetGradingPositionList(),
              (std::vector<vec2>{former[0], former[1] + vec2(3, 4), former[2] + vec2(-6, 0)}));
    // Unselected points keep their sizes.
    Point* other = tee->front.GetPointList()[4];
    EXPECT_EQ(other->GetGradingPositionList()[1], other->GetPosition() + vec2(10, 5));
    ExpectUndoRedoExact(before);
}

TEST_F(PatternEditorGradingTest, MirroringAPointsGradingAboutItsShownPosition)
{
    GradingRuleTable* table = AddTable("Bodice", {"S", "M", "L"});
    Grade(tee->back, "Bodice", 3);
    table->SetDefaultSize(0);
    Point* corner = tee->back.GetPointList()[1]; // (500, 0) local, (1500, 0) in the world
    const std::vector<vec2> former = corner->GetGradingPositionList();
    editor->SetPickedShape(&tee->back);
    tee->back.SetPickedPoint(corner);
    corner->Select(); // the grading of the selected points is set

    const GradingState before = State();
    editor->FlipHorizontallyForGrading();
    // Mirrored about the vertical through the shown position, although it lies on y = 0.
    EXPECT_EQ(corner->GetGradingPositionList(),
              (std::vector<vec2>{former[0], former[0] + vec2(-10, 5), former[0] + vec2(-20, 10)}));
    ExpectUndoRedoExact(before);

    editor->SetPickedShape(&tee->back);
    tee->back.SetPickedPoint(corner);
    corner->Select();
    editor->FlipVerticallyForGrading();
    EXPECT_EQ(
        corner->GetGradingPositionList(),
        (std::vector<vec2>{former[0], former[0] + vec2(-10, -5), former[0] + vec2(-20, -10)}));
}

TEST_F(PatternEditorGradingTest, APickedLineMirrorsItsStartPoint)
{
    AddTable("Bodice", {"S", "M"});
    Grade(tee->back, "Bodice", 2);
    Line* side = tee->BackLine(EditorTestFixtures::kTeeRightSide);
    Point* start = side->GetStartPt(); // size M lies (10, 5) off its position
    const vec2 base = start->GetPosition();
    editor->SetPickedShape(&tee->back);
    tee->back.SetPickedLine(side);
    start->Select();
    editor->FlipHorizontallyForGrading();
    EXPECT_EQ(start->GetGradingPositionList(), (std::vector<vec2>{base, base + vec2(-10, 5)}));
    EXPECT_EQ(side->GetEndPt()->GetGradingPositionList()[1],
              side->GetEndPt()->GetPosition() + vec2(10, 5));
}

TEST_F(PatternEditorGradingTest, MirroringNeedsAGradedPickedPointWithOtherSizes)
{
    AddTable("Bodice", {"S"});
    const int steps = editor->GetUnReCount();
    Point* corner = tee->front.GetPointList()[1];
    editor->FlipHorizontallyForGrading(); // nothing picked
    editor->SetPickedShape(&tee->front);
    tee->front.SetPickedPoint(corner);
    editor->FlipHorizontallyForGrading(); // not graded
    tee->front.ResetGradingRule("Bodice", 1);
    editor->FlipVerticallyForGrading(); // only its base size
    tee->front.ResetGradingRule("Skirt", 2);
    editor->FlipVerticallyForGrading(); // no table of that name
    EXPECT_EQ(editor->GetUnReCount(), steps);
    EXPECT_EQ(corner->GetGradingPositionList(), std::vector<vec2>(2, corner->GetPosition()));
}

TEST_F(PatternEditorGradingTest, ResettingSizesOfPointsFollowsTheTable)
{
    GradingRuleTable* table = AddTable("Bodice", {"S", "M", "L", "XL"});
    PointList points(false);
    points.push_back(tee->front.GetPointList()[0]);
    const int steps = editor->GetUnReCount();
    editor->ResetGradingSize(&tee->front, points, table);
    EXPECT_EQ(points[0]->GetGradingPositionList(), std::vector<vec2>(4, points[0]->GetPosition()));
    EXPECT_EQ(tee->front.GetPointList()[1]->GetGradingPositionList().size(), 1u);
    editor->ResetGradingSize(nullptr, points, nullptr);
    EXPECT_EQ(points[0]->GetGradingPositionList().size(), 4u);
    EXPECT_EQ(editor->GetUnReCount(), steps);
}

} // namespace
