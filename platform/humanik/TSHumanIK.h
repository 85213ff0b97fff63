#pragma once
// The bridge between an avatar skeleton and the character-IK kit: it tells which joints
// are IK controls and solves one posing edit of a control joint. This platform has no
// character-IK kit yet, so the bridge can characterise no character: it is never valid,
// no joint is an IK control and no edit is solved. Joints are then moved directly by the
// avatar code. Only declarations of the scene types are used here; nothing of the scene
// library is called.

struct mat4;
struct vec3;

namespace Tessaline {

class Transformer3D;

// The kind of a posing edit: a move by an offset or a turn by a rotation matrix.
enum HIK_EDIT_TYPE : int {
    HIK_EDIT_TRANSLATION = 0,
    HIK_EDIT_ROTATION = 1,
};

class TSHumanIK {
  public:
    // A bridge for the skeleton under root (not owned).
    explicit TSHumanIK(Transformer3D* root);
    virtual ~TSHumanIK();
    TSHumanIK(const TSHumanIK&) = delete;
    TSHumanIK& operator=(const TSHumanIK&) = delete;

    // Whether a character could be made from the skeleton; avatar roots keep only a
    // valid bridge. False: there is no kit to characterise one.
    bool IsValid() const;
    // Whether joint is one of the character's IK controls. False: no character exists.
    bool IsIKControl(Transformer3D* joint) const;
    // Solves the edit of a control joint (a move by offset or a turn by rotation) and
    // writes the pose back to the skeleton. Without a character nothing is solved and the
    // skeleton is left as it is.
    void Compute(Transformer3D* joint, const vec3& offset, const mat4& rotation,
                 HIK_EDIT_TYPE type);

    Transformer3D* GetRoot() const { return m_pRoot; }

  private:
    Transformer3D* m_pRoot;
};

} // namespace Tessaline
