#include "cloth/ClothController.h"

#include "mathsim/PLIndex.h"
#include "mathsim/solver/DeforTessal.h"
#include "pattern/PatternList.h"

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

} // namespace Tessaline
