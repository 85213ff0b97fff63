#include "core/system/NetworkUtility.h"

#include "core/files/ApplicationBundle.h"
#include "macos/MacBundle.h"
#include "online/FileUpload.h"
#include "registry/Library.h"
#include "support/DebugMessageCapture.h"
#include "support/FileFixtures.h"
#include "support/PreferencesSandbox.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslSocket>

#include <unistd.h>

using QorTestSupport::WriteFileBytes;

namespace {

// Two self-signed certificates made for these tests only.
constexpr char kFirstCA[] = "-----BEGIN CERTIFICATE-----\n"
                            "MIIBlTCCATugAwIBAgIUONiWuhYJgPpeWhd/sTY9LZV/lK4wCgYIKoZIzj0EAwIw\n"
                            "HzEdMBsGA1UEAwwUUW9yU2NlbmUgVGVzdCBDQSBvbmUwIBcNMjYxMjE2MTk0MDQy\n"
                            "WhgPMjEyNjExMjIxOTQwNDJaMB8xHTAbBgNVBAMMFFFvclNjZW5lIFRlc3QgQ0Eg\n"
                            "b25lMFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAESbg42kgPYcOT3kzrq9t4ZSP1\n"
                            "wYrRmOvJxsQzNu0kZeo55aXVKpIl6EUdykCEiTRntoqwNi6NAZe+8qm5L1nut6NT\n"
                            "MFEwHQYDVR0OBBYEFA2fnJVcJ/45OZ/AmtCCLb46hXn4MB8GA1UdIwQYMBaAFA2f\n"
                            "nJVcJ/45OZ/AmtCCLb46hXn4MA8GA1UdEwEB/wQFMAMBAf8wCgYIKoZIzj0EAwID\n"
                            "SAAwRQIhAO2j4y3b9o1ZNZ9Uu95Zk+sD5yJTjX3NDNdcsoywDWg0AiBsyq7vvyqN\n"
                            "ShLtk8ZmpVT5cfHmSm4F3QMGXb364lQFFA==\n"
                            "-----END CERTIFICATE-----\n";
constexpr char kSecondCA[] = "-----BEGIN CERTIFICATE-----\n"
                             "MIIBlTCCATugAwIBAgIUV0cBkQWD8z4JbwaNXwKUUA2jaW4wCgYIKoZIzj0EAwIw\n"
                             "HzEdMBsGA1UEAwwUUW9yU2NlbmUgVGVzdCBDQSB0d28wIBcNMjYxMjE2MTk0MDQy\n"
                             "WhgPMjEyNjExMjIxOTQwNDJaMB8xHTAbBgNVBAMMFFFvclNjZW5lIFRlc3QgQ0Eg\n"
                             "dHdvMFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAE6BVU/gr+2TWWnsGDmLbucF1F\n"
                             "4+5+g1xussi5/8G3t/eZ3vkkP/sIhBaZKuLdRxX/c/3xbXW56g3/6P1xN1jWxqNT\n"
                             "MFEwHQYDVR0OBBYEFId4UU1ftXZwCzplyHe+MHapTDRfMB8GA1UdIwQYMBaAFId4\n"
                             "UU1ftXZwCzplyHe+MHapTDRfMA8GA1UdEwEB/wQFMAMBAf8wCgYIKoZIzj0EAwID\n"
                             "SAAwRQIhAIsAhYLTokw7Zhf7+AclnuZBaGZO/DCUBmF5e+owDFe1AiBCUK/f1cMR\n"
                             "i60+e92WjzEDtTi9ilmsPpMbQQqu7OhQQA==\n"
                             "-----END CERTIFICATE-----\n";

} // namespace

// The resources folder of a bundle made for the test. Files that the program trusts must
// be unchangeable by the user: that holds for files the administrator made, so the cases
// that read them run only as the administrator.
struct NetworkResourcesTest : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(m_Bundle.isValid());
        setMacAppBundlePath(m_Bundle.path());
        ASSERT_TRUE(QDir().mkpath(Resources()));
        QFile::setPermissions(Resources(), kOwnerWrites | QFileDevice::ExeOwner |
                                               QFileDevice::ExeGroup | QFileDevice::ExeOther);
    }
    void TearDown() override { setMacAppBundlePath(QString()); }

    static QString Resources() { return Tessaline::GetExecutableFolderPath(); }
    static bool RunsAsAdministrator() { return geteuid() == 0; }
    static void PutResource(const char* name, const QByteArray& bytes)
    {
        ASSERT_TRUE(WriteFileBytes(Resources() + name, bytes));
        QFile::setPermissions(Resources() + name, kOwnerWrites);
    }
    static void MakeWritableByOthers(const QString& path)
    {
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOther);
    }

    // Everyone reads, only the owner writes (whatever the umask).
    static constexpr QFileDevice::Permissions kOwnerWrites =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
        QFileDevice::ReadOther;

    QTemporaryDir m_Bundle;
};

