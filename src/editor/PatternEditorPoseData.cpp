#include "editor/PatternEditor.h"

#include "pattern/Pattern.h"
#include "scene/Transformer3D.h"
#include "shape/Shape2D.h"

namespace Tessaline {

void PatternEditor::CreatePoseData(const QString& avatarId, unsigned pelvisId,
                                   Transformer3D* defaultRoot, Transformer3D* poseRoot)
{
    InitPoseData();
    m_PoseAvatarId = avatarId;
    m_PosePelvisId = static_cast<int>(pelvisId);
    if (defaultRoot)
        defaultRoot->CopyHierarchyOfTransformer3D(m_pPoseDefaultTransformer3D);
    if (poseRoot)
        poseRoot->CopyHierarchyOfTransformer3D(m_pPoseTransformer3D);
}

std::vector<Shape2D*> PatternEditor::GetCopiedShapes() const
{
    std::vector<Shape2D*> shapes(m_CopiedPatternList.begin(), m_CopiedPatternList.end());
    shapes.insert(shapes.end(), m_CopiedShapeList.begin(), m_CopiedShapeList.end());
    return shapes;
}

} // namespace Tessaline
