#include "core/files/AssetsFolder.h"

#include "core/system/ProductInfo.h"
#include "macos/MacBundle.h"
#include "registry/Library.h"
#include "support/DialogDriver.h"
#include "support/FileFixtures.h"
#include "support/ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <memory>

// A private home folder and a chosen product version for each test.
struct AssetsFolderTest : ::testing::Test {
    QTemporaryDir home;
    std::unique_ptr<ScopedEnvironmentVariable> homeVariable;
    ProductInfo saved = *ProductInfo::GetInstance();

    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        homeVariable =
            std::make_unique<ScopedEnvironmentVariable>("HOME", QFile::encodeName(home.path()));
        SetVersion(6, 1, 100);
    }

    void TearDown() override
    {
        *ProductInfo::GetInstance() = saved;
        setMacAppBundlePath(QString());
        homeVariable.reset();
    }

    static void SetVersion(unsigned major, unsigned minor, unsigned patch)
    {
        ProductInfo::GetInstance()->setInfo(1, major, minor, patch, 0, "QorTest", 1);
    }

    // The prefix under the current home folder.
    static QString Prefix() { return QDir::homePath() + "/Documents/qor/"; }

    // An older assets folder with a download list of the given lines (none: no list).
    void MakeOlderFolder(const QString& version, const QByteArray* list)
    {
        const QString folder = Prefix() + "Assets_ver_" + version;
        ASSERT_TRUE(QDir().mkpath(folder));
        if (list) {
            ASSERT_TRUE(
                QorTestSupport::WriteFileBytes(folder + "/assets_download_list.csv", *list));
        }
    }

    void MakeFile(const QString& path, const QByteArray& bytes = "data")
    {
        ASSERT_TRUE(QorTestSupport::WriteFileBytes(path, bytes));
    }

    static bool Exists(const QString& path) { return QFileInfo::exists(path); }
};

TEST_F(AssetsFolderTest, FolderOfTheRunningVersionLiesUnderTheDocumentsPrefix)
{
    EXPECT_EQ(Tessaline::GetAssetsFolderPrefixPath(), home.path() + "/Documents/qor/");
    EXPECT_EQ(Tessaline::GetAssetsFolderPath(), Prefix() + "Assets_ver_6.1.100/");

    ASSERT_TRUE(QDir().mkpath(Prefix() + "Assets_ver_5.0.92"));
    ASSERT_TRUE(QDir().mkpath(Prefix() + "assets_ver_4.0.0"));
    ASSERT_TRUE(QDir().mkpath(Prefix() + "Old_Assets_ver_1.0.0"));
    ASSERT_TRUE(QDir().mkpath(Prefix() + "Other"));
    MakeFile(Prefix() + "Assets_ver_9.9.9"); // a file, not a folder
    EXPECT_EQ(Tessaline::GetAllAssetsFolderPathList(),
              QStringList({"Assets_ver_5.0.92", "Old_Assets_ver_1.0.0"}));
}

// Versions compare as texts: the list of the last listed folder that is older than the
// running version and not older than 5.0.92 is used, and only that one.
TEST_F(AssetsFolderTest, CarryOverTakesTheListOfTheNewestEligibleOlderFolder)
{
    struct Folder {
        const char* version;
        bool hasList;
    };
    struct Case {
        const char* name;
        unsigned running[3];
        std::vector<Folder> folders;
        const char* used; // the version whose file is carried over; null: none
    };
    const Case cases[] = {
        {"5.0.100 sorts below 5.0.92",
         {6, 1, 100},
         {{"5.0.100", true}, {"5.0.92", true}},
         "5.0.92"},
        {"9.0.0 sorts above 10.0.0", {10, 0, 0}, {{"9.0.0", true}}, nullptr},
        {"two eligible lists", {6, 1, 100}, {{"5.2.0", true}, {"6.0.0", true}}, "6.0.0"},
        {"newest without a list", {6, 1, 100}, {{"5.2.0", true}, {"6.0.0", false}}, "5.2.0"},
        {"6.1.99 sorts above 6.1.100", {6, 1, 100}, {{"6.1.99", true}, {"6.2.0", true}}, nullptr},
        {"below the oldest version", {6, 1, 100}, {{"5.0.91", true}, {"4.9.9", true}}, nullptr},
    };
    for (const Case& c : cases) {
        QTemporaryDir caseHome;
        ScopedEnvironmentVariable caseVariable("HOME", QFile::encodeName(caseHome.path()));
        SetVersion(c.running[0], c.running[1], c.running[2]);
        for (const Folder& f : c.folders) {
            const QString name = QString("from_%1.txt").arg(f.version);
            const QByteArray list = (name + ",Carried\n").toUtf8();
            MakeOlderFolder(f.version, f.hasList ? &list : nullptr);
            MakeFile(Prefix() + "Assets_ver_" + f.version + "/Carried/" + name);
        }
        Tessaline::CopyDownloadedAssets();
        const QString carried = Tessaline::GetAssetsFolderPath() + "Carried/";
        for (const Folder& f : c.folders) {
            const bool expected = c.used && QString(c.used) == f.version;
            EXPECT_EQ(Exists(carried + QString("from_%1.txt").arg(f.version)), expected)
                << c.name << ": " << f.version;
        }
    }
}

