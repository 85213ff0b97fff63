#pragma once
// The host's main window as the library sees it. The host derives its main window from
// this class and hands it to the registry (Library::SetMainFrameBase); the library reaches
// the host's widgets only through these virtual operations. Every default does nothing or
// returns null, so a host implements only what it shows.

#include "scene/ElementType.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <vector>

class QImage;
class QPixmap;
class QSize;

namespace Tessaline {

class Element;
class Fabric;
class QORVRayRenderView;
class SimulationProperties;
class View2DBase;
class View3DBase;
class SketchEditor;
class ButtonHeadStyle;
class ButtonHoleStyle;

class MainFrameBase {
  public:
    MainFrameBase() = default;
    virtual ~MainFrameBase();

    // Around the library's open and save file dialogs: the caller sets the state to 0,
    // the host may record in it what it changed before the dialog and restore it after.
    virtual void DoBeforeFileDialog(unsigned int& state);
    virtual void DoAfterFileDialog(unsigned int& state);

    // Rebuilds the object browser below the element; null rebuilds all of it.
    virtual void RenewScenegraph(Element* element);
    // Shows the element's property panel; null clears it.
    virtual void UpdateProperty(Element* element);
    // Shows the element as the current selection.
    virtual void UpdateSelection(Element* element);

    // Refreshes of the panels that mark selected items, called after a selection or mode
    // change.
    virtual void UpdateAllButtonHeadStyleListWidgetItemStatus();
    virtual void UpdateAllButtonHoleStyleListWidgetItemStatus();

    // The colourway dialog: the icons of its list, its list (the flag is passed on) and
    // its 3D viewer.
    virtual void UpdateDialogColorwayListItemIcon();
    virtual void RenewDialogColorwayList(bool flag);
    virtual void RenewColorwayViewer();

    // Whether the pattern window or the avatar window has the keyboard focus.
    virtual bool Is2DWindowFocused();
    virtual bool Is3DWindowFocused();

    virtual void RenewButtonHeadStyleListWidget();
    virtual void RenewFabricListWidget(bool flag);
    virtual void RenewTopStitchStyleListWidget();
    virtual void RenewTopStitchStyleListWidgetStyleSheet();
    virtual void RenewPuckeringStyleListWidget();
    virtual void RenewPuckeringStyleListWidgetStyleSheet();
    virtual void UpdateAllFabricListWidgetItemStatus();
    virtual void RenewTopStitchStyleListWidgetThumbnail();
    // Rebuilds the list widget that offers elements of the type: fabrics (34), topstitch
    // styles (42) or puckering styles (62); nothing for other types.
    virtual void RenewListWidget(ElementType type);

    // Refreshes the animation editor (the animation mode's panels).
    virtual void RefreshAnimationEditor();

    // A new pixmap of the given size (each side 1 to 4096) showing the current scene,
    // owned by the caller; null when none can be made (the default).
    virtual QPixmap* CaptureScreenForThumbnail(const QSize& size, bool flag);
    // A picture of the 3D window; a null image (the default) when there is none.
    virtual QImage Capture3DWindow(bool flag, bool withoutIcons);
    // Hides (false) or shows (true) the icons of the 3D window around a capture.
    virtual void SetVisible3DIcon(const bool& visible);
    // Places the 3D camera in a standard direction (0 front, 1 back, 5 left), zooms (1 with
    // the avatar, 2 the garment) and sets what is shown (a bit set of the host's).
    virtual void SetCameraTransformationAndShowState3D(int direction, int zoom,
                                                       unsigned int showState);

    // Acts as if the title-bar button of the named window mode was clicked.
    virtual void TitleBarToolButtonClicked(QString modeName, bool checked);

    virtual void UpdateAllGradingRuleTableTreeItemStatus();

    // Called after the registry has (re)created the fonts of the global OpenGL text labels.
    virtual void UpdateGLTextFontSize();

    // The host's views (not owned); null by default.
    virtual View3DBase* GetView3DBase();
    virtual View2DBase* GetView2DBase();
    virtual QORVRayRenderView* GetQORVRayRenderView();
    // Called after the registry changed the simulation type, with the new settings.
    virtual void UpdateSimulationProperties(SimulationProperties* properties);

