// Every writer of files saves through AtomicFileSave: a save that cannot finish reports
// failure, leaves the old file byte for byte and no temporary file behind; a save that
// finishes replaces the old content and keeps the file's permissions.

#include "core/containers/TSSettings.h"
#include "core/containers/ZipWriting.h"
#include "core/files/FileOperations.h"
#include "core/text/StringIO.h"
#include "core/ZipTestArchive.h"
#include "fileformat/TSFile.h"
#include "mathsim/TSVariantMap.h"
#include "registry/SimulationProperties.h"
#include "support/FileSizeLimit.h"
#include "support/FileFixtures.h"
#include "support/MessageSandboxTest.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <csignal>
#include <functional>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using QorTestSupport::ReadFileBytes;
using QorTestSupport::WriteFileBytes;

namespace AtomicSaveWriters {

const QByteArray kOldBytes("the old file, which must survive every failed save");
constexpr int kContentBytes = 1 << 18;
// Past this file size the kernel refuses writes: a save of the content fails midway.
constexpr rlim_t kFileSizeLimit = 16 << 10;

// Letters without a pattern, so that no format (not even a deflated archive) shrinks
// them below the file size limit.
QByteArray Content()
{
    QByteArray bytes(kContentBytes, 'a');
    unsigned state = 12345;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = char('a' + (state >> 16) % 26);
    }
    return bytes;
}

std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QByteArray MapText(const QString& path, const char* key)
{
    TSVariantMap map;
    std::string text;
    if (!map.readFromFile(LocalPath(path)) || !map.toString(key, text))
        return QByteArray();
    return QByteArray::fromStdString(text);
}

// Saves content to a path, and reads back what a save of it holds.
struct Writer {
    const char* name;
    std::function<bool(const QString& path, const QByteArray& content)> save;
    std::function<QByteArray(const QString& path)> load;
};

mode_t PermissionBits(const QString& path)
{
    struct stat info {};
    lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

struct AtomicSaveWritersTest : QorTestSupport::MessageSandboxTest {
    QString Folder(const QString& name)
    {
        const QString folder = Path(name);
        EXPECT_TRUE(QDir().mkpath(folder));
        return folder;
    }
    // Every entry of the folder, hidden ones included.
    static QStringList Entries(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                      QDir::NoDotAndDotDot);
    }
    // The archive writer zips this folder, which holds the content.
    QString Source() const { return Path("source"); }

    std::vector<Writer> Writers() const
    {
        const QString source = Source();
        return {
            {"FileSaveViaQByteArray",
             [](const QString& path, QByteArray content) {
                 return Tessaline::FileSaveViaQByteArray(path, &content);
             },
             ReadFileBytes},
            {"FileSaveViaString",
             [](const QString& path, const QByteArray& content) {
                 std::string text = content.toStdString();
                 return Tessaline::FileSaveViaString(path, &text);
             },
             ReadFileBytes},
            {"WriteFileFromBuffer",
             [](const QString& path, const QByteArray& content) {
                 return Tessaline::WriteFileFromBuffer(
                     path, reinterpret_cast<const unsigned char*>(content.constData()),
                     content.size());
             },
             ReadFileBytes},
            {"TSVariantMap::writeToFile",
             [](const QString& path, const QByteArray& content) {
                 TSVariantMap map;
                 map.addKeyVal("text", TSVariant(content.toStdString()));
                 return map.writeToFile(LocalPath(path));
             },
             [](const QString& path) { return MapText(path, "text"); }},
            {"SimulationProperties::Save",
             [](const QString& path, const QByteArray& content) {
                 Tessaline::SimulationProperties properties;
                 properties.SetPresetName(QString::fromLatin1(content));
                 return properties.Save(path);
             },
             [](const QString& path) { return MapText(path, "qsSpName"); }},
            {"TSSettings::SaveXml",
             [](const QString& path, const QByteArray& content) {
                 TSSettings settings(path);
                 settings.SaveInitialize();
                 settings.SaveGroupInit("Group");
                 settings.SetValue(settings.m_pCurrentElement, "text",
                                   QString::fromLatin1(content));
                 return settings.SaveXml() == 0;
             },
             [](const QString& path) {
                 TSSettings settings(path);
                 QString text;
                 if (settings.LoadInitialize() != 0 || settings.LoadGroupInit("Group") != 0 ||
                     settings.GetText(settings.m_pCurrentElement, "text", text) != 0)
                     return QByteArray();
                 return text.toLatin1();
             }},
            {"TSFile streamed",
             [](const QString& path, const QByteArray& content) {
                 Tessaline::TSFile container(path, Tessaline::TSFILE_USING_FILEPOINTER, 0, "w");
                 FILE* file = nullptr;
                 return container.GetFilePointer(&file) &&
                        std::fwrite(content.constData(), 1, size_t(content.size()), file) ==
                            size_t(content.size()) &&
                        container.SaveFile(file);
             },
             [](const QString& path) {
                 Tessaline::TSFile container(path, Tessaline::TSFILE_USING_QFILE,
                                             Tessaline::TSFile::kUnknownType, "r");
                 QByteArray content;
                 return container.GetFileContent(&content) ? content : QByteArray();
             }},
            {"TSFile whole",
             [](const QString& path, const QByteArray& content) {
                 Tessaline::TSFile container(path, Tessaline::TSFILE_USING_QFILE,
                                             Tessaline::TSFILE_ZFAB, "w");
                 return container.SetFileContent(&content) && container.SaveFile();
             },
             [](const QString& path) {
                 Tessaline::TSFile container(path, Tessaline::TSFILE_USING_QFILE);
                 QByteArray content;
                 return container.GetFileContent(&content) ? content : QByteArray();
             }},
            {"MakeZipFile",
             [source](const QString& path, const QByteArray&) {
                 return Tessaline::MakeZipFile(path, source, false);
             },
             [](const QString& path) {
                 const std::vector<ZipTest::ReadEntry> entries = ZipTest::ReadArchive(path);
                 return entries.size() == 1 ? entries[0].data : QByteArray();
             }},
        };
    }
};

