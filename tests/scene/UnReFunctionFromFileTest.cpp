#include "UndoTestSupport.h"

#include "core/files/TemporaryFolder.h"
#include "mathsim/TSVariantMap.h"
#include "scene/UnReFunctionFromFile.h"

#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

#include <memory>
#include <set>
#include <string>
#include <vector>

using Tessaline::UnReFunctionFromFile;

// A file-backed command whose file paths can be told to succeed or fail.
struct ScriptedFileCommand : UnReFunctionFromFile {
    ScriptedFileCommand(std::vector<std::string>& log, bool fileServes)
        : UnReFunctionFromFile(nullptr, QStringLiteral("Mesh")), m_Log(log),
          m_bFileServes(fileServes)
    {
    }
    bool UndoWithFile(Tessaline::Editor2D*) override { return Record("undo with file"); }
    void UndoWithoutFile(Tessaline::Editor2D*) override { m_Log.push_back("undo without file"); }
    bool RedoWithFile(Tessaline::Editor2D*) override { return Record("redo with file"); }
    void RedoWithoutFile(Tessaline::Editor2D*) override { m_Log.push_back("redo without file"); }
    void ClearFileData() override { m_Log.push_back("clear"); }

    bool Record(const std::string& call)
    {
        m_Log.push_back(call);
        return m_bFileServes;
    }

    std::vector<std::string>& m_Log;
    bool m_bFileServes;
};

struct UnReFunctionFromFileTest : UndoTest::UndoFixture {
    static TSVariantMap StateMap(int value)
    {
        TSVariantMap map;
        map.addKeyVal("iVertexCount", TSVariant(value));
        map.addKeyVal("qsName", TSVariant(std::string("sleeve")));
        return map;
    }
    static bool Exists(const QString& path) { return QFileInfo::exists(path); }
};

TEST_F(UnReFunctionFromFileTest, FileIsNamedByCreationTimeInTheProcessFolderAndNeverShared)
{
    const QString folder = Tessaline::GetTmpDirPath(false);
    ASSERT_FALSE(folder.isEmpty());
    const QRegularExpression name(QStringLiteral("^\\d{17}(_\\d+)?$"));

    // Many commands within a few milliseconds: several share a time stamp.
    std::vector<std::unique_ptr<UnReFunctionFromFile>> commands;
    std::set<QString> paths;
    for (int i = 0; i < 200; ++i) {
        commands.push_back(std::make_unique<UnReFunctionFromFile>(nullptr, QString()));
        const QString& path = commands.back()->m_FilePath;
        EXPECT_TRUE(path.startsWith(folder)) << path.toStdString();
        EXPECT_TRUE(name.match(QFileInfo(path).fileName()).hasMatch()) << path.toStdString();
        EXPECT_FALSE(Exists(path)) << "written before the first write";
        paths.insert(path);
    }
    EXPECT_EQ(paths.size(), commands.size());
    EXPECT_EQ(commands.front()->m_UnReType, Tessaline::UNRE_TYPE_CLOTH);
}

TEST_F(UnReFunctionFromFileTest, NameOfAnExistingFileIsNotTaken)
{
    // Files under every time stamp of the coming second: the next command's stem is
    // among them, so it must move on to a free name.
    const QString folder = Tessaline::GetTmpDirPath(true);
    const QDateTime now = QDateTime::currentDateTime();
    std::set<QString> existing;
    for (int ms = 0; ms < 1000; ++ms) {
        const QString path =
            folder + now.addMSecs(ms).toString(QStringLiteral("yyyyMMddhhmmsszzz"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        existing.insert(path);
    }
    {
        const UnReFunctionFromFile command(nullptr, QString());
        EXPECT_EQ(existing.count(command.m_FilePath), 0u);
        EXPECT_TRUE(existing.count(command.m_FilePath.left(
                        command.m_FilePath.lastIndexOf(QLatin1Char('_')))) == 1)
            << command.m_FilePath.toStdString();
    }
    for (const QString& path : existing) {
        EXPECT_TRUE(Exists(path)) << "a command removed a file it did not write";
        QFile::remove(path);
    }
}

TEST_F(UnReFunctionFromFileTest, StateIsWrittenReadBackReplacedAndRemovedWithTheCommand)
{
    QString path;
    {
        UnReFunctionFromFile command(nullptr, QStringLiteral("Mesh"));
        path = command.m_FilePath;
        ASSERT_TRUE(command.SetFileFromMap(StateMap(3)));
        ASSERT_TRUE(Exists(path));

        TSVariantMap read = StateMap(99);
        read.addKeyVal("bStale", TSVariant(true));
        ASSERT_TRUE(command.GetMapFromFile(read));
        EXPECT_TRUE(read == StateMap(3));

        ASSERT_TRUE(command.SetFileFromMap(StateMap(4)));
        ASSERT_TRUE(command.GetMapFromFile(read));
        EXPECT_TRUE(read == StateMap(4));
    }
    EXPECT_FALSE(Exists(path));
}

TEST_F(UnReFunctionFromFileTest, MissingOrDamagedFileReadsAsAnEmptyMap)
{
    UnReFunctionFromFile command(nullptr, QStringLiteral("Mesh"));
    TSVariantMap read = StateMap(1);
    EXPECT_FALSE(command.GetMapFromFile(read));
    EXPECT_TRUE(read.empty());

    QFile damaged(command.m_FilePath);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a variant map");
    damaged.close();
    read = StateMap(1);
    EXPECT_FALSE(command.GetMapFromFile(read));
    EXPECT_TRUE(read.empty());
}

TEST_F(UnReFunctionFromFileTest, FailedWriteIsReportedAndLeavesNoFileBehind)
{
    UnReFunctionFromFile command(nullptr, QStringLiteral("Mesh"));
    ASSERT_TRUE(command.SetFileFromMap(StateMap(5)));

    // The next write goes to a device that is always full: it fails part way.
    ASSERT_TRUE(QFile::remove(command.m_FilePath));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), command.m_FilePath));
    EXPECT_FALSE(command.SetFileFromMap(StateMap(6)));
    EXPECT_FALSE(QFileInfo(command.m_FilePath).exists() ||
                 QFileInfo(command.m_FilePath).isSymLink());

    TSVariantMap read;
    EXPECT_FALSE(command.GetMapFromFile(read));
    EXPECT_TRUE(read.empty());
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("/dev/full")));
}

TEST_F(UnReFunctionFromFileTest, UndoAndRedoFallBackToThePathWithoutTheFile)
{
    struct Case {
        bool fileServes;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {true, {"undo with file", "redo with file"}},
        {false,
         {"undo with file", "clear", "undo without file", "redo with file", "clear",
          "redo without file"}},
    };
    for (const Case& testCase : cases) {
        std::vector<std::string> log;
        ScriptedFileCommand command(log, testCase.fileServes);
        command.Undo(nullptr);
        command.Redo(nullptr);
        EXPECT_EQ(log, testCase.calls);
    }
}
