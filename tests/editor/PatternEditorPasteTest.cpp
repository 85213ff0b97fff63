// Paste of the tee's copied front (and back): plain, mirrored, as a symmetric clone and as
// an instance clone, each one step of the undo stack whose undo gives back the garment's
// record as it was saved and whose redo repeats the paste; the copies' places, links and
// names; the refusals; and the return to the mode before paste mode.
#include "GarmentRecord.h"
#include "TeeGarment.h"

#include "avatar/Arrangement.h"
#include "cloth/ClothController.h"
#include "material/PrintTexture.h"
#include "meshline/OffsetForPastePattern.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "scene/LinkedPrimitive.h"
#include "scene/SymmetryPairVector.h"
#include "scene/UnReMultipleOperations.h"
#include "support/DialogDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace Tessaline;

namespace {

struct WorldBox {
    vec2 min;
    vec2 max;
};

WorldBox BoxOf(Pattern& pattern)
{
    PatternList one(false);
    one.push_back(&pattern);
    WorldBox box{vec2(1e9f, 1e9f), vec2(-1e9f, -1e9f)};
    one.GetBoundingRectangle(box.min, box.max);
    one.clear();
    return box;
}

// Whether the outline's points run clockwise in world: a mirrored copy turns round.
float SignedArea(Pattern& pattern)
{
    const mat3 toWorld = pattern.GetLtoW();
    std::vector<vec2> points;
    for (const Line* line : pattern.GetLineList())
        points.push_back(toWorld * line->GetStartPt()->GetPosition());
    float area = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const vec2& a = points[i];
        const vec2& b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return 0.5f * area;
}

enum class Link { None, Symmetric, Instance };

struct PasteCase {
    const char* name;
    bool mirror;
    bool instance;
    bool symmetric;
    bool mirrored; // the copy is mirrored
    Link link;     // how the copy is linked to its source
    bool symmetricSewing;
};

} // namespace

class PatternEditorPasteTest : public EditorTestFixtures::TeeEditorFixture {
  protected:
    void SetUp() override
    {
        EditorTestFixtures::TeeEditorFixture::SetUp();
        library->SetShowMessageBox(true);
        driver = std::make_unique<QorTestSupport::DialogDriver>("OK");
    }
    void TearDown() override
    {
        driver.reset();
        library->SetShowMessageBox(false);
        // Undone pastes leave their patterns to the undo stack, which frees them.
        while (editor->GetUnReStackPosition() >= 0)
            editor->Undo();
        editor->ClearUnReStackAboveStackPointer();
        editor->ClearCopiedData();
        // A sewing the test added is back in the garment's list: it leaves the registry.
        for (SeamLinePairGroup* sewing : addedSewings) {
            auto& sewings = editor->seamLinePairGroupList;
            sewings.erase(std::remove(sewings.begin(), sewings.end(), sewing), sewings.end());
            library->UnlinkSeamLinePairGroup(sewing);
        }
        for (Pattern* panel : {&tee->front, &tee->back})
            panel->UnlinkInstance(true);
        SymmetryPairVector broken;
        tee->front.UnlinkSymmetry(broken);
        EditorTestFixtures::TeeEditorFixture::TearDown();
    }

    // Copies the tee's front (and back) as the user selects and copies them.
    void CopyPanels(bool withBack)
    {
        library->ClearSelection();
        tee->front.ForceSelect();
        if (withBack)
            tee->back.ForceSelect();
        editor->Copy(false);
        ASSERT_EQ(editor->GetCopiedPatternList().size(), withBack ? 2u : 1u);
        library->ClearSelection();
    }

    void SetPasteFlags(bool mirror, bool instance, bool symmetric)
    {
        editor->SetMirroredPaste(mirror);
        editor->SetPasteOption(instance);
        editor->SetSymmetricPaste(symmetric);
    }

    // Enters paste mode from mode and pastes count times at the click with the step (the
    // count is chosen in paste mode: entering a mode starts it over at 1).
    void PasteFrom(PATTERN_EDIT_MODE mode, const vec2& click, const vec2& step, int count = 1)
    {
        editor->SetMode(mode, true, true);
        editor->SetMode(PASTE_SHAPE, true, true);
        ASSERT_EQ(editor->GetMainMode(), PASTE_SHAPE);
        editor->SetPasteCopyCount(count);
        OffsetForPastePattern offset;
        offset.SetOffset(step);
        editor->Paste(click, offset, nullptr);
    }

