#include "gui/MainFrameBase.h"

#include "annotation/SketchEditor.h"
#include "editor/PatternEditor.h"
#include "gui/View2DBase.h"
#include "gui/View3DBase.h"
#include "registry/Library.h"
#include "scene/Element.h"

// The non-virtual operations of the host interface: the brackets around files and modal
// dialogs, escape, starting over and the list-widget dispatch.

namespace Tessaline {

namespace {

constexpr int kSketchPlayMode = 2;

// The pattern editor of the 2D view, null without a 2D view or editor.
PatternEditor* PatternEditorOfView(View2DBase* view)
{
    return view ? view->GetPatternEditor() : nullptr;
}

} // namespace

MainFrameBase::MainFrameBase() = default;

MainFrameBase::~MainFrameBase() = default;

PatternEditor* MainFrameBase::GetPatternEditor()
{
    return GetView2DBase()->GetPatternEditor();
}

void MainFrameBase::StartOverOperation()
{
    if (View3DBase* view3D = GetView3DBase())
        view3D->StartOverOperation();
    if (PatternEditor* editor = PatternEditorOfView(GetView2DBase()))
        editor->StartOverOperation();
    Library::GetInstance()->DeleteProgressBar(false);
}

void MainFrameBase::OnEscape()
{
    Library* library = Library::GetInstance();
    SketchEditor* sketch = library->GetSelectedSketchEditor();
    if (library->GetPlayMode() == kSketchPlayMode && sketch) {
        sketch->StartOverOperation();
        if (View3DBase* view3D = GetView3DBase())
            view3D->RefreshView(false);
    }
    if (View3DBase* view3D = GetView3DBase())
        view3D->StartOverOperation();
    // The editor abandons its running operation (its own escape handling).
    if (PatternEditor* editor = PatternEditorOfView(GetView2DBase()))
        editor->StartOverOperation();
    library->InitRecentAction();
    if (View3DBase* view3D = GetView3DBase())
        view3D->RefreshView(false);
    if (View2DBase* view2D = GetView2DBase())
        view2D->RefreshView();
}

bool MainFrameBase::IsSimulationTimerActive()
{
    View3DBase* view3D = GetView3DBase();
    return view3D && view3D->IsSimulationTimerActive();
}

void MainFrameBase::SetSimulationTimerActive(bool active)
{
    if (View3DBase* view3D = GetView3DBase())
        view3D->SetSimulationTimerActive(active);
}

void MainFrameBase::DoBeforeFileIO()
{
    Library::GetInstance()->SetPaintEventFlag(false);
    StartOverOperation();
    DoBeforeLoadDlg();
    SetEnabledMenu(false);
}

void MainFrameBase::DoAfterFileIO()
{
    Library::GetInstance()->SetPaintEventFlag(true);
    StartOverOperation();
    DoAfterLoadDlg();
    SetEnabledMenu(true);
}

void MainFrameBase::DoBeforeLoadDlg()
{
    m_TimerStates.push_back(IsSimulationTimerActive());
    SetSimulationTimerActive(false);
}

void MainFrameBase::DoAfterLoadDlg()
{
    if (m_TimerStates.empty()) {
        SetSimulationTimerActive(true);
        return;
    }
    const bool wasActive = m_TimerStates.back();
    m_TimerStates.pop_back();
    SetSimulationTimerActive(wasActive);
}

void MainFrameBase::RenewListWidget(ElementType type)
{
    switch (type) {
    case ElementType::Fabric:
        RenewFabricListWidget(true);
        break;
    case ElementType::TopStitchStyleProperty:
        RenewTopStitchStyleListWidget();
        break;
    case ElementType::PuckeringProperty:
        RenewPuckeringStyleListWidget();
        break;
    default:
        break;
    }
}

void MainFrameBase::UpdateListWidget(Element* element)
{
    if (!element)
        return;
    if (element->GetElementType() == ElementType::TopStitchStyleProperty)
        RenewTopStitchStyleListWidgetName();
    if (element->GetElementType() == ElementType::PuckeringProperty)
        RenewPuckeringStyleListWidgetName();
}

} // namespace Tessaline
