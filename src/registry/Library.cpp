#include "registry/Library.h"

#include "animation/CameraProperties.h"
#include "animation/LightProperties.h"
#include "animation/MediumProperties.h"
#include "animation/RenderingProperties.h"
#include "animation/WindController.h"
#include "annotation/CustomViewData.h"
#include "annotation/SketchEditor.h"
#include "avatar/Arrangement.h"
#include "avatar/Avatar.h"
#include "avatar/Pan.h"
#include "avatar/SceneProp.h"
#include "avataranalysis/AvatarAlignmentManager.h"
#include "avataranalysis/FeatureAnalysis.h"
#include "avataranalysis/FittingLibrary.h"
#include "cloth/ClothController.h"
#include "core/ui/AVPreset.h"
#include "core/files/ApplicationBundle.h"
#include "core/files/BugReportFile.h"
#include "core/gl/DefineExternVariables.h"
#include "core/files/FileChecks.h"
#include "core/text/LanguageTranslator.h"
#include "core/system/NetworkUtility.h"
#include "core/system/ProductInfo.h"
#include "core/files/TemporaryFolder.h"
#include "core/gl/Text.h"
#include "editor/PatternEditor.h"
#include "fabric/ResGarmentData.h"
#include "gui/MainFrameBase.h"
#include "gui/TSProgressManager.h"
#include "gui/View2DBase.h"
#include "gui/View3DBase.h"
#include "fabric/Fabric.h"
#include "material/Image.h"
#include "material/ImageLibrary.h"
#include "material/Material.h"
#include "material/Texture.h"
#include "meshline/MergedGraph.h"
#include "online/FileUpload.h"
#include "registry/UIDElement.h"
#include "render/GraphicOptions.h"
#include "render/MatShape.h"
#include "render/Shape.h"
#include "render/glShaderManager.h"
#include "scene/Element.h"
#include "scene/Transformer3D.h"
#include "scenegraph/Camera.h"
#include "theme/ColorAndStyle.h"
#include "theme/ColorAndStyleSheet.h"
#include "tool/BrushLibrary.h"

#include <QtCore/QSettings>
#include <QtWidgets/QAction>

#include <algorithm>
#include <iterator>

