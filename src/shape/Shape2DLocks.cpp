// Lock states of a shape's points and lines, and the render lock of the editor's modes.

#include "shape/Shape2D.h"

#include "editor/PatternEditor.h"
#include "registry/Library.h"

namespace Tessaline {

namespace {

template <typename List> bool AllLocked(List& list)
{
    for (auto* item : list)
        if (!item->IsLockState())
            return false;
    return true;
}

template <typename List> bool AnyLocked(List& list)
{
    for (auto* item : list)
        if (item->IsLockState())
            return true;
    return false;
}

template <typename List>
void LockEach(List& list, bool lock, bool onlySelected, std::vector<Element*>* changed)
{
    for (auto* item : list) {
        if (onlySelected && !item->IsSelected())
            continue;
        item->SetLockState(lock);
        if (changed)
            changed->push_back(item);
    }
}

template <typename List> void CollectLocked(List& list, std::vector<Element*>& out)
{
    out.clear();
    for (auto* item : list)
        if (item->IsLockState())
            out.push_back(item);
}

} // namespace

bool Shape2D::IsLockState()
{
    return !m_LineList.empty() && AllLocked(m_LineList) && AllLocked(m_PointList);
}

bool Shape2D::IsLockStateOfAllLinesAndPoints()
{
    if (GetElementType() == ElementType::PrintTexture)
        return m_bShapeLock;
    return IsLockState();
}

bool Shape2D::HasLockStateElements()
{
    return AnyLocked(m_LineList) || AnyLocked(m_PointList);
}

void Shape2D::SetLockStateOfAllLines(bool lock)
{
    LockEach(m_LineList, lock, false, nullptr);
}

void Shape2D::SetLockStateOfAllPoints(bool lock)
{
    LockEach(m_PointList, lock, false, nullptr);
}

void Shape2D::SetLockStateOfAllLinesAndPoints(bool lock, bool withChildren)
{
    SetLockStateOfAllLines(lock);
    SetLockStateOfAllPoints(lock);
    if (!withChildren)
        return;
    for (Transformer* child : GetChildren())
        if (auto* shape = dynamic_cast<Shape2D*>(child))
            shape->SetLockStateOfAllLinesAndPoints(lock, false);
}

void Shape2D::SetLockStateOfSelectedLines(bool lock, bool onlySelected,
                                          std::vector<Element*>& changed)
{
    LockEach(m_LineList, lock, onlySelected, &changed);
}

void Shape2D::SetLockStateOfSelectedPoints(bool lock, bool onlySelected,
                                           std::vector<Element*>& changed)
{
    LockEach(m_PointList, lock, onlySelected, &changed);
}

void Shape2D::SetLockStateOfSelectedLinesAndPoints(bool lock, bool onlySelected,
                                                   std::vector<Element*>& changed)
{
    SetLockStateOfSelectedLines(lock, onlySelected, changed);
    SetLockStateOfSelectedPoints(lock, onlySelected, changed);
}

void Shape2D::GetLineListOfLockState(std::vector<Element*>& out)
{
    CollectLocked(m_LineList, out);
}

void Shape2D::GetPointListOfLockState(std::vector<Element*>& out)
{
    CollectLocked(m_PointList, out);
}

bool Shape2D::IsRenderLock() const
{
    const PatternEditor* editor = Library::GetInstance()->GetPatternEditor();
    if (!editor)
        return false;
    if (IsBindingShape())
        return true;
    const PATTERN_EDIT_MODE mode = editor->GetMainMode();
    if (GetElementType() == ElementType::PrintTexture)
        return mode == TRANSFORM_SHAPE;
    if (GetElementType() == ElementType::Shape2D)
        return mode == TRANSFORM_PRINT_TEXTURE;
    return false;
}

} // namespace Tessaline
