#include "fileformat/TSFile.h"

#include "core/files/AtomicFileSave.h"
#include "core/files/FileOperations.h"
#include "core/system/ProductInfo.h"
#include "core/text/StringIO.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QtEndian>
#include <QtGui/QPixmap>

#include <algorithm>
#include <array>
#include <cstring>

namespace Tessaline {

namespace {

constexpr int kSignatureBytes = 16;
constexpr int kPrefixBytes = 24; // signature, version, header length
// The signature comparison ends with a match at this byte when it is zero in both.
constexpr int kShortSignatureEnd = 12;

using Signature = std::array<char, kSignatureBytes>;

// Codes of the kinds in kind order; the kinds with a signature of their own have none.
// clang-format off
constexpr const char* kKindCodes[] = {
    "ZPAC", "ZPRJ", "AVT", "POS", "AVS", "MEA", "ANM", "MTN", "FAB", "ZFAB",  // 0-9
    "ARR", "PAN", "TCO", "CMP", "CMT", "STP", "PSP", "SEW", "SAP", "MSTP",    // 10-19
    "BTN", "BTH", "TAP", "ZACS", "SST", "PTP", nullptr, nullptr, nullptr,     // 20-28
    "ZSD", "ZPL", nullptr, nullptr, "TRM"};                                   // 29-33
// clang-format on
constexpr int kKindCount = int(sizeof kKindCodes / sizeof kKindCodes[0]);

struct SpecialSignature {
    int kind;
    unsigned char bytes[kSignatureBytes];
};

// The kinds whose signature text is shorter and ends with a zero byte, as stored.
// clang-format off
constexpr SpecialSignature kSpecialSignatures[] = {
    {26, {0x20, 0x5A, 0x42, 0x4C, 0x43, 0x09, 0x09, 0x20, 0x51, 0x4F, 0x52, 0x20, 0x00, 0x20, 0x5A, 0x43}},
    {27, {0x20, 0x5A, 0x43, 0x4D, 0x52, 0x09, 0x09, 0x20, 0x51, 0x4F, 0x52, 0x20, 0x00, 0x20, 0x5A, 0x4D}},
    {28, {0x20, 0x5A, 0x4D, 0x44, 0x52, 0x09, 0x09, 0x20, 0x51, 0x4F, 0x52, 0x20, 0x00, 0x20, 0x5A, 0x53}},
    {31, {0x20, 0x5A, 0x52, 0x45, 0x53, 0x54, 0x09, 0x09, 0x20, 0x51, 0x4F, 0x52, 0x20, 0x00, 0x20, 0x53}},
    {32, {0x20, 0x53, 0x41, 0x4D, 0x44, 0x09, 0x09, 0x20, 0x51, 0x4F, 0x52, 0x20, 0x00, 0x20, 0x54, 0x52}},
};
// clang-format on

// " " + code padded with spaces to 11 bytes + "QOR ".
Signature SignatureOf(int kind)
{
    Signature signature;
    for (const SpecialSignature& special : kSpecialSignatures) {
        if (special.kind == kind) {
            std::memcpy(signature.data(), special.bytes, kSignatureBytes);
            return signature;
        }
    }
    signature.fill(' ');
    const char* code = kKindCodes[kind];
    std::memcpy(signature.data() + 1, code, std::strlen(code));
    std::memcpy(signature.data() + 12, "QOR", 3);
    return signature;
}

bool Matches(const char* file, const Signature& signature)
{
    for (int i = 0; i < kSignatureBytes; ++i) {
        if (file[i] != signature[size_t(i)])
            return false;
        if (i == kShortSignatureEnd && file[i] == 0)
            return true;
    }
    return true;
}

// The kind whose signature the bytes carry, or -1.
int RecognisedKind(const char* file)
{
    for (int kind = 0; kind < kKindCount; ++kind) {
        if (Matches(file, SignatureOf(kind)))
            return kind;
    }
    return -1;
}

// The little-endian u32 at offset of bytes; 0 where the bytes end before it.
std::uint32_t ReadU32(const QByteArray& bytes, int offset)
{
    if (offset < 0 || offset + 4 > bytes.size())
        return 0;
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + offset);
}

} // namespace

namespace {

// The size bytes at offset of the file at path; false unless the file holds all of them.
// The region is checked against the file's size first: a header may claim gigabytes, and
// the read would set them aside before it found the file shorter.
bool ReadRegion(const QString& path, std::uint32_t offset, std::uint32_t size, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) ||
        std::uint64_t(offset) + size > std::uint64_t(file.size()) || !file.seek(qint64(offset)))
        return false;
    bytes = file.read(qint64(size));
    return bytes.size() == qint64(size);
}

} // namespace

TSFile::TSFile(const QString& path, unsigned int via, unsigned int kind, const QString& mode)
    : m_path(path), m_via(via), m_Type(kind), m_mode(mode)
{
    if (m_mode != QLatin1String("r"))
        return;
    if (LoadHeader() && m_via == TSFILE_USING_FILEPOINTER)
        m_FilePointer = FileOpen(&m_path, "rb");
}

TSFile::~TSFile()
{
    CloseFilePointer();
}

