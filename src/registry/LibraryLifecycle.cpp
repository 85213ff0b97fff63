// The registry's held objects: their initial values, their creation at start-up and with
// the default document, their accessors and their teardown; the garment identity counter,
// the plug-in error log and the screen settings.

#include "registry/Library.h"

#include "animation/CameraProperties.h"
#include "animation/LightProperties.h"
#include "animation/MediumProperties.h"
#include "animation/RenderingProperties.h"
#include "avatar/Avatar.h"
#include "cloth/ClothController.h"
#include "core/ui/AVPreset.h"
#include "core/files/ApplicationBundle.h"
#include "core/files/AtomicFileSave.h"
#include "core/system/Assertion.h"
#include "core/files/AssetsFolder.h"
#include "core/gl/DefineExternVariables.h"
#include "core/system/ProductInfo.h"
#include "editor/PatternEditor.h"
#include "gui/MainFrameBase.h"
#include "material/Material.h"
#include "meshline/MergedGraph.h"
#include "render/Shape.h"
#include "scene/Transformer3D.h"
#include "scenegraph/Camera.h"
#include "theme/ColorAndStyle.h"

#include <QtCore/QSettings>

#include <ctime>
#include <utility>

namespace Tessaline {

namespace {

constexpr char kPreferenceApplication[] = "preference";
constexpr char kScreenGroup[] = "Etc";
constexpr char kStyleFile[] = "Preferences/style.xml";
constexpr char kPluginLogFile[] = "api_plugin_log.txt";
constexpr char kRootName[] = "Root";
constexpr char kSketchRootName[] = "2D Sketch Design";
constexpr int kApiKindCount = 3;

} // namespace

std::string currentDateTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[80];
    std::strftime(buffer, sizeof(buffer), "%Y-%m-%d.%X", &local);
    return buffer;
}

void Library::SetMainApplicationLibraryInstance(Library* library)
{
    if (s_pInstance && s_pInstance != library)
        DestroyInstance();
    s_pInstance = library;
}

void Library::InitializeLifecycleMembers()
{
    SetAssetsFileItemList({});
    ClearCollisionTriangles();
    CreateGroundTriangle();
    m_AssetsItemIndex.store(0);
    m_AssetsItemCount.store(0);
    m_SeamLengthDiffLimit = 5.0f;
    m_SeamLengthDiffRatioLimit = 0.1f;
    m_bCheckSeamLengthDiff = true;
    m_bCheckSeamLengthDiffRatio = true;
    m_bReadingSMPPresets = true;
    m_bRenderSettingChanged = false;
    m_bShowPatternPoints = false;
    m_bBlockKeyMode = false;
    m_DefaultParticleDistance = 20.0f;
    m_bFixedNotchDisplayLength = true;
    m_AnimationCount = 0;
    m_VRayTempFolder.clear();
    m_pAVPreset = std::make_unique<AVPreset>();
    m_pAVPreset->Initialize();
    m_KeyModifierFlag = 0;
    m_MouseButtonFlag = 0;
    m_KeyPressedMap.clear();
    m_BeforeMinimumWindowScreenNumber = -1;
    m_ScreenRatio = 1.0f;
    m_bAutoScreenResolutionEnable = true;
    m_bResizingUIEnable = false;
    LoadScreenRatioFromRegistry();
    SetOptimizedOpenMPThreadCount();
    m_MaxGID = 0;
    m_PinGroupIndex = 0;
    for (void*& api : m_pLibraryAPI)
        api = nullptr;
    m_APIPlugInErrorLog.clear();
}

void Library::LoadScreenRatioFromRegistry()
{
    QSettings settings(ProductInfo::GetInstance()->getName(),
                       QLatin1String(kPreferenceApplication));
    settings.beginGroup(QLatin1String(kScreenGroup));
    m_bResizingUIEnable = false;
    m_bAutoScreenResolutionEnable = false;
    m_ScreenRatio = 1.0f;
    settings.endGroup();
}

namespace {

// The switches read at start-up, group by group in the order they are read.
struct SwitchPreference {
    const char* group;
    const char* key;
    bool defaultValue;
    void (Library::*set)(bool);
};

constexpr SwitchPreference kSwitches[] = {
    {"View Control", "UseSmartPanning", true, &Library::SetSmartPannningUseMode},
    {"View Control", "UseAutoFocus", true, &Library::SetAutoFocusModeUse},
    {"View Control", "UseSwitchBackOnWithAutoFocus", true,
     &Library::SetSwitchBackWithAutoFocusModeUse},
    {"Others", "UseMultiViewCaptureClipboardCopy", false,
     &Library::SetMultiViewCaptureClipboardCopy},
    {"Others", "SpreadCutPatternsAutomatically", true, &Library::SetSpreadCutPatternFlag},
    {"Others", "FoldArrangementAngleSync", true, &Library::SetFoldArrangementAngleSyncFlag},
};
constexpr double kDefaultAutosaveMinutes = 3.0;

} // namespace

