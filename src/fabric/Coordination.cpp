#include "fabric/Coordination.h"

#include "core/image/ImageRecord.h"
#include "core/text/StringIO.h"
#include "fabric/ColorwayInfo.h"
#include "fabric/Fabric.h"
#include "fabric/FabricLibrary.h"
#include "fabric/Material2D.h"
#include "gui/MainFrameBase.h"
#include "material/FaceMaterial.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"

#include <QtCore/QSize>
#include <QtGui/QPixmap>

#include <memory>

namespace Tessaline {

namespace {

const char* const kColourwayNameKey = "qsName";
const char* const kColourwayMainColorKey = "v4MainColor";
const char* const kDefaultCoordinationElementName = "Coordination";

// The six thumbnails of a colourway, in stored order: the camera direction, zoom and show
// state set before each capture, and the key it is stored under.
struct ThumbnailView {
    int direction;
    int zoom;
    unsigned int showState;
    const char* key;
};

constexpr ThumbnailView kThumbnailViews[] = {
    {0, 2, 3581, "mapFrontImage"},      {5, 2, 3581, "mapLeftImage"},
    {1, 2, 3581, "mapBackImage"},       {0, 1, 3580, "mapFrontAvatarImage"},
    {5, 1, 3580, "mapLeftAvatarImage"}, {1, 1, 3580, "mapBackAvatarImage"},
};

constexpr int kThumbnailCount = static_cast<int>(sizeof kThumbnailViews / sizeof *kThumbnailViews);
constexpr int kThumbnailSide = 500;

// The mean of the picture's pixels, each channel as a fraction of 1.
vec4 MeanColour(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    double sum[4] = {0.0, 0.0, 0.0, 0.0};
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            sum[0] += qRed(line[x]) / 255.0;
            sum[1] += qGreen(line[x]) / 255.0;
            sum[2] += qBlue(line[x]) / 255.0;
            sum[3] += qAlpha(line[x]) / 255.0;
        }
    }
    const double count = static_cast<double>(image.width()) * image.height();
    return vec4(float(sum[0] / count), float(sum[1] / count), float(sum[2] / count),
                float(sum[3] / count));
}

} // namespace

Coordination::Coordination(const QString& name, const QImage& snapshot)
{
    Initialize();
    SetName(name);
    m_SnapShot = snapshot;
    m_Index = Library::GetInstance()->GetColorWayCount();
}

Coordination::Coordination(const Coordination& other) : Element(other)
{
    *this = other;
}

Coordination& Coordination::operator=(const Coordination& other)
{
    if (this == &other)
        return *this;
    Element::operator=(other);
    m_FabricInfoList = other.m_FabricInfoList;
    m_PrintTextureInfoList = other.m_PrintTextureInfoList;
    m_ButtonHeadInfoList = other.m_ButtonHeadInfoList;
    m_ButtonHoleInfoList = other.m_ButtonHoleInfoList;
    m_TopStitchMaterialList = other.m_TopStitchMaterialList;
    m_StitchInfoList = other.m_StitchInfoList;
    m_ZipperTapeInfoList = other.m_ZipperTapeInfoList;
    m_ZipperSliderMaterialList = other.m_ZipperSliderMaterialList;
    m_ZipperPullerMaterialList = other.m_ZipperPullerMaterialList;
    m_GrainLineInfoList = other.m_GrainLineInfoList;
    m_TrimObjectInfoList = other.m_TrimObjectInfoList;
    m_Index = other.m_Index;
    m_SnapShot = other.m_SnapShot;
    m_MainColor = other.m_MainColor;
    m_ThumbnailImageList = other.m_ThumbnailImageList;
    return *this;
}

Coordination::~Coordination() = default;

void Coordination::Initialize()
{
    SetElementType(ElementType::Coordination);
    SetName(QString::fromLatin1(kDefaultCoordinationElementName));
    Delete();
    m_Index = 0;
    m_MainColor = vec4(-1.0f, -1.0f, -1.0f, 1.0f);
}

