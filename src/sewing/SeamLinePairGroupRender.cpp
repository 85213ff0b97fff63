// How a sewing group shows itself in the pattern window, how it is selected and how a
// topstitch or puckering on it, or a position along one of its sides, is picked.
#include "sewing/SeamLinePairGroup.h"

#include "registry/Library.h"
#include "shape/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace Tessaline {

namespace {

// Render modes that the group itself gives meaning to.
constexpr int kModeDefault = 0;
constexpr int kModeCreating = 3;
constexpr int kModeCreatingMtoN = 4;
constexpr int kModeLengthCheck = 9;
constexpr int kModeSelectedSide = 15;
constexpr int kModeUnselectedSide = 17;

// The look of one side line in the pattern window.
constexpr float kLineWidth = 3.0f;
constexpr float kSelectedLineWidth = 5.0f;
constexpr float kEndPointSize = 6.0f;
constexpr float kInactiveAlpha = 0.4f;
constexpr float kNearEnd = 0.001f;

// Draws one side line in the sewing's look: the selected look is wider, an inactive sewing
// is faded, and the ends are marked.
void RenderSideLine(ThickParametricLine& line, bool selectedLook, bool active)
{
    const vec3 colour = line.GetColor();
    line.Render(kEndPointSize, kEndPointSize, colour, colour,
                selectedLook ? kSelectedLineWidth : kLineWidth, colour,
                active ? 1.0f : kInactiveAlpha, true, true);
}

} // namespace

int SeamLinePairGroup::GetLengthCheckedRenderMode(int mode) const
{
    if (mode != kModeLengthCheck)
        return mode;
    const float a = GetLengthOfParamLine(0, false, false);
    const float b = GetLengthOfParamLine(1, false, false);
    if (a < 0.00001f || b < 0.00001f)
        return kModeLengthCheck;
    const Library* library = Library::GetInstance();
    const float difference = std::fabs(a - b);
    if (library->m_bCheckSeamLengthDiff && difference >= library->m_SeamLengthDiffLimit)
        return kModeLengthCheck;
    if (library->m_bCheckSeamLengthDiffRatio &&
        difference / std::max(a, b) >= library->m_SeamLengthDiffRatioLimit)
        return kModeLengthCheck;
    return kModeDefault;
}

void SeamLinePairGroup::Render(int mode, bool highlighted, bool, Camera*, bool creating, bool)
{
    if (!m_bShow || !IsEditable())
        return;
    mode = GetLengthCheckedRenderMode(mode);
    const bool selectedLook = IsSelected() || highlighted;
    if (creating) {
        ForEachSideLine([selectedLook, this](ThickParametricLine& line) {
            RenderSideLine(line, selectedLook, m_bActive);
        });
        ComputeGhostSeamLinePair();
        return;
    }
    if (mode == kModeCreating || mode == kModeCreatingMtoN)
        return;
    for (unsigned side = 0; side < 2; ++side)
        for (unsigned i = 0; i < m_Sides[side].Size(); ++i) {
            ThickParametricLine& line = *m_Sides[side][i];
            const bool lineSelected = line.IsSelected();
            const int lineMode = mode != kModeSelectedSide     ? mode
                                 : (side == 1 || lineSelected) ? kModeSelectedSide
                                                               : kModeUnselectedSide;
            RenderSideLine(line, selectedLook || lineMode == kModeSelectedSide, m_bActive);
        }
}

// ---- selection: the group and every line of both sides ----

void SeamLinePairGroup::Select()
{
    Element::Select();
    ForEachSideLine([](ThickParametricLine& line) { line.Select(); });
}

void SeamLinePairGroup::ForceSelect()
{
    Element::ForceSelect();
    ForEachSideLine([](ThickParametricLine& line) { line.ForceSelect(); });
}

void SeamLinePairGroup::Unselect()
{
    Element::Unselect();
    ForEachSideLine([](ThickParametricLine& line) { line.Unselect(); });
    for (SeamLineStitchPair* pair : m_StitchPairs)
        if (pair)
            pair->Unselect();
}

void SeamLinePairGroup::UnselectThisElementOnly()
{
    Element::UnselectThisElementOnly();
    ForEachSideLine([](ThickParametricLine& line) { line.UnselectThisElementOnly(); });
}

