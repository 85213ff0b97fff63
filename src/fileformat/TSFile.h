#pragma once
// The document container, as far as reading its content and streaming a kind's own
// content need it: the kind signature, the container version, the header length and the
// content region. The previews and the whole (zip content) writing come with the
// container format itself.
//
// A container file begins with a 16-byte kind signature, the version (u32) and the
// header length (u32); the header's fields at file offsets 24 to 39 are the thumbnail
// and content regions (offset, size; u32 each). Numbers are little-endian. A file without
// a known signature is a file of an old release: it has no header and the whole file is
// the content of the older form, which the caller reads itself.

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <cstdio>
#include <memory>

class QPixmap;

namespace Tessaline {

class AtomicFileSave;

// How a container's content is read: whole through QFile, or streamed by the caller.
enum TSFileAccess : unsigned int { TSFILE_USING_QFILE = 0, TSFILE_USING_FILEPOINTER = 1 };

class TSFile {
  public:
    // The kind the reading constructors start with until the file tells its own.
    static constexpr unsigned int kUnknownType = 999;

    // Opens the container at path. With mode "r" the header is read, and the kind found in
    // the file replaces kind; with TSFILE_USING_FILEPOINTER the file stays open for
    // GetFilePointer. Mode "w" writes nothing until GetFilePointer.
    TSFile(const QString& path, unsigned int via, unsigned int kind, const QString& mode);
    // Closes a FILE* still open; a streamed write not finished by SaveFile is abandoned and
    // the file at the path stays as it was.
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

    // Streamed content (TSFILE_USING_FILEPOINTER). Mode "r": the open file, positioned at
    // the content start (again at every call); false without a header. Mode "w": writes the
    // signature and a version 5 header into a temporary file beside the path
    // (AtomicFileSave) and hands it out positioned where the content goes; false when the
    // file cannot be opened or was already handed out. The container keeps owning the file.
    bool GetFilePointer(FILE** file);
    // The thumbnail a streamed write stores (as PNG) behind the content; a null image
    // stores none.
    void SetThumbnailImage(const QPixmap& image);
    // Finishes a streamed write: records the content size in the header and puts the file
    // in place of the one at the path. False without an open file, or when the size cannot
    // be written or the file cannot be completed (the old file then stays as it was; the
    // stream is closed in every case).
    bool SaveFile(FILE* file);

    // Whether the kind carries front, left and back previews (garments, projects, avatars,
    // zipper sliders and pullers, trims).
    bool HasPreviewFileType() const;
    // The thumbnail region decoded; false unless the file was opened for reading with a
    // header and the region's bytes were read in full (whether or not they decode).
    bool GetThumnailImage(QPixmap* image);
    // The front preview region (version 2 and later) decoded, else the thumbnail.
    bool GetPreviewFrontImage(QPixmap& image);

  private:
    bool LoadHeader();
    // Writes signature, version, header length and header; false on a short write.
    bool WriteStreamedHeader();
    void CloseFilePointer();
    // Reads the region at offset into image; false without both numbers or when the bytes
    // cannot be read in full.
    bool GetPreviewImage(QPixmap& image, std::uint32_t offset, std::uint32_t size);
    // The preview pairs behind the header's strings and version numbers, read once.
    void LoadPreviewRegions();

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
    QByteArray m_ThumbnailBytes;
    FILE* m_FilePointer = nullptr;
    // The streamed write in progress (mode "w"); m_FilePointer is its stream.
    std::unique_ptr<AtomicFileSave> m_Save;
    bool m_bPreviewRegionsRead = false;
    std::uint32_t m_PreviewFrontOffset = 0;
    std::uint32_t m_PreviewFrontSize = 0;
};

} // namespace Tessaline
