#include "gui/MainFrameBase.h"

#include <QtGui/QImage>

namespace Tessaline {

MainFrameBase::~MainFrameBase() = default;

void MainFrameBase::DoBeforeFileDialog(unsigned int& /*state*/) {}
void MainFrameBase::DoAfterFileDialog(unsigned int& /*state*/) {}
void MainFrameBase::RenewScenegraph(Element* /*element*/) {}
void MainFrameBase::UpdateProperty(Element* /*element*/) {}
void MainFrameBase::UpdateSelection(Element* /*element*/) {}
void MainFrameBase::UpdateAllButtonHeadStyleListWidgetItemStatus() {}
void MainFrameBase::UpdateAllButtonHoleStyleListWidgetItemStatus() {}
void MainFrameBase::UpdateDialogColorwayListItemIcon() {}
void MainFrameBase::RenewDialogColorwayList(bool /*flag*/) {}
void MainFrameBase::RenewColorwayViewer() {}

bool MainFrameBase::Is2DWindowFocused()
{
    return false;
}

bool MainFrameBase::Is3DWindowFocused()
{
    return false;
}

void MainFrameBase::RenewButtonHeadStyleListWidget() {}
void MainFrameBase::RenewFabricListWidget(bool /*flag*/) {}
void MainFrameBase::RenewTopStitchStyleListWidget() {}
void MainFrameBase::RenewTopStitchStyleListWidgetThumbnail() {}

void MainFrameBase::RenewListWidget(ElementType type)
{
    switch (static_cast<int>(type)) {
    case 34:
        RenewFabricListWidget(true);
        break;
    case 42:
        RenewTopStitchStyleListWidget();
        break;
    case 62:
        RenewPuckeringStyleListWidget();
        break;
    default:
        break;
    }
}
void MainFrameBase::RenewTopStitchStyleListWidgetStyleSheet() {}
void MainFrameBase::RenewPuckeringStyleListWidget() {}
void MainFrameBase::RenewPuckeringStyleListWidgetStyleSheet() {}
void MainFrameBase::UpdateAllFabricListWidgetItemStatus() {}
void MainFrameBase::RefreshAnimationEditor() {}

QPixmap* MainFrameBase::CaptureScreenForThumbnail(const QSize& /*size*/, bool /*flag*/)
{
    return nullptr;
}

QImage MainFrameBase::Capture3DWindow(bool /*flag*/, bool /*withoutIcons*/)
{
    return QImage();
}

void MainFrameBase::SetVisible3DIcon(const bool& /*visible*/) {}

void MainFrameBase::SetCameraTransformationAndShowState3D(int /*direction*/, int /*zoom*/,
                                                          unsigned int /*showState*/)
{
}

void MainFrameBase::TitleBarToolButtonClicked(QString /*modeName*/, bool /*checked*/) {}
void MainFrameBase::UpdateAllGradingRuleTableTreeItemStatus() {}
void MainFrameBase::UpdateGLTextFontSize() {}
void MainFrameBase::OnSelectionCleared() {}
void MainFrameBase::RenewModularGLWidget() {}
void MainFrameBase::RefreshModularGLWidget(bool) {}
void MainFrameBase::ReinitConfigurator() {}

bool MainFrameBase::SaveZPac(const QString&, const QString&, bool)
{
    return false;
}

bool MainFrameBase::SaveProject(const QString&, const QString&, bool, bool, bool, int)
{
    return false;
}

bool MainFrameBase::IsSimulationTimerActive()
{
    return false;
}

void MainFrameBase::SetSimulationTimerActive(bool) {}
void MainFrameBase::ResetPanelsForNewFile() {}
void MainFrameBase::ResetViewsForNewFile() {}
void MainFrameBase::SetGarmentLoadedState(bool) {}
void MainFrameBase::RefreshObjectBrowser(Element*) {}
void MainFrameBase::RefreshNewFileState(bool) {}
void MainFrameBase::RefreshWidgets(bool) {}
void MainFrameBase::FinishNewFile() {}
void MainFrameBase::OnSketchEditorUnselected(SketchEditor*) {}
void MainFrameBase::RefreshSketchEditorList() {}

View3DBase* MainFrameBase::GetView3DBase()
{
    return nullptr;
}

View2DBase* MainFrameBase::GetView2DBase()
{
    return nullptr;
}

QORVRayRenderView* MainFrameBase::GetQORVRayRenderView()
{
    return nullptr;
}

void MainFrameBase::UpdateSimulationProperties(SimulationProperties*) {}

void MainFrameBase::CreatDefaultTopStitchStyle() {}
void MainFrameBase::CreateDefaultPuckeringStyle() {}
void MainFrameBase::RenewPuckeringStyleListWidgetThumbnail() {}
void MainFrameBase::RenewTopStitchStyleListWidgetName() {}
void MainFrameBase::RenewPuckeringStyleListWidgetName() {}
void MainFrameBase::AddTopStitchStyleListFromFile(QStringList&) {}
void MainFrameBase::AddPuckeringStyleListFromFile(QStringList&) {}
void MainFrameBase::RenewStitchPropertyWidget(std::vector<Element*>) {}
void MainFrameBase::RenewPuckeringPropertyWidget(std::vector<Element*>) {}
void MainFrameBase::UpdateTopStitchStyleProperty() {}
void MainFrameBase::UpdatePuckeringStyleProperty() {}
void MainFrameBase::RenewButtonHoleStyleListWidget() {}
void MainFrameBase::OnDeleteSelectedButtonHeadStyle() {}
void MainFrameBase::OnDeleteSelectedButtonHoleStyle() {}
void MainFrameBase::DoBeforeFileIO() {}
void MainFrameBase::DoAfterFileIO() {}

int MainFrameBase::GetItemWidgetIndex(ButtonHeadStyle*)
{
    return -1;
}

int MainFrameBase::GetItemWidgetIndex(ButtonHoleStyle*)
{
    return -1;
}

ButtonHeadStyle* MainFrameBase::GetButtonHeadStyleToListWidget(int)
{
    return nullptr;
}

ButtonHoleStyle* MainFrameBase::GetButtonHoleStyleToListWidget(int)
{
    return nullptr;
}

void MainFrameBase::OnDeleteSelectedFabric() {}

int MainFrameBase::GetFabricItemWidgetIndex(const std::shared_ptr<Fabric>&)
{
    return -1;
}

std::shared_ptr<Fabric> MainFrameBase::GetFabricToFabricListWidget(int)
{
    return nullptr;
}

void MainFrameBase::UpdateFabricThumbnail(const std::shared_ptr<Fabric>&) {}

void MainFrameBase::UpdateFabricListWidgetItemName(Fabric*) {}

void MainFrameBase::RefreshMaterialPropertyWidget() {}

void MainFrameBase::RefreshTexturePropertyWidget() {}

void MainFrameBase::RefreshPrintLayoutView() {}

void MainFrameBase::ShowFabricInPrintLayout(const std::shared_ptr<Fabric>&) {}

void MainFrameBase::UpdatePropertyWidget(Element*) {}

void MainFrameBase::UpdatePropertyWidgetForElements(const std::vector<Element*>&) {}

} // namespace Tessaline