bool SeamLinePairGroup::IsSelected()
{
    // A sewing without lines has nothing to show its selection on: its own flag answers.
    if (m_Sides[0].Size() == 0 && m_Sides[1].Size() == 0)
        return Element::IsSelected();
    bool any = false;
    ForEachSideLine([&any](ThickParametricLine& line) { any = any || line.IsSelected(); });
    return any;
}

bool SeamLinePairGroup::IsSelecting() const
{
    if (m_Sides[0].Size() == 0 && m_Sides[1].Size() == 0)
        return Element::IsSelecting();
    bool any = false;
    ForEachSideLine([&any](ThickParametricLine& line) { any = any || line.IsSelecting(); });
    return any;
}

void SeamLinePairGroup::Selecting()
{
    Element::Selecting();
    ForEachSideLine([](ThickParametricLine& line) { line.Selecting(); });
}

void SeamLinePairGroup::UnSelecting()
{
    Element::UnSelecting();
    ForEachSideLine([](ThickParametricLine& line) { line.UnSelecting(); });
}

void SeamLinePairGroup::SelectAfterPicking(std::vector<SeamLinePairGroup*>& picked, bool toggle,
                                           bool clearFirst)
{
    if (!toggle) {
        bool clear = clearFirst;
        for (SeamLinePairGroup* group : picked)
            clear = clear || !group->IsSelected();
        if (clear)
            Library::GetInstance()->ClearSelection();
    }
    for (SeamLinePairGroup* group : picked) {
        if (!toggle)
            group->Select();
        else if (group->IsSelected())
            group->Unselect();
        else
            group->ForceSelect();
    }
}

bool SeamLinePairGroup::PickTLine(const vec2& position, float tolerance, ThickParametricLine* line)
{
    m_PickedInsideCode = 0;
    m_pPickedShape = nullptr;
    m_pPickedLine = nullptr;
    if (!line)
        return false;
    SeamLineStitchPairList pairs(false);
    GetThickParametricLineList(pairs, line->GetThickLineType());
    for (SeamLineStitchPair* pair : pairs) {
        for (unsigned side = 0; side < 2; ++side) {
            const std::vector<ThickParametricLine*>& stitches = pair->GetStitches(side);
            if (std::find(stitches.begin(), stitches.end(), line) == stitches.end())
                continue;
            Shape2D* shape = line->GetShape2D();
            const float s = shape ? shape->GetPickedLineParam() : 0.0f;
            m_PickedInsideCode =
                line->IsInside(position, line->GetLengthParam(s, false), tolerance, false);
            m_pPickedLine = line;
            m_pPickedShape = shape;
            return true;
        }
    }
    return false;
}

float SeamLinePairGroup::GetRatioWithPickedShapeAndLengthParam(const unsigned& side, Shape2D* shape,
                                                               const float& lengthParam)
{
    ParametricLineGroup& lines = m_Sides[side > 1 ? 0u : side];
    float total = 0.0f;
    for (unsigned i = 0; i < lines.Size(); ++i)
        total += lines[i]->GetLength(false);
    if (!(total > 0.0f) || !shape)
        return 1.0f;
    const float t = lengthParam;
    float acc = 0.0f;
    for (unsigned i = 0; i < lines.Size(); ++i) {
        ThickParametricLine& line = *lines[i];
        if (line.GetShape2D() == shape) {
            const float s = line.GetLengthParamStart(false);
            const float e = line.GetLengthParamEnd(false);
            const bool forward = line.GetDirection();
            float offset = forward ? t - s : s - t;
            if (offset < 0.0f)
                offset += 1.0f;
            float lo = 0.0f, hi = 0.0f;
            if (forward) {
                lo = s;
                hi = s < e ? e : e + 1.0f;
            } else {
                lo = e;
                hi = s >= e ? s : s + 1.0f;
            }
            const float shifted = t < lo ? t + 1.0f : t;
            const bool holds = hi >= shifted || s == e || std::fabs(t - lo) < kNearEnd ||
                               std::fabs(t - hi) < kNearEnd;
            if (holds)
                return acc + offset * shape->GetLength() / total;
        }
        acc += line.GetLength(false) / total;
    }
    return 1.0f;
}

QStringList SeamLinePairGroup::GetSubLayerFaceString()
{
    return {QStringLiteral("Back"), QStringLiteral("Front")};
}

} // namespace Tessaline
