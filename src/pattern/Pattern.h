#pragma once
// A pattern piece of the garment: a fabric-bearing 2D shape (ElementType::Pattern) whose
// simulation mesh is draped in 3D.
//
// This holds what the scene code reads of a pattern: the frame of a simulated triangle for
// the glue of 3D objects. The pattern's inner shapes, print textures, grain line, physics,
// rendering and records belong to the pattern subsystem and are not here yet.

#include "fabric/FabricShape2D.h"
#include "meshing/UBPList.h"

#include <QByteArray>
#include <QString>

#include <set>
#include <vector>

struct Triangle2D;

namespace Tessaline {

class Pattern : public FabricShape2D {
  public:
    Pattern();
    ~Pattern() override;

    // Element type ElementType::Pattern.
    void Initialize();

    // The rigid matrix taking world coordinates into the frame of the simulated triangle at
    // the barycentric point abc, built from the triangle's current 3D corners (origin at the
    // point, x along the first edge, z along the normal). The identity for a triangle that
    // is not one of the 3D mesh's.
    mat4 GetTriangleWtoL(unsigned int triangle, const vec3& abc) const;

    // Whether the outline and the holes can be triangulated as they are drawn: false when
    // they cross each other (the triangulation would need a point where they meet) or when
    // the outline or a hole is degenerate (flat, collapsed or with repeated points) and,
    // with showMessage, says so.
    bool IsValidToBP(bool showMessage);

    // The kinds of trim pattern; a plain pattern is none of them.
    virtual bool IsZipperTeethPattern() const { return false; }
    virtual bool IsBindingPattern() const { return false; }
    // A piping, zipper-teeth or binding pattern.
    bool IsTrimPattern() const
    {
        return IsPipingPattern() || IsZipperTeethPattern() || IsBindingPattern();
    }

    // The unified boundary points of the outline and the inner shapes (owned).
    UBPList& GetUBPList() { return m_UBPList; }

    // The pattern's inner shapes, in child order.
    std::vector<Shape2D*> GetInnerShapeList() const { return GetInnerShapesOfPattern(); }

    // ---- physics handed to the solver ----
    // Each call sends its value for every simulation triangle of the pattern while a
    // solver exists and the pattern is active. The solver and the per-triangle hand-over
    // come with the garment subsystem, which overrides these; here the pattern keeps what
    // it owns itself (pressure, additional thicknesses) and sends nothing.
    // The fabric's whole physical property (density, thickness, stretch, shear, bending,
    // buckling, damping, friction).
    virtual void UpdatePhysicalProperty() {}
    virtual void SetDensity(float) {}
    virtual void SetIDS(float) {}
    virtual void SetBuLR(float) {}
    virtual void SetBvLR(float) {}
    virtual void SetFriction(float) {}
    virtual void SetBuStiffness(float) {}
    virtual void SetBvStiffness(float) {}
    float GetPressure() const { return m_fPressure; }
    virtual void SetPressure(float pressure) { m_fPressure = pressure; }
    // Extra thickness (mm) added to the fabric's for collision and for rendering; setting
    // one re-applies the pattern's thickness with the current fabric thickness.
    float GetAdditionalCollisionThickness() const { return m_fAdditionalCollisionThickness; }
    virtual void SetAdditionalCollisionThickness(float thickness)
    {
        m_fAdditionalCollisionThickness = thickness;
    }
    float GetAdditionalRenderingThickness() const { return m_fAdditionalRenderingThickness; }
    virtual void SetAdditionalRenderingThickness(float thickness)
    {
        m_fAdditionalRenderingThickness = thickness;
    }
    // The fabric's thickness plus the additional collision thickness (mm).
    float GetCollisionThickness() const;

