// SeamLinePair: the rendering interfaces of the 3D seam strip (positions in vertex buffer 0,
// texture coordinates in vertex buffer 3, 32-bit indices), with client arrays when vertex
// buffer objects are off.
#include "sewing/SeamLinePair.h"

#include "core/system/Assertion.h"
#include "pattern/Pattern.h"
#include "render/GraphicOptions.h"
#include "render/MatShape.h"
#include "render/Shape.h"
#include "render/VertexBufferUtility.h"
#include "render/IndexBuffer.h"
#include "render/TwoDimensionalViewContextScope.h"
#include "render/VertexBuffer.h"
#include "render/VertexBuffers.h"

#include <GL/glew.h>

namespace Tessaline {

namespace {

constexpr const char* kSeamLinePairRenderFile = "SeamLinePairRender.cpp";
// The strip lies this far (mm) above the cloth along the vertex normals.
constexpr float kStripLift = 0.5f;

// A pair's strip takes two vertices per mesh point of seam line 0.
int StripVertexCount(const SeamLine& line)
{
    return int(2 * line.GetMeshPointIndexList().size());
}

} // namespace

void SeamLinePair::InitializeRendering()
{
    const size_t points = m_SeamLine0.GetMeshPointIndexList().size();
    if (points < 2)
        return;
    const size_t vertices = 2 * points;
    m_pStripPositions = std::make_unique<vec3[]>(vertices);
    m_pStripTexCoords = std::make_unique<vec2[]>(vertices);
    m_pStripIndices = std::make_unique<uint32_t[]>(vertices);
    for (size_t i = 0; i < vertices; ++i)
        m_pStripIndices[i] = uint32_t(i);
    DeleteVBO();
    CreateVBO();
}

void SeamLinePair::UpdateRenderPosition(Texture* texture)
{
    if (!texture)
        return;
    const Pattern* p0 = m_SeamLine0.GetPattern();
    const Pattern* p1 = m_SeamLine1.GetPattern();
    if (p0 && p1 && !p0->IsHalfThickness() && !p1->IsHalfThickness())
        return;
    const std::vector<uint32_t>& list0 = m_SeamLine0.GetMeshPointIndexList();
    const std::vector<uint32_t>& list1 = m_SeamLine1.GetMeshPointIndexList();
    if (list0.empty() || list1.empty() || !m_pStripPositions || !m_pStripTexCoords ||
        !m_pStripIndices)
        return;
    // An inner-shape side 0 draws along its pattern partner when the lists match.
    const bool useSide1 = !dynamic_cast<Pattern*>(m_SeamLine0.GetShape2D()) &&
                          dynamic_cast<Pattern*>(m_SeamLine1.GetShape2D()) &&
                          list0.size() == list1.size();
    const Pattern* pattern = useSide1 ? p1 : p0;
    const std::vector<uint32_t>& idx = useSide1 ? list1 : list0;
    const size_t n = idx.size();
    for (size_t i = 0; i < n; ++i) {
        m_pStripTexCoords[2 * i] = vec2(0.0f, 0.0f);
        m_pStripTexCoords[2 * i + 1] = vec2(1.0f, 1.0f);
    }
    const MatShape* matShape = pattern ? pattern->GetMatShape() : nullptr;
    tsAssert(matShape && matShape->GetShape(), kSeamLinePairRenderFile, __LINE__);
    if (!matShape || !matShape->GetShape() || n == 1)
        return;
    const vec3* p = matShape->GetShape()->GetPosition();
    const vec3* normals = matShape->GetShape()->GetNormal();
    if (!p || !normals)
        return;
    vec3 previousSide;
    for (size_t i = 1; i < n; ++i) {
        vec3 edge = p[idx[i]] - p[idx[i - 1]];
        edge.normalize();
        const vec3 side = cross(edge, normals[idx[i - 1]]);
        vec3 startSide = side;
        if (i > 1) {
            startSide = side + previousSide;
            startSide.normalize();
        }
        const vec3 centre = p[idx[i - 1]] + normals[idx[i - 1]] * kStripLift;
        m_pStripPositions[2 * (i - 1)] = centre + startSide;
        m_pStripPositions[2 * (i - 1) + 1] = centre - startSide;
        if (i == n - 1) {
            const vec3 end = p[idx[i]] + normals[idx[i]] * kStripLift;
            m_pStripPositions[2 * i] = end + side;
            m_pStripPositions[2 * i + 1] = end - side;
        }
        previousSide = side;
    }
    if (m_pVertexBuffers) {
        VertexBufferUtility::MakeDirtyPosition(this);
        VertexBufferUtility::MakeDirtyTextureCoord(this);
        VertexBufferUtility::MakeDirtyIndex(this);
    }
}

const char* SeamLinePair::GetRenderObjectName() const
{
    tsAssert(false, kSeamLinePairRenderFile, __LINE__);
    return "";
}

void SeamLinePair::SetRenderObjectName(const char*)
{
    tsAssert(false, kSeamLinePairRenderFile, __LINE__);
}

void SeamLinePair::MakeDirtyVBO()
{
    tsAssert(false, kSeamLinePairRenderFile, __LINE__);
}

void SeamLinePair::CleanUpVBO()
{
    tsAssert(false, kSeamLinePairRenderFile, __LINE__);
}

void SeamLinePair::CopyNormalBuffer(int, int, int, void*)
{
    tsAssert(false, kSeamLinePairRenderFile, __LINE__);
}

void SeamLinePair::CopyColorBuffer(int, int, int, void*)
{
    tsAssert(false, kSeamLinePairRenderFile, __LINE__);
}

void SeamLinePair::CreateVBO()
{
    if (!GraphicOptions::GetInstance()->GetUseVBO())
        return;
    TwoDimensionalViewContextScope context;
    tsAssert(m_pVertexBuffers == nullptr, kSeamLinePairRenderFile, __LINE__);
    const int vertices = StripVertexCount(m_SeamLine0);
    if (m_pVertexBuffers || vertices == 0)
        return;
    m_pVertexBuffers = VertexBuffers::Create();
    m_pVertexBuffers->SetVertexBuffer(
        LOCATION_POSITION, VertexBuffer::Create(vertices * int(sizeof(vec3)), COMPONENT_FLOAT));
    m_pVertexBuffers->SetVertexBuffer(
        LOCATION_TEXCOORD0, VertexBuffer::Create(vertices * int(sizeof(vec2)), COMPONENT_FLOAT));
    m_pVertexBuffers->SetIndexBuffer(
        IndexBuffer::Create(vertices * int(sizeof(uint32_t)), COMPONENT_UNSIGNED_INT));
}

void SeamLinePair::DeleteVBO()
{
    // A set made while buffer objects were on is freed even after they were switched off.
    delete m_pVertexBuffers;
    m_pVertexBuffers = nullptr;
}

void SeamLinePair::CopyPositionBuffer(int componentCount, int componentSize, int offset, int count,
                                      void* data)
{
    if (!data)
        return;
    float* start = static_cast<float*>(data) + offset;
    if (m_pVertexBuffers) {
        if (VertexBuffer* buffer = m_pVertexBuffers->GetVertexBuffer(LOCATION_POSITION))
            buffer->CopyFromSystemMemory(start, 0, componentCount * componentSize * count);
        return;
    }
    glVertexPointer(componentCount, GL_FLOAT, 0, start);
}

void SeamLinePair::CopyTextureBuffer(int componentSize, int offset, int count, void* data)
{
    if (!data)
        return;
    constexpr int kTexCoordComponents = 2;
    float* start = static_cast<float*>(data) + offset;
    if (m_pVertexBuffers) {
        if (VertexBuffer* buffer = m_pVertexBuffers->GetVertexBuffer(LOCATION_TEXCOORD0)) {
            buffer->CopyFromSystemMemory(start, 0, kTexCoordComponents * componentSize * count);
            m_pVertexBuffers->SetActiveTextureCoord(0, buffer);
        }
        return;
    }
    glTexCoordPointer(kTexCoordComponents, GL_FLOAT, 0, start);
}

void SeamLinePair::DoDraw(unsigned int mode, unsigned int first, unsigned int count,
                          unsigned int* indices)
{
    if (!indices)
        return;
    if (!m_pVertexBuffers) {
        glDrawElements(mode, GLsizei(count), GL_UNSIGNED_INT, indices + first);
        return;
    }
    m_pVertexBuffers->GetIndexBuffer()->CopyFromSystemMemory(indices + first, 0,
                                                             int(count * sizeof(uint32_t)));
    m_pVertexBuffers->Bind(3, false);
    glDrawElements(mode, GLsizei(count), GL_UNSIGNED_INT, nullptr);
    m_pVertexBuffers->UnBind();
}

} // namespace Tessaline
