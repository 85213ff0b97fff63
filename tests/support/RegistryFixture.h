#pragma once
// A whole registry for one test: private preferences and a known product identity
// (PreferencesSandbox), a private home folder (so the assets folder, "~/Documents/qor/...",
// lies in a temporary folder), a work folder for the test's own files, the registry made
// and started as the host does (GetInstance, Create, SetMainFrameBase with a test main
// frame), and at the end every singleton torn down with Library::DestroyAllInstances.
//
// RegistrySandbox is the plain object, for tests that need several registries in turn or
// their own fixture; RegistryFixture is the GoogleTest fixture built on it.

#include "PreferencesSandbox.h"
#include "ScopedEnvironmentVariable.h"

#include "gui/MainFrameBase.h"
#include "registry/Library.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <memory>

namespace QorTestSupport {

// The host's main window for tests: counts the notifications the registry sends.
class TestMainFrame : public Tessaline::MainFrameBase {
  public:
    void UpdateGLTextFontSize() override { ++glTextFontSizeUpdates; }

    int glTextFontSizeUpdates = 0;
};

class RegistrySandbox {
  public:
    // With create false the registry is only constructed (GetInstance), not started.
    explicit RegistrySandbox(bool create = true)
        : homeVariable("HOME", QFile::encodeName(home.path()))
    {
        QDir().mkpath(WorkFolder());
        library = Tessaline::Library::GetInstance();
        if (create)
            library->Create();
        library->SetMainFrameBase(&mainFrame);
    }

    ~RegistrySandbox() { Tessaline::Library::DestroyAllInstances(); }

    RegistrySandbox(const RegistrySandbox&) = delete;
    RegistrySandbox& operator=(const RegistrySandbox&) = delete;

    bool IsValid() const { return preferences.isValid() && home.isValid(); }
    // A folder for the test's own files, ending with "/".
    QString WorkFolder() const { return home.path() + QStringLiteral("/work/"); }
    QString HomeFolder() const { return home.path(); }

    PreferencesSandbox preferences;
    TestMainFrame mainFrame;
    Tessaline::Library* library = nullptr;

  private:
    QTemporaryDir home;
    ScopedEnvironmentVariable homeVariable;
};

class RegistryFixture : public ::testing::Test {
  protected:
    void SetUp() override
    {
        sandbox = std::make_unique<RegistrySandbox>();
        ASSERT_TRUE(sandbox->IsValid());
        library = sandbox->library;
    }

    void TearDown() override
    {
        // An element still held when the registry goes would end the program at teardown.
        EXPECT_TRUE(library->GetElementMemoryLeakInfoList().empty())
            << library->GetElementMemoryLeakLog().toStdString();
        library = nullptr;
        sandbox.reset();
    }

    TestMainFrame& MainFrame() { return sandbox->mainFrame; }
    QString WorkFolder() const { return sandbox->WorkFolder(); }

    std::unique_ptr<RegistrySandbox> sandbox;
    Tessaline::Library* library = nullptr;
};

} // namespace QorTestSupport
