// Bindings in the pattern editor: the queries over the binding list (which binding an
// element, strip or sewing belongs to, which strips run on a pattern, which patterns a
// binding touches) and the clean-up of binding sewings that run as closed loops on a
// strip. The bindings are laid on the tee's front and back hems.
#include "TeeGarment.h"

#include "cloth/ClothController.h"
#include "scene/UnReFunction.h"
#include "scene/UnReMultipleOperations.h"

#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairList.h"
#include "trim/Binding.h"
#include "trim/BindingItem.h"
#include "trim/BindingPattern.h"
#include "trim/BindingShape2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

using namespace Tessaline;

namespace {

class BindingQueriesTest : public EditorTestFixtures::TeeEditorFixture {
  protected:
    void SetUp() override
    {
        TeeEditorFixture::SetUp();
        for (BindingPattern* strip : {&stripA, &stripB}) {
            strip->Shape2D::Create({{0, 0}, {400, 0}, {400, 10}, {0, 10}}, {0, 0, 0, 0}, nullptr,
                                   true, false, false);
            editor->patternList.push_back(strip);
        }
    }
    void TearDown() override
    {
        editor->bindingList.clear();
        bindings.clear(); // the items free their shapes while the panels live
        editor->patternList.clear();
        TeeEditorFixture::TearDown();
    }

    // A binding laid on the hem of each given panel, the item of panel i carried by
    // strips[i]; each item has one sewing of its own, registered like the garment's.
    Binding* AddBinding(const std::vector<Pattern*>& panels,
                        const std::vector<BindingPattern*>& strips)
    {
        bindings.push_back(std::make_unique<Binding>());
        Binding* binding = bindings.back().get();
        for (size_t i = 0; i < panels.size(); ++i) {
            Pattern* panel = panels[i];
            auto* line = new ThickParametricLine();
            line->Create(panel, panel->GetLineList()[EditorTestFixtures::kTeeHem],
                         panel->GetLineList()[EditorTestFixtures::kTeeHem], 0.0f, 1.0f, true);
            binding->AddThickParamLine(line);
            lines.emplace_back(line);
            auto* shape = new BindingShape2D();
            panel->AddInnerShape(shape);
            auto* sewing = new SeamLinePairGroup();
            library->AddSeamLinePairGroup(sewing);
            sewing->PlusRefer();
            editor->seamLinePairGroupList.push_back(sewing);
            SeamLinePairGroupList sewings(false);
            sewings.push_back(sewing);
            binding->AttachBindingItem(new BindingItem(line, strips[i], shape, sewings));
        }
        editor->bindingList.push_back(binding);
        return binding;
    }
    SeamLinePairGroup* SewingOf(Binding* binding, size_t item)
    {
        return binding->GetBindingItemList()[item]->GetSeamLinePairGroup().front();
    }