    // ---- construction and outline lists (added by pbuild) ----
    // Sources: PatternConstruction.cpp (constructors and copies), PatternOutlineLists.cpp
    // (outline point lists, rest and interpolated positions, render-object name),
    // PatternTextureCoord.cpp (texture mapping), PatternPointRegion.cpp (normals and regions
    // around mesh vertices).
    //
    // Every outline-building constructor builds a closed outline that is not a hole, with
    // its local frame placed at the outline, and updates the front texture coordinates
    // last.
    // Straight lines through the points.
    explicit Pattern(const std::vector<vec2>& points);
    // Lines from points and point kinds (0 vertex, 1 to 3 curve control points).
    Pattern(const std::vector<vec2>& points, const std::vector<int>& kinds);
    // Switches off the handle connection of the vertices listed in unconnectedVertices and
    // binds the Bezier handles listed in boundHandles.
    Pattern(const std::vector<vec2>& points, const std::vector<int>& kinds,
            const std::vector<int>& unconnectedVertices, const std::vector<int>& boundHandles);
    // gradingPositions holds the per-size positions of every point; handleConnected, when
    // it has one flag per point of the outline, sets each point's handle connection.
    Pattern(const std::vector<vec2>& points, const std::vector<int>& kinds,
            const std::vector<bool>& handleConnected,
            std::vector<std::vector<vec2>>& gradingPositions, int gradingSize);
    // Marks handle connections and binds handles lying on their vertex.
    Pattern(const std::vector<vec2>& points, const std::vector<int>& kinds,
            std::vector<std::vector<vec2>>& gradingPositions, int gradingSize);
    // A re-imported piece: the outline carrying the lines' and points' grading identities.
    // keepIdentity has no effect yet: the piece is named when it is made.
    Pattern(const std::vector<vec2>& points, const std::vector<int>& kinds,
            const std::vector<CombinationGID>& lineGIDs,
            const std::vector<CombinationGID>& pointGIDs, bool keepIdentity);
    // A piece read from an OBJ model: the outline with its lines' identities, the 2D and 3D
    // meshes over the given positions and triangles, and, when boundaryVertexLists has one
    // entry per outline line, the mesh vertices lying on each line (indices that name no
    // mesh vertex are left out). extraPositions2D is not used.
    Pattern(const std::vector<vec2>& points, const std::vector<int>& kinds,
            const std::vector<CombinationGID>& lineGIDs,
            const std::vector<std::vector<int>>& boundaryVertexLists,
            std::vector<vec3>& positions3D, std::vector<vec2>& positions2D,
            const std::vector<vec2>& extraPositions2D, std::vector<unsigned int>& triangleIndices);
    // A rectangular strip of width by length centred on centre, turned by angle (radians,
    // counter-clockwise); its corners run (-w/2, -l/2), (-w/2, l/2), (w/2, l/2), (w/2, -l/2)
    // before the turn. Only end type 0 builds here: a trim piece with other ends builds
    // itself.
    Pattern(const vec2& centre, float width, float length, float angle, const int& endType);

    // Builds the outline of straight lines through the points (on an empty piece).
    void Create(const std::vector<vec2>& points);
    // Builds the outline from points and kinds, the lines taking the identities in order.
    void Create(const std::vector<vec2>& points, const std::vector<int>& kinds,
                const std::vector<CombinationGID>& lineGIDs);

    // The base size and the grade rule of p.
    void CopyGradingInfo(Pattern* p);
    // This piece's mesh becomes the union of a's and b's meshes, b's 2D positions moved by
    // m and its vertices numbered after a's; nothing when either has no 2D vertices. The 3D
    // positions are joined (b's unmoved) when both pieces hold one per 2D vertex; otherwise
    // the merged piece has none.
    void CopyMeshInfoFromBasePatternsOnMerge(Pattern* a, Pattern* b, const mat3& m);

    unsigned GetDefalutGradingSize() const { return m_DefaultGradingSize; }
    void SetDefaultGradingSize(unsigned size) { m_DefaultGradingSize = size; }
    const QString& GetGradeRuleName() const { return m_GradeRuleName; }
    void SetGradeRuleName(const QString& name) { m_GradeRuleName = name; }

    // Outline point lists; each appends to the caller's vectors. Per outline line in order:
    // its start point, then its control points, each transformed by m, with its point kind
    // in step; a line's end point is the next line's start and is not repeated.
    void GetOutlinePointsWithTransfMat_(std::vector<vec2>& points, const mat3& m,
                                        std::vector<int>& kinds) const;
    void GetOutlineWorldPointList(std::vector<vec2>& points, std::vector<int>& kinds) const;
    void GetOutlineLocalPointList(std::vector<vec2>& points, std::vector<int>& kinds) const;
    // Local positions of the drawn outline: per line its draw-curve points or, for a line
    // without them, its start and end point (so a shared corner is listed twice).
    void GetOutlineLocalPointAsStraightPoint(std::vector<vec2>& points) const;