TEST_F(AtomicSaveWritersTest, EveryWriterReplacesWholeOrLeavesTheOldFile)
{
    const QByteArray content = Content();
    ASSERT_TRUE(WriteFileBytes(Source() + "/entry.txt", content));
    const bool root = geteuid() == 0;

    int row = 0;
    for (const Writer& writer : Writers()) {
        SCOPED_TRACE(writer.name);
        const QString prefix = QString::number(++row);

        // A folder the save may not write. Permissions do not stop root, so there the
        // folder of the path is a regular file instead.
        const QString locked = Folder(prefix + "-locked");
        ASSERT_TRUE(WriteFileBytes(locked + "/saved.dat", kOldBytes));
        const QString lockedTarget = root ? locked + "/saved.dat/inner.dat" : locked + "/saved.dat";
        ASSERT_EQ(chmod(QFile::encodeName(locked).constData(), root ? 0755 : 0555), 0);
        EXPECT_FALSE(writer.save(lockedTarget, content));
        chmod(QFile::encodeName(locked).constData(), 0755);
        EXPECT_EQ(ReadFileBytes(locked + "/saved.dat"), kOldBytes);
        EXPECT_EQ(Entries(locked), QStringList{"saved.dat"});

        // A link to a regular file is not written through, nor replaced.
        const QString linked = Folder(prefix + "-link");
        ASSERT_TRUE(WriteFileBytes(linked + "/real.dat", kOldBytes));
        ASSERT_TRUE(QFile::link("real.dat", linked + "/saved.dat"));
        EXPECT_FALSE(writer.save(linked + "/saved.dat", content));
        EXPECT_EQ(ReadFileBytes(linked + "/real.dat"), kOldBytes);
        EXPECT_EQ(QFile::symLinkTarget(linked + "/saved.dat"), linked + "/real.dat");
        EXPECT_EQ(Entries(linked), (QStringList{"real.dat", "saved.dat"}));

        // A link to a device: the device is never opened as a target, nor removed.
        if (QFileInfo::exists("/dev/full")) {
            const QString device = Folder(prefix + "-device");
            ASSERT_TRUE(QFile::link("/dev/full", device + "/saved.dat"));
            EXPECT_FALSE(writer.save(device + "/saved.dat", content));
            EXPECT_EQ(QFile::symLinkTarget(device + "/saved.dat"), QString("/dev/full"));
            EXPECT_EQ(Entries(device), QStringList{"saved.dat"});
            struct stat info {};
            ASSERT_EQ(stat("/dev/full", &info), 0);
            EXPECT_TRUE(S_ISCHR(info.st_mode));
        }

        // The disk refuses the bytes partway: the temporary file is dropped.
        const QString midway = Folder(prefix + "-midway");
        ASSERT_TRUE(WriteFileBytes(midway + "/saved.dat", kOldBytes));
        bool saved = true;
        {
            const FileSizeLimit limit(kFileSizeLimit);
            saved = writer.save(midway + "/saved.dat", content);
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(ReadFileBytes(midway + "/saved.dat"), kOldBytes);
        EXPECT_EQ(Entries(midway), QStringList{"saved.dat"});

        // A save that finishes replaces the content and keeps the permissions.
        const QString replaced = Folder(prefix + "-replaced");
        ASSERT_TRUE(WriteFileBytes(replaced + "/saved.dat", kOldBytes));
        ASSERT_EQ(chmod(QFile::encodeName(replaced + "/saved.dat").constData(), 0640), 0);
        EXPECT_TRUE(writer.save(replaced + "/saved.dat", content));
        EXPECT_EQ(writer.load(replaced + "/saved.dat"), content);
        EXPECT_EQ(PermissionBits(replaced + "/saved.dat"), 0640u);
        EXPECT_EQ(Entries(replaced), QStringList{"saved.dat"});
    }
}

} // namespace AtomicSaveWriters
