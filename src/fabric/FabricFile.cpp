// Fabric: the fabric file (.zfab, .fab), the fabric record and the legacy records.

#include "core/containers/ContainerUnpacking.h"
#include "core/containers/ZipExtraction.h"
#include "core/containers/ZipWriting.h"
#include "core/files/TemporaryFolder.h"
#include "core/system/Assertion.h"
#include "core/text/StringIO.h"
#include "core/text/TimeTextUtility.h"
#include "fabric/FabricBinaryIO.h"
#include "fabric/ColorwayInfo.h"
#include "fabric/Fabric.h"
#include "fileformat/TSFile.h"
#include "gui/MainFrameBase.h"
#include "material/FaceMaterial.h"
#include "material/Image.h"
#include "material/Texture.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QXmlStreamWriter>
#include <QtCore/QtDebug>
#include <QtGui/QPixmap>

#include <cstdint>
#include <set>

namespace Tessaline {

namespace {

using namespace FabricBinaryIO;

constexpr const char* kVersionKey = "uiVersion";
constexpr const char* kFabricVersionKey = "uiFabricVersion";
constexpr const char* kFabricNameKey = "qsFabricName";
constexpr const char* kTypeKey = "fabricType";
constexpr const char* kContentKey = "fabricContent";
constexpr const char* kBackKey = "bIsBackFaceMaterial";
constexpr const char* kSideKey = "bIsSideFaceMaterial";
constexpr const char* kColorwayKey = "mapColorwayInfo";
constexpr const char* kPhysicalKey = "mapPhysical";
constexpr const char* kWidthKey = "fWidth";
constexpr const char* kHeightKey = "fHeight";
constexpr const char* kTexturePathKey = "qsTexturePath";
constexpr char kFabricFileSourcePath[] = "Source/PatternEditor/Fabric";

// The physical values of the metadata export, in the order written.
struct MetaDataField {
    const char* label;
    float PhysicalProperty::*value;
};

constexpr MetaDataField kMetaDataFields[] = {
    {"Stretch-Weft", &PhysicalProperty::m_fSuK},
    {"Stretch-Warp", &PhysicalProperty::m_fSvK},
    {"Shear", &PhysicalProperty::m_fHK},
    {"Bending-Weft", &PhysicalProperty::m_fBuK},
    {"Bending-Warp", &PhysicalProperty::m_fBvK},
    {"BucklingRatio-Weft", &PhysicalProperty::m_fBuLR},
    {"BucklingRatio-Warp", &PhysicalProperty::m_fBvLR},
    {"InternalDamping", &PhysicalProperty::m_fIDS},
    {"BucklingStiffness-Weft", &PhysicalProperty::m_fBucklingStiffnessU},
    {"BucklingStiffness-Warp", &PhysicalProperty::m_fBucklingStiffnessV},
    {"Density", &PhysicalProperty::m_fDensity},
    {"FrictionCoefficient", &PhysicalProperty::m_fFriction},
};

// Curves of more points than this are not a fabric's: a count above it is refused.
constexpr std::uint32_t kMaxCurvePoints = 4096;

bool ReadCurve(FILE* stream, std::vector<NonlinearStiffness>& curve)
{
    std::uint32_t count = 0;
    if (!ReadValue(stream, count) || count > kMaxCurvePoints)
        return false;
    std::vector<NonlinearStiffness> read(count);
    for (NonlinearStiffness& point : read) {
        if (!ReadFloats(stream, {&point.m_fStretchRatio, &point.m_fStiffnessRatio}))
            return false;
    }
    curve = std::move(read);
    return true;
}

bool WriteCurve(FILE* stream, const std::vector<NonlinearStiffness>& curve)
{
    if (!WriteValue(stream, static_cast<std::uint32_t>(curve.size())))
        return false;
    for (const NonlinearStiffness& point : curve) {
        if (!WriteFloats(stream, {point.m_fStretchRatio, point.m_fStiffnessRatio}))
            return false;
    }
    return true;
}

// The start of both binary physical blocks (fabric file and garment record): name, fabric
// type, density, stretch, shear, bending, damping; then buckling ratios, friction and
// buckling stiffnesses, per direction when separate is set, else one value for both.
bool ReadPhysicalBlockHead(FILE* stream, bool separate, PatternPhysicalProperty& read,
                           QString& name)
{
    std::int32_t type = 0;
    if (!ReadString(stream, name) || !ReadValue(stream, type) ||
        !ReadFloats(stream, {&read.m_fDensity, &read.m_fSuK, &read.m_fSvK, &read.m_fHK,
                             &read.m_fBuK, &read.m_fBvK, &read.m_fIDS}))
        return false;
    read.m_enFabricType = static_cast<FabricType>(type);
    if (separate)
        return ReadFloats(stream, {&read.m_fBuLR, &read.m_fBvLR, &read.m_fFriction,
                                   &read.m_fBucklingStiffnessU, &read.m_fBucklingStiffnessV});
    float ratio = 0.0f, stiffness = 0.0f;
    if (!ReadFloats(stream, {&ratio, &read.m_fFriction, &stiffness}))
        return false;
    read.m_fBuLR = read.m_fBvLR = ratio;
    read.m_fBucklingStiffnessU = read.m_fBucklingStiffnessV = stiffness;
    return true;
}

void ReportShortRecord(const QString& what)
{
    qWarning().noquote() << QStringLiteral("The fabric record is incomplete: %1").arg(what);
}

// Texture files named by a fabric file's record are taken by their file name alone, from
// the folder the file was unpacked into.
TSVariant WithTextureFileNamesOnly(const TSVariant& value);

TSVariantMap WithTextureFileNamesOnly(const TSVariantMap& map)
{
    TSVariantMap out;
    for (const TSVariantMap::Entry& entry : map) {
        std::string text;
        if (entry.key == kTexturePathKey && map.toString(entry.key, text)) {
            QString path = QString::fromStdString(text);
            path.replace(QLatin1Char('\\'), QLatin1Char('/'));
            out.addKeyVal(entry.key, QFileInfo(path).fileName().toStdString());
        } else {
            out.addKeyVal(entry.key, WithTextureFileNamesOnly(entry.value));
        }
    }
    return out;
}

TSVariant WithTextureFileNamesOnly(const TSVariant& value)
{
    if (value.type() == TSVariant::Map)
        return TSVariant(WithTextureFileNamesOnly(value.toMap()));
    if (value.type() != TSVariant::List)
        return value;
    TSVariantList list;
    for (const TSVariant& element : value.toList())
        list.appendVal(WithTextureFileNamesOnly(element));
    return TSVariant(std::move(list));
}

QString FreeSpaceText()
{
    return GetStringUnitSpace();
}

// The images of every face material of every colourway.
std::set<Image*> ImagesOf(const Fabric& fabric)
{
    std::set<Image*> images;
    for (unsigned int c = 0; c < fabric.GetColorwayInfoListSize(); ++c) {
        const ColorwayInfo* const info = fabric.GetColorwayInfo(c);
        for (int face = 0; info && face < 3; ++face) {
            const FaceMaterial* const material =
                info->GetMaterial2D()->GetRealFaceMaterial(static_cast<MaterialFaceType>(face));
            if (!material)
                continue;
            for (Texture* texture : material->GetTextureList()) {
                if (texture && texture->GetImage())
                    images.insert(texture->GetImage());
            }
        }
    }
    return images;
}

// The swatch of the fabric file: the front texture tinted with the front colour; null
// when the registry cannot draw it.
QPixmap* CreateFileThumbnail(const FaceMaterial* front)
{
    const Texture* const texture = front ? front->GetBaseColorMap() : nullptr;
    const QString texturePath =
        texture && texture->GetImage() ? texture->GetImage()->GetBitmapFilePath() : QString();
    const vec4 colour = front ? front->GetBaseColor() : vec4(1.0f, 1.0f, 1.0f, 1.0f);
    return Library::GetInstance()->CreateFabricThumbnailImage(
        texturePath, vec3(colour.x, colour.y, colour.z), false);
}

// Copies the whole file into the stream; false on any short read or write.
bool CopyFileInto(const QString& path, FILE* stream)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    return file.error() == QFileDevice::NoError &&
           std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream) ==
               std::size_t(bytes.size());
}

