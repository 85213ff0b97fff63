#include "RenderTestSupport.h"

#include "exchange/ObjLoader.h"
#include "exchange/StlLoader.h"
#include "render/IndexedMesh.h"
#include "render/Shape.h"

#include <gtest/gtest.h>

using Tessaline::IndexedMesh;
using Tessaline::ObjLoader;
using Tessaline::ObjMesh;
using Tessaline::Shape;

namespace {

using Indices = std::vector<unsigned int>;

struct ShapeFromModelTest : RenderTestSupport::InternalCheckTest {};

// A model of count positions at (i, i * i, 0) and as many texture coordinates (i, 0).
ObjLoader MakeModel(unsigned int count, bool withTexCoords)
{
    ObjLoader loader;
    for (unsigned int i = 0; i < count; ++i) {
        loader.m_PositionList.emplace_back(static_cast<float>(i), static_cast<float>(i * i), 0.0f);
        if (withTexCoords)
            loader.m_TexcoordList.emplace_back(static_cast<float>(i), 0.0f);
    }
    return loader;
}

ObjMesh MakePart(Indices positions, std::vector<int> sizes, Indices texCoords = {},
                 Tessaline::OBJ_MESH_TYPE kind = Tessaline::OBJ_MESH_RENDERING)
{
    ObjMesh part;
    part.m_PositionIndexList = positions;
    part.m_NormalIndexList = positions;
    part.m_TexcoordIndexList = texCoords;
    part.m_PolygonSizeList = sizes;
    part.SetMeshType(kind);
    return part;
}

TEST_F(ShapeFromModelTest, ObjPartsBecomeTriangleOrPolygonMeshes)
{
    struct Case {
        std::vector<int> sizes;
        Tessaline::MeshType type;
    };
    const Case cases[] = {
        {{3, 3, 3}, Tessaline::MESH_TRIANGLE},
        {{3, 4}, Tessaline::MESH_POLYGON},
        {{}, Tessaline::MESH_TRIANGLE},
    };
    for (const Case& c : cases) {
        ObjLoader loader = MakeModel(10, false);
        Indices corners;
        for (int size : c.sizes)
            for (int k = 0; k < size; ++k)
                corners.push_back(static_cast<unsigned int>(corners.size()));
        loader.m_MeshList.push_back(MakePart(corners, c.sizes));
        Shape shape(loader, false);
        ASSERT_EQ(shape.GetIndexedMeshCount(), 1u);
        EXPECT_EQ(shape.GetIndexedMesh(0)->GetType(), c.type) << c.sizes.size();
        EXPECT_EQ(shape.GetTexCoordSourceCount(), 0u);
        EXPECT_FALSE(shape.GetIndexedMesh(0)->IsUnifiedIndex());
    }
}

TEST_F(ShapeFromModelTest, ObjCubeWithFaceTexCoordsUnifiesTo24Vertices)
{
    const Indices faces = {0, 3, 2, 1, 4, 5, 6, 7, 0, 1, 5, 4, 1, 2, 6, 5, 2, 3, 7, 6, 3, 0, 4, 7};
    for (bool withTexCoords : {true, false}) {
        ObjLoader loader = MakeModel(8, false);
        Indices texCoords;
        for (unsigned int corner = 0; corner < 24 && withTexCoords; ++corner) {
            loader.m_TexcoordList.emplace_back(static_cast<float>(corner % 4), 0.0f);
            texCoords.push_back(corner);
        }
        loader.m_MeshList.push_back(MakePart(faces, std::vector<int>(6, 4), texCoords));
        Shape shape(loader, false);
        shape.OptimizeForUnifiedIndex(false);
        EXPECT_EQ(shape.GetVertexCount(), withTexCoords ? 24u : 8u);
        EXPECT_TRUE(shape.HasUnifiedIndex());
    }
}

TEST_F(ShapeFromModelTest, OnePartIsCompactedAndUnified)
{
    ObjLoader loader = MakeModel(13, true);
    loader.m_MeshList.push_back(MakePart({9, 3, 7, 3, 7, 12}, {3, 3}, {9, 3, 7, 3, 7, 12}));
    ObjMesh& part = loader.m_MeshList[0];
    Shape shape;
    shape.Create(loader, part);
    EXPECT_EQ(part.m_VertexIndexMap, (ObjLoader::IndexMap{{3, 0}, {7, 1}, {9, 2}, {12, 3}}));
    ASSERT_EQ(shape.GetVertexCount(), 4u);
    ASSERT_EQ(shape.GetIndexedMeshCount(), 1u);
    const IndexedMesh* mesh = shape.GetIndexedMesh(0);
    EXPECT_TRUE(mesh->IsUnifiedIndex());
    const Indices used = {9, 3, 7, 3, 7, 12};
    for (unsigned int corner = 0; corner < 6; ++corner) {
        const unsigned int vertex = mesh->GetPositionIndex()[corner];
        EXPECT_EQ(shape.GetPosition()[vertex], loader.m_PositionList[used[corner]]);
        EXPECT_EQ(shape.GetTexCoord(0)[vertex], loader.m_TexcoordList[used[corner]]);
    }
    // The part in the model keeps its file indices.
    EXPECT_EQ(part.m_PositionIndexList, used);
}

TEST_F(ShapeFromModelTest, ButtonTakesItsRenderedPartsInOrderOfFirstUse)
{
    ObjLoader loader = MakeModel(12, false);
    loader.m_MeshList.push_back(MakePart({0, 1, 2}, {3}, {}, Tessaline::OBJ_MESH_SIMULATION));
    loader.m_MeshList.push_back(MakePart({7, 3, 9}, {3}));
    loader.m_MeshList.push_back(MakePart({9, 3, 11}, {3}, {}, Tessaline::OBJ_MESH_RENDERED_THREAD));
    loader.m_MeshList.push_back(MakePart({4, 5, 6}, {3}, {}, Tessaline::OBJ_MESH_BINDING));
    Shape shape(loader, true);
    ASSERT_EQ(shape.GetVertexCount(), 4u);
    EXPECT_EQ(shape.GetIndexedMeshCount(), 2u);
    const unsigned int expected[4] = {7, 3, 9, 11};
    for (unsigned int v = 0; v < 4; ++v)
        EXPECT_EQ(shape.GetPosition()[v], loader.m_PositionList[expected[v]]) << v;
    EXPECT_EQ(Indices(shape.GetIndexedMesh(1)->GetPositionIndex(),
                      shape.GetIndexedMesh(1)->GetPositionIndex() + 3),
              (Indices{2, 1, 3}));
    EXPECT_TRUE(shape.HasUnifiedIndex());
    EXPECT_EQ(shape.GetNormalCount(), 4u);
}

TEST_F(ShapeFromModelTest, StlPartsBecomePolygonMeshesWithComputedNormals)
{
    Tessaline::StlLoader loader;
    loader.m_PositionList = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    loader.m_MeshList.push_back({{4}, {0, 1, 2, 3}});
    loader.m_MeshList.push_back({{3}, {0, 2, 1}});
    Shape shape(loader);
    ASSERT_EQ(shape.GetIndexedMeshCount(), 2u);
    EXPECT_EQ(shape.GetIndexedMesh(0)->GetType(), Tessaline::MESH_POLYGON);
    EXPECT_EQ(shape.GetIndexedMesh(0)->GetIndexLengthList(), Indices{4});
    EXPECT_EQ(shape.GetIndexedMesh(1)->GetNormalIndex(),
              shape.GetIndexedMesh(1)->GetPositionIndex());
    // Vertex 3 lies on the square only.
    EXPECT_NEAR(shape.GetNormal()[3].z, 1.0f, 1e-5f);
}

TEST_F(ShapeFromModelTest, IndexMapsNumberUsedIndicesInAscendingOrder)
{
    ObjLoader loader = MakeModel(13, false);
    const ObjMesh part = MakePart({9, 3, 7, 3, 7, 12, 5}, {3, 3, 1});
    ObjLoader::IndexMap map;
    loader.GetVertexIndexMap(part, map);
    // The trailing index of no whole triangle is left out.
    EXPECT_EQ(map, (ObjLoader::IndexMap{{3, 0}, {7, 1}, {9, 2}, {12, 3}}));
    const std::vector<vec3> positions = loader.GetVertexPositionList(map);
    ASSERT_EQ(positions.size(), 4u);
    EXPECT_EQ(positions[2], loader.m_PositionList[9]);
    ObjMesh renumbered = part;
    renumbered.UpdateNewVertexIndex(map);
    EXPECT_EQ(renumbered.m_PositionIndexList, (Indices{2, 0, 1, 0, 1, 3, 5}));
}

} // namespace
