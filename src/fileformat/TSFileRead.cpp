#include "fileformat/TSFile.h"

#include "core/files/AtomicFileSave.h"
#include "core/files/FileOperations.h"

#include <QtCore/QFile>
#include <QtCore/QtEndian>
#include <QtGui/QPixmap>

#include <algorithm>
#include <utility>

namespace Tessaline {

namespace {

// The smallest fabric information entry: two empty strings.
constexpr int kSmallestFabricEntry = 8;

// Reads the header fields from its bytes. Past the end every number reads as 0 and every
// string as empty; a string longer than the bytes left ends the header there.
class HeaderCursor {
  public:
    explicit HeaderCursor(const QByteArray& bytes) : m_Bytes(bytes) {}

    int Left() const { return m_Bytes.size() - m_Position; }

    std::uint32_t U32() { return Number<std::uint32_t>(); }
    std::int64_t I64() { return Number<std::int64_t>(); }

    QString String()
    {
        const std::uint32_t count = U32();
        if (count > std::uint32_t(Left())) {
            m_Position = m_Bytes.size();
            return QString();
        }
        const QString text = QString::fromLocal8Bit(m_Bytes.constData() + m_Position, int(count));
        m_Position += int(count);
        return text;
    }

  private:
    template <typename T> T Number()
    {
        if (Left() < int(sizeof(T))) {
            m_Position = m_Bytes.size();
            return 0;
        }
        const T value = qFromLittleEndian<T>(m_Bytes.constData() + m_Position);
        m_Position += int(sizeof(T));
        return value;
    }

    const QByteArray& m_Bytes;
    int m_Position = 0;
};

std::uint32_t U32At(const char* bytes)
{
    return qFromLittleEndian<std::uint32_t>(bytes);
}

// The header bytes the file holds behind the prefix: at most the header length.
qint64 HeaderBytesToRead(std::uint32_t headerSize, qint64 bytesLeft)
{
    return std::max<qint64>(0, std::min<qint64>(qint64(headerSize), bytesLeft));
}

// The size bytes at offset of the file at path; false unless the file holds all of them.
// The region is checked against the file's size first: a header may claim gigabytes.
bool ReadRegion(const QString& path, std::uint32_t offset, std::uint32_t size, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) ||
        std::uint64_t(offset) + size > std::uint64_t(file.size()) || !file.seek(qint64(offset)))
        return false;
    bytes = file.read(qint64(size));
    return bytes.size() == qint64(size);
}

// Bytes from the stream's position to its end; -1 when the stream cannot seek.
qint64 StreamBytesLeft(FILE* file)
{
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0)
        return -1;
    const long end = std::ftell(file);
    if (end < 0 || std::fseek(file, here, SEEK_SET) != 0)
        return -1;
    return qint64(end - here);
}

} // namespace

void TSFile::ParseHeader(const QByteArray& header)
{
    HeaderCursor cursor(header);
    m_ThumbnailOffset = cursor.U32();
    m_ThumbnailSize = cursor.U32();
    m_FileContentOffset = cursor.U32();
    m_FileContentSize = cursor.U32();
    m_CreatedTime = cursor.I64();
    m_CreatedOSType = cursor.U32();
    m_ModifiedTime = cursor.I64();
    m_ModifiedOSType = cursor.U32();
    m_UserID = cursor.String();
    m_Reserved1 = cursor.String();
    m_Reserved2 = cursor.String();
    m_Reserved3 = cursor.String();
    m_ProductName = cursor.String();
    m_ProductMajorVersion = cursor.U32();
    m_ProductMinorVersion = cursor.U32();
    m_ProductPatchVersion = cursor.U32();
    m_ProductRevisionVersion = cursor.U32();
    if (m_Version >= kFirstPreviewVersion) {
        for (std::uint32_t* field :
             {&m_PreviewFrontOffset, &m_PreviewFrontSize, &m_PreviewLeftOffset, &m_PreviewLeftSize,
              &m_PreviewBackOffset, &m_PreviewBackSize})
            *field = cursor.U32();
    }
    if (m_Version >= kFirstFabricInfoVersion) {
        m_FabricThumbnailOffset = cursor.U32();
        m_FabricThumbnailSize = cursor.U32();
        // The count is bounded by the bytes left: each entry takes at least two lengths.
        const std::uint32_t count = cursor.U32();
        for (std::uint32_t i = 0; i < count && cursor.Left() >= kSmallestFabricEntry; ++i) {
            const QString key = cursor.String();
            m_FabricInformation.insert(key, cursor.String());
        }
    }
    if (m_Version >= kFirstTopstitchVersion) {
        for (std::uint32_t* field : {&m_TopstitchFrontOffset, &m_TopstitchFrontSize,
                                     &m_TopstitchBackOffset, &m_TopstitchBackSize})
            *field = cursor.U32();
    }
    if (m_Version >= kFirstDescriptionVersion) {
        m_CustomerDescriptionOffset = cursor.U32();
        m_CustomerDescriptionSize = cursor.U32();
    }
}

bool TSFile::LoadHeaderViaDataStream()
{
    if (m_path.isEmpty() || !QFile::exists(m_path))
        return false;
    QFile file(m_path);
    m_HasHeader = false;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray prefix = file.read(kPrefixBytes);
    if (prefix.size() < TSFileKind::kSignatureBytes)
        return false;
    const int kind = TSFileKind::Recognise(prefix.constData());
    if (kind < 0)
        return false;
    std::copy_n(prefix.constData(), TSFileKind::kSignatureBytes, m_Signature.begin());
    m_Type = unsigned(kind);
    m_Version = prefix.size() >= 20 ? U32At(prefix.constData() + 16) : 0;
    m_HeaderSize = prefix.size() >= kPrefixBytes ? U32At(prefix.constData() + 20) : 0;
    if (std::int32_t(m_HeaderSize) < 0)
        return false;
    ParseHeader(file.read(HeaderBytesToRead(m_HeaderSize, file.size() - file.pos())));
    m_HasHeader = true;
    return true;
}

