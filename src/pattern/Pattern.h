#pragma once
// A pattern piece of the garment: a fabric-bearing 2D shape (ElementType::Pattern) whose
// simulation mesh is draped in 3D, with everything that lives on the piece: its inner shapes,
// its per-piece simulation settings (the PatternDynamicsProperties base), its place on the
// avatar and the caches that tie its 2D mesh to the simulated garment. Inner shapes and
// memos are also children of the piece's transform, so they move with it.
//
// Children are kept twice: the working list holds the current children, the owner list
// (ownership flag set) every child ever attached, so that a child taken off the working list
// by an undoable deletion is still freed, exactly once, with the piece. Readers and copiers
// end by setting the owner list to a copy of the working list.
//
// The members are spread over:
//   Pattern.cpp             initialisation, destruction, child lists, settings and cache
//                           accessors, triangle-list pairs, the steam colours, the
//                           triangle frame
//   PatternRecord.cpp       the garment-file record (SavePac, LoadPac)
//   PatternOutlineCheck.cpp whether the outline and holes can be triangulated, very short
//                           lines
//   PatternRegularMeshGuides.cpp the guide lines of a regular mesh
//   PatternPhysics.cpp      physics and dynamics, merged vertices, collapsed triangles, kinds
//   PatternArrangement.cpp  arrangement in 3D
//   PatternPlacement.cpp    3D placement from the arrangement, rest positions on the mesh
//   PatternAfterMeshing.cpp renewals after meshing and after a change of shape, the reset
//                           of the placement
//   PatternMemos.cpp        memos, draw-curve points, measures, small tests and the
//                           deletion of the inner shapes' decor stitches and puckerings
//   PatternShapeOperations.cpp shape operations over all the pattern's shapes, grading
//                           sizes
//   PatternOutputOutlines.cpp the outer seam allowance and the pattern symbols as
//                           polylines for output
//   PatternRender2D.cpp     drawing in the 2D window
//   PatternMeshing.cpp      the meshing road: boundary points to the 2D mesh
//   PatternBoundaryPointCount.cpp  the segments' boundary point counts, outside segments
//   PatternMeshingTriangleLists.cpp  the edge table and the triangle lists per property
//   PatternVertexBuffers.cpp the vertex buffers and draw calls of the 2D drawing
//   PatternSeamEdges.cpp    the triangles on seam edges and their corners
//   PatternPicking.cpp      which child a pick by the inside finds
//   PatternSeamedVertices.cpp the welded-vertex groups, the solver vertex map, the merged
//                           mesh
//   PatternGraphicsList.cpp the graphics list (prints and buttonholes on the piece)
//   PatternDeleteChildren.cpp deleting the selected inner shapes, graphics and memos
//   PatternMeshTopology.cpp the mesh topology tables walked by the 3D cut-line tools
//   PatternFabricFaces.cpp  whether the piece is drawn with thickness
//   PatternRemovedShapePoints.cpp the boundary points of shapes about to be deleted

#include "annotation/Annotation2DList.h"
#include "avatar/Arrangement.h"
#include "fabric/FabricShape2D.h"
#include "fabric/PatternDynamicsProperties.h"
#include "mathsim/mat4.h"
#include "fabric/PinList.h"
#include "material/PrintTextureList.h"
#include "geometry2d/CombinationGID.h"
#include "meshing/UBPList.h"
#include "pattern/OffsetDirection.h"
#include "pattern/PatternType.h"
#include "scene/TSAABB.h"
#include "render/ICopyVertexBufferHandler.h"
#include "render/IRenderable.h"
#include "render/IndexBuffer.h"
#include "render/VertexBuffer.h"
#include "render/VertexBuffers.h"
#include "shape/Shape2DList.h"

#include "mathsim/HashTable.h"
#include "mathsim/PLIndex.h"
#include "mathsim/Voxel.h"
#include "mathsim/mat3.h"
#include "mathsim/mat4.h"
#include "mathsim/vec4.h"
#include "pattern/SteamTriangle.h"

#include "core/system/TSMessageType.h"

#include <QtCore/QString>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class TSVariantList;
class TSVariantMap;

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <set>
#include <utility>
#include <vector>

class DeforTessal;
class NonlinearStiffness;
struct Triangle2D;
struct triangulateio;

class QPainter;

