// A cloth shape's mesh places the maps of its pattern's or print's material by that shape's
// grain line when it draws with textures placed: a fixture piece of 100 x 100 pixels whose
// texture coordinates run from 0 to 1 across it, textured with four texels across.

#include "PbrProgramTestSupport.h"
#include "support/GLFramebufferFixture.h"

#include "fabric/Fabric.h"
#include "material/FaceMaterial.h"
#include "material/Material.h"
#include "material/PrintTexture.h"
#include "material/Texture.h"
#include "mathsim/mat3.h"
#include "mathsim/mat4.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "pattern/Pattern.h"
#include "render/ClothShape.h"
#include "render/IndexedMesh.h"
#include "render/Texture2DDescription.h"
#include "render/glShader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using QorTestSupport::Rgba8;
using Tessaline::ClothShape;
using Tessaline::Fabric;
using Tessaline::FabricShape2D;
using Tessaline::FaceMaterial;
using Tessaline::MaterialFaceType;
using Tessaline::Pattern;
using Tessaline::PrintTexture;
using Tessaline::Texture;

// The four texels of the texture, left to right.
enum Texel : char { kRed = 'R', kGreen = 'G', kBlue = 'B', kWhite = 'W', kOther = '?' };

char TexelOf(const Rgba8& p)
{
    if (p.r == 255 && p.g == 255 && p.b == 255)
        return kWhite;
    if (p.r == 255 && p.g == 0 && p.b == 0)
        return kRed;
    if (p.r == 0 && p.g == 255 && p.b == 0)
        return kGreen;
    if (p.r == 0 && p.g == 0 && p.b == 255)
        return kBlue;
    return kOther;
}

// A 2D matrix: a turn by degrees and a scale, then a shift.
mat3 Placement(float degrees, float scale, const vec2& shift)
{
    const float radians = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(radians) * scale;
    const float s = std::sin(radians) * scale;
    const float columns[9] = {c, s, 0, -s, c, 0, shift.x, shift.y, 1};
    return mat3(columns);
}

// A texture with no picture stands for the map in the material; the GL texture the test
// binds is what the pixels show.
Texture* NewMap(Tessaline::TextureType type)
{
    auto* map =
        new Texture(Tessaline::Texture2DDescription(4, 1, Tessaline::TEXTURE_FORMAT_RGBA8), -1, 0);
    map->SetTextureType(type);
    return map;
}

class IndexedMeshTexturePlacementGLTest : public QorTestSupport::GLFramebufferTest {
  protected:
    void SetUp() override
    {
        GLFramebufferTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        glDisable(GL_LIGHTING);
        const unsigned char texels[16] = {255, 0, 0,   255, 0,   255, 0,   255,
                                          0,   0, 255, 255, 255, 255, 255, 255};
        glGenTextures(1, &m_TextureName);
        glBindTexture(GL_TEXTURE_2D, m_TextureName);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 4, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    }
    void TearDown() override
    {
        if (m_TextureName) {
            glBindTexture(GL_TEXTURE_2D, 0);
            glDisable(GL_TEXTURE_2D);
            glDeleteTextures(1, &m_TextureName);
        }
        GLFramebufferTest::TearDown();
    }

    // The piece's corners at (0, 0) and (100, 100), texture coordinates (x, y) / 100.
    static std::unique_ptr<ClothShape> NewPiece(Tessaline::Mesh2D* shown, Pattern* parent)
    {
        std::vector<vec3> positions = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
        std::vector<vec2> texCoords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        std::vector<unsigned int> triangles = {0, 1, 2, 0, 2, 3};
        return std::make_unique<ClothShape>(positions, texCoords, triangles, shown, parent);
    }

    // Draws the mesh with a fresh texture matrix and reads the texels shown at five places:
    // four along y = 60 at u = 0.12, 0.37, 0.62, 0.87, and one at (0.45, 0.3).
    std::string DrawAndRead(Tessaline::IndexedMesh& mesh, bool placeTextures)
    {
        Clear();
        glMatrixMode(GL_TEXTURE);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, m_TextureName);
        mesh.Render(0, false, placeTextures, 0, nullptr);
        glDisable(GL_TEXTURE_2D);
        glMatrixMode(GL_TEXTURE);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        const std::vector<Rgba8> pixels = ReadPixels();
        std::string seen;
        for (int x : {12, 37, 62, 87})
            seen += TexelOf(PixelAt(pixels, x, 60));
        seen += TexelOf(PixelAt(pixels, 45, 30));
        return seen;
    }

    unsigned int m_TextureName = 0;
};

// A pattern wearing a fabric whose front material holds a base-colour map.
struct TexturedPattern {
    TexturedPattern() : map(NewMap(Tessaline::TEXTURE_TYPE_BASE_COLOR))
    {
        pattern.SetFabricWithoutUpdate(fabric);
        fabric->SetFaceMaterial(Tessaline::MATERIAL_FACE_FRONT, front);
        front->AddTexture(map.get());
    }
    ~TexturedPattern() { front->DeleteAllTextures(); }

