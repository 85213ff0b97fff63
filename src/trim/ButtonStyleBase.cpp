#include "trim/ButtonStyleBase.h"

#include "core/system/Assertion.h"
#include "core/containers/ContainerUnpacking.h"
#include "core/files/PathText.h"
#include "core/text/StringIO.h"
#include "core/files/TemporaryFolder.h"
#include "core/text/TimeTextUtility.h"
#include "core/containers/ZipExtraction.h"
#include "core/containers/ZipWriting.h"
#include "gui/MainFrameBase.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

#include <cmath>

namespace Tessaline {

const QString ButtonStyleBase::kNoFile = QStringLiteral("NULL");

namespace {

// The common record's keys, in the order Save writes them.
constexpr const char* kButtonStyleNameKey = "qsName";
constexpr const char* kButtonType = "enButtonType";
constexpr const char* kObjWidth = "fObjWidth";
constexpr const char* kPlanarSize = "fPlanarSize";
constexpr const char* kObjThickness = "fObjThickness";
constexpr const char* kThickness = "fThickness";
constexpr const char* kHeightOffset = "fHeightOffset";
constexpr const char* kThumbnailName = "qsThumbnailName";
constexpr const char* kObjName = "qsObjName";
constexpr const char* kButtonHoleImageName = "qsButtonHoleImageName";
constexpr const char* kButtonHoleMapName = "qsButtonHoleMapName";

// The style map's keys, in the order SaveStyleMap writes them.
constexpr const char* kButtonStyleBase = "mapButtonStyleBase";
constexpr const char* kUseSameMaterial = "bUseSameMaterial";

QString StyleFileName(const QString& path)
{
    if (path == ButtonStyleBase::kNoFile)
        return path;
    QString name;
    ExtractFileName(path, name);
    return name;
}

// A file name of a record, found in folder; "NULL" stays.
QString StyleFileInFolder(const QString& name, const QString& folder)
{
    if (name.isEmpty() || name == ButtonStyleBase::kNoFile)
        return ButtonStyleBase::kNoFile;
    return folder + GetOnlyFileName(name);
}

bool SameFloat(float a, float b)
{
    return a == b; // a NaN is never equal
}

void ReportUnzipError(const QString& contentsPath, const QString& log)
{
    tsError(QCoreApplication::translate("ButtonStyleBase",
                                        "Failed to load the Button file. Unzip error.") +
                QStringLiteral(" - %1, log=%2, free disk space=%3")
                    .arg(contentsPath, log, GetStringUnitSpace()),
            QStringLiteral("E12013"), __FILE__, __LINE__);
}

// Brackets a file read with the main frame's file-I/O calls.
class FileIOScope {
  public:
    explicit FileIOScope(bool notify)
        : m_pMainFrame(notify ? Library::GetInstance()->GetMainFrameBase() : nullptr)
    {
        if (m_pMainFrame)
            m_pMainFrame->DoBeforeFileIO();
    }
    ~FileIOScope()
    {
        if (m_pMainFrame)
            m_pMainFrame->DoAfterFileIO();
    }
    FileIOScope(const FileIOScope&) = delete;
    FileIOScope& operator=(const FileIOScope&) = delete;

