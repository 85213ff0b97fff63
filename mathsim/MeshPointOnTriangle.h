#pragma once

#include "mathsim/PointOnTriangle.h"

// A point on a triangle of one of several meshes (a multi-mesh solver's collision meshes, or
// a parent element's mesh): the mesh index beside the triangle and weights. Whether a point
// is valid depends on what its mesh index refers to, so each concrete kind says.
class MeshPointOnTriangle : public PointOnTriangle {
  public:
    MeshPointOnTriangle() = default;
    MeshPointOnTriangle(std::uint32_t mesh, std::uint32_t triangle, const vec3& abc)
    {
        m_MeshIndex = mesh;
        PointOnTriangle::Set(triangle, abc);
    }
    MeshPointOnTriangle(const MeshPointOnTriangle&) = default;
    MeshPointOnTriangle& operator=(const MeshPointOnTriangle&) = default;

    // Mesh index 0; the triangle and weights stay.
    void Initialize() { m_MeshIndex = 0; }
    std::uint32_t GetMeshIndex() const { return m_MeshIndex; }
    void SetMeshIndex(std::uint32_t mesh) { m_MeshIndex = mesh; }

    using PointOnTriangle::Set;
    virtual void Set(std::uint32_t mesh, std::uint32_t triangle, const vec3& abc)
    {
        m_MeshIndex = mesh;
        PointOnTriangle::Set(triangle, abc);
    }
    virtual bool IsValid() const = 0;

  protected:
    std::uint32_t m_MeshIndex = 0;
};
