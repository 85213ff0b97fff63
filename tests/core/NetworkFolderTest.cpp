#include "core/files/NetworkFolder.h"

#include "core/system/ProductInfo.h"
#include "support/FileFixtures.h"
#include "support/ScopedEnvironmentVariable.h"

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// No real ping runs here: PATH holds only a folder with a stand-in "ping" script that
// records its arguments and prints a given answer.
class NetworkFolderTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(temporary.isValid());
        folder = temporary.path();
        path = std::make_unique<ScopedEnvironmentVariable>("PATH", QFile::encodeName(folder));
    }

    void InstallPing(const QByteArray& answer)
    {
        const QByteArray script = "#!/bin/sh\n"
                                  "for a in \"$@\"; do echo \"$a\"; done > \"${0%/*}/arguments\"\n"
                                  "echo '" +
                                  answer + "'\n";
        ASSERT_TRUE(QorTestSupport::WriteFileBytes(folder + "/ping", script));
        ASSERT_TRUE(QFile::setPermissions(folder + "/ping",
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    QByteArray RecordedArguments() const
    {
        return QorTestSupport::ReadFileBytes(folder + "/arguments");
    }

    QTemporaryDir temporary;
    QString folder;
    std::unique_ptr<ScopedEnvironmentVariable> path;
};

TEST_F(NetworkFolderTest, AnswerWithTtlMeansReachable)
{
    InstallPing("64 bytes from 10.0.0.2: icmp_seq=1 TTL=64 time=0.3 ms");
    EXPECT_TRUE(Tessaline::IsAccesibleNetworkFolder("//fileserver/share/a.zprj", 2, 1));
    EXPECT_EQ(RecordedArguments(), QByteArray("-c\n2\n-W\n1\n--\nfileserver\n"));

    InstallPing("From 10.0.0.1 icmp_seq=1 Destination Host Unreachable");
    EXPECT_FALSE(Tessaline::IsAccesibleNetworkFolder("//fileserver/share/a.zprj", 1, 1));
}

TEST_F(NetworkFolderTest, HostIsOneArgumentEvenWithBlanks)
{
    InstallPing("ttl=1");
    EXPECT_TRUE(Tessaline::IsAccesibleNetworkFolder("//file server;x/share", 1, 1));
    EXPECT_EQ(RecordedArguments(), QByteArray("-c\n1\n-W\n1\n--\nfile server;x\n"));
}

TEST_F(NetworkFolderTest, HostLikeAnOptionIsRefusedWithoutRunningAnything)
{
    InstallPing("ttl=1");
    EXPECT_FALSE(Tessaline::IsAccesibleNetworkFolder("//-x/share", 1, 1));
    EXPECT_FALSE(Tessaline::IsAccesibleNetworkFolder("//-fflood/share", 1, 1));
    EXPECT_FALSE(QFile::exists(folder + "/arguments"));
}

TEST_F(NetworkFolderTest, MissingProgramIsNotReachable)
{
    EXPECT_FALSE(Tessaline::IsAccesibleNetworkFolder("//fileserver/share", 1, 1));
}

TEST_F(NetworkFolderTest, ExistenceTestKeepsTheNetworkCheckSwitch)
{
    QSettings settings(ProductInfo::GetInstance()->getName(), "NetworkFolderAccess");
    settings.remove("Ping");
    settings.sync();

    EXPECT_TRUE(Tessaline::DoesFileExist_N(folder));
    EXPECT_FALSE(Tessaline::DoesFileExist_N(folder + "/missing"));
    settings.sync();
    ASSERT_TRUE(settings.contains("Ping/NetworkCheckEnabled"));
    EXPECT_FALSE(settings.value("Ping/NetworkCheckEnabled").toBool());

    settings.setValue("Ping/NetworkCheckEnabled", true);
    settings.sync();
    Tessaline::DoesFileExist_N(folder);
    settings.sync();
    EXPECT_TRUE(settings.value("Ping/NetworkCheckEnabled").toBool()) << "an existing switch stays";
}
