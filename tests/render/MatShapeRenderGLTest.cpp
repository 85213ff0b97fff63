// A material shape drawing into a frame buffer: garment pieces whose two faces wear
// different fabrics, the wireframe overlay, render modes, the shadow pass, overlays under
// the garment display state, depth offsets and picking names.
#include "MatShapeFixtures.h"

#include "support/GLFramebufferFixture.h"
#include "support/RegistryFixture.h"

#include "cloth/ClothController.h"
#include "cloth/ClothControllerDisplayState.h"
#include "core/system/CommonUtility.h"
#include "fabric/Fabric.h"
#include "material/FaceMaterial.h"
#include "material/Material.h"
#include "material/MaterialFaceType.h"
#include "registry/Library.h"
#include "render/MatMesh.h"
#include "render/MatShape.h"
#include "render/ShaderSources.h"
#include "render/Shape.h"
#include "render/glShader.h"
#include "render/glShaderManager.h"
#include "scene/ElementType.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace Tessaline;
using MatShapeFixtures::FillSquares;
using MatShapeFixtures::GarmentShape;
using QorTestSupport::Rgba8;

namespace {

// Left square faces the viewer, right square shows its back.
const std::vector<vec2> kPieceSquares = {{10, 40}, {70, 40}};
constexpr float kSquareSide = 40.0f;
const std::vector<bool> kPieceRightFlipped = {false, true};

const vec4 kPieceFrontColour(1, 0, 0, 1);
const vec4 kPieceBackColour(0, 0, 1, 1);

bool IsPieceColour(const Rgba8& p, const vec4& c)
{
    const auto near = [](unsigned char v, float f) { return std::abs(v - f * 255.0f) < 2.0f; };
    return near(p.r, c.x) && near(p.g, c.y) && near(p.b, c.z);
}

// The frame, top row first, in the test program's folder of the build tree.
void WriteMatShapePicture(const std::vector<Rgba8>& pixels, int size, const char* fileName)
{
    const QImage image(reinterpret_cast<const uchar*>(pixels.data()), size, size,
                       QImage::Format_RGBA8888);
    const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path();
    ASSERT_TRUE(image.mirrored().save(QString::fromStdString((folder / fileName).string())));
}

} // namespace

class MatShapeRenderGLTest : public QorTestSupport::GLFramebufferTest {
  protected:
    void SetUp() override
    {
        QorTestSupport::GLFramebufferTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_Registry = std::make_unique<QorTestSupport::RegistrySandbox>();
        CommonUtility::EnableThrowWhenAssert(true);
        m_Fabric = std::make_shared<Fabric>();
        m_Fabric->GetMaterial(MATERIAL_FACE_FRONT)->SetBaseColor(kPieceFrontColour);
        m_Pattern.SetFabric(m_Fabric);
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
    }
    void TearDown() override
    {
        m_Objects.clear();
        m_Shapes.clear();
        CommonUtility::EnableThrowWhenAssert(false);
        m_Registry.reset();
        QorTestSupport::GLFramebufferTest::TearDown();
    }

    ClothControllerDisplayState& Display()
    {
        return Library::GetInstance()->GetClothDisplayState();
    }

    // Gives the fabric a back face of its own colour.
    void AddBackFace()
    {
        auto back = std::make_shared<FaceMaterial>();
        back->SetBaseColor(kPieceBackColour);
        m_Fabric->SetFaceMaterial(MATERIAL_FACE_BACK, back);
    }

    // A garment piece of the two squares, one mesh each, wearing the front material and
    // driven by the garment's controller.
    MatShape* NewPiece()
    {
        auto* shape = new GarmentShape();
        shape->pattern = &m_Pattern;
        FillSquares(*shape, kPieceSquares, kSquareSide, kPieceRightFlipped);
        shape->SetController(&m_Controller);
        std::vector<Material*> materials(2, m_Pattern.GetMaterial(MATERIAL_FACE_FRONT));
        return Keep(shape, &materials);
    }

    // A print overlay of the two squares in one colour; a button hole's when buttonHole.
    MatShape* NewOverlay(const vec4& colour, bool buttonHole)
    {
        auto* shape = new GarmentShape();
        if (buttonHole)
            shape->buttonHole = reinterpret_cast<ButtonHole*>(&m_Pattern);
        FillSquares(*shape, kPieceSquares, kSquareSide, kPieceRightFlipped);
        MatShape* object = Keep(shape, nullptr);
        for (MatMesh* mesh : object->GetMatMeshList())
            mesh->GetMaterial()->SetBaseColor(colour);
        return object;
    }

