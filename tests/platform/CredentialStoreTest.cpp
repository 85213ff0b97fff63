#include "credentials/CredentialStore.h"

#include "support/ScopedEnvironmentVariable.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kService = QStringLiteral("QorSceneCredentialTest");

int ModeOf(const QString& path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Starts a private session bus that can start no services of its own; returns its address,
// or an empty text when dbus-daemon is not installed or does not come up.
QByteArray StartPrivateBus(QProcess& bus, const QTemporaryDir& folder)
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        return QByteArray();
    const QString configPath = folder.filePath(QStringLiteral("bus.conf"));
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly))
        return QByteArray();
    config.write(
        "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
        "<busconfig><type>session</type><listen>unix:dir=" +
        QFile::encodeName(folder.path()) +
        "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
        "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
        "<allow own=\"*\"/></policy></busconfig>\n");
    config.close();
    bus.start(daemon, {QStringLiteral("--config-file=") + configPath, QStringLiteral("--nofork"),
                       QStringLiteral("--print-address=1")});
    if (!bus.waitForStarted())
        return QByteArray();
    QByteArray address;
    while (!address.contains('\n') && bus.waitForReadyRead(10000))
        address += bus.readAllStandardOutput();
    return address.trimmed();
}

} // namespace

// The file form in a private settings folder.
class CredentialStoreFileTest : public ::testing::Test {
  protected:
    CredentialStoreFileTest()
        : configHome("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))))
    {
    }

    void SetUp() override { ASSERT_TRUE(home.isValid()); }

    QString productFolder() const { return home.filePath(QStringLiteral("config/") + kService); }
    QString credentialFolder() const { return productFolder() + QStringLiteral("/Credentials"); }
    QString credentialFile() const { return credentialFolder() + QStringLiteral("/secrets.json"); }

    CredentialStore::Lookup lookUp(const QString& account, QString& secret) const
    {
        return store.GetSecret(kService, account, secret);
    }

    QTemporaryDir home;
    ScopedEnvironmentVariable configHome;
    CredentialStore store{CredentialStore::Backend::UserFile};
};

TEST_F(CredentialStoreFileTest, SetReplaceGetAndDelete)
{
    QString secret = QStringLiteral("untouched");
    EXPECT_EQ(lookUp(QStringLiteral("proxy"), secret), CredentialStore::Lookup::NotFound);
    EXPECT_EQ(secret, QStringLiteral("untouched"));

    const QString unusual = QString::fromUtf8("pa\"ss\\w\xC3\xB6rd\n{}");
    ASSERT_TRUE(store.SetSecret(kService, QStringLiteral("proxy"), QStringLiteral("first")));
    ASSERT_TRUE(store.SetSecret(kService, QStringLiteral("other"), unusual));
    ASSERT_TRUE(store.SetSecret(kService, QStringLiteral("proxy"), QStringLiteral("second")));

    EXPECT_EQ(lookUp(QStringLiteral("proxy"), secret), CredentialStore::Lookup::Found);
    EXPECT_EQ(secret, QStringLiteral("second"));
    EXPECT_EQ(lookUp(QStringLiteral("other"), secret), CredentialStore::Lookup::Found);
    EXPECT_EQ(secret, unusual);
    // Another service has entries of its own.
    EXPECT_EQ(store.GetSecret(QStringLiteral("OtherProduct"), QStringLiteral("proxy"), secret),
              CredentialStore::Lookup::NotFound);

    EXPECT_TRUE(store.DeleteSecret(kService, QStringLiteral("proxy")));
    EXPECT_EQ(lookUp(QStringLiteral("proxy"), secret), CredentialStore::Lookup::NotFound);
    EXPECT_EQ(lookUp(QStringLiteral("other"), secret), CredentialStore::Lookup::Found);
    EXPECT_EQ(secret, unusual);
    // Deleting what is not there succeeds: no such entry is left.
    EXPECT_TRUE(store.DeleteSecret(kService, QStringLiteral("proxy")));
    EXPECT_TRUE(store.DeleteSecret(QStringLiteral("NeverStored"), QStringLiteral("proxy")));
    EXPECT_FALSE(QDir(home.filePath(QStringLiteral("config/NeverStored"))).exists());

    // An empty secret is a secret like any other.
    ASSERT_TRUE(store.SetSecret(kService, QStringLiteral("empty"), QString()));
    secret = QStringLiteral("untouched");
    EXPECT_EQ(lookUp(QStringLiteral("empty"), secret), CredentialStore::Lookup::Found);
    EXPECT_TRUE(secret.isEmpty());
}

TEST_F(CredentialStoreFileTest, OnlyTheUserCanReadTheFile)
{
    // A permissive umask must not loosen the modes.
    const mode_t former = ::umask(0);
    const bool stored = store.SetSecret(kService, QStringLiteral("proxy"), "secret");
    ::umask(former);
    ASSERT_TRUE(stored);
    EXPECT_EQ(ModeOf(credentialFolder()), 0700);
    EXPECT_EQ(ModeOf(credentialFile()), 0600);
    // The new file was renamed into place: no temporary file is left beside it.
    EXPECT_EQ(
        QDir(credentialFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("secrets.json")});

    // Modes loosened from outside are tightened at the next use.
    ::chmod(QFile::encodeName(credentialFolder()).constData(), 0755);
    ::chmod(QFile::encodeName(credentialFile()).constData(), 0644);
    QString secret;
    EXPECT_EQ(lookUp(QStringLiteral("proxy"), secret), CredentialStore::Lookup::Found);
    EXPECT_EQ(ModeOf(credentialFolder()), 0700);
    EXPECT_EQ(ModeOf(credentialFile()), 0600);
}

TEST_F(CredentialStoreFileTest, SymbolicLinksAreNotFollowed)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    ASSERT_TRUE(QDir().mkpath(productFolder()));