namespace Tessaline {

class VirtualSeamPointPair;
class SeamLinePairGroupList;

class Arrangement;
class OffsetForPastePattern;
class UndoPatternAndShape;
class UndoShapePointLine;
class Camera;
class Pan;
class ClothController;
class FabricLibrary;
class GradingRuleTable;
class PatternFileLoadOption;
class PatternPhysicalProperty;
class Fabric;
class Line;
class UndoLine;

class Pattern : public FabricShape2D,
                public PatternDynamicsProperties,
                public IRenderable,
                public ICopyVertexBufferHandler {
  public:
    // The result of matching the piece's shape against another piece.
    struct ShapeContextMatching {
        Pattern* matchingPattern = nullptr; // not owned
        mat3 transform;
        std::vector<float> lengthParamList;

        Pattern* GetMatchingPattern() const { return matchingPattern; }
        const std::vector<float>& GetMatchingLengthParamList() const { return lengthParamList; }
    };
    // A partial physical property and the 2D-mesh triangles it applies to.
    using TriangleListPair = std::pair<PatternPhysicalProperty*, std::vector<unsigned int>>;

    Pattern();
    ~Pattern() override;

    // Save and Load name the fabric-shape record; the dynamics record is reached through
    // its base.
    using FabricShape2D::Load;
    using FabricShape2D::Save;

    // Sets every member to its default; unless keepIdentity, the piece is named
    // "Pattern2D_<id>" and registered as a new element. Every constructor calls it.
    void Initialize(bool keepIdentity);

    // ---- kinds of piece (all false here; the derived pieces answer true) ----
    // The piping flag of the shape (set on piping strips).
    virtual bool IsPipingPattern() const { return Shape2D::IsPipingPattern(); }
    virtual bool IsBindingPattern() const { return false; }
    virtual bool IsZipperTeethPattern() const { return false; }
    virtual bool IsCurvedPattern() const { return false; }
    virtual bool IsPatternBlockPattern() const { return false; }
    virtual bool IsDummyPattern() const { return false; }
    // The piece a binding is attached to; none for any other piece.
    virtual Pattern* GetAttachedPattern() const { return nullptr; }
    // A piping, zipper-teeth or binding pattern.
    bool IsTrimPattern() const
    {
        return IsPipingPattern() || IsZipperTeethPattern() || IsBindingPattern();
    }
    // The piece itself.
    Pattern* GetParentPattern() override { return this; }

    // ---- the render object ----
    // "Pattern" followed by a program-wide running number, given at initialisation.
    // The C string stays valid while the name is unchanged.
    virtual const char* GetRenderObjectName() const;
    virtual void SetRenderObjectName(const char* name);
    // The base size and the grade rule of the piece.
    unsigned GetDefalutGradingSize() const { return m_DefaultGradingSize; }
    void SetDefaultGradingSize(unsigned size) { m_DefaultGradingSize = size; }
    const QString& GetGradeRuleName() const { return m_GradeRuleName; }
    void SetGradeRuleName(const QString& name) { m_GradeRuleName = name; }

    // ---- inner shapes ----
    // The pattern's inner shapes, in child order.
    std::vector<Shape2D*> GetInnerShapeList() const { return GetInnerShapesOfPattern(); }
    // The working list and the owner list of inner shapes.
    Shape2DList& GetInnerShapes() { return m_InnerShapeList; }
    const Shape2DList& GetInnerShapes() const { return m_InnerShapeList; }
    Shape2DList& GetInnerShapeOwnerList() { return m_InnerShapeOwnerList; }
    // Attaches shape as a child and appends it to both lists (the piece frees it).
    void AddInnerShape(Shape2D* shape);
    // The owner list becomes a copy of the working list, owning.
    void ResetOwnerLists();

    // ---- memos ----
    // The current memos and the owner list of every memo ever attached.
    Annotation2DList& GetMemoList() { return m_MemoList; }
    const Annotation2DList& GetMemoList() const { return m_MemoList; }
    const Annotation2DList& GetMemoOwnerList() const { return m_MemoOwnerList; }
    // Attaches memo as a child and appends it to both lists (the piece frees it).
    void AddMemo(Annotation2D* memo);

    // ---- pins ----
    // The current pins of the piece and the owner list of every pin ever attached.
    PinList& GetPinList() { return *m_pPinList; }
    const PinList& GetPinList() const { return *m_pPinList; }
    const PinList& GetPinOwnerList() const { return *m_pPinOwnerList; }
    // Appends pin to both lists (the piece frees it).
    void AddPin(Pin* pin);

    // ---- meshing ----
    // The unified boundary points of the outline and the inner shapes (owned).
    UBPList& GetUBPList() { return *m_pUBPList; }
    // The piece's own meshing data, then that of every inner shape of the working list.
    void InitializeMeshingData() override;
    // Empties the topology table and lists, zeroes their count and clears the voxel grid.
    void ClearMeshTopologyInfo();
    // Never below 0.8 mm.
    void SetParticleDistance(float distance);
    float GetParticleDistance() const { return m_ParticleDistance; }
    // On: remembers whether the mesh was in quad mode already and puts it in quad mode.
    // Off: leaves quad mode only when the mesh was not in it before.
    void SetRegularMesh(bool on);
    bool IsRegularMesh() const { return m_bRegularMesh; }
    bool IsFirstMeshing() const { return m_bFirstMeshing; }
    void SetFirstMeshing(bool first) { m_bFirstMeshing = first; }
    bool IsMeshingFailed() const { return m_bMeshingFailed; }
    void InitializeMeshingFlag() { m_bMeshingFailed = false; }
    // Rebuilds the edge table and edge-to-triangle lists of the 2D mesh and, for each 3D
    // vertex, the triangles that use it.
    void SetAdjacentTriangleInfo();
    const HashTable& GetAdjacentTriangleTable() const { return m_AdjacentTriangleTable; }
    const std::vector<std::vector<unsigned int>>& GetVertexTriangleLists() const
    {
        return m_VertexTriangleLists;
    }
    std::vector<std::vector<unsigned int>>& GetVertexTriangleLists()
    {
        return m_VertexTriangleLists;
    }

    // ---- physics settings of the piece ----
    // Copies the settings into the base and hands the thickness and pressure on.
    void SetDynamicsProperties(const PatternDynamicsProperties& properties);
    PatternDynamicsProperties GetDynamicsProperties() const { return *this; }
    bool GetSolidified() const { return IsSolidified(); }
    // u and v shrinkage in percent.
    float GetLuPercentage() const { return GetLu() * 100.0f; }
    float GetLvPercentage() const { return GetLv() * 100.0f; }
    // Whether the piece can carry per-resolution data: not a button head, piping, zipper
    // teeth or binding.
    bool IsResGarmentPossiblePattern() const;
    bool IsReinforced() const { return m_bReinforced; }
    void SetReinforced(bool reinforced) { m_bReinforced = reinforced; }

    // The garment controller that simulates the pattern (not owned); null when none.
    void ConnectToCloth(ClothController* controller) { m_pClothController = controller; }
    ClothController* GetClothController() const { return m_pClothController; }

    // Store, then send.
    void SetLu(float lu);
    void SetLv(float lv);
    void SetLayer(int layer);
    virtual void SetPressure(float pressure);
    // Sends the collision thickness (fabric thickness plus the stored value), not the
    // argument.
    void SetAdditionalCollisionThickness(float thickness) override;

    // Send only: the values live in the fabric.
    virtual void SetDensity(float density);
    void SetSuK(float value, const std::vector<NonlinearStiffness>& curve);
    void SetSvK(float value, const std::vector<NonlinearStiffness>& curve);
    void SetHK(float value, const std::vector<NonlinearStiffness>& curve);
    void SetBuK(float value);
    void SetBvK(float value);
    virtual void SetBuLR(float value);
    virtual void SetBvLR(float value);
    virtual void SetIDS(float value);
    virtual void SetFriction(float value);
    virtual void SetBuStiffness(float value);
    virtual void SetBvStiffness(float value);

    // The fabric's values (0 without fabric).
    float GetDensity() const;
    float GetSuK() const;
    float GetSvK() const;
    float GetHK() const;
    float GetBuK() const;
    float GetBvK() const;
    float GetBuLR() const;
    float GetBvLR() const;
    float GetIDS() const;
    float GetFriction() const;
    float GetBuStiffness() const;
    float GetBvStiffness() const;
    // The fabric's thickness plus the additional rendering thickness (mm).
    float GetRenderingThickness() const;
    // The fabric's thickness plus the additional collision thickness (mm).
    float GetCollisionThickness() const;

    // ---- construction and outline lists ----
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

    float GetAdditionalCollisionThickness() const { return m_AdditionalCollisionThickness; }
    float GetAdditionalRenderingThickness() const { return m_fAdditionalRenderingThickness; }
    // Stores; a connected pattern has its garment refresh the visual thickness.
    virtual void SetAdditionalRenderingThickness(float thickness);
    void SetLuPercentage(float percent);
    void SetLvPercentage(float percent);
    // The solidify settings from the property panel; a connected garment discards its
    // solver, which is rebuilt with the new values at the next simulation start.
    void SetSolidifiedByUI(bool solidified);
    void SetSolidifyIntensityByUI(float intensity);

    // A copy of the fabric's physical property (a default one without fabric).
    PatternPhysicalProperty GetPhysicalProperty() const;
    // The fabric takes the property and hands it to every pattern cut from it.
    void SetPhysicalProperty(const PatternPhysicalProperty& property);

    // Sends the whole physical state of the fabric (a reinforced pattern sends 70000 as
    // both bending stiffnesses), then the regional overrides.
    virtual void UpdatePhysicalProperty();
    // Sends everything the solver holds of the pattern: the physical state, shrinkage,
    // layer, active and freeze state, pressure and solidify.
    void ApplyDynamicsProperties();
    // Inner shapes with a fabric of their own replace the values of the triangles they
    // cover; the triangle-list pairs then raise stiffness and density on theirs.
    void SetPartialPhysicalProperty();
    // Sends the solidify intensity for every triangle while the pattern is solidified.
    void SetSolidified();

    // Active and freeze: the flags, then the material mesh mode. Freezing a connected
    // pattern also deactivates it. The second flags are not used.
    void SetActive(bool active, bool);
    void SetActive(bool active) { SetActive(active, false); }
    void SetFreeze(bool freeze, bool);
    // Mode 4 when forced, else 0 active, 3 frozen, 1 deactivated, on the material shape.
    void UpdateMatMeshMode(bool forced);

    // The signed texture angle (degrees) of the fabric's grain; setting it gives the
    // solver's triangles their new rest terms.
    void SetGrainDirection(float angle);
    float GetGrainDirection() const { return GetSignedTexAngle(); }
    // Rest-shape terms of every simulation triangle from the 2D positions with the
    // pattern's world rotation plus its texture angle (not for a frozen or deactivated
    // pattern).
    void UpdateABCD();

    void AddTriangleListPair(const TriangleListPair& pair);
    void DeleteTriangleListPairs();
    const std::vector<TriangleListPair>& GetTriangleListPairs() const
    {
        return m_TriangleListPairs;
    }

    // Merged vertices: for a class with smallest index r the set of r holds every member
    // (r too) and the set of each other member holds r alone. Meshing sizes the sets.
    std::vector<std::set<unsigned int>>& GetMergedVertexSets() { return m_MergedVertexSets; }
    unsigned int GetSmallestMergedVertexIndex(unsigned int vertex) const;
    // Joins the classes of a and b; returns the representative of the joined class.
    unsigned int MergeVertex(unsigned int a, unsigned int b);
    // Two corners of the triangle resolve to one merged vertex.
    bool IsIndexCollapsedTriangle(unsigned int triangle) const;
    // The 2D triangle's area is below 0.01 mm^2.
    bool IsSmallCollapsedTriangle(unsigned int triangle) const;
    bool HasSmallCollapsedTriangle() const;
    // A side shorter than 0.05 mm or a height below 0.05 mm; a and b receive the two 3D
    // vertices to merge.
    bool IsLongishCollapsedTriangle(unsigned int triangle, unsigned int& a, unsigned int& b) const;
    bool HasLongishCollapsedTriangle() const;
    // a is followed by b in the triangle's cyclic corner order.
    bool IsSameOrder(unsigned int triangle, unsigned int a, unsigned int b) const;

    // The map from the pattern's triangles to the solver's: -1 for a triangle the solver
    // does not hold or one beyond the map.
    void CreateToSimTriangleIndex();
    void ClearToSimTriangleIndex() { m_ToSimTriangleIndex.clear(); }
    bool IsToSimTriangleIndexEmpty() const { return m_ToSimTriangleIndex.empty(); }
    int GetToSimTriangleIndex(unsigned int triangle) const;
    // Sets an unmapped entry of a triangle that is not collapsed; false otherwise.
    bool AddToSimTriangleIndex(unsigned int triangle, int simTriangle);

    // Not a button head, curved, trim, pattern-block or dummy pattern.
    bool IsRealPattern() const;

    // ---- arrangement in 3D (PatternArrangement.cpp) ----
    // The pattern keeps its own copy of the arrangement point it was put on. The float
    // setters store, and with rearrange place the pattern again; type, spiral and
    // reversal setters always place it again; the ...ByProperty reversal setters only
    // store.
    void SetNormalizedArcLength(float value, bool rearrange);
    void SetNormalizedHeight(float value, bool rearrange);
    void SetOffset(float value, bool rearrange);
    float GetNormalizedArcLength() const;
    float GetNormalizedHeight() const;
    float GetOffset() const;
    // Wraps the angle once into [-180, 180].
    void SetArrangementAngleBody(float angle, bool rearrange);
    // The symmetric twin on the symmetric arrangement point takes the opposite angle.
    void SetArrangementAngle(float angle, bool rearrange);
    float GetArrangementAngle() const;
    // The angle truncated toward zero, plus 180 (0 to 360).
    int GetArrangementAngleToPercent() const;
    void SetArrangementAngleToPercent(int percent);
    bool IsSymmetricArrangementSet() const;

    void SetArrangementType(int type);
    void SetArrangementTypeByProperty(int type) { SetArrangementType(type); }
    int GetArrangementType() const;
    int GetArrangementTypeByProperty() const { return GetArrangementType(); }
    void SetArrangementSpiralType(unsigned int type);
    void SetArrangementSpiralTypeByProperty(int type) { SetArrangementSpiralType(unsigned(type)); }
    unsigned int GetArrangementSpiralType() const;
    int GetArrangementSpiralTypeByProperty() const { return int(GetArrangementSpiralType()); }
    void SetArrangementUpDownReverse(bool reverse);
    void SetArrangementLeftRightReverse(bool reverse);
    bool GetArrangementUpDownReverse() const;
    bool GetArrangementLeftRightReverse() const;
    void SetUpDownReverseByProperty(bool reverse);
    void SetLeftRightReverseByProperty(bool reverse);
    bool GetUpDownReverseByProperty() const { return GetArrangementUpDownReverse(); }
    bool GetLeftRightReverseByProperty() const { return GetArrangementLeftRightReverse(); }

    Arrangement& GetArrangementPoint() { return *m_pArrangement; }
    const Arrangement& GetArrangementPoint() const { return *m_pArrangement; }
    QString GetArrangementName() const;
    // With ghostOnly the pattern is left as it is and only the ghost positions are
    // computed for that point; nothing for a button head.
    void SetArrangementPoint(const Arrangement& point, bool ghostOnly, bool rearrange);
    // Takes the point's name, pan, position, offset and spiral type (type, angle and
    // reversals stay) and the offset matrix.
    virtual void SetArrangementPointAndOffsetMatrix(const Arrangement& point, const mat4& offset,
                                                    bool rearrange);
    // Index into the registry's arrangement points; any other index gives the pattern
    // and its twin a fresh default point.
    void SetArrangementPointByProperty(int index);
    // The first registry point named as the pattern's (case ignored); 0xFFFFFFFF when
    // none.
    unsigned int GetArrangementPointByProperty() const;
    // The names of the registry's arrangement points, then "not assigned".
    QStringList GetArrangementItem() const;
    QStringList GetArrangementTypeItem() const;
    QStringList GetArrangementSpiralList() const;
    const mat4& GetOffsetMatrix() const { return m_OffsetMatrix; }
    // One position per 3D vertex for the ghost drawing; null when none.
    const vec3* GetArrangementGhostPositions() const { return m_ArrangementGhostPositions.get(); }
    void DeleteArrangementGhostPositions() { m_ArrangementGhostPositions.reset(); }

    bool IsDraped() const { return m_bDraped; }
    void SetDraped(bool draped) { m_bDraped = draped; }
    void ResetDraping() { m_bDraped = false; }
    // Clears the draped flag and places the pattern from its arrangement again.
    void Rearrange();
    // The same from a fresh arrangement, laid flat.
    void ResetTo2DArrangement();
    // The surface frame of the arrangement point on its pan (the pan widened by the
    // offset); the identity when the registry holds no such pan.
    mat4 GetArrangementMatrix() const;

    // The offset matrix (InitializeOffsetMatrix), then a fresh arrangement point (no pan)
    // (PatternAfterMeshing.cpp).
    virtual void InitializeArrangement();
    // ---- 3D placement (PatternPlacement.cpp) ----
    // One position per 3D vertex into out, from the 2D mesh around the centre of the
    // pattern's own shape: laid out by the offset matrix when the point names no pan of the
    // registry or flat is set, otherwise turned by the point's angle, mirrored by its
    // reversal flags and wrapped onto the pan widened by the point's offset (curved type)
    // or laid on the pan's tangent plane there. A curved pattern keeps its positions.
    virtual void UpdatePosition3D(const Arrangement& point, vec3* out, bool flat);
    // Places the pattern's own 3D positions from its own arrangement point and hands them
    // to its garment.
    virtual void UpdatePosition3DFromInitPlacement(bool flat);
    const std::vector<std::vector<unsigned int>>& GetTriangleListPairVertexLists() const
    {
        return m_TriangleListPairVertexLists;
    }
    const std::vector<std::vector<unsigned int>>& GetTriangleListPairTriangleLists() const
    {
        return m_TriangleListPairTriangleLists;
    }
    // The properties the readers made for the pairs (owned).
    const std::vector<PatternPhysicalProperty*>& GetLoadedPhysicalProperties() const
    {
        return m_LoadedPhysicalProperties;
    }

    // ---- steam ----
    // One colour (0, 0, 0, 0) per 2D vertex.
    void RenewSteamColorBuffer();
    const std::vector<vec4>& GetSteamColorBuffer() const { return m_SteamColorBuffer; }
    const std::vector<int>& GetSteamTriangleIndexList() const { return m_SteamTriangleIndexList; }

    // ---- placement, display and grading state ----
    const Arrangement& GetArrangement() const { return *m_pArrangement; }
    void SetOffsetMatrix(const mat4& matrix) { m_OffsetMatrix = matrix; }
    bool IsVisibility3D() const { return m_bVisible3D; }
    void SetVisibility3D(bool visible) { m_bVisible3D = visible; }
    bool GetSuperimposed() const { return m_bSuperimposed; }
    void SetSuperimposed(bool superimposed) { m_bSuperimposed = superimposed; }
    bool IsSymmetricSewing() const { return m_bSymmetricSewing; }
    void SetSymmetricSewing(bool symmetric) { m_bSymmetricSewing = symmetric; }
    bool IsLinkmarkPattern() const { return m_bLinkmarkPattern; }
    void SetLinkmarkPattern(bool linkmark) { m_bLinkmarkPattern = linkmark; }
    const QString& GetCategoryForDXF() const { return m_CategoryForDXF; }
    void SetCategoryForDXF(const QString& category) { m_CategoryForDXF = category; }
    unsigned int GetQuantityForDXF() const { return m_QuantityForDXF; }
    void SetQuantityForDXF(unsigned int quantity) { m_QuantityForDXF = quantity; }
    // The simulation vertex of each 2D vertex as old files store it; null when none.
    const int* GetLegacySimulationVertexIndex() const
    {
        return m_LegacySimulationVertexIndex.get();
    }
    std::vector<std::pair<Pattern*, vec2>>& GetCutMergeImmigrants() { return m_CutMergeImmigrants; }
    const ShapeContextMatching& GetShapeContextMatching() const { return m_ShapeContextMatching; }

    // ---- picked vertices of the 3D mesh ----
    void InsertPickedVertexIndex(uint32_t vertex) { m_PickedVertexIndexSet.insert(vertex); }
    void ErasePickedVertexIndex(uint32_t vertex) { m_PickedVertexIndexSet.erase(vertex); }
    void TogglePickedVertexIndex(uint32_t vertex);
    bool IsPickedVertexExist(uint32_t vertex) const
    {
        return m_PickedVertexIndexSet.count(vertex) != 0;
    }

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

    // ---- the garment-file record (PatternRecord.cpp) ----
    // Adds the piece's keys to map (which may hold the pattern list's keys already).
    // forSimulationPackage: the garment is written for the simulation package.
    virtual void SavePac(TSVariantMap& map, bool forSimulationPackage);
    // Fills a piece straight from a constructor. A count or index of the record that does
    // not fit what the record or the piece holds refuses the record: a message says so and
    // the answer is false (the caller discards the piece).
    virtual bool LoadPac(const TSVariantMap& map, const PatternFileLoadOption& option,
                         unsigned int version, unsigned int count1, unsigned int count2,
                         FabricLibrary& library, unsigned int passThrough1,
                         unsigned int passThrough2, unsigned int passThrough3,
                         TS_MessageType messageType, bool savedInHDGarmentMode);

    // ---- drawing in the 2D window (PatternRender2D.cpp) ----
    // Bits of the render flags: each switches one layer; the whole set is passed on to the
    // shapes' own drawing.
    static constexpr int kRenderTexturedFill = 1 << 0;
    static constexpr int kRenderMeshWireframe = 1 << 1;
    static constexpr int kRenderInnerShapes = 1 << 9;
    static constexpr int kRenderOutline = 1 << 12;
    static constexpr int kRenderFill = 1 << 15;
    static constexpr int kRenderWhiteFill = 1 << 23;
    static constexpr int kRenderMemosAndSymbols = 1 << 26;
    static constexpr int kRenderOuterSeamAllowance = 1 << 29;

    using Shape2D::Render;
    using Shape2D::RenderQT;
    // The pattern's layers that the flags ask for, in drawing order (fill, mesh, outline,
    // outer seam allowance, symbols, inner shapes); nothing while hidden. showSync picks
    // the synchronisation colours of the plain fill. GL state is restored.
    void Render(int flags, bool showSync, RenderMode mode, Camera* camera);
    virtual void Render(int flags, bool showSync, RenderMode mode, Camera* camera,
                        const GradingRuleTable* table);
    // The mesh as lines (bit 1) and the outline in black; nothing for a trim pattern.
    void RenderGeometryOnly(int flags);
    // The outline on a painter, filled with the synchronisation colour; nothing while
    // hidden.
    void RenderQT(QPainter* painter, bool, bool, bool showSync, RenderMode mode);
    // The link to the next pattern of the instance ring: this pattern's outline in the
    // instance look (unless it has a symmetric partner), then a segment from the next
    // pattern's box centre to this one's. Nothing when the ring holds no other pattern.
    void RenderInstancePan();
    // The same for the symmetric partner, in the symmetric look; nothing without one.
    void RenderSymmetricPan();
    // The name in black, centred on the bounding box by its character count.
    void DisplayPatternName();
    void SetFontSizeForPatternName(unsigned int size);
    void SetFontSizeForLineLength(unsigned int size);

    // ---- outer seam allowance point lists (PatternOutlineLists.cpp) ----
    // Appends, allowance line by allowance line of the outline, the start and end point of
    // every piece of its strip, in world coordinates.
    void GetOuterSeamAllowanceWorldPointList(std::vector<vec2>& points);

    // ---- boundary point counts and outside segments (PatternBoundaryPointCount.cpp) ----
    // Every segment of the outline and of the inner shapes gets length / meshing particle
    // distance points (truncated; at least 1 on a curved line); an outline of one segment
    // gets at least 2 in all, as does an inner shape made of one curved line.
    void ComputeBoundaryPointCount();
    // Marks outside the segments of non-hole inner shapes that lie outside the outline or
    // inside a hole, with their boundary points; points on the outline's and the holes'
    // segments are then set back inside.
    void SetOutsideSegment();

    // ---- meshing road (PatternMeshing.cpp, PatternMeshingTriangleLists.cpp) ----
    // The shape form (one shape's UBPs into a given list) stays visible beside the
    // pattern-wide one.
    using Shape2D::MakeUBPListAndUBPOnSegmentList;
    // Deletes the points and entries of the outline and the inner shapes and remakes them,
    // the outline first, then each inner shape, all into the pattern's UBP list.
    void MakeUBPListAndUBPOnSegmentList();
    // The distance that bounds the triangle size: 700 for a regular mesh (its inner lines
    // make the triangles), otherwise the particle distance.
    float GetMeshingParticleDistance() const;
    // Triangulates the valid boundary points of the outline and the inner shapes into the 2D
    // mesh, places or maps the 3D positions and renews what depends on the mesh. An open
    // outline, fewer than three boundary points, counts that do not match the preparation or
    // a triangulation without triangles set the meshing-failed flag (the last two say so).
    virtual void Meshing(bool mapToPreviousMesh, bool resetArrangement);
    // Triangulates input (area bound from the meshing particle distance, no point on any
    // segment) into the 2D mesh, or converts it to quadrangles when the mesh asks for them;
    // false when the triangulator or the conversion fails.
    virtual bool Make2DMesh(triangulateio& input, const int* shapeTags);
    // Counts, single-precision points and triangles of a triangulator output (last two
    // corners exchanged on a zipper-teeth pattern whose normal is flipped).
    void SetTriangleMeshData(const triangulateio& output);
    // A zipper-teeth strip answers whether it is meshed with reversed winding.
    virtual bool IsNormalFlipped() const { return false; }
    // Adds the boundary segment count of the outline and of every inner shape (the shape
    // form counts one shape alone).
    void GetSegmentCountFromAllUBPOnSegmentList(unsigned& count);
    // The real positions of the valid points in list order, then the segments and shape tags
    // of the outline (tag 1) and of each inner shape (2, 3, ...; negated for a hole, 0 on a
    // cut line); with recordIndices every segment keeps its entries' point indices.
    void FillPointAndSegmentFromUBPAndUBPOnSegment(unsigned& pointCount, unsigned& segmentCount,
                                                   double* points, int* segments, int* shapeTags,
                                                   int& shapeNumber, bool recordIndices);
    // Twenty passes of edge-length smoothing over a triangulator output, from firstPoint on;
    // the values list holds one value per point.
    void SmoothEdgeLengthValue(triangulateio& mesh, unsigned firstPoint);
    std::vector<float>& GetEdgeLengthValues() { return m_SmoothedEdgeLengths; }

    // ---- triangle lists per physical property (PatternMeshingTriangleLists.cpp) ----
    // The edge table (edges numbered as first met, smaller vertex first) and per edge its
    // triangles in ascending order; merged uses the merged vertex numbers and leaves out
    // collapsed triangles and the edges only they used.
    void CreateEdgeHashTableAndEdgeToTriangleInfo(HashTable& table,
                                                  std::vector<std::vector<unsigned>>& edgeTriangles,
                                                  bool merged);
    // A triangle inside insideShape next to the lines of shape, away from the mesh boundary
    // and with sides of at least 0.8 mm; 0xFFFFFFFF when none.
    unsigned FindSeedTriangle(Shape2D* shape, Shape2D* insideShape, const HashTable& table,
                              const std::vector<std::vector<unsigned>>& edgeTriangles) const;
    // Floods from the seed across every edge that is not in boundary and appends the
    // triangles reached.
    void GetInnerShapeTriangleList(Shape2D* shape, Shape2D* insideShape,
                                   const std::set<std::pair<unsigned, unsigned>>& boundary,
                                   HashTable& table,
                                   std::vector<std::vector<unsigned>>& edgeTriangles,
                                   std::vector<unsigned>& result);
    // The triangles inside an inner shape that carries a partial fabric (nothing otherwise).
    void GetClosedShapeTriangleList(Shape2D* shape, std::vector<unsigned>& result);
    // The pair of the pattern's own partial fabric (every triangle) and one pair per guide
    // region: regionShapes are places in the inner-shape list, properties[k] belongs to
    // regionShapes[k].
    void GetGuideThickRegionTriangleIndex(const std::vector<unsigned>& regionShapes,
                                          const std::vector<PatternPhysicalProperty*>& properties,
                                          const std::map<Shape2D*, Shape2D*>& insideShapes,
                                          const std::map<Shape2D*, Line*>& guideLines);
    std::vector<TriangleListPair>& GetTriangleListPairs() { return m_TriangleListPairs; }
    // Removes the pair at position with its index lists and returns the position of the
    // next pair; the physics update follows.
    std::vector<TriangleListPair>::iterator
    EraseTriangleListPair(std::vector<TriangleListPair>::iterator position);
    // Removes every pair of the fabric's physical property (a null fabric: null property).
    void DeleteTriangleListPairWithGivenFabric(const std::shared_ptr<Fabric>& fabric);

    // ---- list place, kind code, links and block record ----
    // Sources: PatternLinks.cpp (symmetric and instance links), PatternBlockRecord.cpp
    // (kind code, 3D box, block record and block drawing).
    //
    // The piece's place in the garment's list, as PatternList::UpdateIndex last wrote it.
    std::uint32_t GetListIndex() const { return m_ListIndex; }
    void SetListIndex(std::uint32_t index) { m_ListIndex = index; }
    // The kind code; kind tests ask for button heads before curved patterns.
    PatternType GetPatternType() const;
    // 0 for a null pattern.
    static PatternType GetPatternType(const Pattern* pattern);
    // The box of the 3D positions; an empty box without them.
    TSAABB<vec3> GetAABB() const;

    // Links the outlines as the shape does, then, when other is a pattern with the same
    // non-zero number of inner shapes, inner shape i with the other's inner shape i.
    void LinkSymmetry(Symmetry* other) override;
    // Unlinks the outline, each inner shape and each decorative stitch of the outline,
    // recording every broken link; the former partner, null (nothing recorded) without one.
    Symmetry* UnlinkSymmetry(SymmetryPairVector& removed) override;
    // As LinkSymmetry, with instance links.
    void LinkInstance(Instance* other) override;
    // The outline's, then each inner shape's, in list order.
    void UnlinkInstance(bool dissolveRing) override;
    void UpdateInstance() override;
    // The place of shape among the inner shapes; 0xFFFFFFFF when it is not one.
    std::uint32_t GetInnerShapeIndex(const Shape2D* shape) const;
    // Whether any 3D vertex is picked, and forgetting every picked vertex.
    bool IsPickedVertexExist() const { return !m_PickedVertexIndexSet.empty(); }
    void ClearPickedVertexIndex() { m_PickedVertexIndexSet.clear(); }
    // Per 3D vertex, the group of garment vertices welded to it (filled by the garment):
    // the group's smallest member holds every member, itself included, each other member
    // holds that smallest one alone, and a vertex welded to nothing holds nothing.
    const std::vector<std::set<PLIndex>>& GetSeamedVertexSets() const
    {
        return m_SeamedAdjacentNeighborSets;
    }
    std::vector<std::set<PLIndex>>& GetSeamedVertexSets() { return m_SeamedAdjacentNeighborSets; }
    // The same form, for superimposed pieces.
    std::vector<std::set<PLIndex>>& GetSuperimposeVertexSets()
    {
        return m_SuperimposeAdjacentNeighborSets;
    }

    // The reduced record that pattern blocks keep: no 3D shape, grading or symmetric sewing.
    void SavePatternForBlock(TSVariantMap& map);
    // The outline of a placed block from a block record's "mapShape2D"; nothing without it.
    virtual void ReplacePB(const TSVariantMap& map);
    // Rest positions of vertices sewn to other pieces: nothing here; a curved pattern
    // flattens its sewn triangles again.
    virtual void UpdateRestPositionForSeamedVertex() {}
    // The pattern's silhouette in the block group view: the 2D mesh triangles, moved by
    // -origin, in the theme's block pattern colour.
    void RenderToBlockGroup(const vec2& origin) const;

    // ---- rest positions on the mesh (PatternPlacement.cpp) ----
    // The chosen kinds of objects lying on the mesh by barycentric position take their
    // rest positions on the current mesh and its grid: decor stitches and outline
    // puckerings of the pattern, then of each inner shape. Nothing when none of them has
    // such a line. Print overlays and seam lines are not held by the pattern yet: their
    // flags have no effect.
    virtual void SetRestPositionToPrintOverlayAndStitch(bool printOverlays, bool decorStitches,
                                                        bool puckerings, bool seamLines);

    // ---- updates after meshing (PatternAfterMeshing.cpp) ----
    // After a meshing: the renewal after a change of shape, the pins bound to their
    // nearest mesh vertices (through localToWorld), the lines' mesh-point alphas, the
    // constraint tables, the adjacency lists, and no picking.
    virtual void ProcessAfterMeshing(const mat3& localToWorld);
    // After a change of shape: the decor stitches, outline puckerings and outer seam
    // allowances renew their strips, the measures, the print overlays' rest positions and
    // the front texture coordinates follow.
    virtual void ProcessAfterShapeModification();
    // Every pin takes the mesh vertex nearest to m times its position (the lowest index on
    // a tie); nothing without vertices.
    virtual void UpdatePinLocalPointIndex(const mat3& m);
    // Every pin whose vertex exists moves to m times that vertex's position.
    virtual void UpdatePinPosition(const mat3& m);
    // The decor stitches (outline puckerings) of the pattern and of its inner shapes renew
    // their strips, then take their rest positions on the mesh.
    virtual void UpdateStitchRelated();
    virtual void UpdatePuckeringRelated();
    // The outer seam allowance lines renew their strips and move their notches onto them
    // (PatternOutputOutlines.cpp holds the outlines they give).
    virtual void UpdateOuterSeamLineRelated();
    // The pattern symbols of the pattern and of its inner shapes renew their regions.
    virtual void UpdateInstructionLineRelated();
    // Every line of the outline and of the inner shapes renews its mesh-point alphas from
    // the current meshes, under its shape's local-to-world matrix.
    virtual void UpdateAlphaFromMeshPointToMeshPoint();
    // One cleared entry per 3D vertex in the freeze table (and, with all, in the held
    // table), then the pin table; nothing without 3D vertices.
    void InitializeConstraintRelatedVariables(bool all);
    // One entry per 3D vertex, set for the vertex of every pin.
    void UpdatePinConstraintRelatedVariables();
    // The pin table (one entry per 3D vertex, 1 under a pin); null before the first
    // meshing.
    const unsigned char* GetPinnedVertexFlags() const { return m_PinnedVertexFlags.get(); }
    // No picked vertex, no selected pin, no picked triangle.
    void ClearPicking();
    // A pick by the inside alone (of the bits 1, 2, 4 and 16 only 16) tries every child
    // from the last to the first and answers the child shape found with the smallest
    // bounding rectangle (the first found on ties), or, when no child shape was found, the
    // other child (an annotation) found last; any other pick answers the first child
    // found, from the last to the first.
    Transformer* PickChildren(SuperVector<Transformer*>& candidates, const vec2& position,
                              float tolerance, bool flag, int mode, Camera* camera,
                              bool flag2) override;
    // The picked triangle; 0xFFFFFFFF when none is picked.
    unsigned int GetPickedTriangleIndex() const;
    // One steam triangle per mesh triangle, each with the pattern's current shrinkage.
    void RenewSteamTriangleList();
    const std::vector<SteamTriangle>& GetSteamTriangleList() const { return m_SteamTriangleList; }
    // The identity moved to (c.x + s.x, s.y, c.z + 200): s the centre of the pattern's own
    // shape, c the centre of the first avatar's body (the origin without an avatar).
    void InitializeOffsetMatrix();

    // ---- memos, measures and small tests (PatternMemos.cpp) ----
    // A memo of the text at a world position, with its type, size and font size, appended
    // to the memos and made a child of the pattern.
    void InsertMemo(const QString& text, const vec2& position, int type, int width, int height,
                    int fontSize);
    // The draw-curve points of the pattern's own shape, then of each inner shape.
    void CreateDrawCurvePointList();
    void DeleteDrawCurvePointList();
    // An ordinary garment piece: not a button head, piping, zipper-teeth or binding pattern.
    bool IsGarmentPattern() const;
    // With a pattern editor, each inner shape renews its 2D measure; the pattern's own
    // outline measure is not renewed here.
    virtual void Update2DMeasure();
    // Some inner shape is a binding shape.
    bool HasBindingShape() const;
    // The whole pattern goes with the deletion of the selection: every point and line of
    // its outline is selected, or the selection would leave too few points.
    bool IsToBeDeleted();
    // Each inner shape is appended to shapes and a copy of its decor-stitch (outline-
    // puckering) list to removed, then that list is emptied; the lines are not destroyed
    // (the caller keeps the copies for undo). withSymmetric is not used: the shape visits
    // its symmetric shape itself.
    virtual void DeleteAllDecorStitchesOnInnerShape(Shape2DList& shapes,
                                                    std::vector<ThickParametricLineList>& removed,
                                                    bool withSymmetric);
    virtual void DeleteAllOuterlinePuckerinsOnInnerShape(
        Shape2DList& shapes, std::vector<ThickParametricLineList>& removed, bool withSymmetric);

    // ---- pattern-wide shape operations and grading sizes (PatternShapeOperations.cpp) ----
    // Each works on the pattern's own outline first, then on the shapes named.
    // Inner shapes: a grading size added, inserted (not into binding shapes) or deleted on
    // every point and control point.
    void AddGradingSize();
    void InsertGradingSize(int index);
    void DeleteGradingSize(int index);
    // Inner shapes switch to the grading size; the flag is not used.
    using Shape2D::ChangedSize;
    virtual void ChangedSize(unsigned int size, bool unused);
    // Child shapes (inner shapes, print textures, non-sewn shapes): appended to out.
    void GetAllGradingPositions(std::map<Point*, std::vector<vec2>>& out);
    void GetGradingPositions(int size, std::vector<std::pair<Point*, vec2>>& out);
    // The grade rule name becomes name; then every point and control point of the outline and
    // the child shapes gets count grading positions equal to its position.
    void ResetGradingRule(const QString& name, unsigned int count);
    // Child inner shapes and print textures; the flags are passed on.
    void GetSelectedPointList(std::vector<Shape2D*>& shapes, std::vector<PointList>& pointLists,
                              bool fromLines, bool flag);
    void GetSelectedLineList(std::vector<Shape2D*>& shapes, std::vector<LineList>& lineLists);
    // Appends the pattern itself, then its child inner shapes.
    void GetAllShapeList(std::vector<Shape2D*>& shapes);
    // Whether a line of some inner shape holds the mesh point (the outline is not asked).
    bool IsPointOnInternalLine(unsigned int meshPointIndex) const;

    // ---- outlines for output (PatternOutputOutlines.cpp) ----
    // Appends one polyline per outer seam allowance line (its outer edge, with the line's
    // ends on the outline where a corner is not joined), starting from the first line
    // found stepping back from line 0 that is not joined to its previous line; shape-local
    // positions when local, world ones otherwise. Nothing without allowance lines.
    void GetOuterSeamLineAllowanceLinesAllPosition(std::vector<std::vector<vec2>>& out, bool local);
    // The outline for DXF, in world positions: per outline line its allowance edge (first
    // and last point corners, the others curve points) or, without an allowance, its start
    // (corner), draw-curve points (curve) and end (a corner only: the next line adds it to
    // all). The lists are cleared first; untouched without allowance lines.
    void GetOuterSeamLineAllowanceLinesAllPositionForDXF(std::vector<vec2>& all,
                                                         std::vector<vec2>& corners,
                                                         std::vector<vec2>& curve);
    // Appends the polylines of every pattern symbol's strip and mark regions with whether
    // each is closed (it ends exactly where it starts); local or world positions.
    void GetInstructionLinesAllPosition(std::vector<std::pair<std::vector<vec2>, bool>>& out,
                                        bool local);

    // ---- vertex buffers of the 2D drawing (PatternVertexBuffers.cpp) ----
    // With buffer objects on, the set holds the 2D positions (slot 0), colours (slot 2) and
    // texture coordinates (slot 3) of the 2D mesh and an index buffer of its triangles;
    // beside it a buffer of the 3D positions. Made in the 2D view's context, which leaves
    // the caller's context current again. A second CreateVBO while a set exists is an
    // internal error.
    void CreateVBO() override;
    // The set, the 3D position buffer and the quad-edge and steam index buffers.
    void DeleteVBO() override;
    // Both the set and the 3D position buffer exist.
    bool HasVBO() override { return m_pVBO && m_pPosition3DVertexBuffer; }
    const VertexBuffers* GetVBO() const override { return m_pVBO.get(); }
    VertexBuffers* GetVBO() override { return m_pVBO.get(); }
    VertexBuffer* GetPosition3DVertexBuffer() const { return m_pPosition3DVertexBuffer.get(); }
    // A pattern has no set of lent buffers: both are internal errors.
    void MakeDirtyVBO() override;
    void CleanUpVBO() override;
    // data is advanced by start 32-bit words; into the buffer of the slot when there is a
    // set, else as the client array.
    void CopyPositionBuffer(int components, int bytesPerComponent, int start, int count,
                            void* data) override;
    void CopyColorBuffer(int bytesPerComponent, int start, int count, void* data) override;
    // Slot 3, which also feeds texture unit 0.
    void CopyTextureBuffer(int bytesPerComponent, int start, int count, void* data) override;
    // A pattern gives no normals to its 2D drawing: an internal error.
    void CopyNormalBuffer(int bytesPerComponent, int start, int count, void* data) override;
    // count indices from start; through the set's index buffer with 2 position components
    // (or the given count) when there is a set, else from client memory. Indices that do not
    // fit the index buffer are drawn from client memory over the bound buffers.
    void DoDraw(unsigned int mode, unsigned int start, unsigned int count,
                unsigned int* indices) override;
    void DoDraw(int components, unsigned int mode, unsigned int start, unsigned int count,
                unsigned int* indices) override;
    // Through buffer in place of the set's index buffer; from client memory without it or
    // without the set.
    void DoDraw(int components, unsigned int mode, unsigned int start, unsigned int count,
                unsigned int* indices, IndexBuffer* buffer) override;
    using IRenderable::DoDraw;
    // The index buffers of each triangle-list pair's 2D and 3D drawing.
    const std::vector<std::unique_ptr<IndexBuffer>>& GetTriangleListPairIndexBuffers() const
    {
        return m_TriangleListPairIndexBuffers;
    }
    const std::vector<std::unique_ptr<IndexBuffer>>& GetTriangleListPairVertexBuffers() const
    {
        return m_TriangleListPairVertexBuffers;
    }
    IndexBuffer* GetQuadEdgeIndexBuffer() const { return m_pQuadEdgeIndexBuffer.get(); }
    void SetQuadEdgeIndexBuffer(IndexBuffer* buffer) { m_pQuadEdgeIndexBuffer.reset(buffer); }
    IndexBuffer* GetSteamIndexBuffer() const { return m_pSteamIndexBuffer.get(); }
    void SetSteamIndexBuffer(IndexBuffer* buffer) { m_pSteamIndexBuffer.reset(buffer); }

    // ---- seam edges (PatternSeamEdges.cpp) ----
    // Answer of the triangle lookups when no triangle has the edge.
    static constexpr unsigned kNoTriangle = 0xFFFFFFFFu;
    // The last triangle of a's vertex-to-triangle list that also uses b.
    unsigned GetTriangleIndexOnBoundary(unsigned a, unsigned b) const;
    // The triangle's vertex that is neither a nor b.
    unsigned GetTheOtherVertex2D(unsigned triangle, unsigned a, unsigned b) const;
    // The vertex after v in the triangle's winding order.
    unsigned GetNextVertexIndex2D(unsigned triangle, unsigned v) const;

    // ---- simulation vertices ----
    // The solver vertex of each 3D vertex, as the garment fills it when it builds the solver.
    const std::vector<uint32_t>& GetToSimVertexIndexList() const
    {
        return m_ToSimulationVertexIndex;
    }
    std::vector<uint32_t>& GetToSimVertexIndexList() { return m_ToSimulationVertexIndex; }

    // ---- welded vertices and the solver vertex map (PatternSeamedVertices.cpp) ----
    // The smallest member of vertex's welded group: the single entry of its set when that
    // is smaller than vertex, else vertex itself.
    PLIndex GetSmallestSeamedAdjacentNeighbor(const PLIndex& vertex) const;
    PLIndex GetSmallestSeamedAdjacentNeighborForSuperimpose(const PLIndex& vertex) const;
    // One solver vertex entry per 3D vertex, all unmapped; or none at all.
    void CreateToSimVertexIndex();
    void ClearToSimVertexIndex() { m_ToSimulationVertexIndex.clear(); }
    // The solver vertex of a 3D vertex; -1 when unmapped or beyond the map.
    int GetToSimVertexIndex(unsigned int vertex) const;
    // Maps an unmapped vertex of the map; false, changing nothing, otherwise.
    bool AddToSimVertexIndex(unsigned int vertex, int simVertex);
    // Merges the corners of each triangle that are welded to one garment vertex, then
    // builds the edge table of the merged mesh.
    void CreateMergedMesh();
    // Merges as CreateMergedMesh does, then lists the merged edges that only collapsed
    // triangles use, as pairs (first[k], second[k]) in the triangles' corner order.
    void GetCollapsedEdgeVertex(std::vector<uint32_t>& first, std::vector<uint32_t>& second);
    // The triangles of every edge of the 2D mesh's edge table, by edge number.
    const std::vector<std::vector<uint32_t>>& GetAdjacentTriangleLists() const
    {
        return m_AdjacentTriangleLists;
    }

    // ---- thickness display ----
    // Set by the garment while it shows this pattern with thickness.
    bool IsHalfThickness() const { return m_bHalfThickness; }
    void SetHalfThickness(bool halfThickness) { m_bHalfThickness = halfThickness; }

    // Curve points and validity after line edits (PatternLineEdits.cpp)
  public:
    // Changes nothing: appends the snapshots of the outline's and then each inner shape's
    // lines whose selected curve points a deletion would remove (Shape2D form). The caller
    // owns them.
    void DeleteSelectedCurvePoint(std::vector<UndoLine*>& out);
    // Whether the pattern and its instances (with withSymmetry also its symmetric twin and
    // the twin's instances) are free of lines shorter than 0.55 mm and of overlapping lines.
    virtual bool IsValidShape(bool showMessage, bool withSymmetry);
    // A temporary copy in place, with its inner shapes and selection, of the pattern that
    // holds shape (the shape itself when it is a pattern), on which an edit is tried before
    // the real one; counterpart receives the copy of shape. Null without such a pattern.
    static std::unique_ptr<Pattern> MakeTrialCopy(Shape2D* shape, Shape2D*& counterpart);

  protected:
    // A recursive selection selects a pattern even when a linked copy or its mirror half
    // is selected already.
    void SelectInRecursion() override;

  private:
    // ---- physics and arrangement ----
    // The solver of the connected garment while it exists; null otherwise or while the
    // pattern is deactivated.
    DeforTessal* GetActiveSolver() const;
    DeforTessal* GetSolver() const;
    // The solver's indices of the 2D-mesh triangles (unmapped ones dropped, local order).
    std::vector<unsigned int> SimTriangleIndices() const;
    std::vector<unsigned int> SimTriangleIndices(const std::vector<unsigned int>& local) const;
    // The solver call with the pattern's indices, when the pattern may send.
    template <typename Send> void SendToSolver(Send&& send) const;
    // The fabric's value through getter; 0 without fabric.
    float FabricValue(float (Fabric::*getter)() const) const;

    ClothController* m_pClothController = nullptr;
    bool m_bReinforced = false;
    // ---- drawing in the 2D window (PatternRender2D.cpp) ----
    void RenderFill(int flags, bool showSync);
    void RenderMeshWireframe(int mode);
    void RenderMeshTriangles(unsigned int primitive) const;
    void RenderOutline(int flags, const RenderMode& mode, const GradingRuleTable* table);
    // The outer seam allowance lines, selected ones last; the pattern symbols of the
    // outline and of every inner shape, emphasised in the editor's symbol modes.
    void RenderOuterSeamAllowanceLayer();
    void RenderPatternSymbolLayer();
    void RenderInnerShapes(int flags, const RenderMode& mode, const GradingRuleTable* table);
    // The outline under the local-to-world matrix, then the segment between the two box
    // centres, each in its width and colour.
    void RenderPan(const Pattern& other, float outlineWidth, const vec4& outlineColour,
                   bool drawOutline, float linkWidth, const vec4& linkColour);

    float m_fAdditionalRenderingThickness = 0.0f;

    // ---- construction and outline lists ----
    unsigned m_DefaultGradingSize = 0;
    QString m_GradeRuleName;
    std::vector<std::vector<unsigned>> m_VertexTriangleLists;
    std::vector<TriangleListPair> m_TriangleListPairs;
    std::vector<std::set<unsigned int>> m_MergedVertexSets;
    std::vector<int> m_ToSimTriangleIndex;
    // Refreshes the garment's rendering mesh of this pattern, when connected.
    void UpdateOwnRenderingMesh();
    // Rearrange, then the rendering mesh.
    void PlaceAgain();
    // The pattern's symmetric twin, when it is a pattern.
    Pattern* GetSymmetricPattern() const;
    // A working copy of pan with both radii grown by offset (PatternPlacement.cpp).
    static std::unique_ptr<Pan> WidenedArrangementPan(const Pan& pan, float offset);

    std::unique_ptr<Arrangement> m_pArrangement;
    mat4 m_OffsetMatrix;
    std::unique_ptr<vec3[]> m_ArrangementGhostPositions;
    bool m_bDraped = false;
    // Steps of LoadPac (PatternRecord.cpp).
    void LoadParticleDistance(const TSVariantMap& map, bool savedInHDGarmentMode);
    bool LoadPosition3D(const TSVariantMap& map, const PatternFileLoadOption& option);
    bool LoadTriangleListPairs(const TSVariantMap& map);
    bool LoadSteamTriangleIndices(const TSVariantMap& map);
    bool LoadPins(const TSVariantMap& map, unsigned int version);
    // The indices of pair's triangles that are the 2D mesh's, or false.
    bool AreMeshTriangles(const std::vector<unsigned int>& triangles) const;

    Shape2DList m_InnerShapeOwnerList{false};
    Shape2DList m_InnerShapeList{false};
    std::unique_ptr<PinList> m_pPinList;
    std::unique_ptr<PinList> m_pPinOwnerList;
    std::set<uint32_t> m_PickedVertexIndexSet;
    std::vector<vec2> m_DeformerBoundaryPositions;
    std::vector<uint32_t> m_ToSimulationVertexIndex;
    std::vector<uint32_t> m_ToSimulationTriangleIndex;
    float m_ParticleDistance = 20.0f;
    bool m_bVisible3D = true;
    bool m_bSuperimposed = false;
    std::vector<vec3> m_SavedPositions3D;
    bool m_bHasSavedPositions = false;
    std::map<int, vec2> m_FillTextureSeamMap;
    HashTable m_MergedVertexTable;
    std::vector<std::vector<uint32_t>> m_MergedVertexLists;
    std::vector<std::vector<uint32_t>> m_CounterTriangleLists;
    HashTable m_AdjacentTriangleTable;
    std::vector<std::vector<uint32_t>> m_AdjacentTriangleLists;
    HashTable m_MeshTopologyTable;
    std::vector<std::vector<uint32_t>> m_MeshTopologyLists[3];
    unsigned int m_MeshTopologyCount = 0;
    Voxel m_TriangleVoxel;
    std::vector<std::pair<Pattern*, vec2>> m_CutMergeImmigrants;
    std::vector<int> m_SteamTriangleIndexList;
    std::vector<uint32_t> m_SteamVertexIndexList;
    std::vector<vec4> m_SteamColorBuffer;
    std::unique_ptr<int[]> m_LegacySimulationVertexIndex;
    std::vector<vec2> m_PacxNotchPositions;
    std::vector<CombinationGID> m_PacxNotchGIDs;
    int m_PickedTriangleIndex = -1;
    vec2 m_PickedBarycentric;
    std::vector<float> m_SmoothedEdgeLengths;
    std::unique_ptr<UBPList> m_pUBPList;
    std::vector<std::set<PLIndex>> m_SeamedAdjacentNeighborSets;
    std::vector<std::set<PLIndex>> m_SuperimposeAdjacentNeighborSets;
    bool m_bHalfThickness = false;
    std::unique_ptr<unsigned char[]> m_UserPinchedVertexFlags;
    std::unique_ptr<unsigned char[]> m_FreezeConstraintVertexFlags;
    std::unique_ptr<unsigned char[]> m_PinnedVertexFlags;
    int m_SpecificPointIndex = -1;
    bool m_bOnSpecificPoint = false;
    QString m_CategoryForDXF;
    QString m_PieceNameForDXF;
    unsigned int m_QuantityForDXF = 1;
    std::unique_ptr<unsigned char[]> m_GlueVertexFlags;
    std::unique_ptr<int[]> m_GlueVertexIndex;
    Annotation2DList m_MemoOwnerList{false};
    Annotation2DList m_MemoList{false};
    bool m_bFirstMeshing = true;
    QString m_RenderObjectName;
    QByteArray m_RenderObjectNameBytes;
    bool m_bSymmetricSewing = false;
    std::unique_ptr<int[]> m_TriangleLayerCounts;
    std::vector<std::vector<uint32_t>> m_TriangleListPairVertexLists;
    std::vector<std::vector<uint32_t>> m_TriangleListPairTriangleLists;
    std::vector<PatternPhysicalProperty*> m_LoadedPhysicalProperties;
    std::vector<vec2> m_DeformerPositions;
    ShapeContextMatching m_ShapeContextMatching;
    bool m_bLinkmarkPattern = false;
    bool m_bRegularMesh = false;
    bool m_bQuadMesh = false;
    bool m_bMeshingFailed = false;

    // ---- meshing road ----
    // Steps of Meshing: the valid points numbered, the triangulator input filled (false
    // when its counts do not match the preparation), the hole points of the holes.
    unsigned MarkAndNumberValidUBPs();
    bool FillTriangulatorInput(triangulateio& input, std::vector<int>& shapeTags);
    void FillHolePoints(triangulateio& input);
    void PlaceNewMesh(bool resetArrangement);

    // ---- list place, kind code, links and block record ----
    std::uint32_t m_ListIndex = 0;
    // The pin and triangle-list-pair lists of both records (PatternRecord.cpp).
    TSVariantList SavePinRecords() const;
    TSVariantList SaveTriangleListPairRecords() const;

    // ---- updates after meshing ----
    std::vector<SteamTriangle> m_SteamTriangleList;

    // ---- vertex buffers of the 2D drawing (PatternVertexBuffers.cpp) ----
    // With buffer objects on, the pair's two index buffers (the 2D and the 3D drawing),
    // sized by its index lists; run as the pair is added.
    void CreateTriangleListPairBuffers(std::size_t pair);
    void DeleteTriangleListPairBuffers();
    // The set binds 2 or 3 position components and no colours; the index buffer of the
    // draw is the set's, or buffer in its place.
    void DrawThroughSet(int components, unsigned int mode, unsigned int start, unsigned int count,
                        unsigned int* indices, IndexBuffer* buffer);

    std::unique_ptr<VertexBuffers> m_pVBO;
    std::unique_ptr<VertexBuffer> m_pPosition3DVertexBuffer;
    std::unique_ptr<IndexBuffer> m_pQuadEdgeIndexBuffer;
    std::unique_ptr<IndexBuffer> m_pSteamIndexBuffer;
    std::vector<std::unique_ptr<IndexBuffer>> m_TriangleListPairIndexBuffers;
    std::vector<std::unique_ptr<IndexBuffer>> m_TriangleListPairVertexBuffers;

    // Working copies for copy and paste (PatternPasteCopy.cpp)
  public:
    // A copy of source: its outline (mirrored in x about axis2D when asked, then moved by
    // the offset's x and y) and name, physics, fabric shape (the 3D mesh, when copyMesh,
    // mirrored about axis3D and moved by the whole offset, or pushed along its normals by
    // the source's collision thickness for an outward or inward direction), texture origin
    // and angle, inner shapes (binding shapes only with keepCopyReference), memos, pins of
    // the piece the source was copied from, symmetric-sewing flag and grading. With
    // keepCopyReference the copy remembers source (GetCopiedShape2D). Graphics come with
    // copyPrintTextures; buttonholes are left to the buttons they belong to.
    Pattern(Pattern* source, bool mirror, const OffsetForPastePattern& offset, const vec2& axis2D,
            const vec3& axis3D, bool copyMesh, OffsetDirection direction, bool keepCopyReference,
            bool copyButtonHoles, bool copyPrintTextures);

  private:
    // Copies of the inner shapes, memos and (withGraphics) graphics of source other than
    // buttonholes, in its child order.
    void CopyPasteChildren(Pattern* source, bool keepCopyReference, bool withGraphics);
    // Copies the pins of source into fresh pin groups past the registry's next free group.
    void CopyPinsIntoNewGroups(const Pattern* source);

    // Virtual seam points (PatternVirtualSeamPoints.cpp): pairs of points on two lines of this
    // pattern that must become one mesh vertex, found by the line segmentation before
    // meshing. The list owns the pairs; the two lines of a pair may list it too.
  public:
    std::vector<VirtualSeamPointPair*>& GetVirtualSeamPointPairList()
    {
        return m_VirtualSeamPointPairList;
    }
    // Empties the list, deleting the pairs (the lines' own lists are left to the caller).
    void DeleteVirtualSeamPointPairList();
    // Appends the sewings that the lines of the outline, then of each inner shape, make of
    // their virtual seam point pairs.
    void MakeVirtualSeamLinePairGroupListFromVirtualSeamPoint(SeamLinePairGroupList& groups);

  private:
    std::vector<VirtualSeamPointPair*> m_VirtualSeamPointPairList;

    // Graphics list (PatternGraphicsList.cpp)
  public:
    // The piece's graphics in insertion order (buttonholes included), and the owner list
    // of every graphic ever attached, which frees them with the piece.
    PrintTextureList& GetPrintTextureList() { return m_PrintTextureList; }
    const PrintTextureList& GetPrintTextureList() const { return m_PrintTextureList; }
    const PrintTextureList& GetPrintTextureOwnerList() const { return m_PrintTextureOwnerList; }
    // Attaches the graphic as a child and appends it to both lists (the piece frees it).
    void AddPrintTexture(PrintTexture* graphic);

  private:
    PrintTextureList m_PrintTextureList{false};
    PrintTextureList m_PrintTextureOwnerList{true};

    // Deleting selected children (PatternDeleteChildren.cpp)
  public:
    // Appends a record of the pattern's child lists when some inner shape (with its linked
    // shapes), graphic or memo goes with the deletion of the selection; the record's
    // deleted lists name them. Point and line records are not made here.
    void MakeDeletedChildrenList(std::vector<UndoPatternAndShape*>& records,
                                 std::vector<UndoShapePointLine*>& pointLineRecords);
    // Detach and remove (never delete: the owner lists keep them) the selected inner
    // shapes, those of the linked patterns (not this one), the selected graphics (a
    // buttonhole by its sewing areas) and the selected memos.
    void DeleteAllSelectedShape2D();
    void DeleteAllRelatedSelectedShape2D(bool withSymmetry, bool withInstances);
    void DeleteAllSelectedPrintTexture();
    void DeleteSelectedAnnotation();

    // Thickness of the rendered piece (PatternFabricFaces.cpp)
  public:
    // Whether the piece is drawn with thickness (front, back and side faces): its render
    // shape says so; false without a material shape.
    virtual bool IsThick() const;

    // Regular-mesh guide lines and the very-short-line check (PatternRegularMeshGuides.cpp,
    // PatternOutlineCheck.cpp)
  public:
    // Appends to shapes (not to the pattern) new open two-point lines with this pattern as
    // parent: vertical ones from the left edge of the local bounding rectangle and
    // horizontal ones from its bottom edge, 0.7 particle distances apart, each while it
    // starts before the opposite edge.
    void AddRegularInnerShapes(Shape2DList& shapes);
    // Whether the outline or an inner shape has a line whose ends lie within 0.1 mm; with
    // showMessage the user is told the pattern's index and the line's two point indices.
    bool HasVeryShortLine(bool showMessage);

    // Mesh topology of the 3D triangles (PatternMeshTopology.cpp), emptied by
    // ClearMeshTopologyInfo and valid until the next meshing.
  public:
    // The edge table (edges numbered as first met), per edge its triangles, per triangle the
    // edges of its sides (a, b), (b, c), (c, a), the triangles of every vertex and the voxel
    // grid over the 3D triangles.
    virtual void ConstructMeshTopologyInfo();
    // Per 3D vertex the triangles that use it, ascending; kept when already filled.
    void ConstructCutLineVertexToTriangle();
    const HashTable& GetMeshTopologyEdgeTable() const { return m_MeshTopologyTable; }
    const std::vector<std::vector<uint32_t>>& GetEdgeToTriangleList() const
    {
        return m_MeshTopologyLists[0];
    }
    const std::vector<std::vector<uint32_t>>& GetTriangleToEdgeList() const
    {
        return m_MeshTopologyLists[1];
    }
    const std::vector<std::vector<uint32_t>>& GetCutLineVertexToTriangleList() const
    {
        return m_MeshTopologyLists[2];
    }
    const Voxel& GetTriangleVoxel3D() const { return m_TriangleVoxel; }
    // Index of the piece's first triangle in the garment-wide numbering; the pattern editor
    // sets it when it builds the topology of the whole garment.
    unsigned int GetTriangleOffset() const { return m_MeshTopologyCount; }
    void SetTriangleOffset(unsigned int offset) { m_MeshTopologyCount = offset; }

    // Boundary points of shapes about to be deleted (PatternRemovedShapePoints.cpp)
  public:
    // Takes the points of shapes (inner shapes of this pattern) out of the boundary point
    // list, leaving the mesh's view of the rest unchanged: a group whose real point goes
    // makes one of its remaining points real (a boundary one first) with the same position,
    // mesh index and flags; a point that an entry of another shape's segment names stays,
    // on that shape; no remaining point names a removed point or a removed shape's entry.
    void DeleteUBPsOfShapes(const std::set<const Shape2D*>& shapes);
};

// "Two continuous points are crossed. ..." with the pattern's and the points' indices, and
// the message box showing it.
QString HasVeryShortLineMessage(unsigned patternIndex, unsigned startPointIndex,
                                unsigned endPointIndex);
void ShowHasVeryShortLineMessage(unsigned patternIndex, unsigned startPointIndex,
                                 unsigned endPointIndex);

} // namespace Tessaline
