#pragma once

// Small cloth and body meshes for the solver tests.

#include "mathsim/solver/ClothPhysics.h"
#include "mathsim/solver/DeforTessalProperty.h"
#include "mathsim/solver/PhysicalProperty.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace clothscene {

struct TriangleMesh {
    std::vector<vec3> positions;
    std::vector<uint32_t> triangles;
};

// A grid of (nx + 1) x (ny + 1) vertices: origin + i * spacing * axisU + j * spacing * axisV,
// vertex (i, j) at index j * (nx + 1) + i, two triangles per cell.
inline TriangleMesh Grid(int nx, int ny, float spacing, const vec3& origin, const vec3& axisU,
                         const vec3& axisV)
{
    TriangleMesh m;
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i)
            m.positions.push_back(origin + axisU * (spacing * float(i)) +
                                  axisV * (spacing * float(j)));
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const uint32_t a = uint32_t(j * (nx + 1) + i), b = a + 1, c = a + uint32_t(nx + 1),
                           d = c + 1;
            m.triangles.insert(m.triangles.end(), {a, b, d, a, d, c});
        }
    return m;
}

// Wings over every edge shared by two triangles.
inline std::vector<BendingWing> Wings(const std::vector<uint32_t>& triangles)
{
    std::map<std::pair<uint32_t, uint32_t>, std::pair<uint32_t, uint32_t>>
        edges; // edge -> (triangle, tip)
    std::vector<BendingWing> wings;
    for (uint32_t t = 0; t < triangles.size() / 3; ++t)
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = triangles[3 * t + k], b = triangles[3 * t + (k + 1) % 3];
            const uint32_t tip = triangles[3 * t + (k + 2) % 3];
            const auto key = std::make_pair(std::min(a, b), std::max(a, b));
            const auto it = edges.find(key);
            if (it == edges.end()) {
                edges[key] = {t, tip};
                continue;
            }
            BendingWing w;
            w.m_uiTriangle[0] = it->second.first;
            w.m_uiTriangle[1] = t;
            w.m_uiVertex[0] = it->second.second;
            w.m_uiVertex[1] = tip;
            w.m_uiVertex[2] = key.first;
            w.m_uiVertex[3] = key.second;
            wings.push_back(w);
        }
    return wings;
}

// A UV sphere.
inline TriangleMesh Sphere(const vec3& centre, float radius, int slices, int stacks)
{
    TriangleMesh m;
    const float kPi = 3.14159265f;
    for (int j = 0; j <= stacks; ++j) {
        const float phi = kPi * float(j) / float(stacks);
        for (int i = 0; i < slices; ++i) {
            const float theta = 2.0f * kPi * float(i) / float(slices);
            m.positions.push_back(centre + vec3(std::sin(phi) * std::cos(theta), std::cos(phi),
                                                std::sin(phi) * std::sin(theta)) *
                                               radius);
        }
    }
    for (int j = 0; j < stacks; ++j)
        for (int i = 0; i < slices; ++i) {
            const uint32_t a = uint32_t(j * slices + i),
                           b = uint32_t(j * slices + (i + 1) % slices);
            const uint32_t c = a + uint32_t(slices), d = b + uint32_t(slices);
            // Outward normals: (b - a) x (c - a) points away from the centre.
            if (j > 0)
                m.triangles.insert(m.triangles.end(), {a, b, c});
            if (j < stacks - 1)
                m.triangles.insert(m.triangles.end(), {b, d, c});
        }
    return m;
}

// An axis-aligned box, each face split into n x n cells, normals outward.
inline TriangleMesh Box(const vec3& low, const vec3& high, int n)
{
    TriangleMesh m;
    const vec3 size = high - low;
    auto face = [&](const vec3& origin, const vec3& u, const vec3& v) {
        const uint32_t base = uint32_t(m.positions.size());
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i)
                m.positions.push_back(origin + u * (float(i) / n) + v * (float(j) / n));
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const uint32_t a = base + uint32_t(j * (n + 1) + i), b = a + 1,
                               c = a + uint32_t(n + 1), d = c + 1;
                m.triangles.insert(m.triangles.end(), {a, b, d, a, d, c});
            }
    };
    const vec3 X(size.x, 0, 0), Y(0, size.y, 0), Z(0, 0, size.z);
    face(low, Y, X);     // -z
    face(low + Z, X, Y); // +z
    face(low, Z, Y);     // -x
    face(low + X, Y, Z); // +x
    face(low, X, Z);     // -y
    face(low + Y, Z, X); // +y
    return m;
}

// A vertical cylinder (axis y) without caps, normals outward.
inline TriangleMesh Cylinder(float radius, float bottom, float top, int slices, int stacks)
{
    TriangleMesh m;
    const float kPi = 3.14159265f;
    for (int j = 0; j <= stacks; ++j)
        for (int i = 0; i < slices; ++i) {
            const float theta = 2.0f * kPi * float(i) / float(slices);
            m.positions.push_back(vec3(radius * std::cos(theta),
                                       bottom + (top - bottom) * float(j) / stacks,
                                       radius * std::sin(theta)));
        }
    for (int j = 0; j < stacks; ++j)
        for (int i = 0; i < slices; ++i) {
            const uint32_t a = uint32_t(j * slices + i),
                           b = uint32_t(j * slices + (i + 1) % slices);
            const uint32_t c = a + uint32_t(slices), d = b + uint32_t(slices);
            m.triangles.insert(m.triangles.end(), {a, c, b, b, c, d});
        }
    return m;
}

// Cloth physics over the mesh with a fabric, rest shape = the given shape, grain angle in
// degrees, wings over the inner edges.
inline void MakeCloth(ClothPhysics& cloth, const TriangleMesh& mesh, const PhysicalProperty& fabric,
                      float grainAngle = 0.0f)
{
    cloth.Initialize(uint32_t(mesh.positions.size()), mesh.positions.data(),
                     uint32_t(mesh.triangles.size() / 3), mesh.triangles.data());
    for (uint32_t t = 0; t < cloth.GetTriangleCount(); ++t) {
        cloth.m_vTriangleData[t].SetPhysicalProperty(fabric);
        cloth.m_vTriangleData[t].ComputeABCD(mesh.positions[mesh.triangles[3 * t]],
                                             mesh.positions[mesh.triangles[3 * t + 1]],
                                             mesh.positions[mesh.triangles[3 * t + 2]], grainAngle);
    }
    cloth.m_vWing = Wings(mesh.triangles);
    cloth.ComputeMass();
}

inline ClothCollider Collider(const TriangleMesh& body, float skinOffset, float friction)
{
    ClothCollider c;
    c.positions = body.positions.data();
    c.triangles = body.triangles.data();
    c.vertexCount = uint32_t(body.positions.size());
    c.triangleCount = uint32_t(body.triangles.size() / 3);
    c.skinOffset = skinOffset;
    c.friction = friction;
    return c;
}

inline double KineticEnergy(const ClothPhysics& cloth)
{
    double e = 0.0;
    for (uint32_t i = 0; i < cloth.GetVertexCount(); ++i)
        e += 0.5 * cloth.m_vMass[i] * cloth.m_vVelocity[i].sq_norm();
    return e;
}

} // namespace clothscene
