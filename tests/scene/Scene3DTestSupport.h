#pragma once
// Matrices, a small draped pattern and clean-up for the 3D node tests.

#include "cloth/ClothController.h"
#include "mathsim/MatrixFunctions.h"
#include "mathsim/mat4.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scene/Transformer3D.h"

#include <vector>

namespace Scene3DTest {

inline mat4 Translation(float x, float y, float z)
{
    mat4 m;
    m.set_translation(vec3(x, y, z));
    return m;
}

inline mat4 Rotation(float radians, const vec3& axis)
{
    mat4 m;
    m.set_rot(radians, axis);
    return m;
}

inline mat4 Scaling(float x, float y, float z)
{
    mat4 m;
    m.set_scale(vec3(x, y, z));
    return m;
}

// Deletes the 3D subtree under node (node itself too): the tree owns nothing, tests do.
inline void DeleteSubtree(Tessaline::Transformer* node)
{
    if (!node)
        return;
    const std::vector<Tessaline::Transformer*> children(node->GetChildren().begin(),
                                                        node->GetChildren().end());
    node->DetachAllChildren();
    for (Tessaline::Transformer* child : children)
        DeleteSubtree(child);
    delete node;
}

// Deletes the tree it holds when it goes out of scope.
class OwnedTree {
  public:
    explicit OwnedTree(Tessaline::Transformer3D* root) : m_pRoot(root) {}
    ~OwnedTree() { DeleteSubtree(m_pRoot); }
    OwnedTree(const OwnedTree&) = delete;
    OwnedTree& operator=(const OwnedTree&) = delete;
    Tessaline::Transformer3D* operator->() const { return m_pRoot; }
    Tessaline::Transformer3D* get() const { return m_pRoot; }

  private:
    Tessaline::Transformer3D* m_pRoot;
};

// A 10 x 10 square pattern in the window at offset, split into the triangles (0, 1, 2) and
// (0, 2, 3), with its 3D positions the window points placed by placement (z = 0 before).
inline void MakeSquareMesh(Tessaline::Pattern& pattern, const vec2& offset, const mat4& placement)
{
    const vec2 corners[4] = {vec2(0, 0), vec2(10, 0), vec2(10, 10), vec2(0, 10)};
    auto* positions = new vec2[4];
    std::vector<vec3> positions3D;
    for (int i = 0; i < 4; ++i) {
        positions[i] = corners[i] + offset;
        positions3D.push_back(placement * vec3(positions[i].x, positions[i].y, 0.0f));
    }
    auto* indices = new unsigned int[6]{0, 1, 2, 0, 2, 3};
    const Tessaline::Mesh2D mesh(4, positions, 2, indices);
    pattern.CopyMeshData(&mesh);
    pattern.CreateGrid();
    pattern.Mesh3D::Create(positions3D, {});
}

// Moves every 3D vertex of the pattern by the rigid motion: the cloth moved.
inline void MoveCloth(Tessaline::Pattern& pattern, const mat4& motion)
{
    vec3* positions = pattern.GetPosition3DArray();
    for (unsigned int i = 0; i < pattern.GetVertexCount3D(); ++i)
        positions[i] = motion * positions[i];
}

// A registered garment holding the given patterns; the registry owns the controller.
inline Tessaline::ClothController* MakeGarment(const std::vector<Tessaline::Pattern*>& patterns)
{
    auto* garment = new Tessaline::ClothController;
    garment->GetPatternList() = patterns;
    Tessaline::Library::GetInstance()->AddController(garment);
    return garment;
}

} // namespace Scene3DTest
