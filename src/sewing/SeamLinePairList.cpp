#include "sewing/SeamLinePairList.h"

#include "core/gl/DefineExternVariables.h"
#include "core/system/Assertion.h"
#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"
#include "shape/Shape2D.h"

#include <QtCore/QRandomGenerator>
#include <QtCore/QTime>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tessaline {

namespace {

constexpr const char* kSeamLinePairListFile = "SeamLinePairList.cpp";

// Points that a seam line end may snap onto: outline lines with ratios on them.
struct MagnetPoints {
    LineList lines;
    std::vector<float> ratios;

    void Add(Line* line, float ratio)
    {
        lines.push_back(line);
        ratios.push_back(ratio);
    }
    void AddEnds(ParametricLine& line)
    {
        Add(line.GetStartLine(), line.GetStartRatio());
        Add(line.GetEndLine(), line.GetEndRatio());
    }
};

// The pairs taken part: all, or all but the last.
size_t TakenCount(const SeamLinePairList& list, bool excludeLast)
{
    return excludeLast && !list.empty() ? list.size() - 1 : list.size();
}

// Both ends of the seam line, from its shape's frame into shape's frame, lie inside shape.
bool LiesInsideShape(SeamLine& line, Shape2D* shape)
{
    Shape2D* own = line.GetShape2D();
    if (!own)
        return false;
    const mat3 toShape = shape->GetWtoL() * own->GetLtoW();
    return shape->IsInside(toShape * line.GetStartPosition()) &&
           shape->IsInside(toShape * line.GetEndPosition());
}

// Appends the sides of the user's pairs that the test takes: both or none with both, else
// the first taken one.
template <typename Takes>
bool CollectTakenSides(const SeamLinePairList& list, std::vector<ParametricLine*>& out, bool both,
                       Takes&& takes)
{
    for (SeamLinePair* pair : list) {
        if (!pair || !pair->IsEditable())
            continue;
        bool taken[2] = {false, false};
        if (pair->IsShow()) {
            for (unsigned side = 0; side < 2; ++side)
                taken[side] = takes(pair->GetSeamLine(side));
        }
        if (both) {
            if (taken[0] && taken[1]) {
                out.push_back(&pair->GetSeamLine(0));
                out.push_back(&pair->GetSeamLine(1));
            }
        } else if (taken[0] || taken[1]) {
            out.push_back(&pair->GetSeamLine(taken[0] ? 0 : 1));
        }
    }
    return !out.empty();
}

} // namespace

void SeamLinePairList::UpdateIndex()
{
    for (size_t i = 0; i < size(); ++i)
        if ((*this)[i])
            (*this)[i]->SetIndex(unsigned(i));
}

bool SeamLinePairList::IsValid(bool checkRatio) const
{
    if (empty())
        return false;
    return std::all_of(begin(), end(), [checkRatio](const SeamLinePair* pair) {
        return pair && pair->IsValid(false, checkRatio);
    });
}

bool SeamLinePairList::IsOverlapped(Shape2D* shape, Line* line, bool excludeLast) const
{
    const size_t count = TakenCount(*this, excludeLast);
    for (size_t i = 0; i < count; ++i)
        if ((*this)[i] && (*this)[i]->IsOverlapped(shape, line))
            return true;
    return false;
}

bool SeamLinePairList::IsOverlapped(SeamLine* line, bool excludeLast) const
{
    const size_t count = TakenCount(*this, excludeLast);
    for (size_t i = 0; i < count; ++i)
        if ((*this)[i] && (*this)[i]->IsOverlapped(line))
            return true;
    return false;
}

bool SeamLinePairList::GetSeamLine1Direction(Shape2D* shape, bool& direction,
                                             bool excludeLast) const
{
    const size_t count = TakenCount(*this, excludeLast);
    for (size_t i = 0; i < count; ++i) {
        const SeamLine& side = (*this)[i]->GetSeamLine(1);
        if (side.IsValid(false) && side.GetConstShape2D() == shape) {
            direction = side.GetDirection();
            return true;
        }
    }
    return false;
}

void SeamLinePairList::GetStartAndEndLengthParam(bool side0, float& start, float& end) const
{
    tsAssert(!empty(), kSeamLinePairListFile, __LINE__);
    if (empty())
        return;
    const unsigned side = side0 ? 0u : 1u;
    start = front()->GetSeamLine(side).GetLengthParamStart(false);
    end = back()->GetSeamLine(side).GetLengthParamEnd(false);
}

void SeamLinePairList::SetWarning(bool warning)
{
    for (SeamLinePair* pair : *this) {
        pair->GetSeamLine(0).SetWarning(warning);
        pair->GetSeamLine(1).SetWarning(warning);
    }
}

