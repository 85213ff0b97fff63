// The thick-line lists of a shape: decorative stitches, outline puckering, outer seam
// allowances and pattern symbols, each a current list and an owner list.
#include "shape/Shape2D.h"

#include "sewingstyle/ThickParametricLine.h"

#include <initializer_list>

namespace Tessaline {

ThickParametricLineList* Shape2D::ThickLineListOfType(int type)
{
    switch (type) {
    case ThickParametricLine::THICK_LINE_STITCH:
        return &m_DecorStitchList;
    case ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING:
        return &m_OuterPuckeringList;
    case ThickParametricLine::THICK_LINE_OUTER_SEAM_ALLOWANCE:
        return &m_OuterSeamAllowanceLineList;
    case ThickParametricLine::THICK_LINE_INSTRUCTION_LINE:
        return &m_InstructionLineList;
    default:
        return nullptr;
    }
}

ThickParametricLineList* Shape2D::OwnedThickLineListOfType(int type)
{
    switch (type) {
    case ThickParametricLine::THICK_LINE_STITCH:
        return &m_OwnedDecorStitchList;
    case ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING:
        return &m_OwnedOuterPuckeringList;
    case ThickParametricLine::THICK_LINE_OUTER_SEAM_ALLOWANCE:
        return &m_OwnedOuterSeamAllowanceLineList;
    case ThickParametricLine::THICK_LINE_INSTRUCTION_LINE:
        return &m_OwnedInstructionLineList;
    default:
        return nullptr;
    }
}

void Shape2D::GetThickParametricLineList(ThickParametricLineList& out, int type) const
{
    if (const ThickParametricLineList* list = const_cast<Shape2D*>(this)->ThickLineListOfType(type))
        out.assign(list->begin(), list->end());
    out.SetOwnsElements(false);
}

void Shape2D::SetThickParametricLineList(const ThickParametricLineList& list, int type)
{
    if (ThickParametricLineList* target = ThickLineListOfType(type))
        target->assign(list.begin(), list.end());
}

void Shape2D::InsertThickParametricLineList(ThickParametricLine* line, int type)
{
    if (ThickParametricLineList* target = ThickLineListOfType(type))
        target->push_back(line);
}

void Shape2D::AddToOwnedList(ThickParametricLine* line, int type)
{
    ThickParametricLineList* const owned = OwnedThickLineListOfType(type);
    if (line && owned && owned->GetIndex(line) == 0xFFFFFFFFu)
        owned->push_back(line);
}

void Shape2D::ClearThickParametricLineLists()
{
    ClearPickedTLines();
    for (int type : {ThickParametricLine::THICK_LINE_STITCH,
                     ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING,
                     ThickParametricLine::THICK_LINE_OUTER_SEAM_ALLOWANCE,
                     ThickParametricLine::THICK_LINE_INSTRUCTION_LINE}) {
        ThickLineListOfType(type)->clear();
        OwnedThickLineListOfType(type)->DeleteAll(true);
    }
}

void Shape2D::UnselectSelectableThickLines()
{
    m_DecorStitchList.UnselectAll();
    m_OuterPuckeringList.UnselectAll();
    m_OuterSeamAllowanceLineList.UnselectAll();
}

void Shape2D::AdoptThickLinesRead()
{
    for (int type : {ThickParametricLine::THICK_LINE_STITCH,
                     ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING,
                     ThickParametricLine::THICK_LINE_OUTER_SEAM_ALLOWANCE,
                     ThickParametricLine::THICK_LINE_INSTRUCTION_LINE})
        for (ThickParametricLine* line : *ThickLineListOfType(type))
            AddToOwnedList(line, type);
}

void Shape2D::RefreshThickLinesRead(bool stitches, bool puckering, bool allowancesAndSymbols)
{
    if (stitches)
        for (ThickParametricLine* line : m_DecorStitchList)
            if (line)
                line->RefreshTopStitchStyleProperty(false, true);
    if (puckering)
        for (ThickParametricLine* line : m_OuterPuckeringList)
            if (line)
                line->RefreshPuckeringProperty(false, true);
    if (allowancesAndSymbols) {
        m_OuterSeamAllowanceLineList.UpdateLineListAndRegion(false);
        m_InstructionLineList.UpdateLineListAndRegion(false);
    }
}

} // namespace Tessaline
