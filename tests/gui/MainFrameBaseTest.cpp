#include "annotation/SketchEditor.h"
#include "gui/MainFrameBase.h"
#include "gui/MainFrameRoleTable.h"
#include "gui/View2DBase.h"
#include "gui/View3DBase.h"
#include "registry/Library.h"
#include "scene/Element.h"

#include "support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtGui/QImage>

#include <functional>
#include <set>
#include <string>

using Tessaline::ElementType;
using Tessaline::Library;
using Tessaline::MainFrameBase;

namespace {

// A 3D view whose simulation timer and start-overs a test can watch.
struct TimerView3D : Tessaline::View3DBase {
    bool timerActive = false;
    int startOvers = 0;
    int refreshes = 0;
    bool IsSimulationTimerActive() override { return timerActive; }
    void SetSimulationTimerActive(bool active) override { timerActive = active; }
    void StartOverOperation() override { ++startOvers; }
    void RefreshView(bool) override { ++refreshes; }
};

struct CountingView2D : Tessaline::View2DBase {
    int refreshes = 0;
    void RefreshView() override { ++refreshes; }
};

// A host with views that records which hooks the library reached, by name.
struct RecordingMainFrame : MainFrameBase {
    TimerView3D* view3D = nullptr;
    CountingView2D* view2D = nullptr;
    std::vector<std::string> calls;
    std::vector<bool> menuStates;

