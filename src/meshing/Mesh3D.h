#pragma once
// The 3D side of a fabric-bearing piece: the current 3D position of every simulation
// vertex and, for pieces made from an OBJ model, a 3D triangle list of their own. A piece
// that is not OBJ-based keeps no 3D triangles: its 3D positions are indexed like the
// vertices of its 2D mesh, and the fabric-bearing shape answers the 3D counts and triangles
// from that mesh.
//
// The arrays are owned. This is the part the glue of 3D objects to patterns reads; the
// OBJ builders, mirroring, rest angles and stored forms belong to the meshing subsystem
// and are not here yet.

#include "mathsim/vec2.h"
#include "mathsim/vec3.h"

#include <vector>

namespace Tessaline {

class Mesh3D {
  public:
    Mesh3D();
    Mesh3D(const Mesh3D& other);
    Mesh3D& operator=(const Mesh3D& other);
    virtual ~Mesh3D();

    virtual unsigned int GetVertexCount3D() const;
    // Three vertex indices per 3D triangle; null on a piece that is not OBJ-based.
    virtual const unsigned int* GetTriangleToVertexIndex3D() const;
    virtual unsigned int GetTriangleCount3D() const;
    virtual void SetVertexCount3D(unsigned int count);
    virtual void SetTriangleCount3D(unsigned int count);
    // True when the piece keeps a 3D triangle list of its own.
    virtual bool IsOBJBasedShape() const;

    // Both arrays null and both counts 0, without releasing anything.
    void Initialize();
    // Releases both arrays; the counts keep their values.
    void Clear();

    // The vertex count and a copy of the positions; the triangle list argument is not
    // read: the triangles stay as they are (a piece built this way uses its 2D triangles).
    void Create(const std::vector<vec3>& positions, const std::vector<unsigned int>& triangles);
    // Replaces the positions by count positions copied from positions; a vertex count of
    // 0 stays 0.
    void ReplacePosition(const unsigned int& count, const vec3* positions);
    // A copy of source (positions, counts and its own triangles); nothing for null.
    void Copy(const Mesh3D* source);
    // For the first count vertices of source (nothing when count is 0 or this mesh has no
    // positions): (center.x - (p.x - center.x), p.y, p.z) + offset.
    void SetMeshToMirror(const Mesh3D* source, const unsigned int& count, const vec2& center,
                         const vec3& offset);

    // The current 3D positions, read and written in place by the simulation; null without
    // vertices.
    vec3* GetPosition3DArray() { return m_Position3D; }
    const vec3* GetPosition3DArray() const { return m_Position3D; }

  private:
    void CopyFrom(const Mesh3D& other);

    vec3* m_Position3D = nullptr;
    unsigned int m_VertexCount3D = 0;
    unsigned int m_TriangleCount3D = 0;
    unsigned int* m_TriangleToVertexIndex3D = nullptr;
};

} // namespace Tessaline