bool SeamLinePairList::IsWarned() const
{
    return std::any_of(begin(), end(), [](const SeamLinePair* pair) {
        return pair->GetSeamLine(0).GetWarning() || pair->GetSeamLine(1).GetWarning();
    });
}

void SeamLinePairList::ResetSeamLinePopupFlag(SeamLine* keep)
{
    for (SeamLinePair* pair : *this)
        for (unsigned side = 0; side < 2; ++side)
            if (&pair->GetSeamLine(side) != keep)
                pair->GetSeamLine(side).SetPopUp(false);
}

void SeamLinePairList::GetValidListFromSelectedPatternList(const std::vector<Pattern*>& patterns,
                                                           std::vector<SeamLinePair*>& out,
                                                           bool requireSelected) const
{
    for (SeamLinePair* pair : *this)
        if (pair && pair->IsIncluded(patterns, requireSelected))
            out.push_back(pair);
}

bool SeamLinePairList::IsNearSeamLine1Start(SeamLine* line) const
{
    tsAssert(!empty(), kSeamLinePairListFile, __LINE__);
    if (size() <= 1 || !line)
        return false;
    float best = std::numeric_limits<float>::max();
    bool result = false;
    const float lineStart = line->GetLengthParamStart(false);
    const float lineEnd = line->GetLengthParamEnd(false);
    for (size_t i = 0; i + 1 < size(); ++i) {
        const SeamLine& side = (*this)[i]->GetSeamLine(1);
        if (!side.IsValid(false) || side.GetConstShape2D() != line->GetConstShape2D())
            continue;
        const LineList& outline = side.GetConstShape2D()->GetLineList();
        const float start = side.GetLengthParamStart(false);
        const float end = side.GetLengthParamEnd(false);
        const struct {
            float distance;
            bool isStart;
        } candidates[] = {
            {std::fabs(outline.GetShortestDistance(lineStart, start)), true},
            {std::fabs(outline.GetShortestDistance(lineEnd, start)), true},
            {std::fabs(outline.GetShortestDistance(lineStart, end)), false},
            {std::fabs(outline.GetShortestDistance(lineEnd, end)), false},
        };
        for (const auto& candidate : candidates) {
            if (candidate.distance < best) {
                best = candidate.distance;
                result = candidate.isStart;
            }
        }
    }
    return result;
}

void SeamLinePairList::Make1toN(const SeamLinePairList& others, SeamLine* line, bool excludeLast,
                                float magnet)
{
    if (size() < 2 || !line)
        return;
    const size_t last = excludeLast ? size() - 2 : size() - 1;
    std::vector<float> cuts;
    float total = 0.0f;
    for (size_t k = 0; k <= last; ++k) {
        total += (*this)[k]->GetSeamLine(1).GetLength(false);
        cuts.push_back(total);
    }
    for (float& cut : cuts)
        cut = total > 0.0f ? cut / total : 1.0f;
    cuts[last] = 1.0f;

    Shape2D* shape = line->GetShape2D();
    tsAssert(shape != nullptr, kSeamLinePairListFile, __LINE__);
    if (!shape)
        return;
    const LineList& outline = shape->GetLineList();
    MagnetPoints magnets;
    magnets.AddEnds(*line);
    for (SeamLinePair* pair : others)
        for (unsigned side = 0; side < 2; ++side)
            if (pair->GetSeamLine(side).GetConstShape2D() == shape)
                magnets.AddEnds(pair->GetSeamLine(side));

    const bool firstWasLoop = front()->GetSeamLine(0).IsLoop(false);
    float s = line->GetLengthParamStart(false);
    for (size_t k = 0; k <= last; ++k) {
        const float e = line->GetLengthParam(cuts[k], false);
        float startRatio = 0.0f;
        Line* startLine = outline.GetLineAlpha(s, startRatio);
        if (magnet != 0.0f && k != 0)
            outline.MakeMagnetic(magnets.lines, magnets.ratios, startLine, startRatio, magnet,
                                 false);
        float endRatio = 0.0f;
        Line* endLine = outline.GetLineAlpha(e, endRatio);
        if (magnet != 0.0f && k != last)
            outline.MakeMagnetic(magnets.lines, magnets.ratios, endLine, endRatio, magnet, false);
        SeamLinePair* pair = (*this)[k];
        SeamLine& piece = pair->GetSeamLine(0);
        piece.Create(shape, pair->GetSeamLine(1).GetColor(), startLine, endLine, startRatio,
                     endRatio, line->GetDirection());
        if (piece.GetLength(false) == shape->GetLength() && !(k == 0 && firstWasLoop))
            piece.SetLoopFlag(false);
        const bool tooShort = piece.GetLength(false) < magnet;
        piece.SetWarning(tooShort);
        pair->GetSeamLine(1).SetWarning(tooShort);
        s = e;
    }
}