    // A plain object of the two squares in one colour.
    MatShape* NewPlain(const vec4& colour, float z = 0.0f)
    {
        auto* shape = new Shape();
        std::vector<vec2> squares = kPieceSquares;
        FillSquares(*shape, squares, kSquareSide, kPieceRightFlipped);
        if (z != 0.0f) {
            std::vector<vec3> moved(shape->GetPosition(),
                                    shape->GetPosition() + shape->GetVertexCount());
            for (vec3& p : moved)
                p.z = z;
            shape->UpdatePosition(moved.data());
        }
        MatShape* object = Keep(shape, nullptr);
        for (MatMesh* mesh : object->GetMatMeshList())
            mesh->GetMaterial()->SetBaseColor(colour);
        return object;
    }

    MatShape* Keep(Shape* shape, std::vector<Material*>* materials)
    {
        m_Shapes.emplace_back(shape);
        m_Objects.push_back(std::make_unique<MatShape>(shape, materials, false));
        return m_Objects.back().get();
    }

    // The colour in the middle of the left and the right square.
    static Rgba8 Left(const std::vector<Rgba8>& pixels) { return PixelAt(pixels, 22, 52); }
    static Rgba8 Right(const std::vector<Rgba8>& pixels) { return PixelAt(pixels, 82, 52); }

    std::unique_ptr<QorTestSupport::RegistrySandbox> m_Registry;
    ClothController m_Controller;
    std::shared_ptr<Fabric> m_Fabric;
    Pattern m_Pattern;
    std::vector<std::unique_ptr<MatShape>> m_Objects;
    std::vector<std::unique_ptr<Shape>> m_Shapes;
};

TEST_F(MatShapeRenderGLTest, TwoSidedPieceShowsFrontAndBackFabricsUnderItsWireframe)
{
    AddBackFace();
    Display().DisplayMode = 1;
    MatShape* piece = NewPiece();
    ASSERT_TRUE(piece->IsThinDoubleSided());
    const QorTestSupport::GLStateSnapshot before = QorTestSupport::GLStateSnapshot::Take();
    piece->Render(SceneObject::RENDER_ALL_OBJECTS, nullptr);
    // The meshes' materials set the current colour; everything else is as it was.
    QorTestSupport::GLStateSnapshot after = QorTestSupport::GLStateSnapshot::Take();
    after.colour = before.colour;
    QorTestSupport::ExpectSameGLState(before, after);
    GLint polygonModes[2] = {0, 0};
    glGetIntegerv(GL_POLYGON_MODE, polygonModes);
    EXPECT_EQ(polygonModes[0], GL_FILL);
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));

    // The wireframe overlay in white, as the 3D window draws it over the garment.
    glPushAttrib(GL_POLYGON_BIT | GL_CURRENT_BIT);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glColor3f(1, 1, 1);
    piece->RenderWireframe();
    glPopAttrib();
    const std::vector<Rgba8> pixels = ReadPixels();
    WriteMatShapePicture(pixels, kSize, "MatShapeTwoSided.png");

    EXPECT_TRUE(IsPieceColour(Left(pixels), kPieceFrontColour));
    EXPECT_TRUE(IsPieceColour(Right(pixels), kPieceBackColour));
    // The diagonal shared by the two triangles of each square is a white line.
    const auto whiteNear = [&pixels](int x, int y) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (IsPieceColour(PixelAt(pixels, x + dx, y), vec4(1, 1, 1, 1)))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(whiteNear(30, 60));
    EXPECT_TRUE(whiteNear(90, 60));
    EXPECT_TRUE(IsPieceColour(PixelAt(pixels, 60, 60), vec4(0, 0, 0, 1))) << "between the squares";
    // Each mesh wears the front material again.
    for (MatMesh* mesh : piece->GetMatMeshList())
        EXPECT_EQ(mesh->GetMaterial(), m_Pattern.GetMaterial(MATERIAL_FACE_FRONT));
}

TEST_F(MatShapeRenderGLTest, PieceIsDrawnOnceInTheFrontFabricUnlessThinWithTwoFabrics)
{
    struct Case {
        const char* what;
        bool backFace;
        int displayMode;
        bool garmentController;
    };
    const Case cases[] = {
        {"one fabric on both faces", false, 1, true},
        {"thick display", true, 0, true},
        {"no garment controller", true, 1, false},
    };
    for (const Case& c : cases) {
        if (c.backFace)
            AddBackFace();
        Display().DisplayMode = c.displayMode;
        MatShape* piece = NewPiece();
        if (!c.garmentController)
            piece->GetShape()->SetController(nullptr);
        EXPECT_FALSE(piece->IsThinDoubleSided()) << c.what;
        Clear();
        piece->Render(SceneObject::RENDER_ALL_OBJECTS, nullptr);
        const std::vector<Rgba8> pixels = ReadPixels();
        EXPECT_TRUE(IsPieceColour(Left(pixels), kPieceFrontColour)) << c.what;
        EXPECT_TRUE(IsPieceColour(Right(pixels), kPieceFrontColour))
            << c.what << ": both faces shown";
    }
}

