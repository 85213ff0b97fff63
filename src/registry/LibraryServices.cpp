#include "core/files/ApplicationBundle.h"
#include "core/files/AtomicFileSave.h"
#include "core/files/FileDialog.h"
#include "core/system/Assertion.h"
#include "core/system/MessageBox.h"
#include "core/system/Preferences.h"
#include "core/system/ProductInfo.h"
#include "editor/PatternEditor.h"
#include "fileformat/TSFile.h"
#include "mathsim/TSVariantMap.h"
#include "pattern/Pattern.h"
#include "pattern/PatternList.h"
#include "registry/Library.h"

#include <FreeImage.h>

#include <QtCore/QByteArray>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QObject>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>
#include <QtCore/QTime>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr char kSettingsFile[] = "preference";
constexpr char kSettingsGroup[] = "Garment Search";
constexpr char kCategorizerKey[] = "CategorizerPath";
constexpr char kDatabaseKey[] = "DatabasePath";
constexpr char kGarmentFolderKey[] = "GarmentFolder";
constexpr const char* kGarmentPatterns[] = {"*.zpac", "*.zprj", "*.Zpac", "*.Zprj"};
constexpr char kDefaultCategorizer[] = "ImageCategorization.bat";
constexpr int kMaxLineLength = 2047;
constexpr int kLinePieces = 4;
constexpr char kPreviewPng[] = "previewFrontImage.png";
constexpr char kPreviewJpg[] = "previewFrontImage.jpg";
constexpr int kScoreDecimals = 5;

constexpr char kCopyFormatSuffix[] = "_copy";
constexpr char kCopyPidKey[] = "uiPID";
constexpr char kCopyButtonKey[] = "bButton";
constexpr char kCopyInnerOnlyKey[] = "bOnlyInnerShapeOrPrintTexture";
constexpr char kCopyButtonOnlyKey[] = "bOnlyButton";
constexpr char kTimeRecordFormat[] = "hh:mm:ss:zzz";

QVariant ReadSetting(const char* key)
{
    QSettings settings(ProductInfo::GetInstance()->getName(), QLatin1String(kSettingsFile));
    settings.beginGroup(QLatin1String(kSettingsGroup));
    return settings.value(QLatin1String(key));
}

// False when the settings file could not take the value.
bool StoreSetting(const char* key, const QString& value)
{
    QSettings settings(ProductInfo::GetInstance()->getName(), QLatin1String(kSettingsFile));
    settings.beginGroup(QLatin1String(kSettingsGroup));
    settings.setValue(QLatin1String(key), value);
    settings.endGroup();
    return Tessaline::SyncSettings(settings);
}

// The categorizer named in the settings, else the one in the resources folder.
QString CategorizerPath()
{
    const QString stored = ReadSetting(kCategorizerKey).toString();
    if (!stored.isEmpty())
        return stored;
    return Tessaline::GetExecutableFolderPath() + QLatin1String(kDefaultCategorizer);
}

// The flag of the clipboard map; a missing flag counts as not set.
bool Flag(const TSVariantMap& map, const char* key)
{
    bool value = false;
    map.toBool(key, value);
    return value;
}

// Converts a PNG file to a JPEG file with FreeImage; false when either step fails.
bool ConvertPngToJpeg(const QString& png, const QString& jpg)
{
    const QByteArray from = QFile::encodeName(png);
    const QByteArray to = QFile::encodeName(jpg);
    FIBITMAP* bitmap = FreeImage_Load(FIF_PNG, from.constData(), PNG_DEFAULT);
    if (!bitmap)
        return false;
    FIBITMAP* rgb = FreeImage_ConvertTo24Bits(bitmap);
    FreeImage_Unload(bitmap);
    if (!rgb)
        return false;
    const bool saved = FreeImage_Save(FIF_JPEG, rgb, to.constData(), JPEG_DEFAULT) != 0;
    FreeImage_Unload(rgb);
    return saved;
}

} // namespace

