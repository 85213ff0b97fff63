// The selection-mode pick of the pattern window: an instruction line on the tee's front is
// found under the pointer while the display shows instruction lines, and only then.
#include "TeeGarment.h"

#include "sewingstyle/InstructionLine.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickParametricLineList.h"

#include <gtest/gtest.h>

using namespace Tessaline;
using namespace EditorTestFixtures;

namespace {

constexpr int kShowInstructionLines = 0x04000000;

class PatternEditorPickingGLTest : public TeeEditorFixture {
  protected:
    void SetUp() override
    {
        TeeEditorFixture::SetUp();
        if (!View2D().CreateGLContext())
            GTEST_SKIP() << "no OpenGL context";
        tee->camera->SetWindowSize(0, 0, 620, 780);
        tee->camera->SetOrthographicProjection(310.0f, 390.0f);
    }
};

TEST_F(PatternEditorPickingGLTest, AnInstructionLineIsPickedWhereItIsDrawn)
{
    // The middle half of the front's left side seam (x = 0, y from 337.5 down to 112.5).
    Line* side = tee->FrontLine(kTeeLeftSide);
    ThickParametricLine stretch;
    stretch.Create(&tee->front, side, side, 0.25f, 0.75f, true);
    InstructionLine symbol(&stretch);
    symbol.SetInstructionLineType(INSTRUCTION_LINE_SHRINK);
    symbol.UpdateInstructionLineAndRegion();
    tee->front.InsertThickParametricLineList(&symbol,
                                             ThickParametricLine::THICK_LINE_INSTRUCTION_LINE);

    editor->SetPatternShowFlag(kShowInstructionLines);
    EXPECT_EQ(editor->PickInstructionLine({0, 225}), &symbol);
    EXPECT_EQ(editor->PickInstructionLine({0, 420}), nullptr); // past the stretch
    EXPECT_EQ(editor->PickInstructionLine({250, 225}), nullptr);
    const vec2 onLine = tee->camera->WorldPosToSC(vec3(0, 225, 0));
    const int x = static_cast<int>(onLine.x);
    const int y = static_cast<int>(onLine.y);
    EXPECT_GT(editor->OpenGLPick(x, y), 0);

    editor->SetPatternHideFlag(kShowInstructionLines);
    EXPECT_EQ(editor->PickInstructionLine({0, 225}), nullptr);
    EXPECT_EQ(editor->OpenGLPick(x, y), 0);

    tee->front.SetThickParametricLineList(ThickParametricLineList(false),
                                          ThickParametricLine::THICK_LINE_INSTRUCTION_LINE);
}

} // namespace