TEST_F(MatShapeRenderGLTest, RenderModesPassesAndVisibilityDecideWhatIsDrawn)
{
    struct Case {
        const char* what;
        MatShapeRenderMode mode;
        SceneObject::TransparentObjectRenderMode pass;
        bool renderShadow;
        bool visible;
        bool left;
        bool right;
    };
    const Case cases[] = {
        {"filled", MATSHAPE_RENDER_FILLED, SceneObject::RENDER_ALL_OBJECTS, true, true, true, true},
        {"mode 0", MATSHAPE_RENDER_NONE, SceneObject::RENDER_ALL_OBJECTS, true, true, false, false},
        {"back faces culled", MATSHAPE_RENDER_CULL_BACK, SceneObject::RENDER_ALL_OBJECTS, true,
         true, true, false},
        {"hidden", MATSHAPE_RENDER_FILLED, SceneObject::RENDER_ALL_OBJECTS, true, false, false,
         false},
        {"no shadow: shadow pass", MATSHAPE_RENDER_FILLED, SceneObject::RENDER_SHADOW_MAP, false,
         true, false, false},
        {"no shadow: other pass", MATSHAPE_RENDER_FILLED, SceneObject::RENDER_OPAQUE_OBJECTS, false,
         true, true, true},
        {"shadow pass", MATSHAPE_RENDER_FILLED, SceneObject::RENDER_SHADOW_MAP, true, true, true,
         true},
    };
    for (const Case& c : cases) {
        MatShape* object = NewPlain(vec4(0, 1, 0, 1));
        object->SetRenderMode(c.mode);
        object->SetRenderShadow(c.renderShadow);
        object->SetVisible(c.visible);
        Clear();
        object->Render(c.pass, nullptr);
        const std::vector<Rgba8> pixels = ReadPixels();
        EXPECT_EQ(IsCovered(pixels, 22, 52), c.left) << c.what;
        EXPECT_EQ(IsCovered(pixels, 82, 52), c.right) << c.what;
        EXPECT_FALSE(glIsEnabled(GL_CULL_FACE)) << c.what;
    }
}

TEST_F(MatShapeRenderGLTest, LineModeDrawsFrontFaceOutlinesOnly)
{
    MatShape* object = NewPlain(vec4(0, 1, 0, 1));
    object->SetRenderMode(MATSHAPE_RENDER_WIREFRAME);
    const std::vector<QorTestSupport::FeedbackPrimitive> primitives =
        CaptureFeedback([object] { object->Render(SceneObject::RENDER_ALL_OBJECTS, nullptr); });
    ASSERT_FALSE(primitives.empty());
    for (const auto& primitive : primitives) {
        EXPECT_EQ(primitive.token, static_cast<GLenum>(GL_LINE_TOKEN));
        for (const auto& v : primitive.vertices)
            EXPECT_LE(v[0], 10.0f + kSquareSide + 0.5f) << "an edge of the culled right square";
    }
    GLint polygonModes[2] = {0, 0};
    glGetIntegerv(GL_POLYGON_MODE, polygonModes);
    EXPECT_EQ(polygonModes[0], GL_FILL);
}

TEST_F(MatShapeRenderGLTest, DepthOffsetDrawsTheObjectOverOneAtTheSameDepth)
{
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    MatShape* under = NewPlain(vec4(0, 0, 1, 1));
    MatShape* over = NewPlain(vec4(1, 1, 0, 1));
    for (float offset : {0.0f, 2.0f}) {
        Clear();
        under->Render(SceneObject::RENDER_ALL_OBJECTS, nullptr);
        over->SetZOffSet(offset);
        over->Render(SceneObject::RENDER_ALL_OBJECTS, nullptr);
        const std::vector<Rgba8> pixels = ReadPixels();
        EXPECT_TRUE(
            IsPieceColour(Left(pixels), offset == 0.0f ? vec4(0, 0, 1, 1) : vec4(1, 1, 0, 1)))
            << "offset " << offset;
        EXPECT_FALSE(glIsEnabled(GL_POLYGON_OFFSET_FILL));
    }
}

