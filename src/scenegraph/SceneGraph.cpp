#include "scenegraph/SceneGraph.h"

#include "core/files/ApplicationBundle.h"
#include "core/files/AssetsFolder.h"
#include "core/files/PathText.h"
#include "core/system/Preferences.h"
#include "core/system/ProductInfo.h"
#include "editor/PatternEditor.h"
#include "gui/MainFrameBase.h"
#include "material/CubeMapTexture.h"
#include "material/Texture.h"
#include "mathsim/BoundingTriangle.h"
#include "registry/Library.h"
#include "render/Framebuffer.h"
#include "scene/Transformer3D.h"
#include "scenegraph/Camera.h"
#include "undo/UnReBackgroundColor.h"
#include "undo/UnReBackgroundTexture.h"

#include <QtCore/QSettings>
#include <QtCore/QStringList>

namespace Tessaline {

namespace {

constexpr char kSceneRootName[] = "3D Simulation";
constexpr char kClothNodeName[] = "Cloth";
constexpr char kDefaultCameraName[] = "Default Camera";
constexpr unsigned kStageSlotCount = 3;
constexpr float kDefaultCameraDistance = 8000.0f;
const vec3 kNewCameraPosition(0.0f, 920.0f, 3000.0f);
constexpr unsigned kProductWithStageFloor = 6;

constexpr char kDefaultBackgroundImage[] =
    "Preferences/3D_Background_Image/img_3dwindow_bg_Vudozuzi.png";
constexpr char kDiffuseEnvironmentFace[] = "Preset/DefaultImage/Environment_c0%1.pfm";
constexpr char kSpecularEnvironmentLevel[] = "Preset/DefaultImage/Environment_m0%2_c0%1.pfm";
constexpr int kCubeFaceCount = 6;
constexpr int kSpecularLevelCount = 8;

QString SceneGraphSettingsOrganisation()
{
    return ProductInfo::GetInstance()->getName();
}

// The floor: at the first collision plane (or just below the origin), 20 m square; the
// stage product puts a narrower floor just above the plane.
struct FloorPlacement {
    float height;
    float halfWidth;
    float nearZ;
    float farZ;
};

FloorPlacement SceneFloorPlacement()
{
    const BoundingTriangle* plane = nullptr;
    if (Library::HasInstance()) {
        const auto& planes = Library::GetInstance()->GetCollisionTriangleList();
        if (!planes.empty())
            plane = planes.front();
    }
    if (ProductInfo::GetInstance()->getID() == kProductWithStageFloor)
        return {(plane ? plane->GetHeight() : 0.0f) + 0.2f, 1010.0f, 10000.0f, -1100.0f};
    return {plane ? plane->GetHeight() - 0.1f : -0.1f, 10000.0f, 10000.0f, -10000.0f};
}

} // namespace

SceneGraph::SceneGraph()
{
    m_CameraList.clear();
    m_pRoot = new Transformer3D(QLatin1String(kSceneRootName));
    m_pClothRoot = new Transformer3D(QLatin1String(kClothNodeName));
    m_pRoot->AddChild(m_pClothRoot);

    m_pMainCamera = nullptr;
    m_CameraList.clear();
    vec3 position(0.0f, 0.0f, 0.0f);
    vec3 angles(0.0f, 0.0f, 0.0f);
    CreateCamera(position, angles, kDefaultCameraName, true, false);

    m_BackgroundColor = vec4(0.4f, 0.4f, 0.4f, 1.0f);
    const FloorPlacement floor = SceneFloorPlacement();
    m_FloorHeight = floor.height;
    m_FloorHalfWidth = floor.halfWidth;
    m_FloorNearZ = floor.nearZ;
    m_FloorFarZ = floor.farZ;
}

SceneGraph::~SceneGraph()
{
    // The background texture belongs to the registry's texture list: the scene graph only
    // gives back its reference, and the registry's sweep removes it.
    if (m_pBackgroundImage && Library::HasInstance())
        m_pBackgroundImage->MinusRefer();
    Transformer3D::DeleteTransformer3D(m_pRoot);
    delete m_pDiffuseEnvironmentMap;
    delete m_pSpecularEnvironmentMap;
    delete m_pShadowFramebuffer;
}

void SceneGraph::Render3DGrid() {}

bool SceneGraph::IsShowGrid()
{
    return false;
}

Camera* SceneGraph::CreateCamera(vec3& position, vec3& angles, const char* name, bool main,
                                 bool external)
{
    float distance = kDefaultCameraDistance;
    {
        QSettings settings(SceneGraphSettingsOrganisation(), QStringLiteral("preference"));
        settings.beginGroup(QStringLiteral("Etc"));
        if (!external) {
            if (settings.contains(QStringLiteral("camera_axisY_position"))) {
                position.y = 0.0f;
                double y = 0.0;
                if (GetValueToDoubleForQSettings(settings, QStringLiteral("camera_axisY_position"),
                                                 y))
                    position.y = static_cast<float>(y);
            }
            if (settings.contains(QStringLiteral("camera_axisX_angle"))) {
                angles.x = 0.0f;
                double x = 0.0;
                if (GetValueToDoubleForQSettings(settings, QStringLiteral("camera_axisX_angle"), x))
                    angles.x = static_cast<float>(x);
            }
            double stored = 0.0;
            if (settings.contains(QStringLiteral("camera_distance")) &&
                GetValueToDoubleForQSettings(settings, QStringLiteral("camera_distance"), stored))
                distance = static_cast<float>(stored);
        }
        settings.endGroup();
    }

    QByteArray cameraName(name ? name : "");
    auto* camera = new Camera(position, angles, distance, cameraName.data(), main, external);
    m_pRoot->AddChild(camera);
    m_CameraList.push_back(camera);
    camera->SetPosition(kNewCameraPosition);
    camera->SetRotation(vec3(0.0f, 1.0f, 0.0f), angles.x);
    camera->SetMainCamera(main);
    if (main)
        m_pMainCamera = camera;
    camera->SetVisible(m_CameraList.front()->IsVisible());
    if (Library::HasInstance())
        if (MainFrameBase* mainFrame = Library::GetInstance()->GetMainFrameBase())
            mainFrame->OnCameraCreated();
    return camera;
}

void SceneGraph::GetCameraList(std::vector<Camera*>& cameras) const
{
    cameras.insert(cameras.end(), m_CameraList.begin(), m_CameraList.end());
}

Transformer* SceneGraph::GetSelectedTransformer() const
{
    return m_pRoot ? m_pRoot->GetSelectedTransformer() : nullptr;
}

void SceneGraph::SetBackgroundImage(const QString& path, bool undo)
{
    const QString previous =
        m_pBackgroundImage ? m_pBackgroundImage->GetRealImageFilePath() : QString();
    if (path == previous)
        return;
    ClearBackgroundImage();
    m_pBackgroundImage = Library::GetInstance()->CreateTexture(path, QString());
    if (m_pBackgroundImage)
        m_pBackgroundImage->PlusRefer();
    QString folder;
    ExtractFolderPath(path, folder);
    QSettings(SceneGraphSettingsOrganisation(), QStringLiteral("Path"))
        .setValue(QStringLiteral("LastBgTextureImageFilePath"), folder);
    // Replacing the first picture records no undo step.
    PatternEditor* editor = Library::GetInstance()->GetPatternEditor();
    if (undo && editor && !previous.isEmpty())
        editor->PushBackUnReStack(
            new UnReBackgroundTexture(editor, previous, m_bShowBackgroundImage));
}

void SceneGraph::ClearBackgroundImage()
{
    if (!m_pBackgroundImage)
        return;
    Texture* texture = m_pBackgroundImage;
    m_pBackgroundImage = nullptr;
    Library::GetInstance()->DeleteTexture(texture);
}

void SceneGraph::SetBackgroundColor(const vec4& color, bool undo)
{
    const vec4 previous = m_BackgroundColor;
    m_BackgroundColor = color;
    if (!undo || !Library::HasInstance())
        return;
    if (PatternEditor* editor = Library::GetInstance()->GetPatternEditor())
        editor->PushBackUnReStack(
            new UnReBackgroundColor(editor, previous, m_bShowBackgroundImage));
}

void SceneGraph::SetCustomBackgroundRect(bool use, float left, float right, float top, float bottom)
{
    m_bCustomBackgroundRect = use;
    m_CustomBackgroundLeft = left;
    m_CustomBackgroundRight = right;
    m_CustomBackgroundTop = top;
    m_CustomBackgroundBottom = bottom;
}

void SceneGraph::InitBackgroundTextures()
{
    const QString picture = GetAssetsFolderPath() + QLatin1String(kDefaultBackgroundImage);
    QSettings(SceneGraphSettingsOrganisation(), QStringLiteral("Path"))
        .setValue(QStringLiteral("InitBgTextureImageFilePath"), picture);
    SetBackgroundImage(picture, false);

    const QString executableFolder = GetExecutableFolderPath();
    QStringList diffuseFaces;
    for (int face = 0; face < kCubeFaceCount; ++face)
        diffuseFaces << executableFolder + QString::fromLatin1(kDiffuseEnvironmentFace).arg(face);
    delete m_pDiffuseEnvironmentMap;
    m_pDiffuseEnvironmentMap = new CubeMapTexture(diffuseFaces);

    std::vector<QStringList> specularLevels;
    for (int face = 0; face < kCubeFaceCount; ++face) {
        QStringList levels;
        for (int level = 0; level < kSpecularLevelCount; ++level)
            levels << executableFolder +
                          QString::fromLatin1(kSpecularEnvironmentLevel).arg(face).arg(level);
        specularLevels.push_back(levels);
    }
    delete m_pSpecularEnvironmentMap;
    m_pSpecularEnvironmentMap = new CubeMapTexture(specularLevels);
}

void SceneGraph::ChangeStage(unsigned int index)
{
    for (Transformer3D* stage : m_StageList)
        if (stage)
            stage->Detach();
    if (index < kStageSlotCount && index < m_StageList.size() && m_StageList[index])
        m_pRoot->AddChild(m_StageList[index]);
}

void SceneGraph::SetResolutionGateWindowSize(float width, float height)
{
    m_ResolutionGateWidth = width;
    m_ResolutionGateHeight = height;
}

void SceneGraph::SetScreenCaptureMode(bool on, bool centred)
{
    m_bScreenCaptureMode = on;
    m_bCenterCaptureViewport = centred;
}

void SceneGraph::SetCaptureSize(float width, float height)
{
    m_CaptureWidth = width;
    m_CaptureHeight = height;
}

} // namespace Tessaline
