#include "fileformat/TSFile.h"

#include "core/containers/ZipWriting.h"
#include "core/files/AtomicFileSave.h"
#include "core/files/FileOperations.h"
#include "core/files/TemporaryFolder.h"
#include "core/system/InstallationIdentifier.h"
#include "core/system/MessageBox.h"
#include "core/system/ProductInfo.h"
#include "fileformat/TSJson.h"

#include <QtCore/QBuffer>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSize>
#include <QtCore/QtEndian>
#include <QtGui/QPixmap>

#include <utility>

namespace Tessaline {

namespace {

constexpr long kContentSizeOffset = 36;

// The operating-system code recorded with each save.
constexpr std::uint32_t HostOSCode()
{
#if defined(Q_OS_WIN)
    return 1;
#elif defined(Q_OS_MACOS)
    return 2;
#else
    return 3;
#endif
}

QByteArray PngBytes(const QImage& image)
{
    QByteArray bytes;
    if (image.isNull())
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Little-endian fields appended to a byte array.
class FieldWriter {
  public:
    explicit FieldWriter(QByteArray& bytes) : m_Bytes(bytes) {}
    void U32(std::uint32_t value) { Append(value); }
    void I64(std::int64_t value) { Append(value); }
    void String(const QString& text)
    {
        const QByteArray local = text.toLocal8Bit();
        U32(std::uint32_t(local.size()));
        m_Bytes += local;
    }

  private:
    template <typename T> void Append(T value)
    {
        char bytes[sizeof(T)];
        qToLittleEndian(value, bytes);
        m_Bytes.append(bytes, int(sizeof(T)));
    }

    QByteArray& m_Bytes;
};

void TakeImage(QImage& target, QPixmap* image)
{
    if (image && !image->isNull()) {
        target = image->toImage();
        *image = QPixmap();
    }
}

} // namespace

void TSFile::PrepareWriting()
{
    SaveLog(QStringLiteral("Initialize file(%1) write\n").arg(m_path), false);
    // Overwriting a container keeps its creation details.
    if (!m_path.isEmpty() && QFile::exists(m_path)) {
        const unsigned int kind = m_Type;
        m_KeepCreationInfo = LoadHeaderViaDataStream();
        m_Type = kind;
        m_HasHeader = false;
    }
    m_Version = kCurrentVersion;
}

void TSFile::PutSignature()
{
    m_Signature = TSFileKind::SignatureOf(m_Type);
}

void TSFile::PutInfoIntoHeader()
{
    PutSignature();
    m_Version = kCurrentVersion;
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    if (!m_KeepCreationInfo) {
        m_CreatedTime = now;
        m_CreatedOSType = HostOSCode();
        m_UserID = GetInstallationIdentifier();
        m_Reserved1.clear();
        m_Reserved2.clear();
        m_Reserved3.clear();
    }
    m_ModifiedTime = now;
    m_ModifiedOSType = HostOSCode();
    const ProductInfo* product = ProductInfo::GetInstance();
    m_ProductName = product->getName();
    m_ProductMajorVersion = product->getMajorVersion();
    m_ProductMinorVersion = product->getMinorVersion();
    m_ProductPatchVersion = product->getPatchVersion();
    m_ProductRevisionVersion = product->getRevisionVersion();
}

QByteArray TSFile::HeaderFieldBytes() const
{
    QByteArray bytes;
    FieldWriter out(bytes);
    for (std::uint32_t value :
         {m_ThumbnailOffset, m_ThumbnailSize, m_FileContentOffset, m_FileContentSize})
        out.U32(value);
    out.I64(m_CreatedTime);
    out.U32(m_CreatedOSType);
    out.I64(m_ModifiedTime);
    out.U32(m_ModifiedOSType);
    for (const QString* text :
         {&m_UserID, &m_Reserved1, &m_Reserved2, &m_Reserved3, &m_ProductName})
        out.String(*text);
    for (std::uint32_t value : {m_ProductMajorVersion, m_ProductMinorVersion, m_ProductPatchVersion,
                                m_ProductRevisionVersion, m_PreviewFrontOffset, m_PreviewFrontSize,
                                m_PreviewLeftOffset, m_PreviewLeftSize, m_PreviewBackOffset,
                                m_PreviewBackSize, m_FabricThumbnailOffset, m_FabricThumbnailSize})
        out.U32(value);
    out.U32(std::uint32_t(m_FabricInformation.size()));
    for (auto it = m_FabricInformation.cbegin(); it != m_FabricInformation.cend(); ++it) {
        out.String(it.key());
        out.String(it.value());
    }
    for (std::uint32_t value :
         {m_TopstitchFrontOffset, m_TopstitchFrontSize, m_TopstitchBackOffset, m_TopstitchBackSize,
          m_CustomerDescriptionOffset, m_CustomerDescriptionSize})
        out.U32(value);
    return bytes;
}

void TSFile::SetHeader()
{
    if (m_FileContent)
        m_FileContentSize = std::uint32_t(m_FileContent->size());
    m_HeaderSize = std::uint32_t(HeaderFieldBytes().size());
    m_RegionBytes.clear();
    std::uint32_t next = m_HeaderSize + std::uint32_t(kPrefixBytes);
    const auto place = [&](std::uint32_t& offset, std::uint32_t& size, QByteArray bytes) {
        offset = next;
        size = std::uint32_t(bytes.size());
        next += size;
        m_RegionBytes.push_back(std::move(bytes));
    };
    m_ThumbnailOffset = m_ThumbnailSize = 0;
    if (HasThumbnailImage() && !m_ThumbnailImage.isNull())
        place(m_ThumbnailOffset, m_ThumbnailSize, PngBytes(m_ThumbnailImage));
    if (HasPreviewFileType()) {
        place(m_PreviewFrontOffset, m_PreviewFrontSize, PngBytes(m_PreviewFrontImage));
        place(m_PreviewLeftOffset, m_PreviewLeftSize, PngBytes(m_PreviewLeftImage));
        place(m_PreviewBackOffset, m_PreviewBackSize, PngBytes(m_PreviewBackImage));
    }
    if (HasFabricInfo())
        place(m_FabricThumbnailOffset, m_FabricThumbnailSize, PngBytes(m_FabricThumbnailImage));
    if (HasTopstitchPreviewThumbnail()) {
        place(m_TopstitchFrontOffset, m_TopstitchFrontSize,
              PngBytes(m_PreviewTopstitchFrontThumbnailImage));
        place(m_TopstitchBackOffset, m_TopstitchBackSize,
              PngBytes(m_PreviewTopstitchBackThumbnailImage));
    }
    place(m_CustomerDescriptionOffset, m_CustomerDescriptionSize, m_CustomerDescription.toUtf8());
    m_FileContentOffset = next;
}

QByteArray TSFile::PrefixAndHeaderBytes() const
{
    QByteArray bytes(m_Signature.data(), TSFileKind::kSignatureBytes);
    FieldWriter out(bytes);
    out.U32(m_Version);
    out.U32(m_HeaderSize);
    bytes += HeaderFieldBytes();
    for (const QByteArray& region : m_RegionBytes)
        bytes += region;
    return bytes;
}

void TSFile::CloseFilePointer()
{
    if (m_Save)
        m_Save.reset();
    else if (m_FilePointer)
        std::fclose(m_FilePointer);
    m_FilePointer = nullptr;
}

bool TSFile::GetFilePointer(FILE** file)
{
    if (!file || m_via != TSFILE_USING_FILEPOINTER)
        return false;
    if (m_mode == QLatin1String("r")) {
        if (!m_HasHeader || !m_FilePointer ||
            std::fseek(m_FilePointer, long(m_FileContentOffset), SEEK_SET) != 0)
            return false;
        *file = m_FilePointer;
        return true;
    }
    if (m_mode != QLatin1String("w") || m_FilePointer || !TSFileKind::IsKnown(m_Type))
        return false;
    PutInfoIntoHeader();
    m_Save = std::make_unique<AtomicFileSave>(m_path);
    m_FilePointer = m_Save->Stream();
    if (!m_FilePointer) {
        CloseFilePointer();
        return false;
    }
    SetHeader();
    const QByteArray head = PrefixAndHeaderBytes();
    if (std::fwrite(head.constData(), 1, std::size_t(head.size()), m_FilePointer) !=
        std::size_t(head.size())) {
        CloseFilePointer();
        return false;
    }
    m_HasHeader = true;
    *file = m_FilePointer;
    return true;
}

bool TSFile::SaveFile(FILE* file)
{
    if (!file || file != m_FilePointer || m_mode != QLatin1String("w") || !m_Save)
        return false;
    bool ok = std::fseek(file, 0, SEEK_END) == 0;
    const long end = ok ? std::ftell(file) : -1;
    ok = ok && end >= long(m_FileContentOffset);
    if (ok) {
        m_FileContentSize = std::uint32_t(end - long(m_FileContentOffset));
        unsigned char size[4];
        qToLittleEndian(m_FileContentSize, size);
        ok = std::fseek(file, kContentSizeOffset, SEEK_SET) == 0 &&
             std::fwrite(size, 1, 4, file) == 4;
    }
    // The file replaces the old one only when it was written in full.
    const bool committed = ok && m_Save->Commit();
    CloseFilePointer();
    return committed;
}

bool TSFile::SaveFile()
{
    if (m_via == TSFILE_USING_FILEPOINTER) {
        SaveLog(QStringLiteral("SaveFile() if (m_via == TSFILE_USING_FILEPOINTER)\n"), true);
        return false;
    }
    if (m_mode != QLatin1String("w")) {
        SaveLog(QStringLiteral("SaveFile() if (m_mode != w)\n"), true);
        return false;
    }
    if (m_path.isEmpty()) {
        SaveLog(QStringLiteral("SaveFile() if (m_path == NULL || m_path == )\n"), true);
        return false;
    }
    if (!TSFileKind::IsKnown(m_Type))
        return false;
    PutInfoIntoHeader();
    SetHeader();
    QByteArray bytes = PrefixAndHeaderBytes();
    if (m_FileContent)
        bytes += *m_FileContent;
    if (!AtomicFileSave::Save(m_path, bytes)) {
        SaveLog(QStringLiteral("SaveFile() file(%1) write fail!\n").arg(m_path), true);
        return false;
    }
    m_HasHeader = true;
    return true;
}

void TSFile::SetThumbnailImage(const QPixmap& image)
{
    if (!image.isNull())
        m_ThumbnailImage = image.toImage();
}

void TSFile::SetFabricThumbnailImage(QPixmap* image)
{
    TakeImage(m_FabricThumbnailImage, image);
}

void TSFile::SetPreviewTopstitchFrontThumbnailImage(QPixmap* image)
{
    TakeImage(m_PreviewTopstitchFrontThumbnailImage, image);
}

void TSFile::SetPreviewTopstitchBackThumbnailImage(QPixmap* image)
{
    TakeImage(m_PreviewTopstitchBackThumbnailImage, image);
}

void TSFile::SetFabricInformation(const QMap<QString, QString>& information)
{
    m_FabricInformation = information;
}

bool TSFile::SetCustomerDescription(const std::string& json)
{
    m_CustomerDescription = QString::fromStdString(json);
    m_CustomerDescriptionList = TSJson::parse(m_CustomerDescription).toList();
    m_HasCustomerDescriptionList = true;
    return true;
}

std::string TSFile::GetCustomerDescription() const
{
    if (!m_HasCustomerDescriptionList)
        return std::string();
    return TSJson::serialize(m_CustomerDescriptionList).toStdString();
}

std::uint32_t TSFile::GetCustomerDescriptionSize() const
{
    return std::uint32_t(m_CustomerDescription.toUtf8().size());
}

bool TSFile::SetFileContent(const QByteArray* bytes)
{
    if (!bytes || m_via != TSFILE_USING_QFILE || m_mode != QLatin1String("w"))
        return false;
    m_FileContent = std::make_unique<QByteArray>(*bytes);
    return true;
}

bool TSFile::CreateContent(const QString& path)
{
    QFile file(path);
    if (!file.exists()) {
        SaveLog(QStringLiteral("CreateContent file(%1) not exists\n").arg(path), true);
        return false;
    }
    if (file.size() == 0) {
        SaveLog(QStringLiteral("CreateContent !size(%1)\n").arg(path), true);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        SaveLog(QStringLiteral("CreateContent file(%1) open fail!\n").arg(path), true);
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    if (!SetFileContent(&bytes))
        return false;
    UnLink(&path);
    return true;
}

bool TSFile::CreateContent(const QString& name, std::set<QString>& files)
{
    std::set<Image*> images;
    return CreateContent(name, files, images);
}

namespace {

// The archive path: a new temporary folder and the file name of name.
QString ArchivePathFor(const QString& name)
{
    return QDir(GetUniqueTemporaryFolder()).filePath(QFileInfo(name).fileName());
}

} // namespace

bool TSFile::CreateContent(const QString& name, std::set<QString>& files, std::set<Image*>& images)
{
    const QString archive = ArchivePathFor(name);
    if (!files.empty() &&
        !MakeZipFile(archive, files, images, USE_SAVE_NAME_WHEN_COLLIDING, false)) {
        ShowMessageBox(QStringLiteral("Failed to Compression.") + QStringLiteral(" : ") + archive,
                       QSize());
        return false;
    }
    return CreateContent(archive);
}

bool TSFile::CreateContent(const QString& name, const QString& folder, bool withFolderEntry)
{
    if (!QFileInfo(folder).isDir()) {
        ShowMessageBox(QStringLiteral("Failed to compress file.") + QStringLiteral(" : ") + folder,
                       QSize());
        return false;
    }
    const QString archive = ArchivePathFor(name);
    if (!MakeZipFile(archive, folder, withFolderEntry)) {
        ShowMessageBox(QStringLiteral("Failed to Compression.") + QStringLiteral(" : ") + archive,
                       QSize());
        return false;
    }
    return CreateContent(archive);
}

} // namespace Tessaline
