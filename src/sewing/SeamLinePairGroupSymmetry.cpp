// The M:N and symmetric-sewing tests of a sewing group, its mirrored twin and the split of
// a sewing into 1:1 sewings.
#include "sewing/SeamLinePairGroup.h"

#include "core/system/Assertion.h"
#include "editor/PatternEditor.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scene/SymmetryPairVector.h"
#include "sewing/SeamLine.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairGroupList.h"
#include "sewingstyle/SeamlineNormalMapProperty.h"
#include "shape/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Tessaline {

namespace {

constexpr const char* kGroupSymmetryFile = "sewing/SeamLinePairGroupSymmetry.cpp";
// Twin ends further apart than this (in outline length parameter) do not mirror each other.
constexpr float kTwinEndTolerance = 0.1f;

// The distance of two outline length parameters on a closed outline.
float LoopDistance(float a, float b)
{
    const float d = std::fabs(a - b);
    return std::min(d, 1.0f - d);
}

std::set<Shape2D*> SymmetricShapesOf(ParametricLineGroup& side)
{
    std::set<Shape2D*> out;
    for (unsigned i = 0; i < side.Size(); ++i)
        if (Shape2D* shape = side[i]->GetShape2D())
            if (Shape2D* twin = shape->GetSymmetricShape())
                out.insert(twin);
    return out;
}

Pattern* SymmetricPatternOf(Pattern* pattern)
{
    return pattern ? dynamic_cast<Pattern*>(pattern->GetSymmetricShape()) : nullptr;
}

bool IsInBlock(Pattern* pattern)
{
    // Pattern blocks come with their own subsystem: no pattern belongs to one yet.
    return pattern && pattern->GetElementType() == ElementType::PatternBlock;
}

} // namespace

SeamLinePairGroup* SeamLinePairGroup::GetSymmetricGroup() const
{
    return dynamic_cast<SeamLinePairGroup*>(GetSymmetry());
}

bool SeamLinePairGroup::IsMtoNPossible() const
{
    if (!IsMtoN())
        return true;
    auto& sides = const_cast<ParametricLineGroup(&)[2]>(m_Sides);
    const std::set<Shape2D*> mirrored[2] = {SymmetricShapesOf(sides[0]),
                                            SymmetricShapesOf(sides[1])};
    const bool anyMirrored = !mirrored[0].empty() || !mirrored[1].empty();
    for (unsigned side = 0; side < 2; ++side) {
        for (unsigned i = 0; i < sides[side].Size(); ++i) {
            Shape2D* shape = sides[side][i]->GetShape2D();
            tsAssert(shape != nullptr, kGroupSymmetryFile, __LINE__);
            if (!shape)
                return false;
            if (mirrored[1 - side].count(shape))
                return false;
            if (!shape->GetSymmetricShape() && anyMirrored)
                return false;
        }
    }
    return true;
}

bool SeamLinePairGroup::IsSymmetricSewingPossible() const
{
    std::set<Pattern*> side0Twins;
    for (unsigned side = 0; side < 2; ++side) {
        const ParametricLineGroup& lines = m_Sides[side];
        for (unsigned i = 0; i < lines.Size(); ++i) {
            const ThickParametricLine* line = lines.GetConstParamLine(i);
            Pattern* pattern = line->GetPattern();
            Shape2D* shape = const_cast<Shape2D*>(line->GetConstShape2D());
            if (!pattern || !pattern->IsSymmetricSewing() || !shape || !shape->GetSymmetricShape())
                return false;
            if (side == 0) {
                tsAssert(SymmetricPatternOf(pattern) != nullptr, kGroupSymmetryFile, __LINE__);
                side0Twins.insert(SymmetricPatternOf(pattern));
            } else if (side0Twins.count(pattern)) {
                return false;
            }
        }
    }
    return true;
}

SeamLinePairGroup* SeamLinePairGroup::CreateSymmetricSeamLinePairGroup()
{
    if (GetSymmetricGroup())
        return nullptr;
    bool blocked = false;
    ForEachSideLine([&blocked](ThickParametricLine& line) {
        Pattern* pattern = line.GetPattern();
        if (IsInBlock(pattern) || (pattern && IsInBlock(SymmetricPatternOf(pattern))))
            blocked = true;
    });
    if (blocked || !IsSymmetricSewingPossible() || (IsMtoN() && !IsMtoNPossible()))
        return nullptr;
    auto* twin = new SeamLinePairGroup();
    for (unsigned side = 0; side < 2; ++side) {
        for (unsigned i = 0; i < m_Sides[side].Size(); ++i) {
            auto* mirrored = new ThickParametricLine();
            const bool made = mirrored->SymmetricSet(*m_Sides[side][i]);
            tsAssert(made, kGroupSymmetryFile, __LINE__);
            twin->AddThickParamLine(mirrored, side, false);
        }
    }
    twin->SeamLinePairProperty::Copy(*this);
    twin->SetColor(m_Color);
    twin->CopySeamLineNormalMapProperty(m_pNormalMap);
    LinkSymmetry(twin);
    return twin;
}

