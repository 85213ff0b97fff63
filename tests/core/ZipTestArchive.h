#pragma once
// Archives made for the zip tests with minizip's own zip API, so that hostile and broken
// archives are built in the test itself: raw entry names (anything the API takes),
// chosen external attributes, and raw entries whose header declares any size.

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include <unzip.h>
#include <zip.h>

namespace ZipTest {

// Unix file modes as zip tools store them in the high half of the external attributes.
constexpr unsigned long kUnixLinkAttributes = 0120777ul << 16;
constexpr unsigned long kUnixFileAttributes = 0100644ul << 16;
// "Version made by": Unix, format 3.0.
constexpr uLong kMadeByUnix = (3u << 8) | 30u;

class ArchiveBuilder {
  public:
    explicit ArchiveBuilder(const QString& path)
        : m_Zip(zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE))
    {
    }
    ~ArchiveBuilder() { Close(); }
    ArchiveBuilder(const ArchiveBuilder&) = delete;
    ArchiveBuilder& operator=(const ArchiveBuilder&) = delete;

    bool IsOpen() const { return m_Zip != nullptr; }

    // A deflated entry with the name bytes as given.
    bool Add(const QByteArray& name, const QByteArray& data, unsigned long attributes = 0)
    {
        if (!Open(name, attributes, false))
            return false;
        const bool written = data.isEmpty() || zipWriteInFileInZip(m_Zip, data.constData(),
                                                                   unsigned(data.size())) == ZIP_OK;
        return zipCloseFileInZip(m_Zip) == ZIP_OK && written;
    }

    // A deflated entry of count zero bytes, written in pieces.
    bool AddZeros(const QByteArray& name, std::uint64_t count)
    {
        if (!Open(name, 0, false))
            return false;
        const QByteArray zeros(1 << 20, '\0');
        bool written = true;
        for (std::uint64_t left = count; left > 0 && written;) {
            const unsigned piece = unsigned(std::min<std::uint64_t>(left, zeros.size()));
            written = zipWriteInFileInZip(m_Zip, zeros.constData(), piece) == ZIP_OK;
            left -= piece;
        }
        return zipCloseFileInZip(m_Zip) == ZIP_OK && written;
    }

    // An entry of stored bytes whose header declares uncompressedSize and crc, whatever
    // the bytes are (method 0: the stored bytes are read as they are).
    bool AddRawStored(const QByteArray& name, const QByteArray& stored,
                      std::uint64_t uncompressedSize, uLong crc)
    {
        if (!Open(name, 0, true))
            return false;
        const bool written =
            zipWriteInFileInZip(m_Zip, stored.constData(), unsigned(stored.size())) == ZIP_OK;
        return zipCloseFileInZipRaw64(m_Zip, uncompressedSize, crc) == ZIP_OK && written;
    }

    bool Close()
    {
        if (!m_Zip)
            return true;
        const bool closed = zipClose(m_Zip, nullptr) == ZIP_OK;
        m_Zip = nullptr;
        return closed;
    }

  private:
    bool Open(const QByteArray& name, unsigned long attributes, bool rawStored)
    {
        if (!m_Zip)
            return false;
        zip_fileinfo info{};
        info.tmz_date.tm_year = 2020;
        info.tmz_date.tm_mday = 1;
        info.external_fa = attributes;
        return zipOpenNewFileInZip4_64(m_Zip, name.constData(), &info, nullptr, 0, nullptr, 0,
                                       nullptr, rawStored ? 0 : Z_DEFLATED, Z_DEFAULT_COMPRESSION,
                                       rawStored ? 1 : 0, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY,
                                       nullptr, 0, kMadeByUnix, 0, 0) == ZIP_OK;
    }

    zipFile m_Zip;
};

// One entry of an archive as read back with minizip's unzip API.
struct ReadEntry {
    QByteArray name;
    unsigned long externalAttributes = 0;
    tm_unz date{};
    QByteArray data;
};

// Every entry of the archive in its order; empty when it cannot be opened.
inline std::vector<ReadEntry> ReadArchive(const QString& path)
{
    std::vector<ReadEntry> entries;
    unzFile zip = unzOpen64(QFile::encodeName(path).constData());
    if (!zip)
        return entries;
    for (int at = unzGoToFirstFile(zip); at == UNZ_OK; at = unzGoToNextFile(zip)) {
        unz_file_info64 info;
        char name[1024] = {};
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name - 1, nullptr, 0, nullptr, 0) !=
            UNZ_OK)
            break;
        ReadEntry entry;
        entry.name = QByteArray(name);
        entry.externalAttributes = info.external_fa;
        entry.date = info.tmu_date;
        if (unzOpenCurrentFile(zip) == UNZ_OK) {
            char buffer[65536];
            for (int read; (read = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0;)
                entry.data.append(buffer, read);
            unzCloseCurrentFile(zip);
        }
        entries.push_back(entry);
    }
    unzClose(zip);
    return entries;
}

inline QStringList EntryNames(const std::vector<ReadEntry>& entries)
{
    QStringList names;
    for (const ReadEntry& entry : entries)
        names << QString::fromLocal8Bit(entry.name);
    return names;
}

// Bytes that deflate cannot shrink, the same for the same seed.
inline QByteArray IncompressibleBytes(int size, unsigned seed)
{
    std::mt19937 generator(seed);
    QByteArray bytes(size, '\0');
    for (int i = 0; i + 4 <= size; i += 4) {
        const std::uint32_t value = generator();
        std::memcpy(bytes.data() + i, &value, 4);
    }
    return bytes;
}

// Every entry below root, hidden ones too, as sorted relative paths; folders end with "/",
// symbolic links (never followed) with "@".
inline QStringList TreeEntries(const QString& root)
{
    QStringList entries;
    const QDir base(root);
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QString entry = base.relativeFilePath(path);
        if (info.isSymLink())
            entry += QLatin1Char('@');
        else if (info.isDir())
            entry += QLatin1Char('/');
        entries << entry;
    }
    entries.sort();
    return entries;
}

} // namespace ZipTest