TEST_F(MatShapeRenderGLTest, GeometryOnlyNamesEveryDrawnMeshAndSkipsFullyTransparentOnes)
{
    MatShape* object = NewPlain(vec4(0, 1, 0, 1));
    MatMesh* left = object->GetMatMeshList()[0];
    MatMesh* right = object->GetMatMeshList()[1];
    const auto namesHit = [object]() {
        std::vector<GLuint> buffer(64, 0);
        glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
        glRenderMode(GL_SELECT);
        glInitNames();
        glPushName(0);
        object->RenderGeometryOnly(false, false);
        const GLint hits = glRenderMode(GL_RENDER);
        std::vector<GLuint> names;
        for (GLint h = 0, i = 0; h < hits; ++h) {
            const GLuint count = buffer[static_cast<std::size_t>(i)];
            names.push_back(buffer[static_cast<std::size_t>(i) + 3 + count - 1]);
            i += 3 + static_cast<GLint>(count);
        }
        return names;
    };
    EXPECT_EQ(namesHit(), (std::vector<GLuint>{left->m_ID, right->m_ID}));
    right->GetMaterial()->SetAlpha(0.0f);
    EXPECT_EQ(namesHit(), (std::vector<GLuint>{left->m_ID}));

    Clear();
    glColor3f(1, 1, 1);
    object->RenderGeometryOnly(false, false, false);
    const std::vector<Rgba8> pixels = ReadPixels();
    EXPECT_TRUE(IsCovered(pixels, 22, 52));
    EXPECT_FALSE(IsCovered(pixels, 82, 52));
}

TEST_F(MatShapeRenderGLTest, FlatOverlayAndGhostLeaveTheStateAsFound)
{
    MatShape* object = NewPlain(vec4(0, 1, 0, 1));
    const QorTestSupport::GLStateSnapshot before = QorTestSupport::GLStateSnapshot::Take();
    object->RenderTransparentOverlay(vec4(1, 0, 1, 1));
    std::vector<Rgba8> pixels = ReadPixels();
    EXPECT_TRUE(IsPieceColour(Left(pixels), vec4(1, 0, 1, 1)));
    EXPECT_TRUE(IsPieceColour(Right(pixels), vec4(1, 0, 1, 1)));
    QorTestSupport::ExpectSameGLState(before, QorTestSupport::GLStateSnapshot::Take());

    Clear();
    mat4 shift;
    shift.m[12] = 5.0f; // moved 5 pixels to the right
    object->RenderGhost(shift);
    pixels = ReadPixels();
    const Rgba8 ghost = Left(pixels);
    EXPECT_FALSE(ghost.IsBlack());
    EXPECT_TRUE(ghost.r == ghost.g && ghost.g == ghost.b) << "grey";
    EXPECT_TRUE(IsCovered(pixels, 10 + static_cast<int>(kSquareSide) + 2, 52))
        << "moved by the matrix";
    EXPECT_FALSE(IsCovered(pixels, 11, 52));
    QorTestSupport::ExpectSameGLState(before, QorTestSupport::GLStateSnapshot::Take());
}

TEST_F(MatShapeRenderGLTest, OverlaysFollowTheGarmentDisplayAndThePass)
{
    struct Case {
        const char* what;
        bool buttonHole;
        bool showButton;
        int displayMode;
        SceneObject::TransparentObjectRenderMode pass;
        bool drawn;
    };
    const Case cases[] = {
        {"print", false, true, 1, SceneObject::RENDER_ALL_OBJECTS, true},
        {"print, buttons hidden", false, false, 1, SceneObject::RENDER_ALL_OBJECTS, true},
        {"print in display mode 2", false, true, 2, SceneObject::RENDER_ALL_OBJECTS, false},
        {"print in the shadow pass", false, true, 1, SceneObject::RENDER_SHADOW_MAP, false},
        {"button hole", true, true, 1, SceneObject::RENDER_ALL_OBJECTS, true},
        {"button hole, buttons hidden", true, false, 1, SceneObject::RENDER_ALL_OBJECTS, false},
        {"button hole in display mode 2", true, true, 2, SceneObject::RENDER_ALL_OBJECTS, false},
    };
    for (const Case& c : cases) {
        Display().ShowButton = c.showButton;
        Display().DisplayMode = c.displayMode;
        MatShape* overlay = NewOverlay(vec4(0, 1, 1, 1), c.buttonHole);
        Clear();
        overlay->Render(c.pass, nullptr);
        const std::vector<Rgba8> pixels = ReadPixels();
        EXPECT_EQ(IsCovered(pixels, 22, 52), c.drawn) << c.what;
        EXPECT_EQ(IsCovered(pixels, 82, 52), c.drawn) << c.what << ": both faces of a garment part";
    }
}

