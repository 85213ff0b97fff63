#include "avatar/Arrangement.h"

#include "core/text/StringIO.h"
#include "registry/Library.h"

#include "mathsim/TSVariantMap.h"

#include <cstdint>

namespace Tessaline {

namespace {

constexpr unsigned int kFirstBinaryVersion = 50;
constexpr unsigned int kFirstMirrorTextVersion = 40;
constexpr unsigned int kLastVersionWithoutSpiral = 87;

template <typename T> bool Put(FILE* file, const T& value)
{
    return std::fwrite(&value, sizeof value, 1, file) == 1;
}

template <typename T> bool Get(FILE* file, T& value)
{
    return std::fread(&value, sizeof value, 1, file) == 1;
}

bool Contains(const QString& name, const char* mark)
{
    return name.contains(QLatin1String(mark), Qt::CaseInsensitive);
}

} // namespace

Arrangement::Arrangement()
{
    Initialize();
}

Arrangement::~Arrangement() = default;

void Arrangement::Initialize()
{
    SetElementType(ElementType::Arrangement);
    SetName(QStringLiteral("Arrangement Point"));
    m_PanName.clear();
    // Making a point must not bring a registry into being (every pattern piece holds one):
    // without a registry the point is curved, the registry's own default.
    m_Type = Library::HasInstance()
                 ? static_cast<ArrangementType>(Library::GetInstance()->GetDefaultArrangementType())
                 : CURVED;
    m_NormalizedArcLength = m_NormalizedHeight = m_Offset = m_Angle = 0.0f;
    m_bUpDownReverse = m_bLeftRightReverse = false;
    m_SpiralType = 1;
    m_bMouseOver = false;
}

bool Arrangement::IsSymmetricPointByName(const Arrangement& a, const Arrangement& b)
{
    const QString name = a.GetName();
    const char* twinMark = nullptr;
    if (Contains(name, "_R"))
        twinMark = "_L";
    else if (Contains(name, "_L"))
        twinMark = "_R";
    else
        return false;
    const QString stem = name.left(name.size() - 2);
    return b.GetName().contains(stem, Qt::CaseInsensitive) && Contains(b.GetName(), twinMark);
}

bool Arrangement::Save(FILE* file)
{
    if (!file)
        return false;
    const std::int32_t type = m_Type;
    const std::uint8_t upDown = m_bUpDownReverse ? 1 : 0;
    const std::uint8_t leftRight = m_bLeftRightReverse ? 1 : 0;
    const std::uint32_t spiral = m_SpiralType;
    return WriteString(file, GetName()) && WriteString(file, m_PanName) && Put(file, type) &&
           Put(file, m_NormalizedArcLength) && Put(file, m_NormalizedHeight) &&
           Put(file, m_Offset) && Put(file, m_Angle) && Put(file, upDown) && Put(file, leftRight) &&
           Put(file, spiral);
}

bool Arrangement::LoadBinary(FILE* file, unsigned int version)
{
    QString name;
    std::int32_t type = 0;
    std::uint8_t upDown = 0, leftRight = 0;
    if (!ReadString(file, name) || !ReadString(file, m_PanName) || !Get(file, type) ||
        !Get(file, m_NormalizedArcLength) || !Get(file, m_NormalizedHeight) ||
        !Get(file, m_Offset) || !Get(file, m_Angle) || !Get(file, upDown) || !Get(file, leftRight))
        return false;
    SetName(name);
    m_Type = static_cast<ArrangementType>(type);
    m_bUpDownReverse = upDown != 0;
    m_bLeftRightReverse = leftRight != 0;
    if (version <= kLastVersionWithoutSpiral)
        return true;
    std::uint32_t spiral = 0;
    if (!Get(file, spiral))
        return false;
    m_SpiralType = spiral;
    return true;
}

bool Arrangement::LoadText(FILE* file, unsigned int version)
{
    QString name;
    GetString(file, name);
    GetString(file, m_PanName);
    SetName(name);
    int type = 0;
    if (std::fscanf(file, "%d %f %f %f %f", &type, &m_NormalizedArcLength, &m_NormalizedHeight,
                    &m_Offset, &m_Angle) != 5)
        return false;
    m_Type = static_cast<ArrangementType>(type);
    if (version >= kFirstMirrorTextVersion) {
        int upDown = 0, leftRight = 0;
        if (std::fscanf(file, " %d %d", &upDown, &leftRight) != 2)
            return false;
        m_bUpDownReverse = upDown != 0;
        m_bLeftRightReverse = leftRight != 0;
    }
    std::fscanf(file, "\n");
    return true;
}

bool Arrangement::Load(FILE* file, unsigned int version)
{
    if (!file)
        return false;
    return version >= kFirstBinaryVersion ? LoadBinary(file, version) : LoadText(file, version);
}

void Arrangement::SetArrangementPoint(const Arrangement& point)
{
    SetName(point.GetName());
    m_PanName = point.m_PanName;
    m_NormalizedArcLength = point.m_NormalizedArcLength;
    m_NormalizedHeight = point.m_NormalizedHeight;
    m_Offset = point.m_Offset;
    m_SpiralType = point.m_SpiralType;
}

void Arrangement::Save(TSVariantMap& map)
{
    WriteString(map, "qsName", GetName());
    WriteString(map, "qsPanName", m_PanName);
    map.addKeyVal("enType", int32_t(m_Type));
    map.addKeyVal("fNormalizedArcLength", m_NormalizedArcLength);
    map.addKeyVal("fNormalizedHeight", m_NormalizedHeight);
    map.addKeyVal("fOffset", m_Offset);
    map.addKeyVal("fAngle", m_Angle);
    map.addKeyVal("bUpDownReverse", m_bUpDownReverse);
    map.addKeyVal("bLeftRightReverse", m_bLeftRightReverse);
    map.addKeyVal("uiSpiralType", uint32_t(m_SpiralType));
}

void Arrangement::Load(const TSVariantMap& map)
{
    QString name = GetName();
    ReadString(map, "qsName", name);
    SetName(name);
    ReadString(map, "qsPanName", m_PanName);
    int32_t type = m_Type;
    if (map.toInt("enType", type) && (type == FLAT || type == CURVED))
        m_Type = ArrangementType(type);
    map.toFloat("fNormalizedArcLength", m_NormalizedArcLength);
    map.toFloat("fNormalizedHeight", m_NormalizedHeight);
    map.toFloat("fOffset", m_Offset);
    map.toFloat("fAngle", m_Angle);
    map.toBool("bUpDownReverse", m_bUpDownReverse);
    map.toBool("bLeftRightReverse", m_bLeftRightReverse);
    uint32_t spiral = m_SpiralType;
    if (map.toUInt("uiSpiralType", spiral))
        m_SpiralType = spiral;
}

} // namespace Tessaline
