#pragma once
// The simulated garment: the controller that drapes the garment's patterns. The registry
// keeps the current one (Library::GetClothController).
//
// This holds what the scene code reads of it: the list of the garment's patterns, with
// which glued 3D objects check that their pattern still belongs to the garment. The
// solver, the garment items and the display state belong to the garment subsystem and are
// not here yet.

#include "annotation/SubLayer.h"
#include "mathsim/vec2.h"
#include "mathsim/mat4.h"
#include "mathsim/vec3.h"
#include "scene/Controller.h"
#include "scene/TSAABB.h"

#include <memory>
#include <vector>

struct PLIndex;

class DeforTessal;
class InteractiveMesh;

namespace Tessaline {

class Camera;
class Arrangement;
class MatMesh;
class Pattern;
class PatternList;

class ClothController : public Controller {
  public:
    ClothController();
    ~ClothController() override;

    // ElementType::ClothController.
    void Initialize();

    // The garment's patterns (not owned), in garment order.
    std::vector<Pattern*>& GetPatternList() { return m_PatternList; }
    const std::vector<Pattern*>& GetPatternList() const { return m_PatternList; }

    // Whether the solver's mesh exists (solver made and the pattern-to-simulation indices
    // filled). The solver comes with the garment subsystem: false until then.
    virtual bool IsDeforTessalCreated() const;
    // (Re)initialises the collision and proximity detection of the solver and of every
    // collision mesh, once or when forced.
    virtual void InitializeAllCollisionAndProximityDetection(bool force);
    // Tears the solver down; the next run rebuilds it.
    virtual void ClearDeforTessal();
    // One solver sub-step of step seconds; data points to the solver property record
    // (DeforTessalProperty) to use.
    bool Run(float step, void* data) override;

    // The solver's collision meshes (not owned): the skin meshes of the skin controllers,
    // which each simulation step updates.
    std::vector<InteractiveMesh*>& GetCollisionMeshList() { return m_CollisionMeshList; }

    // Whether the registry's cached seam graph still matches the garment; the registry sets
    // it when it builds a new graph, the garment clears it when its seams change.
    bool IsMergedGraphValid() const { return m_bMergedGraphValid; }
    void SetMergedGraphValid(bool valid) { m_bMergedGraphValid = valid; }

  private:
    std::vector<Pattern*> m_PatternList;
    bool m_bMergedGraphValid = false;
    std::vector<InteractiveMesh*> m_CollisionMeshList;

  public:
    // The solver (owned); null until one is set.
    DeforTessal* GetDeforTessal() const { return m_pDeforTessal.get(); }
    void SetDeforTessal(std::unique_ptr<DeforTessal> solver);
    // The pattern's place in the garment's pattern list; -1 when absent.
    int GetPatternIndex(const Pattern* pattern) const;
    // The solver triangle of a pattern triangle (pattern place, triangle); -1 for a
    // pattern place outside the list or a triangle the solver does not hold.
    int GetSimTriangleIndexFromPLIndex(const PLIndex& index) const;
    // Hooks of the garment subsystem, which rebuilds its data; nothing here.
    virtual void ResetBuKRatio() {}
    virtual void ReflectVisualThicknessChange(const std::vector<Pattern*>&) {}
    virtual void UpdateRenderingMesh(const std::vector<Pattern*>&) {}

  private:
    std::unique_ptr<DeforTessal> m_pDeforTessal;

  public:
    // the garment subsystem copies the 3D positions of the pattern at
    // index into the simulation; nothing here.
    virtual void UpdateSimulationPositionFromPattern(unsigned int, bool, bool, bool) {}

    // What the material meshes tell the garment.
    // Trim weights changed; read before the next simulation step.
    void TrimWeightUpdated() { m_bTrimWeightUpdated = true; }
    bool IsTrimWeightUpdated() const { return m_bTrimWeightUpdated; }
    void SetTrimWeightUpdated(bool updated) { m_bTrimWeightUpdated = updated; }
    // The garment mesh point the user picked: the mesh, its world position, triangle,
    // barycentric and nearest vertex.
    struct PickedObject {
        MatMesh* mesh = nullptr;
        vec3 position;
        int triangle = -1;
        vec2 barycentric;
        int vertex = -1;
    };
    void SetPickedObject(MatMesh* mesh, const vec3& position, int triangle, const vec2& barycentric,
                         int vertex)
    {
        m_PickedObject = PickedObject{mesh, position, triangle, barycentric, vertex};
    }
    const PickedObject& GetPickedObject() const { return m_PickedObject; }

  private:
    bool m_bTrimWeightUpdated = false;
    PickedObject m_PickedObject;

  public:
    // Garment box, centre and zoom distances (ClothController.cpp). The garment holds no
    // trim objects yet: patterns alone make up the garment here.
    // The box of the patterns' 3D positions.
    TSAABB<vec3> GetAABB() const;
    // The origin without patterns, else the centre of GetAABB.
    vec3 GetTFCenter() override;
    // How far the camera can come along its axis with every 3D vertex of the patterns
    // still in view with the camera's ten per cent margin: the camera's distance, lowered
    // by each vertex.
    static float GetZoomExtentsPatternDistance(const std::vector<Pattern*>& patterns,
                                               Camera* camera);
    // The same for every pattern of the garment.
    float GetZoomExtentsAllDistance(Camera* camera) const;

    // Undo snapshots of the garment (ClothControllerUndo.cpp)
  public:
    // For each pattern in order, stopping at the first whose 3D vertex count differs from
    // the given one: its vertex positions and, where the lists reach that far, its draped
    // flag, offset matrix and arrangement; then, when asked, the rendering meshes of the
    // listed patterns.
    void UpdatePositions(const PatternList& patterns, const std::vector<unsigned>& counts,
                         const std::vector<vec3*>& positions, const std::vector<bool>& draped,
                         const std::vector<mat4>& offsetMatrices,
                         const std::vector<Arrangement>& arrangements, const bool& updateRendering);
    // Puts the solver, when there is one, into its stop state.
    virtual void SetStopState();

    // Sublayers of the garment (ClothController.cpp)
  public:
    // Replaces the garment's sublayer relations; the solver, once there is one, takes them
    // from here.
    void UpdateSubLayerList(const std::vector<SubLayer>& subLayers);
    const std::vector<SubLayer>& GetSubLayerList() const { return m_SubLayerList; }

  private:
    std::vector<SubLayer> m_SubLayerList;
};

} // namespace Tessaline
