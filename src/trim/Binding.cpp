#include "trim/Binding.h"

#include "pattern/Pattern.h"
#include "scene/LinkedPrimitive.h"
#include "scene/SymmetryPairVector.h"
#include "sewingstyle/ThickParametricLine.h"
#include "trim/BindingItem.h"
#include "trim/BindingPattern.h"
#include "trim/BindingShape2D.h"

#include <algorithm>

namespace Tessaline {

Binding::Binding()
{
    SetName(QStringLiteral("Binding"));
    SetElementType(ElementType::Binding);
}

Binding::~Binding()
{
    Clear();
    // The path's lines and sewings belong to the garment.
    ClearParamLineList();
    GetSeamLinePairGroupList().clear();
}

void Binding::Clear()
{
    for (BindingItem* item : m_BindingItems)
        delete item;
    m_BindingItems.clear();
}

void Binding::AttachBindingItem(BindingItem* item)
{
    if (item)
        m_BindingItems.push_back(item);
}

void Binding::EraseBindingItem(BindingItem* item)
{
    m_BindingItems.erase(std::remove(m_BindingItems.begin(), m_BindingItems.end(), item),
                         m_BindingItems.end());
}

void Binding::EraseBindingSubItem()
{
    for (BindingItem* item : m_BindingItems) {
        item->EraseBindingPattern();
        item->EraseBindingShape();
        item->EraseSeamLinePairGroup();
    }
}

void Binding::EraseBindingSubItem(const std::vector<ThickParametricLine*>& lines)
{
    for (ThickParametricLine* line : lines) {
        if (BindingItem* item = GetMatchIngBindingItem(line)) {
            item->EraseBindingPattern();
            item->EraseBindingShape();
            item->EraseSeamLinePairGroup();
        }
    }
}

BindingItem* Binding::GetMatchIngBindingItem(const ThickParametricLine* line) const
{
    for (BindingItem* item : m_BindingItems) {
        if (item && item->GetMatchIngParametricLine() == line)
            return item;
    }
    return nullptr;
}

bool Binding::HasSeamLinePairGroup(SeamLinePairGroup* sewing) const
{
    return std::any_of(m_BindingItems.begin(), m_BindingItems.end(), [sewing](BindingItem* item) {
        SeamLinePairGroupList& sewings = item->GetSeamLinePairGroup();
        return std::find(sewings.begin(), sewings.end(), sewing) != sewings.end();
    });
}

bool Binding::HasConnectedPattern(Pattern* pattern) const
{
    return std::any_of(m_BindingItems.begin(), m_BindingItems.end(),
                       [pattern](BindingItem* item) { return item->HasConnectedPattern(pattern); });
}

bool Binding::IsItemTiedToPatterns(const BindingItem& item,
                                   const std::vector<Pattern*>& patterns) const
{
    for (Pattern* pattern : patterns) {
        if (item.HasConnectedPattern(pattern))
            return true;
        // An item on another pattern that shares the strip of an item on this one.
        BindingPattern* strip = GetBindingPatternFromConnectedPattern(pattern);
        if (strip && item.GetBindingPattern() == strip)
            return true;
    }
    return false;
}

bool Binding::HasConnectedPattern(const std::vector<Pattern*>& patterns, bool& all) const
{
    bool any = false;
    bool every = !m_BindingItems.empty();
    for (BindingItem* item : m_BindingItems) {
        const bool tied = IsItemTiedToPatterns(*item, patterns);
        any = any || tied;
        every = every && tied;
    }
    if (any)
        all = every;
    return any;
}

BindingPattern* Binding::GetBindingPatternFromConnectedPattern(Pattern* pattern) const
{
    if (!pattern)
        return nullptr;
    for (BindingItem* item : m_BindingItems) {
        if (item->HasConnectedPattern(pattern) && item->GetBindingPattern())
            return item->GetBindingPattern();
    }
    return nullptr;
}

bool Binding::HasBindingPatternFromConnectedPattern(Pattern* pattern) const
{
    BindingPattern* strip = GetBindingPatternFromConnectedPattern(pattern);
    if (!strip)
        return false;
    return std::any_of(m_BindingItems.begin(), m_BindingItems.end(), [&](BindingItem* item) {
        return !item->HasConnectedPattern(pattern) && item->GetBindingPattern() == strip;
    });
}

bool Binding::IsAssignedElement(Element* element) const
{
    if (!element)
        return false;
    if (element == static_cast<const Element*>(this))
        return true;
    return std::any_of(m_BindingItems.begin(), m_BindingItems.end(), [element](BindingItem* item) {
        return item->GetBindingPattern() &&
               static_cast<Element*>(item->GetBindingPattern()) == element;
    });
}

bool Binding::IsValid() const
{
    if (Size() == 0 || m_BindingItems.empty())
        return false;
    return std::all_of(m_BindingItems.begin(), m_BindingItems.end(),
                       [](BindingItem* item) { return item && item->IsValid(); });
}

bool Binding::IsOnlyBindingSelected()
{
    if (GetHide())
        return false;
    if (Element::IsSelected())
        return true;
    return std::any_of(m_BindingItems.begin(), m_BindingItems.end(), [](BindingItem* item) {
        return item->GetBindingPattern() && item->GetBindingPattern()->IsSelected();
    });
}

bool Binding::IsBindingSelected()
{
    if (GetHide())
        return false;
    if (IsOnlyBindingSelected())
        return true;
    for (unsigned i = 0; i < Size(); ++i) {
        ThickParametricLine* line = (*this)[i];
        Shape2D* shape = line ? line->GetShape2D() : nullptr;
        if (shape && shape->IsSelected())
            return true;
    }
    return false;
}

void Binding::SetSafeModifMode(std::int32_t mode)
{
    for (BindingItem* item : m_BindingItems) {
        if (item->GetBindingPattern())
            item->GetBindingPattern()->SetSafeModifMode(mode);
        if (item->GetBindingShape())
            item->GetBindingShape()->SetSafeModifMode(mode);
        if (Pattern* pattern = item->GetConnectedPattern())
            pattern->SetSafeModifMode(mode);
    }
}

void Binding::UnLinkBinding(const ThickParametricLine* line)
{
    BindingItem* item = GetMatchIngBindingItem(line);
    if (!item || !item->IsValid() || !item->GetBindingShape())
        return;
    SymmetryPairVector removed;
    item->GetBindingShape()->UnlinkSymmetry(removed);
    item->GetBindingShape()->UnlinkInstance(true);
}

void Binding::LinkBinding(const ThickParametricLine* line)
{
    BindingItem* item = GetMatchIngBindingItem(line);
    BindingShape2D* shape = item ? item->GetBindingShape() : nullptr;
    Pattern* pattern = item ? item->GetConnectedPattern() : nullptr;
    if (!shape || !pattern)
        return;
    // The binding shape of another item of this binding among the pattern's inner shapes.
    const auto otherShapeOn = [this, item](Pattern& other) -> BindingShape2D* {
        for (Shape2D* candidate : other.GetInnerShapes()) {
            if (!candidate || !candidate->IsBindingShape())
                continue;
            for (BindingItem* owner : m_BindingItems) {
                if (owner != item && owner->GetBindingShape() == candidate)
                    return owner->GetBindingShape();
            }
        }
        return nullptr;
    };
    for (const bool symmetric : {true, false}) {
        std::vector<Pattern*> linked;
        LinkedPrimitive::GetLinkedElementsExceptMe(pattern, symmetric, !symmetric, linked);
        for (Pattern* other : linked) {
            BindingShape2D* otherShape = other ? otherShapeOn(*other) : nullptr;
            if (!otherShape ||
                LinkedPrimitive::IsLinked<Shape2D>(shape, otherShape, symmetric, !symmetric) ||
                other->GetInnerShapes().size() != pattern->GetInnerShapes().size())
                continue;
            // Linked shapes keep the same place in their patterns' inner shapes.
            Shape2DList& own = pattern->GetInnerShapes();
            const Shape2DList& theirs = other->GetInnerShapes();
            const auto at = std::find(theirs.begin(), theirs.end(), otherShape) - theirs.begin();
            const auto from = std::find(own.begin(), own.end(), shape);
            if (from != own.end() && from - own.begin() != at) {
                own.erase(from);
                own.insert(own.begin() + at, shape);
            }
            if (symmetric)
                shape->LinkSymmetry(otherShape);
            else
                shape->LinkInstance(otherShape);
        }
    }
}

} // namespace Tessaline
