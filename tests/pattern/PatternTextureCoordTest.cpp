// How a pattern maps its fabric's texture: the matrices to texture coordinates, the
// coordinates of the 2D mesh and the first placement of a new texture.
#include "PatternFixtures.h"

#include "support/RegistryFixture.h"

#include "fabric/Fabric.h"
#include "material/FaceMaterial.h"
#include "material/MaterialFaceType.h"
#include "material/Texture.h"

#include <QtGui/QImage>

#include <cmath>
#include <memory>

using namespace Tessaline;
using namespace PatternFixtures;

namespace {

constexpr float kTexturePi = 3.14159265f;

vec2 Turned(const vec2& v, float degrees)
{
    const float a = degrees * kTexturePi / 180.0f;
    return vec2(std::cos(a) * v.x - std::sin(a) * v.y, std::sin(a) * v.x + std::cos(a) * v.y);
}

// Texture (u, v) samples, corners and inside.
const vec2 kSamples[] = {{0, 0}, {1, 0}, {0, 1}, {2.5f, -1.5f}, {0.3f, 0.7f}};

} // namespace

class PatternTextureCoordTest : public QorTestSupport::RegistryFixture {
  protected:
    // A picture of 64 by 32 pixels as a texture.
    Texture* NewTexture(const QString& name)
    {
        QImage image(64, 32, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        const QString path = WorkFolder() + "/" + name;
        EXPECT_TRUE(image.save(path, "PNG"));
        return library->CreateTexture(path, QString());
    }

    // A piece turned by 40 degrees and moved, wearing a fabric whose front texture is
    // 200 by 100 at 30 degrees, with its grain turned by 15 degrees from the origin
    // (10, 5).
    std::unique_ptr<Pattern> NewPlacedPiece(const std::shared_ptr<Fabric>& fabric)
    {
        auto piece = std::make_unique<Pattern>(Rectangle(300, 200, vec2(50, 80)).points);
        piece->Rotate(40.0f);
        FaceMaterial* front = fabric->GetMaterial(MATERIAL_FACE_FRONT);
        front->LoadTexture(NewTexture("weave.png"), true);
        front->SetTextureSize(vec2(200, 100));
        front->SetTextureAngle(30.0f);
        piece->SetFabric(fabric);
        piece->SetGrainLineAngle(15.0f);
        piece->SetGrainLineTranslation(vec2(10, 5));
        return piece;
    }

    // The world point of texture (u, v) worked from the placement above.
    static vec2 WorldOfTexture(Pattern& piece, const vec2& uv)
    {
        const float angle = piece.GetAngleAtWorld() + 15.0f + 30.0f;
        return piece.GetLtoW() * vec2(10, 5) + Turned(vec2(uv.x * 200, uv.y * 100), angle);
    }
};

TEST_F(PatternTextureCoordTest, PatternMatrixAndMeshCoordinatesInvertThePlacement)
{
    auto fabric = std::make_shared<Fabric>();
    auto piece = NewPlacedPiece(fabric);
    ASSERT_GT(std::fabs(piece->GetAngleAtWorld()), 1.0f) << "the piece must be turned";

    std::vector<vec2> positions;
    for (const vec2& uv : kSamples)
        positions.push_back(WorldOfTexture(*piece, uv));
    std::vector<vec3> positions3D(positions.size());
    std::vector<unsigned> triangles = {0, 1, 2, 2, 3, 4};
    piece->MakeMesh(positions3D, positions, triangles);

    const mat3 toTexture = piece->GetInvTexTransformMatrixForPattern(MATERIAL_FACE_FRONT);
    const mat3 toTextureConst =
        static_cast<const Pattern&>(*piece).GetConstInvTexTranfMatrixForPattern(
            MATERIAL_FACE_FRONT);
    const std::unique_ptr<vec2[]> coordinates(piece->ComputeTextureCoord(MATERIAL_FACE_FRONT));
    ASSERT_NE(coordinates, nullptr);
    for (size_t i = 0; i < positions.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectNear(toTexture * positions[i], kSamples[i], 1e-4f);
        ExpectNear(toTextureConst * positions[i], kSamples[i], 1e-4f);
        ExpectNear(coordinates[i], kSamples[i], 1e-4f);
    }
}

// The render meshes lie in the piece's rotation-and-translation frame: a world point seen
// from there maps to the same texture coordinates.
TEST_F(PatternTextureCoordTest, RenderMeshMatrixWorksInThePieceFrame)
{
    auto fabric = std::make_shared<Fabric>();
    auto piece = NewPlacedPiece(fabric);
    const mat3 toWorld = piece->GetLtoW();
    const vec2 frameOrigin(toWorld(0, 2), toWorld(1, 2));
    const mat3 toTexture = piece->GetInvTexTransformMatrixForMatMesh(MATERIAL_FACE_FRONT);
    for (const vec2& uv : kSamples) {
        const vec2 inFrame =
            Turned(WorldOfTexture(*piece, uv) - frameOrigin, -piece->GetAngleAtWorld());
        ExpectNear(toTexture * inFrame, uv, 1e-4f);
    }
}

TEST_F(PatternTextureCoordTest, EmptyMeshGivesIdentityAndNoCoordinates)
{
    auto fabric = std::make_shared<Fabric>();
    auto piece = NewPlacedPiece(fabric);
    const mat3 m = piece->GetInvTexTransformMatrixForPattern(MATERIAL_FACE_FRONT);
    for (int i = 0; i < 9; ++i)
        EXPECT_FLOAT_EQ(m[i], mat3::Identity()[i]);
    EXPECT_EQ(piece->ComputeTextureCoord(MATERIAL_FACE_FRONT), nullptr);
}

// A new front texture is laid out at its real size, centred on the texture-loading centre
// and turned with the piece; a back texture keeps the placement of a front texture that
// shows a picture, and is centred like a front one when there is none.
TEST_F(PatternTextureCoordTest, NewTextureIsCentredUnlessTheFrontShowsOne)
{
    auto fabric = std::make_shared<Fabric>();
    auto piece = NewPlacedPiece(fabric);
    FaceMaterial* front = fabric->GetMaterial(MATERIAL_FACE_FRONT);
    Texture* frontTexture = front->GetTexture(TEXTURE_TYPE_BASE_COLOR);
    piece->SetTextureInitInfo(MATERIAL_FACE_FRONT, frontTexture);
    // The real size of the 64 x 32 picture, in millimetres at its resolution.
    const vec2 real = frontTexture->GetRealSize();
    ExpectNear(real, vec2(64, 32) * (1000.0f / frontTexture->GetDpiX()), 1e-4f);
    ExpectNear(front->GetTextureSize(), real, 1e-6f);
    const vec2 centred =
        piece->GetCenterForTextureLoading() + Turned(real * -0.5f, piece->GetAngleAtWorld());
    ExpectNear(piece->GetLtoW() * piece->GetGrainLineTranslation(), centred, 1e-3f);

    const auto back = std::make_shared<FaceMaterial>();
    fabric->SetFaceMaterial(MATERIAL_FACE_BACK, back);
    Texture* backTexture = NewTexture("lining.png");
    back->LoadTexture(backTexture, false);
    piece->SetGrainLineTranslation(vec2(7, 7));
    piece->SetTextureInitInfo(MATERIAL_FACE_BACK, backTexture);
    ExpectNear(piece->GetGrainLineTranslation(), vec2(7, 7), 1e-6f);
    // The size is taken all the same.
    ExpectNear(back->GetTextureSize(), real, 1e-6f);

    auto plain = std::make_shared<Fabric>();
    Pattern bare(Rectangle(100, 100).points);
    bare.SetFabric(plain);
    const auto plainBack = std::make_shared<FaceMaterial>();
    plain->SetFaceMaterial(MATERIAL_FACE_BACK, plainBack);
    Texture* only = NewTexture("only.png");
    plainBack->LoadTexture(only, false);
    bare.SetTextureInitInfo(MATERIAL_FACE_BACK, only);
    ExpectNear(bare.GetLtoW() * bare.GetGrainLineTranslation(),
               bare.GetCenterForTextureLoading() + real * -0.5f, 1e-3f);
}