void Coordination::Delete()
{
    m_FabricInfoList.clear();
    m_PrintTextureInfoList.clear();
    m_ButtonHeadInfoList.clear();
    m_ButtonHoleInfoList.clear();
    m_TopStitchMaterialList.clear();
    m_StitchInfoList.clear();
    m_ZipperTapeInfoList.clear();
    m_ZipperSliderMaterialList.clear();
    m_ZipperPullerMaterialList.clear();
    m_GrainLineInfoList.clear();
    m_TrimObjectInfoList.clear();
    m_ThumbnailImageList.clear();
    m_SnapShot = QImage();
}

void Coordination::Select()
{
    Element::Select();
    Library::GetInstance()->SetCurrentCoordination(m_Index, true, true);
}

QImage Coordination::GetThumbanaiIImage(int i) const
{
    if (i < 0 || i >= static_cast<int>(m_ThumbnailImageList.size()))
        return QImage();
    return m_ThumbnailImageList[static_cast<std::size_t>(i)];
}

void Coordination::UpdateMainColor()
{
    if (m_MainColor.x >= 0.0f && m_MainColor.y >= 0.0f && m_MainColor.z >= 0.0f)
        return;
    FabricLibrary fabrics;
    Library::GetInstance()->GetCurrentFabricList(fabrics);
    for (std::size_t j = 0; j < fabrics.size() && j < m_FabricInfoList.size(); ++j) {
        const ColorwayInfo* entry = m_FabricInfoList[j].get();
        if (!fabrics[j] || !fabrics[j]->IsReferred() || !entry)
            continue;
        const FaceMaterial* front = entry->GetMaterial2D()->GetFaceMaterial(MATERIAL_FACE_FRONT);
        if (front && !front->GetThumbnailImage().isNull())
            m_MainColor = MeanColour(front->GetThumbnailImage());
    }
}

bool Coordination::Save(FILE* file)
{
    return Element::Save(file);
}

bool Coordination::Load(FILE* file, unsigned int version)
{
    return Element::Load(file, version);
}

void Coordination::Save(TSVariantMap& map)
{
    WriteString(map, kColourwayNameKey, GetName());
    map.addKeyVal(kColourwayMainColorKey, m_MainColor);
    Library* library = Library::GetInstance();
    MainFrameBase* mainFrame = library->GetMainFrameBase();
    if (!mainFrame)
        return;
    library->SetCurrentCoordination(m_Index, false, false);
    const QSize size(kThumbnailSide, kThumbnailSide);
    for (const ThumbnailView& view : kThumbnailViews) {
        mainFrame->SetCameraTransformationAndShowState3D(
            static_cast<CameraDirection>(view.direction),
            static_cast<ZoomExtentsAllType>(view.zoom), view.showState);
        SaveThumbnailAsNewMapkey(map, QString::fromLatin1(view.key), size, false);
    }
}

void Coordination::SaveThumbnailAsNewMapkey(TSVariantMap& map, const QString& key,
                                            const QSize& size, bool)
{
    MainFrameBase* mainFrame = Library::GetInstance()->GetMainFrameBase();
    std::unique_ptr<QPixmap> capture(mainFrame ? mainFrame->CaptureScreenForThumbnail(size, false)
                                               : nullptr);
    if (!capture)
        return;
    const QImage image = capture->toImage();
    if (image.isNull())
        return;
    TSVariantMap record;
    WriteImage(record, image, false);
    map.addKeyVal(key.toStdString(), std::move(record));
}

QImage Coordination::LoadThumbnailImage(const TSVariantMap& map, const QString& key)
{
    TSVariantMap record;
    QImage image;
    if (map.toMap(key.toStdString(), record))
        ReadImage(record, image, false);
    return image;
}

void Coordination::Load(const TSVariantMap& map, unsigned int)
{
    QString name = GetName();
    ReadString(map, kColourwayNameKey, name);
    SetName(name);
    map.toVec4(kColourwayMainColorKey, m_MainColor);
    m_ThumbnailImageList.clear();
    QImage single;
    if (ReadImage(map, single, false)) {
        m_ThumbnailImageList.assign(kThumbnailCount, QImage());
        m_ThumbnailImageList.front() = single;
        return;
    }
    for (const ThumbnailView& view : kThumbnailViews)
        m_ThumbnailImageList.push_back(LoadThumbnailImage(map, QString::fromLatin1(view.key)));
}

} // namespace Tessaline