    // A link in place of the folder makes the store unavailable and writes nothing there.
    ASSERT_TRUE(QFile::link(elsewhere.path(), credentialFolder()));
    QString secret;
    EXPECT_FALSE(store.SetSecret(kService, QStringLiteral("proxy"), QStringLiteral("secret")));
    EXPECT_EQ(lookUp(QStringLiteral("proxy"), secret), CredentialStore::Lookup::Unavailable);
    EXPECT_FALSE(store.DeleteSecret(kService, QStringLiteral("proxy")));
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    ASSERT_TRUE(QFile::remove(credentialFolder()));

    // A link in place of the file is neither read nor written through nor replaced.
    ASSERT_TRUE(store.SetSecret(kService, QStringLiteral("proxy"), QStringLiteral("first")));
    const QString target = elsewhere.filePath(QStringLiteral("target.json"));
    QFile targetFile(target);
    ASSERT_TRUE(targetFile.open(QIODevice::WriteOnly));
    targetFile.write("{\"format\":1,\"entries\":{\"proxy\":\"planted\"}}");
    targetFile.close();
    ASSERT_TRUE(QFile::remove(credentialFile()));
    ASSERT_TRUE(QFile::link(target, credentialFile()));
    EXPECT_EQ(lookUp(QStringLiteral("proxy"), secret), CredentialStore::Lookup::Unavailable);
    EXPECT_FALSE(store.SetSecret(kService, QStringLiteral("proxy"), QStringLiteral("second")));
    EXPECT_TRUE(QFileInfo(credentialFile()).isSymLink());
    EXPECT_EQ(ReadAll(target), QByteArray("{\"format\":1,\"entries\":{\"proxy\":\"planted\"}}"));
    EXPECT_EQ(
        QDir(credentialFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("secrets.json")})
        << "no temporary file is left";
}

