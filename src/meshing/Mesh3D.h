#pragma once
// The 3D side of a fabric-bearing piece: the current 3D position of every simulation
// vertex and, for pieces made from an OBJ model, a 3D triangle list of their own. A piece
// that is not OBJ-based keeps no 3D triangles: its 3D positions are indexed like the
// vertices of its 2D mesh, and the fabric-bearing shape answers the 3D counts and triangles
// from that mesh.
//
// The arrays are owned (a released array is null). Curved pieces also keep the bending
// rest angles of their source shape and the solver indices of their bending wings.
// Building from an OBJ model waits for the OBJ loader.

#include "mathsim/vec2.h"
#include "mathsim/vec3.h"

#include <cstdio>
#include <vector>

class TSVariantMap;

namespace Tessaline {

class Mesh3D {
  public:
    Mesh3D();
    Mesh3D(const Mesh3D& other);
    Mesh3D& operator=(const Mesh3D& other);
    virtual ~Mesh3D();

    // Ray pick against the 3D mesh: no hit here (hit untouched); the pieces override it.
    virtual bool GetClosestCollidingTriangle(const vec3& origin, const vec3& direction, vec3& hit);
    virtual unsigned int GetVertexCount3D() const;
    // Three vertex indices per 3D triangle; null on a piece that is not OBJ-based.
    virtual const unsigned int* GetTriangleToVertexIndex3D() const;
    virtual unsigned int GetTriangleCount3D() const;
    virtual void SetVertexCount3D(unsigned int count);
    virtual void SetTriangleCount3D(unsigned int count);
    // True when the piece keeps a 3D triangle list of its own.
    virtual bool IsOBJBasedShape() const;

    // Both arrays null, both counts 0, rest angles kept and emptied, without releasing
    // anything; the bending-wing indices stay.
    void Initialize();
    // Releases both arrays and empties the rest angles; the counts keep their values.
    void Clear();

    // The vertex count and a copy of the positions; the triangle list argument is not
    // read: the triangles stay as they are (a piece built this way uses its 2D triangles).
    void Create(const std::vector<vec3>& positions, const std::vector<unsigned int>& triangles);
    // Replaces the positions by count positions copied from positions; a vertex count of
    // 0 stays 0.
    void ReplacePosition(const unsigned int& count, const vec3* positions);
    // Replaces this mesh by source's counts (as source answers them), positions and own
    // triangle list (always allocated, so the copy is OBJ-based); rest angles not copied.
    void Copy(const Mesh3D* source);
    // Both counts of source, its first count positions and its triangle list (null without
    // triangles); nothing for a source without positions.
    void CopyMeshData(const Mesh3D* source, unsigned int count);
    // For the first count vertices of source (nothing when count is 0 or this mesh has no
    // positions): (center.x - (p.x - center.x), p.y, p.z) + offset.
    void SetMeshToMirror(const Mesh3D* source, const unsigned int& count, const vec2& center,
                         const vec3& offset);

    // The garment record: positions and triangles, each only when present. A stored array
    // shorter than its count leaves the rest zero; false, with the triangles dropped, when
    // a triangle names a vertex beyond the vertex count. The version is not consulted.
    void Save(TSVariantMap& map) const;
    bool Load(const TSVariantMap& map, unsigned int version);
    // The undo form: both counts always, positionCount positions (the piece's effective
    // vertex count) and the triangles when present; read back into positionCount positions.
    void Save(TSVariantMap& map, unsigned int positionCount) const;
    bool Load(const TSVariantMap& map, unsigned int version, unsigned int positionCount);
    // The old file form (counts, positions, triangles, raw little-endian); nothing when an
    // array is missing beside its count.
    void Save(FILE* file) const;

    bool DoesKeepRestAngle() const { return m_bKeepRestAngle; }
    void SetKeepRestAngle(bool keep) { m_bKeepRestAngle = keep; }
    std::vector<float>& GetBendingWingRestAngles() { return m_BendingWingRestAngles; }
    std::vector<unsigned int>& GetBendingWingIndices() { return m_BendingWingIndices; }

    // The current 3D positions, read and written in place by the simulation; null without
    // vertices.
    vec3* GetPosition3DArray() { return m_Position3D; }
    const vec3* GetPosition3DArray() const { return m_Position3D; }

    // Takes ownership of a list of three vertex indices per 3D triangle (null releases the
    // list); the triangle count is set apart.
    void SetTriangleToVertexIndex3D(unsigned int* triangles)
    {
        delete[] m_TriangleToVertexIndex3D;
        m_TriangleToVertexIndex3D = triangles;
    }

  private:
    void CopyFrom(const Mesh3D& other);
    // The triangle part of both record forms.
    bool LoadTriangles(const TSVariantMap& map);

    vec3* m_Position3D = nullptr;
    unsigned int m_VertexCount3D = 0;
    unsigned int m_TriangleCount3D = 0;
    unsigned int* m_TriangleToVertexIndex3D = nullptr;
    bool m_bKeepRestAngle = true;
    std::vector<float> m_BendingWingRestAngles;
    std::vector<unsigned int> m_BendingWingIndices;
};

} // namespace Tessaline
