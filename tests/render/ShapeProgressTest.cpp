#include "support/RegistryFixture.h"

#include "gui/TSProgressBar.h"
#include "mathsim/vec3.h"
#include "render/IndexedMesh.h"
#include "render/Shape.h"

#include <gtest/gtest.h>

#include <QtWidgets/QWidget>

using Tessaline::IndexedMesh;
using Tessaline::Shape;

namespace {

using Indices = std::vector<unsigned int>;

struct ShapeProgressTest : QorTestSupport::RegistryFixture {
    void SetUp() override
    {
        QorTestSupport::RegistryFixture::SetUp();
        library->CreateProgressManager(&window);
        bar = library->CreateProgressBar(false);
    }

    // Two index meshes over a square, each corner with its own normal index.
    static void MakeTwoMeshShape(Shape& shape)
    {
        const vec3 square[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
        shape.SetPositionAsDeepCopy(4, square);
        shape.SetNormalAsDeepCopy(4, nullptr);
        for (Indices corners : {Indices{0, 1, 2}, Indices{0, 2, 3}}) {
            auto* mesh = new IndexedMesh(&shape, Tessaline::MESH_TRIANGLE);
            mesh->SetIndexCount(3);
            mesh->CreatePositionIndex(0, corners.data());
            mesh->CreateNormalIndex(1, corners.data());
            shape.AddIndexedMesh(mesh);
        }
    }

    QWidget window;
    TSProgressBar* bar = nullptr;
};

TEST_F(ShapeProgressTest, UnificationEndsItsProgressAtUpdatingGeometry)
{
    ASSERT_NE(bar, nullptr);
    Shape shape;
    MakeTwoMeshShape(shape);
    library->SetProgress(QStringLiteral("Before"), 5);
    shape.OptimizeForUnifiedIndex(true);
    EXPECT_EQ(bar->GetLabelText(), QStringLiteral("Updating geometry... 90%"));
    EXPECT_EQ(shape.GetVertexCount(), 4u);
    EXPECT_TRUE(shape.HasUnifiedIndex());

    // Already unified: nothing is reported.
    library->SetProgress(QStringLiteral("After"), 7);
    shape.OptimizeForUnifiedIndex(true);
    EXPECT_EQ(bar->GetLabelText(), QStringLiteral("After... 7%"));
}

TEST_F(ShapeProgressTest, UnificationWithoutProgressLeavesTheBarAlone)
{
    ASSERT_NE(bar, nullptr);
    Shape shape;
    MakeTwoMeshShape(shape);
    library->SetProgress(QStringLiteral("Before"), 5);
    shape.OptimizeForUnifiedIndex(false);
    EXPECT_EQ(bar->GetLabelText(), QStringLiteral("Before... 5%"));
    EXPECT_TRUE(shape.HasUnifiedIndex());
}

} // namespace
