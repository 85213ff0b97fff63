#include "online/FileUpload.h"

#include "core/system/ProductInfo.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>

#include <curl/curl.h>

#include <mutex>

namespace {

QString g_reportAddress;

const char* const kDefaultContents = "Crash Report by Application!!";

QString SectionOf(bool isAppReport, const QString& errorCode)
{
    if (isAppReport)
        return QStringLiteral("QOR3D-APP");
    if (errorCode.startsWith(QLatin1String("E11000")))
        return QStringLiteral("QOR3D-CRASH");
    return QStringLiteral("QOR3D-WARNING");
}

bool IsUsableFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_ALL); });
}

size_t AppendBody(char* data, size_t size, size_t count, void* body)
{
    static_cast<QByteArray*>(body)->append(data, static_cast<int>(size * count));
    return size * count;
}

bool AddPart(curl_mime* mime, const FileUpload::FormPart& part)
{
    curl_mimepart* mimePart = curl_mime_addpart(mime);
    if (!mimePart || curl_mime_name(mimePart, part.name.toUtf8().constData()) != CURLE_OK)
        return false;
    if (!part.filePath.isEmpty())
        return curl_mime_filedata(mimePart, QFile::encodeName(part.filePath).constData()) ==
               CURLE_OK;
    return curl_mime_data(mimePart, part.value.toUtf8().constData(), CURL_ZERO_TERMINATED) ==
           CURLE_OK;
}

// Posts the form; true when the server answered 200 with a body.
bool PostForm(const QString& address, const std::vector<FileUpload::FormPart>& parts)
{
    InitCurlOnce();
    CURL* curl = curl_easy_init();
    if (!curl)
        return false;
    curl_mime* mime = curl_mime_init(curl);
    bool built = mime != nullptr;
    for (const FileUpload::FormPart& part : parts)
        built = built && AddPart(mime, part);

    QByteArray body;
    curl_slist* headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
    const QByteArray url = QUrl(address).toEncoded();
    long status = 0;
    CURLcode result = CURLE_FAILED_INIT;
    if (built) {
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
        result = curl_easy_perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    }
    curl_slist_free_all(headers);
    curl_mime_free(mime);
    curl_easy_cleanup(curl);
    return result == CURLE_OK && status == 200 && !body.isEmpty();
}

} // namespace

FileUpload::FileUpload(int mode, QObject* parent) : QObject(parent), m_mode(mode) {}

FileUpload::~FileUpload() = default;

bool FileUpload::SetReportAddress(const QString& url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    const bool usable =
        parsed.isValid() && parsed.scheme() == QLatin1String("https") && !parsed.host().isEmpty();
    g_reportAddress = usable ? url : QString();
    return usable;
}

QString FileUpload::GetReportAddress()
{
    return g_reportAddress;
}

QString FileUpload::GetFilePartName(const QString& path)
{
    QString name = QFileInfo(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    QString cleaned;
    for (const QChar c : name) {
        const ushort u = c.unicode();
        const bool allowed = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
                             (u >= '0' && u <= '9') || u == '.' || u == '_';
        if (allowed)
            cleaned.append(c);
    }
    const QStringList pieces = cleaned.split(QLatin1Char('.'));
    if (pieces.size() >= 2 && !pieces.first().isEmpty())
        return cleaned;
    return QStringLiteral("Crash_Report.") + pieces.last();
}

std::vector<FileUpload::FormPart> FileUpload::BuildReportForm(const QString& errorMessage,
                                                              bool isAppReport, bool isOk,
                                                              const QString& errorCode,
                                                              const QStringList& files,
                                                              const QString& contents)
{
    std::vector<FormPart> parts;
    for (const QString& path : files) {
        // The list ends at the first file that cannot be sent.
        if (!IsUsableFile(path))
            break;
        parts.push_back({GetFilePartName(path), QString(), path});
    }
    const ProductInfo* product = ProductInfo::GetInstance();
    const QString text = contents.isEmpty() ? QString::fromLatin1(kDefaultContents) : contents;
    const FormPart fields[] = {
        {QStringLiteral("ProductFullName"), product->getName(), QString()},
        {QStringLiteral("Version"), product->getVersionInsideFormat(), QString()},
        {QStringLiteral("ErrorCode"), errorCode, QString()},
        {QStringLiteral("ErrorMessage"), errorMessage, QString()},
        {QStringLiteral("Section"), SectionOf(isAppReport, errorCode), QString()},
        {QStringLiteral("Contents"), text, QString()},
        {QStringLiteral("IsOk"), isOk ? QStringLiteral("1") : QStringLiteral("0"), QString()},
    };
    parts.insert(parts.end(), std::begin(fields), std::end(fields));
    return parts;
}

void FileUpload::SendFormDataToServerWithFile(const QString& errorMessage, bool isAppReport,
                                              bool isOk, QString errorCode, QStringList& files,
                                              QString contents)
{
    const QString address = GetReportAddress();
    if (address.isEmpty())
        return;
    const std::vector<FormPart> parts =
        BuildReportForm(errorMessage, isAppReport, isOk, errorCode, files, contents);
    if (PostForm(address, parts))
        emit SendDataFinished();
}
