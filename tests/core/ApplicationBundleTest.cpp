#include "core/files/ApplicationBundle.h"

#include "macos/MacBundle.h"
#include "support/ScopedEnvironmentVariable.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/statvfs.h>

struct ApplicationBundleTest : ::testing::Test {
    void TearDown() override { setMacAppBundlePath(QString()); }
};

TEST_F(ApplicationBundleTest, OperatingSystemCodeOfVersionTexts)
{
    struct Case {
        const char* version;
        int code;
    };
    const Case cases[] = {
        {"10.9.5", 2204}, {"10.14", 2209},   {"10.15", 0},    {"10.6.8", 2201}, {"10.0", 2201},
        {"10.7", 2202},   {"10.10.5", 2205}, {"10.13", 2208}, {"10.16", 0},     {"10.x", 2201},
        {"10..1", 2201},  {"", 2299},        {"10", 2299},    {"12", 2299},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tessaline::GetOSInfoFromVersionText(c.version), c.code) << c.version;
    EXPECT_EQ(Tessaline::GetOSInfo(), Tessaline::kOSCodeUnknown);
}

TEST_F(ApplicationBundleTest, FoldersLieUnderTheBundle)
{
    setMacAppBundlePath("/opt/Qor.app/");
    EXPECT_EQ(Tessaline::getMacApplicationBundlePath(), QString("/opt/Qor.app"));
    const QString resources = "/opt/Qor.app/Contents/Resources/";
    EXPECT_EQ(Tessaline::GetBundleResourcesFolderPath(), resources);
    EXPECT_EQ(Tessaline::GetExecutableFolderPath(), resources);
    EXPECT_EQ(Tessaline::GetShaderFolderPath(), resources);
    EXPECT_EQ(Tessaline::GetLocalFontPath(), resources);
    EXPECT_EQ(Tessaline::GetFrameworksFolderPath(), QString("/opt/Qor.app/Contents/Frameworks/"));
}

TEST_F(ApplicationBundleTest, EmptyBundlePathIsNullAndFoldersStartAtContents)
{
    setMacAppBundlePath("/");
    EXPECT_TRUE(Tessaline::getMacApplicationBundlePath().isNull());
    EXPECT_EQ(Tessaline::GetBundleResourcesFolderPath(), QString("/Contents/Resources/"));
    EXPECT_EQ(Tessaline::GetFrameworksFolderPath(), QString("/Contents/Frameworks/"));
}

// The build links the bundle's resources folder of the executables' folder to resources/.
TEST_F(ApplicationBundleTest, BuildTreeResourcesAreTheRepositoryResources)
{
    ScopedEnvironmentVariable unset("QORSCENE_BUNDLE_PATH");
    const QString bundle = Tessaline::getMacApplicationBundlePath();
    if (!QFileInfo::exists(bundle + "/qorhost"))
        GTEST_SKIP() << "the host is not built beside the tests";
    const QString resources = Tessaline::GetBundleResourcesFolderPath();
    ASSERT_TRUE(resources.endsWith("/Contents/Resources/"));
    const QFileInfo found(resources);
    ASSERT_TRUE(found.isDir()) << resources.toStdString();
    EXPECT_EQ(found.canonicalFilePath(),
              QFileInfo(QOR_SOURCE_DIR "/resources").canonicalFilePath());
}

TEST_F(ApplicationBundleTest, OSXPathIsTheLocalFileText)
{
    const char* paths[] = {"/home/user/shirt.zpac", "/.file/id=6571367.2773272",
                           "/tmp/with space/\xC3\xA9.txt"};
    for (const char* path : paths) {
        const QString text = QString::fromUtf8(path);
        EXPECT_EQ(Tessaline::GetOSXPath(QUrl::fromLocalFile(text)), text);
    }
    EXPECT_TRUE(Tessaline::GetOSXPath(QUrl()).isEmpty());
}

TEST_F(ApplicationBundleTest, DiskFreeSpaceInWholeGibibytes)
{
    struct statvfs before, after;
    ASSERT_EQ(::statvfs("/", &before), 0);
    const qint64 gibibytes = Tessaline::GetDiskFreeSpaceOnTemporaryFolderDrive();
    ASSERT_EQ(::statvfs("/", &after), 0);
    // Rounded down: the value lies between the whole gibibytes of the two readings.
    const qint64 first = qint64(before.f_bavail) * qint64(before.f_frsize) >> 30;
    const qint64 second = qint64(after.f_bavail) * qint64(after.f_frsize) >> 30;
    EXPECT_GE(gibibytes, std::min(first, second));
    EXPECT_LE(gibibytes, std::max(first, second));
}

struct UserFoldersTest : ::testing::Test {
    QTemporaryDir temporary;
    QString home = temporary.path() + "/home";
    QString config = temporary.path() + "/config";
    ScopedEnvironmentVariable homeVariable{"HOME", QFile::encodeName(home)};
    ScopedEnvironmentVariable configVariable{"XDG_CONFIG_HOME", QFile::encodeName(config)};

    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(home));
        ASSERT_TRUE(QDir().mkpath(config));
    }

    void WriteUserDirs(const QByteArray& text) const
    {
        QFile file(config + "/user-dirs.dirs");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
};

TEST_F(UserFoldersTest, HomeAndDocumentsEndWithSlashAndDocumentsIsCreated)
{
    EXPECT_EQ(Tessaline::GetWritableFolderPath(), home + "/");
    EXPECT_EQ(Tessaline::GetUserDocumentsPath(), home + "/Documents/");
    EXPECT_TRUE(QFileInfo(home + "/Documents").isDir());
}

TEST_F(UserFoldersTest, PublicFolderDefaultsToPublicInHome)
{
    EXPECT_EQ(Tessaline::GetPublicPath(), home + "/Public");
    EXPECT_TRUE(QFileInfo(home + "/Public").isDir());
}

TEST_F(UserFoldersTest, PublicFolderFromUserDirsFile)
{
    struct Case {
        QByteArray line;
        QString folder;
    };
    const Case cases[] = {
        {"XDG_PUBLICSHARE_DIR=\"$HOME/Shared Files\"\n", home + "/Shared Files"},
        {"# comment\nXDG_DOCUMENTS_DIR=\"$HOME/Docs\"\nXDG_PUBLICSHARE_DIR=\"$HOME/pub/\"\n",
         home + "/pub"},
        {"XDG_PUBLICSHARE_DIR=\"" + QFile::encodeName(temporary.path()) + "/abs\"\n",
         temporary.path() + "/abs"},
        {"XDG_PUBLICSHARE_DIR=\"$HOME/a \\\"q\\\"\"\n", home + "/a \"q\""},
        {"XDG_PUBLICSHARE_DIR=relative/path\n", home + "/Public"},
        {"XDG_PUBLICSHARE_DIR=\"relative\"\n", home + "/Public"},
    };
    for (const Case& c : cases) {
        WriteUserDirs(c.line);
        EXPECT_EQ(Tessaline::GetPublicPath(), c.folder) << c.line.constData();
        EXPECT_TRUE(QFileInfo(c.folder).isDir()) << c.line.constData();
    }
}
