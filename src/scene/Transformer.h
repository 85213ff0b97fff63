#pragma once
// The node of the scene tree. It keeps an ordered, non-owning list of child nodes, its
// position among its siblings and a picking priority, and offers what every tree of the
// document needs: lookup by identity, picking by a 2D position, recursive selection,
// reordering of children, and the hooks through which the matrix-bearing nodes
// (Transformer2D, Transformer3D) keep their world matrices current. It holds no matrix.
//
// Nothing here owns: destroying a node deletes neither its children nor the objects
// attached to it, and children of a destroyed node keep their parent link unless the
// caller detached them first. Subtrees are deleted explicitly.

#include "core/containers/SuperVector.h"
#include "mathsim/vec2.h"
#include "scene/SceneObject.h"
#include "scene/TransformType.h"

#include <cstdint>
#include <vector>

namespace Tessaline {

class Camera;
class Controller;

// The tiers of picking at the pattern editor's root, tried in this order.
enum PickingPriority : int {
    PICKING_PRIORITY_FIRST = 0,
    PICKING_PRIORITY_SECOND = 1,
    PICKING_PRIORITY_THIRD = 2, // pattern blocks
};

class Transformer : public SceneObject {
  public:
    // The commands of ChangeChildrenOrder; any other value moves to the front.
    enum ChildrenOrderCommand : unsigned {
        ORDER_ONE_STEP_LATER = 0,
        ORDER_TO_END = 1,
        ORDER_ONE_STEP_EARLIER = 2,
        ORDER_TO_FRONT = 3,
    };

    Transformer();
    // Copies take the child pointers, not the children: the children keep their parent.
    Transformer(const Transformer& other);
    Transformer& operator=(const Transformer& other);
    ~Transformer() override;

    // ElementType::Transformer, no children, the list non-owning, picking priority 0.
    void Initialize();
    // Nothing to release: children are not owned.
    void Clear();

    // This node, then its subtree in list order; null when no node has the identity.
    Element* GetElement(int id) override;
    // This node when selected, then every child's, in pre-order.
    void GetRealSelectedElementList(std::vector<Element*>& list) override;
    // Leaves the parent's children list; nothing happens without a parent.
    void Detach() override;

    // The element forms stay visible beside the tree's own overloads.
    using SceneObject::ButtonUp;
    using SceneObject::Pick;

    // Renumbers the children 0, 1, 2 ... in list order, and their subtrees likewise.
    virtual void UpdateIndex();
    // The element under a window position within the tolerance (world units), or null.
    // The flags, the integer and the camera belong to the picked classes.
    virtual Transformer* Pick(const vec2& position, float tolerance, bool flag, int mode,
                              Camera* camera, bool flag2);
    // The child answer with the strictly smallest distance (the earlier on ties), with
    // that distance; null and the largest float when nothing is near.
    virtual Transformer* PickClosest(const vec2& position, float tolerance, float& distance,
                                     bool flag, Camera* camera);
    virtual TransformType GetTransformType();
    virtual void SelectRecursive(bool toAncestors, bool unselectSiblings, bool unselectSubtree);
    // Unselects everything outside this node's subtree; the subtree is left as it is.
    virtual void MakeExclusiveLevel();
    virtual void UnselectRecursive();
    virtual void ButtonUp(unsigned int);
    virtual bool IsMatrixModifiedAscent();
    virtual bool IsMatrixModifiedDescendant();
    virtual void ResetMatrixModificationAscent();
    virtual void ResetMatrixModificationDescendant();
    // Recomputes a cached world matrix for the current parent; nothing to do here.
    virtual void ComputeLtoW();
    // Called on a node after it changed parent; passed on to the whole subtree.
    virtual void DoSomethingAfterHiearchyChange();
    // Appends child, which becomes this node's child (see the definition for what is
    // refused).
    virtual void AddChild(Transformer* child);
    // Pre-order listing of the subtree with the selected flags beside it.
    virtual void MakeElementList(std::vector<Element*>& elements, std::vector<bool>& selected);
    // The first hit of the candidates' Pick, tried from the last candidate to the first:
    // later children are drawn on top.
    virtual Transformer* PickChildren(SuperVector<Transformer*>& candidates, const vec2& position,
                                      float tolerance, bool flag, int mode, Camera* camera,
                                      bool flag2);

    // Releasing attached scene objects and controllers. Only 3D nodes hold them and
    // override these; a plain node holds none, answers false and does nothing.
    virtual bool DetachSceneObject(SceneObject* object);
    virtual void DetachController(Controller* controller);

