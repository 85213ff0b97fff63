#pragma once

#include "mathsim/solver/Block3.h"
#include "mathsim/solver/BlockSparseMatrix.h"
#include "mathsim/vec3.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class ClothPhysics;
class DeforTessalProperty;
class PiecewiseFunction;

// The elements of the cloth step and the matrix they fill: the vertices of every element
// (triangles, wings, springs, tacks, solid tacks, in that order) in one buffer, the
// Hessian blocks and forces each element computes into its own buffer entries, and per
// matrix block and per vertex the entries that sum into it, in element order. Elements
// compute in parallel, and the sums do not depend on the thread count.
class ClothElements {
  public:
    // Element lists, matrix structure and sums for the elements of the cloth; also the
    // wings' rest coefficients and the mean edge length at the current shape.
    void Build(const ClothPhysics& cloth);
    // Forces and Hessian blocks of every element at the cloth's positions and velocities;
    // external adds wind and pressure, curves (or null) replace the stiffness of weft, warp
    // and shear.
    void Compute(ClothPhysics& cloth, float h, const DeforTessalProperty& property, bool external,
                 const PiecewiseFunction* const* curves);
    // Sums the blocks into the matrix and the forces per vertex.
    void Gather(uint32_t vertexCount);

    BlockSparseMatrix& GetMatrix() { return m_Matrix; }
    const std::vector<vec3>& GetForces() const { return m_vGatheredForce; }
    // Mean edge length of the cloth at the last Build.
    float GetCellSize() const { return m_fCellSize; }

  private:
    using ElementList = std::vector<std::pair<std::size_t, int>>; // (first entry, vertices)
    ElementList ListElementVertices(const ClothPhysics& cloth);
    void BuildMatrix(const ClothPhysics& cloth, const ElementList& elements);
    void BuildAggregates(const ClothPhysics& cloth);
    void BuildSlots(const ClothPhysics& cloth, const ElementList& elements);
    void BuildSums(uint32_t vertexCount);
    void BuildRestCoefficients(const ClothPhysics& cloth);

    void ComputeTriangle(ClothPhysics& cloth, uint32_t t, float h,
                         const DeforTessalProperty& property, bool external,
                         const PiecewiseFunction* const* curves);
    void ComputeWing(const ClothPhysics& cloth, uint32_t w, float h, bool bending);
    void ComputeSpring(ClothPhysics& cloth, uint32_t s, float h, float seamScale);
    void ComputeTack(const ClothPhysics& cloth, uint32_t k, float h);
    void ComputeSolidTack(const ClothPhysics& cloth, uint32_t k, float h);
    // Positions and velocities of count element vertices from the given buffer entry on.
    void GatherElementState(const ClothPhysics& cloth, std::size_t vertexBase, int count, vec3* x,
                            vec3* v) const;

    BlockSparseMatrix m_Matrix;
    std::vector<Block3> m_vElementBlock;
    std::vector<int64_t> m_vElementSlot;
    std::vector<vec3> m_vElementForce;
    std::vector<uint32_t> m_vElementVertex;
    std::vector<uint32_t> m_vSlotSourceStart, m_vSlotSource;
    std::vector<uint32_t> m_vVertexSourceStart, m_vVertexSource;
    std::size_t m_uiWingBase = 0, m_uiSpringBase = 0, m_uiTackBase = 0, m_uiSolidTackBase = 0;
    std::size_t m_uiWingForceBase = 0, m_uiSpringForceBase = 0, m_uiTackForceBase = 0,
                m_uiSolidTackForceBase = 0;
    std::vector<float> m_vWingRestCoefficient;
    std::vector<vec3> m_vGatheredForce;
    float m_fCellSize = 10.0f;
};
