// A sewing group's settings that reach its pairs or the 3D garment, its seam-allowance normal
// map, its topstitch and puckering lists, the questions other parts ask of it and what it
// joins.
#include "sewing/SeamLinePairGroup.h"

#include "cloth/ClothController.h"
#include "core/gl/DefineExternVariables.h"
#include "core/system/Assertion.h"
#include "pattern/Pattern.h"
#include "pattern/PatternList.h"
#include "registry/Library.h"
#include "sewing/SeamLine.h"
#include "sewing/SeamLinePair.h"
#include "sewingstyle/SeamlineNormalMapProperty.h"
#include "shape/Shape2D.h"
#include "sewingstyle/ThickParametricLineList.h"
#include "theme/ColorAndStyle.h"

#include <algorithm>
#include <cmath>

namespace Tessaline {

namespace {

constexpr float kSinglePi = 3.1415927f;
constexpr float kRubberBandKScale = 1000000.0f;
constexpr float kBKScalePercent = 5.0f;
constexpr float kMaxSideLengthRatio = 30.0f;

// What one side of a sewing lies on.
enum class SideKind { None, Block, Pattern, InnerShape };

SideKind KindOf(ParametricLineGroup& side)
{
    if (side.Size() == 0)
        return SideKind::None;
    Shape2D* shape = side[0]->GetShape2D();
    if (!shape)
        return SideKind::None;
    if (shape->GetElementType() == ElementType::PatternBlock)
        return SideKind::Block;
    if (dynamic_cast<Pattern*>(shape))
        return SideKind::Pattern;
    return shape->GetParentPattern() ? SideKind::InnerShape : SideKind::None;
}

// The connected type of two side kinds, in either order.
unsigned ConnectedTypeOf(SideKind a, SideKind b)
{
    struct Entry {
        SideKind first, second;
        unsigned type;
    };
    static constexpr Entry kTable[] = {
        {SideKind::Block, SideKind::Block, 1},
        {SideKind::Block, SideKind::Pattern, 2},
        {SideKind::Pattern, SideKind::Pattern, 3},
        {SideKind::Pattern, SideKind::InnerShape, 4},
        {SideKind::InnerShape, SideKind::InnerShape, 5},
    };
    for (const Entry& entry : kTable)
        if ((entry.first == a && entry.second == b) || (entry.first == b && entry.second == a))
            return entry.type;
    return 0;
}

ClothController* RegistryController()
{
    return Library::GetInstance()->GetClothController();
}

} // namespace

void SeamLinePairGroup::SetShow(bool show)
{
    m_bShow = show;
    SetPropertyToSeamLinePairs();
}

void SeamLinePairGroup::SetShowSeam(bool show)
{
    m_bShowSeam = show;
    SetPropertyToSeamLinePairs();
}

void SeamLinePairGroup::SetActive(bool active)
{
    m_bActive = active;
    SetPropertyToSeamLinePairs();
}

void SeamLinePairGroup::SetEditable(bool editable)
{
    m_bAddedByUser = editable;
    SetPropertyToSeamLinePairs();
}

void SeamLinePairGroup::SetUseSubLayer(bool use)
{
    m_bUseSubLayer = use;
    SetPropertyToSeamLinePairs();
}

void SeamLinePairGroup::SetSubLayerDirection(bool direction)
{
    m_bSubLayerDirection = direction;
    SetPropertyToSeamLinePairs();
}

void SeamLinePairGroup::SetSubLayerFace(bool face)
{
    m_bSubLayerFace = face;
    SetPropertyToSeamLinePairs();
}

void SeamLinePairGroup::SetRestSineAngle(float sine)
{
    m_fRestSineAngle = sine;
    if (!m_bDraped || !m_bActive)
        return;
    for (SeamLinePair* pair : m_SeamLinePairList)
        pair->SetRestSineAngle(sine);
}

void SeamLinePairGroup::SetRestSineAngleFromDegree(int degree)
{
    SetRestSineAngle(std::sin(float(degree - 180) / 360.0f * kSinglePi));
}

int SeamLinePairGroup::GetRestSineAngleToDegree() const
{
    return int(std::floor(std::asin(m_fRestSineAngle) / kSinglePi * 360.0f + 0.5f)) + 180;
}

void SeamLinePairGroup::SetBKScale(float scale)
{
    m_fBKScale = scale;
    SetPropertyToSeamLinePairs();
    ClothController* controller = RegistryController();
    if (!controller || !m_bDraped)
        return;
    for (SeamLinePair* pair : m_SeamLinePairList)
        pair->ReflectBKScaleChange(controller);
}

void SeamLinePairGroup::SetBKScaleToPercent(int percent)
{
    SetBKScale(float(percent) / kBKScalePercent);
}

int SeamLinePairGroup::GetBKScaleToPercent() const
{
    return int(m_fBKScale * kBKScalePercent);
}

void SeamLinePairGroup::SetSeamLineActive(bool active)
{
    SetActive(active);
    ClothController* controller = RegistryController();
    if (controller && controller->IsDeforTessalCreated())
        controller->ClearDeforTessal();
}

int SeamLinePairGroup::GetRubberBandRatioToPercent() const
{
    return int(std::lround(m_fRubberBandRatio * 100.0f));
}

void SeamLinePairGroup::SetRubberBandUseByProperty(bool use)
{
    m_bRubberBand = use;
}

void SeamLinePairGroup::SetRubberBandRatioByProperty(float ratio)
{
    m_fRubberBandRatio = ratio;
}

void SeamLinePairGroup::SetRubberBandRatioByPropertyToPercent(int percent)
{
    SetRubberBandRatioByProperty(float(percent) / 100.0f);
}

void SeamLinePairGroup::SetRubberBandKByProperty(float stiffness)
{
    m_fRubberBandK = stiffness * kRubberBandKScale;
}

void SeamLinePairGroup::SetSewingLineType(int type)
{
    SetOffsetOnBoundary(type == 0);
}

void SeamLinePairGroup::SetOffsetOnBoundary(bool offset)
{
    m_bOffsetOnBoundary = offset;
    SetPropertyToSeamLinePairs();
}

int SeamLinePairGroup::GetSewingLineTypeIndex()
{
    return IsOffsetSeamExist() ? 0 : 1;
}

QStringList SeamLinePairGroup::GetSewingLineTypeNameList()
{
    return {QString(), QString()};
}

QStringList SeamLinePairGroup::GetSewingLineTypeIconList()
{
    return {QStringLiteral(":TessalineDesigner/Resources/Property/property_img_sewingtype_02.svg"),
            QStringLiteral(":TessalineDesigner/Resources/Property/property_img_sewingtype_01.svg")};
}

bool SeamLinePairGroup::IsOffsetSeamExist()
{
    if (m_bOffsetOnBoundary)
        return true;
    SeamLinePairList& pairs = GetSeamLinePairList();
    return std::any_of(pairs.begin(), pairs.end(),
                       [](SeamLinePair* pair) { return pair->IsOffsetSeam(); });
}

bool SeamLinePairGroup::IsFoldable()
{
    if (IsMtoN())
        return false;
    SeamLinePairList& pairs = GetSeamLinePairList();
    return pairs.size() == 1 && pairs[0]->IsFoldable();
}

void SeamLinePairGroup::SetStartEndRatio(std::pair<float, float> first,
                                         std::pair<float, float> second)
{
    m_fFirstStartRatio = first.first;
    m_fFirstEndRatio = first.second;
    m_fSecondStartRatio = second.first;
    m_fSecondEndRatio = second.second;
}

std::pair<float, float> SeamLinePairGroup::GetStartEndRatio(int side) const
{
    return side == 0 ? std::make_pair(m_fFirstStartRatio, m_fFirstEndRatio)
                     : std::make_pair(m_fSecondStartRatio, m_fSecondEndRatio);
}

void SeamLinePairGroup::SetFromBlock(bool fromBlock)
{
    m_bFromBlock = fromBlock;
    if (fromBlock) {
        const vec4 colour = ColorAndStyle::GetInstance()->Block_Seam_Color;
        SetColor(vec3(colour.x, colour.y, colour.z));
    } else {
        SetColor(Library::GetInstance()->GetColorForCurrentSLPGroup(true));
    }
}

// ---- seam-allowance normal map ----

void SeamLinePairGroup::CopySeamLineNormalMapProperty(SeamlineNormalMapProperty* source)
{
    if (source && m_pNormalMap)
        m_pNormalMap->Copy(source);
}

int SeamLinePairGroup::GetSeamNormalIntensityInPercentage() const
{
    return m_pNormalMap ? m_pNormalMap->GetSeamNormalIntensityInPercentage() : 0;
}

void SeamLinePairGroup::SetSeamNormalIntensityInPercentage(int percent)
{
    if (m_pNormalMap)
        m_pNormalMap->SetSeamNormalIntensityInPercentage(percent);
}

float SeamLinePairGroup::GetSeamThickness() const
{
    return m_pNormalMap ? m_pNormalMap->GetSeamThickness() : 0.0f;
}

void SeamLinePairGroup::SetSeamThickness(float millimetres)
{
    if (m_pNormalMap)
        m_pNormalMap->SetSeamThickness(millimetres);
}

void SeamLinePairGroup::RefreshSeamAllowance()
{
    if (!IsEditable())
        return;
    const int on3D = m_SeamOn3DType;
    for (unsigned side = 0; side < 2; ++side) {
        const bool gets = on3D == 1 ? side == 0 : on3D == 2 ? side == 1 : on3D != 0;
        for (unsigned i = 0; i < m_Sides[side].Size(); ++i) {
            ThickParametricLine* line = m_Sides[side][i];
            line->SetSeamAllowanceProperty(gets ? m_pNormalMap : nullptr,
                                           line->IsInnerShapeTLine());
        }
    }
}

// ---- stitches and puckerings ----

void SeamLinePairGroup::UpdateSeamLineStitch(bool withSymmetric, bool restyle)
{
    for (SeamLineStitchPair* pair : m_StitchPairs) {
        if (!pair)
            continue;
        pair->UpdateRatio(this, pair->GetStartRatio(), pair->GetEndRatio());
        pair->UpdateStitchLineListAndRegion();
        if (restyle)
            pair->TopStitchStyleValueChanged(pair->GetTopStitchStyleProperty());
    }
    SeamLinePairGroup* twin = GetSymmetricGroup();
    if (withSymmetric && twin)
        twin->UpdateSeamLineStitch(false, restyle);
}

void SeamLinePairGroup::UpdateSeamLinePuckering(bool withSymmetric, bool restyle)
{
    for (SeamLineStitchPair* pair : m_PuckeringPairs) {
        if (!pair)
            continue;
        pair->Set(this, pair->GetStartRatio(), pair->GetEndRatio(), false);
        pair->UpdateStitchLineListAndRegion();
        if (restyle)
            pair->PuckeringPropertyValueChanged(pair->GetPuckeringProperty());
    }
    SeamLinePairGroup* twin = GetSymmetricGroup();
    if (withSymmetric && twin)
        twin->UpdateSeamLinePuckering(false, restyle);
}

namespace {

bool IsStitchKind(ThickParametricLine::ThickLineType type)
{
    return type == ThickParametricLine::THICK_LINE_STITCH ||
           type == ThickParametricLine::THICK_LINE_SEAMLINE_STITCH;
}

bool IsPuckeringKind(ThickParametricLine::ThickLineType type)
{
    return type == ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING ||
           type == ThickParametricLine::THICK_LINE_SEAMLINE_PUCKERING;
}

} // namespace

void SeamLinePairGroup::GetThickParametricLineList(SeamLineStitchPairList& out,
                                                   ThickParametricLine::ThickLineType type)
{
    out.SetOwnsElements(false);
    const SeamLineStitchPairList* source = IsStitchKind(type)      ? &m_StitchPairs
                                           : IsPuckeringKind(type) ? &m_PuckeringPairs
                                                                   : nullptr;
    if (!source)
        return;
    for (SeamLineStitchPair* pair : *source)
        if (std::find(out.begin(), out.end(), pair) == out.end())
            out.push_back(pair);
}

void SeamLinePairGroup::SetThickParametricLineList(const SeamLineStitchPairList& list,
                                                   ThickParametricLine::ThickLineType type)
{
    SeamLineStitchPairList* target = IsStitchKind(type)      ? &m_StitchPairs
                                     : IsPuckeringKind(type) ? &m_PuckeringPairs
                                                             : nullptr;
    if (!target)
        return;
    target->assign(list.begin(), list.end());
}

void SeamLinePairGroup::InsertThickParametricLineList(SeamLineStitchPair* pair,
                                                      ThickParametricLine::ThickLineType type,
                                                      bool currentOnly)
{
    const bool stitch = IsStitchKind(type);
    if (!pair || (!stitch && !IsPuckeringKind(type)))
        return;
    (stitch ? m_StitchPairs : m_PuckeringPairs).push_back(pair);
    if (!currentOnly)
        (stitch ? m_StitchStorage : m_PuckeringStorage).push_back(pair);
}

bool SeamLinePairGroup::IsSeamLineStitchSelected() const
{
    return std::any_of(m_StitchPairs.begin(), m_StitchPairs.end(),
                       [](SeamLineStitchPair* pair) { return pair && pair->IsSelected(); });
}

bool SeamLinePairGroup::IsSeamLinePuckeringSelected() const
{
    return std::any_of(m_PuckeringPairs.begin(), m_PuckeringPairs.end(),
                       [](SeamLineStitchPair* pair) { return pair && pair->IsSelected(); });
}

namespace {

// Records the group and its current list for undo, then drops the selected pairs from it.
void DropSelectedPairs(SeamLinePairGroup* group, SeamLineStitchPairList& current,
                       std::vector<SeamLinePairGroup*>& groups,
                       std::vector<SeamLineStitchPairList>& before)
{
    groups.push_back(group);
    SeamLineStitchPairList copy(false);
    copy.assign(current.begin(), current.end());
    before.push_back(copy);
    current.erase(
        std::remove_if(current.begin(), current.end(),
                       [](SeamLineStitchPair* pair) { return pair && pair->IsSelected(); }),
        current.end());
}

} // namespace

void SeamLinePairGroup::DeleteSelectedStitch(std::vector<SeamLinePairGroup*>& groups,
                                             std::vector<SeamLineStitchPairList>& before)
{
    if (IsSeamLineStitchSelected())
        DropSelectedPairs(this, m_StitchPairs, groups, before);
}

void SeamLinePairGroup::DeleteSelectedPuckering(std::vector<SeamLinePairGroup*>& groups,
                                                std::vector<SeamLineStitchPairList>& before)
{
    if (IsSeamLinePuckeringSelected())
        DropSelectedPairs(this, m_PuckeringPairs, groups, before);
}

// ---- queries ----

bool SeamLinePairGroup::IsValid(bool checkLengthRatio)
{
    return !IsOverlappedOnSeamLinePair() && IsValidParamLine(false) &&
           !IsOverlappedBetweenParamLines(false) && IsValidLengthRatio(checkLengthRatio);
}

bool SeamLinePairGroup::IsValidParamLine(bool useMesh) const
{
    bool valid = true;
    ForEachSideLine(
        [&valid, useMesh](ThickParametricLine& line) { valid = valid && line.IsValid(useMesh); });
    return valid;
}

bool SeamLinePairGroup::IsOverlappedBetweenParamLines(bool useMesh) const
{
    const ParametricLineGroup& a = m_Sides[0];
    const ParametricLineGroup& b = m_Sides[1];
    for (unsigned i = 0; i < a.Size(); ++i)
        for (unsigned j = 0; j < b.Size(); ++j)
            if (const_cast<ThickParametricLine*>(a.GetConstParamLine(i))
                    ->IsOverlapped(const_cast<ThickParametricLine*>(b.GetConstParamLine(j)),
                                   useMesh))
                return true;
    return false;
}

bool SeamLinePairGroup::IsOverlappedOnSeamLinePair()
{
    SeamLinePairList& pairs = m_SeamLinePairList;
    return std::any_of(pairs.begin(), pairs.end(),
                       [](SeamLinePair* pair) { return pair->IsInvalid(); });
}

bool SeamLinePairGroup::IsValidLengthRatio(bool check) const
{
    if (!check)
        return true;
    const float a = GetLengthOfParamLine(0, false, false);
    const float b = GetLengthOfParamLine(1, false, false);
    const float shorter = std::min(a, b);
    if (!(shorter > 0.0f))
        return false;
    return std::max(a, b) / shorter <= kMaxSideLengthRatio;
}

bool SeamLinePairGroup::IsRelatedWithPattern(Pattern* pattern) const
{
    bool related = false;
    ForEachSideLine([&related, pattern](ThickParametricLine& line) {
        related = related || (pattern && line.GetPattern() == pattern);
    });
    return related;
}

bool SeamLinePairGroup::IsRelatedWithPatternList(PatternList& patterns) const
{
    return std::any_of(patterns.begin(), patterns.end(),
                       [this](Pattern* pattern) { return IsRelatedWithPattern(pattern); });
}

bool SeamLinePairGroup::IsOnShape(Shape2D* shape) const
{
    bool on = false;
    ForEachSideLine([&on, shape](ThickParametricLine& line) {
        on = on || (shape && line.GetShape2D() == shape);
    });
    return on;
}

bool SeamLinePairGroup::IsSameParametricLineGroup(const SeamLinePairGroup* other) const
{
    if (!other)
        return false;
    const bool inOrder = m_Sides[0].IsSameParametricLineGroup(other->m_Sides[0]) &&
                         m_Sides[1].IsSameParametricLineGroup(other->m_Sides[1]);
    const bool crosswise = m_Sides[0].IsSameParametricLineGroup(other->m_Sides[1]) &&
                           m_Sides[1].IsSameParametricLineGroup(other->m_Sides[0]);
    return inOrder || crosswise;
}

bool SeamLinePairGroup::IsConnectedShape(Shape2D* shape)
{
    SeamLinePairList& pairs = GetSeamLinePairList();
    return std::any_of(pairs.begin(), pairs.end(),
                       [shape](SeamLinePair* pair) { return pair->IsConnectedShape(shape); });
}

void SeamLinePairGroup::GetSeamLinePairListToConnectedShape(Shape2D* shape, SeamLinePairList& out)
{
    if (!shape)
        return;
    for (SeamLinePair* pair : GetSeamLinePairList())
        if (pair->IsConnectedShape(shape))
            out.push_back(pair);
}

bool SeamLinePairGroup::HasPickedShapeAndLine(Shape2D* shape, Line* line) const
{
    for (const ParametricLineGroup& side : m_Sides)
        if (shape && side.GetConstShape2D() == shape && side.HasLine(line))
            return true;
    return false;
}

bool SeamLinePairGroup::IsIntersectedWithLine(Line* line) const
{
    bool crossed = false;
    ForEachSideLine([&crossed, line](ThickParametricLine& each) {
        crossed = crossed || each.IsIntersectedWithLine(line);
    });
    return crossed;
}

void SeamLinePairGroup::GetConnectedShape2DList(std::vector<std::vector<Shape2D*>>& out) const
{
    for (const ParametricLineGroup& side : m_Sides) {
        std::vector<Shape2D*> shapes;
        for (unsigned i = 0; i < side.Size(); ++i)
            shapes.push_back(const_cast<Shape2D*>(side.GetConstParamLine(i)->GetConstShape2D()));
        out.push_back(shapes);
    }
}

bool SeamLinePairGroup::IsMeshInfoCorrect()
{
    SeamLinePairList& pairs = GetSeamLinePairList();
    return std::all_of(pairs.begin(), pairs.end(), [](SeamLinePair* pair) {
        return pair->GetSeamLine(0).GetMeshPointIndexList().size() ==
               pair->GetSeamLine(1).GetMeshPointIndexList().size();
    });
}

bool SeamLinePairGroup::IsWarned()
{
    return GetSeamLinePairList().IsWarned();
}

void SeamLinePairGroup::SetWarned(bool warned)
{
    GetSeamLinePairList().SetWarning(warned);
}

bool SeamLinePairGroup::HasInvalidSeamLine(unsigned side, bool useMesh)
{
    SeamLinePairList& pairs = GetSeamLinePairList();
    return std::any_of(pairs.begin(), pairs.end(), [side, useMesh](SeamLinePair* pair) {
        return !pair->GetSeamLine(side).IsValid(useMesh);
    });
}

void SeamLinePairGroup::RemoveTopStitchStyleProperty()
{
    for (SeamLinePair* pair : m_SeamLinePairList)
        for (unsigned side = 0; side < 2; ++side)
            pair->GetSeamLine(side).RemoveTopStitchStyleProperty();
}

void SeamLinePairGroup::RemovePuckeringProperty()
{
    for (SeamLinePair* pair : m_SeamLinePairList)
        for (unsigned side = 0; side < 2; ++side)
            pair->GetSeamLine(side).RemovePuckeringProperty();
}

void SeamLinePairGroup::RemoveSeamLineNormalmap()
{
    for (SeamLinePair* pair : m_SeamLinePairList)
        pair->RemoveSeamLineNormalmap();
}

void SeamLinePairGroup::GetThickParametricLineListOnPattern(Pattern* pattern,
                                                            ThickParametricLineList& out,
                                                            ThickParametricLine::ThickLineType type)
{
    const SeamLineStitchPairList* pairs =
        type == ThickParametricLine::THICK_LINE_SEAMLINE_STITCH      ? &m_StitchPairs
        : type == ThickParametricLine::THICK_LINE_SEAMLINE_PUCKERING ? &m_PuckeringPairs
                                                                     : nullptr;
    if (!pairs || !pattern)
        return;
    for (SeamLineStitchPair* pair : *pairs)
        for (unsigned side = 0; side < 2; ++side)
            for (ThickParametricLine* stitch : pair->GetStitches(side)) {
                Shape2D* shape = stitch->GetShape2D();
                if (shape && (shape == pattern || shape->GetParentPattern() == pattern))
                    out.push_back(stitch);
            }
}

namespace {

void AppendSelectedStitchLines(const SeamLineStitchPairList& pairs, std::vector<Element*>& out)
{
    for (SeamLineStitchPair* pair : pairs)
        for (unsigned side = 0; side < 2; ++side)
            for (ThickParametricLine* stitch : pair->GetStitches(side))
                if (stitch->IsSelected() && std::find(out.begin(), out.end(), stitch) == out.end())
                    out.push_back(stitch);
}

} // namespace

void SeamLinePairGroup::GetSelectedSeamLineStitches(std::vector<Element*>& out)
{
    AppendSelectedStitchLines(m_StitchPairs, out);
}

void SeamLinePairGroup::GetSelectedSeamLinePuckerings(std::vector<Element*>& out)
{
    AppendSelectedStitchLines(m_PuckeringPairs, out);
}

void SeamLinePairGroup::UpdateSeamLinePairGroupType(bool updateInterBlock)
{
    m_ConnectedType = ConnectedTypeOf(KindOf(m_Sides[0]), KindOf(m_Sides[1]));
    if (updateInterBlock)
        // The pattern editor's block manager holds no blocks yet, so no sewing can join two.
        m_bInterPatternBlock = false;
}

bool SeamLinePairGroup::IsConnectedPatternBlockToPattern() const
{
    auto& sides = const_cast<ParametricLineGroup(&)[2]>(m_Sides);
    return (KindOf(sides[0]) == SideKind::Block) != (KindOf(sides[1]) == SideKind::Block);
}

bool SeamLinePairGroup::IsConnectedPatternBlockToPatternBlock() const
{
    auto& sides = const_cast<ParametricLineGroup(&)[2]>(m_Sides);
    return KindOf(sides[0]) == SideKind::Block && KindOf(sides[1]) == SideKind::Block;
}

bool SeamLinePairGroup::IsBlockRelated() const
{
    return IsConnectedPatternBlockToPattern() || IsConnectedPatternBlockToPatternBlock();
}

} // namespace Tessaline
