#include "fileformat/TSFile.h"

#include "core/files/AtomicFileSave.h"
#include "core/system/ProductInfo.h"
#include "core/text/StringIO.h"

#include <QtCore/QBuffer>
#include <QtCore/QDateTime>
#include <QtCore/QtEndian>
#include <QtGui/QPixmap>

namespace Tessaline {

namespace {

constexpr long kThumbnailRegionOffset = 24;
constexpr long kContentSizeOffset = 36;

bool PutU32(FILE* file, std::uint32_t value)
{
    unsigned char bytes[4];
    qToLittleEndian(value, bytes);
    return std::fwrite(bytes, 1, 4, file) == 4;
}

bool PutI64(FILE* file, std::int64_t value)
{
    unsigned char bytes[8];
    qToLittleEndian(value, bytes);
    return std::fwrite(bytes, 1, 8, file) == 8;
}

// Byte length of a length-prefixed string in the local 8-bit encoding.
std::uint32_t StringBytes(const QString& text)
{
    return 4 + std::uint32_t(text.toLocal8Bit().size());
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

} // namespace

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
    if (m_mode != QLatin1String("w") || m_FilePointer)
        return false;
    m_Save = std::make_unique<AtomicFileSave>(m_path);
    m_FilePointer = m_Save->Stream();
    if (!m_FilePointer || !WriteStreamedHeader()) {
        CloseFilePointer();
        return false;
    }
    m_HasHeader = true;
    *file = m_FilePointer;
    return true;
}

bool TSFile::WriteStreamedHeader()
{
    if (!TSFileKind::IsKnown(m_Type))
        return false;
    const ProductInfo* product = ProductInfo::GetInstance();
    const QString productName = product->getName();
    // The user's identifier and the machine's system code are the host's, which the
    // library cannot ask yet: an empty identifier and code 0.
    const QString userID;
    constexpr std::uint32_t kOsCode = 0;
    // Fixed fields (4 + 4 + 4 + 4 + 8 + 4 + 8 + 4 + four version numbers + the region
    // pairs of versions 2 to 5 and the fabric entry count) and the five strings.
    m_HeaderSize =
        136 - 5 * 4 + StringBytes(userID) + 3 * StringBytes(QString()) + StringBytes(productName);
    m_Version = kCurrentVersion;
    m_FileContentOffset = kPrefixBytes + m_HeaderSize;
    m_FileContentSize = 0;
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();

    FILE* f = m_FilePointer;
    const TSFileKind::Signature signature = TSFileKind::SignatureOf(m_Type);
    bool ok = std::fwrite(signature.data(), 1, TSFileKind::kSignatureBytes, f) ==
              std::size_t(TSFileKind::kSignatureBytes);
    ok = ok && PutU32(f, m_Version) && PutU32(f, m_HeaderSize);
    ok = ok && PutU32(f, 0) && PutU32(f, 0); // no thumbnail
    ok = ok && PutU32(f, m_FileContentOffset) && PutU32(f, m_FileContentSize);
    ok = ok && PutI64(f, now) && PutU32(f, kOsCode) && PutI64(f, now) && PutU32(f, kOsCode);
    ok = ok && WriteString(f, userID);
    for (int i = 0; i < 3 && ok; ++i)
        ok = WriteString(f, QString());
    ok = ok && WriteString(f, productName);
    ok = ok && PutU32(f, product->getMajorVersion()) && PutU32(f, product->getMinorVersion()) &&
         PutU32(f, product->getPatchVersion()) && PutU32(f, product->getRevisionVersion());
    // Three preview pairs, the fabric thumbnail pair, no fabric entries, two topstitch
    // pairs and the customer description pair: all absent.
    for (int i = 0; i < 6 + 2 + 1 + 4 + 2 && ok; ++i)
        ok = PutU32(f, 0);
    return ok;
}

void TSFile::SetThumbnailImage(const QPixmap& image)
{
    if (!image.isNull())
        m_ThumbnailImage = image.toImage();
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
        ok = std::fseek(file, kContentSizeOffset, SEEK_SET) == 0 && PutU32(file, m_FileContentSize);
    }
    // The thumbnail region follows the content.
    const QByteArray thumbnail = PngBytes(m_ThumbnailImage);
    if (ok && !thumbnail.isEmpty()) {
        ok = std::fseek(file, 0, SEEK_END) == 0 &&
             std::fwrite(thumbnail.constData(), 1, std::size_t(thumbnail.size()), file) ==
                 std::size_t(thumbnail.size()) &&
             std::fseek(file, kThumbnailRegionOffset, SEEK_SET) == 0 &&
             PutU32(file, std::uint32_t(end)) && PutU32(file, std::uint32_t(thumbnail.size()));
    }
    // The file replaces the old one only when it was written in full.
    const bool committed = ok && m_Save->Commit();
    CloseFilePointer();
    return committed;
}

} // namespace Tessaline
