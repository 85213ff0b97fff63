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

namespace NetworkUtilityLocal {

constexpr char URL_FILE_NAME[] = "QOR_URL.txt";
constexpr char SITE_KEY[] = "site";
constexpr const char* CA_CERTIFICATE_FILES[] = {"certificate.crt", "IntermediateCA.crt"};

constexpr char HTTPS_PREFIX[] = "https://";
constexpr char ERROR_LOG_PATH[] = "/errorlog";

constexpr char STATUS_LINE_PATTERN[] = "^HTTP/\\d\\.\\d \\d{3}.+$";
constexpr int FIRST_ERROR_CODE = 400;
constexpr int LAST_ERROR_CODE = 599;

constexpr char HTML4_DOCTYPE[] = "<!DOCTYPE HTML PUBLIC";
constexpr char XML_DECLARATION[] = "<?xml version=";
constexpr char SVG_ROOT[] = "<svg version=";

constexpr char LINK_START[] = "<a href=";
constexpr char FILE_URL_PREFIX[] = "file:///";
constexpr char LINK_END[] = "\">";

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

} // namespace NetworkUtilityLocal

namespace Tessaline {

QString GetUrlFromFile(QString key)
{
    using namespace NetworkUtilityLocal;
    const QString path = TrustedResourceFilePath(URL_FILE_NAME);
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
    const QString site = GetUrlFromFile(QLatin1String(NetworkUtilityLocal::SITE_KEY));
    return site.isEmpty() ? QLatin1String(BUILT_IN_SITE_URL) : site;
}

QString GetHttpsDNSServer()
{
    return Library::GetInstance()->GetCurrentAuthServerDNS();
}

QString GetCrashReportURLFromFile()
{
    using namespace NetworkUtilityLocal;
    return QLatin1String(HTTPS_PREFIX) + GetHttpsDNSServer() + QLatin1String(ERROR_LOG_PATH);
}

bool ParsingHttpHeader(QString header, QString& code, QString& reason)
{
    using namespace NetworkUtilityLocal;
    code.clear();
    reason.clear();
    const QString statusLine = header.split(QLatin1Char('\n')).first().trimmed();
    const QRegularExpression statusPattern{QLatin1String(STATUS_LINE_PATTERN)};
    if (!statusPattern.match(statusLine).hasMatch())
        return false;
    const QStringList parts = statusLine.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    if (parts.size() <= 2)
        return false;
    code = parts.at(1);
    reason = parts.mid(2).join(QLatin1Char(' ')).trimmed();
    const int value = ErrorCodeFrom(code);
    return value >= FIRST_ERROR_CODE && value <= LAST_ERROR_CODE;
}

bool GetHtmlError(QString reply)
{
    using namespace NetworkUtilityLocal;
    const QStringList lines = reply.split(QLatin1Char('\n'));
    const QString& first = lines.first();
    if (first.contains(QLatin1String(HTML4_DOCTYPE)))
        return true;
    if (!first.contains(QLatin1String(XML_DECLARATION)))
        return false;
    // An SVG image is data; any other XML document is an error page.
    return lines.size() < 3 || !lines.at(2).contains(QLatin1String(SVG_ROOT));
}

bool IsChrome7HtmlPattern(QString html, QString& path)
{
    using namespace NetworkUtilityLocal;
    if (!html.contains(QLatin1String(LINK_START), Qt::CaseInsensitive))
        return false;
    const int link = html.indexOf(QLatin1String(LINK_START));
    if (link < 0)
        return false;
    const int prefix = html.indexOf(QLatin1String(FILE_URL_PREFIX), link + 1);
    if (prefix < 0)
        return false;
    const int start = prefix + int(sizeof(FILE_URL_PREFIX)) - 1;
    const int end = html.indexOf(QLatin1String(LINK_END), start);
    if (end < 0)
        return false;
    path = html.mid(start, end - start);
    return true;
}

void AddCaCertificate(QSslSocket* socket)
{
    using namespace NetworkUtilityLocal;
    if (!socket)
        return;
    QList<QSslCertificate> ours;
    for (const char* name : CA_CERTIFICATE_FILES) {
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