    TSVariantMap Record() { return EditorTestFixtures::GarmentRecordWithSewings(*editor); }

    // The patterns added after the tee's two.
    std::vector<Pattern*> Pasted() const
    {
        return std::vector<Pattern*>(editor->patternList.begin() + 2, editor->patternList.end());
    }

    // Sews the front's hem and right side to the back's hem: an M:N sewing of the garment.
    SeamLinePairGroup* SewFrontTwoToBackHem()
    {
        auto* sewing = new SeamLinePairGroup();
        addedSewings.push_back(sewing);
        for (unsigned line : {EditorTestFixtures::kTeeHem, EditorTestFixtures::kTeeRightSide}) {
            auto* side = new ThickParametricLine();
            side->Create(&tee->front, tee->FrontLine(line), tee->FrontLine(line), 0.0f, 1.0f, true);
            sewing->AddThickParamLine(side, 0, false);
        }
        auto* other = new ThickParametricLine();
        Line* hem = tee->BackLine(EditorTestFixtures::kTeeHem);
        other->Create(&tee->back, hem, hem, 1.0f, 0.0f, false);
        sewing->AddThickParamLine(other, 1, false);
        SeamLinePairGroupList added(false);
        editor->seamLinePairGroupList.AddSeamLineGroup(sewing, added, false);
        sewing->ComputeSeamLinePair();
        return sewing;
    }

    std::unique_ptr<QorTestSupport::DialogDriver> driver;
    std::vector<SeamLinePairGroup*> addedSewings; // the registry frees them
};

TEST_F(PatternEditorPasteTest, EveryPasteKindIsOneStepThatUndoRestoresAndRedoRepeats)
{
    const PasteCase cases[] = {
        {"plain", false, false, false, false, Link::None, false},
        {"mirrored", true, false, false, true, Link::None, false},
        {"instance clone", false, true, false, false, Link::Instance, false},
        {"mirrored instance clone", true, true, false, true, Link::Symmetric, false},
        {"symmetric clone", false, false, true, true, Link::Symmetric, true},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.name);
        CopyPanels(false);
        SetPasteFlags(c.mirror, c.instance, c.symmetric);
        const TSVariantMap before = Record();
        const int steps = editor->GetUnReStackSize();
        const WorldBox source = BoxOf(tee->front);

        // Right of the front: a mirrored copy turns about the front's right edge.
        PasteFrom(EDIT_CURVE_POINT, vec2(900, 100), vec2(30, 0));

        EXPECT_EQ(editor->GetMainMode(), EDIT_CURVE_POINT);
        ASSERT_EQ(editor->GetUnReStackSize(), steps + 1);
        ASSERT_EQ(Pasted().size(), 1u);
        Pattern& copy = *Pasted()[0];
        const WorldBox box = BoxOf(copy);
        const float expectedMinX = c.mirrored ? source.max.x + 30.0f : source.min.x + 30.0f;
        EXPECT_NEAR(box.min.x, expectedMinX, 1e-2f);
        EXPECT_NEAR(box.max.x - box.min.x, source.max.x - source.min.x, 1e-2f);
        EXPECT_EQ(SignedArea(copy) < 0.0f, c.mirrored != (SignedArea(tee->front) < 0.0f));
        EXPECT_EQ(copy.GetInnerShapeList().size(), 2u);
        EXPECT_NE(copy.GetName(), tee->front.GetName());
        EXPECT_TRUE(copy.IsSelectedAllPointLine(true));
        EXPECT_EQ(LinkedPrimitive::GetSymmetry(&copy, false) == &tee->front,
                  c.link == Link::Symmetric);
        EXPECT_EQ(copy.IsInstanceExist() &&
                      copy.GetNextInstance() == static_cast<Instance*>(&tee->front),
                  c.link == Link::Instance);
        EXPECT_EQ(copy.IsSymmetricSewing(), c.symmetricSewing);
        EXPECT_EQ(tee->front.IsSymmetricSewing(), c.symmetricSewing);
        const TSVariantMap pasted = Record();

        editor->Undo();
        EXPECT_EQ(Record(), before);
        EXPECT_FALSE(tee->front.IsInstanceExist());
        EXPECT_EQ(LinkedPrimitive::GetSymmetry(&tee->front, false), nullptr);
        editor->Redo();
        EXPECT_EQ(Record(), pasted);
        editor->Undo();
        EXPECT_EQ(Record(), before);
        editor->ClearUnReStackAboveStackPointer();
    }
    EXPECT_TRUE(driver->SeenDialogs().empty());
}

