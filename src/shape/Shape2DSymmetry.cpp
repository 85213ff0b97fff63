// Symmetric and instance links of shapes with their lines and points paired by index, the
// unlinking that records what it broke, and the match of two shapes by their chains of
// line lengths.

#include "shape/Shape2D.h"

#include "cloth/DirectionAngle.h"
#include "core/system/Assertion.h"
#include "pattern/Pattern.h"
#include "scene/SymmetryPairVector.h"
#include "sewingstyle/ThickParametricLine.h"

#include <cmath>
#include <deque>

namespace Tessaline {

namespace {

constexpr const char* kSymmetryFile = "Shape2DSymmetry";

// Links item i of a with item i of b when both hold the same, non-zero number of items.
template <typename List, typename Link> void PairByIndex(List& a, List& b, Link link)
{
    if (a.empty() || a.size() != b.size())
        return;
    for (size_t i = 0; i < a.size(); ++i)
        link(a[i], b[i]);
}

// (length, line) in counter-clockwise order of the outline, world lengths.
struct ChainEntry {
    float length;
    Line* line;
};

std::deque<ChainEntry> LengthChain(Shape2D* shape, bool truncate)
{
    const mat3 toWorld = shape->GetLtoW();
    const bool ccw = shape->IsCounterClockwiseShape();
    std::deque<ChainEntry> chain;
    for (Line* line : shape->GetLineList()) {
        float length = line->Get2DLength(toWorld);
        if (truncate)
            length = std::trunc(length);
        if (ccw)
            chain.push_back({length, line});
        else
            chain.push_front({length, line});
    }
    return chain;
}

vec2 WorldDirection(const Shape2D* shape, const Line* line)
{
    const mat3 toWorld = shape->GetLtoW();
    vec2 d =
        toWorld * line->GetEndPt()->GetPosition() - toWorld * line->GetStartPt()->GetPosition();
    d.normalize();
    return d;
}

} // namespace

void Shape2D::LinkSymmetry(Symmetry* other)
{
    Symmetry::LinkSymmetry(other);
    auto* partner = dynamic_cast<Shape2D*>(other);
    if (!partner || IsBindingShape())
        return;
    PairByIndex(m_LineList, partner->m_LineList, [](Line* a, Line* b) { a->LinkSymmetry(b); });
    PairByIndex(m_PointList, partner->m_PointList,
                [](Point* a, Point* b) { a->Symmetry::LinkSymmetry(b); });
    const auto linkTwins = [](ThickParametricLine* a, ThickParametricLine* b) {
        a->LinkSymmetry(b);
    };
    PairByIndex(m_DecorStitchList, partner->m_DecorStitchList, linkTwins);
    PairByIndex(m_OuterPuckeringList, partner->m_OuterPuckeringList, linkTwins);
    PairByIndex(m_OuterSeamAllowanceLineList, partner->m_OuterSeamAllowanceLineList, linkTwins);
    PairByIndex(m_InstructionLineList, partner->m_InstructionLineList, linkTwins);
}

Symmetry* Shape2D::UnlinkSymmetry(SymmetryPairVector& pairs)
{
    if (!Symmetry::GetSymmetry())
        return nullptr;
    Symmetry* const former = Symmetry::UnlinkSymmetry(pairs);
    if (IsBindingShape())
        return former;
    for (Line* line : m_LineList)
        line->UnlinkSymmetry(pairs);
    for (Point* point : m_PointList)
        point->Symmetry::UnlinkSymmetry(pairs);
    for (ThickParametricLineList* list : {&m_DecorStitchList, &m_OuterPuckeringList,
                                          &m_OuterSeamAllowanceLineList, &m_InstructionLineList})
        for (ThickParametricLine* line : *list)
            if (line)
                line->UnlinkSymmetry(pairs);
    return former;
}

bool Shape2D::IsSymmetricSewing() const
{
    const Pattern* pattern = const_cast<Shape2D*>(this)->GetParentPattern();
    return pattern && pattern != this && pattern->IsSymmetricSewing();
}

void Shape2D::LinkInstance(Instance* other)
{
    Instance::LinkInstance(other);
    auto* copy = dynamic_cast<Shape2D*>(other);
    if (!copy || IsBindingShape())
        return;
    PairByIndex(m_LineList, copy->m_LineList, [](Line* a, Line* b) { a->LinkInstance(b); });
    PairByIndex(m_PointList, copy->m_PointList,
                [](Point* a, Point* b) { a->Instance::LinkInstance(b); });
    // Decorative stitches and outline puckering are not shared between instances.
    const auto linkCopies = [](ThickParametricLine* a, ThickParametricLine* b) {
        a->LinkInstance(b);
    };
    PairByIndex(m_OuterSeamAllowanceLineList, copy->m_OuterSeamAllowanceLineList, linkCopies);
    PairByIndex(m_InstructionLineList, copy->m_InstructionLineList, linkCopies);
}

void Shape2D::UnlinkInstance(bool dissolve)
{
    Instance::UnlinkInstance(dissolve);
    if (IsBindingShape())
        return;
    for (Line* line : m_LineList)
        line->UnlinkInstance(dissolve);
    for (Point* point : m_PointList)
        point->Instance::UnlinkInstance(dissolve);
    for (ThickParametricLineList* list : {&m_OuterSeamAllowanceLineList, &m_InstructionLineList})
        for (ThickParametricLine* line : *list)
            if (line)
                line->UnlinkInstance(dissolve);
}

bool Shape2D::IsLengthChainIdentical(Shape2D* a, Shape2D* b, float tolerance,
                                     std::map<Line*, Line*>& lineMap,
                                     std::map<Shape2D*, Shape2D*>& shapeMap, float& angle)
{
    const size_t n = a->GetLineList().size();
    if (n != b->GetLineList().size())
        return false;
    const bool aCcw = a->IsCounterClockwiseShape();
    const bool bCcw = b->IsCounterClockwiseShape();
    std::deque<ChainEntry> ringA = LengthChain(a, !aCcw);
    const std::deque<ChainEntry> ringB = LengthChain(b, false);
    // Each candidate maps the lines of b onto those of a.
    std::vector<std::vector<std::pair<Line*, Line*>>> candidates;
    for (size_t r = 0; r < n; ++r) {
        std::vector<std::pair<Line*, Line*>> pairs;
        for (size_t k = 0; k < n && std::fabs(ringA[k].length - ringB[k].length) <= tolerance; ++k)
            pairs.emplace_back(ringB[k].line, ringA[k].line);
        if (pairs.size() == n)
            candidates.push_back(std::move(pairs));
        ringA.push_back(ringA.front());
        ringA.pop_front();
    }
    if (candidates.empty())
        return false;
    shapeMap[b] = a;
    const bool flip = aCcw != bCcw;
    float best = 181.0f;
    const std::vector<std::pair<Line*, Line*>>* chosen = nullptr;
    for (const auto& candidate : candidates) {
        tsAssert(!candidate.empty(), kSymmetryFile, __LINE__);
        for (const auto& pair : candidate) {
            const vec2 dB = WorldDirection(b, pair.first);
            vec2 dA = WorldDirection(a, pair.second);
            if (flip)
                dA = -dA;
            float theta = GetAngle(dA, dB);
            if (theta > 180.0f)
                theta -= 360.0f;
            if (std::fabs(theta) < best) {
                best = std::fabs(theta);
                chosen = &candidate;
                angle = theta;
            }
        }
    }
    for (const auto& pair : *chosen)
        lineMap[pair.first] = pair.second;
    return true;
}

void Shape2D::CreateDrawCurvePointList()
{
    for (Line* line : m_LineList)
        line->CreateDrawCurvePointList();
}

void Shape2D::DeleteDrawCurvePointList()
{
    for (Line* line : m_LineList)
        line->DeleteDrawCurvePointList();
}

} // namespace Tessaline
