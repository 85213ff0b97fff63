// Repairs of a garment just read, on the tee: the button arbiters of heads that did not
// survive the load leave the garment, the sewings of an old file stored as bare seam line
// pairs join the garment one pair per sewing, with disagreeing blocks repaired or dropped
// and reported once, and the re-symmetrisation removes the panels' symmetry as one step and
// mends pairs that disagree on symmetric sewing.
#include "TeeGarment.h"

#include "fileformat/PatternFileLoadOption.h"
#include "scene/LinkedPrimitive.h"
#include "scene/SymmetryPairVector.h"
#include "scene/UnReFunction.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairList.h"
#include "support/DialogDriver.h"
#include "trim/ButtonArbiter.h"
#include "trim/ButtonHead.h"
#include "trim/ButtonHole.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Tessaline;

namespace {

constexpr const char* kRepairMessageStart = "Some Seamlines in this file were inconsistent";

// Outline lines sewn by the old-form blocks: front line i along back line i.
constexpr unsigned kHemLine = 0;
constexpr unsigned kSleeveHemLine = 3;
constexpr unsigned kShoulderLine = 4;

class PatternEditorPostLoadRepairsTest : public EditorTestFixtures::TeeEditorFixture {
  protected:
    void SetUp() override
    {
        TeeEditorFixture::SetUp();
        // Tests that look at the messages switch the boxes on under a dialog driver.
        library->SetShowMessageBox(false);
    }
    void TearDown() override
    {
        while (editor->GetUnReStackPosition() >= 0)
            editor->Undo();
        editor->ClearUnReStackAboveStackPointer();
        library->ClearSelection();
        SymmetryPairVector broken;
        tee->front.UnlinkSymmetry(broken);
        tee->back.UnlinkSymmetry(broken);
        for (ButtonArbiter* arbiter : editor->buttonArbiterList)
            delete arbiter;
        editor->buttonArbiterList.clear();
        RemoveAddedSewings();
        TeeEditorFixture::TearDown();
    }

    // The sewings the repairs added are the garment's and the registry's.
    void RemoveAddedSewings()
    {
        auto& sewings = editor->seamLinePairGroupList;
        for (SeamLinePairGroup* sewing : AddedSewings()) {
            sewings.erase(std::remove(sewings.begin(), sewings.end(), sewing), sewings.end());
            library->UnlinkSeamLinePairGroup(sewing);
        }
    }

    bool IsTeeSewing(const SeamLinePairGroup* sewing) const
    {
        return std::any_of(tee->sewings.begin(), tee->sewings.end(),
                           [sewing](const auto& own) { return own.get() == sewing; });
    }

    // The sewings of the garment that the tee did not bring.
    std::vector<SeamLinePairGroup*> AddedSewings() const
    {
        std::vector<SeamLinePairGroup*> added;
        for (SeamLinePairGroup* sewing : editor->seamLinePairGroupList)
            if (!IsTeeSewing(sewing))
                added.push_back(sewing);
        return added;
    }