    BindingPattern stripA;
    BindingPattern stripB;
    std::vector<std::unique_ptr<ThickParametricLine>> lines; // the paths' lines
    std::vector<std::unique_ptr<Binding>> bindings;
};

TEST_F(BindingQueriesTest, ElementsStripsAndSewingsFindTheirBinding)
{
    Binding* frontOnly = AddBinding({&tee->front}, {&stripA});
    Binding* both = AddBinding({&tee->back}, {&stripB});

    EXPECT_TRUE(editor->HasBindingPattern(&tee->front));
    EXPECT_TRUE(editor->HasBindingPattern(&tee->back));
    EXPECT_FALSE(editor->HasBindingPattern(&stripA)) << "a strip is no bound pattern";

    struct Case {
        Element* element;
        Binding* expected;
    };
    const Case cases[] = {{frontOnly, frontOnly}, {&stripA, frontOnly},   {&stripB, both},
                          {both, both},           {&tee->front, nullptr}, {nullptr, nullptr}};
    for (const Case& c : cases)
        EXPECT_EQ(editor->GetBinding(c.element), c.expected);
    EXPECT_EQ(editor->GetBinding(static_cast<const BindingPattern*>(&stripB)), both);
    BindingPattern unused;
    EXPECT_EQ(editor->GetBinding(static_cast<const BindingPattern*>(&unused)), nullptr);

    EXPECT_TRUE(editor->IsBindingSeamLinePairGroup(SewingOf(both, 0)));
    EXPECT_FALSE(editor->IsBindingSeamLinePairGroup(tee->sewings.front().get()));
    EXPECT_FALSE(editor->IsBindingSeamLinePairGroup(nullptr));

    std::set<Pattern*> strips = {&tee->back};
    editor->GetBindingPatternFromConnectedPattern(&tee->front, strips);
    EXPECT_EQ(strips, (std::set<Pattern*>{&tee->back, &stripA})) << "added to what was there";
    editor->GetBindingPatternFromConnectedPattern(nullptr, strips);
    EXPECT_EQ(strips.size(), 2u);

    // A panel taken out of the garment is no longer the items' connected pattern.
    editor->patternList.erase(editor->patternList.begin());
    EXPECT_FALSE(editor->HasBindingPattern(&tee->front));
    EXPECT_EQ(frontOnly->GetBindingItemList()[0]->GetConnectedPattern(), nullptr);
}

TEST_F(BindingQueriesTest, PatternsTouchedByABinding)
{
    // Separate strips on front and back; then one strip shared by both (a chain).
    Binding* separate = AddBinding({&tee->front, &tee->back}, {&stripA, &stripB});
    Binding* chained = AddBinding({&tee->front, &tee->back}, {&stripA, &stripA});

    struct Case {
        Binding* binding;
        std::vector<Pattern*> patterns;
        bool touched;
        bool all; // true stands unchanged when untouched
    };
    const Case cases[] = {
        {separate, {&tee->front}, true, false},
        {separate, {&tee->front, &tee->back}, true, true},
        {chained, {&tee->front}, true, true},
        {separate, {&stripA}, false, true},
        {separate, {}, false, true},
    };
    for (const Case& c : cases) {
        bool all = true;
        EXPECT_EQ(c.binding->HasConnectedPattern(c.patterns, all), c.touched);
        EXPECT_EQ(all, c.all);
    }
    EXPECT_FALSE(separate->HasBindingPatternFromConnectedPattern(&tee->front));
    EXPECT_TRUE(chained->HasBindingPatternFromConnectedPattern(&tee->front));
    EXPECT_EQ(separate->GetBindingPatternFromConnectedPattern(&tee->back), &stripB);
    EXPECT_EQ(separate->GetBindingPatternFromConnectedPattern(nullptr), nullptr);
}

TEST_F(BindingQueriesTest, ValidOnlyOverWholeLines)
{
    Binding* binding = AddBinding({&tee->front, &tee->back}, {&stripA, &stripB});
    EXPECT_TRUE(binding->IsValid());
    binding->GetBindingItemList()[1]->GetMatchIngParametricLine()->SetStartRatio(0.3f);
    EXPECT_FALSE(binding->IsValid()) << "a line that starts at 0.3 of the hem";
    EXPECT_FALSE(Binding().IsValid()) << "no path, no item";
}

TEST_F(BindingQueriesTest, ErasingSubItemsTakesThemOutOfTheGarment)
{
    Binding* binding = AddBinding({&tee->front, &tee->back}, {&stripA, &stripB});
    BindingItem* back = binding->GetBindingItemList()[1];
    SeamLinePairGroup* backSewing = SewingOf(binding, 1);
    const std::vector<ThickParametricLine*> backLine = {back->GetMatchIngParametricLine()};
    binding->EraseBindingSubItem(backLine);

    const auto holds = [](const auto& list, const auto* item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    };
    EXPECT_FALSE(holds(editor->patternList, &stripB));
    EXPECT_TRUE(holds(editor->patternList, &stripA));
    EXPECT_FALSE(holds(editor->seamLinePairGroupList, backSewing));
    EXPECT_FALSE(holds(tee->back.GetInnerShapes(), back->GetBindingShape()));
    EXPECT_EQ(binding->GetBindingItemList().size(), 2u) << "the items stay";

    binding->EraseBindingItem(back);
    EXPECT_EQ(binding->GetBindingItemList().size(), 1u);
    delete back;
}

// A line around the whole outline of the strip, closed on itself.
ThickParametricLine* LoopAround(Pattern& strip)
{
    auto* loop = new ThickParametricLine();
    loop->Create(&strip, strip.GetLineList()[0], strip.GetLineList()[0], 0.0f, 0.0f, true);
    loop->SetLoopFlag(true);
    return loop;
}

// A line along one whole outline line of the panel.
ThickParametricLine* Along(Pattern& panel, unsigned lineIndex)
{
    auto* line = new ThickParametricLine();
    line->Create(&panel, panel.GetLineList()[lineIndex], panel.GetLineList()[lineIndex], 0.0f, 1.0f,
                 true);
    return line;
}

TEST_F(BindingQueriesTest, SewingsLosePairsThatLoopOnTheStrip)
{
    // Strips as long around as a hem (500), so that loops and hems pair one to one.
    for (BindingPattern* strip : {&stripA, &stripB})
        strip->Shape2D::Create({{0, 0}, {240, 0}, {240, 10}, {0, 10}}, {0, 0, 0, 0}, nullptr, true,
                               false, false);
    Binding* binding =
        AddBinding({&tee->front, &tee->back, &tee->front}, {&stripA, &stripB, &stripA});
    const unsigned hem = EditorTestFixtures::kTeeHem;
    SeamLinePairGroup* looping = SewingOf(binding, 0);
    looping->AddThickParamLine(LoopAround(stripA), 0, false);
    looping->AddThickParamLine(Along(tee->front, hem), 1, false);
    SeamLinePairGroup* plain = SewingOf(binding, 1);
    plain->AddThickParamLine(Along(stripB, 0), 0, false);
    plain->AddThickParamLine(Along(tee->back, hem), 1, false);
    // Two looping pairs, the loops on the second side.
    SeamLinePairGroup* twice = SewingOf(binding, 2);
    for (Pattern* panel : {&tee->front, &tee->back}) {
        twice->AddThickParamLine(Along(*panel, hem), 0, false);
        twice->AddThickParamLine(LoopAround(stripA), 1, false);
    }
    for (SeamLinePairGroup* sewing : {looping, plain, twice})
        sewing->ComputeSeamLinePair();
    ASSERT_EQ(looping->GetSeamLinePairList().size(), 1u);
    ASSERT_TRUE(looping->GetSeamLinePairList()[0]->GetSeamLine(0).IsLoop(false));
    ASSERT_EQ(twice->GetSeamLinePairList().size(), 2u);

    editor->RemoveIncorrectSeamLinePairGroupForBinding();
    struct Case {
        SeamLinePairGroup* sewing;
        unsigned linesLeft;
    };
    const Case cases[] = {{looping, 0}, {plain, 1}, {twice, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.sewing->GetParamLineSize(0), c.linesLeft);
        EXPECT_EQ(c.sewing->GetParamLineSize(1), c.linesLeft);
    }
}

// Deleting patterns that bindings run on, with the 3D garment the deletion requires.
class BindingDeletionTest : public BindingQueriesTest {
  protected:
    void SetUp() override
    {
        BindingQueriesTest::SetUp();
        library->AddController(new ClothController());
    }
    void TearDown() override
    {
        // Back to the first state, then every step goes: no record outlives the tee.
        while (editor->GetUnReStackPosition() >= 0)
            editor->Undo();
        editor->ClearUnReStackAboveStackPointer();
        BindingQueriesTest::TearDown();
    }
    bool InPatterns(const Pattern* pattern) const
    {
        return std::find(editor->patternList.begin(), editor->patternList.end(), pattern) !=
               editor->patternList.end();
    }
    bool InSewings(const SeamLinePairGroup* sewing) const
    {
        const auto& list = editor->seamLinePairGroupList;
        return std::find(list.begin(), list.end(), sewing) != list.end();
    }
    bool InBindings(const Binding* binding) const
    {
        return std::find(editor->bindingList.begin(), editor->bindingList.end(), binding) !=
               editor->bindingList.end();
    }
    QString StepName() const
    {
        return editor->GetUnReFunction(editor->GetUnReStackPosition())->m_Name;
    }
};

TEST_F(BindingDeletionTest, DeletingOneOfTwoPatternsKeepsTheOtherItems)
{
    Binding* binding = AddBinding({&tee->front, &tee->back}, {&stripA, &stripB});
    BindingItem* frontItem = binding->GetBindingItemList()[0];
    BindingItem* backItem = binding->GetBindingItemList()[1];
    SeamLinePairGroup* frontSewing = SewingOf(binding, 0);
    Shape2D* frontShape = frontItem->GetBindingShape();
    const int position = editor->GetUnReStackPosition();

    editor->DeleteBindinFormSeletedPattern(&tee->front, nullptr);
    ASSERT_EQ(editor->GetUnReStackPosition(), position + 1);
    EXPECT_EQ(StepName(), QStringLiteral("Edit Binding"));
    EXPECT_TRUE(InBindings(binding));
    EXPECT_EQ(binding->GetBindingItemList(), std::vector<BindingItem*>{backItem});
    EXPECT_EQ(binding->Size(), 1u) << "the front's line left the path";
    EXPECT_FALSE(InPatterns(&stripA));
    EXPECT_TRUE(InPatterns(&stripB));
    EXPECT_FALSE(InSewings(frontSewing));
    EXPECT_EQ(std::count(tee->front.GetInnerShapes().begin(), tee->front.GetInnerShapes().end(),
                         frontShape),
              0);
    // The rest is laid out again: the step's synchronisation meshed the remaining strip.
    EXPECT_FALSE(stripB.IsFirstMeshing());
    EXPECT_EQ(editor->GetMaxModificationMode(), 6);
    EXPECT_FALSE(binding->IsPositionInitialized());

    editor->Undo();
    EXPECT_EQ(binding->GetBindingItemList().size(), 2u);
    EXPECT_EQ(binding->Size(), 2u);
    EXPECT_TRUE(InPatterns(&stripA));
    EXPECT_TRUE(InSewings(frontSewing));
    EXPECT_EQ(std::count(tee->front.GetInnerShapes().begin(), tee->front.GetInnerShapes().end(),
                         frontShape),
              1);
    editor->Redo();
    EXPECT_EQ(binding->GetBindingItemList(), std::vector<BindingItem*>{backItem});
    EXPECT_FALSE(InPatterns(&stripA));
}

TEST_F(BindingDeletionTest, DeletingEveryPatternDeletesTheBinding)
{
    Binding* binding = AddBinding({&tee->front, &tee->back}, {&stripA, &stripB});
    Binding* backOnly = AddBinding({&tee->back}, {&stripB});
    SeamLinePairGroup* backSewing = SewingOf(binding, 1);
    const int position = editor->GetUnReStackPosition();

    UnReMultipleOperations group(editor.get(), QStringLiteral("Delete"));
    editor->DeleteBindinFormSeletedPattern({&tee->front, &tee->back}, &group);
    EXPECT_EQ(editor->GetUnReStackPosition(), position) << "the outer group takes the record";
    ASSERT_EQ(group.Size(), 1u) << "both bindings in one deletion, no update";
    EXPECT_FALSE(InBindings(binding));
    EXPECT_FALSE(InBindings(backOnly));
    EXPECT_FALSE(InSewings(backSewing));
    EXPECT_EQ(binding->GetBindingItemList().size(), 2u) << "the deleted binding keeps its items";

    group.Undo(editor.get());
    EXPECT_EQ(editor->bindingList, (std::vector<Binding*>{binding, backOnly}));
    EXPECT_TRUE(InPatterns(&stripA));
    EXPECT_TRUE(InSewings(backSewing));
}

TEST_F(BindingDeletionTest, DeletingTheSelectedBindingIsOneStep)
{
    Binding* selected = AddBinding({&tee->front}, {&stripA});
    Binding* other = AddBinding({&tee->back}, {&stripB});
    const int position = editor->GetUnReStackPosition();
    editor->DeleteSelectedBinding();
    EXPECT_EQ(editor->GetUnReStackPosition(), position) << "nothing selected, nothing done";

    stripA.Select();
    ASSERT_TRUE(selected->IsOnlyBindingSelected());
    editor->DeleteSelectedBinding();
    ASSERT_EQ(editor->GetUnReStackPosition(), position + 1);
    EXPECT_EQ(StepName(), QStringLiteral("Delete Binding"));
    EXPECT_EQ(editor->bindingList, std::vector<Binding*>{other});
    EXPECT_FALSE(InPatterns(&stripA));
    editor->Undo();
    EXPECT_EQ(editor->bindingList, (std::vector<Binding*>{selected, other}));
    EXPECT_TRUE(InPatterns(&stripA));
}

} // namespace
