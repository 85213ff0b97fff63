// The items that hang on a pattern of the tee once the pattern has left the garment:
// pipings (with the sewing of their tube pattern, caught on the second sewing pass),
// button pairings and garment measures move into the removed-items bundle, trim objects
// once no pattern is left, and what still hangs on the garment stays.
#include "TeeGarment.h"

#include "fabric/Tack.h"
#include "fabric/TackLinePair.h"
#include "sewing/SeamLinePair.h"
#include "tool/GarmentMeasure.h"
#include "trim/Binding.h"
#include "trim/ButtonArbiter.h"
#include "trim/ButtonHead.h"
#include "trim/ButtonHole.h"
#include "trim/Piping.h"
#include "trim/TrimObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

using namespace Tessaline;

namespace {

// A measure on the given patterns.
class MeasureOn : public GarmentMeasure {
  public:
    explicit MeasureOn(std::set<Pattern*> patterns)
        : GarmentMeasure(LINEAR_DISTANCE), m_Patterns(std::move(patterns))
    {
    }
    bool IsRelatedPattern(const Pattern* pattern) const override
    {
        return m_Patterns.count(const_cast<Pattern*>(pattern)) != 0;
    }
    void GetReferPatternList(std::set<Pattern*>& patterns) override
    {
        patterns.insert(m_Patterns.begin(), m_Patterns.end());
    }
    GarmentMeasure* Copy() override { return new MeasureOn(m_Patterns); }
    bool ImmigrateDuringCutMerge(const PatternList&, const std::vector<mat3>&) override
    {
        return false;
    }
    void SetPreGarmentMeasureInformation(GarmentMeasure* measure) override
    {
        if (auto* other = dynamic_cast<MeasureOn*>(measure))
            m_Patterns = other->m_Patterns;
    }

  private:
    std::set<Pattern*> m_Patterns;
};

class PatternEditorDanglingsTest : public EditorTestFixtures::TeeEditorFixture {
  protected:
    // The pattern leaves the garment's list and tree, as a deletion takes it.
    void TakeOut(Pattern& pattern) { editor->patternList.EraseChild(&pattern); }

    void TearDown() override
    {
        editor->pipingList.clear();
        editor->bastingList.clear();
        editor->bindingList.clear();
        editor->tackLinePairList.clear();
        editor->buttonArbiterList.clear();
        editor->garmentMeasureList.clear();
        editor->trimObjectList.clear();
        editor->patternList.EraseChild(tube.get());
        // Every element must be gone before the registry is.
        extraSewings.clear();
        // The pipings' sewings are the garment's, which the pipings would give back.
        for (const std::unique_ptr<Piping>& piping : pipings)
            piping->GetSeamLinePairGroupList().clear();
        pipings.clear();
        tube.reset();
        TeeEditorFixture::TearDown();
    }

    // A sewing of the tube's bottom line along the back's hem.
    SeamLinePairGroup& SewTubeToBack()
    {
        extraSewings.push_back(std::make_unique<SeamLinePairGroup>());
        SeamLinePairGroup& sewing = *extraSewings.back();
        auto* tubeSide = new ThickParametricLine();
        tubeSide->Create(tube.get(), tube->GetLineList()[0], tube->GetLineList()[0], 0.0f, 1.0f,
                         true);
        auto* backSide = new ThickParametricLine();
        backSide->Create(&tee->back, tee->BackLine(EditorTestFixtures::kTeeHem),
                         tee->BackLine(EditorTestFixtures::kTeeHem), 0.0f, 1.0f, true);
        sewing.AddThickParamLine(tubeSide, 0, false);
        sewing.AddThickParamLine(backSide, 1, false);
        editor->seamLinePairGroupList.push_back(&sewing);
        return sewing;
    }

    // A piping along a line of the pattern.
    Piping& PipingAlong(Pattern& pattern, Line* line)
    {
        pipings.push_back(std::make_unique<Piping>());
        Piping& piping = *pipings.back();
        auto* path = new ThickParametricLine();
        path->Create(&pattern, line, line, 0.0f, 1.0f, true);
        piping.AddThickParamLine(path);
        editor->pipingList.push_back(&piping);
        return piping;
    }

