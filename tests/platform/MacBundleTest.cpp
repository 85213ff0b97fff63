#include "macos/MacBundle.h"

#include "support/ScopedEnvironmentVariable.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

struct MacBundleTest : ::testing::Test {
    void TearDown() override { setMacAppBundlePath(QString()); }

    static QString TestExecutableFolder()
    {
        return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    }
};

TEST_F(MacBundleTest, BundleOfAnExecutableFolder)
{
    struct Case {
        const char* folder;
        const char* bundle;
    };
    const Case cases[] = {
        {"/opt/Qor.app/Contents/MacOS", "/opt/Qor.app"},
        {"/opt/Qor.app/Contents/MacOS/", "/opt/Qor.app"},
        {"/opt/qor/bin", "/opt/qor/bin"},
        {"/opt/qor/bin/", "/opt/qor/bin"},
        {"/opt/Contents/MacOSX", "/opt/Contents/MacOSX"},
        {"/opt/MacOS", "/opt/MacOS"},
        {"/Contents/MacOS", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(getMacAppBundlePathForExecutableFolder(c.folder), QString(c.bundle)) << c.folder;
}

TEST_F(MacBundleTest, SetterWinsOverEnvironmentWhichWinsOverExecutable)
{
    ScopedEnvironmentVariable unset("QORSCENE_BUNDLE_PATH");
    const QString fromExecutable = getMacAppBundlePathForExecutableFolder(TestExecutableFolder());
    ASSERT_FALSE(fromExecutable.isEmpty());
    EXPECT_EQ(getMacAppBundlePath(), fromExecutable);

    ScopedEnvironmentVariable environment("QORSCENE_BUNDLE_PATH", "/srv/env-bundle/");
    EXPECT_EQ(getMacAppBundlePath(), QString("/srv/env-bundle"));

    setMacAppBundlePath("/srv/set-bundle");
    EXPECT_EQ(getMacAppBundlePath(), QString("/srv/set-bundle"));

    setMacAppBundlePath(QString());
    EXPECT_EQ(getMacAppBundlePath(), QString("/srv/env-bundle"));
}

TEST_F(MacBundleTest, EmptyEnvironmentVariableCountsAsUnset)
{
    ScopedEnvironmentVariable empty("QORSCENE_BUNDLE_PATH", "");
    EXPECT_EQ(getMacAppBundlePath(),
              getMacAppBundlePathForExecutableFolder(TestExecutableFolder()));
}

TEST_F(MacBundleTest, RootFolderGivesAnEmptyBundlePath)
{
    setMacAppBundlePath("/");
    EXPECT_TRUE(getMacAppBundlePath().isEmpty());
}