bool TSFile::LoadHeaderViaFilePointer()
{
    if (!m_FilePointer) {
        m_FilePointer = FileOpen(&m_path, "rb");
        if (!m_FilePointer)
            return false;
    }
    const qint64 bytesLeft = StreamBytesLeft(m_FilePointer);
    char prefix[kPrefixBytes] = {};
    const std::size_t prefixRead = std::fread(prefix, 1, kPrefixBytes, m_FilePointer);
    const int kind =
        prefixRead >= std::size_t(TSFileKind::kSignatureBytes) ? TSFileKind::Recognise(prefix) : -1;
    if (kind < 0) {
        m_HasHeader = false;
        return false;
    }
    std::copy_n(prefix, TSFileKind::kSignatureBytes, m_Signature.begin());
    m_Type = unsigned(kind);
    m_Version = prefixRead >= 20 ? U32At(prefix + 16) : 0;
    m_HeaderSize = prefixRead >= std::size_t(kPrefixBytes) ? U32At(prefix + 20) : 0;
    // A negative header length marks a damaged file, as for the QFile reader.
    if (std::int32_t(m_HeaderSize) < 0) {
        m_HasHeader = false;
        return false;
    }
    QByteArray header;
    if (bytesLeft > kPrefixBytes && m_HeaderSize > 0) {
        header.resize(int(HeaderBytesToRead(m_HeaderSize, bytesLeft - kPrefixBytes)));
        header.resize(int(std::fread(header.data(), 1, std::size_t(header.size()), m_FilePointer)));
    }
    ParseHeader(header);
    m_HasHeader = true;
    return true;
}

bool TSFile::GetFileContent(QByteArray* bytes)
{
    if (!bytes || m_via != TSFILE_USING_QFILE || m_mode != QLatin1String("r") || !m_HasHeader)
        return false;
    if (m_FileContentOffset == 0 && m_FileContentSize == 0)
        return false;
    if (!m_FileContent) {
        QByteArray content;
        // A region cut short is damaged content, not a shorter document.
        if (!ReadRegion(m_path, m_FileContentOffset, m_FileContentSize, content))
            return false;
        m_FileContent = std::make_unique<QByteArray>(std::move(content));
    }
    *bytes = *m_FileContent;
    return true;
}

bool TSFile::IsReadable() const
{
    return m_mode == QLatin1String("r") && !m_path.isEmpty() && m_HasHeader;
}

bool TSFile::LoadImageRegion(QImage& image, std::uint32_t offset, std::uint32_t size) const
{
    if (offset == 0 || size == 0)
        return false;
    QByteArray bytes;
    if (!ReadRegion(m_path, offset, size, bytes))
        return false;
    image.loadFromData(bytes);
    return true;
}

bool TSFile::GetThumnailImage(QPixmap* image)
{
    if (!image || !IsReadable() || !HasThumbnailImage())
        return false;
    if (m_ThumbnailImage.isNull() &&
        !LoadImageRegion(m_ThumbnailImage, m_ThumbnailOffset, m_ThumbnailSize))
        return false;
    *image = QPixmap::fromImage(m_ThumbnailImage);
    return true;
}

bool TSFile::GetPreviewImage(QPixmap& image, std::uint32_t offset, std::uint32_t size)
{
    if (!IsReadable() || m_Version < kFirstPreviewVersion)
        return false;
    QImage read;
    if (!LoadImageRegion(read, offset, size))
        return false;
    image = QPixmap::fromImage(read);
    return true;
}

bool TSFile::GetPreviewOrThumbnail(QPixmap& image, std::uint32_t offset, std::uint32_t size)
{
    return GetPreviewImage(image, offset, size) || GetThumnailImage(&image);
}

bool TSFile::GetPreviewFrontImage(QPixmap& image)
{
    return GetPreviewOrThumbnail(image, m_PreviewFrontOffset, m_PreviewFrontSize);
}

bool TSFile::GetPreviewLeftImage(QPixmap& image)
{
    return GetPreviewOrThumbnail(image, m_PreviewLeftOffset, m_PreviewLeftSize);
}

bool TSFile::GetPreviewBackImage(QPixmap& image)
{
    return GetPreviewOrThumbnail(image, m_PreviewBackOffset, m_PreviewBackSize);
}

bool TSFile::GetPreviewTopstitchFrontThumbnailImage(QPixmap& image)
{
    return GetPreviewOrThumbnail(image, m_TopstitchFrontOffset, m_TopstitchFrontSize);
}

bool TSFile::GetPreviewTopstitchBackThumbnailImage(QPixmap& image)
{
    return GetPreviewOrThumbnail(image, m_TopstitchBackOffset, m_TopstitchBackSize);
}

bool TSFile::GetFabricThumbnailImage(QPixmap* image)
{
    if (!image || !IsReadable() || !HasFabricInfo())
        return false;
    if (m_FabricThumbnailImage.isNull() &&
        !LoadImageRegion(m_FabricThumbnailImage, m_FabricThumbnailOffset, m_FabricThumbnailSize))
        return false;
    *image = QPixmap::fromImage(m_FabricThumbnailImage);
    return true;
}

} // namespace Tessaline