    std::unique_ptr<Pattern> tube = std::make_unique<Pattern>();
    std::vector<std::unique_ptr<SeamLinePairGroup>> extraSewings;
    std::vector<std::unique_ptr<Piping>> pipings;
};

TEST_F(PatternEditorDanglingsTest, APipingOnAVanishedPatternTakesItsTubeAndTheTubesSewingGoesNext)
{
    tube->Shape2D::Create({{0, -100}, {500, -100}, {500, -90}, {0, -90}}, {0, 0, 0, 0}, nullptr,
                          true, false, false);
    editor->AddChild(tube.get());
    editor->patternList.push_back(tube.get());
    Piping& onFront = PipingAlong(tee->front, tee->FrontLine(EditorTestFixtures::kTeeHem));
    onFront.SetPipingPattern(tube.get());
    Piping& onBack = PipingAlong(tee->back, tee->BackLine(EditorTestFixtures::kTeeHem));
    SeamLinePairGroup& tubeSewing = SewTubeToBack();
    ASSERT_TRUE(editor->DoesExist(static_cast<ParametricLine*>(tubeSewing[0][0])));

    TakeOut(tee->front);
    ClothItems removed;
    editor->DeleteDanglings(removed);

    ASSERT_EQ(removed.pipingList.size(), 1u);
    EXPECT_EQ(removed.pipingList[0], &onFront);
    ASSERT_EQ(editor->pipingList.size(), 1u);
    EXPECT_EQ(editor->pipingList[0], &onBack);
    // The tube left with its piping, into no list of the bundle.
    EXPECT_FALSE(editor->DoesExist(tube.get()));
    EXPECT_EQ(tube->GetParent(), nullptr);
    EXPECT_TRUE(removed.patternList.empty());
    ASSERT_EQ(editor->patternList.size(), 1u);
    EXPECT_EQ(editor->patternList[0]->GetListIndex(), 0u);
    // The side seams went on the first pass, the tube's sewing on the second.
    EXPECT_TRUE(editor->seamLinePairGroupList.empty());
    ASSERT_EQ(removed.seamLinePairGroupList.size(), 3u);
    EXPECT_EQ(removed.seamLinePairGroupList[2], &tubeSewing);
}

TEST_F(PatternEditorDanglingsTest, APipingWhoseOwnSewingRunsOnAVanishedLineGoesOnTheSecondPass)
{
    // Its own path lies on the back, which stays; its sewing is a side seam onto the front.
    Piping& piping = PipingAlong(tee->back, tee->BackLine(EditorTestFixtures::kTeeHem));
    SeamLinePairGroup* sideSeam = editor->seamLinePairGroupList[0];
    ASSERT_FALSE(sideSeam->GetSeamLinePairList().empty());
    piping.GetSeamLinePairGroupList().push_back(sideSeam);

    TakeOut(tee->front);
    ClothItems removed;
    editor->DeleteDanglings(removed);

    ASSERT_EQ(removed.pipingList.size(), 1u);
    EXPECT_EQ(removed.pipingList[0], &piping);
    EXPECT_TRUE(editor->pipingList.empty());
}

TEST_F(PatternEditorDanglingsTest, MeasuresButtonPairingsAndTrimsOnAVanishedPatternMove)
{
    MeasureOn onFront({&tee->front, &tee->back});
    MeasureOn onBack({&tee->back});
    MeasureOn onNothing({});
    for (GarmentMeasure* measure :
         {static_cast<GarmentMeasure*>(&onFront), static_cast<GarmentMeasure*>(&onBack),
          static_cast<GarmentMeasure*>(&onNothing)})
        editor->garmentMeasureList.push_back(measure);

    // Trims glued to nothing: they stay while the garment has patterns.
    TrimObject looseTrim;
    TrimObject otherLooseTrim;
    editor->trimObjectList = {&looseTrim, &otherLooseTrim};

    // A head on the back buttoned into a hole of the front, and a pairing within the back.
    const auto area = [](Pattern* pattern) {
        return ButtonSewingArea(ParametricPoint(pattern, 0, vec3(1, 0, 0)), BTN_FACE_FRONT,
                                Measure2D(), false);
    };
    ButtonHead head;
    head.SetButtonSewingAreaList({area(&tee->back)});
    editor->patternList.push_back(&head);
    auto* frontHole = new ButtonHole();
    frontHole->SetButtonSewingAreaList({area(&tee->front)});
    tee->front.AddPrintTexture(frontHole);
    auto* backHole = new ButtonHole();
    backHole->SetButtonSewingAreaList({area(&tee->back)});
    tee->back.AddPrintTexture(backHole);
    ButtonArbiter acrossPanels(&head, frontHole);
    ButtonArbiter onTheBack(&head, backHole);
    ButtonArbiter unpaired(nullptr, nullptr);
    for (ButtonArbiter* arbiter : {&acrossPanels, &onTheBack, &unpaired})
        editor->buttonArbiterList.push_back(arbiter);

    TakeOut(tee->front);
    ClothItems removed;
    editor->DeleteDanglings(removed);

    EXPECT_EQ(removed.garmentMeasureList, std::vector<GarmentMeasure*>{&onFront});
    EXPECT_EQ(editor->garmentMeasureList, (std::vector<GarmentMeasure*>{&onBack, &onNothing}));
    EXPECT_TRUE(removed.trimObjectList.empty());
    EXPECT_EQ(editor->trimObjectList.size(), 2u);
    EXPECT_EQ(removed.buttonArbiterList, (std::vector<ButtonArbiter*>{&acrossPanels, &unpaired}));
    EXPECT_EQ(editor->buttonArbiterList, std::vector<ButtonArbiter*>{&onTheBack});

    // With the last pattern gone every trim goes, the loose ones too.
    editor->patternList.EraseChild(&head);
    TakeOut(tee->back);
    ClothItems emptied;
    editor->DeleteDanglings(emptied);
    EXPECT_EQ(emptied.trimObjectList, (std::vector<TrimObject*>{&looseTrim, &otherLooseTrim}));
    EXPECT_TRUE(editor->trimObjectList.empty());
    EXPECT_EQ(emptied.garmentMeasureList, std::vector<GarmentMeasure*>{&onBack});
    EXPECT_EQ(editor->garmentMeasureList, std::vector<GarmentMeasure*>{&onNothing});
}

TEST_F(PatternEditorDanglingsTest, TacksAndLineTacksWithAPointOnAVanishedPatternMove)
{
    const auto on = [](Pattern& pattern) { return ParametricPoint(&pattern, 0, vec3(1, 0, 0)); };
    Tack acrossPanels(on(tee->back), on(tee->front), 5.0f);
    Tack onTheBack(on(tee->back), on(tee->back), 5.0f);
    // The first pair holds, the second does not.
    Tack secondPairLoose(on(tee->back), on(tee->back), 5.0f);
    secondPairLoose.Push(on(tee->front), on(tee->back), 5.0f);
    Tack withoutPoints;
    Basting plain;
    editor->bastingList = {&acrossPanels, &onTheBack, &secondPairLoose, &withoutPoints, &plain};

    TackLinePair lineAcross;
    lineAcross.GetTackList() = {&onTheBack, &acrossPanels};
    TackLinePair lineOnTheBack;
    lineOnTheBack.GetTackList() = {&onTheBack};
    TackLinePair emptyLine;
    editor->tackLinePairList = {&lineAcross, &lineOnTheBack, &emptyLine};

    TakeOut(tee->front);
    ClothItems removed;
    editor->DeleteDanglings(removed);

    EXPECT_EQ(removed.bastingList, (std::vector<Basting*>{&acrossPanels, &secondPairLoose}));
    EXPECT_EQ(editor->bastingList, (std::vector<Basting*>{&onTheBack, &withoutPoints, &plain}));
    EXPECT_EQ(removed.tackLinePairList, std::vector<TackLinePair*>{&lineAcross});
    EXPECT_EQ(editor->tackLinePairList, (std::vector<TackLinePair*>{&lineOnTheBack, &emptyLine}));
}

TEST_F(PatternEditorDanglingsTest, AnInvalidBindingGoesOnlyThroughItsOwnCall)
{
    // A binding without a path or items is not valid.
    Binding pathless;
    ASSERT_FALSE(pathless.IsValid());
    editor->bindingList = {&pathless};

    ClothItems removed;
    editor->DeleteDanglings(removed);
    EXPECT_TRUE(removed.bindingList.empty());
    EXPECT_EQ(editor->bindingList.size(), 1u);

    editor->DeleteDanglingBinding(removed.bindingList);
    EXPECT_EQ(removed.bindingList, std::vector<Binding*>{&pathless});
    EXPECT_TRUE(editor->bindingList.empty());
}

} // namespace
