#pragma once
// One avatar: the root node of its skeleton and body. It owns the bridge to the
// character-IK kit, through which joint edits are solved by inverse kinematics when the
// avatar manager's solver asks for it.
//
// This holds the IK bridge and the two questions the 3D transformer asks; the avatar's
// record, skin, measures and poses belong to the avatar subsystem and are not here yet.

#include "humanik/TSHumanIK.h"
#include "scene/Transformer3D.h"

#include <memory>

namespace Tessaline {

class AvatarRoot : public Transformer3D {
  public:
    AvatarRoot();
    ~AvatarRoot() override;

    // Makes a new IK bridge for this skeleton and keeps it only when it is valid (any
    // previous bridge is dropped first).
    void SetupHumanIK();
    // The IK bridge; null when there is none.
    TSHumanIK* GetHumanIK() const { return m_pHumanIK.get(); }

    // Whether the bridge exists and reports node as one of its IK controls.
    bool IsIKControl(Transformer3D* node) const;
    // Hands the edit (a move by offset or a turn by rotation) to the bridge; nothing
    // without one.
    void ComputeHumanIK(Transformer3D* node, const vec3& offset, const mat4& rotation,
                        HIK_EDIT_TYPE type);

  private:
    std::unique_ptr<TSHumanIK> m_pHumanIK;
};

} // namespace Tessaline
