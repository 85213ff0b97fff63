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
//   Pattern.cpp              initialisation, destruction, child lists, settings and cache
//                            accessors, triangle-list pairs, the steam colours
//   PatternRecord.cpp        the garment-file record (SavePac, LoadPac)
//   PatternOutlineCheck.cpp  whether the outline and holes can be triangulated

#include "annotation/Annotation2DList.h"
#include "avatar/Arrangement.h"
#include "fabric/FabricShape2D.h"
#include "fabric/PatternDynamicsProperties.h"
#include "fabric/PinList.h"
#include "geometry2d/CombinationGID.h"
#include "meshing/UBPList.h"
#include "shape/Shape2DList.h"

#include "mathsim/HashTable.h"
#include "mathsim/Voxel.h"
#include "mathsim/mat3.h"
#include "mathsim/mat4.h"
#include "mathsim/vec4.h"

#include "core/system/TSMessageType.h"

#include <QtCore/QString>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class TSVariantMap;

namespace Tessaline {

class ClothController;
class FabricLibrary;
class PatternFileLoadOption;
class PatternPhysicalProperty;

class Pattern : public FabricShape2D, public PatternDynamicsProperties {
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
    virtual QString GetRenderObjectName() const { return m_RenderObjectName; }
    virtual void SetRenderObjectName(const QString& name) { m_RenderObjectName = name; }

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
    virtual void SetPressure(float pressure) { PatternDynamicsProperties::SetPressure(pressure); }
    // Extra thickness (mm) added to the fabric's for collision and for rendering; setting
    // one re-applies the pattern's thickness with the current fabric thickness.
    float GetAdditionalCollisionThickness() const { return m_AdditionalCollisionThickness; }
    void SetAdditionalCollisionThickness(float thickness) override
    {
        m_AdditionalCollisionThickness = thickness;
    }
    float GetAdditionalRenderingThickness() const { return m_AdditionalRenderingThickness; }
    virtual void SetAdditionalRenderingThickness(float thickness)
    {
        m_AdditionalRenderingThickness = thickness;
    }
    // The fabric's thickness plus the additional collision thickness (mm).
    float GetCollisionThickness() const;

    // ---- the partial physical properties (triangle-list pairs) ----
    // Appends the pair and the 2D and 3D vertex indices of its triangles (three per
    // triangle); triangles that are not the mesh's add no indices.
    void AddTriangleListPair(const TriangleListPair& pair);
    // Empties the pairs and their index lists; the properties are not deleted here.
    void DeleteTriangleListPairs();
    const std::vector<TriangleListPair>& GetTriangleListPairs() const
    {
        return m_TriangleListPairs;
    }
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
    const Arrangement& GetArrangement() const { return m_Arrangement; }
    Arrangement& GetArrangementPoint() { return m_Arrangement; }
    const mat4& GetOffsetMatrix() const { return m_OffsetMatrix; }
    void SetOffsetMatrix(const mat4& matrix) { m_OffsetMatrix = matrix; }
    bool IsDraped() const { return m_bDraped; }
    void ResetDraping() { m_bDraped = false; }
    void SetDraped(bool draped) { m_bDraped = draped; }
    bool IsVisibility3D() const { return m_bVisible3D; }
    void SetVisibility3D(bool visible) { m_bVisible3D = visible; }
    bool GetSuperimposed() const { return m_bSuperimposed; }
    void SetSuperimposed(bool superimposed) { m_bSuperimposed = superimposed; }
    bool IsSymmetricSewing() const { return m_bSymmetricSewing; }
    void SetSymmetricSewing(bool symmetric) { m_bSymmetricSewing = symmetric; }
    bool IsLinkmarkPattern() const { return m_bLinkmarkPattern; }
    void SetLinkmarkPattern(bool linkmark) { m_bLinkmarkPattern = linkmark; }
    ClothController* GetClothController() const { return m_pClothController; }
    void ConnectToCloth(ClothController* controller) { m_pClothController = controller; }
    const QString& GetGradeRuleName() const { return m_GradeRuleName; }
    void SetGradeRuleName(const QString& name) { m_GradeRuleName = name; }
    void SetDefaultGradingSize(unsigned int size) { m_DefaultGradingSize = size; }
    unsigned int GetDefalutGradingSize() const { return m_DefaultGradingSize; }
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

  protected:
    // A recursive selection selects a pattern even when a linked copy or its mirror half
    // is selected already.
    void SelectInRecursion() override;

  private:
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
    float m_AdditionalRenderingThickness = 0.0f;
    std::vector<vec2> m_DeformerBoundaryPositions;
    std::unique_ptr<vec3[]> m_ArrangementGhostPositions;
    std::vector<uint32_t> m_ToSimulationVertexIndex;
    std::vector<uint32_t> m_ToSimulationTriangleIndex;
    float m_ParticleDistance = 20.0f;
    bool m_bVisible3D = true;
    bool m_bSuperimposed = false;
    std::vector<vec3> m_SavedPositions3D;
    bool m_bHasSavedPositions = false;
    std::map<int, vec2> m_FillTextureSeamMap;
    QString m_GradeRuleName;
    unsigned int m_DefaultGradingSize = 0;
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
    Arrangement m_Arrangement;
    ClothController* m_pClothController = nullptr;
    std::unique_ptr<int[]> m_LegacySimulationVertexIndex;
    bool m_bDraped = false;
    mat4 m_OffsetMatrix;
    std::vector<vec2> m_PacxNotchPositions;
    std::vector<CombinationGID> m_PacxNotchGIDs;
    int m_PickedTriangleIndex = -1;
    vec2 m_PickedBarycentric;
    std::vector<float> m_SmoothedEdgeLengths;
    std::unique_ptr<UBPList> m_pUBPList;
    std::vector<std::set<uint32_t>> m_SeamedAdjacentNeighborSets;
    std::vector<std::set<uint32_t>> m_SuperimposeAdjacentNeighborSets;
    std::vector<std::set<uint32_t>> m_MergedVertexSets;
    std::vector<std::vector<uint32_t>> m_VertexTriangleLists;
    bool m_bHalfThickness = false;
    std::unique_ptr<unsigned char[]> m_UserPinchedVertexFlags;
    std::unique_ptr<unsigned char[]> m_FreezeConstraintVertexFlags;
    std::unique_ptr<unsigned char[]> m_PinnedVertexFlags;
    bool m_bReinforced = false;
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
    bool m_bSymmetricSewing = false;
    std::unique_ptr<int[]> m_TriangleLayerCounts;
    std::vector<TriangleListPair> m_TriangleListPairs;
    std::vector<std::vector<uint32_t>> m_TriangleListPairVertexLists;
    std::vector<std::vector<uint32_t>> m_TriangleListPairTriangleLists;
    std::vector<PatternPhysicalProperty*> m_LoadedPhysicalProperties;
    std::vector<vec2> m_DeformerPositions;
    ShapeContextMatching m_ShapeContextMatching;
    bool m_bLinkmarkPattern = false;
    bool m_bRegularMesh = false;
    bool m_bQuadMesh = false;
    bool m_bMeshingFailed = false;
};

} // namespace Tessaline