namespace Tessaline {

bool Library::ParseClothLabelLine(const QString& line, ClothLabelData& data)
{
    if (!line.contains(QLatin1String("label"), Qt::CaseInsensitive) ||
        !line.contains(QLatin1String("score"), Qt::CaseInsensitive))
        return false;
    const QStringList pieces = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (pieces.size() != kLinePieces)
        return false;
    const int label = ClothLabelData::GetLabelIndex(pieces[1]);
    bool isNumber = false;
    const float score = pieces[3].toFloat(&isNumber);
    if (label < 0 || !isNumber)
        return false;
    data.label = label;
    data.score = score;
    return true;
}

bool Library::GetClothLabelData(QString imagePath, std::vector<ClothLabelData>& out)
{
    const QString resources = GetExecutableFolderPath();
    if (!QFileInfo(imagePath).isFile())
        imagePath =
            TSFileDialogGetOpenFileName(nullptr, QObject::tr("Open File"), resources, QString());
    if (imagePath.isEmpty())
        return false;

    QString tool = CategorizerPath();
    if (!QFileInfo(tool).isFile()) {
        // The user locates the tool; it is remembered where it lies, never copied.
        tool = TSFileDialogGetOpenFileName(nullptr, QObject::tr("Open File"), resources,
                                           QStringLiteral("BAT File (*.bat)"));
        if (tool.isEmpty())
            return false;
        StoreSetting(kCategorizerKey, tool);
    }

    // Run directly with the image as its one argument: no shell sees the path.
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(tool, QStringList{imagePath}, QIODevice::ReadOnly);
    if (!process.waitForStarted() || !process.waitForFinished(-1))
        return false;
    QTextStream output(process.readAllStandardOutput());
    while (!output.atEnd()) {
        const QString line = output.readLine().left(kMaxLineLength);
        std::fprintf(stdout, "%s\n", line.toLocal8Bit().constData());
        ClothLabelData data;
        if (ParseClothLabelLine(line, data))
            out.push_back(data);
    }
    std::fflush(stdout);
    return out.size() == std::size_t(ClothLabelData::kLabelCount);
}

std::vector<ClothLabelData> Library::OrderByLabel(const std::vector<ClothLabelData>& scores)
{
    std::vector<ClothLabelData> ordered;
    for (int label = 0; label < ClothLabelData::kLabelCount; ++label) {
        const auto found =
            std::find_if(scores.begin(), scores.end(),
                         [label](const ClothLabelData& entry) { return entry.label == label; });
        ClothLabelData entry;
        entry.label = label;
        if (found != scores.end())
            entry.score = found->score;
        ordered.push_back(entry);
    }
    return ordered;
}

bool Library::AddGarmentSearchEntry(const QString& filePath, const QImage& frontPreview)
{
    // The preview goes through files of our own folder, never beside the garment.
    QTemporaryDir folder;
    if (!folder.isValid() || frontPreview.isNull())
        return false;
    const QString png = folder.filePath(QLatin1String(kPreviewPng));
    const QString jpg = folder.filePath(QLatin1String(kPreviewJpg));
    if (!frontPreview.save(png, "PNG") || !ConvertPngToJpeg(png, jpg))
        return false;
    std::vector<ClothLabelData> scores;
    if (!GetClothLabelData(jpg, scores))
        return false;
    m_GarmentSearchScoreList.push_back(OrderByLabel(scores));
    m_GarmentSearchFilePathList.push_back(filePath);
    return true;
}

void Library::GarmentSearchTest()
{
    ClearGarmentSearchDatabase();
    const QString folder = ReadSetting(kGarmentFolderKey).toString();
    QStringList paths;
    if (!folder.isEmpty()) {
        QStringList patterns;
        for (const char* pattern : kGarmentPatterns)
            patterns << QLatin1String(pattern);
        QDirIterator files(folder, patterns, QDir::Files | QDir::CaseSensitive,
                           QDirIterator::Subdirectories);
        while (files.hasNext())
            paths << files.next();
        paths.sort();
    }
    for (const QString& path : paths) {
        TSFile container(path, TSFILE_USING_QFILE, TSFile::kUnknownType, QStringLiteral("r"));
        QPixmap preview;
        if (!container.HasHeader() || !container.HasPreviewFileType() ||
            !container.GetPreviewFrontImage(preview) || preview.isNull())
            continue;
        AddGarmentSearchEntry(path, preview.toImage());
    }
    SaveGarmentSearchDatabase();
}

void Library::ClearGarmentSearchDatabase()
{
    m_GarmentSearchScoreList.clear();
    m_GarmentSearchFilePathList.clear();
}

bool Library::SaveGarmentSearchDatabase() const
{
    const QString path = ReadSetting(kDatabaseKey).toString();
    if (path.isEmpty())
        return false;
    // Rewritten whole, and only once all of it is written: a failed save leaves the former
    // database as it was.
    QByteArray bytes;
    QTextStream stream(&bytes, QIODevice::WriteOnly);
    for (std::size_t i = 0; i < m_GarmentSearchScoreList.size(); ++i) {
        for (const ClothLabelData& entry : m_GarmentSearchScoreList[i])
            stream << entry.label << ' '
                   << QString::number(double(entry.score), 'f', kScoreDecimals) << ' ';
        stream << m_GarmentSearchFilePathList[i] << '\n';
    }
    stream.flush();
    return AtomicFileSave::Save(path, bytes);
}

std::vector<RankFilePathData> Library::Ranking()
{
    std::vector<ClothLabelData> scores;
    if (!GetClothLabelData(QString(), scores))
        return {};
    return RankGarmentSearch(scores);
}

std::vector<RankFilePathData>
Library::RankGarmentSearch(const std::vector<ClothLabelData>& imageScores) const
{
    const std::vector<ClothLabelData> image = OrderByLabel(imageScores);
    std::vector<RankFilePathData> ranking;
    for (std::size_t i = 0; i < m_GarmentSearchScoreList.size(); ++i) {
        const std::vector<ClothLabelData>& entry = m_GarmentSearchScoreList[i];
        double sum = 0.0;
        for (std::size_t k = 0; k < image.size() && k < entry.size(); ++k) {
            const double difference = double(entry[k].score) - double(image[k].score);
            sum += difference * difference;
        }
        ranking.push_back({float(std::sqrt(sum)), m_GarmentSearchFilePathList[i]});
    }
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const RankFilePathData& a, const RankFilePathData& b) {
                         return a.distance < b.distance;
                     });
    return ranking;
}