TEST_F(MatShapeRenderGLTest, OverlayInModeThreeIsFilledAndDrawsOverThePieceUnderIt)
{
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    MatShape* piece = NewPiece();
    MatShape* overlay = NewOverlay(vec4(0, 1, 1, 1), false);
    overlay->SetRenderMode(MATSHAPE_RENDER_PATTERN_BLACK);
    piece->Render(SceneObject::RENDER_ALL_OBJECTS, nullptr);
    overlay->Render(SceneObject::RENDER_ALL_OBJECTS, nullptr);
    const std::vector<Rgba8> pixels = ReadPixels();
    EXPECT_TRUE(IsPieceColour(Left(pixels), vec4(0, 1, 1, 1)));
    EXPECT_TRUE(IsPieceColour(Right(pixels), vec4(0, 1, 1, 1)));
    EXPECT_TRUE(IsPieceColour(PixelAt(pixels, 40, 70), vec4(0, 1, 1, 1))) << "filled inside";
}

TEST_F(MatShapeRenderGLTest, OverlayOnAShapeThatIsNoGarmentPartIsAnInternalFailure)
{
    auto* plain = new Shape();
    FillSquares(*plain, kPieceSquares, kSquareSide);
    m_Shapes.emplace_back(plain);
    MatShape object;
    object.CreateShape(plain, false);
    object.CreateMatMesh({-1, -1}, {}, MATMESH_PRINT_OVERLAY, nullptr);
    GLint depth = 0;
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &depth);
    EXPECT_THROW(object.Render(SceneObject::RENDER_ALL_OBJECTS, nullptr), std::exception);
    GLint after = -1;
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &after);
    EXPECT_EQ(after, depth) << "the failure leaves no state pushed";
    EXPECT_EQ(CountCovered(ReadPixels()), 0);
}

TEST_F(MatShapeRenderGLTest, ShaderDepthOffsetIsResetOnlyWhenTheObjectChangedIt)
{
    zaz::glShaderManager::CreateInstance();
    zaz::glShader* program = zaz::glShaderManager::GetInstance()->loadfromMemory(
        zaz::PbrVertexShader, zaz::PbrFragmentShaderV120);
    ASSERT_NE(program, nullptr);
    program->begin();
    struct Case {
        const char* what;
        bool overlay;
        float zOffset;
        SceneObject::TransparentObjectRenderMode pass;
        float after; // the shader's offset after drawing, 5 before
    };
    const Case cases[] = {
        {"no offset", false, 0.0f, SceneObject::RENDER_ALL_OBJECTS, 5.0f},
        {"offset 2", false, 2.0f, SceneObject::RENDER_ALL_OBJECTS, 0.0f},
        {"overlay", true, 0.0f, SceneObject::RENDER_ALL_OBJECTS, 0.0f},
    };
    for (const Case& c : cases) {
        MatShape* object =
            c.overlay ? NewOverlay(vec4(1, 1, 1, 1), false) : NewPlain(vec4(1, 1, 1, 1));
        object->SetZOffSet(c.zOffset);
        program->SetZOffset(5.0f);
        object->Render(c.pass, program);
        float offset = -1.0f;
        program->getUniformfv("positionOffset", &offset);
        EXPECT_EQ(offset, c.after) << c.what;
        EXPECT_FALSE(glIsEnabled(GL_POLYGON_OFFSET_FILL)) << c.what;
    }
    program->end();
    zaz::glShaderManager::GetInstance()->freeAllShaderObject();
    zaz::glShaderManager::DestroyInstance();
}

TEST_F(MatShapeRenderGLTest, ExtraMarksAndWireframeLeaveTheStateAsFound)
{
    MatShape* object = NewPlain(vec4(1, 1, 1, 1));
    glEnable(GL_LIGHTING);
    glLineWidth(3.0f);
    glPointSize(5.0f);
    const QorTestSupport::GLStateSnapshot before = QorTestSupport::GLStateSnapshot::Take();
    object->RenderAdditional(false, nullptr, false);
    object->RenderWireframe();
    QorTestSupport::ExpectSameGLState(before, QorTestSupport::GLStateSnapshot::Take());
    EXPECT_FALSE(glIsEnabled(GL_POLYGON_OFFSET_LINE));
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_NORMAL_ARRAY));
    glDisable(GL_LIGHTING);

    // A hidden object draws no wireframe.
    object->SetVisible(false);
    Clear();
    object->RenderWireframe();
    EXPECT_EQ(CountCovered(ReadPixels()), 0);
    object->SetVisible(true);
    object->RenderWireframe();
    EXPECT_GT(CountCovered(ReadPixels()), 0);
}