void Library::ReadStartUpPreferences()
{
    QSettings settings(ProductInfo::GetInstance()->getName(),
                       QLatin1String(kPreferenceApplication));
    settings.beginGroup(QStringLiteral("AutoSave"));
    SetAutoSaveTimeInterVal(
        settings.value(QStringLiteral("AutoSaveTimeInterval"), kDefaultAutosaveMinutes).toDouble());
    settings.endGroup();
    // Each group is entered and left for each of its keys.
    for (const SwitchPreference& preference : kSwitches) {
        settings.beginGroup(QLatin1String(preference.group));
        (this->*preference.set)(
            settings.value(QLatin1String(preference.key), preference.defaultValue).toBool());
        settings.endGroup();
    }
    settings.beginGroup(QLatin1String(kScreenGroup));
    SetUseLigneSize(settings.value(QStringLiteral("useLigneSize"), 0).toInt() != 0);
    settings.endGroup();
    settings.sync();
}

void Library::CreateHeldObjects()
{
    ReadStartUpPreferences();
    ColorAndStyle::GetInstance()->Load(GetAssetsFolderPath() + QLatin1String(kStyleFile));
    DefineExternVariables::GetInstance()->SetDefaultPalettes();
    m_ClothDisplayState.LoadFromRegistry();
    m_pAvatar->LoadFromRegistry();
    if (!m_pMediumProperties)
        m_pMediumProperties = std::make_unique<MediumProperties>();
    if (!m_pLightProperties)
        m_pLightProperties = std::make_unique<LightProperties>();
    if (!m_pCameraProperties)
        m_pCameraProperties = std::make_unique<CameraProperties>();
    if (!m_pRenderingProperties)
        m_pRenderingProperties = std::make_unique<RenderingProperties>();
}

void Library::CreateDefaultLibrary()
{
    CreateOpenGLRelated();
    CreateDefaultCoordination();
    LoadDefaultPreset();
    CreateDefaultItem();
    m_Root.SetName(QLatin1String(kRootName));
    if (m_pSketchRoot)
        return; // a second default document keeps the sketch root it has
    m_pSketchRoot = std::make_unique<Transformer3D>();
    m_pSketchRoot->SetName(QLatin1String(kSketchRootName));
    m_pSketchRoot->SetVisible(false);
    m_Root.AddChild(m_pSketchRoot.get());
}

void Library::LoadDefaultPreset()
{
    // The seam-allowance presets, the render presets and the brush icons are read here
    // once their classes can read them.
    UpdatePSPList();
    UpdateSMPList();
    UpdatePartialPSPList();
    UpdateSTPList();
    UpdateThreadThicknessPresetList();
    UpdatePTPList();
    UpdateMSTPList();
    UpdateSEWList();
    RefreshSEWListToListWidget();
    UpdateZipperSizePresetList();
}

void Library::CreateDefaultItem()
{
    m_pDefaultMaterial = std::make_unique<Material>();
    CreateDefaultTopStitchStyle();
    CreateDefaultPuckeringStyle();
    CreateDefaultFabric();
    // A second default document keeps the default button styles it has.
    if (m_ButtonHeadStyleLibrary.empty())
        CreateDefaultButtonHeadStyle();
    if (m_ButtonHoleStyleLibrary.empty())
        CreateDefaultButtonHoleStyle();
    UpdateColorWay(false);
    RenewButtonHeadStyleListWidget();
    RenewButtonHoleStyleListWidget();
}

void Library::ClearHeldObjects()
{
    // The leak check, once every list of the document has let go of its elements.
    if (!m_ElementMemoryLeakInfoList.empty())
        tsAssertWithoutDialog(false, __FILE__, __LINE__, GetElementMemoryLeakLog());
    if (m_pSketchRoot)
        m_pSketchRoot->Detach();
    m_pSketchRoot.reset();
    m_pAVPreset.reset();
    m_pMediumProperties.reset();
    m_pLightProperties.reset();
    m_pCameraProperties.reset();
    m_pRenderingProperties.reset();
    m_pMergedGraph.reset();
    ClearCollisionTriangles();
    m_ClothDisplayState.SaveToRegistry();
    m_pAvatar->SaveToRegistry();
    std::lock_guard<std::mutex> lock(m_AssetsMutex);
    m_pAssetsFileItemList.reset();
    m_pErrorReportHook = nullptr;
}

