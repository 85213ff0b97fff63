#pragma once
// An arrangement pan (ElementType::Pan, "Pan"): an elliptic cylinder held between two
// joints of the current avatar, around a body part, onto whose surface pattern pieces are
// placed before draping. Its local y axis is the cylinder axis, its origin the centre;
// the cross-section lies in the local x-z plane. Left and right pans are linked as
// symmetric twins; the right one counts arc coordinates backwards (the mirrored flag).
//
// This holds the pan's state, its attachment to the joints and its pan-file record. The
// surface coordinates, placement edits, drawing and the variant-map record belong to the
// avatar subsystem and are not here yet.

#include "mathsim/mat4.h"
#include "mathsim/vec2.h"
#include "scene/Symmetry.h"
#include "scene/Transformer3D.h"

#include <QtCore/QString>

#include <cstdio>
#include <map>
#include <vector>

namespace Tessaline {

class Pan : public Transformer3D, public Symmetry {
  public:
    using JointMap = std::map<QString, Transformer3D*>;
    static constexpr int kProfilePointCount = 51;

    Pan();
    ~Pan() override;

    // Type 40, name "Pan", radii 50, height 1000, not mirrored, visible, identity base and
    // offset matrices, then the profile.
    void Initialize();

    const QString& GetJointName0() const { return m_JointName0; }
    const QString& GetJointName1() const { return m_JointName1; }
    // Store the name. Choosing a joint also attaches the pan to the current avatar's
    // joints; the avatar cannot list its joints yet, so the caller attaches
    // (AttachToJoint).
    void SetJointName0(const QString& name) { m_JointName0 = name; }
    void SetJointName1(const QString& name) { m_JointName1 = name; }

    // Places the cylinder between the two named joints: nothing for equal names, the
    // identity base for an empty name, nothing when a name is not in joints. resetOffset
    // drops the user's placement and makes the height the joints' distance.
    void AttachToJoint(bool resetOffset, const JointMap& joints);
    // Axis from p0 to p1, centred between them, x across the axis and up.
    void UpdateBaseMatrix(const vec3& p0, const vec3& p1, const vec3& up);
    // Rebuilds the 51 profile points and their cumulative lengths from the radii.
    void UpdateCylinderMesh();

    float GetHeight() const { return m_Height; }
    void SetHeight(float height) { m_Height = height; }
    float GetRadiusX() const { return m_RadiusX; }
    float GetRadiusZ() const { return m_RadiusZ; }
    void SetRadiusX(float radius);
    void SetRadiusZ(float radius);
    // The cumulative length of the profile at its last point.
    float GetPerimeter() const { return m_ArcLength.empty() ? 0.0f : m_ArcLength.back(); }
    const mat4& GetOffsetMatrix() const { return m_OffsetMatrix; }
    void SetOffsetMatrix(const mat4& matrix) { m_OffsetMatrix = matrix; }
    const mat4& GetBaseMatrix() const { return m_BaseMatrix; }
    bool IsMirrored() const { return m_bMirrored; }
    void SetMirrored(bool mirrored) { m_bMirrored = mirrored; }

    vec3 GetTFCenter() override;
    float GetBoundingSphereRadius() override;

    // The pan-file record: binary from version 3 on, the older text form before. Reading
    // sets the local matrix, attaches without reset and rebuilds the profile. False on a
    // short write or read (the pan then keeps what was read so far).
    bool Save(FILE* file);
    bool Load(FILE* file, unsigned int version, const JointMap& joints);

  private:
    bool LoadBinary(FILE* file);
    bool LoadText(FILE* file, unsigned int version);

    QString m_JointName0;
    QString m_JointName1;
    float m_Height = 1000.0f;
    std::vector<float> m_ArcLength;
    std::vector<vec2> m_ProfilePoints;
    mat4 m_BaseMatrix;
    mat4 m_OffsetMatrix;
    float m_RadiusX = 50.0f;
    float m_RadiusZ = 50.0f;
    bool m_bMirrored = false;

  public:
    // (perimeter * n.x, height * n.y): normalised coordinates in millimetres.
    vec2 GetLengthCoordFromNormalized(const vec2& normalized) const;
    // The world frame of the surface at (arc, height) coordinates in millimetres: x along
    // rising arc coordinates, y along the axis, z out of the surface, origin on it.
    mat4 GetSurfaceMatrix(const vec2& coord) const;

  private:
    // The local point of the profile at (arc, height); false when the arc coordinate
    // matches no profile segment (not finite).
    bool GetProfilePosition(const vec2& coord, vec3& local) const;

    // Surface positions for wrapping
  public:
    // The world point of the surface at (arc, height) coordinates in millimetres, moved
    // towards the axis by 10 mm for every full perimeter of arc between it and the
    // reference arc coordinate (so a long piece winds inward instead of lying on itself).
    // spiralType is not used: the caller has turned it into reference. A coordinate that
    // matches no profile segment gives (0, 0, 0) and fails the consistency check.
    vec3 GetPosition3D(const vec2& coord, unsigned int spiralType, float reference) const;
};

} // namespace Tessaline
