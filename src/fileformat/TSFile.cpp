#include "fileformat/TSFile.h"

#include "core/files/AssetsFolder.h"
#include "core/files/AtomicFileSave.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace Tessaline {

namespace {

const char kLogFileName[] = "tsfile.log";

QString LogFilePath()
{
    return QDir(GetAssetsFolderPath()).filePath(QLatin1String(kLogFileName));
}

} // namespace

TSFile::TSFile(const QString& path, unsigned int via, unsigned int kind, const QString& mode)
    : TSFile(path, via, kind, mode, true)
{
}

TSFile::TSFile(const QString& path, unsigned int via, unsigned int kind, const QString& mode,
               bool capturePreviews)
    : m_path(path), m_via(via), m_Type(kind), m_mode(mode), m_CapturePreviews(capturePreviews)
{
    Initialize();
    DoSomethingAfterInitialize();
}

TSFile::TSFile(const QString& path, unsigned int via)
    : TSFile(path, via, kUnknownType, QStringLiteral("r"), true)
{
}

TSFile::TSFile(const QString& path, unsigned int via, unsigned int kind)
    : TSFile(path, via, kind, QStringLiteral("w"), true)
{
}

TSFile::TSFile(FILE* file)
    : m_via(TSFILE_USING_FILEPOINTER), m_Type(kUnknownType), m_mode(QStringLiteral("r"))
{
    Initialize();
    m_FilePointer = file;
    DoSomethingAfterInitialize();
}

TSFile::~TSFile()
{
    CloseFilePointer();
}

void TSFile::Initialize()
{
    QFile::remove(LogFilePath());
    m_Log.clear();
    m_HasHeader = false;
    m_KeepCreationInfo = false;
    m_PrefixSize = 24;
    m_Signature.fill(0);
    m_Version = m_HeaderSize = 0;
    m_ThumbnailOffset = m_ThumbnailSize = m_FileContentOffset = m_FileContentSize = 0;
    m_CreatedTime = m_ModifiedTime = 0;
    m_CreatedOSType = m_ModifiedOSType = 0;
    m_UserID.clear();
    m_Reserved1.clear();
    m_Reserved2.clear();
    m_Reserved3.clear();
    m_ProductName.clear();
    m_CustomerDescription.clear();
    m_ProductMajorVersion = m_ProductMinorVersion = m_ProductPatchVersion =
        m_ProductRevisionVersion = 0;
    for (QImage* image :
         {&m_ThumbnailImage, &m_FabricThumbnailImage, &m_PreviewFrontImage, &m_PreviewLeftImage,
          &m_PreviewBackImage, &m_PreviewTopstitchFrontThumbnailImage,
          &m_PreviewTopstitchBackThumbnailImage})
        *image = QImage();
    m_FabricInformation.clear();
    m_HasCustomerDescriptionList = false;
    m_CustomerDescriptionList.clear();
}

void TSFile::DoSomethingAfterInitialize()
{
    if (m_mode == QLatin1String("w")) {
        PrepareWriting();
        return;
    }
    if (m_mode != QLatin1String("r"))
        return;
    SaveLog(QStringLiteral("Initialize file(%1) read\n").arg(m_path), false);
    if (m_via == TSFILE_USING_FILEPOINTER)
        LoadHeaderViaFilePointer();
    else if (m_via == TSFILE_USING_QFILE)
        LoadHeaderViaDataStream();
}

bool TSFile::HasThumbnailImage() const
{
    return TSFileKind::HasThumbnail(m_Type);
}

bool TSFile::HasPreviewFileType() const
{
    return TSFileKind::HasPreviews(m_Type);
}

bool TSFile::HasFabricInfo() const
{
    return m_Version >= kFirstFabricInfoVersion &&
           (m_Type == TSFILE_FAB || m_Type == TSFILE_ZFAB) && !m_FabricInformation.isEmpty();
}

bool TSFile::HasTopstitchPreviewThumbnail() const
{
    return m_Version >= kFirstTopstitchVersion && m_Type == TSFILE_SEW;
}

bool TSFile::HasPreviewImage() const
{
    if (!m_HasHeader || m_Version < kFirstPreviewVersion || !HasPreviewFileType())
        return false;
    const bool front = m_PreviewFrontOffset != 0 && m_PreviewFrontSize != 0;
    if (m_Type == TSFILE_TRM)
        return front;
    return front && m_PreviewLeftOffset != 0 && m_PreviewLeftSize != 0 &&
           m_PreviewBackOffset != 0 && m_PreviewBackSize != 0;
}

void TSFile::GetProductVersion(std::uint32_t& major, std::uint32_t& minor, std::uint32_t& patch,
                               std::uint32_t& revision) const
{
    major = m_ProductMajorVersion;
    minor = m_ProductMinorVersion;
    patch = m_ProductPatchVersion;
    revision = m_ProductRevisionVersion;
}

void TSFile::SaveLog(const QString& text, bool flush)
{
    if (!flush) {
        m_Log += text;
        return;
    }
    QFile log(LogFilePath());
    if (!log.open(QIODevice::ReadWrite) || !log.seek(log.size()))
        return;
    log.write((m_Log + text).toLatin1());
}

} // namespace Tessaline
