#include "cloth/ClothController.h"

#include "mathsim/PLIndex.h"
#include "mathsim/solver/DeforTessal.h"
#include "pattern/PatternList.h"
#include "scenegraph/Camera.h"

#include <algorithm>

namespace Tessaline {

ClothController::ClothController()
{
    Initialize();
}

ClothController::~ClothController() = default;

void ClothController::Initialize()
{
    SetElementType(ElementType::ClothController);
    m_PatternList.clear();
}

bool ClothController::IsDeforTessalCreated() const
{
    return m_pDeforTessal != nullptr;
}

void ClothController::InitializeAllCollisionAndProximityDetection(bool) {}

void ClothController::ClearDeforTessal()
{
    m_pDeforTessal.reset();
}

bool ClothController::Run(float, void*)
{
    // Without a solver there is nothing to advance.
    return false;
}

void ClothController::SetDeforTessal(std::unique_ptr<DeforTessal> solver)
{
    m_pDeforTessal = std::move(solver);
}

int ClothController::GetPatternIndex(const Pattern* pattern) const
{
    const auto found = std::find(m_PatternList.begin(), m_PatternList.end(), pattern);
    return found == m_PatternList.end() ? -1 : int(found - m_PatternList.begin());
}

int ClothController::GetSimTriangleIndexFromPLIndex(const PLIndex& index) const
{
    return PatternList::GetSimTriangleIndexFromPLIndex(m_PatternList, index);
}

TSAABB<vec3> ClothController::GetAABB() const
{
    TSAABB<vec3> box;
    for (const Pattern* pattern : m_PatternList) {
        if (pattern)
            box.UpdateAABB(pattern->GetAABB());
    }
    return box;
}

vec3 ClothController::GetTFCenter()
{
    if (m_PatternList.empty())
        return vec3();
    return GetAABB().GetCenter();
}

float ClothController::GetZoomExtentsPatternDistance(const std::vector<Pattern*>& patterns,
                                                     Camera* camera)
{
    float distance = camera->GetCameraDistance();
    for (const Pattern* pattern : patterns) {
        const vec3* positions = pattern ? pattern->GetPosition3DArray() : nullptr;
        if (!positions)
            continue;
        for (unsigned int i = 0; i < pattern->GetVertexCount3D(); ++i) {
            distance = std::min({distance, camera->GetZoomExtentsAllDistance(positions[i], true),
                                 camera->GetZoomExtentsAllDistance(positions[i], false)});
        }
    }
    return distance;
}

float ClothController::GetZoomExtentsAllDistance(Camera* camera) const
{
    return GetZoomExtentsPatternDistance(m_PatternList, camera);
}

void ClothController::UpdateSubLayerList(const std::vector<SubLayer>& subLayers)
{
    m_SubLayerList = subLayers;
}

} // namespace Tessaline