TEST_F(AssetsFolderTest, RecordsCopyMissingFilesOnlyAndKeepExistingOnes)
{
    const QString old = Prefix() + "Assets_ver_5.1.0";
    const QString running = Tessaline::GetAssetsFolderPath();
    MakeFile(old + "/top.txt");
    MakeFile(old + "/Sub/Deep/deep.txt");
    MakeFile(old + "/kept.txt", "new");
    MakeFile(running + "kept.txt", "user's");

    // In order: a record without a comma copies nothing, so top.txt is still missing.
    struct Case {
        const char* record;
        const char* target; // relative to the running folder
        bool copied;
    };
    const Case cases[] = {
        {"top.txt", "top.txt", false},
        {"absent.txt,", "absent.txt", false},
        {"top.txt,", "top.txt", true},
        {"deep.txt,Sub/Deep,extra,fields", "Sub/Deep/deep.txt", true},
    };
    for (const Case& c : cases) {
        Tessaline::CopyFileToRecentAssetsFolder(c.record, old);
        EXPECT_EQ(QorTestSupport::ReadFileBytes(running + c.target),
                  c.copied ? QByteArray("data") : QByteArray())
            << c.record;
    }
    Tessaline::CopyFileToRecentAssetsFolder("", old);
    Tessaline::CopyFileToRecentAssetsFolder("kept.txt,", old);
    EXPECT_EQ(QorTestSupport::ReadFileBytes(running + "kept.txt"), QByteArray("user's"));
}

TEST_F(AssetsFolderTest, RecordsThatLeadOutOfEitherAssetsFolderAreRefused)
{
    const QString old = Prefix() + "Assets_ver_5.1.0";
    const QString running = Tessaline::GetAssetsFolderPath();
    const QString outside = home.path() + "/outside";
    MakeFile(outside + "/secret.txt", "secret");
    MakeFile(old + "/Sub/file.txt");
    ASSERT_TRUE(QDir().mkpath(running));
    // A link in the older folder to a file outside it, and a link in the running folder
    // to a folder outside it.
    ASSERT_TRUE(QFile::link(outside + "/secret.txt", old + "/linked.txt"));
    ASSERT_TRUE(QFile::link(outside, running + "Escape"));
    ASSERT_TRUE(QFile::link(outside, old + "Escape"));

    const char* records[] = {
        "secret.txt,../../../outside",
        "../../outside/secret.txt,",
        "secret.txt,/../outside",
        "secret.txt,..\\outside",
        "linked.txt,",
        "file.txt,Sub/../Sub",
    };
    for (const char* record : records)
        Tessaline::CopyFileToRecentAssetsFolder(record, old);
    EXPECT_FALSE(Exists(running + "linked.txt"));
    EXPECT_FALSE(Exists(running + "Sub"));

    // The target folder "Escape" is a link out of the running folder: nothing lands there.
    MakeFile(old + "/Escape2/new.txt");
    ASSERT_TRUE(QFile::rename(old + "/Escape2", old + "/Escape"));
    Tessaline::CopyFileToRecentAssetsFolder("new.txt,Escape", old);
    EXPECT_FALSE(Exists(outside + "/new.txt"));
    EXPECT_EQ(QDir(outside).entryList(QDir::Files), QStringList({"secret.txt"}));
}

