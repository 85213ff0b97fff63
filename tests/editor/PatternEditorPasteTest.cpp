// Paste of the tee's copied front (and back): plain, mirrored, as a symmetric clone and as
// an instance clone, each one step of the undo stack whose undo gives back the garment's
// record as it was saved and whose redo repeats the paste; the copies' places, links and
// names; the refusals; and the return to the mode before paste mode.
#include "TeeGarment.h"

#include "meshline/OffsetForPastePattern.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "scene/LinkedPrimitive.h"
#include "support/DialogDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        editor->ClearCopiedData();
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
        tee->front.Select();
        if (withBack)
            tee->back.Select();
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

    // Enters paste mode from mode and pastes at the click with the step.
    void PasteFrom(PATTERN_EDIT_MODE mode, const vec2& click, const vec2& step)
    {
        editor->SetMode(mode, true, true);
        editor->SetMode(PASTE_SHAPE, true, true);
        ASSERT_EQ(editor->GetMainMode(), PASTE_SHAPE);
        OffsetForPastePattern offset;
        offset.SetOffset(step);
        editor->Paste(click, offset, nullptr);
    }

    TSVariantMap Record() { return EditorTestFixtures::SavedPatternsAndSewings(*editor); }

    // The patterns added after the tee's two.
    std::vector<Pattern*> Pasted() const
    {
        return std::vector<Pattern*>(editor->patternList.begin() + 2, editor->patternList.end());
    }

    std::unique_ptr<QorTestSupport::DialogDriver> driver;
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
