#pragma once
// The document container in which every document kind of the system is stored: a 16-byte
// kind signature, the container version (u32) and the header length (u32), then the
// header (who wrote the file and when, and where each region lies), then the regions: PNG
// previews, a customer description and the content, which the container does not
// interpret. Numbers are little-endian; a string is a u32 byte count and that many bytes
// in the local 8-bit encoding. A file without a known signature is a file of an old
// release: it has no header and the whole file is the content of the older form, which
// the caller reads itself.
//
// Every count and offset of the header is bounded by the file's size before anything is
// allocated or read: a damaged or crafted header reads as cut short.
//
// TSFile.cpp holds construction and the queries, TSFileRead.cpp the readers, and
// TSFileWrite.cpp the streamed writer.

#include "fileformat/TSFileKind.h"

#include <QtCore/QByteArray>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QVariantList>
#include <QtGui/QImage>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QPixmap;

namespace Tessaline {

class AtomicFileSave;
class Image;

// How a container's content is read: whole through QFile, or streamed by the caller.
enum TSFileAccess : unsigned int { TSFILE_USING_QFILE = 0, TSFILE_USING_FILEPOINTER = 1 };

class TSFile {
  public:
    // The kind the reading constructors start with until the file tells its own.
    static constexpr unsigned int kUnknownType = 999;
    // The version this library writes and the newest whose fields it knows.
    static constexpr std::uint32_t kCurrentVersion = 5;
    // The versions from which the header carries the preview pairs, the fabric information,
    // the topstitch previews and the customer description.
    static constexpr std::uint32_t kFirstPreviewVersion = 2;
    static constexpr std::uint32_t kFirstFabricInfoVersion = 3;
    static constexpr std::uint32_t kFirstTopstitchVersion = 4;
    static constexpr std::uint32_t kFirstDescriptionVersion = 5;
    // Signature, version and header length.
    static constexpr int kPrefixBytes = 24;

    // Opens the container at path. With mode "r" the header is read, and the kind found in
    // the file replaces kind; with TSFILE_USING_FILEPOINTER the file stays open for
    // GetFilePointer. Mode "w" writes nothing until GetFilePointer.
    TSFile(const QString& path, unsigned int via, unsigned int kind, const QString& mode);
    TSFile(const QString& path, unsigned int via, unsigned int kind, const QString& mode,
           bool capturePreviews);
    // Reading, the kind taken from the file.
    TSFile(const QString& path, unsigned int via);
    // Writing a container of the kind.
    TSFile(const QString& path, unsigned int via, unsigned int kind);
    // Reading from an open stream at its current position; the container adopts the
    // stream and closes it when destroyed.
    explicit TSFile(FILE* file);
    // Closes a FILE* still open; a streamed write not finished by SaveFile is abandoned and
    // the file at the path stays as it was.
    virtual ~TSFile();
    TSFile(const TSFile&) = delete;
    TSFile& operator=(const TSFile&) = delete;

    // A container header was read from the file (or written to it).
    bool HasHeader() const { return m_HasHeader; }
    unsigned int GetType() const { return m_Type; }
    std::uint32_t GetVersion() const { return m_Version; }
    bool HasThumbnailImage() const;
    // Whether the kind carries front, left and back previews.
    bool HasPreviewFileType() const;
    bool HasFabricInfo() const;
    bool HasTopstitchPreviewThumbnail() const;
    // A header of version 2 or later of a preview kind with its previews: the front one
    // for trims, all three for the other kinds.
    bool HasPreviewImage() const;
    bool HasCustomerDescription() const { return true; }
    QMap<QString, QString> GetFabricInformation() const { return m_FabricInformation; }
    void GetProductVersion(std::uint32_t& major, std::uint32_t& minor, std::uint32_t& patch,
                           std::uint32_t& revision) const;
    QString GetProductName() const { return m_ProductName; }
    QString GetUserID() const { return m_UserID; }
    std::int64_t GetCreatedTime() const { return m_CreatedTime; }
    std::int64_t GetModifiedTime() const { return m_ModifiedTime; }
    std::uint32_t GetCreatedOSType() const { return m_CreatedOSType; }
    std::uint32_t GetModifiedOSType() const { return m_ModifiedOSType; }
    std::uint32_t GetFileContentSize() const { return m_FileContentSize; }
    void ShowHeader() const {}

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

    // The images. Each getter needs mode "r", a path, a header and the region, and fills
    // the caller's pixmap. Bytes that were read in full but do not decode give a null
    // pixmap and still count as success. The images are kept as QImage, so that a
    // container can be made without a GUI application.
    bool GetThumnailImage(QPixmap* image);
    bool GetPreviewImage(QPixmap& image, std::uint32_t offset, std::uint32_t size);
    // The preview of its region, else the thumbnail.
    bool GetPreviewFrontImage(QPixmap& image);
    bool GetPreviewLeftImage(QPixmap& image);
    bool GetPreviewBackImage(QPixmap& image);
    bool GetPreviewTopstitchFrontThumbnailImage(QPixmap& image);
    bool GetPreviewTopstitchBackThumbnailImage(QPixmap& image);
    bool GetFabricThumbnailImage(QPixmap* image);

