#pragma once

#include "mathsim/Mesh.h"

#include <cfloat>
#include <set>
#include <vector>

// A mesh that takes part in the simulation: its positions are moved from outside (animation
// playback, the cloth solver, skinning), it has a collision half thickness per triangle and
// per vertex, an animation switch and the priority of the last position update.
//
// Create with the thread count, or CreateAdditional(threads), also builds the topology: the
// vertex records' edge lists and the edge records that the solver and the brushes walk.
class InteractiveMesh : public Mesh {
  public:
    static constexpr float kNoUpdateDistance = FLT_MAX;

    InteractiveMesh();
    ~InteractiveMesh() override;

    // Resets the simulation state (animation switch 0, update priority reset, not deformed,
    // half thickness 0); the geometry stays.
    void Initialize();

    using Mesh::Create;
    // Mesh::Create followed by the topology.
    bool Create(unsigned vertexCount, const vec3* positions, unsigned triangleCount,
                const unsigned* indices, unsigned threads = 1);
    using Mesh::CreateAdditional;
    // Derived data, topology and the half-thickness arrays sized to the mesh.
    void CreateAdditional(unsigned threads);

    // The collision half thickness of every triangle and of every vertex.
    void SetHalfThickness(float halfThickness);
    const std::vector<float>& GetTriangleHalfThickness() const { return m_TriangleHalfThickness; }
    const std::vector<float>& GetVertexHalfThickness() const { return m_VertexHalfThickness; }

    void ResetDeformedAtCurrentFrame() { m_DeformedAtCurrentFrame = false; }
    // Called after each cloth step: the current frame's flag becomes the last frame's.
    void UpdateDeformedAtLastFrame() { m_DeformedAtLastFrame = m_DeformedAtCurrentFrame; }

    // 0 stops animation playback on this mesh; other values are the owners' (1 plain
    // animation, 2 imported animation).
    int GetAnimationSwitch() const { return m_AnimationSwitch; }
    void SetAnimationSwitch(int value) { m_AnimationSwitch = value; }
    // Rank 0 and the largest float.
    void ResetUpdatePriority();
    unsigned GetUpdateRank() const { return m_UpdateRank; }
    float GetUpdateDistance() const { return m_UpdateDistance; }

    virtual unsigned GetTotalVertexCount() const { return GetVertexCount(); }
    // Every vertex := from + (to - from) w.
    virtual void UpdatePosition(const vec3* from, const vec3* to, float w);
    // Stores the update priority, recomputes the normals and marks the normal buffer dirty.
    virtual void DoAfterPositionUpdate(float dt, unsigned rank, float distance);
    // Render data of derived meshes follow their normals; this mesh has none.
    virtual void MakeDirtyNormalVBO() {}

    // Normals of the given vertices after they moved: the faces around them, then the vertex
    // normals of every corner of those faces. Without topology all normals are recomputed.
    void UpdateNormalOnVertices(const std::vector<unsigned>& vertices);
    void UpdateNormalOnVertexSet(const std::set<unsigned>& vertices);
    void ComputeVertexAdjacentNormal(unsigned vertex);

    // The vertex at the other end of an edge from vertex; -1 when vertex is not on it.
    int GetConnectedVertexIndex(unsigned edge, unsigned vertex) const;
    // The corner of a triangle that is not on the edge; -1 when the edge is not the
    // triangle's.
    int GetTheOtherVertex(unsigned triangle, unsigned edge) const;
    // The triangle's two edges other than edge, in slot order; false when the edge is not
    // the triangle's (or there is no topology).
    bool GetTheOtherEdges(unsigned triangle, unsigned edge, unsigned& first,
                          unsigned& second) const;

  protected:
    void UpdateNormalsAround(const std::vector<unsigned>& vertices);

    std::vector<float> m_TriangleHalfThickness;
    std::vector<float> m_VertexHalfThickness;
    int m_AnimationSwitch = 0;
    unsigned m_UpdateRank = 0;
    float m_UpdateDistance = kNoUpdateDistance;
};
