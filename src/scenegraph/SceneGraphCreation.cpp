// SceneGraph: the first scene of a new scene graph.
#include "scenegraph/SceneGraph.h"

#include "animation/CameraProperties.h"
#include "animation/LightProperties.h"
#include "animation/MediumProperties.h"
#include "animation/RenderingProperties.h"
#include "animation/WindController.h"
#include "core/files/FileChecks.h"
#include "core/system/MessageBox.h"
#include "gui/MainFrameBase.h"
#include "registry/Library.h"
#include "registry/SimulationProperties.h"
#include "scene/Transformer3D.h"

#include <QtCore/QSize>

namespace Tessaline {

namespace {

constexpr unsigned kDefaultLightPreset = 0;

void NotifyHostOfEmptyScene(Library& library)
{
    if (MainFrameBase* mainFrame = library.GetMainFrameBase()) {
        mainFrame->SetProjectFileState(false, QString());
        mainFrame->SetNewProjectState(true);
    }
}

} // namespace

void SceneGraph::CreateScene(const QString& projectPath, PatternEditor* /*patternEditor*/,
                             bool loadProject, bool presetStart)
{
    Library& library = *Library::GetInstance();
    library.CreateDefaultLibrary();
    InitBackgroundTextures();

    m_pRoot->AddSceneObject(&library.GetSimulationProperties());
    m_pRoot->AddSceneObject(library.GetMediumProperties());
    m_pRoot->AddSceneObject(library.GetRenderingProperties());
    m_pRoot->AddSceneObject(library.GetLightProperties());
    m_pRoot->AddSceneObject(library.GetCameraProperties());

    auto* wind = new WindController();
    library.AddController(wind);
    m_pRoot->AddSceneObject(wind);

    LoadLightsPreset(kDefaultLightPreset);

    if (!loadProject) {
        NotifyHostOfEmptyScene(library);
        return;
    }
    if (presetStart) {
        // The preset starts of the stage and try-on products load their models with the
        // project and avatar readers; the host's own product starts empty.
        library.GetClothDisplayState().ShowInternalLine = false;
        m_bShowFloor = false;
        return;
    }
    if (!DoesFileExist(projectPath)) {
        ShowMessageBox(
            QStringLiteral("Failed to read the ZPrj file, %1 file is not exist.").arg(projectPath),
            QSize(-1, -1));
        NotifyHostOfEmptyScene(library);
        return;
    }
    // Reading an existing project needs the project reader, which this scene graph does
    // not have: the scene stays empty and the host is told so.
    ShowMessageBox(
        QStringLiteral("Failed to read the ZPrj file, %1 cannot be opened here.").arg(projectPath),
        QSize(-1, -1));
    NotifyHostOfEmptyScene(library);
}

} // namespace Tessaline