// The data stream of a fabric file being read, closed exactly once.
struct FabricDataStream {
    std::unique_ptr<TSFile> container;
    FILE* plain = nullptr;
    FILE* stream = nullptr;
    QString folder;
    QString fileName;
    // The bytes the data may take from the start (a container's content region); 0 for
    // the rest of the file.
    std::uint32_t limit = 0;

    ~FabricDataStream()
    {
        if (plain)
            std::fclose(plain);
    }
};

bool OpenPlainStream(FabricDataStream& data, const QString& path)
{
    data.plain = std::fopen(QFile::encodeName(path).constData(), "rb");
    data.stream = data.plain;
    return data.stream != nullptr;
}

bool OpenFabStream(FabricDataStream& data, const QString& path)
{
    data.folder = QFileInfo(path).absolutePath();
    data.fileName = QFileInfo(path).fileName();
    data.container = std::make_unique<TSFile>(path, TSFILE_USING_FILEPOINTER, Fabric::kFabFileKind,
                                              QStringLiteral("r"));
    if (data.container->HasHeader()) {
        data.limit = data.container->GetFileContentSize();
        return data.container->GetFilePointer(&data.stream) && data.stream && data.limit > 0;
    }
    data.container.reset();
    return OpenPlainStream(data, path);
}

// Unpacks a .zfab into a new private folder and opens its data file. False after telling
// the user when the file cannot be unpacked, and (quietly) when it holds no data file.
bool OpenZfabStream(FabricDataStream& data, const QString& path)
{
    QString contentPath;
    QString log;
    bool made = false;
    if (!GetContentsFilePath(path, Fabric::kZfabFileKind, 0, QString(), contentPath, made, log)) {
        tsError(QStringLiteral("Failed to read the Fabric file - unzip error - %1, log=%2, free "
                               "disk space=%3")
                    .arg(path, log, FreeSpaceText()),
                QStringLiteral("E12013"), kFabricFileSourcePath, __LINE__);
        return false;
    }
    QStringList files;
    QString folder;
    const bool extracted = ExtractFromZipFile(contentPath, files, folder, log, true);
    QFile::remove(contentPath);
    if (!extracted) {
        tsError(
            QCoreApplication::translate("Fabric", "Failed to read the Fabric file. Unzip error") +
                QStringLiteral(" - %1, log=%2, free disk space=%3")
                    .arg(contentPath, log, FreeSpaceText()),
            QStringLiteral("W14009"), kFabricFileSourcePath, __LINE__);
        if (!folder.isEmpty())
            QDir(folder).removeRecursively();
        return false;
    }
    QString dataFile;
    for (const QString& file : files) {
        if (QFileInfo(file).suffix().compare(QLatin1String("fab"), Qt::CaseInsensitive) == 0) {
            dataFile = file;
            break;
        }
    }
    if (dataFile.isEmpty()) {
        QDir(folder).removeRecursively();
        return false;
    }
    data.folder = QDir(folder).absolutePath();
    data.fileName = QFileInfo(dataFile).fileName();
    return OpenPlainStream(data, dataFile);
}

} // namespace