TEST_F(NetworkResourcesTest, UrlFileLinesAreReadUntilTheFirstLineThatIsNotKeyColonValue)
{
    if (!RunsAsAdministrator())
        GTEST_SKIP() << "only files the administrator made are trusted";
    struct Case {
        const char* file;
        const char* key;
        const char* value;
    } const cases[] = {
        {"site: www.qorscene.example\napi: api.one.example\n", "api", "api.one.example"},
        {"site: www.qorscene.example\napi: api.one.example\n", "site", "www.qorscene.example"},
        {"api:host.example", "api", "host.example"},
        {"  api  :   host.example  \n", "api", "host.example"},
        {"api: first.example\r\napi: second.example\r\n", "api", "first.example"},
        // An empty first line ends the reading before any key.
        {"\napi: host.example\n", "api", ""},
        // So does a line without a colon, and a value with a second colon.
        {"site www\napi: host.example\n", "api", ""},
        {"site: https://www.example\napi: host.example\n", "api", ""},
        {"site: host.example:8080\napi: host.example\n", "api", ""},
        // Keys are case-sensitive.
        {"API: upper.example\n", "api", ""},
        {"API: upper.example\napi: lower.example\n", "api", "lower.example"},
        {"sapi: s.example\n", "api", ""},
        {"", "api", ""},
    };
    for (const Case& c : cases) {
        PutResource("QOR_URL.txt", c.file);
        EXPECT_EQ(Tessaline::GetUrlFromFile(c.key), QString(c.value)) << c.file << " / " << c.key;
    }
}

TEST_F(NetworkResourcesTest, SiteComesFromTheUrlFileOrIsTheBuiltInAddress)
{
    EXPECT_TRUE(Tessaline::GetUrlFromFile("site").isEmpty());
    EXPECT_EQ(Tessaline::GetSiteURLFromFile(), QString(Tessaline::kBuiltInSiteURL));
    if (!RunsAsAdministrator())
        GTEST_SKIP() << "only files the administrator made are trusted";
    PutResource("QOR_URL.txt", "api: host.example\n");
    EXPECT_EQ(Tessaline::GetSiteURLFromFile(), QString(Tessaline::kBuiltInSiteURL));
    PutResource("QOR_URL.txt", "site: www.other.example\n");
    EXPECT_EQ(Tessaline::GetSiteURLFromFile(), QString("www.other.example"));
}

TEST_F(NetworkResourcesTest, FilesThatTheUserCanChangeAreIgnoredWithAWarning)
{
    PutResource("QOR_URL.txt", "api: planted.example\n");
    PutResource("certificate.crt", kFirstCA);
    struct Case {
        const char* what;
        QString path;
    } const cases[] = {
        {"file", Resources() + "QOR_URL.txt"},
        {"folder", Resources()},
    };
    for (const Case& c : cases) {
        MakeWritableByOthers(c.path);
        MakeWritableByOthers(Resources() + "certificate.crt");
        DebugMessageCapture capture;
        EXPECT_TRUE(Tessaline::GetUrlFromFile("api").isEmpty()) << c.what;
        QSslSocket socket;
        const QList<QSslCertificate> before = socket.sslConfiguration().caCertificates();
        Tessaline::AddCaCertificate(&socket);
        EXPECT_EQ(socket.sslConfiguration().caCertificates(), before) << c.what;
        EXPECT_EQ(capture.messages().filter("Ignoring").size(), 2) << c.what;
    }
}

