// Transformer3D: the animation matrices the timeline offers per frame, and the services
// the avatar and its skin controllers ask of the nodes of a skeleton.
#include "scene/Transformer3D.h"

#include "avatar/Avatar.h"
#include "avatar/AvatarRoot.h"
#include "avatar/JointWeight.h"
#include "avatar/JointWeightSmoothing.h"
#include "avatar/SkinController.h"
#include "core/system/Assertion.h"
#include "core/containers/SafeDelete.h"
#include "editor/PatternEditor.h"
#include "registry/Library.h"
#include "render/MatShape.h"
#include "render/Shape.h"
#include "scene/UnReMultipleOperations.h"
#include "undo/UnReChangeSkinOffset.h"

#include <algorithm>

namespace Tessaline {

namespace {

constexpr float kNoAnimationTime = 3.4028235e38f;

constexpr const char* kAnimationSourceFile = "../../Source/Ingredient/Transformer3D";
constexpr int kSkinOffsetListsLine = 2836;

vec3 TranslationOf(const mat4& m)
{
    return vec3(m[12], m[13], m[14]);
}

void SetTranslation(mat4& m, const vec3& t)
{
    m[12] = t.x;
    m[13] = t.y;
    m[14] = t.z;
}

// The matrix a joint of a built-in avatar takes from an animation made for another
// skeleton: an old avatar keeps its bone length and takes the animation's bone direction;
// an old template takes only the animation's rotation.
mat4 RetargetedToSkeleton(const AvatarRoot& root, const mat4& animation, const mat4& local)
{
    mat4 result = animation;
    const vec3 current = TranslationOf(local);
    if (root.IsOldAvatar()) {
        const vec3 offered = TranslationOf(animation);
        const float offeredLength = offered.norm();
        if (offeredLength != 0.0f)
            SetTranslation(result, offered * (current.norm() / offeredLength));
    } else if (root.IsOldTemplate()) {
        SetTranslation(result, current);
    }
    return result;
}

// A new array of count weights copied from weights.
JointWeight* CopyOfJointWeights(JointWeight* weights, unsigned int count)
{
    auto* copy = new JointWeight[count];
    for (unsigned int i = 0; weights && i < count; ++i)
        copy[i].Copy(weights[i]);
    return copy;
}

// The added vertices of the level with their parents; empty when the level has none.
const std::map<int, std::vector<int>>& ParentsAtLevel(MatShape& matShape, int level)
{
    static const std::map<int, std::vector<int>> kNone;
    const auto& map = matShape.GetVertexWeightMap();
    const auto found = map.find(level);
    return found == map.end() ? kNone : found->second;
}

void ReportProgress(const char* text, int value)
{
    Library::GetInstance()->SetProgress(QString::fromLatin1(text), value);
}

} // namespace

void Transformer3D::SetAM(unsigned int index, const mat4& matrix, bool unified,
                          unsigned int priority, float time)
{
    const bool wins = priority > m_AnimationUpdatePriority ||
                      (priority == m_AnimationUpdatePriority && time <= m_AnimationClosestTime);
    if (!wins)
        return;
    m_AnimationClosestTime = time;
    m_bAnimationPending = true;
    m_AnimationUpdatePriority = priority;
    if (unified) {
        m_UnifiedAnimationMatrix = matrix;
        m_bUseUnifiedAnimationMatrix = true;
        return;
    }
    m_bUseUnifiedAnimationMatrix = false;
    if (m_AnimationMatrixList.size() < static_cast<std::size_t>(index) + 1)
        m_AnimationMatrixList.resize(static_cast<std::size_t>(index) + 1, mat4());
    m_AnimationMatrixList[index] = matrix;
}

mat4 Transformer3D::GetProcessedAM()
{
    mat4 result = m_Matrix;
    if (!m_bUseUnifiedAnimationMatrix) {
        if (!m_AnimationMatrixList.empty()) {
            result = mat4();
            for (const mat4& matrix : m_AnimationMatrixList)
                result = result * matrix;
        }
    } else if (m_bAnimationPending) {
        result = m_UnifiedAnimationMatrix;
    }
    m_bAnimationPending = false;
    m_AnimationUpdatePriority = 0;
    m_AnimationClosestTime = kNoAnimationTime;
    return result;
}

void Transformer3D::ProcessAM()
{
    if (!m_bAnimationPending)
        return;
    mat4 matrix = GetProcessedAM();
    Avatar* avatar = Library::GetInstance()->GetAvatar();
    AvatarRoot* root = avatar ? avatar->GetAvatarRoot(this) : nullptr;
    // Nodes above the pelvis (smaller ids), nodes outside every avatar and avatars whose
    // pelvis is not known yet take the animation as it is.
    const int32_t pelvisID = root ? root->GetPelvisID() : -1;
    if (pelvisID >= 0 && m_ID >= static_cast<unsigned int>(pelvisID)) {
        if (m_ID != static_cast<unsigned int>(pelvisID)) {
            matrix = RetargetedToSkeleton(*root, matrix, m_Matrix);
        } else if (Transformer3D* initPose = root->GetInitPoseData()) {
            initPose->ComputeLtoWAscentOrder();
            initPose->ComputeLtoW();
        }
    }
    SetMatrix(matrix);
}

void Transformer3D::ResetAM()
{
    std::fill(m_AnimationMatrixList.begin(), m_AnimationMatrixList.end(), mat4());
}

void Transformer3D::CollectSkinController(std::vector<SkinController*>& list) const
{
    for (Controller* controller : m_ControllerList) {
        auto* skin = dynamic_cast<SkinController*>(controller);
        if (skin && std::find(list.begin(), list.end(), skin) == list.end())
            list.push_back(skin);
    }
    for (unsigned int i = 0; i < GetChildCount(); ++i)
        if (const Transformer3D* child = GetChildrenByTransformer3D(static_cast<int>(i)))
            child->CollectSkinController(list);
}

void Transformer3D::PlaySkinController(bool play)
{
    std::vector<SkinController*> skins;
    CollectSkinController(skins);
    for (SkinController* skin : skins)
        skin->SetPlay(play);
}

void Transformer3D::SetOriginalJointWeight(JointWeight* weights, unsigned int count, int slot)
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= m_OriginalJointWeightList.size())
        return;
    if (!weights && count > 0)
        return;
    auto* copy = new JointWeight[count];
    for (unsigned int i = 0; i < count; ++i)
        copy[i].Copy(weights[i]);
    JointWeight*& stored = m_OriginalJointWeightList[static_cast<std::size_t>(slot)];
    SafeDeleteArray(stored);
    stored = copy;
}