void Fabric::SaveFAB(TSVariantMap& map)
{
    map.addKeyVal(kFabricVersionKey, static_cast<int32_t>(kFabricFileVersion));
    Save(map);
}

void Fabric::Save(TSVariantMap& map)
{
    WriteString(map, kFabricNameKey, GetFabricName());
    WriteString(map, kTypeKey, m_FabricType);
    WriteString(map, kContentKey, m_FabricContent);
    // The face list holds a face of its own wherever the sets have one; the flags say so,
    // so that the reader gives each stored face its place and none is lost.
    map.addKeyVal(kBackKey,
                  m_bIsBackFaceMaterial || GetRealFaceMaterial(0u, MATERIAL_FACE_BACK) != nullptr);
    map.addKeyVal(kSideKey,
                  m_bIsSideFaceMaterial || GetRealFaceMaterial(0u, MATERIAL_FACE_SIDE) != nullptr);
    TSVariantMap colourways;
    ColorwayInfoList::Save(colourways);
    map.addKeyVal(kColorwayKey, std::move(colourways));
    TSVariantMap physical;
    PatternPhysicalProperty::Save(physical);
    map.addKeyVal(kPhysicalKey, std::move(physical));
    map.addKeyVal(kWidthKey, m_fWidth);
    map.addKeyVal(kHeightKey, m_fHeight);
}

void Fabric::Load(const TSVariantMap& map, const QString& folder, unsigned int version)
{
    Initialize();
    LoadFAB(map, folder, QString(), version, false, false);
}

void Fabric::LoadFAB(const TSVariantMap& map, const QString& folder, const QString&,
                     unsigned int version, bool, bool)
{
    QString name = GetFabricName();
    ReadString(map, kFabricNameKey, name);
    ReadString(map, kTypeKey, m_FabricType);
    ReadString(map, kContentKey, m_FabricContent);
    map.toBool(kBackKey, m_bIsBackFaceMaterial);
    map.toBool(kSideKey, m_bIsSideFaceMaterial);
    TSVariantMap nested;
    if (map.toMap(kColorwayKey, nested))
        ColorwayInfoList::Load(nested, folder, version, m_bIsBackFaceMaterial,
                               m_bIsSideFaceMaterial);
    if (map.toMap(kPhysicalKey, nested))
        PatternPhysicalProperty::Load(nested);
    float length = 0.0f;
    if (map.toFloat(kWidthKey, length))
        SetWidth(length, false);
    if (map.toFloat(kHeightKey, length))
        SetHeight(length);
    SetFabricName(name);
}

