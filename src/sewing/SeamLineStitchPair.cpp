#include "sewing/SeamLineStitchPair.h"

#include "core/files/RawFields.h"
#include "core/system/Assertion.h"
#include "geometry2d/LineList.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewing/SeamLineStitch.h"
#include "sewingstyle/PuckeringProperty.h"
#include "sewingstyle/TopStitchStyleProperty.h"
#include "shape/Shape2D.h"

#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <algorithm>

namespace Tessaline {

namespace {

constexpr const char* kStitchPairFile = "sewing/SeamLineStitchPair.cpp";

// Cumulative fractions of a side: 0, then the running share of its lines' lengths, the last 1.
std::vector<float> SideFractions(ParametricLineGroup& side)
{
    std::vector<float> c{0.0f};
    float total = 0.0f;
    for (unsigned i = 0; i < side.Size(); ++i)
        total += side[i]->GetLength(false);
    float sum = 0.0f;
    for (unsigned i = 0; i < side.Size(); ++i) {
        sum += side[i]->GetLength(false);
        c.push_back(total > 0.0f ? sum / total : 0.0f);
    }
    c.back() = 1.0f;
    return c;
}

// The line's span as an interval running in its own direction, unwrapped past 1 when needed.
void DirectedSpan(const ThickParametricLine& line, float& lo, float& hi)
{
    const float s = line.GetLengthParamStart(false);
    const float e = line.GetLengthParamEnd(false);
    if (line.GetDirection()) {
        lo = s;
        hi = s < e ? e : e + 1.0f;
    } else {
        hi = e;
        lo = s > e ? s : s + 1.0f;
    }
}

float WrapIntoUnit(float r)
{
    if (r > 1.0f)
        return r - 1.0f;
    if (r < 0.0f)
        return r + 1.0f;
    return r;
}

// The outline line and ratio at the fraction f of the side within [c0, c1] on line.
Line* PlaceOnLine(ThickParametricLine& line, float f, float c0, float c1, float& ratio)
{
    float lo = 0.0f, hi = 0.0f;
    DirectedSpan(line, lo, hi);
    const float share = c1 > c0 ? (f - c0) / (c1 - c0) : 0.0f;
    const float r = WrapIntoUnit(lo + (hi - lo) * share);
    return line.GetShape2D()->GetLineList().GetLineAlpha(r, ratio);
}

bool HasShapelessLine(SeamLinePairGroup* group)
{
    for (unsigned side = 0; side < 2; ++side) {
        ParametricLineGroup& lines = (*group)[side];
        for (unsigned i = 0; i < lines.Size(); ++i)
            if (!lines[i]->GetShape2D())
                return true;
    }
    return false;
}

} // namespace

SeamLineStitchPair::SeamLineStitchPair()
{
    Initialize();
}

SeamLineStitchPair::SeamLineStitchPair(SeamLinePairGroup* group, SeamLineStitchPair* source,
                                       bool update)
{
    Initialize();
    if (!group || !source)
        return;
    m_pGroup = group;
    const ThickLineType type = source->GetThickLineType();
    if (type == THICK_LINE_SEAMLINE_PUCKERING) {
        SetElementType(ElementType::SeamLinePuckeringPair);
        SetName(QStringLiteral("SeamLine_Puckering_%1").arg(GetID()));
        CopyValues(source);
        RefreshPuckeringProperty(true);
    } else if (type == THICK_LINE_SEAMLINE_STITCH) {
        CopyValues(source);
        RefreshTopStitchStyleProperty(true);
    } else {
        return;
    }
    if (update)
        UpdateStitchLineListAndRegion();
}

SeamLineStitchPair::~SeamLineStitchPair()
{
    Clean();
}

void SeamLineStitchPair::Initialize()
{
    ThickParametricLine::RemoveTopStitchStyleProperty();
    ThickParametricLine::RemovePuckeringProperty();
    SetElementType(ElementType::SeamLineStitchPair);
    m_Stitches[0].clear();
    m_Stitches[1].clear();
    m_pGroup = nullptr;
    SetStartRatio(0.0f);
    SetEndRatio(1.0f);
    SetName(QStringLiteral("SeamLine_Topstitch_%1").arg(GetID()));
    ThickParametricLine::SetExtendStart(false);
    ThickParametricLine::SetExtendEnd(false);
    ThickParametricLine::SetSign(false);
    ThickParametricLine::SetTopStitchStyleDirection(2);
    m_pLegacyPair = nullptr;
}

void SeamLineStitchPair::CopyValues(SeamLineStitchPair* source)
{
    if (!source) {
        Clean();
        return;
    }
    SetStartRatio(source->GetStartRatio());
    SetEndRatio(source->GetEndRatio());
    ThickParametricLine::SetExtendStart(source->ThickParametricLine::GetExtendStart());
    ThickParametricLine::SetExtendEnd(source->ThickParametricLine::GetExtendEnd());
    ThickParametricLine::SetSign(source->ThickParametricLine::GetSign());
    ThickParametricLine::SetBothSideOnInnserShape(source->GetBothSideOnInnserShape());
    ThickParametricLine::SetCurved(source->ThickParametricLine::GetCurved());
    ThickParametricLine::SetCurveRadius(source->GetCurveRadius());
    ThickParametricLine::SetRightAngled(source->GetRightAngled());
    ThickParametricLine::SetTopStitchStyleDirection(source->GetTopStitchStyleDirection());
    ThickParametricLine::SetThickLineType(source->GetThickLineType());
    CreateStitches();
}

void SeamLineStitchPair::Copy(SeamLineStitchPair* source)
{
    if (source)
        m_pGroup = source->m_pGroup;
    CopyValues(source);
}

void SeamLineStitchPair::Clean()
{
    CleanStitches();
    m_pGroup = nullptr;
}

void SeamLineStitchPair::CleanStitches()
{
    for (std::vector<ThickParametricLine*>& side : m_Stitches) {
        for (ThickParametricLine* stitch : side)
            delete stitch;
        side.clear();
    }
}

const std::vector<ThickParametricLine*>& SeamLineStitchPair::GetStitches(unsigned side) const
{
    return m_Stitches[side > 1 ? 1u : side];
}

void SeamLineStitchPair::ForEachStitch(const std::function<void(ThickParametricLine&)>& visit) const
{
    for (const std::vector<ThickParametricLine*>& side : m_Stitches)
        for (ThickParametricLine* stitch : side)
            visit(*stitch);
}

bool SeamLineStitchPair::AllStitches(const std::function<bool(ThickParametricLine&)>& test) const
{
    bool all = true;
    ForEachStitch([&all, &test](ThickParametricLine& stitch) { all = all && test(stitch); });
    return all;
}

void SeamLineStitchPair::Set(SeamLinePairGroup* group)
{
    if (!group)
        return;
    m_pGroup = group;
    SetStartRatio(0.0f);
    SetEndRatio(1.0f);
    CreateStitches();
}

void SeamLineStitchPair::Set(SeamLinePairGroup* group, float a, float b, bool ghost)
{
    if (!group || HasShapelessLine(group))
        return;
    m_pGroup = group;
    SetStartRatio(std::min(a, b));
    SetEndRatio(std::max(a, b));
    TopStitchStyleProperty* topStitch = GetTopStitchStyleProperty();
    PuckeringProperty* puckering = GetPuckeringProperty();
    if (topStitch)
        topStitch->PlusRefer();
    if (puckering)
        puckering->PlusRefer();
    CreateStitches();
    TopStitchStyleValueChanged(topStitch);
    PuckeringPropertyValueChanged(puckering);
    if (topStitch)
        topStitch->MinusRefer();
    if (puckering)
        puckering->MinusRefer();
    if (ghost) {
        ForEachStitch([](ThickParametricLine& stitch) {
            stitch.SetThickLineType(THICK_LINE_STITCH_PREVIEW);
        });
        return;
    }
    SwitchSeamLineStitch();
    UpdateStitchLineListAndRegion();
}

void SeamLineStitchPair::UpdateRatio(SeamLinePairGroup* group, float a, float b)
{
    if (!group || m_Stitches[0].empty() || HasShapelessLine(group))
        return;
    m_pGroup = group;
    SetStartRatio(std::min(a, b));
    SetEndRatio(std::max(a, b));
    SwitchSeamLineStitch();
    UpdateStitchLineListAndRegion();
}

void SeamLineStitchPair::CreateStitches()
{
    CleanStitches();
    if (!m_pGroup)
        return;
    CreateStitchesOnSide(0);
    CreateStitchesOnSide(1);
}

void SeamLineStitchPair::CreateStitchesOnSide(unsigned k)
{
    ParametricLineGroup& side = (*m_pGroup)[k];
    const std::vector<float> c = SideFractions(side);
    const float start = GetStartRatio();
    const float end = GetEndRatio();
    bool startFound = false;
    for (unsigned i = 0; i < side.Size(); ++i) {
        ThickParametricLine& line = *side[i];
        Line* startLine = line.GetStartLine();
        float startRatio = line.GetStartRatio();
        Line* endLine = line.GetEndLine();
        float endRatio = line.GetEndRatio();
        // A start exactly at a joint belongs to the later line: no zero-length stitch on
        // the earlier one.
        const bool startHere = !startFound && start >= c[i] && start <= c[i + 1] &&
                               !(start == c[i + 1] && i + 1 < side.Size());
        if (startHere) {
            startLine = PlaceOnLine(line, start, c[i], c[i + 1], startRatio);
            startFound = true;
        }
        const bool endHere = startFound && end >= c[i] && end <= c[i + 1];
        if (endHere)
            endLine = PlaceOnLine(line, end, c[i], c[i + 1], endRatio);
        if (!startFound)
            continue;
        tsAssert(startLine && endLine, kStitchPairFile, __LINE__);
        auto* stitch = new SeamLineStitch();
        stitch->Set(line.GetShape2D(), startLine, endLine, startRatio, endRatio,
                    line.GetDirection(), GetThickLineType());
        stitch->SetLoopFlag(line.IsLoop(false));
        m_Stitches[k].push_back(stitch);
        if (endHere)
            return;
    }
}

void SeamLineStitchPair::UpdateStitchLineListAndRegion()
{
    if (m_Stitches[0].empty() || m_Stitches[1].empty())
        return;
    float lengths[2] = {0.0f, 0.0f};
    for (unsigned k = 0; k < 2; ++k)
        for (ThickParametricLine* stitch : m_Stitches[k])
            lengths[k] += stitch->GetLength(false);
    if (lengths[0] > 0.0f && lengths[1] > 0.0f) {
        const bool secondLonger = lengths[1] > lengths[0];
        const float ratios[2] = {secondLonger ? 1.0f : lengths[0] / lengths[1],
                                 secondLonger ? lengths[1] / lengths[0] : 1.0f};
        for (unsigned k = 0; k < 2; ++k)
            for (ThickParametricLine* stitch : m_Stitches[k])
                stitch->SetSeamLineRatio(ratios[k]);
    }
    ForEachStitch([](ThickParametricLine& stitch) { stitch.UpdateLineListAndRegion(false); });
}

void SeamLineStitchPair::SwitchSeamLineStitch()
{
    const int type = GetThickLineType();
    if (type == THICK_LINE_SEAMLINE_STITCH) {
        RefreshTopStitchStyleProperty(true);
        return;
    }
    if (type == THICK_LINE_SEAMLINE_PUCKERING) {
        RefreshPuckeringProperty(true);
        return;
    }
    tsAssert(type == 2 || type > 10, kStitchPairFile, __LINE__);
}

void SeamLineStitchPair::RefreshSideStyles(
    bool hasStyle, const std::function<void(ThickParametricLine&, bool)>& giveOrClear)
{
    if (!hasStyle) {
        ForEachStitch([](ThickParametricLine& stitch) { stitch.DeleteRegionAll(); });
        return;
    }
    SetLeftRightForStitch();
    const int direction = GetTopStitchStyleDirection();
    for (unsigned k = 0; k < 2; ++k) {
        const bool gets = direction == 2 || int(k) == direction;
        for (ThickParametricLine* stitch : m_Stitches[k])
            giveOrClear(*stitch, gets);
    }
    UpdateStitchLineListAndRegion();
}

void SeamLineStitchPair::RefreshTopStitchStyleProperty(bool flag)
{
    TopStitchStyleProperty* style = GetTopStitchStyleProperty();
    RefreshSideStyles(style != nullptr, [style, flag](ThickParametricLine& stitch, bool gets) {
        if (!gets)
            stitch.ThickParametricLine::TopStitchStyleValueChanged(nullptr, flag, true, true);
        else if (stitch.ThickParametricLine::GetTopStitchStyleProperty() != style)
            stitch.ThickParametricLine::TopStitchStyleValueChanged(style, flag);
        else
            stitch.ThickParametricLine::RefreshTopStitchStyleProperty();
    });
}

void SeamLineStitchPair::RefreshPuckeringProperty(bool flag)
{
    PuckeringProperty* style = GetPuckeringProperty();
    RefreshSideStyles(style != nullptr, [style, flag](ThickParametricLine& stitch, bool gets) {
        if (!gets)
            stitch.ThickParametricLine::PuckeringPropertyValueChanged(nullptr, flag, true, true);
        else if (stitch.ThickParametricLine::GetPuckeringProperty() != style)
            stitch.ThickParametricLine::PuckeringPropertyValueChanged(style, flag);
        else
            stitch.ThickParametricLine::RefreshPuckeringProperty();
    });
}

TopStitchStyleProperty* SeamLineStitchPair::GetTopStitchStyleProperty() const
{
    for (const std::vector<ThickParametricLine*>& side : m_Stitches)
        for (ThickParametricLine* stitch : side)
            if (TopStitchStyleProperty* style =
                    stitch->ThickParametricLine::GetTopStitchStyleProperty())
                return style;
    return nullptr;
}

PuckeringProperty* SeamLineStitchPair::GetPuckeringProperty() const
{
    if (!m_Stitches[0].empty())
        return m_Stitches[0].front()->ThickParametricLine::GetPuckeringProperty();
    if (!m_Stitches[1].empty())
        return m_Stitches[1].front()->ThickParametricLine::GetPuckeringProperty();
    return nullptr;
}

void SeamLineStitchPair::TopStitchStyleValueChanged(TopStitchStyleProperty* style)
{
    if (style)
        TopStitchStyleValueChanged(style, true);
}

void SeamLineStitchPair::TopStitchStyleValueChanged(TopStitchStyleProperty* style, bool flag)
{
    if (!style)
        return;
    ForEachStitch([style, flag](ThickParametricLine& stitch) {
        stitch.ThickParametricLine::TopStitchStyleValueChanged(style, flag);
    });
    RefreshTopStitchStyleProperty(flag);
}

void SeamLineStitchPair::PuckeringPropertyValueChanged(PuckeringProperty* style)
{
    if (style)
        PuckeringPropertyValueChanged(style, true);
}

void SeamLineStitchPair::PuckeringPropertyValueChanged(PuckeringProperty* style, bool flag)
{
    if (!style)
        return;
    ForEachStitch([style, flag](ThickParametricLine& stitch) {
        stitch.ThickParametricLine::PuckeringPropertyValueChanged(style, flag);
    });
    RefreshPuckeringProperty(flag);
}

void SeamLineStitchPair::SetTopStitchStyleDirection(int direction)
{
    if (direction == GetTopStitchStyleDirection())
        return;
    ThickParametricLine::SetTopStitchStyleDirection(direction);
    SwitchSeamLineStitch();
}

void SeamLineStitchPair::InitializeTopStitchStyleProperty()
{
    ThickParametricLine::InitializeTopStitchStyleProperty();
    ForEachStitch([](ThickParametricLine& stitch) { stitch.InitializeTopStitchStyleProperty(); });
}

void SeamLineStitchPair::InitializePuckeringProperty()
{
    ThickParametricLine::InitializePuckeringProperty();
    ForEachStitch([](ThickParametricLine& stitch) { stitch.InitializePuckeringProperty(); });
}

void SeamLineStitchPair::RemoveTopStitchStyleProperty()
{
    ThickParametricLine::RemoveTopStitchStyleProperty();
    ForEachStitch([](ThickParametricLine& stitch) { stitch.RemoveTopStitchStyleProperty(); });
}

void SeamLineStitchPair::RemovePuckeringProperty()
{
    ThickParametricLine::RemovePuckeringProperty();
    ForEachStitch([](ThickParametricLine& stitch) { stitch.RemovePuckeringProperty(); });
}

void SeamLineStitchPair::SetLeftRightForStitch()
{
    for (ThickParametricLine* stitch : m_Stitches[0])
        stitch->SetIsLeft(true);
    for (ThickParametricLine* stitch : m_Stitches[1])
        stitch->SetIsLeft(false);
}

void SeamLineStitchPair::SetExtendStart(bool extend)
{
    ForEachStitch([extend](ThickParametricLine& stitch) { stitch.SetExtendStart(extend); });
    ThickParametricLine::SetExtendStart(extend);
}

bool SeamLineStitchPair::GetExtendStart() const
{
    const bool all =
        AllStitches([](ThickParametricLine& stitch) { return stitch.GetExtendStart(); });
    const_cast<SeamLineStitchPair*>(this)->ThickParametricLine::SetExtendStart(all);
    return all;
}

void SeamLineStitchPair::SetExtendEnd(bool extend)
{
    ForEachStitch([extend](ThickParametricLine& stitch) { stitch.SetExtendEnd(extend); });
    ThickParametricLine::SetExtendEnd(extend);
}

bool SeamLineStitchPair::GetExtendEnd() const
{
    const bool all = AllStitches([](ThickParametricLine& stitch) { return stitch.GetExtendEnd(); });
    const_cast<SeamLineStitchPair*>(this)->ThickParametricLine::SetExtendEnd(all);
    return all;
}

void SeamLineStitchPair::SetSign(bool flip)
{
    ForEachStitch([flip](ThickParametricLine& stitch) { stitch.SetSign(flip); });
    ThickParametricLine::SetSign(flip);
}

bool SeamLineStitchPair::GetSign()
{
    const bool all = AllStitches([](ThickParametricLine& stitch) { return stitch.GetSign(); });
    ThickParametricLine::SetSign(all);
    return all;
}

void SeamLineStitchPair::SetCurved(bool curved)
{
    ForEachStitch([curved](ThickParametricLine& stitch) { stitch.SetCurved(curved); });
    ThickParametricLine::SetCurved(curved);
}

bool SeamLineStitchPair::GetCurved()
{
    return ThickParametricLine::GetCurved();
}

void SeamLineStitchPair::SetSignSeam1(bool flip)
{
    for (ThickParametricLine* stitch : m_Stitches[0])
        stitch->SetSign(flip);
    GetSign();
}

void SeamLineStitchPair::SetSignSeam2(bool flip)
{
    for (ThickParametricLine* stitch : m_Stitches[1])
        stitch->SetSign(flip);
    GetSign();
}

bool SeamLineStitchPair::GetSignSeam1()
{
    return std::all_of(m_Stitches[0].begin(), m_Stitches[0].end(),
                       [](ThickParametricLine* stitch) { return stitch->GetSign(); });
}

bool SeamLineStitchPair::GetSignSeam2()
{
    return std::all_of(m_Stitches[1].begin(), m_Stitches[1].end(),
                       [](ThickParametricLine* stitch) { return stitch->GetSign(); });
}

void SeamLineStitchPair::SetThickLineType(ThickLineType type)
{
    ThickParametricLine::SetThickLineType(type);
    ForEachStitch([type](ThickParametricLine& stitch) { stitch.SetThickLineType(type); });
}

void SeamLineStitchPair::SetOverlapped()
{
    ForEachStitch([](ThickParametricLine& stitch) { stitch.SetOverlapped(); });
}

void SeamLineStitchPair::UnsetOverlapped()
{
    ForEachStitch([](ThickParametricLine& stitch) { stitch.UnsetOverlapped(); });
}

void SeamLineStitchPair::SetOverlappedStackNumber(int number)
{
    ThickParametricLine::SetOverlappedStackNumber(number);
    ForEachStitch(
        [number](ThickParametricLine& stitch) { stitch.SetOverlappedStackNumber(number); });
}

bool SeamLineStitchPair::IsSeamLineStitchExist(unsigned side) const
{
    tsAssert(side <= 1, kStitchPairFile, __LINE__);
    return side <= 1 && !m_Stitches[side].empty();
}

bool SeamLineStitchPair::IsGhostType() const
{
    switch (GetThickLineType()) {
    case THICK_LINE_STITCH_PREVIEW:
    case THICK_LINE_PUCKERING_PREVIEW:
    case THICK_LINE_PICKED_STITCH_PREVIEW:
    case THICK_LINE_PICKED_PUCKERING_PREVIEW:
        return true;
    default:
        return false;
    }
}

bool SeamLineStitchPair::IsSeamLineStitchSelected() const
{
    bool any = false;
    ForEachStitch(
        [&any](ThickParametricLine& stitch) { any = any || stitch.GetSelectionState() != 0; });
    return any;
}

bool SeamLineStitchPair::IsSelected()
{
    return IsSeamLineStitchSelected() || Element::IsSelected();
}

void SeamLineStitchPair::Select()
{
    Element::Select();
}

void SeamLineStitchPair::Unselect()
{
    ParametricLine::Unselect();
    ForEachStitch([](ThickParametricLine& stitch) { stitch.Unselect(); });
}

int SeamLineStitchPair::GetSelectedType()
{
    if (m_Stitches[0].empty() || m_Stitches[1].empty())
        return 0;
    if (m_Stitches[0].front()->GetSelectionState() == 1 ||
        m_Stitches[1].front()->GetSelectionState() == 1)
        return 1;
    if (m_Stitches[0].back()->GetSelectionState() == 2 ||
        m_Stitches[1].back()->GetSelectionState() == 2)
        return 2;
    return IsSelected() ? 3 : 0;
}

bool SeamLineStitchPair::IsIncluded(const vec2& a, const vec2& b) const
{
    tsAssert(IsGhostType() || (!m_Stitches[0].empty() && !m_Stitches[1].empty()), kStitchPairFile,
             __LINE__);
    for (const auto& side : m_Stitches)
        for (const ThickParametricLine* stitch : side)
            if (stitch->IsIncluded(a, b))
                return true;
    return false;
}

namespace {

bool AllOnInnerShapes(const std::vector<ThickParametricLine*>& side)
{
    for (ThickParametricLine* stitch : side) {
        const Shape2D* shape = stitch->GetShape2D();
        if (!shape || shape->GetElementType() != ElementType::Shape2D || shape->IsBoundary())
            return false;
    }
    return true;
}

} // namespace

bool SeamLineStitchPair::IsInnserShapeTLineOnSeam1() const
{
    tsAssert(IsGhostType() || !m_Stitches[0].empty(), kStitchPairFile, __LINE__);
    return AllOnInnerShapes(m_Stitches[0]);
}

bool SeamLineStitchPair::IsInnserShapeTLineOnSeam2() const
{
    tsAssert(IsGhostType() || !m_Stitches[1].empty(), kStitchPairFile, __LINE__);
    return AllOnInnerShapes(m_Stitches[1]);
}

bool SeamLineStitchPair::IsInnerShapeTLine() const
{
    return IsInnserShapeTLineOnSeam1() && IsInnserShapeTLineOnSeam2();
}

void SeamLineStitchPair::RenderLine(bool drawRegions, bool drawLine)
{
    const bool selected = Element::IsSelected();
    for (std::vector<ThickParametricLine*>& side : m_Stitches) {
        for (size_t i = 0; i < side.size(); ++i) {
            ThickParametricLine& stitch = *side[i];
            int state = stitch.GetSelectionState();
            if (state == 0 && selected)
                state = 3;
            const vec3 own = stitch.GetColor();
            if (stitch.GetOverlapped())
                stitch.SetColor(GetColor());
            stitch.RenderLine(drawRegions, drawLine, SelectedType(state), i == 0,
                              i + 1 == side.size());
            stitch.SetColor(own);
        }
    }
}

void SeamLineStitchPair::CreateName()
{
    if (GetThickLineType() == THICK_LINE_SEAMLINE_PUCKERING)
        SetName(QStringLiteral("SeamLine Puckering Pair_%1").arg(GetID()));
    else if (GetThickLineType() == THICK_LINE_SEAMLINE_STITCH)
        SetName(QStringLiteral("SeamLine Stitch Pair_%1").arg(GetID()));
}

void SeamLineStitchPair::UpdateElementType()
{
    if (GetThickLineType() == THICK_LINE_SEAMLINE_PUCKERING)
        SetElementType(ElementType::SeamLinePuckeringPair);
    else if (GetThickLineType() == THICK_LINE_SEAMLINE_STITCH)
        SetElementType(ElementType::SeamLineStitchPair);
}

void SeamLineStitchPair::Save(TSVariantMap& map)
{
    tsAssert(IsGhostType() || (!m_Stitches[0].empty() && !m_Stitches[1].empty()), kStitchPairFile,
             __LINE__);
    const char* const keys[2] = {"listSeamLineStitch0", "listSeamLineStitch1"};
    for (unsigned k = 0; k < 2; ++k) {
        TSVariantList list;
        for (ThickParametricLine* stitch : m_Stitches[k]) {
            TSVariantMap entry;
            stitch->Save(entry, true);
            list.appendVal(entry);
        }
        map.addKeyVal(keys[k], list);
    }
    map.addKeyVal("fRatioStart", GetStartRatio());
    map.addKeyVal("fRatioEnd", GetEndRatio());
    map.addKeyVal("bExtendStart", ThickParametricLine::GetExtendStart());
    map.addKeyVal("bExtendEnd", ThickParametricLine::GetExtendEnd());
    map.addKeyVal("bFlip", ThickParametricLine::GetSign());
    map.addKeyVal("bBothSideOnInnserShape", GetBothSideOnInnserShape());
    map.addKeyVal("bSewingDirection", GetSewingDirection());
    map.addKeyVal("bCurved", ThickParametricLine::GetCurved());
    map.addKeyVal("enTopStitchStyleDirectionType", GetTopStitchStyleDirection());
}

void SeamLineStitchPair::Load(const TSVariantMap& map, unsigned version, SeamLinePairGroup* group,
                              Transformer* parent, unsigned patternOffset, const QString&)
{
    m_pGroup = group;
    const char* const singleKeys[2] = {"mapSeamLineStitch0", "mapSeamLineStitch1"};
    const char* const listKeys[2] = {"listSeamLineStitch0", "listSeamLineStitch1"};
    for (unsigned k = 0; k < 2; ++k) {
        TSVariantMap single;
        if (map.toMap(singleKeys[k], single)) {
            auto* stitch = new SeamLineStitch();
            stitch->Load(single, version, parent, patternOffset, true);
            m_Stitches[k].push_back(stitch);
        }
        TSVariantList list;
        if (!map.toList(listKeys[k], list))
            continue;
        for (const TSVariant& item : list) {
            TSVariantMap entry;
            if (!item.toMap(entry))
                continue;
            auto* stitch = new SeamLineStitch();
            stitch->Load(entry, version, parent, patternOffset, true);
            m_Stitches[k].push_back(stitch);
        }
    }
    float ratio = 0.0f;
    if (map.toFloat("fRatioStart", ratio))
        SetStartRatio(ratio);
    if (map.toFloat("fRatioEnd", ratio))
        SetEndRatio(ratio);
    bool flag = false;
    if (map.toBool("bExtendStart", flag))
        ThickParametricLine::SetExtendStart(flag);
    if (map.toBool("bExtendEnd", flag))
        ThickParametricLine::SetExtendEnd(flag);
    if (map.toBool("bFlip", flag))
        ThickParametricLine::SetSign(flag);
    if (map.toBool("bBothSideOnInnserShape", flag))
        ThickParametricLine::SetBothSideOnInnserShape(flag);
    if (map.toBool("bSewingDirection", flag) && flag != GetSewingDirection())
        ReverseDirection();
    if (map.toBool("bCurved", flag))
        ThickParametricLine::SetCurved(flag);
    int direction = 0;
    if (map.toInt("enTopStitchStyleDirectionType", direction))
        ThickParametricLine::SetTopStitchStyleDirection(direction);
    if (!m_Stitches[0].empty())
        ThickParametricLine::SetThickLineType(m_Stitches[0].front()->GetThickLineType());
    CreateName();
    UpdateElementType();
}

bool SeamLineStitchPair::Load(FILE* file, unsigned version, SeamLinePair* pair,
                              SeamLinePairGroup* group, const QString&)
{
    m_pGroup = group;
    m_pLegacyPair = pair;
    CleanStitches();
    bool complete = file != nullptr;
    for (unsigned k = 0; k < 2; ++k) {
        auto* stitch = new SeamLineStitch();
        m_Stitches[k].push_back(stitch);
        uint8_t stored = 0;
        complete = complete && ReadRawField(file, stored);
        if (complete && stored != 0 && pair)
            complete = stitch->Load(file, version, pair->GetSeamLine(k).GetShape2D(), true);
    }
    float start = 0.0f, end = 1.0f;
    uint8_t flags[5] = {};
    complete = complete && ReadRawField(file, start) && ReadRawField(file, end);
    for (uint8_t& flag : flags)
        complete = complete && ReadRawField(file, flag);
    if (complete) {
        SetStartRatio(start);
        SetEndRatio(end);
        ThickParametricLine::SetExtendStart(flags[0] != 0);
        ThickParametricLine::SetExtendEnd(flags[1] != 0);
        ThickParametricLine::SetSign(flags[2] != 0);
        if ((flags[3] != 0) != GetSewingDirection())
            ReverseDirection();
        ThickParametricLine::SetCurved(flags[4] != 0);
    }
    SetLeftRightForStitch();
    ThickParametricLine::SetThickLineType(m_Stitches[0].front()->GetThickLineType());
    CreateName();
    UpdateElementType();
    return complete;
}

void SeamLineStitchPair::RecalculateAfterLoading()
{
    if (!m_pLegacyPair)
        return;
    SeamLinePairGroup* group = m_pLegacyPair->GetGroup();
    if (!group)
        return;
    float total = 0.0f, before = 0.0f, own = 0.0f;
    bool found = false;
    for (SeamLinePair* pair : group->GetSeamLinePairList()) {
        const float length = pair->GetSeamLine(0).GetLength(false);
        if (pair == m_pLegacyPair) {
            found = true;
            own = length;
        } else if (!found) {
            before += length;
        }
        total += length;
    }
    tsAssert(found, kStitchPairFile, __LINE__);
    if (!found || !(total > 0.0f))
        return;
    const float a = before / total;
    const float d = (before + own) / total - a;
    Set(group, a + GetStartRatio() * d, a + GetEndRatio() * d, false);
}

} // namespace Tessaline