View3DBase* Library::GetView3DBase() const
{
    return m_pMainFrame ? m_pMainFrame->GetView3DBase() : nullptr;
}

View2DBase* Library::GetView2DBase() const
{
    return m_pMainFrame ? m_pMainFrame->GetView2DBase() : nullptr;
}

QORVRayRenderView* Library::GetQORVRayRenderView() const
{
    return m_pMainFrame ? m_pMainFrame->GetQORVRayRenderView() : nullptr;
}

PatternBlockManager* Library::GetPatternBlockManager() const
{
    PatternEditor* editor = GetPatternEditor();
    return editor ? editor->GetPatternBlockManager() : nullptr;
}

MergedGraph* Library::GetMergedGraph(bool& built, bool synchronize)
{
    built = false;
    if (!m_pClothController)
        return nullptr;
    if (m_pMergedGraph && m_pClothController->IsMergedGraphValid())
        return m_pMergedGraph.get();
    if (synchronize)
        Synchronize(true, false, false);
    m_pMergedGraph = std::make_unique<MergedGraph>();
    m_pClothController->SetMergedGraphValid(true);
    built = true;
    return m_pMergedGraph.get();
}

void Library::DeleteMergedGraph()
{
    m_pMergedGraph.reset();
}

bool Library::Synchronize(bool flag1, bool flag2, bool resetSeamed)
{
    PatternEditor* editor = GetPatternEditor();
    const bool synchronized = editor && editor->SynchronizeWith3DCloth(flag1, flag2);
    // Resetting the seamed vertices of the garment's items comes with the garment items.
    Q_UNUSED(resetSeamed);
    return synchronized;
}

void* Library::GetLibraryAPIInstance(TS_QORAPI_IMPL_TYPE kind) const
{
    const int index = static_cast<int>(kind);
    return index >= 0 && index < kApiKindCount ? m_pLibraryAPI[index] : nullptr;
}

void Library::SetLibraryAPIInstance(TS_QORAPI_IMPL_TYPE kind, void* instance)
{
    const int index = static_cast<int>(kind);
    if (index >= 0 && index < kApiKindCount)
        m_pLibraryAPI[index] = instance;
}

QString Library::GetRenderDefaultHDRIPath() const
{
    return GetAssetsFolderPath() + QStringLiteral("Render/HDRI/") + QStringLiteral("Studio.hdr");
}

QString Library::GetRenderDefaultPresetHDRIPath() const
{
    return GetExecutableFolderPath() + QStringLiteral("Preset/Render/HDRI/Studio.hdr");
}

bool Library::PutAPIPlugInErrorMsg(const QString& message)
{
    m_APIPlugInErrorLog += QString::fromLocal8Bit(currentDateTime().c_str()) + QStringLiteral(" ") +
                           message + QStringLiteral("\n");
    return AtomicFileSave::Save(GetAssetsFolderPath() + QLatin1String(kPluginLogFile),
                                m_APIPlugInErrorLog.toUtf8());
}

std::vector<AssetsFileItem> Library::GetAssetsFileItemList() const
{
    std::lock_guard<std::mutex> lock(m_AssetsMutex);
    return m_pAssetsFileItemList ? *m_pAssetsFileItemList : std::vector<AssetsFileItem>();
}

void Library::SetAssetsFileItemList(std::vector<AssetsFileItem> items)
{
    std::lock_guard<std::mutex> lock(m_AssetsMutex);
    m_pAssetsFileItemList = std::make_unique<std::vector<AssetsFileItem>>(std::move(items));
}

bool Library::GetAssetsFileItem(int index, AssetsFileItem& item) const
{
    std::lock_guard<std::mutex> lock(m_AssetsMutex);
    if (!m_pAssetsFileItemList || index < 0 ||
        static_cast<std::size_t>(index) >= m_pAssetsFileItemList->size())
        return false;
    item = (*m_pAssetsFileItemList)[static_cast<std::size_t>(index)];
    return true;
}

bool Library::SetAssetsFileItem(int index, const AssetsFileItem& item)
{
    std::lock_guard<std::mutex> lock(m_AssetsMutex);
    if (!m_pAssetsFileItemList || index < 0 ||
        static_cast<std::size_t>(index) >= m_pAssetsFileItemList->size())
        return false;
    (*m_pAssetsFileItemList)[static_cast<std::size_t>(index)] = item;
    return true;
}

} // namespace Tessaline
