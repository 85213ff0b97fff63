#include "annotation/CustomViewData.h"

#include "core/text/StringIO.h"
#include "mathsim/TSVariantMap.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>

namespace Tessaline {

namespace {

constexpr char kName[] = "qsName";
constexpr char kIcon[] = "iconData";
constexpr char kFov[] = "Fov";
constexpr char kMatrix[] = "Matrix";
constexpr char kShowResolutionGate[] = "ShowResolutionGate";
constexpr char kXFilmOffset[] = "m_XFilmOffset";
constexpr char kYFilmOffset[] = "m_YFilmOffset";
constexpr char kProjectionMode[] = "CameraProjectionMode";
constexpr char kMaxX[] = "MaxX";
constexpr char kMaxY[] = "MaxY";
constexpr char kNear[] = "Near";
constexpr char kFar[] = "Far";

} // namespace

CustomViewData::CustomViewData(const QString& name)
{
    Initialize();
    m_Name = name;
}

CustomViewData::~CustomViewData() = default;

void CustomViewData::Initialize()
{
    m_Name.clear();
    ClearData();
}

void CustomViewData::ClearData()
{
    m_Icon = QImage();
}

bool CustomViewData::SaveDataToPac(TSVariantMap& map) const
{
    SaveNameAndIcon(map);
    return true;
}

bool CustomViewData::SaveDataToProj(TSVariantMap& map) const
{
    SaveNameAndIcon(map);
    SaveCameraProperty(map);
    return true;
}

bool CustomViewData::LoadDataFromPac(const TSVariantMap& map)
{
    LoadNameAndIcon(map);
    LoadCameraProperty(map);
    return true;
}

bool CustomViewData::LoadDataFromProj(const TSVariantMap& map)
{
    return LoadDataFromPac(map);
}

void CustomViewData::SaveNameAndIcon(TSVariantMap& map) const
{
    WriteString(map, kName, m_Name);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    m_Icon.save(&buffer, "PNG");
    map.addKeyVal(kIcon, TSVariant(png.constData(), std::size_t(png.size())));
}

void CustomViewData::SaveCameraProperty(TSVariantMap& map) const
{
    map.addKeyVal(kFov, m_Fov);
    map.addKeyVal(kMatrix, m_TransformMatrix);
    map.addKeyVal(kShowResolutionGate, m_bShowResolutionGate);
    map.addKeyVal(kXFilmOffset, m_XFilmOffset);
    map.addKeyVal(kYFilmOffset, m_YFilmOffset);
    map.addKeyVal(kProjectionMode, m_ProjectionMode);
    map.addKeyVal(kMaxX, m_MaxX);
    map.addKeyVal(kMaxY, m_MaxY);
    map.addKeyVal(kNear, m_Near);
    map.addKeyVal(kFar, m_Far);
}

void CustomViewData::LoadNameAndIcon(const TSVariantMap& map)
{
    ReadString(map, kName, m_Name);
    std::string bytes;
    if (map.toByteArray(kIcon, bytes) && !bytes.empty())
        m_Icon.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()), "PNG");
}

void CustomViewData::LoadCameraProperty(const TSVariantMap& map)
{
    map.toFloat(kFov, m_Fov);
    map.toMat4(kMatrix, m_TransformMatrix);
    map.toBool(kShowResolutionGate, m_bShowResolutionGate);
    map.toFloat(kXFilmOffset, m_XFilmOffset);
    map.toFloat(kYFilmOffset, m_YFilmOffset);
    // A stored mode that names no projection would leave the camera without one.
    CameraProjectionMode mode = m_ProjectionMode;
    if (map.toEnum(kProjectionMode, mode) && mode >= CAMERA_PERSPECTIVE && mode <= CAMERA_FRUSTUM)
        m_ProjectionMode = mode;
    map.toFloat(kMaxX, m_MaxX);
    map.toFloat(kMaxY, m_MaxY);
    map.toFloat(kNear, m_Near);
    map.toFloat(kFar, m_Far);
}

} // namespace Tessaline
