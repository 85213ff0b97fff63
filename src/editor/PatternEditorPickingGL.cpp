// The selection-mode pick of the pattern window's thick lines (stitches, sewings,
// puckering, outer seam allowances and instruction lines), whose drawn width matters, and
// the instruction line under the pointer found with it.

#include "editor/PatternEditor.h"

#include "core/gl/GLPicking.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scenegraph/Camera.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewingstyle/InstructionLine.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickParametricLineList.h"
#include "shape/Shape2D.h"

#include <initializer_list>

namespace Tessaline {

namespace {

constexpr uint32_t kPickTopstitchBit = 0x00100000;
constexpr uint32_t kPickSewingBit = 0x00200000;
constexpr uint32_t kPickPuckeringBit = 0x00400000;
constexpr uint32_t kPickSymbolBit = 0x04000000;
constexpr uint32_t kPickOuterSeamAllowanceBit = 0x20000000;
// The pick region around the pointer, in pixels.
constexpr int kThickLinePickRegion = 24;
constexpr int kPickSeamRenderModeStitch = 13;
constexpr int kPickSeamRenderModePlain = 0;
// A hit record: name count, minimum depth, maximum depth, name.
constexpr int kPickHitRecordSize = 4;
constexpr int kPickHitNameOffset = 3;

void RenderThickLinesForPick(const Shape2D& shape, std::initializer_list<int> types)
{
    for (const int type : types) {
        ThickParametricLineList lines(false);
        shape.GetThickParametricLineList(lines, type);
        lines.RenderLine(type, false, true);
    }
}

void RenderShapeAndInnerThickLinesForPick(const Pattern& pattern, std::initializer_list<int> types)
{
    RenderThickLinesForPick(pattern, types);
    for (const Shape2D* inner : pattern.GetInnerShapeList())
        RenderThickLinesForPick(*inner, types);
}

} // namespace

int PatternEditor::OpenGLPick(int x, int y)
{
    Camera* camera = GetCamera();
    if (!camera)
        return 0;
    PreProcessBeforePicking(camera, x, y, kThickLinePickRegion, kThickLinePickRegion,
                            m_SelectionBuffer);
    const uint32_t flags = GetPatternShowFlag();
    const PATTERN_EDIT_MODE mode = GetMainMode();
    if (flags & kPickTopstitchBit) {
        for (const Pattern* pattern : patternList)
            if (pattern && !pattern->IsBindingPattern())
                RenderShapeAndInnerThickLinesForPick(
                    *pattern,
                    {ThickParametricLine::THICK_LINE_STITCH, ThickParametricLine::THICK_LINE_HEM});
        for (SeamLinePairGroup* group : seamLinePairGroupList)
            if (group)
                group->GetStitchPairList().Render(false, true);
    }
    if (flags & kPickSewingBit) {
        if (mode == SEAMLINE_STITCHING || mode == EDIT_STITCHING)
            seamLinePairGroupList.Render(kPickSeamRenderModeStitch, false, false, camera, false,
                                         GetEditedSeamLinePairGroup());
        else
            seamLinePairGroupList.Render(kPickSeamRenderModePlain, false, false, camera, true,
                                         GetEditedSeamLinePairGroup());
    }
    if (flags & kPickPuckeringBit) {
        for (const Pattern* pattern : patternList)
            if (pattern)
                RenderShapeAndInnerThickLinesForPick(
                    *pattern, {ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING});
        for (SeamLinePairGroup* group : seamLinePairGroupList)
            if (group)
                group->GetPuckeringPairList().Render(false, true);
    }
    if ((flags & kPickOuterSeamAllowanceBit) || mode == EDIT_OUTER_SEAM_ALLOWANCE) {
        for (const Pattern* pattern : patternList)
            if (pattern)
                RenderThickLinesForPick(*pattern,
                                        {ThickParametricLine::THICK_LINE_OUTER_SEAM_ALLOWANCE});
    }
    if (flags & kPickSymbolBit) {
        for (const Pattern* pattern : patternList)
            if (pattern)
                RenderShapeAndInnerThickLinesForPick(
                    *pattern, {ThickParametricLine::THICK_LINE_INSTRUCTION_LINE});
    }
    return PostProcessAfterPicking();
}

InstructionLine* PatternEditor::PickInstructionLine(const vec2& position)
{
    if (!Library::GetInstance()->GetPatternEditor() || IsLassoSelecting())
        return nullptr;
    Camera* camera = GetCamera();
    if (!camera)
        return nullptr;
    const vec2 screen = camera->WorldPosToSC(vec3(position.x, position.y, 0.0f));
    const int hits = OpenGLPick(static_cast<int>(screen.x), static_cast<int>(screen.y));
    if (hits <= 0)
        return nullptr;

    std::vector<ThickParametricLine*> found;
    const auto collect = [&found](const Shape2D& shape, uint32_t name) {
        ThickParametricLineList lines(false);
        shape.GetThickParametricLineList(lines, ThickParametricLine::THICK_LINE_INSTRUCTION_LINE);
        for (ThickParametricLine* line : lines)
            if (line && static_cast<uint32_t>(line->GetID().toInt()) == name)
                found.push_back(line);
    };
    for (int hit = 0; hit < hits; ++hit) {
        const uint32_t name = m_SelectionBuffer[hit * kPickHitRecordSize + kPickHitNameOffset];
        for (const Pattern* pattern : patternList) {
            if (!pattern)
                continue;
            collect(*pattern, name);
            for (const Shape2D* inner : pattern->GetInnerShapeList())
                collect(*inner, name);
        }
    }
    return found.empty() ? nullptr : dynamic_cast<InstructionLine*>(found.front());
}

} // namespace Tessaline