TEST_F(CredentialStoreFileTest, UnreadableContentIsReportedThenReplaced)
{
    ASSERT_TRUE(store.SetSecret(kService, QStringLiteral("proxy"), QStringLiteral("secret")));
    QFile file(credentialFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not json");
    file.close();

    QString secret = QStringLiteral("untouched");
    EXPECT_EQ(lookUp(QStringLiteral("proxy"), secret), CredentialStore::Lookup::Unavailable);
    EXPECT_EQ(secret, QStringLiteral("untouched"));
    ASSERT_TRUE(store.SetSecret(kService, QStringLiteral("proxy"), QStringLiteral("renewed")));
    EXPECT_EQ(lookUp(QStringLiteral("proxy"), secret), CredentialStore::Lookup::Found);
    EXPECT_EQ(secret, QStringLiteral("renewed"));
}

TEST_F(CredentialStoreFileTest, NamesThatAreNoPlainFolderAreRefused)
{
    const QString badServices[] = {QString(),
                                   QStringLiteral("."),
                                   QStringLiteral(".."),
                                   QStringLiteral("../Escape"),
                                   QStringLiteral("a/b"),
                                   QString(QChar(0)) + QStringLiteral("x")};
    QString secret = QStringLiteral("untouched");
    for (const QString& bad : badServices) {
        EXPECT_FALSE(store.SetSecret(bad, QStringLiteral("proxy"), QStringLiteral("secret")))
            << bad.toStdString();
        EXPECT_EQ(store.GetSecret(bad, QStringLiteral("proxy"), secret),
                  CredentialStore::Lookup::Unavailable);
        EXPECT_FALSE(store.DeleteSecret(bad, QStringLiteral("proxy")));
    }
    EXPECT_FALSE(store.SetSecret(kService, QString(), QStringLiteral("secret")));
    EXPECT_EQ(secret, QStringLiteral("untouched"));
    // Nothing was made, in the settings folder or beside it.
    EXPECT_FALSE(QDir(home.filePath(QStringLiteral("config"))).exists());
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(CredentialStoreFileTest, FolderThatCannotBeMadeFailsTheWrite)
{
    ASSERT_TRUE(QDir().mkpath(productFolder()));
    QFile blocker(credentialFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString secret;
    EXPECT_FALSE(store.SetSecret(kService, QStringLiteral("proxy"), QStringLiteral("secret")));
    EXPECT_EQ(lookUp(QStringLiteral("proxy"), secret), CredentialStore::Lookup::Unavailable);
}

TEST(CredentialStoreBackendTest, WithoutASessionBusTheFileFormIsChosen)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const ScopedEnvironmentVariable runtimeDir("XDG_RUNTIME_DIR",
                                               QFile::encodeName(runtime.path()));
    {
        const ScopedEnvironmentVariable noAddress("DBUS_SESSION_BUS_ADDRESS");
        EXPECT_EQ(CredentialStore::DetectBackend(), CredentialStore::Backend::UserFile);
    }
    const QByteArray missingSocket = "unix:path=" + QFile::encodeName(runtime.filePath("none"));
    const ScopedEnvironmentVariable deadAddress("DBUS_SESSION_BUS_ADDRESS", missingSocket);
    EXPECT_EQ(CredentialStore::DetectBackend(), CredentialStore::Backend::UserFile);
}

TEST(CredentialStoreBackendTest, SessionBusWithoutSecretServiceGivesTheFileForm)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess bus;
    const QByteArray address = StartPrivateBus(bus, folder);
    if (address.isEmpty())
        GTEST_SKIP() << "no private session bus (dbus-daemon)";
    {
        const ScopedEnvironmentVariable busAddress("DBUS_SESSION_BUS_ADDRESS", address);
        EXPECT_EQ(CredentialStore::DetectBackend(500), CredentialStore::Backend::UserFile);
    }
    bus.kill();
    bus.waitForFinished();
}

// A private session bus with its own keyring daemon, when both programs are installed.
class PrivateKeyring {
  public:
    PrivateKeyring()
        : dataHome("XDG_DATA_HOME", QFile::encodeName(folder.filePath(QStringLiteral("data")))),
          runtimeDir("XDG_RUNTIME_DIR", QFile::encodeName(folder.filePath(QStringLiteral("run"))))
    {
        QDir().mkpath(folder.filePath(QStringLiteral("data")));
        QDir().mkpath(folder.filePath(QStringLiteral("run")));
        ::chmod(QFile::encodeName(folder.filePath(QStringLiteral("run"))).constData(), 0700);
    }
    ~PrivateKeyring()
    {
        for (QProcess* process : {&keyring, &bus}) {
            process->kill();
            process->waitForFinished();
        }
    }

    // Starts both daemons; false when they are not installed or do not come up.
    bool Start()
    {
        const QString keyringDaemon =
            QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (keyringDaemon.isEmpty() || !folder.isValid())
            return false;
        const QByteArray address = StartPrivateBus(bus, folder);
        if (address.isEmpty())
            return false;
        busAddress =
            std::make_unique<ScopedEnvironmentVariable>("DBUS_SESSION_BUS_ADDRESS", address);
        keyring.start(keyringDaemon, {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                                      QStringLiteral("--components=secrets")});
        if (!keyring.waitForStarted())
            return false;
        keyring.write("keyring-test-password");
        keyring.closeWriteChannel();
        // The daemon takes its bus name a little after it starts.
        for (int attempt = 0; attempt < 50; ++attempt) {
            if (CredentialStore::DetectBackend(200) == CredentialStore::Backend::SecretService)
                return true;
            keyring.waitForFinished(100);
        }
        return false;
    }

  private:
    QTemporaryDir folder;
    ScopedEnvironmentVariable dataHome;
    ScopedEnvironmentVariable runtimeDir;
    std::unique_ptr<ScopedEnvironmentVariable> busAddress;
    QProcess bus;
    QProcess keyring;
};

TEST(CredentialStoreBackendTest, SecretServiceRoundTrip)
{
    PrivateKeyring keyring;
    if (!keyring.Start())
        GTEST_SKIP() << "no private keyring daemon (dbus-daemon and gnome-keyring-daemon)";
    CredentialStore store(CredentialStore::Backend::SecretService);
    const QString service = kService;
    QString secret = QStringLiteral("untouched");
    EXPECT_EQ(store.GetSecret(service, "proxy", secret), CredentialStore::Lookup::NotFound);
    ASSERT_TRUE(store.SetSecret(service, "proxy", "first"));
    ASSERT_TRUE(store.SetSecret(service, "other", QString::fromUtf8("w\xC3\xB6rd")));
    ASSERT_TRUE(store.SetSecret(service, "proxy", "second"));
    EXPECT_EQ(store.GetSecret(service, "proxy", secret), CredentialStore::Lookup::Found);
    EXPECT_EQ(secret, QStringLiteral("second"));
    EXPECT_EQ(store.GetSecret(service, "other", secret), CredentialStore::Lookup::Found);
    EXPECT_EQ(secret, QString::fromUtf8("w\xC3\xB6rd"));
    EXPECT_EQ(store.GetSecret("OtherProduct", "proxy", secret), CredentialStore::Lookup::NotFound);
    EXPECT_TRUE(store.DeleteSecret(service, "proxy"));
    EXPECT_EQ(store.GetSecret(service, "proxy", secret), CredentialStore::Lookup::NotFound);
    EXPECT_TRUE(store.DeleteSecret(service, "proxy"));
    EXPECT_EQ(store.GetSecret(service, "other", secret), CredentialStore::Lookup::Found);
}