TEST_F(NetworkResourcesTest, CaCertificatesAddToTheSystemTrustAndKeepVerification)
{
    if (!RunsAsAdministrator())
        GTEST_SKIP() << "only files the administrator made are trusted";
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS back end";
    PutResource("certificate.crt", kFirstCA);
    PutResource("IntermediateCA.crt", kSecondCA);
    const QSslCertificate first(QByteArray(kFirstCA), QSsl::Pem);
    const QSslCertificate second(QByteArray(kSecondCA), QSsl::Pem);
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());

    QSslSocket socket;
    const QSslSocket::PeerVerifyMode mode = socket.peerVerifyMode();
    Tessaline::AddCaCertificate(&socket);
    Tessaline::AddCaCertificate(&socket);

    const QList<QSslCertificate> trusted = socket.sslConfiguration().caCertificates();
    EXPECT_EQ(trusted.count(first), 1);
    EXPECT_EQ(trusted.count(second), 1);
    for (const QSslCertificate& system : QSslConfiguration::systemCaCertificates())
        EXPECT_TRUE(trusted.contains(system)) << system.subjectDisplayName().toStdString();
    EXPECT_EQ(socket.peerVerifyMode(), mode);
    EXPECT_NE(socket.sslConfiguration().peerVerifyMode(), QSslSocket::VerifyNone);
}

TEST_F(NetworkResourcesTest, MissingOrUnreadableCertificatesAddNothing)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS back end";
    QSslSocket socket;
    const QList<QSslCertificate> before = socket.sslConfiguration().caCertificates();
    Tessaline::AddCaCertificate(&socket);
    EXPECT_EQ(socket.sslConfiguration().caCertificates(), before);

    PutResource("certificate.crt", "not a certificate");
    Tessaline::AddCaCertificate(&socket);
    EXPECT_EQ(socket.sslConfiguration().caCertificates(), before);

    Tessaline::AddCaCertificate(nullptr);
    Tessaline::GetCaCertificate(&socket);
    EXPECT_EQ(socket.sslConfiguration().caCertificates(), before);
}

// The server list is built from the URL file and the "Login Info" settings of a product
// of the test's own.
struct ApiServerListTest : NetworkResourcesTest {
    void SetUp() override
    {
        NetworkResourcesTest::SetUp();
        ASSERT_TRUE(m_Preferences.isValid());
        Tessaline::Library::DestroyInstance();
    }
    void TearDown() override
    {
        Tessaline::Library::DestroyInstance();
        FileUpload::SetReportAddress(QString());
        NetworkResourcesTest::TearDown();
    }

    static QStringList ListWith(const QVariant& successful, const QVariant& useFirewall)
    {
        {
            QSettings loginInfo(PreferencesSandbox::productName, "Login Info");
            loginInfo.setValue("successfulDNS", successful);
            loginInfo.setValue("UseFirewall", useFirewall);
        }
        Tessaline::Library* library = Tessaline::Library::GetInstance();
        library->SetAuthDNSServer();
        EXPECT_EQ(library->GetCurrentAuthServerDNS(), library->GetAuthServerDNSList().value(0));
        return library->GetAuthServerDNSList();
    }

    PreferencesSandbox m_Preferences;
};

TEST_F(ApiServerListTest, WithoutAUrlFileTheLastSuccessfulHostLeadsTheBuiltInHosts)
{
    const QStringList builtIn = ListWith(QString(), false);
    ASSERT_EQ(builtIn.size(), 2);
    EXPECT_NE(builtIn.at(0), builtIn.at(1));
    EXPECT_EQ(ListWith(builtIn.at(0), false), builtIn);
    EXPECT_EQ(ListWith(builtIn.at(1), false), QStringList({builtIn.at(1), builtIn.at(0)}));
    EXPECT_EQ(ListWith("last.example", false),
              QStringList({"last.example", builtIn.at(0), builtIn.at(1)}));
    // The firewall setting only picks between the URL file's hosts.
    EXPECT_EQ(ListWith(QString(), true), builtIn);
}

TEST_F(ApiServerListTest, AUrlFileWithAnApiHostMakesThatHostTheOnlyServer)
{
    if (!RunsAsAdministrator())
        GTEST_SKIP() << "only files the administrator made are trusted";
    const QStringList builtIn = ListWith(QString(), false);
    PutResource("QOR_URL.txt", "api: api.file.example\nsapi: sapi.file.example\n");
    EXPECT_EQ(ListWith("last.example", false), QStringList({"api.file.example"}));
    EXPECT_EQ(ListWith("last.example", true), QStringList({"sapi.file.example"}));

    PutResource("QOR_URL.txt", "api: api.file.example\n");
    const QStringList firewall = ListWith(QString(), true);
    ASSERT_EQ(firewall.size(), 1);
    EXPECT_FALSE(firewall.at(0).isEmpty());
    EXPECT_FALSE(builtIn.contains(firewall.at(0)));

    // Without an "api" host the file is not used for the list.
    PutResource("QOR_URL.txt", "sapi: sapi.file.example\n");
    EXPECT_EQ(ListWith(QString(), true), builtIn);
}