// Three passes of one click, each a step further on, and a second paste of the same buffer:
// every copy its own pattern with its own name, each paste one undo step.
TEST_F(PatternEditorPasteTest, PassesAndRepeatedPastesMakeIndependentCopies)
{
    CopyPanels(false);
    SetPasteFlags(false, false, false);
    const float sourceMinX = BoxOf(tee->front).min.x;

    PasteFrom(EDIT_PATTERN, vec2(100, 100), vec2(10, 0), 3);
    ASSERT_EQ(Pasted().size(), 3u);
    EXPECT_EQ(editor->GetUnReStackSize(), 1);
    for (std::size_t pass = 0; pass < 3; ++pass)
        EXPECT_NEAR(BoxOf(*Pasted()[pass]).min.x, sourceMinX + 10.0f * float(pass + 1), 1e-2f)
            << "pass " << pass;

    PasteFrom(EDIT_PATTERN, vec2(100, 100), vec2(0, -800));
    ASSERT_EQ(Pasted().size(), 4u);
    EXPECT_EQ(editor->GetUnReStackSize(), 2);
    EXPECT_NEAR(BoxOf(*Pasted()[3]).min.y, BoxOf(tee->front).min.y - 800.0f, 1e-2f);
    EXPECT_EQ(editor->GetCopiedPatternList().size(), 1u);

    std::vector<QString> names;
    for (Pattern* pattern : editor->patternList)
        names.push_back(pattern->GetName());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    std::vector<Shape2D*> shapes;
    for (Pattern* pattern : Pasted())
        for (Shape2D* inner : pattern->GetInnerShapeList())
            shapes.push_back(inner);
    std::sort(shapes.begin(), shapes.end());
    EXPECT_EQ(std::adjacent_find(shapes.begin(), shapes.end()), shapes.end());
    EXPECT_EQ(shapes.size(), 8u);
}

// The click's side of the copied front decides the mirror line of a mirrored copy: its
// right edge, its left edge, or its centre for a click within its x-range.
TEST_F(PatternEditorPasteTest, AMirroredCopyTurnsAboutTheEdgeOnTheClicksSide)
{
    const WorldBox source = BoxOf(tee->front);
    struct Case {
        const char* name;
        float clickX;
        float mirrorX;
    };
    const Case cases[] = {
        {"right of it", source.max.x + 50.0f, source.max.x},
        {"left of it", source.min.x - 50.0f, source.min.x},
    };
    CopyPanels(false);
    SetPasteFlags(true, false, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PasteFrom(EDIT_PATTERN, vec2(c.clickX, 0), vec2(0, 0));
        ASSERT_EQ(Pasted().size(), 1u);
        const WorldBox box = BoxOf(*Pasted()[0]);
        EXPECT_NEAR(box.min.x, 2.0f * c.mirrorX - source.max.x, 1e-2f);
        EXPECT_NEAR(box.max.x, 2.0f * c.mirrorX - source.min.x, 1e-2f);
        editor->Undo();
        editor->ClearUnReStackAboveStackPointer();
    }
    // Within the range: about the copied patterns' centre.
    const vec2 middle = editor->GetCopiedPatternList().GetCenter();
    PasteFrom(EDIT_PATTERN, vec2(middle.x + 1.0f, 0), vec2(0, 0));
    ASSERT_EQ(Pasted().size(), 1u);
    const WorldBox box = BoxOf(*Pasted()[0]);
    EXPECT_NEAR(box.min.x, 2.0f * middle.x - source.max.x, 1e-2f);
    EXPECT_NEAR(box.max.x, 2.0f * middle.x - source.min.x, 1e-2f);
}

