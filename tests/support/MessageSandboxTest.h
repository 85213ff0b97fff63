#pragma once
// A fixture for tests of file work that may show messages: a temporary folder, message
// boxes switched on, and a driver that answers every dialog with "Cancel". What the code
// under test leaves in the process's temporary folder (unpacked documents, archives made
// there) is removed afterwards, so no later test of the program meets it.

#include "core/files/TemporaryFolder.h"
#include "registry/Library.h"
#include "support/DialogDriver.h"
#include "support/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <memory>

namespace QorTestSupport {

struct MessageSandboxTest : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        ResetReportState();
        Tessaline::Library::GetInstance()->SetShowMessageBox(true);
        driver = std::make_unique<DialogDriver>("Cancel");
    }
    void TearDown() override
    {
        driver.reset();
        const QString temporary = Tessaline::GetTmpDirPath(false);
        if (!temporary.isEmpty())
            QDir(temporary).removeRecursively();
        ResetReportState();
    }
    QString Path(const QString& name) const { return sandbox.filePath(name); }

    QTemporaryDir sandbox;
    std::unique_ptr<DialogDriver> driver;
};

} // namespace QorTestSupport
