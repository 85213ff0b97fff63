#include "render/ClothShape.h"

#include "cloth/ClothControllerDisplayState.h"
#include "core/system/Assertion.h"
#include "fabric/FabricShape2D.h"
#include "material/PrintTexture.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "meshing/Mesh2D.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "render/IndexedMesh.h"
#include "render/MatMesh.h"
#include "render/MatShape.h"
#include "render/Source.h"
#include "render/VertexBufferUtility.h"
#include "scene/Controller.h"
#include "sewingstyle/ThickRegion.h"
#include "trim/ButtonHole.h"

#include <algorithm>
#include <numeric>

namespace Tessaline {

namespace {

// The faces of an overlay's render type: 0 both, 1 the front, any other value the back.
int RenderFaceOfOverlayType(int renderType)
{
    return renderType == 0 || renderType == 1 ? renderType : 2;
}

} // namespace

ClothShape::ClothShape(unsigned int count, vec3* positions, vec3* normals, vec2* texCoords,
                       unsigned int* renderToPhysical, unsigned int* renderToPattern,
                       const std::vector<unsigned int>& indexCounts,
                       const std::vector<unsigned int>&,
                       const std::vector<unsigned int*>& indexLists, Mesh2D* mesh2D,
                       Pattern* parentPattern, const std::vector<unsigned int>& quadIndexCounts,
                       const std::vector<unsigned int*>& quadIndexLists, bool isQuadMesh)
{
    Create(count, positions, normals, texCoords, texCoords, renderToPhysical, renderToPattern,
           indexCounts, indexLists, quadIndexCounts, quadIndexLists, isQuadMesh);
    Initialize();
    CreateSub(mesh2D, parentPattern, indexCounts.size() > 1, true);
}

ClothShape::ClothShape(unsigned int count, vec3* positions, vec3* normals, vec2* texCoords,
                       unsigned int*, unsigned int*, const std::vector<unsigned int>& indexCounts,
                       const std::vector<unsigned int>&,
                       const std::vector<unsigned int*>& indexLists, TrianglePoint* points,
                       Mesh2D* mesh2D, Pattern* parentPattern)
{
    Create(count, positions, normals, texCoords, nullptr, nullptr, indexCounts, indexLists, points);
    Initialize();
    CreateSub(mesh2D, parentPattern, indexCounts.size() > 1, true);
}

ClothShape::ClothShape(const ObjLoader& loader, Mesh2D* mesh2D, Pattern* pattern)
{
    Create(loader, false);
    Initialize();
    CreateSub(mesh2D, pattern, false, true);
}

ClothShape::ClothShape(const ObjLoader& loader, ObjMesh& part, Mesh2D* mesh2D, Pattern* pattern)
{
    Create(loader, part);
    CreateSub(mesh2D, pattern, false, true);
}

ClothShape::ClothShape(std::vector<vec3>& positions, std::vector<vec2>& texCoords,
                       std::vector<unsigned int>& indices, Mesh2D* mesh2D, Pattern* pattern)
{
    Create(positions, texCoords, indices);
    CreateSub(mesh2D, pattern, false, false);
}

ClothShape::ClothShape(Shape* other, Mesh2D* mesh2D, Pattern* pattern)
{
    Copy(other);
    Initialize();
    m_ParentPattern = pattern;
    m_Mesh2D = mesh2D;
    UpdateUnifiedTexCoord();
}

ClothShape::~ClothShape()
{
    Clear();
}

void ClothShape::Initialize()
{
    m_IsThick = false;
    m_HalfThickness = nullptr;
    m_HalfThicknessCount = 0;
    m_ParentPattern = nullptr;
    m_Mesh2D = nullptr;
}

void ClothShape::CreateSub(Mesh2D* mesh2D, Pattern* parentPattern, bool isThick,
                           bool makeUnifiedTexCoord)
{
    Initialize();
    m_Mesh2D = mesh2D;
    m_ParentPattern = parentPattern;
    m_IsThick = isThick;
    if (makeUnifiedTexCoord)
        UpdateUnifiedTexCoord();
}

void ClothShape::Clear()
{
    delete[] m_HalfThickness;
    m_HalfThickness = nullptr;
    m_HalfThicknessCount = 0;
}

void ClothShape::SetPosition(unsigned int i)
{
    Shape::SetPosition(i);
    const Source* source = GetSource(i);
    std::vector<unsigned int> identity(source ? source->m_Count : 0);
    std::iota(identity.begin(), identity.end(), 0u);
    SetRenderToPatternPos3DIndex(identity.empty() ? nullptr : identity.data());
}

// ---- the 2D object ----

Pattern* ClothShape::GetPattern()
{
    return dynamic_cast<Pattern*>(m_Mesh2D);
}

const Pattern* ClothShape::GetPattern() const
{
    return dynamic_cast<const Pattern*>(m_Mesh2D);
}

PrintTexture* ClothShape::GetPrintTexture() const
{
    return dynamic_cast<PrintTexture*>(m_Mesh2D);
}

FabricShape2D* ClothShape::GetFabricShape2D() const
{
    return dynamic_cast<FabricShape2D*>(m_Mesh2D);
}

ButtonHole* ClothShape::GetButtonHole() const
{
    return dynamic_cast<ButtonHole*>(m_Mesh2D);
}

ThickRegion* ClothShape::GetThickRegion() const
{
    return dynamic_cast<ThickRegion*>(m_Mesh2D);
}

// ---- thickness ----

bool ClothShape::IsThick() const
{
    const Pattern* pattern = GetPattern();
    if (pattern && pattern->IsCurvedPattern())
        return false;
    return m_IsThick;
}

void ClothShape::SetHalfThickness(const float* values)
{
    const unsigned int count = GetVertexCount();
    // The array follows the vertex count, so a shape rebuilt with more vertices never
    // writes past it.
    if (!m_HalfThickness || m_HalfThicknessCount != count) {
        delete[] m_HalfThickness;
        m_HalfThickness = new float[count ? count : 1]();
        m_HalfThicknessCount = count;
    }
    if (values)
        std::copy(values, values + count, m_HalfThickness);
}

void ClothShape::MakeThick(const vec3* normals)
{
    tsAssert(m_HalfThickness != nullptr, __FILE__, __LINE__);
    if (!m_HalfThickness || m_HalfThicknessCount != GetVertexCount())
        return;
    PushAlongWorldNormals(normals, m_HalfThickness);
}

// ---- faces ----

bool ClothShape::IsShownThickByGarment() const
{
    const Controller* controller = GetController();
    return controller && controller->GetElementType() == ElementType::ClothController &&
           Library::HasInstance() &&
           Library::GetInstance()->GetClothDisplayState().IsDisplayThickMode();
}

int ClothShape::GetRenderFace() const
{
    if (const PrintTexture* print = GetPrintTexture())
        return IsShownThickByGarment() ? 1 : RenderFaceOfOverlayType(print->GetRenderType());
    if (const ThickRegion* region = GetThickRegion())
        return IsShownThickByGarment() ? 1 : RenderFaceOfOverlayType(region->GetRenderType());
    if (IsThick())
        return 1;
    // A piping pattern shown semi-transparently draws only its front.
    const Pattern* pattern = GetPattern();
    MatShape* matShape = pattern ? pattern->GetMatShape() : nullptr;
    if (!matShape || matShape->GetMatMeshList().empty() || !pattern->IsPipingPattern())
        return 0;
    const MatMesh* front = matShape->GetMatMesh(MATERIAL_FACE_FRONT);
    return front && front->GetMode() == Material::MODE_ALPHA ? 1 : 0;
}

// ---- unified texture coordinates ----

void ClothShape::UpdateUnifiedTexCoord()
{
    const Pattern* pattern = GetPattern();
    const unsigned int n = GetTexCoordCount(0);
    if (!pattern || pattern->IsCurvedPattern() || n == 0) {
        CreateVertexBuffers();
        return;
    }
    tsAssert(GetIndexedMeshCount() > 0, __FILE__, __LINE__);
    const vec2* positions2D = pattern->GetPosition2DArray();
    if (GetIndexedMeshCount() == 0 || !positions2D) {
        CreateVertexBuffers();
        return;
    }

    const vec2 min = pattern->GetBoundingRectangle().min;
    const vec2 size = pattern->GetBoundingRectangle().max - min;
    const unsigned int* toPattern = GetRenderToPatternPos3DIndex();
    auto* unified = new vec2[n];
    for (unsigned int i = 0; i < n; ++i) {
        const vec2& q = positions2D[toPattern ? toPattern[i] : i];
        unified[i] = vec2((q.x - min.x) / size.x, (q.y - min.y) / size.y);
    }

    IndexedMesh* first = GetIndexedMesh(0);
    const auto firstSourceCount = first->GetTexCoordSourceIndexList().size();
    if (GetTexCoordSourceCount() > 2) {
        tsAssert(GetTexCoordCount(2) == n && firstSourceCount == 3, __FILE__, __LINE__);
        std::copy(unified, unified + std::min(n, GetTexCoordCount(2)), GetTexCoord(2));
        delete[] unified;
        VertexBufferUtility::MakeDirtyTextureCoord(this);
    } else {
        tsAssert(firstSourceCount == 2, __FILE__, __LINE__);
        AddSource(new Source(Source::TYPE_VEC2, Source::PURPOSE_UNIFIED_TEXCOORD, n, unified));
        const unsigned int sourceIndex = GetSourceCount() - 1;
        if (first->IsReferedTexCoordIndex() || firstSourceCount == 0)
            first->AddReferedTexCoordIndex(sourceIndex, 0);
        else
            first->AddTexCoordIndex(sourceIndex, 0, first->GetPositionIndex());
    }
    CreateVertexBuffers();
}

} // namespace Tessaline