namespace Tessaline {

namespace {

QString FromLocal8Bit(const std::string& text)
{
    return QString::fromLocal8Bit(text.data(), static_cast<int>(text.size()));
}

// Font sizes of the global labels, normal and on high-density screens, in the order of the
// label block (the ten bitmap labels, then the outline label).
struct GothicTextSizes {
    unsigned int normal;
    unsigned int highDensity;
};
constexpr GothicTextSizes kGothicTextSizes[] = {
    {10, 16}, {12, 19}, {15, 24}, {20, 32}, {30, 48}, // 2D labels
    {10, 16}, {12, 19}, {15, 24}, {20, 32}, {30, 48}, // 3D labels
};
static_assert(sizeof(kGothicTextSizes) / sizeof(kGothicTextSizes[0]) == TS_GOTHIC_TEXT_TYPE_COUNT,
              "one size pair per bitmap label");
constexpr GothicTextSizes kOutlineTextSize = {10, 16};
constexpr const char* kGothicFontFileName = "Spoqa_Han_Sans_Regular.ttf";

} // namespace

namespace {

// The platform's built-in API hosts.
constexpr char kPrimaryHost[] = "api.qorscene.example";
constexpr char kFirewallHost[] = "sapi.qorscene.example";
constexpr char kRegionalHost[] = "api-asia.qorscene.example";

constexpr char kLoginInfoFile[] = "Login Info";
constexpr char kUseFirewallKey[] = "UseFirewall";
constexpr char kSuccessfulDNSKey[] = "successfulDNS";
constexpr char kAPIKey[] = "api";
constexpr char kFirewallAPIKey[] = "sapi";

QString OrBuiltIn(const QString& host, const char* builtIn)
{
    return host.isEmpty() ? QString::fromLatin1(builtIn) : host;
}

// The one host named by the URL file, or an empty list when it names no "api" host.
QStringList HostsFromUrlFile(const QSettings& loginInfo)
{
    const QString api = Tessaline::GetUrlFromFile(QLatin1String(kAPIKey));
    if (api.isEmpty())
        return QStringList();
    if (loginInfo.value(QLatin1String(kUseFirewallKey), false).toBool())
        return {
            OrBuiltIn(Tessaline::GetUrlFromFile(QLatin1String(kFirewallAPIKey)), kFirewallHost)};
    return {api};
}

// The last host that answered first, then the built-in hosts.
QStringList BuiltInHosts(const QSettings& loginInfo)
{
    const QString successful = loginInfo.value(QLatin1String(kSuccessfulDNSKey)).toString();
    QStringList hosts;
    if (!successful.isEmpty())
        hosts.append(successful);
    for (const char* host : {kPrimaryHost, kRegionalHost}) {
        if (successful != QLatin1String(host))
            hosts.append(QString::fromLatin1(host));
    }
    return hosts;
}

} // namespace

Library* Library::s_pInstance = nullptr;

Library* Library::GetInstance()
{
    if (!s_pInstance)
        s_pInstance = new Library;
    return s_pInstance;
}

void Library::DestroyInstance()
{
    delete s_pInstance;
    s_pInstance = nullptr;
    FittingLibrary::FinalizeTemplateSkinsuit();
}

void Library::DestroyAllInstances()
{
    // The registry goes first: its content may still use the other singletons, and its
    // elements leave the identity registry while they are destroyed.
    DestroyInstance();
    TessalineAvatar::FeatureAnalysis::DestroyInstance();
    TessalineAvatar::AvatarAlignmentManager::DestroyInstance();
    BrushLibrary::DestroyInstance();
    ProductInfo::DestroyInstance();
    GraphicOptions::DestroyInstance();
    LanguageTranslator::DestroyInstance();
    ColorAndStyleSheet::DestroyInstance();
    ColorAndStyle::DestroyInstance();
    DefineExternVariables::DestroyInstance();
    UIDElement::DestroyInstance();
    // Last: a shader program may be held until everything above is gone.
    zaz::glShaderManager::DestroyInstance();
}

Library::Library()
    : m_MatShapeList(true), m_CustomViewDataList(true), m_PanList(false), m_PreviousPanList(false),
      m_ArrangementList(false), m_PreviousArrangementList(false), m_CameraList(true),
      m_ShapeList(true), m_MaterialList(true), m_TextureList(true),
      m_pImageLibrary(std::make_unique<ImageLibrary>())
{
    Initialize();
    FittingLibrary::InitializeTemplateSkinsuit();
}

Library::~Library()
{
    Clear();
}

void Library::Initialize()
{
    m_pMainFrame = nullptr;
    m_pErrorReportHook = nullptr;
    m_MainMode3D = MOVE_OBJECT;
    m_bShowMessageBox = true;
    m_bCallPaintEvent = true;
    m_bAutoSaveAvailable = true;
    m_RetinaScale = 1.0;
    m_BugReportFilePath.clear();
    m_ElementMemoryLeakInfoList.clear();
    m_ElementMemoryLeakLog.clear();
    m_currentAuthServerDNS.clear();
    m_authServerDNSList.clear();
    m_TemporaryFolderPath.clear();
    m_CurrentFolderNumber = kFirstFolderNumber;
    m_PlayMode = kInitialPlayMode;
    m_pRecentAction = nullptr;
    m_ToolActionMap2D.clear();
    m_ToolActionMap3D.clear();
    m_SketchEditorList.clear();
    m_pAvatar = std::make_unique<Avatar>();
    m_pClothController = nullptr;
    InitializeLifecycleMembers();
    InitializeWorkingState();
    InitializeSketchEditing();
}

void Library::Clear()
{
    m_ElementMemoryLeakLog += m_ElementMemoryLeakInfoList.empty()
                                  ? QStringLiteral("Library::Clear() called (No memory leak "
                                                   "occurred until this time).\n")
                                  : QStringLiteral("Library::Clear() called (Memory leak already "
                                                   "occurred).\n");
    CloseTimeRecordFile();
    // What the loaded colourways hold; the entries stay until the destructor.
    m_LoadedColorWay.Delete();
    ClearStitchPresetLists();
    // The garment goes before everything it points to: styles, fabrics, materials.
    // Deleted here, while the registry is whole: an element destroyed while still held
    // records the leak in it.
    m_pClothController = nullptr;
    m_pWindController = nullptr;
    m_ControllerList.DeleteAll(false);
    ClearResGarmentDataList();
    m_PatternList.DeleteAll(false);
    m_SeamLinePairGroupList.DeleteAll(false);
    ClearButtonStyleLibraries();
    ClearFabricLibraries();
    DeleteDefaultTopStitchStyle();
    DeleteDefaultPuckeringStyle();
    ReleaseSEWList();
    // The current lists go first, so that they never point to deleted styles.
    m_CurrentTopStitchStyleList.clear();
    m_CurrentPuckeringStyleList.clear();
    m_pTopStitchStyleContainerLibrary.reset();
    m_pPuckeringStyleContainerLibrary.reset();
    ClearSketchEditorList();
    ClearWorkingState();
    ClearRenderLists();
    ClearHeldObjects();
}

void Library::AddController(Controller* controller)
{
    if (!controller)
        return;
    if (auto* garment = dynamic_cast<ClothController*>(controller))
        m_pClothController = garment;
    else if (auto* wind = dynamic_cast<WindController*>(controller))
        m_pWindController = wind;
    m_ControllerList.push_back(controller);
}

void Library::DeleteController(Controller* controller)
{
    if (!controller)
        return;
    if (controller == m_pClothController) {
        DeleteClothRelatedData();
        m_pClothController = nullptr;
    }
    controller->Detach();
    m_ControllerList.ClearDangling();
    // The sweep deletes every controller nothing refers to, not only this one: the current
    // garment and wind must not be left pointing at a deleted controller.
    ForgetDeletedCurrentControllers();
}

void Library::Create()
{
    // Before anything is unpacked: what ended processes left goes, and numbering restarts.
    RemoveTempFolder();
    m_CurrentFolderNumber = kFirstFolderNumber;

    if (!m_pTopStitchStyleContainerLibrary)
        m_pTopStitchStyleContainerLibrary =
            std::make_unique<ElementPointerLibrary<TopStitchStyleProperty>>(true);
    m_CurrentTopStitchStyleList.SetContainerLibrary(m_pTopStitchStyleContainerLibrary.get());
    if (!m_pPuckeringStyleContainerLibrary)
        m_pPuckeringStyleContainerLibrary =
            std::make_unique<ElementPointerLibrary<PuckeringProperty>>(true);
    m_CurrentPuckeringStyleList.SetContainerLibrary(m_pPuckeringStyleContainerLibrary.get());

    SetAuthDNSServer();
    FileUpload::SetReportAddress(GetCrashReportURLFromFile());
    CreateHeldObjects();
}

void Library::SetAuthDNSServer()
{
    const QSettings loginInfo(ProductInfo::GetInstance()->getName(), QLatin1String(kLoginInfoFile));
    m_authServerDNSList = HostsFromUrlFile(loginInfo);
    if (m_authServerDNSList.isEmpty())
        m_authServerDNSList = BuiltInHosts(loginInfo);
    m_currentAuthServerDNS = m_authServerDNSList.first();
}

void Library::NewGarmentFile()
{
    ClearSelection();
    if (View3DBase* const view = GetView3DBase())
        view->RefreshCurrentAction();
    ResetColorWaysForNewFile();
    PatternEditor* const editor = GetPatternEditor();
    if (editor)
        editor->InitializeForNewFile();
    if (m_pMainFrame) {
        m_pMainFrame->ResetPanelsForNewFile();
        m_pMainFrame->ResetViewsForNewFile();
    }
    ClearSketchEditorList();
    ClearDangling();
    if (editor)
        editor->RefreshDefaultItem();
    m_AnimationController.SetPlay(false);
    if (!m_pMainFrame)
        return;
    m_pMainFrame->SetGarmentLoadedState(false);
    m_pMainFrame->RenewFabricListWidget(true);
    m_pMainFrame->RenewTopStitchStyleListWidget();
    m_pMainFrame->RefreshObjectBrowser(nullptr);
    m_pMainFrame->RefreshNewFileState(true);
    // The colourways' snapshot images come with the colourway dialog's rendering.
    m_pMainFrame->RefreshWidgets(true);
    m_pMainFrame->FinishNewFile();
}

void Library::ResetColorWaysForNewFile()
{
    while (!m_ColorWay.empty())
        m_ColorWay.EraseCoordination(static_cast<unsigned int>(m_ColorWay.size() - 1));
    m_CurrentCoordinationIndex = 0;
    CreateDefaultCoordination();
}

void Library::LoadTrimObjectForZipperSliderCapture(const QString&, float, bool, int, int, int, bool,
                                                   bool, bool, const vec3&)
{
    // Only ".obj" and ".zip" files are loaded, and only into the scene of a 3D view; the
    // host cannot hand the registry a 3D view yet, so nothing is loaded.
}

namespace {

template <typename T, typename List>
void RefreshCurrentList(const ElementPointerLibrary<T>* full, List& current)
{
    current.clear();
    if (!full)
        return;
    for (T* style : *full) {
        if (style && style->IsShowOnListWidget())
            current.push_back(style);
    }
}

} // namespace

void Library::RefreshCurrentTopstitchStyleList()
{
    RefreshCurrentList(m_pTopStitchStyleContainerLibrary.get(), m_CurrentTopStitchStyleList);
}

void Library::RefreshCurrentPuckeringStyleList()
{
    RefreshCurrentList(m_pPuckeringStyleContainerLibrary.get(), m_CurrentPuckeringStyleList);
}

QString Library::GetTemporaryFolderPath()
{
    if (!ExistFolder(m_TemporaryFolderPath))
        CreateTemporaryFolder();
    return m_TemporaryFolderPath;
}

void Library::CreateTemporaryFolder()
{
    m_TemporaryFolderPath = GetDefaultTempFolderPath();
}

namespace {

// The pattern-window modes that use the tool action of a 3D mode when they have none of
// their own.
struct ModeCounterpart {
    PATTERN_EDIT_MODE mode2D;
    MODE_3D mode3D;
};

constexpr ModeCounterpart kModeCounterparts[] = {
    {MULTI_SELECTION_BOX, SELECT_WINDOW_BOX_3D},
    {MULTI_SELECTION_LASSO, SELECT_WINDOW_LASSO_3D},
    {MULTI_PINNING_BOX, PIN_WINDOW_BOX_3D},
    {MULTI_PINNING_LASSO, PIN_WINDOW_LASSO_3D},
    {TRIM_BUTTON_2D, TRIM_BUTTON},
    {TRIM_BUTTON_HOLE_2D, TRIM_BUTTON_HOLE},
    {TRIM_EDIT_BUTTON_2D, TRIM_EDIT_BUTTON},
    {TRIM_BUTTON_LOCK_2D, TRIM_BUTTON_LOCK},
    {EDIT_TACK, EDIT_BASTING},
    {CREATE_TACK, TACK},
};

template <typename Mode> QAction* Find(const std::map<Mode, QAction*>& actions, Mode mode)
{
    const auto found = actions.find(mode);
    return found == actions.end() ? nullptr : found->second;
}

} // namespace

void Library::SetToolAction2D(PATTERN_EDIT_MODE mode, QAction* action)
{
    m_ToolActionMap2D[mode] = action;
}

void Library::SetToolAction3D(MODE_3D mode, QAction* action)
{
    m_ToolActionMap3D[mode] = action;
}

QAction* Library::GetToolAction() const
{
    if (!m_pMainFrame)
        return nullptr;
    if (m_pMainFrame->Is2DWindowFocused()) {
        // The pattern editor's mode; without a pattern editor the window edits patterns.
        const PatternEditor* editor = GetPatternEditor();
        const PATTERN_EDIT_MODE mode = editor ? editor->GetMainMode() : EDIT_PATTERN;
        if (QAction* action = Find(m_ToolActionMap2D, mode))
            return action;
        const auto counterpart =
            std::find_if(std::begin(kModeCounterparts), std::end(kModeCounterparts),
                         [mode](const ModeCounterpart& entry) { return entry.mode2D == mode; });
        if (counterpart == std::end(kModeCounterparts))
            return nullptr;
        return Find(m_ToolActionMap3D, counterpart->mode3D);
    }
    if (!m_pMainFrame->Is3DWindowFocused())
        return nullptr;
    if (QAction* action = Find(m_ToolActionMap3D, m_MainMode3D))
        return action;
    for (const auto& entry : m_ToolActionMap3D) {
        if (entry.second && entry.second->isChecked())
            return entry.second;
    }
    return nullptr;
}

void Library::RefreshRenderers()
{
    if (!m_pMainFrame)
        return;
    if (View2DBase* const view = GetView2DBase())
        view->RefreshView();
    if (View3DBase* const view = GetView3DBase())
        view->RefreshView(false);
}

void Library::HideAllComments()
{
    for (SketchEditor* editor : m_SketchEditorList) {
        if (editor)
            editor->HideComments();
    }
}

void Library::RenewFabricListWidget(bool flag)
{
    if (m_pMainFrame)
        m_pMainFrame->RenewFabricListWidget(flag);
}

void Library::RenewButtonHeadStyleListWidget()
{
    if (m_pMainFrame)
        m_pMainFrame->RenewButtonHeadStyleListWidget();
}

void Library::RenewTopStitchStyleListWidget()
{
    if (m_pMainFrame)
        m_pMainFrame->RenewTopStitchStyleListWidget();
}

void Library::RenewPuckeringStyleListWidget()
{
    if (m_pMainFrame)
        m_pMainFrame->RenewPuckeringStyleListWidget();
}

void Library::RenewTopStitchStyleListWidgetThumbnail()
{
    if (m_pMainFrame)
        m_pMainFrame->RenewTopStitchStyleListWidgetThumbnail();
}

void Library::UpdateTopStitchStyleThumbnailAll()
{
    for (TopStitchStyleProperty* style : m_CurrentTopStitchStyleList) {
        if (style)
            style->UpdateThumbnailImage();
    }
}

PatternEditor* Library::GetPatternEditor() const
{
    for (Transformer* child : m_Root.GetChildren()) {
        if (auto* editor = dynamic_cast<PatternEditor*>(child))
            return editor;
    }
    return nullptr;
}

QString Library::GetCurrentMode() const
{
    // The 2D mode is the pattern editor's; without one its name is empty.
    const PatternEditor* editor = GetPatternEditor();
    const QString mode2D = editor ? GetMode2DEnumToString(editor->GetMainMode()) : QString();
    return QStringLiteral("2D Mode : ") + mode2D + QStringLiteral("\n 3D Mode : ") +
           GetMode3DEnumToString(m_MainMode3D);
}

QString Library::SaveUnReStackLogFile(bool keep, const char* file, int line)
{
    const bool appendToKept = !keep && !m_BugReportFilePath.isEmpty();
    QString path = m_BugReportFilePath;
    std::FILE* report = appendToKept ? OpenBugReportForAppend(path) : CreateBugReportFile(path);
    if (keep)
        m_BugReportFilePath = path;
    if (!report)
        return path;

    if (!keep) {
        std::fprintf(report, "tsAssert filePath = %s, line = %d\n", file ? file : "", line);
        std::fprintf(report, "%s\n", GetCurrentMode().toLocal8Bit().constData());
    }
    // A kept report carries the undo log once, written when it was started.
    if (!appendToKept)
        WriteUndoLog(report);
    std::fclose(report);
    return path;
}

void Library::PushElementMemoryLeakInfo(const std::string& filePath, int line,
                                        const std::string& text)
{
    m_ElementMemoryLeakInfoList.push_back({line, filePath, text});
}

QString Library::GetElementMemoryLeakLog()
{
    for (const ElementMemoryLeakInfo& info : m_ElementMemoryLeakInfoList) {
        m_ElementMemoryLeakLog += QStringLiteral("Element Memory Leak : filePath = ") +
                                  FromLocal8Bit(info.filePath) + QStringLiteral(", line = ") +
                                  QString::number(info.line) + QStringLiteral("[") +
                                  FromLocal8Bit(info.text) + QStringLiteral("]\n");
    }
    return m_ElementMemoryLeakLog;
}

void Library::WriteUndoLog(std::FILE* file) const
{
    if (PatternEditor* editor = GetPatternEditor())
        editor->SaveUnReStackLogFile(file);
}

void Library::CreateOpenGLRelated()
{
    const QByteArray fontFile = (GetLocalFontPath() + kGothicFontFileName).toUtf8();
    const bool highDensity = GetRetinaScale() > 1.0;
    const auto pick = [highDensity](const GothicTextSizes& sizes) {
        return highDensity ? sizes.highDensity : sizes.normal;
    };
    for (int i = 0; i < TS_GOTHIC_TEXT_TYPE_COUNT; ++i) {
        GetGothicText(static_cast<TSGothicTextType>(i))
            ->Create(fontFile.constData(), pick(kGothicTextSizes[i]));
    }
    TS_Gothic10Text_OutlineFont.Create(fontFile.constData(), pick(kOutlineTextSize),
                                       FT_OUTLINE_FONT);
    if (m_pMainFrame)
        m_pMainFrame->UpdateGLTextFontSize();
}

void Library::RenderGothicText(TSGothicTextType type, const vec2& position, const char* text)
{
    if (Text* label = GetGothicText(type))
        label->Render(position, text);
}

} // namespace Tessaline