    // Writing (TSFileWrite.cpp). The images a save stores as PNG regions; a null image or
    // pointer leaves the image unchanged. The pointer forms take the caller's image.
    void SetThumbnailImage(const QPixmap& image);
    void SetFabricThumbnailImage(QPixmap* image);
    void SetPreviewTopstitchFrontThumbnailImage(QPixmap* image);
    void SetPreviewTopstitchBackThumbnailImage(QPixmap* image);
    void SetFabricInformation(const QMap<QString, QString>& information);
    // The description as JSON text; its region holds the text in UTF-8.
    bool SetCustomerDescription(const std::string& json);
    // The description list written as JSON; empty before any description was set.
    std::string GetCustomerDescription() const;
    std::uint32_t GetCustomerDescriptionSize() const;
    // The content of a whole save (TSFILE_USING_QFILE, mode "w").
    bool SetFileContent(const QByteArray* bytes);
    // The content taken from the file at path, which is then deleted.
    bool CreateContent(const QString& path);
    // The content as a zip archive of the files and the images' files, named like name.
    bool CreateContent(const QString& name, std::set<QString>& files);
    bool CreateContent(const QString& name, std::set<QString>& files, std::set<Image*>& images);
    // The content as a zip archive of the folder's tree.
    bool CreateContent(const QString& name, const QString& folder, bool withFolderEntry);
    // Writes the whole container (TSFILE_USING_QFILE, mode "w"): into a temporary file
    // beside the path that replaces the old file only when every byte was written. False,
    // with a log line, on any failure; the old file then stays as it was.
    bool SaveFile();
    // Finishes a streamed write: records the content size in the header and puts the file
    // in place of the one at the path. False without an open file, or when the size cannot
    // be written or the file cannot be completed (the old file then stays as it was; the
    // stream is closed in every case).
    bool SaveFile(FILE* file);

    // Buffers text for the container log; with flush appends the buffer and text to
    // "tsfile.log" in the assets folder.
    void SaveLog(const QString& text, bool flush);

  private:
    void Initialize();
    void DoSomethingAfterInitialize();
    // TSFileRead.cpp
    bool LoadHeaderViaDataStream();
    bool LoadHeaderViaFilePointer();
    // Parses the header bytes (those behind the prefix, at most the header length and
    // never beyond the file) in the order of the version's fields.
    void ParseHeader(const QByteArray& header);
    bool LoadImageRegion(QImage& image, std::uint32_t offset, std::uint32_t size) const;
    bool GetPreviewOrThumbnail(QPixmap& image, std::uint32_t offset, std::uint32_t size);
    bool IsReadable() const;
    // TSFileWrite.cpp
    void PrepareWriting();
    void PutSignature();
    void PutInfoIntoHeader();
    // Measures the header and the regions and records where each region lies; the
    // region bytes are kept for the writers, so that every pair matches what is written.
    void SetHeader();
    QByteArray HeaderFieldBytes() const;
    QByteArray PrefixAndHeaderBytes() const;
    void CloseFilePointer();

    QString m_Log;
    QString m_path;
    unsigned int m_via = TSFILE_USING_QFILE;
    unsigned int m_Type = kUnknownType;
    QString m_mode;
    bool m_HasHeader = false;
    int m_PrefixSize = 24;
    bool m_KeepCreationInfo = false;
    bool m_CapturePreviews = true;
    TSFileKind::Signature m_Signature{};
    std::uint32_t m_Version = 0;
    std::uint32_t m_HeaderSize = 0;
    std::uint32_t m_ThumbnailOffset = 0;
    std::uint32_t m_ThumbnailSize = 0;
    std::uint32_t m_FileContentOffset = 0;
    std::uint32_t m_FileContentSize = 0;
    std::int64_t m_CreatedTime = 0;
    std::uint32_t m_CreatedOSType = 0;
    std::int64_t m_ModifiedTime = 0;
    std::uint32_t m_ModifiedOSType = 0;
    QString m_UserID;
    QString m_Reserved1;
    QString m_Reserved2;
    QString m_Reserved3;
    QString m_ProductName;
    std::uint32_t m_ProductMajorVersion = 0;
    std::uint32_t m_ProductMinorVersion = 0;
    std::uint32_t m_ProductPatchVersion = 0;
    std::uint32_t m_ProductRevisionVersion = 0;
    QImage m_ThumbnailImage;
    QImage m_FabricThumbnailImage;
    QImage m_PreviewFrontImage;
    QImage m_PreviewLeftImage;
    QImage m_PreviewBackImage;
    QImage m_PreviewTopstitchFrontThumbnailImage;
    QImage m_PreviewTopstitchBackThumbnailImage;
    std::unique_ptr<QByteArray> m_FileContent;
    FILE* m_FilePointer = nullptr;
    // The streamed write in progress (mode "w"); m_FilePointer is its stream.
    std::unique_ptr<AtomicFileSave> m_Save;
    std::uint32_t m_PreviewFrontOffset = 0;
    std::uint32_t m_PreviewFrontSize = 0;
    std::uint32_t m_PreviewLeftOffset = 0;
    std::uint32_t m_PreviewLeftSize = 0;
    std::uint32_t m_PreviewBackOffset = 0;
    std::uint32_t m_PreviewBackSize = 0;
    QMap<QString, QString> m_FabricInformation;
    std::uint32_t m_FabricThumbnailOffset = 0;
    std::uint32_t m_FabricThumbnailSize = 0;
    std::uint32_t m_TopstitchFrontOffset = 0;
    std::uint32_t m_TopstitchFrontSize = 0;
    std::uint32_t m_TopstitchBackOffset = 0;
    std::uint32_t m_TopstitchBackSize = 0;
    std::uint32_t m_CustomerDescriptionOffset = 0;
    std::uint32_t m_CustomerDescriptionSize = 0;
    QString m_CustomerDescription;
    bool m_HasCustomerDescriptionList = false;
    QVariantList m_CustomerDescriptionList;
    // The regions SetHeader measured, in file order.
    std::vector<QByteArray> m_RegionBytes;
};

} // namespace Tessaline
