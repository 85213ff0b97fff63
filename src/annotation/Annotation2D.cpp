#include "annotation/Annotation2D.h"

#include "core/text/StringIO.h"
#include "pattern/Pattern.h"

#include "mathsim/GeometryBarycentric.h"
#include "mathsim/TSVariantMap.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetrics>

namespace Tessaline {

namespace {

constexpr const char* kTextKey = "qsText";
constexpr const char* kPositionKey = "v2Position";
constexpr const char* kAnchorKey = "v2AB";
constexpr const char* kTriangleKey = "iMeshTriangleIndex";
constexpr const char* kTypeKey = "iMemoType";
constexpr const char* kWidthKey = "iWidth";
constexpr const char* kHeightKey = "iHeight";
constexpr const char* kFontSizeKey = "iFontSize";
constexpr const char* kTransformerKey = "mapTransformer2D";

// The font family the memo text is measured in.
constexpr const char* kMemoFontFamily = "SpoqaHanSans";
constexpr float kAnchorTolerance = 0.000001f;

} // namespace

Annotation2D::Annotation2D(Pattern* pattern)
{
    Init();
    Create(pattern);
}

Annotation2D::Annotation2D(Pattern* pattern, const QString& text, const vec2& worldPosition,
                           int type)
{
    Init();
    m_Text = text;
    SetFontSize(m_FontSize);
    m_Position = pattern ? pattern->GetWtoL() * worldPosition : worldPosition;
    m_Type = type;
    Create(pattern);
}

Annotation2D::~Annotation2D() = default;

void Annotation2D::Init()
{
    Shape2D::Initialize(true, ElementType::Annotation2D);
    SetElementType(ElementType::Annotation2D);
    SetName(QStringLiteral("Annotation_%1").arg(m_ID));
    m_Width = 10;
    m_Height = 10;
    SetFontSize(10);
    m_MeshTriangleIndex = -1;
    m_Type = 1;
}

void Annotation2D::Create(Pattern* pattern)
{
    if (!pattern)
        return;
    UpdatePositionInTriangleCoordinate(pattern->GetPosition2DArray(), pattern->GetTriangleCount2D(),
                                       pattern->GetTriangleToVertexIndex2D());
}

void Annotation2D::SetFontSize(unsigned int size)
{
    m_FontSize = size;
    UpdateWidth();
}

void Annotation2D::UpdateWidth()
{
    QFont font(QString::fromLatin1(kMemoFontFamily));
    font.setPointSize(int(m_FontSize));
    m_Width = QFontMetrics(font).horizontalAdvance(m_Text);
}

void Annotation2D::UpdatePositionInTriangleCoordinate(const vec2* vertices,
                                                      unsigned int triangleCount,
                                                      const unsigned int* triangleIndices)
{
    m_MeshTriangleIndex = -1;
    if (!vertices || !triangleIndices)
        return;
    const vec2 world = GetLtoW() * m_Position;
    for (unsigned int t = 0; t < triangleCount; ++t) {
        const unsigned int* corners = triangleIndices + 3 * t;
        vec3 abc;
        if (!GetSafeBarycentricCoord(vertices[corners[0]], vertices[corners[1]],
                                     vertices[corners[2]], world, kAnchorTolerance, abc))
            continue;
        if (abc.x >= 0 && abc.y >= 0 && abc.z >= 0 && abc.x + abc.y + abc.z <= 1.0f) {
            m_MeshTriangleIndex = int(t);
            m_AB = vec2(abc.x, abc.y);
            return;
        }
    }
}

void Annotation2D::SavePac(TSVariantMap& map)
{
    WriteString(map, kTextKey, m_Text);
    map.addKeyVal(kPositionKey, m_Position);
    map.addKeyVal(kAnchorKey, m_AB);
    map.addKeyVal(kTriangleKey, int32_t(m_MeshTriangleIndex));
    map.addKeyVal(kTypeKey, int32_t(m_Type));
    map.addKeyVal(kWidthKey, int32_t(m_Width));
    map.addKeyVal(kHeightKey, int32_t(m_Height));
    map.addKeyVal(kFontSizeKey, uint32_t(m_FontSize));
    TSVariantMap transformer;
    Transformer2D::Save(transformer);
    map.addKeyVal(kTransformerKey, std::move(transformer));
}

void Annotation2D::LoadPac(const TSVariantMap& map, unsigned int version)
{
    ReadString(map, kTextKey, m_Text);
    map.toVec2(kPositionKey, m_Position);
    map.toVec2(kAnchorKey, m_AB);
    map.toInt(kTriangleKey, m_MeshTriangleIndex);
    map.toInt(kTypeKey, m_Type);
    map.toInt(kWidthKey, m_Width);
    map.toInt(kHeightKey, m_Height);
    map.toUInt(kFontSizeKey, m_FontSize);
    TSVariantMap transformer;
    if (map.toMap(kTransformerKey, transformer))
        Transformer2D::Load(transformer, version);
    UpdateWidth();
}

} // namespace Tessaline