    // A pair as the old reader leaves it: the front's line along the back's, naming group;
    // without backSide the second seam line lies on nothing, as when its pattern index was
    // out of range.
    SeamLinePair* Pair(unsigned line, SeamLinePairGroup* group, bool backSide = true)
    {
        auto* pair = new SeamLinePair();
        pair->GetSeamLine(0).Create(&tee->front, vec3(1, 0, 0), tee->FrontLine(line),
                                    tee->FrontLine(line), 0.0f, 1.0f, true);
        if (backSide)
            pair->GetSeamLine(1).Create(&tee->back, vec3(1, 0, 0), tee->BackLine(line),
                                        tee->BackLine(line), 1.0f, 0.0f, false);
        pair->SetGroup(group);
        return pair;
    }
};

TEST_F(PatternEditorPostLoadRepairsTest, ArbitersOfTheGivenHeadsLeaveTheGarmentInOrder)
{
    ButtonHead lost;
    ButtonHead kept;
    ButtonHole hole;
    auto* first = new ButtonArbiter(&kept, &hole);
    auto* ofLost = new ButtonArbiter(&lost, &hole);
    auto* headless = new ButtonArbiter(nullptr, &hole);
    auto* ofLostAgain = new ButtonArbiter(&lost, nullptr);
    auto* last = new ButtonArbiter(&kept, nullptr);
    editor->buttonArbiterList = {first, ofLost, headless, ofLostAgain, last};

    // The list may hold other patterns and null; only button heads count.
    PatternList heads(false);
    heads.push_back(&tee->front);
    heads.push_back(nullptr);
    heads.push_back(&lost);
    editor->PostProcessingButtonArbiter(heads);

    EXPECT_EQ(editor->buttonArbiterList, (std::vector<ButtonArbiter*>{first, headless, last}));
}

TEST_F(PatternEditorPostLoadRepairsTest, ArbitersStayWhenNoHeadIsGiven)
{
    ButtonHead head;
    auto* arbiter = new ButtonArbiter(&head, nullptr);
    editor->buttonArbiterList = {arbiter};
    PatternList notHeads(false);
    notHeads.push_back(&tee->back);
    editor->PostProcessingButtonArbiter(notHeads);
    EXPECT_EQ(editor->buttonArbiterList, std::vector<ButtonArbiter*>{arbiter});
}

// How the old reader's block is spoilt before it is handed over.
enum class Spoil {
    None,         // one group per pair, each pair naming its group
    ExtraGroup,   // one group more than pairs
    PairNoGroup,  // the last pair names no group and has none in the list
    SharedGroup,  // the last two pairs name the same group
    ForeignGroup, // a pair names a group that is not in the block
    MissingSide,  // a pair's second seam line lies on nothing
    RepeatedPair, // the last pair is listed twice
};

struct BlockCase {
    const char* name;
    Spoil spoil;
    unsigned sewingsAdded;
    unsigned reported; // repaired plus dropped
};

constexpr BlockCase kBlockCases[] = {
    {"agreeing", Spoil::None, 3, 0},
    {"one group too many", Spoil::ExtraGroup, 3, 1},
    {"a pair without a group", Spoil::PairNoGroup, 3, 1},
    {"two pairs in one group", Spoil::SharedGroup, 3, 1},
    {"a pair of a foreign group", Spoil::ForeignGroup, 3, 1},
    {"a pair on nothing", Spoil::MissingSide, 2, 1},
    {"a pair listed twice", Spoil::RepeatedPair, 3, 1},
};

TEST_F(PatternEditorPostLoadRepairsTest, OldFormBlocksJoinThePairsOnePerSewing)
{
    for (const BlockCase& c : kBlockCases) {
        SCOPED_TRACE(c.name);
        library->SetShowMessageBox(true);
        QorTestSupport::DialogDriver driver("OK");

        SeamLinePairList pairs(true);
        SeamLinePairGroupList groups(true);
        pairs.SetSyncSpring(true);
        const unsigned lines[] = {kHemLine, kSleeveHemLine, kShoulderLine};
        for (unsigned line : lines) {
            groups.push_back(new SeamLinePairGroup());
            pairs.push_back(Pair(line, groups.back()));
        }
        SeamLinePairGroup foreign;
        switch (c.spoil) {
        case Spoil::None:
            break;
        case Spoil::ExtraGroup:
            groups.push_back(new SeamLinePairGroup());
            break;
        case Spoil::PairNoGroup:
            delete groups.back();
            groups.pop_back();
            pairs.back()->SetGroup(nullptr);
            break;
        case Spoil::SharedGroup:
            delete groups.back();
            groups.pop_back();
            pairs.back()->SetGroup(groups.back());
            break;
        case Spoil::ForeignGroup:
            delete groups.back();
            groups.pop_back();
            pairs.back()->SetGroup(&foreign);
            break;
        case Spoil::MissingSide:
            delete pairs.back();
            pairs.back() = Pair(lines[2], groups.back(), false);
            break;
        case Spoil::RepeatedPair:
            pairs.push_back(pairs.back());
            break;
        }
        const std::vector<SeamLinePair*> read(pairs.begin(), pairs.begin() + 3);

        const unsigned reported = editor->AddOldFormSewingBlock(pairs, groups);

        EXPECT_EQ(reported, c.reported);
        EXPECT_TRUE(pairs.empty());
        EXPECT_TRUE(groups.empty());
        const std::vector<SeamLinePairGroup*> added = AddedSewings();
        ASSERT_EQ(added.size(), c.sewingsAdded);
        for (std::size_t i = 0; i < added.size(); ++i) {
            SeamLinePairGroup* sewing = added[i];
            // Each sewing holds one pair, read in order, and is one to one along its lines.
            ASSERT_EQ(sewing->GetSeamLinePairList().size(), 1u);
            SeamLinePair* pair = sewing->GetSeamLinePairList()[0];
            EXPECT_EQ(pair, read[i]);
            EXPECT_EQ(pair->GetGroup(), sewing);
            EXPECT_TRUE(sewing->IsOneToOne());
            EXPECT_EQ((*sewing)[0].GetConstParamLine(0)->GetConstStartLine(),
                      static_cast<const Line*>(tee->FrontLine(lines[i])));
            EXPECT_EQ((*sewing)[1].GetConstParamLine(0)->GetConstStartLine(),
                      static_cast<const Line*>(tee->BackLine(lines[i])));
            EXPECT_TRUE(sewing->GetSeamLinePairList().GetSyncSpring());
        }
        // The foreign group was not taken over.
        EXPECT_EQ(foreign.GetParamLineSize(0), 0u);
        if (c.reported == 0) {
            EXPECT_TRUE(driver.SeenDialogs().empty());
        } else {
            ASSERT_EQ(driver.SeenDialogs().size(), 1u);
            EXPECT_TRUE(driver.SeenDialogs()[0].message.startsWith(kRepairMessageStart))
                << driver.SeenDialogs()[0].message.toStdString();
        }
        library->SetShowMessageBox(false);
        RemoveAddedSewings();
    }
}

TEST_F(PatternEditorPostLoadRepairsTest, OldFormBlockOfNothingButStaleGroupsAddsNothing)
{
    library->SetShowMessageBox(true);
    QorTestSupport::DialogDriver driver("OK");
    SeamLinePairList pairs(true);
    SeamLinePairGroupList groups(true);
    groups.push_back(new SeamLinePairGroup());
    groups.push_back(new SeamLinePairGroup());
    const std::size_t before = editor->seamLinePairGroupList.size();

    EXPECT_EQ(editor->AddOldFormSewingBlock(pairs, groups), 2u);

    EXPECT_TRUE(groups.empty());
    EXPECT_EQ(editor->seamLinePairGroupList.size(), before);
    ASSERT_EQ(driver.SeenDialogs().size(), 1u);
    EXPECT_EQ(driver.SeenDialogs()[0].message,
              QString("Some Seamlines in this file were inconsistent: 0 repaired, 2 removed."));
    library->SetShowMessageBox(false);
}

// The tee's panels as symmetric partners, as a file links them.
class PatternEditorReSymmetrizeTest : public PatternEditorPostLoadRepairsTest {
  protected:
    void SetUp() override
    {
        PatternEditorPostLoadRepairsTest::SetUp();
        tee->front.LinkSymmetry(&tee->back);
        ASSERT_EQ(PartnerOf(tee->front), &tee->back);
    }