    // Removes child from the list and clears its parent link; nothing when it is not a
    // child. The child is not deleted.
    void DetachChild(Transformer* child);
    // Clears every child's parent link and empties the list; nothing is deleted.
    void DetachAllChildren();
    // Deletes every child of the element type and removes it; the others keep their order.
    void DeleteChild(ElementType type);

    const SuperVector<Transformer*>& GetChildren() const { return m_Children; }
    unsigned int GetChildCount() const { return static_cast<unsigned int>(m_Children.size()); }
    // The child at position, or null for a position past the end.
    Transformer* GetChild(unsigned int position) const;
    // This node's position in its parent's list; 0 without a parent. A node missing from
    // its parent's list fails the internal check (and gives 0).
    unsigned int GetChildrenIndex() const;

    // The position among the siblings as last numbered by the parent.
    std::uint32_t GetIndex() const { return m_uiIndex; }
    void SetIndex(std::uint32_t index) { m_uiIndex = index; }
    // The identity of the element this node was copied or loaded from.
    std::uint32_t GetSelfID() const { return m_uiSelfID; }
    void SetSelfID(std::uint32_t id) { m_uiSelfID = id; }

    // True when node is this node or one of its descendants.
    bool DoesExist(const Transformer* node) const;
    // depth when node is this node, else the smallest answer of the children with
    // depth + 1; 0xFFFFFFFF when node is not in the subtree.
    unsigned int GetLevelDifference(const Transformer* node, unsigned int depth) const;
    // Walks up from this node: true at ancestor (this node included), false at stop or
    // past the root.
    bool IsInHierarchy(const Transformer* ancestor, const Transformer* stop) const;
    // The nearest pattern (ElementType::Pattern) at or above this node, following the last
    // parent where a node has been detached; null when there is none.
    Transformer* GetAncestorPattern();

    // Appends the children of the priority, in list order.
    void GetChildrenList(SuperVector<Transformer*>& list, PickingPriority priority) const;
    PickingPriority GetPickingPriority() const { return m_PickingPriority; }
    void SetPickingPriority(PickingPriority priority) { m_PickingPriority = priority; }
    // Picks among the children of priority 0, then 1, then 2; the first hit wins.
    Transformer* PickPriority(const vec2& position, float tolerance, bool flag, int mode,
                              Camera* camera, bool flag2);

    // Clears the document's selection, then selects this node alone.
    void SelectOnly();
    // Keeps the selected siblings of this node selected, without selected descendants,
    // and unselects everything else outside the parent's subtree.
    void MakeSameLevelBrother();
    bool IsSelectedRecursive();
    bool IsSelectedAncestor();
    // The first selected node of the children's subtrees, deepest first; else this node
    // when selected; else null.
    Transformer* GetSelectedTransformer();
    // The deepest selected node of the subtree (the first in pre-order among equals), or
    // null. depth holds this node's depth on entry and the found node's on return.
    Transformer* GetYoungestSelected();
    Transformer* GetYoungestSelected(unsigned int& depth);

    // Moves the chosen children of this node and of every descendant by the command:
    // the selected ones, or in the second form those in chosen. False, and nothing
    // changed, when this node has no children.
    bool ChangeChildrenOrder(unsigned int command);
    bool ChangeChildrenOrder(unsigned int command, std::vector<Transformer*>& chosen);

    // True for the scaling handles of a bounding rectangle (types 3 to 11).
    static bool IsScaling(TransformType type);

  protected:
    // How a recursive selection selects this node; patterns force their selection.
    virtual void SelectInRecursion();
    // Whether this print is a button hole: ChangeChildrenOrder keeps button holes behind
    // the other prints of a node. Prints are recognised by their element type.
    virtual bool IsButtonHoleNode() const;

    // The subtree lookup of GetElement after this node itself.
    Element* GetElementInChildren(int id);

  private:
    template <typename IsChosen> void ReorderChildren(unsigned int command, IsChosen isChosen);
    void KeepButtonHolesBehindPrints();

    SuperVector<Transformer*> m_Children{false};
    std::uint32_t m_uiIndex = 0;
    std::uint32_t m_uiSelfID = 0;
    PickingPriority m_PickingPriority = PICKING_PRIORITY_FIRST;
};

// Orders nodes by their stored index, the smaller first.
bool TransformerIndexCompare(const Transformer* a, const Transformer* b);

} // namespace Tessaline
