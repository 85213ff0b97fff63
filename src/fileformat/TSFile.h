#pragma once
// The document container, as far as reading its content needs it: the kind signature,
// the container version, the header length and the content region. The previews, the
// writing side and the streamed (FILE*) mode come with the container format itself.
//
// A container file begins with a 16-byte kind signature, the version (u32) and the
// header length (u32); the header's fields at file offsets 24 to 39 are the thumbnail
// and content regions (offset, size; u32 each). Numbers are little-endian. A file without
// a known signature is a file of an old release: it has no header and the whole file is
// the content of the older form, which the caller reads itself.

#include <QtCore/QString>

#include <cstdint>
#include <memory>

class QByteArray;

namespace Tessaline {

// How a container's content is read: whole through QFile, or streamed by the caller.
enum TSFileAccess : unsigned int { TSFILE_USING_QFILE = 0, TSFILE_USING_FILEPOINTER = 1 };

class TSFile {
  public:
    // The kind the reading constructors start with until the file tells its own.
    static constexpr unsigned int UNKNOWN_TYPE = 999;

    // Opens the container at path. With mode "r" and access TSFILE_USING_QFILE the header
    // is read, and the kind found in the file replaces kind; nothing else is read here.
    TSFile(const QString& path, unsigned int via, unsigned int kind, const QString& mode);
    virtual ~TSFile();
    TSFile(const TSFile&) = delete;
    TSFile& operator=(const TSFile&) = delete;

    // A container header was read from the file.
    bool HasHeader() const { return m_HasHeader; }
    unsigned int GetType() const { return m_Type; }
    std::uint32_t GetFileContentSize() const { return m_FileContentSize; }
    // Fills bytes with the content region (read once, then kept). False unless the file
    // was opened for reading through QFile, has a header and a content region, and the
    // region could be read in full.
    bool GetFileContent(QByteArray* bytes);

  private:
    bool LoadHeader();

    QString m_path;
    unsigned int m_via;
    unsigned int m_Type;
    QString m_mode;
    bool m_HasHeader = false;
    std::uint32_t m_Version = 0;
    std::uint32_t m_HeaderSize = 0;
    std::uint32_t m_ThumbnailOffset = 0;
    std::uint32_t m_ThumbnailSize = 0;
    std::uint32_t m_FileContentOffset = 0;
    std::uint32_t m_FileContentSize = 0;
    std::unique_ptr<QByteArray> m_FileContent;
};

} // namespace Tessaline
