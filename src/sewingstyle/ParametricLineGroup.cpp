#include "sewingstyle/ParametricLineGroup.h"

#include "core/system/Assertion.h"
#include "geometry2d/Line.h"
#include "sewingstyle/ThickParametricLine.h"
#include "shape/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace Tessaline {

namespace {

constexpr const char* kParametricLineGroupFile = "sewingstyle/ParametricLineGroup.cpp";
// Cuts closer than this (millimetres) are one cut.
constexpr float kSplitMergeDistance = 0.56f;
// Loop ends closer than this (in ratio) meet.
constexpr float kLoopTolerance = 1e-5f;

float SnapToEnd(float ratio)
{
    if (std::fabs(ratio) < kLoopTolerance)
        return 0.0f;
    if (std::fabs(ratio - 1.0f) < kLoopTolerance)
        return 1.0f;
    return ratio;
}

bool SameEnds(const ParametricLine& a, const ParametricLine& b)
{
    if (a.GetConstShape2D() != b.GetConstShape2D() ||
        a.GetConstStartLine() != b.GetConstStartLine() ||
        a.GetConstEndLine() != b.GetConstEndLine())
        return false;
    const bool same = a.GetStartRatio() == b.GetStartRatio() && a.GetEndRatio() == b.GetEndRatio();
    const bool crossed =
        a.GetStartRatio() == b.GetEndRatio() && a.GetEndRatio() == b.GetStartRatio();
    return same || crossed;
}

// The cut fractions, ordered, with cuts closer than the merge distance merged into the later
// one (0 is never dropped).
std::vector<float> MergedCuts(const std::set<float>& cuts, float length)
{
    std::vector<float> kept;
    for (float cut : cuts) {
        if (kept.empty() || (cut - kept.back()) * length >= kSplitMergeDistance) {
            kept.push_back(cut);
            continue;
        }
        if (kept.back() != 0.0f)
            kept.back() = cut;
    }
    return kept;
}

// A place on the path: the line index and the fraction along that line.
struct PathPlace {
    unsigned line = 0;
    float fraction = 0.0f;
};

} // namespace

ParametricLineGroup::ParametricLineGroup()
{
    UpdateLengthParam();
}

ParametricLineGroup::~ParametricLineGroup()
{
    for (ThickParametricLine* line : m_ParamLineList)
        delete line;
}

ThickParametricLine*& ParametricLineGroup::operator[](unsigned index)
{
    tsAssert(index < m_ParamLineList.size(), kParametricLineGroupFile, __LINE__);
    return m_ParamLineList[index];
}

const ThickParametricLine* ParametricLineGroup::GetConstParamLine(unsigned index) const
{
    return index < m_ParamLineList.size() ? m_ParamLineList[index] : nullptr;
}

ThickParametricLine* ParametricLineGroup::GetLastThickParamLine() const
{
    return m_ParamLineList.empty() ? nullptr : m_ParamLineList.back();
}

ThickParametricLine* ParametricLineGroup::PopLastParamLine()
{
    if (m_ParamLineList.empty())
        return nullptr;
    ThickParametricLine* const last = m_ParamLineList.back();
    m_ParamLineList.pop_back();
    return last;
}

void ParametricLineGroup::ClearParamLineList()
{
    m_ParamLineList.clear();
}

void ParametricLineGroup::SetParamLineList(const std::vector<ThickParametricLine*>& lines)
{
    m_ParamLineList = lines;
}

const Shape2D* ParametricLineGroup::GetConstShape2D() const
{
    return m_ParamLineList.empty() ? nullptr : m_ParamLineList.front()->GetConstShape2D();
}

void ParametricLineGroup::AddThickParamLine(ThickParametricLine* line)
{
    tsAssert(line != nullptr, kParametricLineGroupFile, __LINE__);
    if (!line)
        return;
    line->SetThickLineType(ThickParametricLine::THICK_LINE_SEAM_LINE);
    m_ParamLineList.push_back(line);
    UpdateLengthParam();
}

void ParametricLineGroup::DeleteThickParamLine(ThickParametricLine* line)
{
    m_ParamLineList.erase(std::remove(m_ParamLineList.begin(), m_ParamLineList.end(), line),
                          m_ParamLineList.end());
    UpdateLengthParam();
}

void ParametricLineGroup::UpdateLengthParam()
{
    m_LengthParamList.assign(m_ParamLineList.size() + 1, 0.0f);
    const float total = GetLengthOnRestPosition();
    for (size_t i = 0; i < m_ParamLineList.size(); ++i)
        m_LengthParamList[i + 1] =
            m_LengthParamList[i] + m_ParamLineList[i]->GetLengthOnRestPosition() / total;
    m_LengthParamList.back() = 1.0f;
}

float ParametricLineGroup::GetLength(bool useMesh) const
{
    float length = 0.0f;
    for (const ThickParametricLine* line : m_ParamLineList)
        length += line->GetLength(useMesh);
    return length;
}

float ParametricLineGroup::GetLengthOnRestPosition() const
{
    float length = 0.0f;
    for (const ThickParametricLine* line : m_ParamLineList)
        length += line->GetLengthOnRestPosition();
    return length;
}

void ParametricLineGroup::Reverse()
{
    std::reverse(m_ParamLineList.begin(), m_ParamLineList.end());
    for (ThickParametricLine* line : m_ParamLineList)
        line->Reverse(false);
}

unsigned ParametricLineGroup::GetParamLineIndexFromLengthParam(float f) const
{
    for (size_t i = 0; i + 1 < m_LengthParamList.size(); ++i)
        if (f <= m_LengthParamList[i + 1])
            return unsigned(i);
    return 0;
}

