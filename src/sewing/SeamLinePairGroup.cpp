#include "sewing/SeamLinePairGroup.h"

#include "core/gl/DefineExternVariables.h"
#include "core/system/Assertion.h"
#include "registry/Library.h"
#include "sewing/SeamLine.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLineStitchPair.h"
#include "sewingstyle/SeamlineNormalMapProperty.h"
#include "shape/Shape2D.h"
#include "shape/Shape2DList.h"

#include <memory>
#include <set>

namespace Tessaline {

namespace {

constexpr const char* kSeamLinePairGroupFile = "sewing/SeamLinePairGroup.cpp";
// Pieces shorter than this (millimetres) are dropped from both sides of the split.
constexpr float kShortPieceLength = 0.5f;
// A shape whose seam lines changed is meshed again from its outline.
constexpr int32_t kRemeshMode = 6;

unsigned ClampSide(unsigned side)
{
    return side > 1 ? 0u : side;
}

// The side's cumulative length ratios after each line (the last exactly 1); empty when the
// side has no length.
std::vector<float> CumulativeRatios(ParametricLineGroup& side)
{
    float total = 0.0f;
    for (unsigned i = 0; i < side.Size(); ++i)
        total += side[i]->GetLength(false);
    std::vector<float> ratios;
    if (!(total > 0.0f))
        return ratios;
    float sum = 0.0f;
    for (unsigned i = 0; i < side.Size(); ++i) {
        sum += side[i]->GetLength(false);
        ratios.push_back(sum / total);
    }
    ratios.back() = 1.0f;
    return ratios;
}

bool AllLinesValid(ParametricLineGroup& side)
{
    for (unsigned i = 0; i < side.Size(); ++i)
        if (!side[i]->IsValid(false))
            return false;
    return true;
}

// A new seam line on a split piece.
void CreateSeamLineFromPiece(SeamLine& seamLine, ThickParametricLine& piece, const vec3& colour)
{
    seamLine.Create(piece.GetShape2D(), colour, piece.GetStartLine(), piece.GetEndLine(),
                    piece.GetStartRatio(), piece.GetEndRatio(), piece.GetDirection());
    if (Shape2D* shape = piece.GetShape2D())
        shape->SetSafeModifMode(kRemeshMode);
}

} // namespace

SeamLinePairGroup::SeamLinePairGroup()
{
    Initialize();
    m_Color = Library::GetInstance()->GetColorForCurrentSLPGroup(false);
    m_pNormalMap = new SeamlineNormalMapProperty();
    RefreshSeamAllowance();
}

SeamLinePairGroup::SeamLinePairGroup(SeamLinePairGroup& source, bool nextColour)
{
    Initialize();
    for (unsigned side = 0; side < 2; ++side) {
        for (unsigned i = 0; i < source.m_Sides[side].Size(); ++i) {
            auto* line = new ThickParametricLine();
            line->ParametricLine::Set(source.m_Sides[side][i], false);
            AddThickParamLine(line, side, false);
        }
    }
    m_Color =
        nextColour ? Library::GetInstance()->GetColorForCurrentSLPGroup(true) : source.m_Color;
    SetColor(m_Color);
    m_pNormalMap = new SeamlineNormalMapProperty();
    CopySeamLineNormalMapProperty(source.m_pNormalMap);
    RefreshSeamAllowance();
}

SeamLinePairGroup::SeamLinePairGroup(SeamLinePair* pair, bool makeSymmetric, bool addedByUser)
{
    Initialize();
    m_pNormalMap = new SeamlineNormalMapProperty();
    if (pair) {
        SetFromSeamLinePair(pair);
        m_bAddedByUser = addedByUser;
        if (makeSymmetric)
            CreateSymmetricSeamLinePairGroup();
    }
    RefreshSeamAllowance();
}

SeamLinePairGroup::SeamLinePairGroup(const PatternList& oldPatterns, SeamLinePairGroup* source,
                                     const PatternList& newPatterns, bool makeSymmetric)
{
    Initialize();
    m_pNormalMap = new SeamlineNormalMapProperty();
    if (source)
        CopyMovedFrom(*source, makeSymmetric,
                      [&](ThickParametricLine& line, ThickParametricLine* from) {
                          return line.Create(oldPatterns, from, newPatterns);
                      });
}

SeamLinePairGroup::SeamLinePairGroup(const Shape2DList& oldShapes, SeamLinePairGroup* source,
                                     const Shape2DList& newShapes)
{
    Initialize();
    m_pNormalMap = new SeamlineNormalMapProperty();
    if (source)
        CopyMovedFrom(*source, false, [&](ThickParametricLine& line, ThickParametricLine* from) {
            return line.Create(oldShapes, from, newShapes);
        });
}

void SeamLinePairGroup::CopyMovedFrom(
    SeamLinePairGroup& source, bool makeSymmetric,
    const std::function<bool(ThickParametricLine&, ThickParametricLine*)>& move)
{
    SeamLinePairProperty::Copy(source);
    m_pCopySource = source.m_pCopySource ? nullptr : &source;
    bool mapped = true;
    for (unsigned side = 0; side < 2 && mapped; ++side) {
        for (unsigned i = 0; i < source.m_Sides[side].Size() && mapped; ++i) {
            auto line = std::make_unique<ThickParametricLine>();
            mapped = move(*line, source.m_Sides[side][i]);
            if (mapped)
                AddThickParamLine(line.release(), side, false);
        }
    }
    if (!mapped) {
        for (ParametricLineGroup& side : m_Sides) {
            for (unsigned i = 0; i < side.Size(); ++i)
                delete side[i];
            side.ClearParamLineList();
            side.UpdateLengthParam();
        }
    } else {
        if (makeSymmetric)
            CreateSymmetricSeamLinePairGroup();
        SetColor(source.m_Color);
    }
    CopyStitchesOf(source);
    CopySeamLineNormalMapProperty(source.m_pNormalMap);
    RefreshSeamAllowance();
}

void SeamLinePairGroup::CopyStitchesOf(SeamLinePairGroup& source)
{
    for (SeamLineStitchPair* pair : source.m_StitchPairs)
        m_StitchPairs.push_back(new SeamLineStitchPair(this, pair, false));
    for (SeamLineStitchPair* pair : source.m_PuckeringPairs)
        m_PuckeringPairs.push_back(new SeamLineStitchPair(this, pair, false));
    UpdateSeamLineStitch(true, true);
    UpdateSeamLinePuckering(true, true);
    m_StitchStorage.assign(m_StitchPairs.begin(), m_StitchPairs.end());
    m_PuckeringStorage.assign(m_PuckeringPairs.begin(), m_PuckeringPairs.end());
}

SeamLinePairGroup::~SeamLinePairGroup()
{
    m_SeamLinePairList.DeleteAll(true);
    m_GhostSeamLinePairList.DeleteAll(true);
    Clear();
}

void SeamLinePairGroup::Initialize()
{
    SetElementType(ElementType::SeamLinePairGroup);
    SetName(QStringLiteral("SeamLinePairGroup_%1").arg(m_ID));
    SeamLinePairProperty::Initialize();
    m_pCopySource = nullptr;
    m_bDraped = false;
    m_bUseRatio = false;
    m_bFromBlock = false;
    m_bInterPatternBlock = false;
    m_ConnectedType = 0;
    m_PickedInsideCode = 0;
    m_pPickedShape = nullptr;
    m_pPickedLine = nullptr;
    m_bFaced = false;
    m_Color = DefineExternVariables::GetInstance()->m_SewingColors[0];
    m_fFirstStartRatio = 0.0f;
    m_fFirstEndRatio = 1.0f;
    m_fSecondStartRatio = 0.0f;
    m_fSecondEndRatio = 1.0f;
    m_bRubberBand = true;
    m_fRubberBandRatio = 1.0f;
    m_fRubberBandK = 100000.0f;
    m_StitchStorage.SetOwnsElements(true);
    m_PuckeringStorage.SetOwnsElements(true);
    m_pNormalMap = nullptr;
}

void SeamLinePairGroup::Clear()
{
    m_pCopySource = nullptr;
    m_bDraped = false;
    m_StitchPairs.clear();
    m_PuckeringPairs.clear();
    m_StitchStorage.DeleteAll(true);
    m_PuckeringStorage.DeleteAll(true);
    delete m_pNormalMap;
    m_pNormalMap = nullptr;
    m_bFaced = false;
}

ParametricLineGroup& SeamLinePairGroup::operator[](unsigned side)
{
    return m_Sides[ClampSide(side)];
}

unsigned SeamLinePairGroup::GetParamLineSize(unsigned side) const
{
    return m_Sides[ClampSide(side)].Size();
}

void SeamLinePairGroup::AddThickParamLine(ThickParametricLine* line, unsigned side, bool mirror)
{
    if (side > 1 || !line)
        return;
    line->SetSelectable(false);
    m_Sides[side].AddThickParamLine(line);
    line->SetColor(m_Color);
    line->SetParentSLPGroup(this);
    SeamLinePairGroup* twin = GetSymmetricGroup();
    if (!mirror || !twin || !line->GetSymmetry())
        return;
    auto* mirrored = new ThickParametricLine();
    const bool made = mirrored->SymmetricSet(*line);
    tsAssert(made, kSeamLinePairGroupFile, __LINE__);
    if (!made) {
        delete mirrored;
        return;
    }
    twin->AddThickParamLine(mirrored, side, false);
}

ThickParametricLine* SeamLinePairGroup::GetLastThickParamLine(unsigned side)
{
    return m_Sides[side > 1 ? 1u : side].GetLastThickParamLine();
}

ThickParametricLine* SeamLinePairGroup::PopLastThickParamLine(unsigned side)
{
    ThickParametricLine* line = m_Sides[side > 1 ? 1u : side].PopLastParamLine();
    m_Sides[side > 1 ? 1u : side].UpdateLengthParam();
    return line;
}

bool SeamLinePairGroup::ResetLastParamLine(unsigned side)
{
    const unsigned s = side > 1 ? 1u : side;
    if (m_Sides[s].Size() == 0)
        return false;
    delete PopLastThickParamLine(s);
    auto* fresh = new ThickParametricLine();
    fresh->SetColor(m_Color);
    AddThickParamLine(fresh, s, false);
    return true;
}

void SeamLinePairGroup::SwapSeam()
{
    std::swap(m_Sides[0], m_Sides[1]);
}

void SeamLinePairGroup::Reverse(bool withSymmetric, int side)
{
    const unsigned s = ClampSide(unsigned(side));
    m_Sides[s].Reverse();
    m_Sides[s].UpdateLengthParam();
    if (IsOneToOne() && m_bUseRatio) {
        float& start = s == 0 ? m_fFirstStartRatio : m_fSecondStartRatio;
        float& end = s == 0 ? m_fFirstEndRatio : m_fSecondEndRatio;
        start = 1.0f - start;
        end = 1.0f - end;
    }
    ComputeSeamLinePair();
    SeamLinePairGroup* twin = GetSymmetricGroup();
    if (withSymmetric && twin)
        twin->Reverse(false, side);
}

bool SeamLinePairGroup::IsOneToOne() const
{
    return m_Sides[0].Size() == 1 && m_Sides[1].Size() == 1;
}

bool SeamLinePairGroup::IsMtoN() const
{
    return m_Sides[0].Size() > 1 || m_Sides[1].Size() > 1;
}

float SeamLinePairGroup::GetLengthOfParamLine(unsigned side, bool useMesh, bool skipLast) const
{
    tsAssert(side <= 1, kSeamLinePairGroupFile, __LINE__);
    const ParametricLineGroup& lines = m_Sides[ClampSide(side)];
    unsigned count = lines.Size();
    if (skipLast && count > 0)
        --count;
    float sum = 0.0f;
    for (unsigned i = 0; i < count; ++i) {
        const ThickParametricLine* line = lines.GetConstParamLine(i);
        if (line->IsValid(useMesh))
            sum += line->GetLength(useMesh);
    }
    return sum;
}

void SeamLinePairGroup::SetColor(const vec3& color)
{
    m_Color = color;
    ForEachSideLine([&color](ThickParametricLine& line) { line.SetColor(color); });
    for (SeamLinePair* pair : GetSeamLinePairList()) {
        pair->GetSeamLine(0).SetColor(color);
        pair->GetSeamLine(1).SetColor(color);
    }
}

void SeamLinePairGroup::ForEachSideLine(
    const std::function<void(ThickParametricLine&)>& visit) const
{
    for (const ParametricLineGroup& side : m_Sides)
        for (unsigned i = 0; i < side.Size(); ++i)
            visit(*const_cast<ThickParametricLine*>(side.GetConstParamLine(i)));
}

void SeamLinePairGroup::ComputeSeamLinePair()
{
    ComputeSeamLinePair(m_SeamLinePairList);
}

SeamLinePairList& SeamLinePairGroup::GetSeamLinePairList()
{
    if (m_SeamLinePairList.empty())
        ComputeSeamLinePair();
    return m_SeamLinePairList;
}

void SeamLinePairGroup::ComputeGhostSeamLinePair()
{
    ComputeSeamLinePair(m_GhostSeamLinePairList);
}

SeamLinePairList& SeamLinePairGroup::GetGhostSeamLinePairList()
{
    if (m_GhostSeamLinePairList.empty())
        ComputeGhostSeamLinePair();
    return m_GhostSeamLinePairList;
}

bool SeamLinePairGroup::IsSeamLinePairExist(bool real)
{
    return !(real ? GetSeamLinePairList() : GetGhostSeamLinePairList()).empty();
}

void SeamLinePairGroup::ComputeEmptySeamLinePairOnly(int32_t& mode)
{
    if (!m_SeamLinePairList.empty())
        return;
    ComputeSeamLinePair();
    if (!m_SeamLinePairList.empty() && mode < kRemeshMode)
        mode = kRemeshMode;
}

void SeamLinePairGroup::ClearSeamLinePairList()
{
    m_SeamLinePairList.DeleteAll(true);
    m_GhostSeamLinePairList.DeleteAll(true);
}

void SeamLinePairGroup::SetPropertyToSeamLinePairs()
{
    for (SeamLinePair* pair : m_SeamLinePairList)
        pair->SeamLinePairProperty::Copy(*this);
}

void SeamLinePairGroup::ComputeRatioWithSeamLinePair(std::vector<float>& out)
{
    out.clear();
    out.push_back(0.0f);
    SeamLinePairList& pairs = GetSeamLinePairList();
    float total = 0.0f;
    for (SeamLinePair* pair : pairs)
        total += pair->GetSeamLine(0).GetLength(false);
    if (!(total > 0.0f))
        return;
    float sum = 0.0f;
    for (SeamLinePair* pair : pairs) {
        sum += pair->GetSeamLine(0).GetLength(false);
        out.push_back(sum / total);
    }
    out.back() = 1.0f;
}

void SeamLinePairGroup::SetFromSeamLinePair(SeamLinePair* pair)
{
    SeamLinePairProperty::Copy(*pair);
    for (unsigned side = 0; side < 2; ++side) {
        auto* line = new ThickParametricLine();
        line->ParametricLine::Set(&pair->GetSeamLine(side), false);
        AddThickParamLine(line, side, false);
    }
    m_SeamLinePairList.push_back(pair);
    pair->SetGroup(this);
    SetColor(pair->GetSeamLine(0).GetColor());
}

bool SeamLinePairGroup::HasMissingShapeOnSides() const
{
    bool missing = false;
    ForEachSideLine([&missing](ThickParametricLine& line) {
        if (!line.GetShape2D() || !line.GetPattern())
            missing = true;
    });
    return missing;
}

QString SeamLinePairGroup::GetSplitRefusal() const
{
    if (HasMissingShapeOnSides())
        return QStringLiteral("a sewn line has lost its pattern");
    for (unsigned side = 0; side < 2; ++side) {
        float total = 0.0f;
        for (unsigned i = 0; i < m_Sides[side].Size(); ++i)
            total += m_Sides[side].GetConstParamLine(i)->GetLength(false);
        if (m_Sides[side].Size() > 0 && !(total > 0.0f))
            return QStringLiteral("side %1 has no length").arg(side);
    }
    return QString();
}

void SeamLinePairGroup::ComputeSeamLinePair(SeamLinePairList& out)
{
    out.DeleteAll(true);
    if (m_Sides[0].Size() == 0 || m_Sides[1].Size() == 0)
        return;
    // A line whose pattern is gone, or a side without length, cannot be divided into
    // matching shares.
    if (!GetSplitRefusal().isEmpty())
        return;
    std::set<float> ratios;
    for (ParametricLineGroup& side : m_Sides)
        for (float ratio : CumulativeRatios(side))
            ratios.insert(ratio);
    if (!AllLinesValid(m_Sides[0]) || !AllLinesValid(m_Sides[1]))
        return;
    ParametricLineGroup pieces[2];
    if (!m_Sides[0].SplitPLGroupWithGivenRatio(ratios, pieces[0]) ||
        !m_Sides[1].SplitPLGroupWithGivenRatio(ratios, pieces[1]) ||
        pieces[0].Size() != pieces[1].Size())
        return;
    ParametricLineGroup::EraseShortParamLineOnBothList(pieces[0], pieces[1], kShortPieceLength);
    tsAssert(pieces[0].Size() == pieces[1].Size(), kSeamLinePairGroupFile, __LINE__);
    for (unsigned i = 0; i < pieces[0].Size() && i < pieces[1].Size(); ++i) {
        SeamLine first, second;
        CreateSeamLineFromPiece(first, *pieces[0][i], m_Color);
        CreateSeamLineFromPiece(second, *pieces[1][i], m_Color);
        auto* pair = new SeamLinePair(&first, &second, false);
        pair->SetGroup(this);
        out.push_back(pair);
    }
    if (IsOneToOne() && m_bUseRatio) {
        tsAssert(out.size() == 1, kSeamLinePairGroupFile, __LINE__);
        if (out.size() == 1) {
            SeamLine& first = out[0]->GetSeamLine(0);
            SeamLine& second = out[0]->GetSeamLine(1);
            first.SetStartRatio(m_fFirstStartRatio);
            first.SetEndRatio(m_fFirstEndRatio);
            second.SetStartRatio(m_fSecondStartRatio);
            second.SetEndRatio(m_fSecondEndRatio);
        }
    }
    for (SeamLinePair* pair : out)
        pair->SeamLinePairProperty::Copy(*this);
}

namespace {

// The index of the first pair one of whose seam lines isIncorrect accepts; -1 for none.
int FirstIncorrectPairIndex(SeamLinePairList& pairs,
                            const std::function<bool(const SeamLine&)>& isIncorrect)
{
    for (size_t k = 0; k < pairs.size(); ++k) {
        const SeamLinePair* pair = pairs[k];
        if (pair && (isIncorrect(pair->GetSeamLine(0)) || isIncorrect(pair->GetSeamLine(1))))
            return static_cast<int>(k);
    }
    return -1;
}

// Takes the line at index out of the side and deletes it; false when the side is shorter.
bool DeleteSideLineAtIndex(ParametricLineGroup& side, unsigned index)
{
    if (index >= side.Size())
        return false;
    ThickParametricLine* line = side[index];
    side.DeleteThickParamLine(line);
    delete line;
    side.UpdateLengthParam();
    return true;
}

} // namespace

void SeamLinePairGroup::DeleteLinesOfIncorrectPairs(
    const std::function<bool(const SeamLine&)>& isIncorrect)
{
    // Each removal renews the pairs, so the scan starts over until none is left.
    for (int k = FirstIncorrectPairIndex(GetSeamLinePairList(), isIncorrect); k >= 0;
         k = FirstIncorrectPairIndex(GetSeamLinePairList(), isIncorrect)) {
        const bool first = DeleteSideLineAtIndex((*this)[0], static_cast<unsigned>(k));
        const bool second = DeleteSideLineAtIndex((*this)[1], static_cast<unsigned>(k));
        ComputeSeamLinePair();
        // Sides shorter than the pair list leave nothing to remove: stop rather than find the
        // same pair again.
        if (!first && !second)
            break;
    }
}

} // namespace Tessaline