    std::unique_ptr<Texture> map;
    std::shared_ptr<Fabric> fabric = std::make_shared<Fabric>();
    std::shared_ptr<FaceMaterial> front = std::make_shared<FaceMaterial>();
    Pattern pattern;
};

TEST_F(IndexedMeshTexturePlacementGLTest, APatternsTextureIsPlacedByItsGrainLineInItsOwnFrame)
{
    struct Case {
        const char* what;
        mat3 patternMatrix;
        vec2 origin;
        float grainAngle;
        const char* seen;
    } const cases[] = {
        {"no placement", mat3(), {0, 0}, 0, "RGBWG"},
        {"origin a quarter along u", mat3(), {0.25f, 0}, 0, "RRGBR"},
        // A moved and turned piece keeps its texture where its own frame puts it.
        {"moved and turned piece", Placement(90, 1, {30, -20}), {0.25f, 0}, 0, "RRGBR"},
        // Turned by 90 degrees u follows the piece's v: 0.6 along the row, 0.3 below.
        {"grain turned a quarter", mat3(), {0, 0}, 90, "BBBBG"},
        // The pattern's scale reaches its origin: 0.125 twice over.
        {"scaled piece", Placement(0, 2, {0, 0}), {0.125f, 0}, 0, "RRGBR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TexturedPattern piece;
        piece.pattern.SetMatrix(c.patternMatrix);
        piece.pattern.SetSignedTexTranslation(c.origin);
        piece.pattern.SetSignedTexAngle(c.grainAngle);
        std::unique_ptr<ClothShape> shape = NewPiece(&piece.pattern, &piece.pattern);
        ASSERT_GT(shape->GetIndexedMeshCount(), 0u);
        EXPECT_EQ(DrawAndRead(*shape->GetIndexedMesh(0), true), c.seen);
        // Without texture placement the texture lies as its coordinates say.
        EXPECT_EQ(DrawAndRead(*shape->GetIndexedMesh(0), false), "RGBWG");
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
}

TEST_F(IndexedMeshTexturePlacementGLTest, APrintIsPlacedByItsOwnOriginWhateverItsFrame)
{
    const std::unique_ptr<Texture> map(NewMap(Tessaline::TEXTURE_TYPE_BASE_COLOR));
    Pattern carrier;
    PrintTexture print;
    ASSERT_NE(print.GetMaterial(Tessaline::MATERIAL_FACE_FRONT), nullptr);
    print.GetMaterial(Tessaline::MATERIAL_FACE_FRONT)->AddTexture(map.get());
    // A scaled print frame does not scale a print's origin.
    print.SetMatrix(Placement(0, 2, {40, 10}));
    print.SetSignedTexTranslation(vec2(0.25f, 0));
    std::unique_ptr<ClothShape> shape = NewPiece(&print, &carrier);
    EXPECT_EQ(DrawAndRead(*shape->GetIndexedMesh(0), true), "RRGBR");
    print.GetMaterial(Tessaline::MATERIAL_FACE_FRONT)->DeleteAllTextures();
}

TEST_F(IndexedMeshTexturePlacementGLTest, TheFirstFaceWithTexturesGivesTheMaterial)
{
    struct Case {
        const char* what;
        bool frontMap;
        bool backMap;
        const char* seen;
    } const cases[] = {
        {"front textured", true, false, "RRGBR"},
        {"only the back textured", false, true, "RRGBR"},
        {"no face textured", false, false, "RGBWG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TexturedPattern piece;
        if (!c.frontMap)
            piece.front->DeleteAllTextures();
        auto back = std::make_shared<FaceMaterial>();
        piece.fabric->SetFaceMaterial(Tessaline::MATERIAL_FACE_BACK, back);
        if (c.backMap)
            back->AddTexture(piece.map.get());
        piece.pattern.SetSignedTexTranslation(vec2(0.25f, 0));
        std::unique_ptr<ClothShape> shape = NewPiece(&piece.pattern, &piece.pattern);
        EXPECT_EQ(DrawAndRead(*shape->GetIndexedMesh(0), true), c.seen);
        back->DeleteAllTextures();
    }
}

TEST_F(IndexedMeshTexturePlacementGLTest, OnlyACoveringMapOfTheTypeIsPlacedWithoutAProgram)
{
    // The texture to transform is the transparency map when there is one, else the last
    // base-colour map; only a placement of its own type moves the GL texture matrix.
    TexturedPattern piece;
    const std::unique_ptr<Texture> normalMap(NewMap(Tessaline::TEXTURE_TYPE_NORMAL_MAP));
    piece.front->AddTexture(normalMap.get());
    piece.pattern.SetSignedTexTranslation(vec2(0.25f, 0));
    std::unique_ptr<ClothShape> shape = NewPiece(&piece.pattern, &piece.pattern);
    EXPECT_EQ(DrawAndRead(*shape->GetIndexedMesh(0), true), "RRGBR") << "placed once";

    const std::unique_ptr<Texture> transparency(NewMap(Tessaline::TEXTURE_TYPE_TRANSPARENCY));
    piece.front->AddTexture(transparency.get());
    EXPECT_EQ(DrawAndRead(*shape->GetIndexedMesh(0), true), "RGBWG")
        << "the transparency map is the one placed, and no pass places it";
    EXPECT_EQ(Tessaline::GetTextureToTransform(piece.front->GetTextureList()), transparency.get());
}

TEST_F(IndexedMeshTexturePlacementGLTest, AShapeOfNoPatternOrPrintPlacesNothing)
{
    TexturedPattern piece;
    piece.pattern.SetSignedTexTranslation(vec2(0.25f, 0));
    // The pattern is only the parent: the shape shows a plain mesh.
    Tessaline::Mesh2D plain;
    std::unique_ptr<ClothShape> shape = NewPiece(&plain, &piece.pattern);
    EXPECT_EQ(DrawAndRead(*shape->GetIndexedMesh(0), true), "RGBWG");
}

// With a program the placement goes into the program's matrix of each enabled map type.
class IndexedMeshProgramPlacementGLTest : public IndexedMeshTexturePlacementGLTest {
  protected:
    void SetUp() override
    {
        IndexedMeshTexturePlacementGLTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_Program = RenderTestSupport::BeginPbrProgram();
        ASSERT_NE(m_Program, nullptr);
    }
    void TearDown() override
    {
        RenderTestSupport::EndPbrProgram(m_Program);
        IndexedMeshTexturePlacementGLTest::TearDown();
    }
    mat4 ProgramMatrix(const char* name)
    {
        mat4 m;
        m_Program->getUniformfv(name, m.m);
        return m;
    }

    zaz::glShader* m_Program = nullptr;
};

TEST_F(IndexedMeshProgramPlacementGLTest, EveryEnabledMapTypeTakesThePlacement)
{
    TexturedPattern piece;
    const std::unique_ptr<Texture> normalMap(NewMap(Tessaline::TEXTURE_TYPE_NORMAL_MAP));
    const std::unique_ptr<Texture> roughness(NewMap(Tessaline::TEXTURE_TYPE_GLOSSINESS));
    piece.front->AddTexture(normalMap.get());
    piece.front->AddTexture(roughness.get());
    piece.pattern.SetMatrix(Placement(30, 1, {5, 5}));
    piece.pattern.SetSignedTexTranslation(vec2(0.25f, 0.5f));
    piece.pattern.SetSignedTexAngle(90);
    // The base-colour and normal maps are enabled, with a scale of 2 already in the
    // base-colour matrix; the roughness map is not.
    mat4 doubled;
    doubled.set_scale(vec3(2, 2, 1));
    m_Program->SetUniformTextureUnit(Tessaline::TEXTURE_TYPE_BASE_COLOR, 0, doubled);
    m_Program->SetUniformTextureUnit(Tessaline::TEXTURE_TYPE_NORMAL_MAP, 3, mat4());
    m_Program->SetUniformTextureUnit(Tessaline::TEXTURE_TYPE_GLOSSINESS, -1);

    std::unique_ptr<ClothShape> shape = NewPiece(&piece.pattern, &piece.pattern);
    shape->GetIndexedMesh(0)->Render(0, false, true, 0, m_Program);

    // The origin goes to texture (0, 0), one unit along the piece's y to (1, 0); the
    // base-colour map keeps its earlier scale on top.
    struct Probe {
        const char* uniform;
        float scale;
    } const probes[] = {{"matNormal", 1}, {"matGlobal", 2}};
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.uniform);
        const mat4 m = ProgramMatrix(p.uniform);
        const vec3 origin = m * vec3(0.25f, 0.5f, 0);
        const vec3 alongY = m * vec3(0.25f, 1.5f, 0);
        EXPECT_NEAR(origin.x, 0, 1e-5f);
        EXPECT_NEAR(origin.y, 0, 1e-5f);
        EXPECT_NEAR(alongY.x, p.scale, 1e-5f);
        EXPECT_NEAR(alongY.y, 0, 1e-5f);
    }
    int roughnessEnabled = 1;
    m_Program->GetTextureUnits().GetUniformEnable(Tessaline::TEXTURE_TYPE_GLOSSINESS,
                                                  roughnessEnabled);
    EXPECT_EQ(roughnessEnabled, 0);
    const mat4 roughnessMatrix = ProgramMatrix("matGlossiness");
    EXPECT_EQ(roughnessMatrix(0, 3), 0.0f) << "the disabled map keeps its matrix";
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    piece.front->DeleteAllTextures();
}

} // namespace
