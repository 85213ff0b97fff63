#pragma once
// A text memo on a pattern piece (ElementType::Annotation2D, "Annotation_<id>"): a shape
// without points or lines, a child of its pattern, holding a possibly multi-line text at a
// position in the pattern's frame and the triangle of the pattern's 2D mesh it sits on.
//
// This holds the memo's values, its anchoring and its variant-map record; drawing, picking
// and the legacy record belong to the annotation subsystem and are not here yet.

#include "shape/Shape2D.h"

#include <QtCore/QString>

class TSVariantMap;

namespace Tessaline {

class Pattern;

class Annotation2D : public Shape2D {
  public:
    // An empty memo of the pattern (the readers fill it afterwards).
    explicit Annotation2D(Pattern* pattern);
    // A memo with text at a world position (taken into the pattern's frame) and of a type.
    Annotation2D(Pattern* pattern, const QString& text, const vec2& worldPosition, int type);
    ~Annotation2D() override;

    const QString& GetText() const { return m_Text; }
    // The width is not measured again.
    void SetText(const QString& text) { m_Text = text; }
    unsigned int GetFontSize() const { return m_FontSize; }
    // Stores the size and measures the width again.
    void SetFontSize(unsigned int size);
    int GetWidth() const { return m_Width; }
    void SetWidth(int width) { m_Width = width; }
    int GetHeight() const { return m_Height; }
    void SetHeight(int height) { m_Height = height; }
    const vec2& GetPosition() const { return m_Position; }
    void SetPosition(const vec2& position) { m_Position = position; }
    int GetType() const { return m_Type; }
    void SetType(int type) { m_Type = type; }
    int GetMeshTriangleIndex() const { return m_MeshTriangleIndex; }
    const vec2& GetBarycentricAnchor() const { return m_AB; }

    // The width of the text in pixels in the memo font at the font size.
    void UpdateWidth();
    // The first triangle of the mesh holding the memo's world position becomes its anchor,
    // with the first two barycentric weights; -1 when none holds it (the weights stay).
    void UpdatePositionInTriangleCoordinate(const vec2* vertices, unsigned int triangleCount,
                                            const unsigned int* triangleIndices);

    // "qsText", "v2Position", "v2AB", "iMeshTriangleIndex", "iMemoType", "iWidth",
    // "iHeight", "iFontSize", "mapTransformer2D".
    void SavePac(TSVariantMap& map);
    // A missing key keeps its field; the width is measured again afterwards.
    void LoadPac(const TSVariantMap& map, unsigned int version);

  private:
    // Element type, name and the defaults.
    void Init();
    // Anchors the memo on the pattern's 2D mesh.
    void Create(Pattern* pattern);

    QString m_Text;
    vec2 m_Position;
    vec2 m_AB;
    int m_MeshTriangleIndex = -1;
    int m_Type = 1;
    int m_Width = 10;
    int m_Height = 10;
    unsigned int m_FontSize = 10;
};

} // namespace Tessaline