TEST_F(ApiServerListTest, StartUpFeedsTheCurrentServerToTheErrorReportAddress)
{
    Tessaline::Library* library = Tessaline::Library::GetInstance();
    EXPECT_TRUE(Tessaline::GetHttpsDNSServer().isEmpty());
    library->Create();
    const QString host = library->GetCurrentAuthServerDNS();
    ASSERT_FALSE(host.isEmpty());
    EXPECT_EQ(Tessaline::GetHttpsDNSServer(), host);
    EXPECT_EQ(Tessaline::GetCrashReportURLFromFile(), "https://" + host + "/errorlog");
    EXPECT_EQ(FileUpload::GetReportAddress(), Tessaline::GetCrashReportURLFromFile());
}

TEST(HttpReplies, StatusLinesSplitIntoCodeAndReason)
{
    struct Case {
        const char* header;
        bool error;
        const char* code;
        const char* reason;
    } const cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n", false, "200", "OK"},
        {"HTTP/1.1 404 Not Found\r\nServer: x\r\n", true, "404", "Not Found"},
        {"HTTP/1.0 503 Service  Unavailable \n", true, "503", "Service  Unavailable"},
        {"  HTTP/2.0 400 Bad Request  ", true, "400", "Bad Request"},
        {"HTTP/1.1 599 x", true, "599", "x"},
        {"HTTP/1.1 600 Odd", false, "600", "Odd"},
        {"HTTP/1.1 399 Odd", false, "399", "Odd"},
        // Code alone, no reason.
        {"HTTP/1.1 404", false, "", ""},
        {"HTTP/1.1 404 \r\n", false, "", ""},
        {"HTTP/1.1 4040", false, "", ""},
        // Not a status line.
        {"http/1.1 404 Not Found", false, "", ""},
        {"HTTP/11 404 Not Found", false, "", ""},
        {"HTTP/1.1  404 Not Found", false, "", ""},
        {"Content-Type: text/html\nHTTP/1.1 404 Not Found", false, "", ""},
        {"", false, "", ""},
    };
    for (const Case& c : cases) {
        QString code = "stale";
        QString reason = "stale";
        EXPECT_EQ(Tessaline::ParsingHttpHeader(c.header, code, reason), c.error) << c.header;
        EXPECT_EQ(code, QString(c.code)) << c.header;
        EXPECT_EQ(reason, QString(c.reason)) << c.header;
    }
}

TEST(HttpReplies, HtmlAndXmlPagesAreErrorsButSvgImagesAreData)
{
    struct Case {
        const char* reply;
        bool error;
    } const cases[] = {
        {"{\"result\": \"ok\"}", false},
        {"", false},
        {"<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 2.0//EN\">\n<html><body>404</body></html>",
         true},
        {"<!doctype html public>\n<html></html>", false},
        {"<html>\n<!DOCTYPE HTML PUBLIC>", false},
        {"<?xml version=\"1.0\"?>\n<Error>\n<Code>NoSuchKey</Code>\n</Error>", true},
        {"<?xml version=\"1.0\"?>\n<!-- image -->\n<svg version=\"1.1\"></svg>", false},
        {"<?xml version=\"1.0\"?>\n<svg version=\"1.1\"></svg>", true},
        {"<?xml version=\"1.0\"?>", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tessaline::GetHtmlError(c.reply), c.error) << c.reply;
}

TEST(HttpReplies, ALinkToALocalFileGivesItsPathWithoutTheSlashes)
{
    struct Case {
        const char* html;
        bool found;
        const char* path;
    } const cases[] = {
        {"<p><a href=\"file:///Users/me/Garment.zpac\">open</a></p>", true,
         "Users/me/Garment.zpac"},
        {"<a href=\"file:///a b/c d.txt\">x</a> <a href=\"file:///second\">y</a>", true,
         "a b/c d.txt"},
        {"<a href=\"file:///\">empty</a>", true, ""},
        // Tag and attribute in capitals.
        {"<A HREF=\"file:///Users/me/x\">x</A>", false, ""},
        {"<a href=\"https://www.example/x\">x</a>", false, ""},
        {"<a href=\"file:///unterminated", false, ""},
        {"file:///before/link <a href=x>", false, ""},
        {"no link at all", false, ""},
    };
    for (const Case& c : cases) {
        QString path;
        EXPECT_EQ(Tessaline::IsChrome7HtmlPattern(c.html, path), c.found) << c.html;
        EXPECT_EQ(path, QString(c.path)) << c.html;
    }
}