    Tessaline::View3DBase* GetView3DBase() override { return view3D; }
    Tessaline::View2DBase* GetView2DBase() override { return view2D; }
    void SetEnabledMenu(bool enabled) override { menuStates.push_back(enabled); }
    void RenewFabricListWidget(bool) override { calls.push_back("RenewFabricListWidget"); }
    void RenewTopStitchStyleListWidget() override
    {
        calls.push_back("RenewTopStitchStyleListWidget");
    }
    void RenewPuckeringStyleListWidget() override
    {
        calls.push_back("RenewPuckeringStyleListWidget");
    }
    void RenewTopStitchStyleListWidgetName() override
    {
        calls.push_back("RenewTopStitchStyleListWidgetName");
    }
    void RenewPuckeringStyleListWidgetName() override
    {
        calls.push_back("RenewPuckeringStyleListWidgetName");
    }
    void DeleteButtonHead() override { calls.push_back("DeleteButtonHead"); }
    void UpdateCameraMenu() override { calls.push_back("UpdateCameraMenu"); }
    void AddHistoryItem(Tessaline::UnReFunction*) override { calls.push_back("AddHistoryItem"); }
    void DeleteHistoryItem(int) override { calls.push_back("DeleteHistoryItem"); }
    void UpdateDialogHistory() override { calls.push_back("UpdateDialogHistory"); }
    void RenewScenegraph(Tessaline::Element*) override { calls.push_back("RenewScenegraph"); }
    void InitPreSelectedFabricItemIndex() override
    {
        calls.push_back("InitPreSelectedFabricItemIndex");
    }
    void SetGarmentLoadedState(bool) override { calls.push_back("SetGarmentLoadedState"); }
    void CallbackFinishedAnimationRecording() override
    {
        calls.push_back("CallbackFinishedAnimationRecording");
    }
    void RenewDialogColorwayList(bool) override { calls.push_back("RenewDialogColorwayList"); }
    int GetDialogResGarmentDataNextIndex() override { return 7; }
    bool GetShowLight() override { return true; }
};

// What a host that implements nothing answers to the operations the library reads.
TEST(MainFrameBaseTest, DefaultsAnswerNothingFound)
{
    MainFrameBase frame;
    struct Case {
        const char* operation;
        std::function<bool(MainFrameBase&)> holds;
    };
    std::vector<std::string> names;
    std::vector<Tessaline::AvatarRoot*> avatars;
    const Case cases[] = {
        {"GetLoadPoseType",
         [](MainFrameBase& f) { return f.GetLoadPoseType("p", nullptr, false) == 1; }},
        {"GetItemWidgetIndex(head)",
         [](MainFrameBase& f) {
             return f.GetItemWidgetIndex(static_cast<Tessaline::ButtonHeadStyle*>(nullptr)) == -1;
         }},
        {"GetItemWidgetIndex(hole)",
         [](MainFrameBase& f) {
             return f.GetItemWidgetIndex(static_cast<Tessaline::ButtonHoleStyle*>(nullptr)) == -1;
         }},
        {"GetFabricItemWidgetIndex",
         [](MainFrameBase& f) { return f.GetFabricItemWidgetIndex({}) == -1; }},
        {"GetIndexFromAvatarListWidget",
         [&](MainFrameBase& f) {
             return f.GetIndexFromAvatarListWidget("Avatar Selection", "", avatars) == -1;
         }},
        {"GetSelectedIndex",
         [](MainFrameBase& f) {
             return f.GetSelectedIndex("Load Accessory", "Select Avatar", {"a"}, 0) == -1;
         }},
        {"Capture3DWindow(bool, bool)",
         [](MainFrameBase& f) { return f.Capture3DWindow(false, true).isNull(); }},
        {"Capture3DWindow(bool)",
         [](MainFrameBase& f) { return f.Capture3DWindow(false).isNull(); }},
        {"CaptureWithCustomResolution",
         [](MainFrameBase& f) {
             return f.CaptureWithCustomResolution(40, 40, false, false).isNull();
         }},
        {"CaptureScreenForThumbnail",
         [](MainFrameBase& f) {
             return f.CaptureScreenForThumbnail(QSize(64, 64), false) == nullptr;
         }},
        {"GetView3DBase", [](MainFrameBase& f) { return f.GetView3DBase() == nullptr; }},
        {"GetView2DBase", [](MainFrameBase& f) { return f.GetView2DBase() == nullptr; }},
        {"GetCurrentContextView",
         [](MainFrameBase& f) { return f.GetCurrentContextView() == nullptr; }},
        {"GetButtonHeadStyleToListWidget",
         [](MainFrameBase& f) { return f.GetButtonHeadStyleToListWidget(0) == nullptr; }},
        {"GetFabricToFabricListWidget",
         [](MainFrameBase& f) { return !f.GetFabricToFabricListWidget(0); }},
        {"GetPPEFabricPtr", [](MainFrameBase& f) { return !f.GetPPEFabricPtr(); }},
        {"CreatePopupMenu",
         [&](MainFrameBase& f) {
             std::vector<QString> items{"a"};
             return f.CreatePopupMenu(items, static_cast<Tessaline::PopupMenuArea>(0)) == 0;
         }},
        {"OpenDialogPleatsFold", [](MainFrameBase& f) { return !f.OpenDialogPleatsFold(true); }},
        {"OpenDialogTranslateForNotchMove",
         [](MainFrameBase& f) {
             float length = 3.0f;
             return !f.OpenDialogTranslateForNotchMove(length) && length == 3.0f;
         }},
        {"IsOpenPoseAndSize", [](MainFrameBase& f) { return !f.IsOpenPoseAndSize(); }},
        {"OpenDialogPoseFileLoad",
         [](MainFrameBase& f) {
             bool a = false, b = false;
             double frames = 0.0;
             return f.OpenDialogPoseFileLoad("t", true, a, frames, b) == 0;
         }},
        {"GetPreSimulationPropertyValueBeforeModeChange",
         [](MainFrameBase& f) {
             return f.GetPreSimulationPropertyValueBeforeModeChange().isEmpty();
         }},
        {"GetView2DWidgetCenter",
         [](MainFrameBase& f) { return f.GetView2DWidgetCenter() == QPoint(0, 0); }},
        {"GetView3DWidgetGeometry",
         [](MainFrameBase& f) { return f.GetView3DWidgetGeometry().isNull(); }},
        {"GetView2DWidgetGeometry",
         [](MainFrameBase& f) { return f.GetView2DWidgetGeometry().isNull(); }},
        {"GetCurrentURLOnWebkit",
         [](MainFrameBase& f) { return f.GetCurrentURLOnWebkit().empty(); }},
        {"HasWebkitBrowser", [](MainFrameBase& f) { return !f.HasWebkitBrowser(); }},
        {"GetDialogResGarmentDataNextIndex",
         [](MainFrameBase& f) { return f.GetDialogResGarmentDataNextIndex() == 0; }},
        {"SaveProjectAllCompressed",
         [](MainFrameBase& f) {
             return !f.SaveProjectAllCompressed("a", "b", false, false, false, false);
         }},
        {"IsSimulationTimerActive", [](MainFrameBase& f) { return !f.IsSimulationTimerActive(); }},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.holds(frame)) << c.operation;
}

TEST(MainFrameBaseTest, RegistryForwardersAnswerNothingWithoutAMainFrame)
{
    Library::DestroyInstance();
    Library* library = Library::GetInstance();
    ASSERT_EQ(library->GetMainFrameBase(), nullptr);
    EXPECT_EQ(library->GetItemWidgetIndex(static_cast<Tessaline::ButtonHeadStyle*>(nullptr)), -1);
    EXPECT_EQ(library->GetItemWidgetIndex(static_cast<Tessaline::ButtonHoleStyle*>(nullptr)), -1);
    EXPECT_EQ(library->GetButtonHeadStyleToListWidget(0), nullptr);
    EXPECT_EQ(library->GetFabricItemWidgetIndex({}), -1);
    EXPECT_FALSE(library->GetFabricToFabricListWidget(0));
    Library::DestroyInstance();
}

TEST(MainFrameBaseTest, TimerFollowsTheThreeDView)
{
    RecordingMainFrame frame;
    frame.SetSimulationTimerActive(true); // no 3D view: nothing happens
    EXPECT_FALSE(frame.IsSimulationTimerActive());

    TimerView3D view;
    frame.view3D = &view;
    frame.SetSimulationTimerActive(true);
    EXPECT_TRUE(view.timerActive);
    EXPECT_TRUE(frame.IsSimulationTimerActive());
}

TEST(MainFrameBaseTest, NestedDialogBracketsRestoreInTurn)
{
    RecordingMainFrame frame;
    TimerView3D view;
    frame.view3D = &view;
    view.timerActive = true;

    frame.DoBeforeLoadDlg();
    EXPECT_FALSE(view.timerActive);
    frame.DoBeforeLoadDlg(); // pushes the stopped state
    frame.DoAfterLoadDlg();
    EXPECT_FALSE(view.timerActive) << "the inner bracket restores the stopped timer";
    frame.DoAfterLoadDlg();
    EXPECT_TRUE(view.timerActive) << "the outer bracket restores the running timer";
    // Both entries are gone: one more closing bracket finds the stack empty.
    view.timerActive = false;
    frame.DoAfterLoadDlg();
    EXPECT_TRUE(view.timerActive);
}

TEST(MainFrameBaseTest, UnmatchedClosingBracketStartsTheTimer)
{
    RecordingMainFrame frame;
    TimerView3D view;
    frame.view3D = &view;
    frame.DoAfterLoadDlg();
    EXPECT_TRUE(view.timerActive);
    // The stack is still empty: a second closing bracket starts the timer again.
    view.timerActive = false;
    frame.DoAfterLoadDlg();
    EXPECT_TRUE(view.timerActive);
}

class MainFrameBaseRegistryTest : public QorTestSupport::RegistryFixture {};

TEST_F(MainFrameBaseRegistryTest, FileBracketStopsPaintingMenusAndTimerAndRestoresThem)
{
    RecordingMainFrame frame;
    TimerView3D view;
    frame.view3D = &view;
    view.timerActive = true;
    library->SetMainFrameBase(&frame);

    frame.DoBeforeFileIO();
    EXPECT_FALSE(library->IsCallPaintEvent());
    EXPECT_FALSE(view.timerActive);
    EXPECT_EQ(view.startOvers, 1);
    // A modal dialog inside the file operation keeps the timer stopped after it.
    frame.DoBeforeLoadDlg();
    frame.DoAfterLoadDlg();
    EXPECT_FALSE(view.timerActive);

    frame.DoAfterFileIO();
    EXPECT_TRUE(library->IsCallPaintEvent());
    EXPECT_TRUE(view.timerActive);
    EXPECT_EQ(view.startOvers, 2);
    EXPECT_EQ(frame.menuStates, (std::vector<bool>{false, true}));
    library->SetMainFrameBase(&sandbox->mainFrame);
}

TEST_F(MainFrameBaseRegistryTest, EscapeStartsOverAndRepaintsBothViews)
{
    RecordingMainFrame frame;
    TimerView3D view3D;
    CountingView2D view2D;
    frame.view3D = &view3D;
    frame.view2D = &view2D;
    library->SetMainFrameBase(&frame);
    library->SetRecentAction(reinterpret_cast<QAction*>(&frame));

    frame.OnEscape();
    EXPECT_EQ(view3D.startOvers, 1);
    EXPECT_EQ(view3D.refreshes, 1);
    EXPECT_EQ(view2D.refreshes, 1);
    EXPECT_EQ(library->GetRecentAction(), nullptr);
    library->SetMainFrameBase(&sandbox->mainFrame);
}

// A sketch layer that counts how often its operation was started over.
struct CountingSketchEditor : Tessaline::SketchEditor {
    int* startOvers = nullptr;
    void StartOverOperation() override { ++*startOvers; }
};

TEST_F(MainFrameBaseRegistryTest, EscapeInSketchModeStartsTheSelectedSketchOver)
{
    RecordingMainFrame frame;
    TimerView3D view3D;
    frame.view3D = &view3D;
    library->SetMainFrameBase(&frame);
    int sketchStartOvers = 0;
    auto* sketch = new CountingSketchEditor();
    sketch->startOvers = &sketchStartOvers;
    library->AddSketchEditor(sketch); // the registry owns it

    library->SetPlayMode(0);
    frame.OnEscape();
    EXPECT_EQ(sketchStartOvers, 0) << "only the sketch mode reaches the sketch layer";
    EXPECT_EQ(view3D.refreshes, 1);

    library->SetPlayMode(2);
    frame.OnEscape();
    EXPECT_EQ(sketchStartOvers, 1);
    EXPECT_EQ(view3D.refreshes, 3) << "the sketch step repaints the 3D view, then escape does";
    library->SetPlayMode(0);
    library->SetMainFrameBase(&sandbox->mainFrame);
}

TEST(MainFrameBaseTest, ListWidgetDispatchByElementType)
{
    struct Case {
        ElementType type;
        const char* renewed; // null: nothing
        const char* renamed;
    };
    const Case cases[] = {
        {ElementType::Fabric, "RenewFabricListWidget", nullptr},
        {ElementType::TopStitchStyleProperty, "RenewTopStitchStyleListWidget",
         "RenewTopStitchStyleListWidgetName"},
        {ElementType::PuckeringProperty, "RenewPuckeringStyleListWidget",
         "RenewPuckeringStyleListWidgetName"},
        {ElementType::PlainElement, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        RecordingMainFrame frame;
        frame.RenewListWidget(c.type);
        EXPECT_EQ(frame.calls,
                  c.renewed ? std::vector<std::string>{c.renewed} : std::vector<std::string>{})
            << static_cast<int>(c.type);

        frame.calls.clear();
        Tessaline::Element element;
        element.SetElementType(c.type);
        frame.UpdateListWidget(&element);
        EXPECT_EQ(frame.calls,
                  c.renamed ? std::vector<std::string>{c.renamed} : std::vector<std::string>{})
            << static_cast<int>(c.type);
    }
    RecordingMainFrame frame;
    frame.UpdateListWidget(nullptr);
    EXPECT_TRUE(frame.calls.empty());
}

TEST(MainFrameBaseTest, RoleTableNamesEachRoleOnce)
{
    std::set<std::string> roles;
    for (const Tessaline::MainFrameRole& entry : Tessaline::kMainFrameRoles) {
        EXPECT_TRUE(roles.insert(entry.role).second) << entry.role;
        EXPECT_NE(std::string(entry.operation), "") << entry.role;
    }
    EXPECT_EQ(roles.size(), std::size(Tessaline::kMainFrameRoles));
}

// A role name reaches the host through the operation its table entry names.
TEST(MainFrameBaseTest, RoleNamesReachTheirOperation)
{
    struct Case {
        const char* role;
        std::function<void(MainFrameBase&)> call;
    };
    const Case cases[] = {
        {"DeleteSelectedButtonHeadStyles",
         [](MainFrameBase& f) { f.DeleteSelectedButtonHeadStyles(); }},
        {"DeleteSelectedButtonHeadStyle",
         [](MainFrameBase& f) { f.DeleteSelectedButtonHeadStyle(); }},
        {"OnCameraCreated", [](MainFrameBase& f) { f.OnCameraCreated(); }},
        {"AppendUndoHistory", [](MainFrameBase& f) { f.AppendUndoHistory(nullptr); }},
        {"RemoveUndoHistory", [](MainFrameBase& f) { f.RemoveUndoHistory(3); }},
        {"ClearUndoHistory", [](MainFrameBase& f) { f.ClearUndoHistory(); }},
        {"RefreshObjectBrowser", [](MainFrameBase& f) { f.RefreshObjectBrowser(nullptr); }},
        {"OnDeleteSelectedFabric", [](MainFrameBase& f) { f.OnDeleteSelectedFabric(); }},
        {"SetGarmentLoaded", [](MainFrameBase& f) { f.SetGarmentLoaded(true); }},
        {"OnRecordingFinished", [](MainFrameBase& f) { f.OnRecordingFinished(); }},
        {"DoAfterAddPrintTexture", [](MainFrameBase& f) { f.DoAfterAddPrintTexture(true); }},
    };
    for (const Case& c : cases) {
        const Tessaline::MainFrameRole* entry = nullptr;
        for (const Tessaline::MainFrameRole& e : Tessaline::kMainFrameRoles)
            if (std::string(e.role) == c.role)
                entry = &e;
        ASSERT_NE(entry, nullptr) << c.role;
        RecordingMainFrame frame;
        c.call(frame);
        EXPECT_EQ(frame.calls, std::vector<std::string>{entry->operation}) << c.role;
    }

    RecordingMainFrame frame;
    EXPECT_EQ(frame.GetNextResGarmentNumber(), 7);
    EXPECT_EQ(frame.GetNextCustomResolutionNumber(), 7u);
    EXPECT_TRUE(frame.IsShowLight());
}

} // namespace
