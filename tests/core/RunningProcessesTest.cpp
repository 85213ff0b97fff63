#include "core/system/RunningProcesses.h"

#include "ProcessTestSupport.h"
#include "TemporaryRootFixture.h"
#include "gui/MainFrameBase.h"

#include <QtCore/QCoreApplication>

using QorTestSupport::ChildProcess;
using QorTestSupport::FakeProcessTable;
using Tessaline::GetRunnginProcessList;
using Tessaline::Library;

struct RunningProcessesTest : TemporaryRootTest {
    static constexpr const char* kProgram = "/opt/qor/bin/QorDesigner";
};

TEST_F(RunningProcessesTest, ProcessListHoldsTheCopiesOfThisProgramOnly)
{
    const ChildProcess copy;
    const ChildProcess other("/bin/sleep", "600");
    ASSERT_GT(copy.GetID(), 0);
    ASSERT_GT(other.GetID(), 0);

    QStringList ids;
    ASSERT_TRUE(GetRunnginProcessList(QString(), ids));
    EXPECT_TRUE(ids.contains(copy.GetIDText()));
    EXPECT_FALSE(ids.contains(other.GetIDText())) << "another program is no copy";
    EXPECT_FALSE(ids.contains(QString::number(QCoreApplication::applicationPid())));
    EXPECT_TRUE(Tessaline::CheckIDExistInList(copy.GetIDText(), ids));
    EXPECT_FALSE(Tessaline::CheckIDExistInList(copy.GetIDText() + " ", ids));

    // Asked by the path of a program, the list holds that program's processes.
    QStringList byPath;
    ASSERT_TRUE(GetRunnginProcessList(QCoreApplication::applicationFilePath(), byPath));
    EXPECT_TRUE(byPath.contains(copy.GetIDText()));
    QStringList sleepers;
    ASSERT_TRUE(GetRunnginProcessList("/bin/sleep", sleepers));
    EXPECT_TRUE(sleepers.contains(other.GetIDText()));
    EXPECT_FALSE(sleepers.contains(copy.GetIDText()));
}

TEST_F(RunningProcessesTest, CopiesAreMatchedByTheirProgramLink)
{
    FakeProcessTable table(500, kProgram);
    table.AddProcess(600, kProgram);
    table.AddProcess(601, QString(kProgram) + " (deleted)"); // replaced since it started
    table.AddProcess(700, "/usr/bin/other");
    table.AddProcess(701, QString(kProgram) + "2");
    table.AddUnreadableProcess(1);
    table.AddProcessWithoutProgram(800);
    Tessaline::SetProcessTableRootPath(table.GetRoot());

    QStringList ids;
    ASSERT_TRUE(GetRunnginProcessList(QString(), ids));
    EXPECT_EQ(ids, QStringList({"600", "601"}));
    SetProductPID(600);
    ASSERT_TRUE(GetRunnginProcessList(QString(), ids));
    EXPECT_EQ(ids, QStringList({"601"})) << "the product's own id is not another copy";
}

TEST_F(RunningProcessesTest, UnreadableProcessTableIsAFailureNotAnEmptyList)
{
    Tessaline::MainFrameBase mainFrame;
    Library::GetInstance()->SetMainFrameBase(&mainFrame);
    const struct {
        const char* what;
        QString root;
    } cases[] = {
        {"missing table", WorldPath("missing-proc")},
        {"table without self", WorldPath("")},
    };
    for (const auto& c : cases) {
        Tessaline::SetProcessTableRootPath(c.root);
        QStringList ids = {"stale"};
        EXPECT_FALSE(GetRunnginProcessList(QString(), ids)) << c.what;
        EXPECT_TRUE(ids.isEmpty()) << c.what;
        EXPECT_FALSE(Tessaline::IsOnlyProcess()) << c.what << ": unknown is not alone";
        Tessaline::ProcessFolders folders;
        EXPECT_FALSE(Tessaline::GetProcessFolders(WorldPath(""), folders)) << c.what;
    }
    Library::GetInstance()->SetMainFrameBase(nullptr);
}

TEST_F(RunningProcessesTest, OnlyProcessNeedsNoOtherCopyAndAMainFrame)
{
    FakeProcessTable table(500, kProgram);
    table.AddProcess(700, "/usr/bin/other");
    Tessaline::SetProcessTableRootPath(table.GetRoot());
    Tessaline::MainFrameBase mainFrame;

    EXPECT_FALSE(Tessaline::IsOnlyProcess()) << "no main frame yet";
    Library::GetInstance()->SetMainFrameBase(&mainFrame);
    EXPECT_TRUE(Tessaline::IsOnlyProcess());
    table.AddProcess(600, kProgram);
    EXPECT_FALSE(Tessaline::IsOnlyProcess());
    Library::GetInstance()->SetMainFrameBase(nullptr);
}
