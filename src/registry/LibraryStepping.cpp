// The registry's controller stepping: one simulation tick over every controller of the
// scene in a fixed order, the sub-step sizes of a tick, the collision triangles and the
// OpenMP thread count.

#include "registry/Library.h"

#include "animation/WindController.h"
#include "avatar/SkinController.h"
#include "cloth/ClothController.h"
#include "cloth/DeformerController.h"
#include "core/system/Assertion.h"
#include "gui/MainFrameBase.h"
#include "gui/View3DBase.h"
#include "mathsim/BoundingTriangle.h"
#include "mathsim/SkinMesh.h"
#include "pattern/PatternList.h"

#include <omp.h>

#include <algorithm>
#include <thread>

namespace Tessaline {

namespace {

// The smallest sub-step, slightly below 1/3000 s.
constexpr float kMinSubStep = 0.000333333f;
// A next key closer than this is no key to fit the recording to.
constexpr float kKeyTolerance = 0.00001f;

template <typename Visit>
void ForEachSkinMesh(const std::vector<InteractiveMesh*>& meshes, Visit visit)
{
    for (InteractiveMesh* mesh : meshes) {
        if (auto* skin = dynamic_cast<SkinMesh*>(mesh))
            visit(*skin);
    }
}

} // namespace

void Library::DeleteClothRelatedData()
{
    m_RecordingAnimationController.DeleteAllClothAnimation();
    m_AnimationController.DeleteAllClothAnimation();
}

void Library::ForgetDeletedCurrentControllers()
{
    const auto listed = [this](const Controller* controller) {
        return std::find(m_ControllerList.begin(), m_ControllerList.end(), controller) !=
               m_ControllerList.end();
    };
    if (m_pClothController && !listed(m_pClothController)) {
        DeleteClothRelatedData();
        m_pClothController = nullptr;
    }
    if (m_pWindController && !listed(m_pWindController))
        m_pWindController = nullptr;
}

void Library::DeleteClothController(bool deleteSceneObjects)
{
    DeleteController(m_pClothController);
    if (!deleteSceneObjects)
        return;
    if (View3DBase* view = GetView3DBase())
        view->DeleteClothSceneObjects();
}

DeformerController* Library::GetDeformerController() const
{
    DeformerController* found = nullptr;
    for (Controller* controller : m_ControllerList) {
        if (!controller || controller->GetElementType() != ElementType::DeformerController)
            continue;
        tsAssert(found == nullptr, __FILE__, __LINE__);
        found = dynamic_cast<DeformerController*>(controller);
    }
    return found;
}

void Library::DeleteDeformerController()
{
    for (std::size_t i = 0; i < m_ControllerList.size();) {
        Controller* controller = m_ControllerList[i];
        if (!controller || controller->GetElementType() != ElementType::DeformerController) {
            ++i;
            continue;
        }
        auto* deformer = dynamic_cast<DeformerController*>(controller);
        tsAssert(deformer != nullptr, __FILE__, __LINE__);
        deformer->ProcessUndoInfo();
        deformer->MinusRefer();
        m_ControllerList.erase(m_ControllerList.begin() + static_cast<std::ptrdiff_t>(i));
        delete deformer;
    }
}

bool Library::RunDeformerController(const PatternList& patterns, const bool& flag)
{
    DeformerController* deformer = GetDeformerController();
    return deformer && deformer->Run(patterns, flag);
}

void Library::RunController(ElementType kind, float step)
{
    std::vector<SkinController*> skins;
    for (Controller* controller : m_ControllerList) {
        if (!controller || controller->GetElementType() != kind)
            continue;
        if (kind == ElementType::SkinController) {
            auto* skin = dynamic_cast<SkinController*>(controller);
            tsAssert(skin != nullptr, __FILE__, __LINE__);
            skins.push_back(skin);
            // Skins follow the joints as they are: they always run with a step of 0.
            if (skin->IsDeformed())
                skin->Run(0.0f, nullptr);
        } else if (kind == ElementType::ClothController) {
            // The garment always sees the current settings and the current wind.
            WindProperty wind;
            if (m_pWindController)
                wind = m_pWindController->GetWindProperty();
            DeforTessalProperty property = m_SimulationProperties.GetDeforTessalProperty();
            property.m_WindProperty = wind;
            controller->Run(step, &property);
        } else {
            controller->Run(step, nullptr);
        }
    }
    for (SkinController* skin : skins) {
        skin->ResetShapeChanged();
        skin->ResetMatrixModification();
    }
}

void Library::RunSkinController()
{
    RunController(ElementType::SkinController, 0.0f);
}

bool Library::IsSkinDeformed() const
{
    return std::any_of(
        m_ControllerList.begin(), m_ControllerList.end(), [](Controller* controller) {
            auto* skin = controller && controller->GetElementType() == ElementType::SkinController
                             ? dynamic_cast<SkinController*>(controller)
                             : nullptr;
            return skin && skin->IsDeformed();
        });
}

std::vector<InteractiveMesh*> Library::GetSolverCollisionMeshes() const
{
    if (!m_pClothController || !m_pClothController->IsDeforTessalCreated())
        return {};
    return m_pClothController->GetCollisionMeshList();
}

void Library::RunAllController(unsigned int subStepCount, float subStep, int, bool& animationEnded,
                               Transformer3D*)
{
    animationEnded = false;
    if (m_pClothController && m_pClothController->IsPlaying() &&
        m_pClothController->IsDeforTessalCreated()) {
        m_pClothController->InitializeAllCollisionAndProximityDetection(false);
        PatternList patterns(false);
        RunDeformerController(patterns, true);
    }
    for (unsigned int step = 0; step < subStepCount; ++step) {
        // Read each sub-step: a controller's run may replace the solver.
        const bool solverReady = m_pClothController && m_pClothController->IsDeforTessalCreated();
        const bool playing = solverReady && m_pClothController->IsPlaying();
        const std::vector<InteractiveMesh*> meshes = GetSolverCollisionMeshes();
        if (solverReady) {
            for (InteractiveMesh* mesh : meshes)
                mesh->ResetDeformedAtCurrentFrame();
            m_AnimationController.UpdateDeformableBodyDeformedAtCurrentFrame(subStep);
        }

        int animationType = AnimationController::ARTICULATED_BODY_ANIMATION;
        const bool advanced = m_AnimationController.Run(subStep, &animationType);
        if (m_AnimationController.DoesHaveAvatarAnimation() && m_AnimationController.IsPlaying() &&
            !advanced)
            animationEnded = true;

        if (m_pClothController) {
            for (Controller* controller : m_ControllerList) {
                if (controller && controller->GetElementType() == ElementType::SkinController) {
                    if (auto* skin = dynamic_cast<SkinController*>(controller))
                        skin->UpdateDeformedAtCurrentFrame();
                }
            }
            if (playing)
                ForEachSkinMesh(meshes, [](SkinMesh& skin) { skin.SavePreStatus(); });
        }
        m_AnimationController.AnimateAt(AnimationController::DEFORMABLE_BODY_ANIMATION,
                                        m_AnimationController.GetCurrentTime(), subStep);

        m_SkinTimer.ComputeDuration();
        RunController(ElementType::SkinController, subStep);
        m_LastSkinRunDuration = m_SkinTimer.ComputeDuration();

        if (playing)
            ForEachSkinMesh(meshes, [subStep](SkinMesh& skin) { skin.UpdateMovement(subStep); });
        RunController(ElementType::WindController, subStep);
        RunController(ElementType::ClothController, subStep);
        for (InteractiveMesh* mesh : GetSolverCollisionMeshes())
            mesh->UpdateDeformedAtLastFrame();
        for (Controller* controller : m_ControllerList) {
            if (controller && controller->GetElementType() == ElementType::SkinController) {
                if (auto* skin = dynamic_cast<SkinController*>(controller)) {
                    skin->ResetShapeChanged();
                    skin->ResetMatrixModification();
                }
            }
        }
    }
}

void Library::GetContextOptimalTimeStep(float& subStep, unsigned int& subStepCount, float& nextTime)
{
    const float timeStep = m_SimulationProperties.GetTimeStep();
    const unsigned int count = m_SimulationProperties.GetSubStepCount();
    const float normalSubStep = timeStep / static_cast<float>(count);
    subStep = normalSubStep;
    subStepCount = count;
    nextTime = 0.0f;
    if (m_AnimationController.IsRecording()) {
        const bool avatar = m_AnimationController.DoesHaveAvatarAnimation();
        const float current = avatar ? m_AnimationController.GetCurrentTime()
                                     : m_RecordingAnimationController.GetCurrentTime();
        const float next = avatar ? m_AnimationController.GetNextKeyTime(timeStep)
                                  : m_RecordingAnimationController.GetCurrentTime() + timeStep;
        nextTime = next;
        const float distance = next - current;
        if (distance > kKeyTolerance) {
            if (normalSubStep > distance) {
                subStep = distance;
                subStepCount = 1;
            } else {
                subStepCount = static_cast<unsigned int>(distance / normalSubStep);
                subStep = distance / static_cast<float>(subStepCount);
            }
        }
    }
    subStep = std::max(subStep, kMinSubStep);
}

BoundingTriangle* Library::GetGroundTriangle() const
{
    return m_CollisionTriangleList.empty() ? nullptr : m_CollisionTriangleList.front();
}

void Library::AddCollisionTriangle(BoundingTriangle* triangle)
{
    m_CollisionTriangleList.push_back(triangle);
}

bool Library::DeleteCollisionTriangle(BoundingTriangle* triangle)
{
    const auto found =
        std::find(m_CollisionTriangleList.begin(), m_CollisionTriangleList.end(), triangle);
    if (found == m_CollisionTriangleList.end())
        return false;
    m_CollisionTriangleList.erase(found);
    delete triangle;
    return true;
}

void Library::CreateGroundTriangle()
{
    AddCollisionTriangle(new BoundingTriangle(vec3(0.0f, 0.0f, 0.0f), vec3(0.0f, 1.0f, 0.0f)));
}

void Library::ClearCollisionTriangles()
{
    for (BoundingTriangle* triangle : m_CollisionTriangleList)
        delete triangle;
    m_CollisionTriangleList.clear();
}

void Library::SetOptimizedOpenMPThreadCount()
{
    const int processors = static_cast<int>(std::thread::hardware_concurrency());
    omp_set_num_threads(std::max(1, processors - 1));
}

} // namespace Tessaline