    // Told after the registry cleared the selection in the animation play mode.
    virtual void OnSelectionCleared();
    // The modular configurator's view and set-up.
    virtual void RenewModularGLWidget();
    virtual void RefreshModularGLWidget(bool flag);
    virtual void ReinitConfigurator();
    // The host's saves used by autosave; true when the file was written.
    virtual bool SaveZPac(const QString& path, const QString& thumbnailPath, bool flag);
    virtual bool SaveProject(const QString& path, const QString& folder, bool flagA, bool flagB,
                             bool flagC, int option);
    // The host's simulation timer, paused by the progress manager while a modal bar is up.
    virtual bool IsSimulationTimerActive();
    virtual void SetSimulationTimerActive(bool active);
    // Steps of a new, empty garment file, in the order the registry calls them.
    virtual void ResetPanelsForNewFile();
    virtual void ResetViewsForNewFile();
    virtual void SetGarmentLoadedState(bool loaded);
    virtual void RefreshObjectBrowser(Element* element);
    virtual void RefreshNewFileState(bool flag);
    virtual void RefreshWidgets(bool flag);
    virtual void FinishNewFile();

    // The sketch editors: one lost the selection; the registry's list changed.
    virtual void OnSketchEditorUnselected(SketchEditor* editor);
    virtual void RefreshSketchEditorList();

    // ---- Style lists of the topstitch, puckering and button styles ----
    // The host makes the default topstitch (puckering) style and adds it to the registry's
    // full library and current list.
    virtual void CreatDefaultTopStitchStyle();
    virtual void CreateDefaultPuckeringStyle();
    virtual void RenewPuckeringStyleListWidgetThumbnail();
    virtual void RenewTopStitchStyleListWidgetName();
    virtual void RenewPuckeringStyleListWidgetName();
    // The host reads the style files and adds the styles.
    virtual void AddTopStitchStyleListFromFile(QStringList& paths);
    virtual void AddPuckeringStyleListFromFile(QStringList& paths);
    virtual void RenewStitchPropertyWidget(std::vector<Element*> elements);
    virtual void RenewPuckeringPropertyWidget(std::vector<Element*> elements);
    // The style panels show the changed styles again.
    virtual void UpdateTopStitchStyleProperty();
    virtual void UpdatePuckeringStyleProperty();
    virtual void RenewButtonHoleStyleListWidget();
    virtual void OnDeleteSelectedButtonHeadStyle();
    virtual void OnDeleteSelectedButtonHoleStyle();
    // The row of the style in its list widget, -1 when it is not shown there.
    virtual int GetItemWidgetIndex(ButtonHeadStyle* style);
    virtual int GetItemWidgetIndex(ButtonHoleStyle* style);
    // The style at the row of the list widget, null when none.
    virtual ButtonHeadStyle* GetButtonHeadStyleToListWidget(int row);
    virtual ButtonHoleStyle* GetButtonHoleStyleToListWidget(int row);
    // Around reading a file: the host stops and restarts the painting of its views.
    virtual void DoBeforeFileIO();
    virtual void DoAfterFileIO();
    // The fabric list and the material panels. The row of a fabric in the fabric list
    // (-1 when absent) and the fabric of a row (empty when none).
    virtual void OnDeleteSelectedFabric();
    virtual int GetFabricItemWidgetIndex(const std::shared_ptr<Fabric>& fabric);
    virtual std::shared_ptr<Fabric> GetFabricToFabricListWidget(int row);
    virtual void UpdateFabricThumbnail(const std::shared_ptr<Fabric>& fabric);
    // The fabric's entry in the fabric list shows its new name.
    virtual void UpdateFabricListWidgetItemName(Fabric* fabric);
    virtual void RefreshMaterialPropertyWidget();
    virtual void RefreshTexturePropertyWidget();
    virtual void RefreshPrintLayoutView();
    virtual void ShowFabricInPrintLayout(const std::shared_ptr<Fabric>& fabric);
    // The property panel of an element (null: of nothing), of several elements.
    virtual void UpdatePropertyWidget(Element* element);
    virtual void UpdatePropertyWidgetForElements(const std::vector<Element*>& elements);

    // The names under which the core helpers call three of the operations above.
    void DoBeforeFileDlg(unsigned int& state) { DoBeforeFileDialog(state); }
    void DoAfterFileDlg(unsigned int& state) { DoAfterFileDialog(state); }
    QPixmap* CaptureThumbnail(const QSize& size, bool flag)
    {
        return CaptureScreenForThumbnail(size, flag);
    }

  private:
    MainFrameBase(const MainFrameBase&) = delete;
    MainFrameBase& operator=(const MainFrameBase&) = delete;
};

} // namespace Tessaline
