#include "trim/BindingItem.h"

#include "editor/PatternEditor.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewingstyle/ThickParametricLine.h"
#include "trim/BindingPattern.h"
#include "trim/BindingShape2D.h"

#include <algorithm>
#include <cmath>

namespace Tessaline {

namespace {

// A matching line spans whole pattern lines when its ratios are 0 and 1 within this.
constexpr float kWholeLineTolerance = 1e-5f;

PatternEditor* CurrentPatternEditor()
{
    return Library::HasInstance() ? Library::GetInstance()->GetPatternEditor() : nullptr;
}

} // namespace

BindingItem::BindingItem(ThickParametricLine* line, BindingPattern* pattern, BindingShape2D* shape,
                         const SeamLinePairGroupList& sewings)
{
    Initialize();
    m_pMatchingLine = line;
    m_pBindingPattern = pattern;
    m_pBindingShape = shape;
    SetSeamLinePairGroup(sewings);
}

BindingItem::~BindingItem()
{
    Delete();
}

void BindingItem::Initialize()
{
    m_pMatchingLine = nullptr;
    m_pBindingPattern = nullptr;
    m_pBindingShape = nullptr;
    m_SeamLinePairGroups.clear();
    m_bUpdated = false;
}

void BindingItem::SetSeamLinePairGroup(const SeamLinePairGroupList& sewings)
{
    m_SeamLinePairGroups.assign(sewings.begin(), sewings.end());
}

Pattern* BindingItem::GetConnectedPattern() const
{
    PatternEditor* editor = CurrentPatternEditor();
    if (!m_pBindingShape || !editor)
        return nullptr;
    Pattern* pattern = m_pBindingShape->GetParentPattern();
    return editor->DoesExist(pattern) ? pattern : nullptr;
}

bool BindingItem::HasConnectedPattern(Pattern* pattern) const
{
    return pattern && pattern == GetConnectedPattern();
}

bool BindingItem::IsValid() const
{
    PatternEditor* editor = CurrentPatternEditor();
    if (!m_pMatchingLine || !m_pBindingPattern || !m_pBindingShape ||
        m_SeamLinePairGroups.empty() || !editor || !editor->DoesExist(m_pMatchingLine))
        return false;
    const float start = m_pMatchingLine->GetStartRatio();
    const float end = m_pMatchingLine->GetEndRatio();
    const float first = m_pMatchingLine->GetDirection() ? start : end;
    const float last = m_pMatchingLine->GetDirection() ? end : start;
    return std::fabs(first) <= kWholeLineTolerance && std::fabs(last - 1.0f) <= kWholeLineTolerance;
}

void BindingItem::EraseBindingShape()
{
    if (!m_pBindingShape)
        return;
    if (Pattern* pattern = m_pBindingShape->GetParentPattern()) {
        // The item owns its shape: it leaves the owner list too.
        for (Shape2DList* shapes : {&pattern->GetInnerShapes(), &pattern->GetInnerShapeOwnerList()})
            shapes->erase(std::remove(shapes->begin(), shapes->end(), m_pBindingShape),
                          shapes->end());
    }
    m_pBindingShape->Detach();
}

void BindingItem::EraseSeamLinePairGroup()
{
    PatternEditor* editor = CurrentPatternEditor();
    if (!editor)
        return;
    SeamLinePairGroupList& sewings = editor->seamLinePairGroupList;
    for (SeamLinePairGroup* sewing : m_SeamLinePairGroups)
        sewings.erase(std::remove(sewings.begin(), sewings.end(), sewing), sewings.end());
    sewings.UpdateIndex();
}

void BindingItem::EraseBindingPattern()
{
    PatternEditor* editor = CurrentPatternEditor();
    if (!editor || !m_pBindingPattern)
        return;
    PatternList& patterns = editor->patternList;
    const auto found = std::find(patterns.begin(), patterns.end(), m_pBindingPattern);
    if (found == patterns.end())
        return;
    patterns.erase(found);
    m_pBindingPattern->Detach();
    patterns.UpdateIndex();
}

void BindingItem::Delete()
{
    EraseBindingShape();
    delete m_pBindingShape;
    m_pBindingShape = nullptr;
    EraseSeamLinePairGroup();
    if (Library::HasInstance()) {
        for (SeamLinePairGroup* sewing : m_SeamLinePairGroups)
            Library::GetInstance()->UnlinkSeamLinePairGroup(sewing);
    }
    m_SeamLinePairGroups.clear();
}

} // namespace Tessaline