bool Fabric::PackFabricFile(const QString& archive, const QString& path, const QPixmap* thumbnail)
{
    // The container writes into a temporary file beside path and replaces path only once
    // it is complete, so a failed save leaves an earlier file as it was.
    TSFile container(path, TSFILE_USING_FILEPOINTER, kFabFileKind, QStringLiteral("w"));
    if (thumbnail)
        container.SetThumbnailImage(*thumbnail);
    FILE* stream = nullptr;
    return container.GetFilePointer(&stream) && stream && CopyFileInto(archive, stream) &&
           container.SaveFile(stream);
}

bool Fabric::SaveFile(const QString& path)
{
    if (!Library::GetInstance()->GetMainFrameBase())
        return false;
    // The data file and the archive are made in a private folder, never beside path.
    const QString folder = GetUniqueTemporaryFolder();
    if (folder.isEmpty())
        return false;
    const QString dataFile = folder + QFileInfo(path).completeBaseName() + QLatin1String(".fab");
    const QString archive = folder + QLatin1String("content.zip");
    TSVariantMap map;
    map.addKeyVal(kVersionKey, kFabricFileVersion);
    SaveFAB(map);
    std::set<QString> files{dataFile};
    std::set<Image*> images = ImagesOf(*this);
    bool saved = map.writeToFile(QFile::encodeName(dataFile).toStdString()) &&
                 MakeZipFile(archive, files, images, USE_SAVE_NAME_WHEN_COLLIDING, true);
    if (saved) {
        const FaceMaterial* const front = GetFaceMaterial(MATERIAL_FACE_FRONT);
        const std::unique_ptr<QPixmap> thumbnail(CreateFileThumbnail(front));
        saved = PackFabricFile(archive, path, thumbnail.get());
    }
    QDir(folder).removeRecursively();
    return saved;
}

bool Fabric::LoadFile(const QString& path, bool doFileIO, bool fabFlag, bool physicalOnly)
{
    Library* const library = Library::GetInstance();
    MainFrameBase* const mainFrame = library->GetMainFrameBase();
    if (!mainFrame)
        return false;
    struct FileIOBracket {
        MainFrameBase* frame;
        explicit FileIOBracket(MainFrameBase* f) : frame(f)
        {
            if (frame)
                frame->DoBeforeFileIO();
        }
        ~FileIOBracket()
        {
            if (frame)
                frame->DoAfterFileIO();
        }
    } bracket(doFileIO ? mainFrame : nullptr);

    const QString extension = QFileInfo(path).suffix().toLower();
    FabricDataStream data;
    bool opened = false;
    const bool zipped = extension == QLatin1String("zfab");
    if (extension == QLatin1String("fab"))
        opened = OpenFabStream(data, path);
    else if (zipped)
        opened = OpenZfabStream(data, path);
    if (!opened || !data.stream)
        return false;

    const long start = std::ftell(data.stream);
    std::uint32_t version = 0;
    if (!ReadValue(data.stream, version))
        return false;
    bool read = false;
    if (version > kLastBinaryFabricVersion) {
        std::fseek(data.stream, start, SEEK_SET);
        TSVariantMap map;
        const bool mapRead = data.limit > 0 ? map.readFromFile(data.stream, data.limit)
                                            : map.readFromFile(data.stream);
        if (!mapRead)
            return false;
        if (zipped)
            map = WithTextureFileNamesOnly(map);
        TSVariantMap physical;
        if (!physicalOnly)
            LoadFAB(map, data.folder, data.fileName, version, false, fabFlag);
        else if (map.toMap(kPhysicalKey, physical))
            PatternPhysicalProperty::Load(physical);
        read = true;
    } else {
        read = physicalOnly
                   ? LoadPhysicalPropertyOnlyFromFAB(data.stream, data.folder, data.fileName,
                                                     version, false, fabFlag)
                   : LoadFAB(data.stream, data.folder, data.fileName, version, false, fabFlag);
    }
    if (!read)
        return false;
    SetPhysicalPropertyName(QFileInfo(path).baseName());
    m_FilePath = path;
    UpdateThumbnailImage();
    return true;
}

