#pragma once
// The host's main window for editor, controller and scene tests: a test main frame with a
// hidden 2D view and a hidden 3D view, each of which can get an OpenGL context of its own
// on an offscreen surface (CreateGLContext; drawing tests only, under Xvfb). The views and
// the frame count what the library asks of the host.
//
// EditorTestEnvironment puts the frame into a whole registry (RegistrySandbox) as its main
// frame; PatternEditorFixture adds the pattern editor made on the 2D view, as the host
// does, so that every test starts from an editor in TRANSFORM_SHAPE.

#include "RegistryFixture.h"

#include "core/gl/OpenGLCheck.h"
#include "core/ui/ModeNames.h"
#include "editor/PatternEditor.h"
#include "gui/View2DBase.h"
#include "gui/View3DBase.h"
#include "registry/Library.h"

#include <gtest/gtest.h>

#include <QtGui/QOffscreenSurface>
#include <QtGui/QOpenGLContext>

#include <memory>
#include <vector>

namespace QorTestSupport {

// A hidden OpenGL context on an offscreen surface; none until Create succeeds.
class HiddenGLContext {
  public:
    bool Create()
    {
        surface = std::make_unique<QOffscreenSurface>();
        surface->create();
        context = std::make_unique<QOpenGLContext>();
        if (!surface->isValid() || !context->create()) {
            context.reset();
            return false;
        }
        return MakeCurrent() && Tessaline::IsSupportedOpenGL();
    }
    bool MakeCurrent() const { return context && context->makeCurrent(surface.get()); }
    bool IsCreated() const { return context != nullptr; }

  private:
    std::unique_ptr<QOffscreenSurface> surface;
    std::unique_ptr<QOpenGLContext> context;
};

class TestView2D : public Tessaline::View2DBase {
  public:
    bool CreateGLContext() { return gl.Create(); }
    bool MakeCurrent() const override { return gl.MakeCurrent(); }
    void RefreshRenderer() override { ++refreshRendererCalls; }
    void SetVisibleCursorMsg(bool visible) override { cursorMessageVisible.push_back(visible); }

    int refreshRendererCalls = 0;
    std::vector<bool> cursorMessageVisible;

  private:
    HiddenGLContext gl;
};

class TestView3D : public Tessaline::View3DBase {
  public:
    bool CreateGLContext() { return gl.Create(); }
    bool MakeCurrent() const override { return gl.MakeCurrent(); }
    // Records the mode and switches the registry's avatar-window mode, as the host does.
    void SetMainMode(Tessaline::MODE_3D mode, bool) override
    {
        modes.push_back(mode);
        if (Tessaline::Library::HasInstance())
            Tessaline::Library::GetInstance()->SetMainMode3D(mode);
    }

    std::vector<Tessaline::MODE_3D> modes;

  private:
    HiddenGLContext gl;
};

class EditorTestMainFrame : public TestMainFrame {
  public:
    EditorTestMainFrame() { view2D.SetMainFrame(this); }

    Tessaline::View2DBase* GetView2DBase() override { return &view2D; }
    Tessaline::View3DBase* GetView3DBase() override { return &view3D; }
    bool Is2DWindowFocused() override { return focus2D; }
    bool Is3DWindowFocused() override { return focus3D; }

    void SetVisibleDialogBrushInfo(bool visible) override { brushInfoVisible.push_back(visible); }
    void SetTopStitchStyleTabOnObjectBrowser() override { tabs.push_back(Tab::TopStitch); }
    void SetPuckeringStyleTabOnObjectBrowser() override { tabs.push_back(Tab::Puckering); }
    void SetFabricTabOnObjectBrowser() override { tabs.push_back(Tab::Fabric); }
    void SetGradingTabOnObjectBrowser() override { tabs.push_back(Tab::Grading); }
    void DeleteHistoryItem(int index) override { deletedHistoryItems.push_back(index); }
    void UpdateDialogHistory() override { ++historyUpdates; }
    // Requests to delete the selected library entries, in the order they came.
    void DeleteFabric() override { libraryDeletions.push_back(LibraryEntry::Fabric); }
    void DeleteTopStitch() override { libraryDeletions.push_back(LibraryEntry::TopStitch); }
    void DeletePuckeringStyle() override { libraryDeletions.push_back(LibraryEntry::Puckering); }
    void DeleteButtonHead() override { libraryDeletions.push_back(LibraryEntry::ButtonHead); }
    void DeleteButtonHole() override { libraryDeletions.push_back(LibraryEntry::ButtonHole); }

    enum class Tab { TopStitch, Puckering, Fabric, Grading };
    enum class LibraryEntry { Fabric, TopStitch, Puckering, ButtonHead, ButtonHole };

    TestView2D view2D;
    TestView3D view3D;
    bool focus2D = false;
    bool focus3D = false;
    std::vector<bool> brushInfoVisible;
    std::vector<Tab> tabs;
    std::vector<int> deletedHistoryItems;
    int historyUpdates = 0;
    std::vector<LibraryEntry> libraryDeletions;
};

// A registry whose main frame has the two hidden views.
class EditorTestEnvironment {
  public:
    EditorTestEnvironment() { sandbox.library->SetMainFrameBase(&frame); }
    ~EditorTestEnvironment()
    {
        if (sandbox.library)
            sandbox.library->SetMainFrameBase(&sandbox.mainFrame);
    }
    EditorTestEnvironment(const EditorTestEnvironment&) = delete;
    EditorTestEnvironment& operator=(const EditorTestEnvironment&) = delete;

    // Declared first: the registry outlives the frame's use of it.
    RegistrySandbox sandbox;
    EditorTestMainFrame frame;
};

// The pattern editor made on the hidden 2D view and added under the registry's root, as
// the host does.
class PatternEditorFixture : public ::testing::Test {
  protected:
    void SetUp() override
    {
        environment = std::make_unique<EditorTestEnvironment>();
        ASSERT_TRUE(environment->sandbox.IsValid());
        library = environment->sandbox.library;
        editor = std::make_unique<Tessaline::PatternEditor>(&View2D());
        View2D().SetPatternEditor(editor.get());
        library->GetRoot().AddChild(editor.get());
    }

    void TearDown() override
    {
        library->GetRoot().DetachChild(editor.get());
        View2D().SetPatternEditor(nullptr);
        editor.reset();
        // An element still held when the registry goes would end the program at teardown.
        EXPECT_TRUE(library->GetElementMemoryLeakInfoList().empty())
            << library->GetElementMemoryLeakLog().toStdString();
        library = nullptr;
        environment.reset();
    }

    EditorTestMainFrame& Frame() { return environment->frame; }
    TestView2D& View2D() { return environment->frame.view2D; }
    TestView3D& View3D() { return environment->frame.view3D; }

    std::unique_ptr<EditorTestEnvironment> environment;
    Tessaline::Library* library = nullptr;
    std::unique_ptr<Tessaline::PatternEditor> editor;
};

} // namespace QorTestSupport
