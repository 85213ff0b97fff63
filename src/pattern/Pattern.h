#pragma once
// A pattern piece of the garment: a fabric-bearing 2D shape (ElementType::Pattern) whose
// simulation mesh is draped in 3D.
//
// This holds what the scene code reads of a pattern (the frame of a simulated triangle for
// the glue of 3D objects), its physics handed to the solver and its arrangement in 3D.
//
// The members are spread over:
//   Pattern.cpp             construction and the triangle frame
//   PatternPhysics.cpp      physics and dynamics, merged vertices, collapsed triangles, kinds
//   PatternArrangement.cpp  arrangement in 3D

#include "fabric/FabricShape2D.h"
#include "fabric/PatternDynamicsProperties.h"
#include "mathsim/mat4.h"
#include "meshing/UBPList.h"

#include <QtCore/QStringList>

#include <memory>
#include <set>
#include <utility>
#include <vector>

class DeforTessal;
class NonlinearStiffness;

namespace Tessaline {

class Arrangement;
class ClothController;
class PatternPhysicalProperty;

class Pattern : public FabricShape2D, public PatternDynamicsProperties {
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

    // ---- physics and dynamics (added by pphys; PatternPhysics.cpp) ----
    // The dynamics values (shrinkage, layer, thicknesses, pressure, solidify, active and
    // freeze) are stored in the PatternDynamicsProperties base; the fabric values are read
    // from the fabric every time and never copied. A setter reaches the solver only while
    // the pattern is connected to a garment controller whose solver exists and the
    // pattern is not deactivated; it then sends its value for every simulation triangle
    // of the pattern (collapsed triangles have none).
    using FabricShape2D::Load;
    using FabricShape2D::Save;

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

    float GetAdditionalCollisionThickness() const { return m_AdditionalCollisionThickness; }
    float GetAdditionalRenderingThickness() const { return m_fAdditionalRenderingThickness; }
    // Stores; a connected pattern has its garment refresh the visual thickness.
    virtual void SetAdditionalRenderingThickness(float thickness);
    bool GetSolidified() const { return IsSolidified(); }
    float GetLuPercentage() const { return GetLu() * 100.0f; }
    float GetLvPercentage() const { return GetLv() * 100.0f; }
    void SetLuPercentage(float percent);
    void SetLvPercentage(float percent);
    // The solidify settings from the property panel; a connected garment discards its
    // solver, which is rebuilt with the new values at the next simulation start.
    void SetSolidifiedByUI(bool solidified);
    void SetSolidifyIntensityByUI(float intensity);

    bool IsReinforced() const { return m_bReinforced; }
    void SetReinforced(bool reinforced) { m_bReinforced = reinforced; }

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

    // The triangle-list pairs: a physical property (not owned) and triangles of the 2D
    // mesh whose stiffness and density it raises.
    using TriangleListPair = std::pair<PatternPhysicalProperty*, std::vector<unsigned int>>;
    const std::vector<TriangleListPair>& GetTriangleListPairs() const
    {
        return m_TriangleListPairs;
    }
    void AddTriangleListPair(const TriangleListPair& pair) { m_TriangleListPairs.push_back(pair); }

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

    // Kinds: the trim classes answer true to their own query.
    virtual bool IsCurvedPattern() const { return false; }
    virtual bool IsPatternBlockPattern() const { return false; }
    virtual bool IsDummyPattern() const { return false; }
    // Not a button head, curved, trim, pattern-block or dummy pattern.
    bool IsRealPattern() const;

    // ---- arrangement in 3D (added by pphys; PatternArrangement.cpp) ----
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

    // Placement of the vertices for an arrangement point: the meshing subsystem
    // overrides these; here nothing is placed.
    virtual void InitializeArrangement();
    virtual void UpdatePosition3D(const Arrangement& point, vec3* out, bool flat);
    virtual void UpdatePosition3DFromInitPlacement(bool flat);

  protected:
    // A recursive selection selects a pattern even when a linked copy or its mirror half
    // is selected already.
    void SelectInRecursion() override;

  private:
    UBPList m_UBPList;
    // ---- physics and arrangement (added by pphys) ----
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
    float m_fAdditionalRenderingThickness = 0.0f;
    std::vector<TriangleListPair> m_TriangleListPairs;
    std::vector<std::set<unsigned int>> m_MergedVertexSets;
    std::vector<int> m_ToSimTriangleIndex;
    // Refreshes the garment's rendering mesh of this pattern, when connected.
    void UpdateOwnRenderingMesh();
    // Rearrange, then the rendering mesh.
    void PlaceAgain();
    // The pattern's symmetric twin, when it is a pattern.
    Pattern* GetSymmetricPattern() const;

    std::unique_ptr<Arrangement> m_pArrangement;
    mat4 m_OffsetMatrix;
    std::unique_ptr<vec3[]> m_ArrangementGhostPositions;
    bool m_bDraped = false;
};

} // namespace Tessaline
