#pragma once
// The controller that deforms an avatar or accessory mesh by the joint matrices (element
// type 7, "SKIN_CONTROLLER"). It hangs under the 3D node whose record held it and is kept
// in the registry's controller list. It is at the same time the skin mesh that the cloth
// solver collides with (its positions are the skinned surface), with the skin's offset
// and friction.
//
// Its joint table names, for every joint index the weights use, the joint (a 3D node, not
// owned) and its inverse bind matrix ItoL, which takes a rest position into the joint's
// frame; the root joints are the tops of the joint subtrees that drive the skin. Every
// vertex of the skin has one JointWeight. The arrays are the controller's own.
//
// This holds the joint table, the weights, the skin offset, the render shape it drives,
// the copy that smoothing makes and the reading of the older record layout as far as the
// element record and the saved identity go; skinning and the rest of the record belong to
// the avatar subsystem and are not here yet.

#include "mathsim/SkinMesh.h"
#include "mathsim/mat4.h"
#include "scene/Controller.h"

#include <map>
#include <vector>

class TSVariantMap;

namespace Tessaline {

class JointWeight;
class Shape;
class Transformer;
class Transformer3D;

class SkinController : public Controller, public SkinMesh {
  public:
    SkinController();
    // Releases the owned arrays.
    ~SkinController() override;
    SkinController(const SkinController&) = delete;
    SkinController& operator=(const SkinController&) = delete;

    // ElementType::SkinController, no joints, no weights; joints named by name; the shape
    // counts as changed.
    void Initialize();
    // Releases the joint table, ItoL and the weights; the joint count becomes 0.
    void Clear();

    // Takes from source its parent link (the node does not list this controller until it
    // attaches it), the joints-named-by-name flag, the joint count, ItoL, the root joints,
    // the joint table and the two values the skin mesh keeps for its owner, as copies of
    // their own. Weights and the skin are not copied: the
    // caller gives the copy new ones. parent is not used. Nothing for a null source.
    void Copy(SkinController* source, Transformer* parent);

    // Builds the skin mesh from the render shape, which this controller then drives (its
    // joints and weights are filled by the caller). False when the shape cannot hand its
    // mesh over.
    bool AttachShape(Shape* shape);
    // The render shape whose positions the controller drives (not owned); null when none.
    Shape* GetShape() const { return m_pShape; }
    // True once the skin mesh exists.
    bool IsCreated() const { return m_bCreated; }

    // Whether the skin must be recomputed: its shape changed, or a joint under one of the
    // root joints changed its matrix.
    virtual bool IsDeformed();
    // Recomputes the skin; the registry runs skin controllers with a step of 0. Skinning
    // comes with the avatar subsystem: nothing is recomputed yet.
    bool Run(float step, void* data) override;
    // Marks the skin mesh deformed at the current frame when it is deformed.
    virtual void UpdateDeformedAtCurrentFrame();
    // Clears the shape-changed flag; clears the matrix-modified marks of the joints under
    // the root joints.
    virtual void ResetShapeChanged();
    virtual void ResetMatrixModification();

    // Reads a controller record of the layout written by versions 2.5.61 to 2.5.67: the
    // element record ("mapElement") and the saved identity ("uiID"), entered into
    // controllers unless that identity is there already. The controller is not attached
    // here; the caller attaches it.
    void
    LoadSkinControllerBetween2_5_61and2_5_67(const TSVariantMap& map, unsigned int version,
                                             std::map<unsigned int, SkinController*>& controllers,
                                             std::map<unsigned int, Transformer3D*>& transformers,
                                             std::map<unsigned int, Shape*>& shapes);

    // The joint table: count joints (null entries allowed) with one ItoL matrix each,
    // replacing the earlier table.
    void SetJointTable(const std::vector<Transformer3D*>& joints, const std::vector<mat4>& itol);
    unsigned int GetJointCount() const { return m_JointCount; }
    // Null for an index outside the table.
    Transformer3D* GetJoint(unsigned int index) const;
    // Null without an ItoL table or for an index outside it.
    const mat4* GetItoL(unsigned int index) const;
    const std::vector<Transformer3D*>& GetRootJointList() const { return m_RootJointList; }
    void SetRootJointList(const std::vector<Transformer3D*>& roots) { m_RootJointList = roots; }
    bool IsJointsNamedByName() const { return m_bJointsNamedByName; }
    void SetJointsNamedByName(bool byName) { m_bJointsNamedByName = byName; }

    // The collision skin offset (mm) of the skin mesh; setting it marks the shape changed,
    // so that the skin counts as deformed until the step clears the mark.
    void SetSkinOffset(float offset) override;
    bool IsShapeChanged() const { return m_bShapeChanged; }

    // One record per skin vertex (an owned array); null when there are none.
    JointWeight* GetJointWeight() const { return m_pJointWeight; }
    // Takes the array, releasing the earlier one.
    void SetJointWeight(JointWeight* weights);

  private:
    bool m_bCreated = false;
    bool m_bJointsNamedByName = true;
    bool m_bShapeChanged = true;
    unsigned int m_JointCount = 0;
    std::vector<Transformer3D*> m_RootJointList;
    // Joint count entries each (ItoL may be empty when none was given).
    std::vector<Transformer3D*> m_JointTable;
    std::vector<mat4> m_ItoL;
    JointWeight* m_pJointWeight = nullptr;
    Shape* m_pShape = nullptr;
};

} // namespace Tessaline
