#pragma once
// The document registry: the one object that holds the open document and the user's
// working state, reached everywhere through Library::GetInstance(). This holds the parts
// the message and error-report road needs: the message-box and paint switches, the 3D
// mode, the host's main frame and report companion, and the bug-report writer; the log
// of elements destroyed while something still held them; the topstitch and puckering
// style lists; the temporary root with its folder counter and the autosave switch; the
// display scale with the fonts of the global OpenGL text labels; the list of API servers;
// the garment steps of the zipper-slider preset tool; the play mode, the recent menu
// action and the tool actions that name undo commands; the sketch editors; and the
// avatar manager, the controllers with the current garment controller, and the
// material shapes of the scene.

#include "core/ModeNames.h"
#include "scene/ControllerLibrary.h"
#include "scene/SceneObjectVector.h"
#include "sewingstyle/PuckeringPropertyLibrary.h"
#include "sewingstyle/TopStitchStylePropertyLibrary.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;
struct vec2;
struct vec3;

namespace Tessaline {

enum TSGothicTextType : int;

class Avatar;
class ClothController;
class ErrorReportHook;
class MainFrameBase;
class MatShape;
class PatternEditor;
class SketchEditor;

class Library {
  public:
    // One element destroyed while its reference count was not 0.
    struct ElementMemoryLeakInfo {
        int line = 0;
        std::string filePath;
        // The element's state log.
        std::string text;
    };

    // The registry, constructed on first use.
    static Library* GetInstance();
    // Deletes the registry, if any; a later GetInstance builds a fresh one.
    static void DestroyInstance();
    // The host's last call: destroys the registry and the other program-wide singletons.
    static void DestroyAllInstances();

    virtual ~Library();

    // Sets every member to its initial value (called by the constructor).
    void Initialize();
    // Empties the registry (called by the destructor).
    void Clear();

    // The host's start-up call. First, before anything is unpacked, removes the temporary
    // folders that ended processes left behind and restarts the folder counter at 1000;
    // then creates the full topstitch and puckering style libraries and makes each the
    // container of its current list. A second call keeps the libraries it finds.
    void Create();

    // Creates the fonts of the global text labels from the local font folder's
    // "Spoqa_Han_Sans_Regular.ttf" (the label falls back to its packaged font when that
    // file is missing): sizes 10, 12, 15, 20, 30 for the 2D and the 3D labels and 10 for
    // the outline label, or 16, 19, 24, 32, 48 and 16 with a display scale above 1. Then
    // tells the main frame, when one is set. Needs the OpenGL context of a view.
    void CreateOpenGLRelated();
    // Draws the text at the window position with the global bitmap label of the type;
    // any other type draws nothing.
    void RenderGothicText(TSGothicTextType type, const vec2& position, const char* text);

    // The display scale of high-density screens, set by the host; 1 after Initialize.
    double GetRetinaScale() const { return m_RetinaScale; }
    void SetRetinaScale(double scale) { m_RetinaScale = scale; }

    // The temporary root, ending with "/". When no folder exists at the remembered path
    // (or it is empty) the default root is taken first (CreateTemporaryFolder).
    QString GetTemporaryFolderPath();
    // Sets the remembered root to the default root (GetDefaultTempFolderPath); creates nothing.
    void CreateTemporaryFolder();
    // The number for the next unpacking folder; the counter then moves on by one.
    unsigned int IncreaseCurrentFolderNumber() { return m_CurrentFolderNumber++; }

    // Whether the periodic autosave may run; true after Initialize.
    bool IsAutoSaveAvailable() const { return m_bAutoSaveAvailable; }
    void SetAutoSaveFlag(bool available) { m_bAutoSaveAvailable = available; }

    // Whether message boxes may be shown; true after Initialize. Only the host changes it.
    bool IsShowMessageBox() const { return m_bShowMessageBox; }
    void SetShowMessageBox(bool show) { m_bShowMessageBox = show; }

    // Whether the views may paint; true after Initialize.
    bool IsCallPaintEvent() const { return m_bCallPaintEvent; }
    void SetPaintEventFlag(bool paint) { m_bCallPaintEvent = paint; }

    // The host's report companion (not owned); null after Initialize and Clear.
    ErrorReportHook* GetErrorReportHook() const { return m_pErrorReportHook; }
    void SetErrorReportHook(ErrorReportHook* hook) { m_pErrorReportHook = hook; }

    // The host's main window (not owned); null until the host sets it.
    MainFrameBase* GetMainFrameBase() const { return m_pMainFrame; }
    void SetMainFrameBase(MainFrameBase* mainFrame) { m_pMainFrame = mainFrame; }

    // The pattern editor among the registry's children; null while there is none.
    PatternEditor* GetPatternEditor() const;