// Copied front and back that are linked to each other give copies linked to each other
// the same way, one undo step; an instance clone links each copy to its own source instead.
TEST_F(PatternEditorPasteTest, CopiesAreLinkedAmongThemselvesAsTheirSourcesAre)
{
    struct Case {
        const char* name;
        Link sources;
        bool instanceClone;
        bool copiesPartners;
        bool copiesOneRing;
    };
    const Case cases[] = {
        {"partners, plain", Link::Symmetric, false, true, false},
        {"partners, instance clone", Link::Symmetric, true, false, false},
        {"one ring, plain", Link::Instance, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.sources == Link::Symmetric)
            tee->back.LinkSymmetry(&tee->front);
        else
            tee->back.LinkInstance(&tee->front);
        CopyPanels(true);
        SetPasteFlags(false, c.instanceClone, false);
        const TSVariantMap before = Record();
        const std::size_t sewings = editor->seamLinePairGroupList.size();

        PasteFrom(EDIT_PATTERN, vec2(500, -900), vec2(0, -900));

        ASSERT_EQ(Pasted().size(), 2u);
        // The two side seams come along between the copies.
        EXPECT_EQ(editor->seamLinePairGroupList.size(), sewings + 2);
        Pattern* front = Pasted()[0];
        Pattern* back = Pasted()[1];
        EXPECT_EQ(LinkedPrimitive::GetSymmetry(back, false) == front, c.copiesPartners);
        EXPECT_EQ(back->IsInstanceExist() && back->GetNextInstance() == front &&
                      front->GetNextInstance() == back,
                  c.copiesOneRing);
        EXPECT_EQ(front->GetNextInstance() == &tee->front, c.instanceClone);
        EXPECT_EQ(back->GetNextInstance() == &tee->back || back->GetPrevInstance() == &tee->back,
                  c.instanceClone);
        const TSVariantMap pasted = Record();
        editor->Undo();
        EXPECT_EQ(Record(), before);
        editor->Redo();
        EXPECT_EQ(Record(), pasted);
        editor->Undo();
        editor->ClearUnReStackAboveStackPointer();
        SymmetryPairVector broken;
        tee->back.UnlinkSymmetry(broken);
        tee->back.UnlinkInstance(true);
    }
}