void SeamLinePairList::MakeMagneticSeamPoint(float magnet) const
{
    std::vector<SeamLine*> lines;
    for (SeamLinePair* pair : *this) {
        lines.push_back(&pair->GetSeamLine(0));
        lines.push_back(&pair->GetSeamLine(1));
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        SeamLine& line = *lines[i];
        Shape2D* shape = line.GetShape2D();
        if (!shape)
            continue;
        MagnetPoints magnets;
        for (size_t j = 0; j < i; ++j)
            if (lines[j]->GetConstShape2D() == shape)
                magnets.AddEnds(*lines[j]);
        const LineList& outline = shape->GetLineList();
        float ratio = line.GetStartRatio();
        outline.MakeMagnetic(magnets.lines, magnets.ratios, line.GetStartLine(), ratio, magnet,
                             true);
        line.SetStartRatio(ratio);
        magnets.Add(line.GetStartLine(), ratio);
        ratio = line.GetEndRatio();
        outline.MakeMagnetic(magnets.lines, magnets.ratios, line.GetEndLine(), ratio, magnet, true);
        line.SetEndRatio(ratio);
        line.RemoveLineAmbiguity();
    }
}

void SeamLinePairList::MakeMagneticSeamPoint(ParametricLine* line, float magnet) const
{
    if (!line || !line->GetShape2D())
        return;
    LineList& outline = line->GetShape2D()->GetLineList();
    float startRatio = line->GetStartRatio();
    float endRatio = line->GetEndRatio();
    MakeMagneticSeamPoint(line, outline, line->GetStartLine(), startRatio, magnet, true);
    MakeMagneticSeamPoint(line, outline, line->GetEndLine(), endRatio, magnet, false);
    line->SetStartRatio(startRatio);
    line->SetEndRatio(endRatio);
    line->RemoveLineAmbiguity();
}

void SeamLinePairList::MakeMagneticSeamPoint(ParametricLine* line, LineList& outline,
                                             Line* pointLine, float& ratio, float magnet,
                                             bool isStart) const
{
    if (!line)
        return;
    MagnetPoints magnets;
    for (SeamLinePair* pair : *this) {
        for (unsigned side = 0; side < 2; ++side) {
            SeamLine& other = pair->GetSeamLine(side);
            if (&other == line) {
                if (isStart)
                    magnets.Add(other.GetEndLine(), other.GetEndRatio());
                else
                    magnets.Add(other.GetStartLine(), other.GetStartRatio());
            } else if (other.GetConstShape2D() == line->GetConstShape2D()) {
                magnets.AddEnds(other);
            }
        }
    }
    outline.MakeMagnetic(magnets.lines, magnets.ratios, pointLine, ratio, magnet, true);
}

bool SeamLinePairList::PickForSelecting(Shape2D* shape, const vec2& position, float a,
                                        float b) const
{
    for (SeamLinePair* pair : *this) {
        if (!pair || !pair->IsShow())
            continue;
        for (unsigned side = 0; side < 2; ++side) {
            const SeamLine& line = pair->GetSeamLine(side);
            if (line.GetConstShape2D() == shape && line.IsInside(position, a, b, false) != 0)
                return true;
        }
    }
    return false;
}

bool SeamLinePairList::GetPickedSeamLineListInShape(Shape2D* shape,
                                                    std::vector<ParametricLine*>& out,
                                                    bool both) const
{
    if (!shape)
        return false;
    return CollectTakenSides(*this, out, both,
                             [shape](SeamLine& line) { return LiesInsideShape(line, shape); });
}

bool SeamLinePairList::GetPickedSeamLineListInDragBox(const vec2& p, const vec2& q,
                                                      std::vector<ParametricLine*>& out,
                                                      bool both) const
{
    const vec2 low(std::min(p.x, q.x), std::min(p.y, q.y));
    const vec2 high(std::max(p.x, q.x), std::max(p.y, q.y));
    return CollectTakenSides(*this, out, both, [&](SeamLine& line) {
        return line.ParametricLine::IsIncluded(low, high);
    });
}

void SeamLinePairList::CheckAndFixSeamLineColor()
{
    const vec3* palette = DefineExternVariables::GetInstance()->m_SewingColors;
    const int count = DefineExternVariables::kSewingColorCount;
    const bool allFromPalette = std::all_of(begin(), end(), [&](const SeamLinePair* pair) {
        return std::find(palette, palette + count, pair->GetSeamLine(0).GetColor()) !=
               palette + count;
    });
    if (allFromPalette)
        return;
    for (SeamLinePair* pair : *this) {
        QRandomGenerator random(quint32(QTime::currentTime().msec()));
        const vec3& colour = palette[random.generate() % quint32(count)];
        pair->GetSeamLine(0).SetColor(colour);
        pair->GetSeamLine(1).SetColor(colour);
    }
}

} // namespace Tessaline
