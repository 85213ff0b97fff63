#include "cloth/ClothController.h"

#include "avatar/Arrangement.h"
#include "mathsim/solver/DeforTessal.h"
#include "pattern/PatternList.h"

#include <algorithm>

namespace Tessaline {

void ClothController::UpdatePositions(const PatternList& patterns,
                                      const std::vector<unsigned>& counts,
                                      const std::vector<vec3*>& positions,
                                      const std::vector<bool>& draped,
                                      const std::vector<mat4>& offsetMatrices,
                                      const std::vector<Arrangement>& arrangements,
                                      const bool& updateRendering)
{
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        Pattern* const pattern = patterns[i];
        if (!pattern || i >= counts.size() || i >= positions.size() ||
            pattern->GetVertexCount3D() != counts[i])
            break;
        vec3* const target = pattern->GetPosition3DArray();
        if (target && positions[i])
            std::copy(positions[i], positions[i] + counts[i], target);
        if (i < draped.size())
            pattern->SetDraped(draped[i]);
        if (i < offsetMatrices.size())
            pattern->SetOffsetMatrix(offsetMatrices[i]);
        if (i < arrangements.size())
            pattern->GetArrangementPoint() = arrangements[i];
    }
    if (updateRendering)
        UpdateRenderingMesh(std::vector<Pattern*>(patterns.begin(), patterns.end()));
}

void ClothController::SetStopState()
{
    if (m_pDeforTessal)
        m_pDeforTessal->SetStopState();
}

} // namespace Tessaline