    // The highest garment identity handed to the identity records of patterns and lines;
    // a new identity is taken by UpdateMaxGID followed by GetMaxGID. 0 after Initialize.
    void SetMaxGID(unsigned int gid) { m_MaxGID = gid; }
    unsigned int GetMaxGID() const { return m_MaxGID; }
    void UpdateMaxGID() { ++m_MaxGID; }

    MODE_3D GetMainMode3D() const { return m_MainMode3D; }
    void SetMainMode3D(MODE_3D mode) { m_MainMode3D = mode; }

    // "2D Mode : <2D mode name>\n 3D Mode : <3D mode name>"; the 2D name is empty without
    // a pattern editor.
    QString GetCurrentMode() const;

    // Unselects every live element of the process (the identity registry's elements).
    void ClearSelection();

    // The progress of long work. No progress manager can be given to the registry yet, so
    // the text and value go nowhere and the current value is -1 (no progress manager).
    void SetProgress(const QString& text, int value);
    void SetMinMaxProgress(const int& minimum, const int& maximum);
    int GetCurrentProgress() const;

    // Writes to a bug report and returns its path (see core/BugReportFile.h for where).
    // keep false: appends "tsAssert filePath = <file>, line = <line>" and the current modes
    // to a new report, or to the remembered one when keep true started one earlier; the
    // undo log follows only in a new report. keep true: starts a new report with the undo
    // log and remembers it for every later report. When the file cannot be written the
    // path is returned all the same.
    QString SaveUnReStackLogFile(bool keep, const char* file, int line);

    // Records a leaked element (texts in the local 8-bit encoding).
    void PushElementMemoryLeakInfo(const std::string& filePath, int line, const std::string& text);
    const std::vector<ElementMemoryLeakInfo>& GetElementMemoryLeakInfoList() const
    {
        return m_ElementMemoryLeakInfoList;
    }
    // Appends every record to the leak log, one line each ("Element Memory Leak : filePath
    // = <file>, line = <line>[<state log>]"), and returns the whole log. Each call appends
    // the records again.
    QString GetElementMemoryLeakLog();

    // The style lists. A full library owns every style of its kind, hidden ones included;
    // it is null before Create. The current list holds, without owning them, the styles
    // offered in the list widget, and hands the styles added through it to the full
    // library.
    ElementPointerLibrary<TopStitchStyleProperty>* GetTopStitchStyleContainerLibrary() const
    {
        return m_pTopStitchStyleContainerLibrary.get();
    }
    TopStitchStylePropertyLibrary& GetCurrentTopStitchStyleList()
    {
        return m_CurrentTopStitchStyleList;
    }
    ElementPointerLibrary<PuckeringProperty>* GetPuckeringStyleContainerLibrary() const
    {
        return m_pPuckeringStyleContainerLibrary.get();
    }
    PuckeringPropertyLibrary& GetCurrentPuckeringStyleList() { return m_CurrentPuckeringStyleList; }

    // Refills the current list, in order, with the styles of the full library that are
    // shown in the list widget; deletes nothing. Without a full library the list is left
    // empty.
    void RefreshCurrentTopstitchStyleList();
    void RefreshCurrentPuckeringStyleList();

    // Rebuilds the list of API servers and makes its first entry the current server.
    // When the URL file names an "api" host the list is that one host, or the file's
    // "sapi" host while "UseFirewall" of "Login Info" is set (an empty "sapi" gives the
    // built-in firewall-friendly host). Otherwise: "successfulDNS" of "Login Info" when
    // set, then the built-in primary and regional hosts that differ from it. Create calls
    // it and hands the error-report address made from the current server to the uploads.
    void SetAuthDNSServer();
    // Host names without scheme; empty before SetAuthDNSServer.
    const QString& GetCurrentAuthServerDNS() const { return m_currentAuthServerDNS; }
    const QStringList& GetAuthServerDNSList() const { return m_authServerDNSList; }

    // Starts a new, empty garment. The registry holds no garment content yet (no
    // selection, colourways or pattern editor), so there is nothing to clear.
    void NewGarmentFile();
    // Loads an OBJ (or a zip holding one) as a trim object into a new garment of the 3D
    // scene, for a thumbnail capture. Does nothing unless the path ends in ".obj" or
    // ".zip" (letter case ignored) and a 3D view exists; the host cannot give the
    // registry a 3D view yet, so it does nothing.
    void LoadTrimObjectForZipperSliderCapture(const QString& path, float scale, bool, int, int, int,
                                              bool, bool, bool, const vec3&);

