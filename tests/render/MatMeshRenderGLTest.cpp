// A material mesh drawn into a frame buffer and read back: which passes draw it, the overlay
// of a selected mesh, and the silhouette edges between faces turned to and from the eye.
#include "MatMeshTestSupport.h"

#include "support/GLFramebufferFixture.h"

#include "core/gl/DefineExternVariables.h"
#include "core/system/CommonUtility.h"
#include "material/Material.h"
#include "material/Texture.h"
#include "pattern/Pattern.h"
#include "render/PatternMatMesh.h"
#include "render/PrintOverlayMatMesh.h"
#include "geometry2d/LineList.h"
#include "geometry2d/Line.h"
#include "sewingstyle/ThickRegionProperty.h"
#include "sewingstyle/ThickRegion.h"
#include "sewingstyle/ThickParametricLine.h"
#include "scene/Transformer.h"
#include "scenegraph/Camera.h"
#include "registry/Library.h"
#include "theme/ColorAndStyle.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <array>
#include <filesystem>
#include <vector>

using namespace Tessaline;
using RenderTestSupport::MeshScene;

namespace {

// Two triangles sharing the edge from (60, 20) to (60, 100): the left one faces the eye
// (+z); the right one faces it too when flat, away from it when folded.
MeshScene Roof(bool folded)
{
    return MeshScene({{20, 60, 0}, {60, 20, 0}, {60, 100, 0}, {100, 60, 0}},
                     folded ? std::vector<unsigned int>{0, 1, 2, 1, 2, 3}
                            : std::vector<unsigned int>{0, 1, 2, 1, 3, 2});
}

// The frame as a picture in the test program's folder of the build tree, top row first.
void WriteFramePicture(const std::vector<QorTestSupport::Rgba8>& pixels, int size,
                       const char* fileName)
{
    QImage image(size, size, QImage::Format_RGBA8888);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QorTestSupport::Rgba8& p = pixels[size_t((size - 1 - y) * size + x)];
            image.setPixelColor(x, y, QColor(p.r, p.g, p.b, 255));
        }
    }
    const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path();
    ASSERT_TRUE(image.save(QString::fromStdString((folder / fileName).string())));
}

struct MatMeshRenderGLTest : QorTestSupport::GLFramebufferTest {
    void SetUp() override
    {
        QorTestSupport::GLFramebufferTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CommonUtility::EnableThrowWhenAssert(true);
        glDisable(GL_LIGHTING);
    }
    void TearDown() override
    {
        Library::DestroyInstance();
        QorTestSupport::GLFramebufferTest::TearDown();
    }
    std::vector<QorTestSupport::Rgba8> Draw(MatMesh& mesh,
                                            SceneObject::TransparentObjectRenderMode pass,
                                            MatShapeRenderMode mode = MATSHAPE_RENDER_FILLED,
                                            bool useTexture = false)
    {
        Clear();
        mesh.Render(pass, mode, useTexture, nullptr);
        return ReadPixels();
    }
};

