#include "core/system/NetworkUtility.h"

#include "core/files/ApplicationBundle.h"
#include "registry/Library.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtCore/QTextStream>
#include <QtCore/QtDebug>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslSocket>

#include <unistd.h>

namespace {

constexpr char kURLFileName[] = "QOR_URL.txt";
constexpr char kSiteKey[] = "site";
constexpr const char* kCACertificateFiles[] = {"certificate.crt", "IntermediateCA.crt"};

constexpr char kHTTPSPrefix[] = "https://";
constexpr char kErrorLogPath[] = "/errorlog";

constexpr char kStatusLinePattern[] = "^HTTP/\\d\\.\\d \\d{3}.+$";
constexpr int kFirstHttpErrorCode = 400;
constexpr int kLastHttpErrorCode = 599;

constexpr char kHTML4Doctype[] = "<!DOCTYPE HTML PUBLIC";
constexpr char kXMLDeclaration[] = "<?xml version=";
constexpr char kSVGRoot[] = "<svg version=";

constexpr char kLinkStart[] = "<a href=";
constexpr char kFileURLPrefix[] = "file:///";
constexpr char kLinkEnd[] = "\">";

// Whether the user running the program could change the file or folder: it is writable
// by its group or by others, or it belongs to (or is otherwise writable by) the user. The
// administrator's own files count as unchangeable when the administrator runs the program.
bool IsChangeableByUser(const QFileInfo& info)
{
    if (info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther))
        return true;
    const uid_t user = geteuid();
    if (user == 0)
        return info.ownerId() != 0;
    return info.ownerId() == user || info.isWritable();
}

// The path of a file in the resources folder when it exists and may be trusted; empty
// otherwise. An existing file in a folder the user can change is refused with a warning.
QString TrustedResourceFilePath(const char* name)
{
    const QString folder = Tessaline::GetExecutableFolderPath();
    const QString path = folder + QLatin1String(name);
    const QFileInfo file(path);
    if (!file.exists())
        return QString();
    if (IsChangeableByUser(QFileInfo(folder)) || IsChangeableByUser(file)) {
        qWarning("Ignoring %s: the resources folder or the file can be changed by the user",
                 qPrintable(path));
        return QString();
    }
    return path;
}

int ErrorCodeFrom(const QString& code)
{
    bool number = false;
    const int value = code.toInt(&number, 10);
    return number ? value : 0;
}

} // namespace

namespace Tessaline {

QString GetUrlFromFile(QString key)
{
    const QString path = TrustedResourceFilePath(kURLFileName);
    if (path.isEmpty())
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    QString value;
    while (!stream.atEnd()) {
        const QStringList parts = stream.readLine().split(QLatin1Char(':'), Qt::KeepEmptyParts);
        // A line that is not "key: value" ends the file for this purpose.
        if (parts.size() != 2)
            break;
        if (parts.at(0).trimmed() == key) {
            value = parts.at(1).trimmed();
            break;
        }
    }
    return value;
}

QString GetSiteURLFromFile()
{
    const QString site = GetUrlFromFile(QLatin1String(kSiteKey));
    return site.isEmpty() ? QLatin1String(kBuiltInSiteURL) : site;
}

QString GetHttpsDNSServer()
{
    return Library::GetInstance()->GetCurrentAuthServerDNS();
}

QString GetCrashReportURLFromFile()
{
    return QLatin1String(kHTTPSPrefix) + GetHttpsDNSServer() + QLatin1String(kErrorLogPath);
}

bool ParsingHttpHeader(QString header, QString& code, QString& reason)
{
    code.clear();
    reason.clear();
    const QString statusLine = header.split(QLatin1Char('\n')).first().trimmed();
    const QRegularExpression statusPattern{QLatin1String(kStatusLinePattern)};
    if (!statusPattern.match(statusLine).hasMatch())
        return false;
    const QStringList parts = statusLine.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    if (parts.size() <= 2)
        return false;
    code = parts.at(1);
    reason = parts.mid(2).join(QLatin1Char(' ')).trimmed();
    const int value = ErrorCodeFrom(code);
    return value >= kFirstHttpErrorCode && value <= kLastHttpErrorCode;
}

bool GetHtmlError(QString reply)
{
    const QStringList lines = reply.split(QLatin1Char('\n'));
    const QString& first = lines.first();
    if (first.contains(QLatin1String(kHTML4Doctype)))
        return true;
    if (!first.contains(QLatin1String(kXMLDeclaration)))
        return false;
    // An SVG image is data; any other XML document is an error page.
    return lines.size() < 3 || !lines.at(2).contains(QLatin1String(kSVGRoot));
}

bool IsChrome7HtmlPattern(QString html, QString& path)
{
    if (!html.contains(QLatin1String(kLinkStart), Qt::CaseInsensitive))
        return false;
    const int link = html.indexOf(QLatin1String(kLinkStart));
    if (link < 0)
        return false;
    const int prefix = html.indexOf(QLatin1String(kFileURLPrefix), link + 1);
    if (prefix < 0)
        return false;
    const int start = prefix + int(sizeof(kFileURLPrefix)) - 1;
    const int end = html.indexOf(QLatin1String(kLinkEnd), start);
    if (end < 0)
        return false;
    path = html.mid(start, end - start);
    return true;
}

void AddCaCertificate(QSslSocket* socket)
{
    if (!socket)
        return;
    QList<QSslCertificate> ours;
    for (const char* name : kCACertificateFiles) {
        const QString path = TrustedResourceFilePath(name);
        if (path.isEmpty())
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QSslCertificate certificate(&file, QSsl::Pem);
        if (!certificate.isNull())
            ours.append(certificate);
    }
    if (ours.isEmpty())
        return;
    // A configuration given CA certificates stops loading the system's roots on demand,
    // so the system's certificates are put into the set explicitly beside ours.
    QSslConfiguration configuration = socket->sslConfiguration();
    QList<QSslCertificate> trusted = configuration.caCertificates();
    const QList<QSslCertificate> additions = QSslConfiguration::systemCaCertificates() + ours;
    for (const QSslCertificate& certificate : additions) {
        if (!trusted.contains(certificate))
            trusted.append(certificate);
    }
    configuration.setCaCertificates(trusted);
    socket->setSslConfiguration(configuration);
}

void GetCaCertificate(QSslSocket* socket)
{
    Q_UNUSED(socket);
}

} // namespace Tessaline