void ParametricLineGroup::EraseShortParamLineOnBothList(ParametricLineGroup& a,
                                                        ParametricLineGroup& b, float minLength)
{
    tsAssert(a.Size() == b.Size(), kParametricLineGroupFile, __LINE__);
    size_t i = 0;
    while (i < a.m_ParamLineList.size() && i < b.m_ParamLineList.size()) {
        ThickParametricLine* const lineA = a.m_ParamLineList[i];
        ThickParametricLine* const lineB = b.m_ParamLineList[i];
        if (lineA->GetLength(false) >= minLength && lineB->GetLength(false) >= minLength) {
            ++i;
            continue;
        }
        a.m_ParamLineList.erase(a.m_ParamLineList.begin() + std::ptrdiff_t(i));
        b.m_ParamLineList.erase(b.m_ParamLineList.begin() + std::ptrdiff_t(i));
        delete lineA;
        delete lineB;
    }
}

bool ParametricLineGroup::IsLoop() const
{
    if (m_ParamLineList.empty())
        return false;
    const ThickParametricLine* const first = m_ParamLineList.front();
    const ThickParametricLine* const last = m_ParamLineList.back();
    const Shape2D* const shape = first->GetConstShape2D();
    if (!shape)
        return false;
    const LineList& lines = shape->GetLineList();
    float a = SnapToEnd(first->GetStartRatio());
    const float b = SnapToEnd(last->GetEndRatio());
    const Line* start = first->GetConstStartLine();
    const bool forward = first->GetDirection();
    // Express the start the way the end is expressed: the same corner, seen from the
    // neighbouring line.
    if ((a == 0.0f || a == 1.0f) && a != b && (b == 0.0f || b == 1.0f)) {
        const bool towardPrevious = (forward && a == 0.0f) || (!forward && a == 1.0f);
        start = towardPrevious ? lines.GetPrev(start) : lines.GetNext(start);
        a = 1.0f - a;
    }
    if (start != last->GetConstEndLine() || std::fabs(a - b) > kLoopTolerance)
        return false;
    return lines.size() >= 2 || (lines.GetPointList() && lines.GetPointList()->size() == 1);
}

bool ParametricLineGroup::IsSameSingleSegment(const ParametricLineGroup& other) const
{
    return Size() == 1 && other.Size() == 1 &&
           SameEnds(*m_ParamLineList[0], *other.m_ParamLineList[0]);
}

bool ParametricLineGroup::IsSameParametricLineGroup(const ParametricLineGroup& other) const
{
    if (Size() != other.Size())
        return false;
    for (size_t i = 0; i < m_ParamLineList.size(); ++i)
        if (!SameEnds(*m_ParamLineList[i], *other.m_ParamLineList[i]))
            return false;
    return true;
}

bool ParametricLineGroup::HasLine(const Line* line) const
{
    for (const ThickParametricLine* path : m_ParamLineList) {
        const Shape2D* const shape = path->GetConstShape2D();
        if (!shape)
            continue;
        const unsigned long index = shape->GetLineIndex(const_cast<Line*>(line));
        if (index == 0xFFFFFFFFul)
            continue;
        const unsigned long a = path->GetStartLineIndex();
        const unsigned long b = path->GetEndLineIndex();
        if (std::min(a, b) <= index && index <= std::max(a, b))
            return true;
    }
    return false;
}

bool ParametricLineGroup::SplitPLGroupWithGivenRatio(const std::set<float>& ratios,
                                                     ParametricLineGroup& out)
{
    out.ClearParamLineList();
    out.UpdateLengthParam();
    // Running sums of the valid lines' 2D lengths, matched to the lines by position.
    std::vector<float> sums{0.0f};
    for (const ThickParametricLine* line : m_ParamLineList)
        if (line->IsValid(false))
            sums.push_back(sums.back() + line->GetLength(false));
    const float total = sums.back();
    if (!(total > 0.0f))
        return false;
    std::set<float> cuts = ratios;
    for (float sum : sums)
        cuts.insert(sum / total);
    const unsigned lineCount = unsigned(sums.size() - 1);
    PathPlace previous;
    for (float cut : MergedCuts(cuts, total)) {
        if (cut == 0.0f)
            continue;
        PathPlace place{lineCount - 1, 1.0f};
        if (cut != 1.0f) {
            const float t = cut * total;
            unsigned j = 0;
            while (j + 1 < lineCount && t > sums[j + 1])
                ++j;
            const float start = sums[j], end = sums[j + 1];
            tsAssert(t >= start, kParametricLineGroupFile, __LINE__);
            place.line = j;
            if (t - start < kSplitMergeDistance)
                place.fraction = 0.0f;
            else if (end - t < kSplitMergeDistance)
                place.fraction = 1.0f;
            else
                place.fraction = (t - start) / (end - start);
        }
        if (previous.fraction == 1.0f && place.line > previous.line)
            previous = PathPlace{previous.line + 1, 0.0f};
        if (place.fraction == 0.0f && place.line > previous.line)
            place = PathPlace{previous.line, 1.0f};
        if (place.line != previous.line)
            return false;
        ThickParametricLine* const source = m_ParamLineList[place.line];
        Shape2D* const shape = source->GetShape2D();
        const LineList& lines = shape->GetLineList();
        float startRatio = 0.0f, endRatio = 0.0f;
        Line* const startLine =
            lines.GetLineAlpha(source->GetLengthParam(previous.fraction, false), startRatio);
        Line* const endLine =
            lines.GetLineAlpha(source->GetLengthParam(place.fraction, false), endRatio);
        auto* piece = new ThickParametricLine();
        piece->Create(shape, startLine, endLine, startRatio, endRatio, source->GetDirection());
        out.AddThickParamLine(piece);
        previous = place;
    }
    return true;
}

} // namespace Tessaline