bool Fabric::LoadFAB(FILE* stream, const QString&, const QString& fileName, unsigned int version,
                     bool, bool)
{
    // The old binary data file carries the colourway block of its time, which the
    // colourway list reads in its own binary form; without it nothing behind the block can
    // be found, so the file is refused whole.
    static_cast<void>(stream);
    static_cast<void>(fileName);
    ReportShortRecord(
        QStringLiteral("old binary fabric file of version %1 is not read").arg(version));
    return false;
}

bool Fabric::LoadPhysicalPropertyOnlyFromFAB(FILE* stream, const QString& folder,
                                             const QString& fileName, unsigned int version,
                                             bool tinySizeCheck, bool fabFlag)
{
    return LoadFAB(stream, folder, fileName, version, tinySizeCheck, fabFlag);
}

bool Fabric::LoadPhysicalForFAB(FILE* stream, const QString& fileName, unsigned int version)
{
    if (!stream)
        return false;
    PatternPhysicalProperty read = GetPatternPhysicalProperty();
    QString name;
    bool whole = ReadPhysicalBlockHead(stream, version >= 5, read, name);
    if (whole && version <= 1)
        whole = ReadValue(stream, read.m_fPressure);
    if (whole && version >= 9)
        whole = ReadValue(stream, read.m_fThickness);
    if (whole && version >= 13)
        whole = ReadCurve(stream, read.m_listNonlinearSuK) &&
                ReadCurve(stream, read.m_listNonlinearSvK) &&
                ReadCurve(stream, read.m_listNonlinearHK);
    if (!whole) {
        ReportShortRecord(QStringLiteral("physical block of version %1").arg(version));
        return false;
    }
    read.SetPhysicalPropertyName(fileName.isEmpty() ? name : QFileInfo(fileName).baseName());
    read.StabilizePhysicalProperty();
    PatternPhysicalProperty::Copy(read);
    return true;
}

bool Fabric::SavePhysicalForFAB(FILE* stream) const
{
    return stream && WriteString(stream, GetPhysicalPropertyName()) &&
           WriteValue(stream, static_cast<std::int32_t>(m_enFabricType)) &&
           WriteFloats(stream,
                       {m_fDensity, m_fSuK, m_fSvK, m_fHK, m_fBuK, m_fBvK, m_fIDS, m_fBuLR, m_fBvLR,
                        m_fFriction, m_fBucklingStiffnessU, m_fBucklingStiffnessV, m_fThickness}) &&
           WriteCurve(stream, m_listNonlinearSuK) && WriteCurve(stream, m_listNonlinearSvK) &&
           WriteCurve(stream, m_listNonlinearHK);
}

bool Fabric::Load(FILE* stream, const QString&, unsigned int version)
{
    Initialize();
    // As the old binary data file: the legacy garment record holds the colourway block
    // of its time before the physical block.
    static_cast<void>(stream);
    ReportShortRecord(
        QStringLiteral("legacy garment fabric record of version %1 is not read").arg(version));
    return false;
}

bool Fabric::LoadPhysical(FILE* stream, unsigned int version)
{
    if (!stream)
        return false;
    PatternPhysicalProperty read = GetPatternPhysicalProperty();
    QString name;
    bool whole = ReadPhysicalBlockHead(stream, version >= 225, read, name);
    if (whole && version >= 266)
        whole = ReadValue(stream, read.m_fThickness);
    if (whole && version <= 206)
        whole = ReadValue(stream, read.m_fPressure);
    if (!whole) {
        ReportShortRecord(QStringLiteral("garment physical block of version %1").arg(version));
        return false;
    }
    read.SetPhysicalPropertyName(name);
    PatternPhysicalProperty::Copy(read);
    return true;
}

void Fabric::SaveMetaData(QXmlStreamWriter& writer,
                          std::map<std::shared_ptr<Fabric>, QString>& elementNames,
                          std::vector<QString>& usedNames)
{
    const QString& name = GetPhysicalPropertyName();
    int count = 0;
    for (const QString& used : usedNames) {
        if (used.compare(name, Qt::CaseInsensitive) == 0)
            ++count;
    }
    const QString written = name + QLatin1Char('_') + QString::number(count);
    auto number = [](float value) { return QString::number(double(value), 'g', 6); };
    writer.writeStartElement(QStringLiteral("PhysicalProperty"));
    writer.writeAttribute(QStringLiteral("PhysicalPropertyName"), written);
    for (const MetaDataField& field : kMetaDataFields)
        writer.writeAttribute(QLatin1String(field.label), number(this->*field.value));
    writer.writeEndElement();
    if (const std::shared_ptr<Fabric> self = GetPtr())
        elementNames[self] = written;
    usedNames.push_back(name);
}

} // namespace Tessaline