// A paste that cannot be made tells why (or, for a locked source, says nothing), changes
// neither the garment nor the undo stack, and still returns to the mode before paste mode.
TEST_F(PatternEditorPasteTest, RefusedPastesChangeNothingAndReturnToTheModeBefore)
{
    const QString kSymmetryApplied = QStringLiteral(
        "This Pattern or Instance group has Symmetry applied. Please remove Symmetry and try "
        "again.");
    struct Case {
        const char* name;
        std::function<void()> prepare;
        bool instance;
        bool symmetric;
        QString message; // empty: refused without a word
    };
    const Case cases[] = {
        {"nothing copied", [this] { editor->ClearCopiedData(); }, false, false,
         QStringLiteral("Please copy a Pattern or Internal Shape first.")},
        {"a clone of inner shapes",
         [this] {
             library->ClearSelection();
             tee->pocket->ForceSelect();
             editor->Copy(false);
             ASSERT_TRUE(editor->IsCopiedInnerShapeList());
             ASSERT_FALSE(editor->IsCopiedPatternList());
         },
         true, false,
         QStringLiteral("A Pattern must be selected to copy as a Symmetric or Instance Clone.")},
        {"a symmetric clone of a partner",
         [this] {
             CopyPanels(false);
             tee->back.LinkSymmetry(&tee->front);
         },
         false, true, kSymmetryApplied},
        {"an instance clone of a lost source",
         [this] {
             CopyPanels(false);
             editor->GetCopiedPatternList()[0]->SetCopiedShapeID(0);
         },
         true, false, QStringLiteral("Please select a Pattern first.")},
        {"a locked source",
         [this] {
             CopyPanels(false);
             tee->front.SetShapeLockState(true);
         },
         false, false, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        SetPasteFlags(false, c.instance, c.symmetric);
        const TSVariantMap before = Record();
        const std::size_t seen = driver->SeenDialogs().size();

        PasteFrom(EDIT_CURVE_POINT, vec2(500, -900), vec2(0, 0));

        EXPECT_EQ(editor->GetMainMode(), EDIT_CURVE_POINT);
        EXPECT_EQ(editor->GetUnReStackSize(), 0);
        EXPECT_TRUE(Pasted().empty());
        EXPECT_EQ(Record(), before);
        if (c.message.isEmpty()) {
            EXPECT_EQ(driver->SeenDialogs().size(), seen);
        } else {
            ASSERT_EQ(driver->SeenDialogs().size(), seen + 1);
            EXPECT_EQ(driver->SeenDialogs().back().message, c.message);
        }
        SymmetryPairVector broken;
        tee->back.UnlinkSymmetry(broken);
        tee->front.SetShapeLockState(false);
    }
}

// A symmetric clone goes on the symmetric twin of its source's arrangement point, at the
// source's place on it and with the source's angle turned round.
TEST_F(PatternEditorPasteTest, ASymmetricCloneTakesTheTwinArrangementPoint)
{
    // Arranging asks for the registry's garment controller; the registry frees both.
    library->AddController(new ClothController);
    Tessaline::ElementVector<Arrangement*>& points = library->GetArrangementList();
    for (const char* name : {"Front_L", "Front_R"}) {
        points.push_back(new Arrangement);
        points.back()->SetName(QString::fromLatin1(name));
        // On a pan, as arrangement points are: the copy's first meshing keeps its place.
        points.back()->SetPanName(QStringLiteral("Front"));
    }
    points[0]->SetSymmetry(points[1]);
    points[1]->SetSymmetry(points[0]);
    tee->front.SetArrangementPoint(*points[0], false, false);
    tee->front.SetNormalizedArcLength(0.25f, false);
    tee->front.SetNormalizedHeight(0.5f, false);
    tee->front.SetOffset(12.0f, false);
    tee->front.SetArrangementAngleBody(30.0f, false);
    CopyPanels(false);
    SetPasteFlags(false, false, true);

    PasteFrom(EDIT_PATTERN, vec2(900, 0), vec2(0, 0));

    ASSERT_EQ(Pasted().size(), 1u);
    const Pattern& copy = *Pasted()[0];
    EXPECT_EQ(copy.GetArrangementName(), QStringLiteral("Front_R"));
    EXPECT_FLOAT_EQ(copy.GetNormalizedArcLength(), 0.25f);
    EXPECT_FLOAT_EQ(copy.GetNormalizedHeight(), 0.5f);
    EXPECT_FLOAT_EQ(copy.GetOffset(), 12.0f);
    EXPECT_FLOAT_EQ(copy.GetArrangementAngle(), -30.0f);
}

// A symmetric clone of the front leaves an M:N sewing from the front to the back (which
// has no partner) impossible: the paste splits it, and undo gives the sewing back.
TEST_F(PatternEditorPasteTest, ASymmetricCloneSplitsTheMtoNSewingsItMakesImpossible)
{
    SeamLinePairGroup* mton = SewFrontTwoToBackHem();
    ASSERT_TRUE(mton->IsMtoN());
    ASSERT_TRUE(mton->IsMtoNPossible());
    CopyPanels(false);
    SetPasteFlags(false, false, true);
    const TSVariantMap before = Record();

    PasteFrom(EDIT_PATTERN, vec2(900, 0), vec2(0, 0));

    ASSERT_EQ(Pasted().size(), 1u);
    EXPECT_EQ(editor->GetUnReStackSize(), 1);
    const auto& sewings = editor->seamLinePairGroupList;
    EXPECT_EQ(std::count(sewings.begin(), sewings.end(), mton), 0);
    for (SeamLinePairGroup* sewing : sewings)
        EXPECT_FALSE(sewing->IsMtoN() && !sewing->IsMtoNPossible());
    const TSVariantMap pasted = Record();

    editor->Undo();
    EXPECT_EQ(std::count(sewings.begin(), sewings.end(), mton), 1);
    EXPECT_EQ(Record(), before);
    editor->Redo();
    EXPECT_EQ(Record(), pasted);
}

// Copied inner shapes alone go into the pattern under the click: the front's pocket pasted
// onto the back, plain and mirrored about its own centre, twice in a row, as one step whose
// undo restores the garment.
TEST_F(PatternEditorPasteTest, InnerShapesArePastedIntoTheClickedPattern)
{
    library->ClearSelection();
    tee->pocket->ForceSelect();
    editor->Copy(false);
    ASSERT_EQ(editor->GetCopiedShapeList().size(), 1u);
    ASSERT_FALSE(editor->IsCopiedPatternList());
    const vec2 centre = editor->GetCopiedShapeList().GetCenter();
    const vec2 click(1380, 360);
    for (bool mirror : {false, true}) {
        SCOPED_TRACE(mirror ? "mirrored" : "plain");
        SetPasteFlags(mirror, false, false);
        const TSVariantMap before = Record();

        PasteFrom(EDIT_PATTERN, click, click - centre, 2);

        EXPECT_EQ(editor->GetMainMode(), EDIT_PATTERN);
        EXPECT_EQ(editor->GetUnReStackSize(), 1);
        const std::vector<Shape2D*> inner = tee->back.GetInnerShapeList();
        ASSERT_EQ(inner.size(), 3u);
        for (std::size_t pass = 0; pass < 2; ++pass) {
            Shape2D* copy = inner[pass + 1];
            EXPECT_TRUE(copy->IsSelectedAllPointLine(false));
            EXPECT_NE(copy->GetName(), tee->pocket->GetName());
            const vec2 moved = centre + (click - centre) * float(pass + 1);
            Shape2DList one(false);
            one.push_back(copy);
            EXPECT_NEAR(one.GetCenter().x, moved.x, 1e-2f) << "pass " << pass;
            EXPECT_NEAR(one.GetCenter().y, moved.y, 1e-2f) << "pass " << pass;
            one.clear();
        }
        EXPECT_NE(inner[1]->GetName(), inner[2]->GetName());
        const TSVariantMap pasted = Record();

        editor->Undo();
        EXPECT_EQ(tee->back.GetInnerShapeList().size(), 1u);
        EXPECT_EQ(Record(), before);
        editor->Redo();
        EXPECT_EQ(Record(), pasted);
        editor->Undo();
        editor->ClearUnReStackAboveStackPointer();
    }

    const std::size_t seen = driver->SeenDialogs().size();
    PasteFrom(EDIT_PATTERN, vec2(-900, -900), vec2(0, 0));
    ASSERT_EQ(driver->SeenDialogs().size(), seen + 1);
    EXPECT_EQ(driver->SeenDialogs().back().message,
              QStringLiteral("Please click within a Pattern."));
    EXPECT_EQ(editor->GetUnReStackSize(), 0);
}

// The menu query: a selected graphic on a pattern that has a symmetric partner of its own;
// a partner found only across the pattern's instance ring does not count.
TEST_F(PatternEditorPasteTest, ASelectedGraphicCountsOnlyOnAPatternWithItsOwnPartner)
{
    auto* graphic = new PrintTexture();
    graphic->Shape2D::Create({{340, 320}, {420, 320}, {420, 400}, {340, 400}}, nullptr, true, false,
                             false);
    tee->front.AddPrintTexture(graphic);
    Pattern outsider;
    struct Case {
        const char* name;
        bool selected;
        Link frontLink; // the front's own link: to the back as partner, or into its ring
        bool expected;
    };
    const Case cases[] = {
        {"no partner", true, Link::None, false},
        {"own partner", true, Link::Symmetric, true},
        {"own partner, nothing selected", false, Link::Symmetric, false},
        {"partner across the ring", true, Link::Instance, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        library->ClearSelection();
        if (c.selected)
            graphic->ForceSelect();
        if (c.frontLink == Link::Symmetric)
            tee->back.LinkSymmetry(&tee->front);
        if (c.frontLink == Link::Instance) {
            tee->back.LinkInstance(&tee->front);
            outsider.LinkSymmetry(&tee->back);
            ASSERT_NE(LinkedPrimitive::GetSymmetry(&tee->front, true), nullptr);
        }
        EXPECT_EQ(editor->IsSelectedPrintTextureInSymmetricPattern(), c.expected);
        SymmetryPairVector broken;
        tee->back.UnlinkSymmetry(broken);
        outsider.UnlinkSymmetry(broken);
        tee->back.UnlinkInstance(true);
    }
    library->ClearSelection();
}

// With an outer group the paste's record goes into it instead of onto the undo stack.
TEST_F(PatternEditorPasteTest, AnOuterGroupReceivesThePasteRecord)
{
    CopyPanels(false);
    SetPasteFlags(false, false, false);
    const TSVariantMap before = Record();
    auto* outer = new UnReMultipleOperations(editor.get(), QStringLiteral("Move Object"));
    editor->SetMode(EDIT_PATTERN, true, true);
    editor->SetMode(PASTE_SHAPE, true, true);
    OffsetForPastePattern step;
    step.SetOffset(vec3(0, -900, 0));

    editor->Paste(vec2(0, -900), step, outer);

    EXPECT_EQ(editor->GetUnReStackSize(), 0);
    EXPECT_EQ(outer->Size(), 1u);
    EXPECT_EQ(Pasted().size(), 1u);
    editor->PushBackUnReStack(outer);
    editor->Undo();
    EXPECT_EQ(Record(), before);
}
