#include "core/files/TemporaryFolder.h"

#include "ProcessTestSupport.h"
#include "TemporaryRootFixture.h"

#include <QtCore/QCoreApplication>

#include <unistd.h>

using QorTestSupport::ChildProcess;
using QorTestSupport::FakeProcessTable;
using QorTestSupport::FindEndedProcessID;
using Tessaline::Library;

struct TemporaryFolderCleanUpTest : TemporaryRootTest {
    QString Root() const { return Library::GetInstance()->GetTemporaryFolderPath(); }

    // Makes the folders, each with some content, below the temporary root.
    bool MakeRootFolders(const QStringList& names) const
    {
        for (const QString& name : names) {
            if (!MakeFile(Root() + name + "/1000/unpacked.txt"))
                return false;
        }
        return true;
    }

    // The names of the folders of the temporary root that are still there.
    QStringList Remaining(const QStringList& names) const
    {
        QStringList remaining;
        for (const QString& name : names) {
            if (QFileInfo(Root() + name + "/1000/unpacked.txt").isFile())
                remaining << name;
        }
        return remaining;
    }

    static bool IsProgramReadable(int id)
    {
        char target[4096];
        return ::readlink(QByteArray("/proc/" + QByteArray::number(id) + "/exe").constData(),
                          target, sizeof target) >= 0;
    }

    static constexpr const char* kProgram = "/opt/qor/bin/QorDesigner";
};

TEST_F(TemporaryFolderCleanUpTest, RemovesOnlyTheFoldersOfEndedProcesses)
{
    const ChildProcess copy;
    const ChildProcess other("/bin/sleep", "600");
    const QString ended = FindEndedProcessID();
    const QString endedLinked = FindEndedProcessID(1);
    const QString endedFile = FindEndedProcessID(2);
    const QString self = QString::number(QCoreApplication::applicationPid());
    ASSERT_FALSE(endedFile.isEmpty());

    QStringList kept = {"4242", self, copy.GetIDText(), "notes", "0042", "+77"};
    QStringList removed = {ended, other.GetIDText()};
    // The first process belongs to the system. Where its program cannot be read (another
    // user's process) it may be anything and stays; where it can, it is another program.
    (IsProgramReadable(1) ? removed : kept) << "1";
    ASSERT_TRUE(MakeRootFolders(kept + removed));
    // A link named by an ended process, to a folder outside the root.
    const QString outside = WorldPath("outside");
    ASSERT_TRUE(MakeFile(outside + "/keep.txt"));
    ASSERT_TRUE(QFile::link(outside, Root() + endedLinked));
    ASSERT_TRUE(MakeFile(Root() + endedFile));

    EXPECT_TRUE(Tessaline::RemoveTempFolder());

    EXPECT_EQ(Remaining(kept + removed), kept);
    EXPECT_TRUE(QFileInfo(Root() + endedLinked).isSymLink());
    EXPECT_TRUE(Exists(outside + "/keep.txt"));
    EXPECT_TRUE(QFileInfo(Root() + endedFile).isFile());
}

TEST_F(TemporaryFolderCleanUpTest, ProcessesWhoseProgramCannotBeReadKeepTheirFolders)
{
    FakeProcessTable table(500, kProgram);
    table.AddProcess(600, kProgram);
    table.AddProcess(601, QString(kProgram) + " (deleted)");
    table.AddProcess(700, "/usr/bin/other");
    table.AddUnreadableProcess(1);
    table.AddProcessWithoutProgram(800);
    Tessaline::SetProcessTableRootPath(table.GetRoot());

    const QStringList kept = {"4242", "500", "600", "601", "1"};
    const QStringList removed = {"700", "800", "900"};
    ASSERT_TRUE(MakeRootFolders(kept + removed));
    EXPECT_TRUE(Tessaline::RemoveTempFolder());
    EXPECT_EQ(Remaining(kept + removed), kept);
}

TEST_F(TemporaryFolderCleanUpTest, UnreadableProcessTableRemovesNothing)
{
    const QString ended = FindEndedProcessID();
    ASSERT_TRUE(MakeRootFolders({ended}));
    Tessaline::SetProcessTableRootPath(WorldPath("missing-proc"));

    EXPECT_FALSE(Tessaline::RemoveTempFolder());
    EXPECT_EQ(Remaining({ended}), QStringList({ended}));
    Library::GetInstance()->Create();
    EXPECT_EQ(Remaining({ended}), QStringList({ended}));
}

TEST_F(TemporaryFolderCleanUpTest, StartUpCleansTheRootAndRestartsTheFolderCounter)
{
    const QString ended = FindEndedProcessID();
    ASSERT_TRUE(MakeRootFolders({ended, "4242"}));
    Library* library = Library::GetInstance();
    library->IncreaseCurrentFolderNumber();
    library->IncreaseCurrentFolderNumber();

    library->Create();
    EXPECT_EQ(Remaining({ended, "4242"}), QStringList({"4242"}));
    EXPECT_EQ(library->IncreaseCurrentFolderNumber(), 1000u);
}
