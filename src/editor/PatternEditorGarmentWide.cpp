#include "editor/PatternEditor.h"

#include "core/system/Assertion.h"
#include "fabric/Fabric.h"
#include "pattern/Pattern.h"
#include "scene/UnReMultipleOperations.h"
#include "tool/GarmentMeasure.h"
#include "undo/UnReEditGarmentMeasure.h"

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

void PatternEditor::ImmigrateGarmentList(const PatternList& patterns,
                                         const std::vector<mat3>& transforms,
                                         UnReMultipleOperations* operations)
{
    tsAssert(operations != nullptr, __FILE__, __LINE__);
    const std::vector<GarmentMeasure*> measures = garmentMeasureList;
    std::vector<GarmentMeasure*> copies;
    SetUndoInfoOnEditingGarmentMeasure(measures, copies);
    for (GarmentMeasure* measure : measures)
        if (measure)
            measure->ImmigrateDuringCutMerge(patterns, transforms);
    if (!measures.empty() && operations) {
        operations->PushUndoFunction(new UnReEditGarmentMeasure(this, measures, copies));
        return;
    }
    // Without a group the measures still follow their patterns; only the undo is lost.
    for (GarmentMeasure* copy : copies)
        delete copy;
}

void PatternEditor::SetUndoInfoOnEditingGarmentMeasure(const std::vector<GarmentMeasure*>& measures,
                                                       std::vector<GarmentMeasure*>& copies)
{
    for (GarmentMeasure* measure : measures) {
        const bool copyable = measure && measure->GetType() != GarmentMeasure::ROUND_MEASURE;
        copies.push_back(copyable ? measure->Copy() : nullptr);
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
