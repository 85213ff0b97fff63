#include "trim/ButtonBase.h"

#include "editor/PatternEditor.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scene/LinkedPrimitive.h"
#include "trim/ButtonHead.h"
#include "trim/ButtonHole.h"
#include "trim/ButtonStyleBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tessaline {

ButtonBase::ButtonBase(bool isHead)
{
    Initialize();
    m_bHead = isHead;
}

ButtonBase::~ButtonBase()
{
    Clear();
}

void ButtonBase::Initialize()
{
    m_Name.clear();
    m_bLocked = false;
    m_pStyle = nullptr;
    m_SewingAreas.clear();
    m_Angle = 0.0f;
    m_bHead = true;
    m_bGhost = false;
}

void ButtonBase::Clear()
{
    if (m_pStyle)
        m_pStyle->MinusRefer();
}

void ButtonBase::SetStyle(ButtonStyleBase* style)
{
    if (m_pStyle)
        m_pStyle->MinusRefer();
    m_pStyle = style;
    if (m_pStyle)
        m_pStyle->PlusRefer();
}

void ButtonBase::SetAngle(float degrees)
{
    if (degrees < 0.0f)
        degrees += 360.0f;
    m_Angle = degrees - 360.0f * std::trunc(degrees / 360.0f);
}

Pattern* ButtonBase::GetPatternFromBSAList(unsigned int i) const
{
    if (i >= m_SewingAreas.size())
        return nullptr;
    return m_SewingAreas[i].GetCenter().GetPattern();
}

bool ButtonBase::IsBoundToPattern(Pattern* pattern) const
{
    if (!pattern)
        return false;
    for (const ButtonSewingArea& area : m_SewingAreas) {
        if (area.GetCenter().GetPattern() == pattern)
            return true;
    }
    return false;
}

bool ButtonBase::IsBoundToPattern(Pattern* pattern, unsigned int i) const
{
    return pattern && i < m_SewingAreas.size() &&
           m_SewingAreas[i].GetCenter().GetPattern() == pattern;
}

bool ButtonBase::IsValid() const
{
    if (!m_pStyle || !GetTopmostPattern())
        return false;
    for (const ButtonSewingArea& area : m_SewingAreas) {
        if (area.GetCenter().IsValidForRender())
            return true;
    }
    return false;
}

bool ButtonBase::IsInsidePatternIn2D(Pattern* pattern) const
{
    for (unsigned int i = 0; i < m_SewingAreas.size(); ++i) {
        if (IsInsidePatternIn2D(pattern, i))
            return true;
    }
    return false;
}

bool ButtonBase::IsInsidePatternIn2D(Pattern* pattern, unsigned int i) const
{
    if (!pattern || i >= m_SewingAreas.size())
        return false;
    const ParametricPoint center = m_SewingAreas[i].GetCenter();
    if (!center.IsValidForRender())
        return false;
    return pattern->IsInside(pattern->GetWtoL() * center.GetPosition2D());
}

bool ButtonBase::IsToBePushedToUndoStack(Pattern* before, Pattern* after, bool byInside,
                                         ButtonItemScanType scan)
{
    const bool concerned = byInside ? IsInsidePatternIn2D(after) : IsBoundToPattern(before);
    return concerned && IsToBeChecked(scan);
}

bool ButtonBase::IsSelected()
{
    if (m_bHead) {
        if (auto* head = dynamic_cast<ButtonHead*>(this))
            return head->IsSelected();
    } else if (auto* hole = dynamic_cast<ButtonHole*>(this)) {
        return hole->IsSelected();
    }
    return IsBSASelected();
}

bool ButtonBase::IsBSASelected() const
{
    for (const ButtonSewingArea& area : m_SewingAreas) {
        if (area.IsSelected())
            return true;
    }
    return false;
}

void ButtonBase::ClearBSASelection()
{
    for (ButtonSewingArea& area : m_SewingAreas)
        area.Unselect();
}

bool ButtonBase::IsToBeChecked(ButtonItemScanType scan)
{
    const bool firstArea = !m_SewingAreas.empty() && m_SewingAreas.front().IsSelected();
    switch (scan) {
    case BUTTON_SCAN_ALL:
        return true;
    case BUTTON_SCAN_SELECTED:
        return IsSelected();
    case BUTTON_SCAN_FIRST_AREA_SELECTED:
    case BUTTON_SCAN_FIRST_AREA:
        return firstArea;
    case BUTTON_SCAN_TOPMOST_PATTERN_SELECTED: {
        Pattern* topmost = GetTopmostPattern();
        return topmost && topmost->IsSelected();
    }
    case BUTTON_SCAN_SYMMETRIC_TOPMOST_PATTERN: {
        Pattern* topmost = GetTopmostPattern();
        return topmost && firstArea && LinkedPrimitive::GetSymmetry(topmost, false) != nullptr;
    }
    case BUTTON_SCAN_GLUED_HEAD:
    case BUTTON_SCAN_SEWN_HEAD: {
        auto* head = m_bHead ? dynamic_cast<ButtonHead*>(this) : nullptr;
        return head && head->IsGlued() == (scan == BUTTON_SCAN_GLUED_HEAD);
    }
    case BUTTON_SCAN_SELECTED_OR_FIRST_AREA:
        return firstArea || IsSelected();
    case BUTTON_SCAN_SELECTED_NOT_FIRST_AREA:
        return IsSelected() && !firstArea;
    }
    return false;
}

void ButtonBase::FlipAttachedSide()
{
    std::reverse(m_SewingAreas.begin(), m_SewingAreas.end());
    for (ButtonSewingArea& area : m_SewingAreas)
        area.SetAttachedSide(FlipFaceType(area.GetAttachedSide()));
}

bool ButtonBase::SetNumberOfSewingLayers(unsigned int n)
{
    Library* library = Library::GetInstance();
    PatternEditor* editor = library ? library->GetPatternEditor() : nullptr;
    if (!editor || n == m_SewingAreas.size() || n == 0)
        return false;
    if (n < m_SewingAreas.size()) {
        m_SewingAreas.resize(n);
        return true;
    }
    if (m_SewingAreas.empty())
        return false;
    ParametricPoint center = m_SewingAreas.front().GetCenter();
    const BTN_FACE_TYPE side = m_SewingAreas.front().GetAttachedSide();
    std::vector<ParametricPoint> centres;
    std::vector<BTN_FACE_TYPE> sides;
    editor->ComputeCenterAndFacetypeList(center, n, side, centres, sides);
    // Without any layer (no 3D garment to cast on) the button keeps its areas.
    if (centres.empty())
        return false;
    std::vector<ButtonSewingArea> areas;
    areas.reserve(centres.size());
    for (size_t i = 0; i < centres.size(); ++i) {
        const Measure2D measure =
            i < m_SewingAreas.size() ? m_SewingAreas[i].GetMeasure() : Measure2D();
        areas.emplace_back(centres[i], sides[i], measure, true);
    }
    m_SewingAreas.swap(areas);
    return true;
}

float ButtonBase::GetPicking2DDistance(const vec2&, int)
{
    return std::numeric_limits<float>::max();
}

} // namespace Tessaline