TEST_F(AssetsFolderTest, LogIsWrittenOnlyWhileSwitchedOn)
{
    const QString old = Prefix() + "Assets_ver_5.1.0";
    const QString running = Tessaline::GetAssetsFolderPath();
    MakeFile(old + "/a.txt");
    MakeFile(old + "/b.txt");
    ASSERT_TRUE(QDir().mkpath(running));

    Tessaline::CopyFileToRecentAssetsFolder("a.txt,", old);
    EXPECT_TRUE(Exists(running + "a.txt"));
    EXPECT_FALSE(Exists(running + "assets_log.txt"));

    MakeFile(running + "enable_log.txt", "");
    Tessaline::CopyFileToRecentAssetsFolder("b.txt,", old);
    Tessaline::CopyFileToRecentAssetsFolder("a.txt,", old);
    Tessaline::CopyFileToRecentAssetsFolder("x.txt,..", old);
    const QByteArray log = QorTestSupport::ReadFileBytes(running + "assets_log.txt");
    EXPECT_TRUE(log.contains(("file copy success : " + running + "b.txt\n").toUtf8()));
    EXPECT_TRUE(log.contains(("aleady exists : " + running + "a.txt\n").toUtf8()));
    EXPECT_TRUE(log.contains("refused"));
}

struct AssetsCopyTest : AssetsFolderTest {
    QString bundle;
    QString defaults;

    void SetUp() override
    {
        AssetsFolderTest::SetUp();
        bundle = home.path() + "/Qor.app";
        defaults = bundle + "/Contents/Assets/";
        setMacAppBundlePath(bundle);
    }
};

TEST_F(AssetsCopyTest, FillsTheAssetsFolderFromTheBundleKeepingTheUsersFiles)
{
    MakeFile(defaults + "Garment/shirt.zpac", "default");
    MakeFile(defaults + "Preferences/style.xml", "default");
    const QString running = Tessaline::GetAssetsFolderPath();
    MakeFile(running + "Preferences/style.xml", "user's");

    EXPECT_TRUE(Tessaline::CopyAssetsFolder());
    EXPECT_EQ(QorTestSupport::ReadFileBytes(running + "Garment/shirt.zpac"), QByteArray("default"));
    EXPECT_EQ(QorTestSupport::ReadFileBytes(running + "Preferences/style.xml"),
              QByteArray("user's"));
}

TEST_F(AssetsCopyTest, MissingDefaultsAreReportedAsAFailure)
{
    Tessaline::Library* library = Tessaline::Library::GetInstance();
    const bool shown = library->IsShowMessageBox();
    library->SetShowMessageBox(true);
    {
        QorTestSupport::DialogDriver driver("OK");
        EXPECT_FALSE(Tessaline::CopyAssetsFolder());
        ASSERT_EQ(driver.SeenDialogs().size(), 1u);
        EXPECT_TRUE(
            driver.SeenDialogs()[0].message.startsWith("Failed to copy the default assets"));
    }
    library->SetShowMessageBox(shown);
    EXPECT_TRUE(QFileInfo(Tessaline::GetAssetsFolderPath()).isDir());
}

TEST_F(AssetsCopyTest, ExpectedFilesListNamesWhatMustExist)
{
    const QString running = Tessaline::GetAssetsFolderPath();
    EXPECT_TRUE(Tessaline::IsExistsAssetsFoler()); // no list: nothing is missing

    MakeFile(bundle + "/Contents/Resources/assets.txt",
             "  Garment/shirt.zpac  \n\n   \nAvatar/Hanger/hanger.obj\n");
    MakeFile(running + "Garment/shirt.zpac");
    EXPECT_FALSE(Tessaline::IsExistsAssetsFoler());
    MakeFile(running + "Avatar/Hanger/hanger.obj");
    EXPECT_TRUE(Tessaline::IsExistsAssetsFoler());
}

TEST(AssetsJsonCheck, AcceptsOnlyABracedTextOfBoundedLength)
{
    const QString longest = "{" + QString(4194301, 'a') + "}";
    const struct {
        QString text;
        bool valid;
    } cases[] = {
        {"{}", true},
        {"{\"a\": 1}", true},
        {longest, true},
        {longest + " ", false},
        {"{" + QString(4194302, 'a') + "}", false},
        {QString(), false},
        {"", false},
        {" {}", false},
        {"{} ", false},
        {"[]", false},
        {"{", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tessaline::JsonValidCheck(c.text), c.valid) << c.text.left(20).toStdString();
}