    // p0 + (p1 - p0) w.x + (p2 - p0) w.y on the triangle's 2D corners; the origin for a
    // triangle that is not the 2D mesh's.
    vec2 GetRestPosition(unsigned triangle, const vec2& w) const;
    // The 3D point at p: p's barycentric weights in the 2D triangle t applied to t's corners
    // in positions3D.
    static vec3 GetInterpolated3DPosition(const vec3* positions3D,
                                          const std::vector<vec2>& positions2D, const Triangle2D& t,
                                          const vec2& p);

    // Texture mapping of a face (front, back or side). The pattern matrix takes world points
    // (the 2D mesh lies in world coordinates) to the face's texture coordinates: texture
    // (u, v) lies at t + R(a) (u w, v h), with t the grain-line origin in world, a the
    // piece's world angle plus its grain angle plus the face texture's angle, and (w, h)
    // the face texture's size. The identity for a mesh without vertices, or when the
    // placement cannot be inverted (a texture of no size).
    mat3 GetInvTexTransformMatrixForPattern(const MaterialFaceType& face);
    mat3 GetConstInvTexTranfMatrixForPattern(const MaterialFaceType& face) const;
    // The same for the render meshes, which lie in the piece's own rotation-and-translation
    // frame: no world angle, the origin brought into that frame.
    mat3 GetInvTexTransformMatrixForMatMesh(const MaterialFaceType& face);
    // One texture coordinate per 2D vertex under the pattern matrix (the caller owns the
    // array); null for a mesh without vertices.
    vec2* ComputeTextureCoord(const MaterialFaceType& face) override;
    // Lays a newly assigned texture out at its real size, centred on the texture-loading
    // centre and turned with the piece. A back or side texture keeps the placement when the
    // front already shows a picture in a texture of the same type. The piece must have a
    // fabric.
    void SetTextureInitInfo(const MaterialFaceType& face, Texture* texture) override;

    // The triangles around each vertex of the mesh, one list per 3D vertex once the mesh's
    // adjacency is built (empty before).
    std::vector<std::vector<unsigned>>& GetVertexTriangleLists() { return m_VertexTriangleLists; }
    const std::vector<std::vector<unsigned>>& GetVertexTriangleLists() const
    {
        return m_VertexTriangleLists;
    }
    // The unit normal of a 3D triangle, (p1 - p0) x (p2 - p0); zero without 3D positions or
    // for a triangle the mesh lacks.
    vec3 ComputeTriangleNormal(unsigned triangle) const;
    // The normalised sum of the normals of the triangles around the vertex; zero for a
    // vertex without triangle lists.
    vec3 ComputeVertexNormal(const int& vertex) const;
    // The vertex normals of the triangle's corners (3D order) blended by the weights
    // (1 - w.x - w.y, w.x, w.y) and normalised; zero for a triangle the mesh lacks.
    vec3 ComputeInterpolatedNormal(const unsigned& triangle, const vec2& w) const;

    // The region shown around picked mesh vertices: for each triangle around a vertex the
    // quadrangle from the vertex through the midpoint of one edge, the triangle's centroid
    // and the midpoint of the other edge, sent as four GL_QUADS vertices (the caller opens
    // GL_QUADS) turning the triangle's way. triangles holds three corner indices per
    // triangle into positions (the 2D or the 3D numbering). Nothing without positions,
    // without one triangle list per 3D vertex, or for a vertex out of range.
    template <typename T>
    void DrawPointRegion(const T* positions, const unsigned* triangles,
                         const std::set<unsigned>& vertices) const;
    template <typename T>
    void DrawPointRegion(const T* positions, const unsigned* triangles, unsigned vertex) const;
    // The regions of the vertices on the 2D mesh.
    void DrawPointRegionOn2D(const std::set<unsigned>& vertices) const;

    // The name the renderer knows the piece by; the pointer stays valid while the name is
    // unchanged.
    const char* GetRenderObjectName() const;
    void SetRenderObjectName(const char* name);

  protected:
    // A recursive selection selects a pattern even when a linked copy or its mirror half
    // is selected already.
    void SelectInRecursion() override;

  private:
    UBPList m_UBPList;
    float m_fPressure = 0.0f;
    float m_fAdditionalCollisionThickness = 0.0f;
    float m_fAdditionalRenderingThickness = 0.0f;

    // ---- construction and outline lists (added by pbuild) ----
    unsigned m_DefaultGradingSize = 0;
    QString m_GradeRuleName;
    QString m_RenderObjectName;
    QByteArray m_RenderObjectNameBytes;
    std::vector<std::vector<unsigned>> m_VertexTriangleLists;
};

} // namespace Tessaline
