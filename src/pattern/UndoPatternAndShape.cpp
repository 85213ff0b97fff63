#include "pattern/UndoPatternAndShape.h"

#include "geometry2d/Line.h"
#include "pattern/Pattern.h"
#include "scene/LinkedPrimitive.h"

namespace Tessaline {

namespace {

// Exchanges the pointers of two lists of one kind; neither list's ownership changes.
template <typename List> void ExchangeEntries(List& a, List& b)
{
    const std::vector<typename List::value_type> held(a.begin(), a.end());
    a.assign(b.begin(), b.end());
    b.assign(held.begin(), held.end());
}

} // namespace

UndoPatternAndShape::UndoPatternAndShape()
{
    Initialize();
}

UndoPatternAndShape::UndoPatternAndShape(Pattern* pattern)
{
    Initialize();
    std::vector<Pattern*> linked;
    LinkedPrimitive::GetLinkedElementsExceptMe(pattern, true, true, linked);
    SetWithoutLinked(pattern);
    for (Pattern* other : linked) {
        auto* record = new UndoPatternAndShape();
        AddInstanceForDeleteWithThis(record);
        record->SetWithoutLinked(other);
        InsertNodeNextToThis(record);
    }
}

UndoPatternAndShape::~UndoPatternAndShape() = default;

void UndoPatternAndShape::SetWithoutLinked(Pattern* pattern)
{
    m_pPattern = pattern;
    m_NotchLists.clear();
    m_InnerShapes.clear();
    m_PrintTextures.clear();
    m_Annotations.clear();
    if (!pattern)
        return;
    m_InnerShapes.assign(pattern->GetInnerShapes().begin(), pattern->GetInnerShapes().end());
    const PrintTextureList& graphics = pattern->GetPrintTextureList();
    m_PrintTextures.assign(graphics.begin(), graphics.end());
    for (Line* line : pattern->GetLineList())
        m_NotchLists.push_back(line->GetNotchList());
    m_Annotations.assign(pattern->GetMemoList().begin(), pattern->GetMemoList().end());
}

void UndoPatternAndShape::Swap()
{
    std::vector<UndoPatternAndShape*> ring;
    LinkedPrimitive::GetAllInstancesAndMe(this, ring);
    for (UndoPatternAndShape* record : ring)
        record->SwapExceptLinked();
}

void UndoPatternAndShape::SwapExceptLinked()
{
    if (!m_pPattern)
        return;
    ExchangeEntries(m_pPattern->GetInnerShapes(), m_InnerShapes);
    ExchangeEntries(m_pPattern->GetPrintTextureList(), m_PrintTextures);
    LineList& lines = m_pPattern->GetLineList();
    if (!lines.empty() && lines.size() == m_NotchLists.size()) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            lines[i]->GetNotchList().swap(m_NotchLists[i]);
    }
    ExchangeEntries(m_pPattern->GetMemoList(), m_Annotations);
}

} // namespace Tessaline