void Transformer3D::SetAvatarSmooth(int level, std::vector<SkinController*>& created)
{
    // Controllers added during the run are not visited.
    const std::vector<Controller*> controllers(m_ControllerList.begin(), m_ControllerList.end());
    m_OriginalJointWeightList.resize(controllers.size(), nullptr);
    for (std::size_t i = 0; i < controllers.size(); ++i) {
        ReportProgress("Controller Smoothing",
                       static_cast<int>(static_cast<float>(i) /
                                        static_cast<float>(controllers.size()) * 100.0f));
        auto* old = dynamic_cast<SkinController*>(controllers[i]);
        Shape* const shape = old ? old->GetShape() : nullptr;
        MatShape* const matShape = shape ? shape->GetMatShape() : nullptr;
        if (!matShape || !matShape->SetAvatarSmooth(level))
            continue;
        if (!m_OriginalJointWeightList[i])
            SetOriginalJointWeight(old->GetJointWeight(), old->GetVertexCount(),
                                   static_cast<int>(i));
        ReportProgress("Skin Smoothing", 0);
        auto* smoothed = new SkinController;
        smoothed->Copy(old, this);
        const unsigned int originalCount = matShape->GetOriginalVertexCount();
        if (level == 0) {
            smoothed->SetJointWeight(
                CopyOfJointWeights(m_OriginalJointWeightList[i], originalCount));
        } else {
            // Only the weights the old controller has can be kept.
            const unsigned int kept = std::min(originalCount, old->GetVertexCount());
            smoothed->SetJointWeight(
                CreateSmoothedJointWeight(old->GetJointWeight(), kept, shape->GetVertexCount(),
                                          old->GetJointCount(), ParentsAtLevel(*matShape, level)));
        }
        ReportProgress("Skin Smoothing", 80);
        smoothed->AttachShape(shape);
        smoothed->SetSkinOffset(old->GetSkinOffset());
        created.push_back(smoothed);
        shape->OptimizeForUnifiedIndex(false);
        AddController(smoothed);
        Library::GetInstance()->AddController(smoothed);
    }
    for (unsigned int i = 0; i < GetChildCount(); ++i)
        if (Transformer3D* child = GetChildrenByTransformer3D(static_cast<int>(i)))
            child->SetAvatarSmooth(level, created);
}

const JointWeight* Transformer3D::GetOriginalJointWeight(unsigned int slot) const
{
    return slot < m_OriginalJointWeightList.size() ? m_OriginalJointWeightList[slot] : nullptr;
}

void Transformer3D::ChangeSkinOffset(const std::vector<AvatarRoot*>& roots,
                                     const std::vector<float>& offsets,
                                     UnReMultipleOperations* group)
{
    if (roots.empty())
        return;
    tsAssert(roots.size() == offsets.size(), kAnimationSourceFile, kSkinOffsetListsLine);
    if (roots.size() != offsets.size())
        return;
    std::vector<float> before;
    before.reserve(roots.size());
    for (std::size_t i = 0; i < roots.size(); ++i) {
        before.push_back(roots[i] ? roots[i]->GetSkinOffset() : 0.0f);
        if (roots[i])
            roots[i]->SetSkinOffset(offsets[i]);
    }
    if (!group)
        return;
    group->PushUndoFunction(
        new UnReChangeSkinOffset(Library::GetInstance()->GetPatternEditor(), roots, before));
}

float Transformer3D::GetSkinOffsetByProperty()
{
    return Library::GetInstance()->GetAvatar()->GetSkinOffset();
}

void Transformer3D::SetSkinOffsetByProperty(float offset)
{
    Library::GetInstance()->GetAvatar()->SetSkinOffset(offset);
}

float Transformer3D::GetStaticFrictionByProperty()
{
    return Library::GetInstance()->GetAvatar()->GetStaticFrictionCoefficient();
}

void Transformer3D::SetStaticFrictionByProperty(float coefficient)
{
    Library::GetInstance()->GetAvatar()->SetStaticFrictionCoefficient(coefficient);
}

float Transformer3D::GetKineticFrictionByProperty()
{
    return Library::GetInstance()->GetAvatar()->GetKineticFrictionCoefficient();
}

void Transformer3D::SetKineticFrictionByProperty(float coefficient)
{
    Library::GetInstance()->GetAvatar()->SetKineticFrictionCoefficient(coefficient);
}

} // namespace Tessaline
