#include "scene/Transformer.h"

#include "core/system/Assertion.h"
#include "registry/Library.h"

#include <algorithm>
#include <limits>

namespace Tessaline {

namespace {

constexpr unsigned int kNotInSubtree = 0xFFFFFFFFu;
constexpr PickingPriority kPickingTiers[] = {PICKING_PRIORITY_FIRST, PICKING_PRIORITY_SECOND,
                                             PICKING_PRIORITY_THIRD};

} // namespace

Transformer::Transformer()
{
    Initialize();
}

Transformer::Transformer(const Transformer& other)
    : SceneObject(other), m_Children(other.m_Children), m_uiIndex(other.m_uiIndex),
      m_uiSelfID(other.m_uiSelfID), m_PickingPriority(other.m_PickingPriority)
{
}

Transformer& Transformer::operator=(const Transformer& other)
{
    if (this == &other)
        return *this;
    SceneObject::operator=(other);
    m_Children = other.m_Children;
    m_uiIndex = other.m_uiIndex;
    m_uiSelfID = other.m_uiSelfID;
    m_PickingPriority = other.m_PickingPriority;
    return *this;
}

Transformer::~Transformer()
{
    Clear();
}

void Transformer::Initialize()
{
    SetElementType(ElementType::Transformer);
    m_Children.clear();
    m_Children.SetOwnsElements(false);
    m_PickingPriority = PICKING_PRIORITY_FIRST;
}

void Transformer::Clear() {}

// ---- Tree structure ----

void Transformer::AddChild(Transformer* child)
{
    if (!child)
        return;
    // A node that is this one or one of its ancestors would close the tree into a loop.
    if (IsInHierarchy(child, nullptr))
        return;
    // A node lives in one children list: a child taken from another parent leaves it.
    if (Transformer* formerParent = child->GetParent())
        formerParent->DetachChild(child);

    m_Children.push_back(child);
    child->SetParent(this);
    child->SetLastParent(this);
    child->DoSomethingAfterHiearchyChange();
    child->ComputeLtoW();
}

void Transformer::DetachChild(Transformer* child)
{
    const auto found = std::find(m_Children.begin(), m_Children.end(), child);
    if (found == m_Children.end())
        return;
    child->SetParent(nullptr);
    m_Children.erase(found);
}

void Transformer::Detach()
{
    if (Transformer* parent = GetParent())
        parent->DetachChild(this);
}

void Transformer::DetachAllChildren()
{
    for (Transformer* child : m_Children)
        child->SetParent(nullptr);
    m_Children.clear();
}

void Transformer::DeleteChild(ElementType type)
{
    std::vector<Transformer*> doomed;
    const auto isDoomed = [type](const Transformer* child) {
        return child->GetElementType() == type;
    };
    std::copy_if(m_Children.begin(), m_Children.end(), std::back_inserter(doomed), isDoomed);
    m_Children.erase(std::remove_if(m_Children.begin(), m_Children.end(), isDoomed),
                     m_Children.end());
    for (Transformer*& child : doomed)
        SafeDelete(child);
}

bool Transformer::DetachSceneObject(SceneObject*)
{
    return false;
}

void Transformer::DetachController(Controller*) {}

void Transformer::DoSomethingAfterHiearchyChange()
{
    for (Transformer* child : m_Children)
        child->DoSomethingAfterHiearchyChange();
}

Transformer* Transformer::GetChild(unsigned int position) const
{
    return position < m_Children.size() ? m_Children[position] : nullptr;
}

unsigned int Transformer::GetChildrenIndex() const
{
    const Transformer* parent = GetParent();
    if (!parent)
        return 0;
    const auto& siblings = parent->m_Children;
    const auto found = std::find(siblings.begin(), siblings.end(), this);
    if (found == siblings.end()) {
        tsAssert(false, "../../Source/Ingredient/Transformer", 81);
        return 0;
    }
    return static_cast<unsigned int>(found - siblings.begin());
}

void Transformer::UpdateIndex()
{
    for (std::size_t i = 0; i < m_Children.size(); ++i) {
        m_Children[i]->m_uiIndex = static_cast<std::uint32_t>(i);
        m_Children[i]->UpdateIndex();
    }
}

bool Transformer::DoesExist(const Transformer* node) const
{
    if (node == this)
        return true;
    return std::any_of(m_Children.begin(), m_Children.end(),
                       [node](const Transformer* child) { return child->DoesExist(node); });
}

unsigned int Transformer::GetLevelDifference(const Transformer* node, unsigned int depth) const
{
    if (node == this)
        return depth;
    unsigned int best = kNotInSubtree;
    for (const Transformer* child : m_Children)
        best = std::min(best, child->GetLevelDifference(node, depth + 1));
    return best;
}

bool Transformer::IsInHierarchy(const Transformer* ancestor, const Transformer* stop) const
{
    for (const Transformer* node = this; node; node = node->GetParent()) {
        if (node == ancestor)
            return true;
        if (node == stop)
            return false;
    }
    return false;
}

Transformer* Transformer::GetAncestorPattern()
{
    // The walk may follow last-parent links, which can lead back down into a subtree
    // already passed; a node met twice ends it.
    std::vector<Transformer*> visited;
    for (Transformer* node = this; node;) {
        if (std::find(visited.begin(), visited.end(), node) != visited.end())
            return nullptr;
        if (node->GetElementType() == ElementType::Pattern)
            return node;
        visited.push_back(node);
        node = node->GetParent() ? node->GetParent() : node->GetLastParent();
    }
    return nullptr;
}

Element* Transformer::GetElement(int id)
{
    if (static_cast<int>(m_ID) == id)
        return this;
    return GetElementInChildren(id);
}

Element* Transformer::GetElementInChildren(int id)
{
    for (Transformer* child : m_Children) {
        if (Element* found = child->GetElement(id))
            return found;
    }
    return nullptr;
}

void Transformer::GetChildrenList(SuperVector<Transformer*>& list, PickingPriority priority) const
{
    for (Transformer* child : m_Children) {
        if (child->m_PickingPriority == priority)
            list.push_back(child);
    }
}

// ---- Selection ----

void Transformer::SelectInRecursion()
{
    Select();
}

void Transformer::SelectRecursive(bool toAncestors, bool unselectSiblings, bool unselectSubtree)
{
    Transformer* parent = GetParent();
    if (unselectSiblings && parent) {
        for (Transformer* sibling : parent->m_Children) {
            if (sibling != this)
                sibling->UnselectRecursive();
        }
    }
    if (unselectSubtree)
        UnselectRecursive();
    SelectInRecursion();
    if (toAncestors && parent)
        parent->SelectRecursive(true, unselectSiblings, false);
}

void Transformer::SelectOnly()
{
    Library::GetInstance()->ClearSelection();
    SelectRecursive(false, true, true);
}

void Transformer::UnselectRecursive()
{
    Unselect();
    for (Transformer* child : m_Children)
        child->UnselectRecursive();
}

void Transformer::MakeExclusiveLevel()
{
    Transformer* parent = GetParent();
    if (!parent)
        return;
    parent->Unselect();
    for (Transformer* sibling : parent->m_Children) {
        if (sibling != this)
            sibling->UnselectRecursive();
    }
    parent->MakeExclusiveLevel();
}

void Transformer::MakeSameLevelBrother()
{
    Transformer* parent = GetParent();
    if (!parent)
        return;
    parent->Unselect();
    parent->MakeExclusiveLevel();
    for (Transformer* sibling : parent->m_Children) {
        if (sibling == this || !sibling->IsSelected())
            continue;
        sibling->UnselectRecursive();
        sibling->Select();
    }
}

bool Transformer::IsSelectedRecursive()
{
    if (IsSelected())
        return true;
    return std::any_of(m_Children.begin(), m_Children.end(),
                       [](Transformer* child) { return child->IsSelectedRecursive(); });
}

bool Transformer::IsSelectedAncestor()
{
    for (Transformer* node = this; node; node = node->GetParent()) {
        if (node->IsSelected())
            return true;
    }
    return false;
}

Transformer* Transformer::GetSelectedTransformer()
{
    for (Transformer* child : m_Children) {
        if (Transformer* found = child->GetSelectedTransformer())
            return found;
    }
    return IsSelected() ? this : nullptr;
}

Transformer* Transformer::GetYoungestSelected()
{
    unsigned int depth = 0;
    return GetYoungestSelected(depth);
}

Transformer* Transformer::GetYoungestSelected(unsigned int& depth)
{
    unsigned int best = depth;
    Transformer* result = nullptr;
    for (Transformer* child : m_Children) {
        unsigned int childDepth = depth + 1;
        Transformer* found = child->GetYoungestSelected(childDepth);
        if (found && best < childDepth) {
            result = found;
            best = childDepth;
        }
    }
    if (result) {
        depth = best;
        return result;
    }
    return IsSelected() ? this : nullptr;
}

void Transformer::MakeElementList(std::vector<Element*>& elements, std::vector<bool>& selected)
{
    elements.push_back(this);
    selected.push_back(IsSelected());
    for (Transformer* child : m_Children)
        child->MakeElementList(elements, selected);
}

void Transformer::GetRealSelectedElementList(std::vector<Element*>& list)
{
    if (IsSelected())
        list.push_back(this);
    for (Transformer* child : m_Children)
        child->GetRealSelectedElementList(list);
}

void Transformer::ButtonUp(unsigned int) {}

// ---- Picking ----

Transformer* Transformer::Pick(const vec2& position, float tolerance, bool flag, int mode,
                               Camera* camera, bool flag2)
{
    if (GetElementType() == ElementType::PatternEditor && !m_Children.empty())
        return PickPriority(position, tolerance, flag, mode, camera, flag2);
    return PickChildren(m_Children, position, tolerance, flag, mode, camera, flag2);
}

Transformer* Transformer::PickPriority(const vec2& position, float tolerance, bool flag, int mode,
                                       Camera* camera, bool flag2)
{
    for (const PickingPriority priority : kPickingTiers) {
        SuperVector<Transformer*> tier(false);
        GetChildrenList(tier, priority);
        if (Transformer* picked =
                PickChildren(tier, position, tolerance, flag, mode, camera, flag2))
            return picked;
    }
    return nullptr;
}

Transformer* Transformer::PickChildren(SuperVector<Transformer*>& candidates, const vec2& position,
                                       float tolerance, bool flag, int mode, Camera* camera,
                                       bool flag2)
{
    for (auto candidate = candidates.rbegin(); candidate != candidates.rend(); ++candidate) {
        if (Transformer* picked =
                (*candidate)->Pick(position, tolerance, flag, mode, camera, flag2))
            return picked;
    }
    return nullptr;
}

Transformer* Transformer::PickClosest(const vec2& position, float tolerance, float& distance,
                                      bool flag, Camera* camera)
{
    distance = std::numeric_limits<float>::max();
    Transformer* closest = nullptr;
    for (Transformer* child : m_Children) {
        float childDistance = std::numeric_limits<float>::max();
        Transformer* picked = child->PickClosest(position, tolerance, childDistance, flag, camera);
        if (picked && childDistance < distance) {
            closest = picked;
            distance = childDistance;
        }
    }
    return closest;
}

TransformType Transformer::GetTransformType()
{
    return TRANSFORM_MOVE;
}

// ---- Reordering ----

bool Transformer::ChangeChildrenOrder(unsigned int command)
{
    if (m_Children.empty())
        return false;
    ReorderChildren(command, [](Transformer* child) { return child->IsSelected(); });
    for (Transformer* child : m_Children)
        child->ChangeChildrenOrder(command);
    return true;
}

bool Transformer::ChangeChildrenOrder(unsigned int command, std::vector<Transformer*>& chosen)
{
    if (m_Children.empty())
        return false;
    ReorderChildren(command, [&chosen](Transformer* child) {
        return std::find(chosen.begin(), chosen.end(), child) != chosen.end();
    });
    for (Transformer* child : m_Children)
        child->ChangeChildrenOrder(command, chosen);
    return true;
}

template <typename IsChosen>
void Transformer::ReorderChildren(unsigned int command, IsChosen isChosen)
{
    UpdateIndex();
    const std::size_t n = m_Children.size();
    std::vector<bool> chosen(n);
    for (std::size_t i = 0; i < n; ++i)
        chosen[i] = isChosen(m_Children[i]);

    // New indices by the command; the list itself keeps its order until the sort.
    switch (command) {
    case ORDER_ONE_STEP_LATER:
        for (std::size_t i = n; i-- > 0;) {
            if (!chosen[i])
                continue;
            for (std::size_t j = i + 1; j < n; ++j) {
                if (!chosen[j]) {
                    std::swap(m_Children[i]->m_uiIndex, m_Children[j]->m_uiIndex);
                    break;
                }
            }
        }
        break;
    case ORDER_ONE_STEP_EARLIER:
        for (std::size_t i = 0; i < n; ++i) {
            if (!chosen[i])
                continue;
            for (std::size_t j = i; j-- > 0;) {
                if (!chosen[j]) {
                    std::swap(m_Children[i]->m_uiIndex, m_Children[j]->m_uiIndex);
                    break;
                }
            }
        }
        break;
    default: {
        // To the end: the others first; to the front: the chosen first.
        const bool chosenFirst = command != ORDER_TO_END;
        std::uint32_t next = 0;
        for (const bool firstGroup : {true, false}) {
            for (std::size_t i = 0; i < n; ++i) {
                if ((chosen[i] == chosenFirst) == firstGroup)
                    m_Children[i]->m_uiIndex = next++;
            }
        }
        break;
    }
    }
    std::stable_sort(m_Children.begin(), m_Children.end(), TransformerIndexCompare);
    KeepButtonHolesBehindPrints();
}

void Transformer::KeepButtonHolesBehindPrints()
{
    std::uint32_t next = 0;
    for (const bool buttonHoles : {false, true}) {
        for (Transformer* child : m_Children) {
            if (child->GetElementType() == ElementType::PrintTexture &&
                child->IsButtonHoleNode() == buttonHoles)
                child->m_uiIndex = next++;
        }
    }
    std::stable_sort(m_Children.begin(), m_Children.end(), TransformerIndexCompare);
}

bool Transformer::IsButtonHoleNode() const
{
    return false;
}

// ---- Matrix-modification hooks ----

bool Transformer::IsMatrixModifiedAscent()
{
    return false;
}

bool Transformer::IsMatrixModifiedDescendant()
{
    return std::any_of(m_Children.begin(), m_Children.end(),
                       [](Transformer* child) { return child->IsMatrixModifiedDescendant(); });
}

void Transformer::ResetMatrixModificationAscent()
{
    if (Transformer* parent = GetParent())
        parent->ResetMatrixModificationAscent();
}

void Transformer::ResetMatrixModificationDescendant()
{
    for (Transformer* child : m_Children)
        child->ResetMatrixModificationDescendant();
}

void Transformer::ComputeLtoW() {}

bool Transformer::IsScaling(TransformType type)
{
    return IsScalingHandleTransform(type);
}

bool TransformerIndexCompare(const Transformer* a, const Transformer* b)
{
    return a->GetIndex() < b->GetIndex();
}

} // namespace Tessaline