    // The working mode of the 2D side: 0 animation, 1 simulation (the initial mode),
    // 2 sketch, 3 placement on fabric, 4 colourway, 6 modular design, 8 UV editor, 9 brush.
    // Only the host sets it.
    int GetPlayMode() const { return m_PlayMode; }
    void SetPlayMode(int playMode) { m_PlayMode = playMode; }

    // The menu action the user triggered last (not owned), as the host records it; the
    // first undo command made after it takes its name and icon and clears it.
    QAction* GetRecentAction() const { return m_pRecentAction; }
    void SetRecentAction(QAction* action) { m_pRecentAction = action; }
    void InitRecentAction() { m_pRecentAction = nullptr; }

    // The tool action of each mode of the two windows (not owned), filled by the host.
    void SetToolAction2D(PATTERN_EDIT_MODE mode, QAction* action);
    void SetToolAction3D(MODE_3D mode, QAction* action);
    // The tool action of the current mode of the window that has the focus; null without
    // a main frame or when neither window has the focus. In the pattern window a few
    // modes share the action of their 3D counterpart.
    QAction* GetToolAction() const;

    // Asks the views to repaint. There are no views to ask yet.
    void RefreshRenderers();

    // The document's sketch editors (not owned), in creation and load order.
    std::vector<SketchEditor*>& GetSketchEditorList() { return m_SketchEditorList; }
    // Hides the comment bubbles of every sketch editor.
    void HideAllComments();

    // Forwarded to the main frame's list widgets; nothing without a main frame.
    void RenewFabricListWidget(bool flag);
    void RenewButtonHeadStyleListWidget();
    void RenewTopStitchStyleListWidget();
    void RenewPuckeringStyleListWidget();
    void RenewTopStitchStyleListWidgetThumbnail();
    // Every style of the current topstitch list renews its thumbnail.
    void UpdateTopStitchStyleThumbnailAll();

    // The avatar manager of the document; there is always one.
    Avatar* GetAvatar() const { return m_pAvatar.get(); }

    // Every controller of the document, owned by the registry, in the order added.
    ControllerLibrary& GetControllerList() { return m_ControllerList; }
    // Appends the controller; a garment controller also becomes the current one. Null is
    // ignored.
    void AddController(Controller* controller);
    // Detaches the controller from its node (the garment controller also stops being the
    // current one), then deletes every controller that nothing refers to any more.
    void DeleteController(Controller* controller);
    // The current garment controller; null when there is none.
    ClothController* GetClothController() const { return m_pClothController; }

    // The material shapes of the scene, owned by the registry.
    SceneObjectVector<MatShape*>& GetMatShapeList() { return m_MatShapeList; }

  private:
    Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // Appends the pattern editor's undo stack, when there is a pattern editor.
    void WriteUndoLog(std::FILE* file) const;

    static Library* s_pInstance;

    MainFrameBase* m_pMainFrame = nullptr;
    ErrorReportHook* m_pErrorReportHook = nullptr;
    MODE_3D m_MainMode3D = MOVE_OBJECT;
    bool m_bShowMessageBox = true;
    bool m_bCallPaintEvent = true;
    bool m_bAutoSaveAvailable = true;
    double m_RetinaScale = 1.0;
    QString m_BugReportFilePath;
    std::vector<ElementMemoryLeakInfo> m_ElementMemoryLeakInfoList;
    QString m_ElementMemoryLeakLog;

    std::unique_ptr<ElementPointerLibrary<TopStitchStyleProperty>>
        m_pTopStitchStyleContainerLibrary;
    TopStitchStylePropertyLibrary m_CurrentTopStitchStyleList;
    std::unique_ptr<ElementPointerLibrary<PuckeringProperty>> m_pPuckeringStyleContainerLibrary;
    PuckeringPropertyLibrary m_CurrentPuckeringStyleList;

    QString m_currentAuthServerDNS;
    QStringList m_authServerDNSList;

    QString m_TemporaryFolderPath;
    unsigned int m_CurrentFolderNumber = FIRST_FOLDER_NUMBER;
    unsigned int m_MaxGID = 0;

    int m_PlayMode = INITIAL_PLAY_MODE;
    QAction* m_pRecentAction = nullptr;
    std::map<PATTERN_EDIT_MODE, QAction*> m_ToolActionMap2D;
    std::map<MODE_3D, QAction*> m_ToolActionMap3D;
    std::vector<SketchEditor*> m_SketchEditorList;

    static constexpr int INITIAL_PLAY_MODE = 1;
    std::unique_ptr<Avatar> m_pAvatar;
    ControllerLibrary m_ControllerList{true};
    ClothController* m_pClothController = nullptr;
    // Owning; made in the constructor, where MatShape is complete.
    SceneObjectVector<MatShape*> m_MatShapeList;

    static constexpr unsigned int FIRST_FOLDER_NUMBER = 1000;
};

} // namespace Tessaline