  private:
    MainFrameBase* m_pMainFrame;
};

} // namespace

ButtonStyleBase::ButtonStyleBase(bool isHeadStyle) : m_bIsHeadStyle(isHeadStyle)
{
    Initialize();
}

ButtonStyleBase::ButtonStyleBase(const QString& /*name*/, bool isHeadStyle, bool isDefault)
    : m_bIsHeadStyle(isHeadStyle)
{
    Initialize();
    m_bIsDefaultStyle = isDefault;
}

ButtonStyleBase::~ButtonStyleBase() = default;

void ButtonStyleBase::Initialize()
{
    SetName(QString());
    m_bIsDefaultStyle = false;
    m_ButtonType = 0;
    m_ObjFilePath = kNoFile;
    m_ThumbnailFilePath = kNoFile;
    m_HoleImageFilePath = kNoFile;
    m_HoleMapFilePath = kNoFile;
    m_HeightOffset = m_ObjWidth = m_ObjThickness = m_Width = m_Thickness = 0.0f;
}

bool ButtonStyleBase::IsCurrentStyle() const
{
    const Library* const library = Library::GetInstance();
    const ButtonStyleBase* const current = m_bIsHeadStyle ? library->GetCurrentButtonHeadStyle()
                                                          : library->GetCurrentButtonHoleStyle();
    return current == this;
}

Material* ButtonStyleBase::GetMaterial(int /*face*/) const
{
    return nullptr;
}

bool ButtonStyleBase::IsEqual(ButtonStyleBase* other) const
{
    if (!other)
        return false;
    return m_ButtonType == other->m_ButtonType && SameFloat(m_ObjWidth, other->m_ObjWidth) &&
           SameFloat(m_HeightOffset, other->m_HeightOffset) && SameFloat(m_Width, other->m_Width) &&
           StyleFileName(m_ObjFilePath) == StyleFileName(other->m_ObjFilePath) &&
           StyleFileName(m_ThumbnailFilePath) == StyleFileName(other->m_ThumbnailFilePath) &&
           StyleFileName(m_HoleImageFilePath) == StyleFileName(other->m_HoleImageFilePath) &&
           StyleFileName(m_HoleMapFilePath) == StyleFileName(other->m_HoleMapFilePath);
}

void ButtonStyleBase::Save(TSVariantMap& map)
{
    WriteString(map, kButtonStyleNameKey, GetName());
    map.addKeyVal(kButtonType, TSVariant(int32_t(m_ButtonType)));
    map.addKeyVal(kObjWidth, TSVariant(m_ObjWidth));
    map.addKeyVal(kPlanarSize, TSVariant(m_Width));
    map.addKeyVal(kObjThickness, TSVariant(m_ObjThickness));
    map.addKeyVal(kThickness, TSVariant(m_Thickness));
    map.addKeyVal(kHeightOffset, TSVariant(m_HeightOffset));
    WriteString(map, kThumbnailName, StyleFileName(m_ThumbnailFilePath));
    WriteString(map, kObjName, StyleFileName(m_ObjFilePath));
    WriteString(map, kButtonHoleImageName, StyleFileName(m_HoleImageFilePath));
    WriteString(map, kButtonHoleMapName, StyleFileName(m_HoleMapFilePath));
}

void ButtonStyleBase::Load(const TSVariantMap& map, unsigned int /*version*/, const QString& folder)
{
    QString name = GetName();
    ReadString(map, kButtonStyleNameKey, name);
    SetName(name);
    map.toInt(kButtonType, m_ButtonType);
    map.toFloat(kObjWidth, m_ObjWidth);
    map.toFloat(kPlanarSize, m_Width);
    map.toFloat(kObjThickness, m_ObjThickness);
    map.toFloat(kThickness, m_Thickness);
    map.toFloat(kHeightOffset, m_HeightOffset);
    const std::pair<const char*, QString*> files[] = {
        {kThumbnailName, &m_ThumbnailFilePath},
        {kObjName, &m_ObjFilePath},
        {kButtonHoleImageName, &m_HoleImageFilePath},
        {kButtonHoleMapName, &m_HoleMapFilePath},
    };
    for (const auto& [key, path] : files) {
        if (!map.isValid(key))
            continue;
        QString name;
        ReadString(map, key, name);
        *path = StyleFileInFolder(name, folder);
    }
}

bool ButtonStyleBase::ReadStyleFile(const QString& path, unsigned int kind, bool notifyHost,
                                    TSVariantMap& map, QString& folder)
{
    const FileIOScope scope(notifyHost);
    QString contentsPath;
    bool madeTemporary = false;
    QString log;
    if (!GetContentsFilePath(path, kind, 0, QStringLiteral("r"), contentsPath, madeTemporary,
                             log)) {
        ReportUnzipError(contentsPath, log);
        return false;
    }
    QStringList files;
    log.clear();
    if (!ExtractFromZipFile(contentsPath, files, folder, log, true)) {
        ReportUnzipError(contentsPath, log);
        return false;
    }
    for (const QString& file : files) {
        if (GetFileExtension(file).compare(QStringLiteral("bnd"), Qt::CaseInsensitive) == 0)
            return map.readFromFile(QFile::encodeName(file).toStdString());
    }
    return false;
}

bool ButtonStyleBase::WriteStyleFile(const QString& path, const TSVariantMap& map,
                                     std::set<QString>& files, QString& log)
{
    const QString dataPath =
        ChangeFileExtension(GetFilePathForMakeContentToFile(path), QStringLiteral("bnd"));
    if (dataPath.isEmpty() || !map.writeToFile(QFile::encodeName(dataPath).toStdString())) {
        log += QStringLiteral("bnd fopen failed. ");
        return false;
    }
    std::set<QString> packed{dataPath};
    for (const QString& file : files) {
        if (file != kNoFile && QFileInfo::exists(file))
            packed.insert(file);
    }
    if (!MakeZipFile(path, packed)) {
        log += QStringLiteral("make zip failed. ");
        return false;
    }
    return true;
}

void ButtonStyleBase::SaveStyleMap(TSVariantMap& map, std::set<QString>& files)
{
    TSVariantMap record;
    Save(record);
    map.addKeyVal(kButtonStyleBase, TSVariant(std::move(record)));
    map.addKeyVal(kUseSameMaterial, TSVariant(m_bUseSameMaterial));
    if (m_ThumbnailFilePath != kNoFile && QFileInfo::exists(m_ThumbnailFilePath))
        files.insert(m_ThumbnailFilePath);
}

void ButtonStyleBase::LoadStyleMap(const TSVariantMap& map, unsigned int version,
                                   const QString& folder)
{
    TSVariantMap record;
    if (map.toMap(kButtonStyleBase, record))
        Load(record, version, folder);
    map.toBool(kUseSameMaterial, m_bUseSameMaterial);
}

bool ButtonStyleBase::LoadStyleFile(const QString& path, unsigned int kind, bool notifyHost,
                                    unsigned int version)
{
    m_PresetFilePath = path;
    TSVariantMap map;
    QString folder;
    if (!ReadStyleFile(path, kind, notifyHost, map, folder) || !map.isValid(kButtonStyleBase))
        return false;
    LoadStyleMap(map, version, folder);
    return true;
}

bool ButtonStyleBase::SaveStyleFile(const QString& path, QString& log)
{
    TSVariantMap map;
    std::set<QString> files;
    SaveStyleMap(map, files);
    files.insert(m_ObjFilePath);
    files.insert(m_HoleImageFilePath);
    return WriteStyleFile(path, map, files, log);
}

} // namespace Tessaline