    static Pattern* PartnerOf(Pattern& pattern)
    {
        return LinkedPrimitive::GetSymmetry(&pattern, false);
    }

    ClothItems Holding(std::initializer_list<Pattern*> patterns)
    {
        ClothItems items;
        for (Pattern* pattern : patterns)
            items.patternList.push_back(pattern);
        return items;
    }
};

TEST_F(PatternEditorReSymmetrizeTest, ADeclinedQuestionStillRemovesSymmetryAsOneStep)
{
    library->SetShowMessageBox(true);
    QorTestSupport::DialogDriver driver("No");
    const int position = editor->GetUnReStackPosition();

    editor->ReSymmetrizeAllPattern(true, PatternFileLoadOption(), ClothItems(),
                                   Holding({&tee->front, &tee->back}), false, true);

    EXPECT_EQ(PartnerOf(tee->front), nullptr);
    EXPECT_EQ(PartnerOf(tee->back), nullptr);
    // Only the question was asked; declining skips the rest.
    ASSERT_EQ(driver.SeenDialogs().size(), 1u);
    EXPECT_TRUE(driver.SeenDialogs()[0].message.startsWith(
        "To apply Symmetry to Seamlines, all Pattern Symmetry in this file will be deleted"));
    ASSERT_EQ(editor->GetUnReStackPosition(), position + 1);
    EXPECT_EQ(editor->GetUnReFunction(editor->GetUnReStackPosition())->m_Name,
              QStringLiteral("ReSymmetrization"));

    editor->Undo();
    EXPECT_EQ(PartnerOf(tee->front), &tee->back);
    EXPECT_EQ(PartnerOf(tee->back), &tee->front);
    library->SetShowMessageBox(false);
}

TEST_F(PatternEditorReSymmetrizeTest, WithoutPushTheRemovalStaysAndNothingIsRecorded)
{
    const int position = editor->GetUnReStackPosition();
    editor->ReSymmetrizeAllPattern(false, PatternFileLoadOption(), ClothItems(),
                                   Holding({&tee->back}), false, false);
    EXPECT_EQ(PartnerOf(tee->front), nullptr);
    EXPECT_EQ(editor->GetUnReStackPosition(), position);
    // Every panel is marked for remeshing.
    EXPECT_GE(tee->front.GetModifMode(), 6);
    EXPECT_GE(tee->back.GetModifMode(), 6);
}

TEST_F(PatternEditorReSymmetrizeTest, AScopeWithoutPartnersChangesNothing)
{
    const int position = editor->GetUnReStackPosition();
    editor->ReSymmetrizeAllPattern(false, PatternFileLoadOption(), ClothItems(), ClothItems(),
                                   false, true);
    EXPECT_EQ(PartnerOf(tee->front), &tee->back);
    EXPECT_EQ(editor->GetUnReStackPosition(), position);
}

// A file may give the two sides of a pair different symmetric-sewing settings: the partner
// takes the setting of the pattern the pair was entered for, and that is reported once.
TEST_F(PatternEditorReSymmetrizeTest, APairThatDisagreesOnSymmetricSewingIsMadeToAgree)
{
    struct Case {
        const char* name;
        bool frontInScope;
        bool frontSetting;
    };
    const Case cases[] = {
        {"the front's pair, front on", true, true},
        {"the front's pair, front off", true, false},
        {"the back's pair, back on", false, false},
        {"the back's pair, back off", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tee->front.SetSymmetricSewing(c.frontSetting);
        tee->back.SetSymmetricSewing(!c.frontSetting);
        const bool expected = c.frontInScope ? c.frontSetting : !c.frontSetting;
        library->SetShowMessageBox(true);
        QorTestSupport::DialogDriver driver("OK");

        editor->ReSymmetrizeAllPattern(false, PatternFileLoadOption(), ClothItems(),
                                       Holding({c.frontInScope ? &tee->front : &tee->back}), false,
                                       false);

        EXPECT_EQ(tee->front.IsSymmetricSewing(), expected);
        EXPECT_EQ(tee->back.IsSymmetricSewing(), expected);
        const auto& seen = driver.SeenDialogs();
        EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                                [](const QorTestSupport::DialogDriver::Seen& s) {
                                    return s.message.startsWith("Symmetric Sewing differed "
                                                                "within 1 symmetric Pattern");
                                }),
                  1);
        library->SetShowMessageBox(false);
        tee->front.LinkSymmetry(&tee->back);
    }
}

TEST_F(PatternEditorReSymmetrizeTest, AnAddLoadSelectsThePatternsItBroughtInTheSameStep)
{
    library->ClearSelection();
    const int position = editor->GetUnReStackPosition();
    editor->ReSymmetrizeAllPattern(false, PatternFileLoadOption(true, QString()),
                                   Holding({&tee->front}), Holding({&tee->back}), false, true);
    EXPECT_TRUE(tee->back.IsSelected());
    EXPECT_FALSE(tee->front.IsSelected());
    ASSERT_EQ(editor->GetUnReStackPosition(), position + 1);

    editor->Undo();
    EXPECT_FALSE(tee->back.IsSelected());
    EXPECT_EQ(PartnerOf(tee->back), &tee->front);
}

} // namespace
