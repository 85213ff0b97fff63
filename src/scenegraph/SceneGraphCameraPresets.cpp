// SceneGraph: the fixed viewpoints of the main camera and the zoom to the extents of the
// garment and the avatars.
#include "scenegraph/SceneGraph.h"

#include "avatar/Avatar.h"
#include "cloth/ClothController.h"
#include "registry/Library.h"
#include "scenegraph/Camera.h"

#include <algorithm>

namespace Tessaline {

namespace {

struct CameraPresetViewpoint {
    float eye[3];
    float centre[3];
};

// Kinds 0 to 2 of LoadCameraPreset; kind 3 follows the avatar.
constexpr CameraPresetViewpoint kCameraPresetViewpoints[] = {
    {{1000, 1400, 7800}, {0, 1350, 0}},
    {{3000, 1800, 10000}, {0, 1500, 0}},
    {{-3000, 1800, 10000}, {0, 1500, 0}},
};
constexpr unsigned int kFollowAvatarPreset = 3;

bool HasGarmentItems(const ClothController& cloth)
{
    // The garment holds no trim objects yet: its patterns alone count.
    return !cloth.GetPatternList().empty();
}

} // namespace

void SceneGraph::LoadCameraPreset(unsigned int kind)
{
    constexpr unsigned int kFixedCount = std::size(kCameraPresetViewpoints);
    if (kind == kFollowAvatarPreset) {
        // The frame places the camera.
        m_bFollowAvatarView = true;
        return;
    }
    if (kind >= kFixedCount)
        return;
    m_bFollowAvatarView = false;
    if (!m_pMainCamera)
        return;
    const CameraPresetViewpoint& viewpoint = kCameraPresetViewpoints[kind];
    m_pMainCamera->SetTransform(vec3(viewpoint.eye[0], viewpoint.eye[1], viewpoint.eye[2]),
                                vec3(viewpoint.centre[0], viewpoint.centre[1], viewpoint.centre[2]),
                                vec3(0.0f, 1.0f, 0.0f));
}

void SceneGraph::ZoomMainCameraToBox(const TSAABB<vec3>& box,
                                     const std::function<float(Camera*)>& distanceFor, bool refresh)
{
    if (!m_pMainCamera || !box.IsValid())
        return;
    m_pMainCamera->SetCameraPivotAndPositionToComputedPosition(box);
    m_pMainCamera->Move(m_pMainCamera->GetDirection() * distanceFor(m_pMainCamera));
    if (refresh)
        Library::GetInstance()->RefreshRenderers();
}

void SceneGraph::ZoomExtentsAllPatterns(bool, bool refresh)
{
    ClothController* cloth = Library::GetInstance()->GetClothController();
    if (!cloth || !HasGarmentItems(*cloth))
        return;
    ZoomMainCameraToBox(
        cloth->GetAABB(),
        [cloth](Camera* camera) { return cloth->GetZoomExtentsAllDistance(camera); }, refresh);
}

void SceneGraph::ZoomExtentsAllObjects(bool, bool refresh)
{
    Library* library = Library::GetInstance();
    ClothController* cloth = library->GetClothController();
    Avatar* avatar = library->GetAvatar();
    if (cloth) {
        TSAABB<vec3> box;
        if (HasGarmentItems(*cloth))
            box.UpdateAABB(cloth->GetAABB());
        if (avatar && avatar->GetAvatarRoot(0u))
            box.UpdateAABB(avatar->GetAABB());
        if (box.IsValid() && m_pMainCamera) {
            ZoomMainCameraToBox(
                box,
                [cloth, avatar](Camera* camera) {
                    const float garment = cloth->GetZoomExtentsAllDistance(camera);
                    return avatar ? std::min(garment, avatar->GetZoomExtentsAllDistance(camera))
                                  : garment;
                },
                refresh);
            return;
        }
    }
    if (m_pMainCamera)
        m_pMainCamera->AvatarFront();
}

} // namespace Tessaline