TEST_F(MatMeshRenderGLTest, EachPassDrawsOnlyItsKindOfMesh)
{
    MeshScene scene = Roof(false);
    MatMesh& mesh = scene.Mesh();
    mesh.GetMaterial()->SetBaseColor(vec4(1, 0, 0, 1));
    struct Case {
        const char* name;
        float alpha;
        Material::MODE mode;
        SceneObject::TransparentObjectRenderMode pass;
        bool drawn;
    };
    const Case cases[] = {
        {"opaque in the transparent pass", 1.0f, Material::MODE_NORMAL,
         SceneObject::RENDER_TRANSPARENT_OBJECTS, false},
        {"opaque in the opaque pass", 1.0f, Material::MODE_NORMAL,
         SceneObject::RENDER_OPAQUE_OBJECTS, true},
        {"opaque in the shadow pass", 1.0f, Material::MODE_NORMAL, SceneObject::RENDER_SHADOW_MAP,
         true},
        {"translucent in the transparent pass", 0.5f, Material::MODE_NORMAL,
         SceneObject::RENDER_TRANSPARENT_OBJECTS, true},
        {"translucent in the opaque pass", 0.5f, Material::MODE_NORMAL,
         SceneObject::RENDER_OPAQUE_OBJECTS, false},
        {"translucent in the shadow pass", 0.5f, Material::MODE_NORMAL,
         SceneObject::RENDER_SHADOW_MAP, true},
        {"a transparent mode counts as transparent", 1.0f, Material::MODE_TRANSPARENT,
         SceneObject::RENDER_OPAQUE_OBJECTS, false},
        {"a fully transparent material draws in no pass", 0.0f, Material::MODE_NORMAL,
         SceneObject::RENDER_SHADOW_MAP, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mesh.GetMaterial()->SetAlpha(c.alpha);
        mesh.SetMode(c.mode, false);
        EXPECT_EQ(IsCovered(Draw(mesh, c.pass), 40, 60), c.drawn);
    }
    mesh.SetMode(Material::MODE_NORMAL, false);
    mesh.GetMaterial()->SetAlpha(1.0f);
    mesh.SetVisible(false);
    EXPECT_FALSE(IsCovered(Draw(mesh, SceneObject::RENDER_SHADOW_MAP), 40, 60));
}

TEST_F(MatMeshRenderGLTest, ASelectedMeshIsOverlaidUnlessDrawnBlackWithoutTextures)
{
    MeshScene scene = Roof(false);
    MatMesh& mesh = scene.Mesh();
    mesh.GetMaterial()->SetBaseColor(vec4(1, 0, 0, 1));
    const vec4 overlay = ColorAndStyle::GetInstance()->SelectedOverlayColor;
    const QorTestSupport::Rgba8 red{255, 0, 0, 255};
    const QorTestSupport::Rgba8 marked{static_cast<unsigned char>(overlay.x * 255 + 0.5f),
                                       static_cast<unsigned char>(overlay.y * 255 + 0.5f),
                                       static_cast<unsigned char>(overlay.z * 255 + 0.5f), 255};
    struct Case {
        const char* name;
        bool selected;
        MatShapeRenderMode mode;
        bool useTexture;
        QorTestSupport::Rgba8 expected;
    };
    const Case cases[] = {
        {"not selected", false, MATSHAPE_RENDER_FILLED, false, red},
        {"selected", true, MATSHAPE_RENDER_FILLED, false, marked},
        {"selected, black, no textures", true, MATSHAPE_RENDER_PATTERN_BLACK, false, red},
        {"selected, black, textures", true, MATSHAPE_RENDER_PATTERN_BLACK, true, marked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.selected)
            mesh.Select();
        else
            mesh.Unselect();
        const auto pixels = Draw(mesh, SceneObject::RENDER_OPAQUE_OBJECTS, c.mode, c.useTexture);
        const QorTestSupport::Rgba8 p = PixelAt(pixels, 40, 60);
        EXPECT_EQ(int(p.r), int(c.expected.r));
        EXPECT_EQ(int(p.g), int(c.expected.g));
        EXPECT_EQ(int(p.b), int(c.expected.b));
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
}

TEST_F(MatMeshRenderGLTest, SilhouetteEdgesLieBetweenFacesTurnedToAndFromTheEye)
{
    struct Case {
        const char* name;
        bool folded;
        bool shared;
    };
    const Case cases[] = {{"folded: the shared edge is drawn", true, true},
                          {"flat: nothing is drawn", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshScene scene = Roof(c.folded);
        Clear();
        scene.Mesh().RenderSilhouette(mat4(), vec4(1, 1, 1, 1));
        const auto pixels = ReadPixels();
        if (c.folded)
            WriteFramePicture(pixels, kSize, "MatMeshSilhouette.png");
        EXPECT_EQ(CountCovered(pixels, 56, 40, 63, 80) > 0, c.shared);
        // Boundary edges (here the one from (20, 60) to (60, 20)) are never silhouettes.
        EXPECT_EQ(CountCovered(pixels, 30, 40, 50, 50), 0);
        EXPECT_EQ(scene.Mesh().GetEdgeToTriangleList().size(), 5u);
    }
}

TEST_F(MatMeshRenderGLTest, TheMarkerOfThePickedPointShowsOnASelectedMeshOutsideModes8And9)
{
    // The roof 100 mm in front of a camera at the origin: 4 pixels are 4 mm there.
    MeshScene scene({{20, 60, -100}, {60, 20, -100}, {60, 100, -100}}, {0, 1, 2});
    Camera camera;
    camera.SetWindowSize(0, 0, kSize, kSize);
    camera.SetOrthographicProjection(kSize / 2.0f, kSize / 2.0f);
    MatMesh& mesh = scene.Mesh();
    Library* library = Library::GetInstance();
    const auto marker = [&]() {
        Clear();
        mesh.RenderAdditional(false, &camera, false);
        const auto pixels = ReadPixels();
        return PixelAt(pixels, 45, 60).b > 150 && CountCovered(pixels, 0, 0, kSize, kSize) < 200;
    };
    struct Case {
        const char* name;
        bool selected;
        int mode;
        bool shown;
    };
    const Case cases[] = {
        {"selected", true, 0, true},
        {"not selected", false, 0, false},
        {"main mode 8", true, 8, false},
        {"main mode 9", true, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mesh.Unselect();
        if (c.selected)
            mesh.Select();
        mesh.UpdatePickedInfo(vec3(45, 60, 0), vec3(0, 0, -1), nullptr);
        ASSERT_EQ(mesh.GetPickedTriangleIndex(), 0);
        library->SetMainMode3D(MODE_3D(c.mode));
        EXPECT_EQ(marker(), c.shown);
    }
    library->SetMainMode3D(MODE_3D(0));
}

// The render shape of a garment piece of one triangle over (45, 60), showing its pattern.
class PieceShape : public Shape {
  public:
    explicit PieceShape(Pattern& shown) : pattern(&shown)
    {
        std::vector<vec3> corners = {{20, 60, 0}, {60, 20, 0}, {60, 100, 0}};
        std::vector<unsigned int> triangle = {0, 1, 2};
        Create(3, corners.data(), nullptr, nullptr, {3}, {triangle.data()});
    }
    Pattern* GetPattern() override { return pattern; }
    const Pattern* GetPattern() const override { return pattern; }
    Pattern* pattern;
};

TEST_F(MatMeshRenderGLTest, PaletteModeColoursAPieceByItsPlaceAmongItsParentsChildren)
{
    // The pattern is child 12 of its parent: palette entry 12 mod 10 = 2.
    Transformer parent;
    std::array<Transformer, 12> before;
    for (Transformer& sibling : before)
        parent.AddChild(&sibling);
    Pattern pattern;
    parent.AddChild(&pattern);
    vec3* palette = DefineExternVariables::GetInstance()->m_PatternColors;
    palette[2] = vec3(0, 1, 0);
    palette[3] = vec3(0, 0, 1);

    PieceShape shape(pattern);
    {
        MatShape holder;
        holder.CreateShape(&shape, false);
        holder.CreateMatMesh({-1}, {}, MATMESH_PATTERN, nullptr);
        MatMesh& mesh = *holder.GetMatMeshList()[0];
        mesh.GetMaterial()->SetBaseColor(vec4(1, 0, 0, 1));
        struct Case {
            MatShapeRenderMode mode;
            bool useTexture;
            QorTestSupport::Rgba8 expected;
        };
        const Case cases[] = {
            {MATSHAPE_RENDER_PATTERN_PALETTE, false, {0, 255, 0, 255}},
            {MATSHAPE_RENDER_PATTERN_BLACK, false, {0, 0, 0, 255}},
            {MATSHAPE_RENDER_PATTERN_BLACK, true, {255, 0, 0, 255}},
            {MATSHAPE_RENDER_FILLED, false, {255, 0, 0, 255}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(int(c.mode));
            // A white clear, so that black shows as drawn.
            glClearColor(1, 1, 1, 1);
            const auto pixels = Draw(mesh, SceneObject::RENDER_SHADOW_MAP, c.mode, c.useTexture);
            glClearColor(0, 0, 0, 1);
            const QorTestSupport::Rgba8 p = PixelAt(pixels, 45, 60);
            EXPECT_EQ(int(p.r), int(c.expected.r));
            EXPECT_EQ(int(p.g), int(c.expected.g));
            EXPECT_EQ(int(p.b), int(c.expected.b));
        }

        // A diffuse overlay goes to the material for the draw only.
        Texture overlay(QStringLiteral("no-such-overlay.png"), QString());
        mesh.SetDiffuseOverlyMap(&overlay);
        EXPECT_EQ(overlay.GetReferCount(), 1u);
        Draw(mesh, SceneObject::RENDER_SHADOW_MAP);
        EXPECT_EQ(mesh.GetMaterial()->GetTexture(TEXTURE_TYPE_DIFFUSE_OVERLAY), nullptr);
        EXPECT_EQ(overlay.GetReferCount(), 1u);
        mesh.SetDiffuseOverlyMap(nullptr);
        EXPECT_EQ(overlay.GetReferCount(), 0u);
    }
    parent.DetachAllChildren();
}

TEST_F(MatMeshRenderGLTest, OverlaysHideWithTheirPatternAndButtonHolesWithTheButtons)
{
    Pattern pattern;
    PieceShape shape(pattern);
    MatShape holder;
    holder.CreateShape(&shape, false);
    PrintOverlayMatMesh print(&holder, shape.GetIndexedMesh(0), nullptr, false, false);
    PrintOverlayMatMesh hole(&holder, shape.GetIndexedMesh(0), nullptr, true, false);

    EXPECT_TRUE(IsCovered(Draw(print, SceneObject::RENDER_SHADOW_MAP), 45, 60));
    pattern.SetVisibility3D(false);
    EXPECT_FALSE(IsCovered(Draw(print, SceneObject::RENDER_SHADOW_MAP), 45, 60));

    ClothControllerDisplayState& display = Library::GetInstance()->GetClothDisplayState();
    const auto geometry = [this](MatMesh& mesh) {
        Clear();
        glColor3f(1, 1, 1);
        mesh.RenderGeometryOnlyInMatMesh(false);
        return ReadPixels();
    };
    EXPECT_TRUE(IsCovered(geometry(hole), 45, 60));
    display.ShowButton = false;
    EXPECT_FALSE(IsCovered(geometry(hole), 45, 60));
    EXPECT_TRUE(IsCovered(geometry(print), 45, 60));
    display.ShowButton = true;
}

TEST_F(MatMeshRenderGLTest, AThickStripHidesWithThePatternOfTheLineItFollows)
{
    Pattern pattern;
    pattern.Tessaline::Shape2D::Create({{0, 0}, {100, 0}, {100, 50}, {0, 50}}, nullptr, true, false,
                                       false);
    constexpr int kStitch = ThickParametricLine::THICK_LINE_STITCH;
    auto* line = new ThickParametricLine(false);
    line->SetThickLineType(ThickParametricLine::ThickLineType(kStitch));
    Line* edge = pattern.GetLineList()[0];
    line->Create(&pattern, edge, edge, 0.0f, 1.0f, true);
    pattern.AddToOwnedList(line, kStitch);
    pattern.InsertThickParametricLineList(line, kStitch);
    ThickRegion* region = line->CreateRegion(new ThickRegionProperty(5.0f), 5.0f, false);

    // The strip's own shape belongs to no pattern.
    const vec3 corners[3] = {{20, 60, 0}, {60, 20, 0}, {60, 100, 0}};
    std::vector<unsigned int> triangle = {0, 1, 2};
    Shape shape;
    shape.Create(3, corners, nullptr, nullptr, {3}, {triangle.data()});
    MatShape strip(&shape, nullptr, region);
    ASSERT_EQ(strip.GetThickRegion(), region);
    PrintOverlayMatMesh overlay(&strip, shape.GetIndexedMesh(0), nullptr, false, true);
    PrintOverlayMatMesh* mesh = &overlay;

    EXPECT_TRUE(IsCovered(Draw(*mesh, SceneObject::RENDER_SHADOW_MAP), 45, 60));
    pattern.SetVisibility3D(false);
    EXPECT_FALSE(IsCovered(Draw(*mesh, SceneObject::RENDER_SHADOW_MAP), 45, 60));
}

} // namespace
