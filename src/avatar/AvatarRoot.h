#pragma once
// One avatar: the root node of its skeleton and body. It owns the bridge to the
// character-IK kit, through which joint edits are solved by inverse kinematics when the
// avatar manager's solver asks for it, and the copy of its skeleton in the initial
// (binding) pose.
//
// This holds the IK bridge, the avatar's identity text with the template kinds it tells,
// the pelvis, the initial pose copy and the questions the 3D transformer asks; the rest of
// the avatar's record, skin, measures and poses belong to the avatar subsystem and are not
// here yet.

#include "humanik/TSHumanIK.h"
#include "scene/Transformer3D.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>

namespace Tessaline {

class AvatarRoot : public Transformer3D {
  public:
    AvatarRoot();
    explicit AvatarRoot(const QString& name);
    // Deletes the initial pose copy and the IK bridge.
    ~AvatarRoot() override;
    AvatarRoot(const AvatarRoot&) = delete;
    AvatarRoot& operator=(const AvatarRoot&) = delete;

    // Avatar id "NULL", no pelvis (-1), no initial pose copy, no IK bridge (a bridge or
    // copy made before is deleted).
    void Initialize();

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

    // The identity of the avatar model (saved as "qsAvatarID"); it tells the template kind.
    const QString& GetAvatarID() const { return m_AvatarID; }
    void SetAvatarID(const QString& id) { m_AvatarID = id; }
    // The first built-in avatars, "001" to "005".
    bool IsOldAvatar() const;
    // The first built-in templates, "New_001" to "New_004".
    bool IsOldTemplate() const;

    // The element id of the pelvis joint; -1 while no pelvis is known.
    int32_t GetPelvisID() const { return m_PelvisID; }
    void SetPelvisID(int32_t id) { m_PelvisID = id; }
    // The live node with the pelvis id; a missing pelvis fails the consistency check and
    // gives null.
    Transformer3D* GetPelvis() const;

    // Collision skin of the avatar's skin controllers (those of its hierarchy). Each
    // getter gives the value of the first controller, 0 without one; each setter writes a
    // value of 0 or more into every controller and ignores a negative one.
    float GetSkinOffset() const;
    void SetSkinOffset(float offset);
    float GetStaticFrictionCoefficient() const;
    void SetStaticFrictionCoefficient(float coefficient);
    float GetKineticFrictionCoefficient() const;
    void SetKineticFrictionCoefficient(float coefficient);

    // The copy of the skeleton in the initial pose (a pose tree, owned); null when none.
    Transformer3D* GetInitPoseData() const { return m_pInitPoseData; }
    // Takes the tree, deleting the previous copy.
    void SetInitPoseData(Transformer3D* initPose);

  private:
    std::unique_ptr<TSHumanIK> m_pHumanIK;
    Transformer3D* m_pInitPoseData = nullptr;
    QString m_AvatarID;
    int32_t m_PelvisID = -1;

  public:
    // the centre of the union of the bounding boxes of the skin
    // controllers of the hierarchy; (0, 0, 0) without one.
    vec3 GetCenter() const;
    // The same centre over the skin controllers of any hierarchy.
    static vec3 GetSkinCenter(const Transformer3D& top);

    // Pose record
    // "uiVersion" (100), "qsAvatarID", "iPelvisID", "mapInitPoseData" (the pose record of
    // the initial pose copy, when there is one) and "mapTransformer3D" (the pose record of
    // the avatar's own hierarchy), in this order.
    void SavePose(TSVariantMap& map);
};

} // namespace Tessaline
