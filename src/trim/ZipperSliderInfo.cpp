#include "trim/ZipperSliderInfo.h"

#include "core/system/Assertion.h"
#include "core/containers/ContainerUnpacking.h"
#include "core/files/FolderOperations.h"
#include "core/image/ImageLoading.h"
#include "core/files/PathText.h"
#include "core/text/TimeTextUtility.h"
#include "core/containers/ZipExtraction.h"
#include "gui/MainFrameBase.h"
#include "registry/Library.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPixmap>

namespace Tessaline {

namespace {

constexpr unsigned int kSliderPresetKind = 29;
constexpr unsigned int kPullerPresetKind = 30;

bool HasExtension(const QString& path, const char* extension)
{
    return GetFileExtension(path).compare(QLatin1String(extension), Qt::CaseInsensitive) == 0;
}

} // namespace

ZipperSliderInfo::ZipperSliderInfo(QString path, bool isSlider)
{
    Initialize();
    m_FilePath = path;
    m_bIsSlider = isSlider;
    m_bValid = CreateThumbnail();
}

ZipperSliderInfo::~ZipperSliderInfo() = default;

void ZipperSliderInfo::Initialize()
{
    m_bValid = false;
    m_pThumbnail.reset();
    m_FilePath.clear();
    m_bIsSlider = true;
}

bool ZipperSliderInfo::CreateThumbnail()
{
    MainFrameBase* const mainFrame = Library::GetInstance()->GetMainFrameBase();
    if (mainFrame)
        mainFrame->DoBeforeFileIO();
    QString contentPath;
    bool isTemporary = false;
    QString log;
    QStringList files;
    QString folder;
    bool unpacked =
        GetContentsFilePath(m_FilePath, m_bIsSlider ? kSliderPresetKind : kPullerPresetKind, 0,
                            QStringLiteral("r"), contentPath, isTemporary, log);
    if (unpacked) {
        log.clear();
        unpacked = ExtractFromZipFile(contentPath, files, folder, log, true);
    }
    bool result = false;
    if (!unpacked) {
        tsError(QCoreApplication::translate("ZipperSliderInfo",
                                            "Failed to load the Zipper file. Unzip error.") +
                    QStringLiteral(" - %1, log=%2, free disk space=%3")
                        .arg(m_FilePath, log, GetStringUnitSpace()),
                QStringLiteral("E12013"), __FILE__, __LINE__);
    } else {
        QString picture;
        QString model;
        for (const QString& file : files) {
            if (HasExtension(file, "png"))
                picture = file;
            else if (HasExtension(file, "obj"))
                model = file;
        }
        result = !picture.isEmpty() && !model.isEmpty();
        if (result) {
            auto pixmap = std::make_unique<QPixmap>();
            if (LoadImageAndConvertFromFreeImageToQPixmap(*pixmap, picture, false))
                m_pThumbnail = std::move(pixmap);
        } else {
            RecursiveRemoveDir(folder);
        }
    }
    if (mainFrame)
        mainFrame->DoAfterFileIO();
    return result;
}

} // namespace Tessaline
