#pragma once
// The avatar manager of the open document; the registry holds exactly one
// (Library::GetAvatar). Every avatar (AvatarRoot) hangs under its holder node as a direct
// child. Outside the avatar subsystem, avatars are reached through it.
//
// This holds the holder, the joint-solver choice, the look-up of the avatar a node
// belongs to and the collision skin values of all avatars; the rest of the manager belongs to the
// avatar subsystem and is not here yet.

#include <utility>
#include <vector>

#include "avatar/AvatarDisplayState.h"
#include "mathsim/vec3.h"
#include "scene/TSAABB.h"

namespace Tessaline {

class AvatarRoot;
class Camera;
class MatShape;
class Transformer3D;

// How joint edits are solved: directly (forward kinematics) or by the character-IK kit.
enum JointTransformSolver : int {
    JOINT_TRANSFORM_SOLVER_FK = 0,
    JOINT_TRANSFORM_SOLVER_IK = 1,
};

class Avatar : public AvatarDisplayState {
  public:
    Avatar();
    ~Avatar() override;

    // No holder, forward kinematics.
    void Initialize();

    // The parent node of every avatar root (not owned here); null when there is none.
    Transformer3D* GetRoot() const { return m_pRoot; }
    void SetRoot(Transformer3D* root) { m_pRoot = root; }

    JointTransformSolver GetSolver() const { return m_Solver; }
    void SetSolver(JointTransformSolver solver) { m_Solver = solver; }

    // The first avatar root whose non-accessory nodes (the root itself included) contain
    // node; null when none does or there is no holder.
    AvatarRoot* GetAvatarRoot(Transformer3D* node) const;

    // Collision skin of every avatar: each getter gives the first avatar root's value (0
    // without avatars); each setter hands a value of 0 or more to every avatar root and
    // ignores a negative one.
    float GetSkinOffset() const;
    void SetSkinOffset(float offset);
    float GetStaticFrictionCoefficient() const;
    void SetStaticFrictionCoefficient(float coefficient);
    float GetKineticFrictionCoefficient() const;
    void SetKineticFrictionCoefficient(float coefficient);

    // Whether the registry's arrangement pans (volumes) and points are shown; setting a
    // switch shows or hides every pan or point of the registry's lists at once.
    void ShowArrangementVolume(bool show);
    bool IsShowArrangementVolume() const { return m_bShowArrangementVolume; }
    void ShowArrangementPoint(bool show);
    bool IsShowArrangementPoint() const { return m_bShowArrangementPoint; }

  private:
    // The avatar roots under the holder, in child order.
    std::vector<AvatarRoot*> GetAvatarRootList() const;

    Transformer3D* m_pRoot = nullptr;
    JointTransformSolver m_Solver = JOINT_TRANSFORM_SOLVER_FK;
    bool m_bShowArrangementVolume = false;
    bool m_bShowArrangementPoint = false;

  public:
    // the avatar root at that child index of the holder; null when the
    // index is out of range, the child is no avatar root or there is no holder.
    AvatarRoot* GetAvatarRoot(unsigned int index) const;

    // The reference position of the avatars: the centre of the union of the boxes of all
    // skin controllers under the holder; the origin without them or without a holder.
    vec3 GetCurrentPosition() const;
    // The world box of the material meshes of every shape object under the holder; an
    // empty box without them.
    TSAABB<vec3> GetAABB() const;
    // How far the camera can come along its axis with every avatar mesh still in view
    // with its ten per cent margin: the camera's distance, lowered by each mesh.
    float GetZoomExtentsAllDistance(Camera* camera) const;

    // The avatar whose pelvis lies nearest to point (world position), with that distance;
    // the earlier avatar on a tie. An avatar without a pelvis is not a candidate. (null, 0)
    // when there is none.
    std::pair<AvatarRoot*, float> GetClosestAvatarRoot(const vec3& point) const;
};

} // namespace Tessaline
