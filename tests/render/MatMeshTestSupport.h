#pragma once
// A material shape over a render shape of one triangle mesh, with plain material meshes,
// hung under a 3D node, for the material mesh tests.

#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "render/IndexedMesh.h"
#include "render/MatMesh.h"
#include "render/MatShape.h"
#include "render/Shape.h"
#include "scene/Transformer3D.h"

#include <memory>
#include <vector>

namespace RenderTestSupport {

// The Control key among the registry's keyboard modifiers.
constexpr unsigned int kControlKey = 0x04000000;

// A render shape of one triangle mesh shown by a material shape with plain material meshes,
// hung under a 3D node. The material shape goes before the shape it refers to.
struct MeshScene {
    MeshScene(std::vector<vec3> positions, std::vector<unsigned int> triangles,
              std::vector<vec2> texCoords = {})
    {
        if (positions.empty()) // a model without vertices: an empty triangle mesh
            shape->AddIndexedMesh(
                new Tessaline::IndexedMesh(shape.get(), Tessaline::MESH_TRIANGLE));
        else
            shape->Create(int(positions.size()), positions.data(), nullptr,
                          texCoords.empty() ? nullptr : texCoords.data(),
                          {unsigned(triangles.size())}, {triangles.data()});
        matShape->CreateShape(shape.get(), false);
        matShape->CreateMatMesh({-1}, {}, Tessaline::MATMESH_PLAIN, nullptr);
        node.AddSceneObject(matShape.get());
    }
    ~MeshScene()
    {
        node.DetachSceneObject(matShape.get());
        matShape.reset();
    }
    Tessaline::MatMesh& Mesh() { return *matShape->GetMatMeshList().front(); }

    std::unique_ptr<Tessaline::Shape> shape = std::make_unique<Tessaline::Shape>();
    std::unique_ptr<Tessaline::MatShape> matShape = std::make_unique<Tessaline::MatShape>();
    Tessaline::Transformer3D node;
};

} // namespace RenderTestSupport
