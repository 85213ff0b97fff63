#include "editor/PatternEditor.h"

#include "fabric/Fabric.h"
#include "pattern/Pattern.h"

#include <algorithm>

namespace Tessaline {

vec3** PatternEditor::SaveGarment3DPosition()
{
    auto** snapshot = new vec3*[patternList.size()];
    for (std::size_t i = 0; i < patternList.size(); ++i) {
        const Pattern* pattern = patternList[i];
        const unsigned count = pattern->GetVertexCount3D();
        snapshot[i] = new vec3[count];
        if (count > 0)
            std::copy_n(pattern->GetPosition3DArray(), count, snapshot[i]);
    }
    return snapshot;
}

void PatternEditor::LoadGarment3DPosition(vec3** snapshot)
{
    if (!snapshot)
        return;
    for (std::size_t i = 0; i < patternList.size(); ++i) {
        Pattern* pattern = patternList[i];
        const unsigned count = pattern->GetVertexCount3D();
        if (count > 0 && snapshot[i])
            std::copy_n(snapshot[i], count, pattern->GetPosition3DArray());
    }
}

void PatternEditor::ClearMeshTopologyInfo()
{
    for (Pattern* pattern : patternList)
        pattern->ClearMeshTopologyInfo();
}

void PatternEditor::ConstructMeshTopologyInfo()
{
    ClearMeshTopologyInfo();
    patternList.UpdateIndex();
    unsigned offset = 0;
    for (Pattern* pattern : patternList) {
        pattern->ConstructMeshTopologyInfo();
        pattern->SetTriangleOffset(offset);
        offset += pattern->GetTriangleCount3D();
    }
}

void PatternEditor::SetNonlinearBendingStiffnessValue(std::shared_ptr<Fabric> fabric)
{
    if (!fabric)
        return;
    for (std::vector<NonlinearBendingStiffness>* curve :
         {&fabric->m_listNonlinearBuK, &fabric->m_listNonlinearBvK}) {
        curve->clear();
        for (int k = 0; k < 3; ++k)
            curve->emplace_back(90.0f * float(k), 5000.0f * float(k));
    }
}

} // namespace Tessaline