void TSFile::CloseFilePointer()
{
    if (m_Save)
        m_Save.reset();
    else if (m_FilePointer)
        std::fclose(m_FilePointer);
    m_FilePointer = nullptr;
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

namespace {

constexpr std::uint32_t kWrittenVersion = 5;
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

} // namespace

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
    if (m_Type >= unsigned(kKindCount) || !kKindCodes[m_Type])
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
    m_Version = kWrittenVersion;
    m_FileContentOffset = std::uint32_t(kPrefixBytes) + m_HeaderSize;
    m_FileContentSize = 0;
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();

    FILE* f = m_FilePointer;
    const Signature signature = SignatureOf(int(m_Type));
    bool ok = std::fwrite(signature.data(), 1, kSignatureBytes, f) == kSignatureBytes;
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
    m_ThumbnailBytes.clear();
    if (image.isNull())
        return;
    QBuffer buffer(&m_ThumbnailBytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
}

bool TSFile::SaveFile(FILE* file)
{
    if (!file || file != m_FilePointer || m_mode != QLatin1String("w"))
        return false;
    bool ok = std::fseek(file, 0, SEEK_END) == 0;
    const long end = ok ? std::ftell(file) : -1;
    ok = ok && end >= long(m_FileContentOffset);
    if (ok) {
        m_FileContentSize = std::uint32_t(end - long(m_FileContentOffset));
        ok = std::fseek(file, kContentSizeOffset, SEEK_SET) == 0 && PutU32(file, m_FileContentSize);
    }
    // The thumbnail region follows the content.
    if (ok && !m_ThumbnailBytes.isEmpty()) {
        ok = std::fseek(file, 0, SEEK_END) == 0 &&
             std::fwrite(m_ThumbnailBytes.constData(), 1, std::size_t(m_ThumbnailBytes.size()),
                         file) == std::size_t(m_ThumbnailBytes.size()) &&
             std::fseek(file, kThumbnailRegionOffset, SEEK_SET) == 0 &&
             PutU32(file, std::uint32_t(end)) &&
             PutU32(file, std::uint32_t(m_ThumbnailBytes.size()));
    }
    // The file replaces the old one only when it was written in full.
    const bool committed = ok && m_Save->Commit();
    CloseFilePointer();
    return committed;
}

bool TSFile::LoadHeader()
{
    if (m_path.isEmpty() || !QFile::exists(m_path))
        return false;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray prefix = file.read(kPrefixBytes);
    if (prefix.size() < kSignatureBytes)
        return false;
    const int kind = RecognisedKind(prefix.constData());
    if (kind < 0)
        return false;
    m_Type = unsigned(kind);
    m_Version = ReadU32(prefix, 16);
    m_HeaderSize = ReadU32(prefix, 20);
    if (std::int32_t(m_HeaderSize) < 0)
        return false;
    // Only the region fields at the start of the header are needed here.
    const QByteArray header = file.read(qMin<qint64>(m_HeaderSize, 16));
    m_ThumbnailOffset = ReadU32(header, 0);
    m_ThumbnailSize = ReadU32(header, 4);
    m_FileContentOffset = ReadU32(header, 8);
    m_FileContentSize = ReadU32(header, 12);
    m_HasHeader = true;
    return true;
}

namespace {

// Kinds with front, left and back previews.
constexpr unsigned int kPreviewKinds[] = {0, 1, 2, 29, 30, 33};
constexpr std::uint32_t kFirstPreviewVersion = 2;
// The user identifier, three reserved strings and the product name.
constexpr int kHeaderStrings = 5;
constexpr qint64 kHeaderStringsOffset = 64;
constexpr qint64 kVersionNumbersBytes = 16;

// Skips one length-prefixed string; false when the file ends first.
bool SkipString(QFile& file)
{
    const QByteArray length = file.read(4);
    if (length.size() != 4)
        return false;
    const std::uint32_t count = qFromLittleEndian<std::uint32_t>(length.constData());
    return qint64(count) <= file.size() - file.pos() && file.seek(file.pos() + qint64(count));
}

} // namespace

bool TSFile::HasPreviewFileType() const
{
    return std::find(std::begin(kPreviewKinds), std::end(kPreviewKinds), m_Type) !=
           std::end(kPreviewKinds);
}

bool TSFile::GetPreviewImage(QPixmap& image, std::uint32_t offset, std::uint32_t size)
{
    if (m_mode != QLatin1String("r") || m_path.isEmpty() || !m_HasHeader || offset == 0 ||
        size == 0)
        return false;
    QByteArray bytes;
    if (!ReadRegion(m_path, offset, size, bytes))
        return false;
    image.loadFromData(bytes);
    return true;
}

bool TSFile::GetThumnailImage(QPixmap* image)
{
    return image && GetPreviewImage(*image, m_ThumbnailOffset, m_ThumbnailSize);
}

bool TSFile::GetPreviewFrontImage(QPixmap& image)
{
    LoadPreviewRegions();
    if (m_Version >= kFirstPreviewVersion &&
        GetPreviewImage(image, m_PreviewFrontOffset, m_PreviewFrontSize))
        return true;
    return GetThumnailImage(&image);
}

void TSFile::LoadPreviewRegions()
{
    if (m_bPreviewRegionsRead)
        return;
    m_bPreviewRegionsRead = true;
    if (!m_HasHeader || m_Version < kFirstPreviewVersion)
        return;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(kHeaderStringsOffset))
        return;
    for (int i = 0; i < kHeaderStrings; ++i) {
        if (!SkipString(file))
            return;
    }
    if (!file.seek(file.pos() + kVersionNumbersBytes))
        return;
    const QByteArray pair = file.read(8);
    if (pair.size() != 8)
        return;
    m_PreviewFrontOffset = qFromLittleEndian<std::uint32_t>(pair.constData());
    m_PreviewFrontSize = qFromLittleEndian<std::uint32_t>(pair.constData() + 4);
}

} // namespace Tessaline