bool Library::IsExistCopiedFromOthers(bool& canPaste)
{
    canPaste = true;
    const QString format =
        QString::number(ProductInfo::GetInstance()->getID()) + QLatin1String(kCopyFormatSuffix);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(format))
        return false;
    const QByteArray bytes = data->data(format);
    TSVariantMap map;
    uint32_t pid = 0;
    // Content whose origin cannot be read is treated as our own.
    if (!map.readFromMemory(bytes.constData(), std::size_t(bytes.size())) ||
        !map.toUInt(kCopyPidKey, pid) || pid == ProductInfo::GetInstance()->getPID())
        return false;

    const QString buttonsMessage = QObject::tr(
        "Buttons/Buttonholes can only be copied and pasted within the same program window.");
    if (m_MainMode3D == TRIM_EDIT_BUTTON) {
        if (Flag(map, kCopyButtonKey)) {
            ShowMessageBox(buttonsMessage, QSize(-1, -1));
            canPaste = false;
        }
    } else if (Flag(map, kCopyInnerOnlyKey)) {
        ShowMessageBox(QObject::tr("Internal Lines and Graphics can only be copied along with "
                                   "the Pattern it is applied to."),
                       QSize(-1, -1));
        canPaste = false;
    } else if (Flag(map, kCopyButtonOnlyKey)) {
        ShowMessageBox(buttonsMessage, QSize(-1, -1));
        canPaste = false;
    }
    return true;
}

void Library::GetSelectedClothImageSet(std::set<Image*>& images)
{
    PatternEditor* editor = GetPatternEditor();
    tsAssert(editor != nullptr, "registry/LibraryServices.cpp", __LINE__);
    if (!editor)
        return;
    PatternList selected(false);
    for (Pattern* pattern : editor->patternList) {
        if (pattern && pattern->IsSelectedAllPointLine(true))
            selected.push_back(pattern);
    }
    selected.GetImageSet(images);
}

void Library::RecordTimeGlintpane(const QString& path)
{
    if (m_pTimeRecordFile) {
        CloseTimeRecordFile();
        return;
    }
    m_pTimeRecordFile = std::fopen(QFile::encodeName(path).constData(), "w");
}

void Library::RecordTimeTick()
{
    if (!m_pTimeRecordFile)
        return;
    const QByteArray now =
        QTime::currentTime().toString(QLatin1String(kTimeRecordFormat)).toLatin1();
    std::fprintf(m_pTimeRecordFile, "Timer: %s\n", now.constData());
}

void Library::CloseTimeRecordFile()
{
    if (m_pTimeRecordFile)
        std::fclose(m_pTimeRecordFile);
    m_pTimeRecordFile = nullptr;
}

} // namespace Tessaline
