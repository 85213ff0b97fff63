#include "core/files/ApplicationBundle.h"
#include "core/system/Assertion.h"
#include "core/system/CommonUtility.h"
#include "macos/MacBundle.h"
#include "support/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <csignal>
#include <exception>
#include <sys/resource.h>

// The marker files live in a bundle made for the test, never in a real resources folder.
struct CrashMarkerTest : ::testing::Test {
    void SetUp() override
    {
        QorTestSupport::ResetReportState();
        Tessaline::Library::GetInstance()->SetShowMessageBox(false);
        ASSERT_TRUE(m_Bundle.isValid());
        setMacAppBundlePath(m_Bundle.path());
        ASSERT_TRUE(QDir().mkpath(Tessaline::GetExecutableFolderPath()));
    }
    void TearDown() override
    {
        setMacAppBundlePath(QString());
        QorTestSupport::ResetReportState();
    }

    static void PutMarker(const char* name)
    {
        QFile marker(Tessaline::GetExecutableFolderPath() + name);
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    }

    // The abort must not leave a core file behind.
    static void DisableCoreDumps()
    {
        rlimit noCore{};
        setrlimit(RLIMIT_CORE, &noCore);
    }

    QTemporaryDir m_Bundle;
};

TEST_F(CrashMarkerTest, WithoutMarkersNothingHappens)
{
    EXPECT_FALSE(Tessaline::IsUiTest());
    Tessaline::ForceTheCrash();
    EXPECT_TRUE(QorTestSupport::BugReportFiles().isEmpty());
}

TEST_F(CrashMarkerTest, UiTestMarkerIsSeen)
{
    PutMarker("uitest.txt");
    EXPECT_TRUE(Tessaline::IsUiTest());
}

TEST_F(CrashMarkerTest, AssertCrashMarkerRaisesAFailedAssertion)
{
    PutMarker("assertcrash.txt");
    Tessaline::CommonUtility::EnableThrowWhenAssert(true);
    EXPECT_THROW(Tessaline::ForceTheCrash(), std::exception);
    ASSERT_EQ(QorTestSupport::BugReportFiles().size(), 1);
    EXPECT_TRUE(QorTestSupport::ReadFile(QorTestSupport::BugReportFiles()[0])
                    .startsWith("tsAssert filePath = "));
}

TEST_F(CrashMarkerTest, ForceTheCrashMarkerAbortsAtOnce)
{
    PutMarker("forcethecrash.txt");
    PutMarker("assertcrash.txt");
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            DisableCoreDumps();
            Tessaline::ForceTheCrash();
        },
        ::testing::KilledBySignal(SIGABRT), "");
    EXPECT_TRUE(QorTestSupport::BugReportFiles().isEmpty());
}
