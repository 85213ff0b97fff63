#pragma once
// A pattern piece taken from a 3D mesh rather than cut from a flat outline: a part of an
// imported model, a flattened region of the garment, a glued trim or the body of a button
// head. It keeps 3D triangles of its own and a 2D mesh of three 2D vertices per 3D
// triangle (vertices 3t, 3t + 1, 3t + 2 are the flattened corners of 3D triangle t), so it
// keeps the bending rest angles of its source surface. A piece made from a model part also
// holds the material shape that renders the part, shared through its reference count.
//
// Selection is the piece's own flag and its picked vertices: the outline's points and lines
// are never selected.

#include "pattern/Pattern.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Tessaline {

class Shape;

class CurvedPattern : public Pattern {
  public:
    CurvedPattern();
    // The outline from points and point kinds, as a plain pattern builds it.
    CurvedPattern(const std::vector<vec2>& points, const std::vector<int>& kinds);
    // Gives up the material shape's reference; the registry deletes it with the last one.
    ~CurvedPattern() override;

    // No material shape; an existing one is not released.
    void Initialize();

    bool IsCurvedPattern() const override { return true; }

    bool IsSelected() override;
    void Select() override;
    void ForceSelect() override;
    // Also forgets the picked vertices.
    void Unselect() override;
    void UnselectThisElementOnly() override;
    // IsSelected, whatever the flag.
    bool IsSelectedAllPointLine(bool) override;
    // The source mesh's texture coordinates stay.
    void UpdateNormalizedTextureCoord(const MaterialFaceType&) override {}
    // When the 2D mesh holds three vertices per 3D triangle: every triangle with a sewn
    // corner is flattened again from its 3D positions; the others keep their 2D positions.
    void UpdateRestPositionForSeamedVertex() override;

    // The 3D triangles and rest angles, then the pattern's own keys.
    void SavePac(TSVariantMap& map, bool forSimulationPackage) override;
    bool LoadPac(const TSVariantMap& map, const PatternFileLoadOption& option, unsigned int version,
                 unsigned int count1, unsigned int count2, FabricLibrary& library,
                 unsigned int passThrough1, unsigned int passThrough2, unsigned int passThrough3,
                 TS_MessageType messageType, bool savedInHDGarmentMode) override;

    // The render mesh of the model part, for the material shape's export; null and 0
    // without a material shape.
    const vec3* GetPosition() const;
    unsigned int GetVertexCount() const;
    const vec3* GetNormal() const;
    unsigned int GetNormalCount() const;
    const vec2* GetTexCoord(unsigned int set) const;
    unsigned int GetTexCoordCount(unsigned int set) const;

    MatShape* GetCurvedMatShape() const { return m_pMatShape; }
    // Takes one reference of shape (null clears) and makes it the piece's material shape;
    // the former one's reference is given up.
    void SetCurvedMatShape(MatShape* shape);

    // This piece's vertices connected to other (copied).
    void SetConnectedVertexMap(Pattern* other, const std::vector<std::uint32_t>& vertices);
    // The list stored for other; an empty entry is made when there is none.
    std::vector<std::uint32_t>& GetConnectedVertexList(Pattern* other);

  private:
    void ReleaseMatShape();
    // The render geometry of the material shape; null without one.
    const Shape* RenderGeometry() const;
    // The 3D triangle list of the record; false, keeping the piece's triangles, when it
    // names a vertex beyond the vertex count.
    bool LoadTriangles(const TSVariantMap& map);

    MatShape* m_pMatShape = nullptr;
    std::map<Pattern*, std::vector<std::uint32_t>> m_ConnectedVertexMap;
};

} // namespace Tessaline
