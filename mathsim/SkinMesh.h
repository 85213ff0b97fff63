#pragma once

#include "mathsim/InteractiveMesh.h"

#include <vector>

// A collision body that moves by itself (a skinned avatar surface): it keeps the positions of
// the previous sub-step so that the solver can read each vertex's movement, a skin offset
// (how far cloth is kept off its surface, mm) and its friction coefficients.
class SkinMesh : public InteractiveMesh {
  public:
    static constexpr float kDefaultStaticFriction = 0.8f;
    static constexpr float kDefaultKineticFriction = 0.05f;

    SkinMesh();
    ~SkinMesh() override;

    // Resets the skin state (offset 0, default frictions, no movement); the geometry stays.
    void Initialize();
    using InteractiveMesh::CreateAdditional;
    // Sizes the previous positions and the movements to the mesh (no movement yet).
    void CreateAdditional();

    virtual void SetSkinOffset(float offset) { m_SkinOffset = offset; }
    float GetSkinOffset() const { return m_SkinOffset; }

    // Keeps the current positions as the previous sub-step's.
    void SavePreStatus();
    // Movement of each vertex since SavePreStatus, as a velocity over the sub-step (mm per
    // second); a sub-step that is not positive gives no movement.
    void UpdateMovement(float subStep);
    // The same; when reset is set the previous positions are first taken from the current
    // ones, so the movement starts from rest.
    void UpdateMovement(bool reset, float subStep);
    // Displacement of the vertex over the last sub-step (velocity times the sub-step).
    vec3 GetMovement(unsigned vertex) const override;
    const std::vector<vec3>& GetVelocities() const { return m_Velocities; }
    const std::vector<vec3>& GetPrePositions() const { return m_PrePositions; }

    float GetStaticFrictionCoefficient() const { return m_StaticFriction; }
    float GetKineticFrictionCoefficient() const { return m_KineticFriction; }
    void SetStaticFrictionCoefficient(float value) { m_StaticFriction = value; }
    void SetKineticFrictionCoefficient(float value) { m_KineticFriction = value; }
    // Marks the collision data of an accelerated solver as out of date.
    void SetNeedToUpdateVoxelGPU(bool need) { m_NeedToUpdateVoxelGPU = need; }
    bool IsNeedToUpdateVoxelGPU() const { return m_NeedToUpdateVoxelGPU; }

    // Two values kept with the mesh for its owner, which copies them with the mesh's setup;
    // this library does not read them. index is 0 or 1.
    unsigned GetOwnerValue(int index) const { return m_OwnerValue[index & 1]; }
    void SetOwnerValue(int index, unsigned value) { m_OwnerValue[index & 1] = value; }

  protected:
    unsigned m_OwnerValue[2] = {0, 0};
    float m_SkinOffset = 0.0f;
    float m_StaticFriction = kDefaultStaticFriction;
    float m_KineticFriction = kDefaultKineticFriction;
    bool m_NeedToUpdateVoxelGPU = false;
    float m_SubStep = 0.0f;
    std::vector<vec3> m_PrePositions;
    std::vector<vec3> m_Velocities;
};