void SeamLinePairGroup::LinkSymmetry(Symmetry* other)
{
    auto* twin = dynamic_cast<SeamLinePairGroup*>(other);
    tsAssert(other == nullptr || twin != nullptr, kGroupSymmetryFile, __LINE__);
    if (!twin)
        return;
    if (twin->m_Sides[0].Size() != m_Sides[0].Size() ||
        twin->m_Sides[1].Size() != m_Sides[1].Size())
        return;
    Symmetry::LinkSymmetry(twin);
    for (unsigned side = 0; side < 2; ++side)
        for (unsigned i = 0; i < m_Sides[side].Size(); ++i)
            m_Sides[side][i]->LinkSymmetry(twin->m_Sides[side][i]);
}

Symmetry* SeamLinePairGroup::UnlinkSymmetry(SymmetryPairVector& removed)
{
    Symmetry* former = Symmetry::UnlinkSymmetry(removed);
    for (ParametricLineGroup& side : m_Sides)
        for (unsigned i = 0; i < side.Size(); ++i)
            side[i]->UnlinkSymmetry(removed);
    return former;
}

bool SeamLinePairGroup::IsSymmetricInfoCorrect()
{
    SeamLinePairGroup* twin = GetSymmetricGroup();
    if (!twin)
        return true;
    for (unsigned side = 0; side < 2; ++side)
        if (twin->m_Sides[side].Size() != m_Sides[side].Size())
            return false;
    for (unsigned side = 0; side < 2; ++side) {
        for (unsigned i = 0; i < m_Sides[side].Size(); ++i) {
            ThickParametricLine* line = m_Sides[side][i];
            ThickParametricLine* mirror = twin->m_Sides[side][i];
            Shape2D* shape = line->GetShape2D();
            tsAssert(shape && mirror->GetShape2D(), kGroupSymmetryFile, __LINE__);
            if (!shape || mirror->GetShape2D() != shape->GetSymmetricShape())
                return false;
            const float startGap =
                LoopDistance(line->GetLengthParamStart(false), mirror->GetLengthParamStart(false));
            const float endGap =
                LoopDistance(line->GetLengthParamEnd(false), mirror->GetLengthParamEnd(false));
            if (startGap == 0.0f && endGap == 0.0f)
                continue;
            if (startGap > kTwinEndTolerance || endGap > kTwinEndTolerance)
                return false;
            mirror->SymmetricSet(*line);
        }
    }
    return true;
}

void SeamLinePairGroup::SplitTo1to1Sewing(SeamLinePairGroupList& out, bool withSymmetric)
{
    const size_t before = out.size();
    Library* library = Library::GetInstance();
    std::vector<SeamLinePairGroup*> made;
    for (SeamLinePair* pair : GetSeamLinePairList()) {
        auto* single = new SeamLinePairGroup(pair, false, true);
        single->SetColor(library->GetColorForCurrentSLPGroup(true));
        made.push_back(single);
        if (!out.IsSeamLinePairGroupExist(single))
            out.push_back(single);
    }
    m_SeamLinePairList.clear();
    SeamLinePairGroup* twin = GetSymmetricGroup();
    if (withSymmetric && twin) {
        std::vector<SeamLinePairGroup*> twins;
        for (SeamLinePair* pair : twin->GetSeamLinePairList())
            twins.push_back(new SeamLinePairGroup(pair, false, true));
        twin->m_SeamLinePairList.clear();
        tsAssert(twins.size() == made.size(), kGroupSymmetryFile, __LINE__);
        for (size_t i = 0; i < twins.size() && i < made.size(); ++i) {
            twins[i]->SetColor(made[i]->GetColor());
            made[i]->LinkSymmetry(twins[i]);
        }
        return;
    }
    if (!withSymmetric)
        return;
    const size_t end = out.size();
    for (size_t i = before; i < end; ++i)
        if (SeamLinePairGroup* mirrored = out[i]->CreateSymmetricSeamLinePairGroup())
            out.push_back(mirrored);
}

} // namespace Tessaline
