#include "fabric/PatternPhysicalProperty.h"

#include "core/text/StringIO.h"
#include "fabric/FabricBinaryIO.h"
#include "fileformat/TSFile.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QtDebug>

#include <cstdint>
#include <vector>

namespace Tessaline {

namespace {

using namespace FabricBinaryIO;

constexpr const char* kPropertyNameKey = "qsPhysicalPropertyName";
constexpr const char* kFabricTypeKey = "enFabricType";
constexpr const char* kRawDataKey = "mapRawData";

// The floats of the record in the order they are written.
struct FloatField {
    const char* key;
    float PhysicalProperty::*field;
};

constexpr FloatField kFloatFields[] = {
    {"fDensity", &PhysicalProperty::m_fDensity},
    {"fThickness", &PhysicalProperty::m_fThickness},
    {"fSuK", &PhysicalProperty::m_fSuK},
    {"fSvK", &PhysicalProperty::m_fSvK},
    {"fHK", &PhysicalProperty::m_fHK},
    {"fBuK", &PhysicalProperty::m_fBuK},
    {"fBvK", &PhysicalProperty::m_fBvK},
    {"fIDS", &PhysicalProperty::m_fIDS},
    {"fBuLR", &PhysicalProperty::m_fBuLR},
    {"fBvLR", &PhysicalProperty::m_fBvLR},
    {"fFriction", &PhysicalProperty::m_fFriction},
    {"fBucklingStiffnessU", &PhysicalProperty::m_fBucklingStiffnessU},
    {"fBucklingStiffnessV", &PhysicalProperty::m_fBucklingStiffnessV},
};

struct StretchCurve {
    const char* key;
    std::vector<NonlinearStiffness> PhysicalProperty::*curve;
};

constexpr StretchCurve kStretchCurves[] = {
    {"listNonlinearSuK", &PhysicalProperty::m_listNonlinearSuK},
    {"listNonlinearSvK", &PhysicalProperty::m_listNonlinearSvK},
    {"listNonlinearHK", &PhysicalProperty::m_listNonlinearHK},
};

struct BendingCurve {
    const char* key;
    std::vector<NonlinearBendingStiffness> PhysicalProperty::*curve;
};

constexpr BendingCurve kBendingCurves[] = {
    {"listNonlinearBuK", &PhysicalProperty::m_listNonlinearBuK},
    {"listNonlinearBvK", &PhysicalProperty::m_listNonlinearBvK},
};

template <typename Point> TSVariantList CurveToList(const std::vector<Point>& curve)
{
    TSVariantList list;
    for (const Point& point : curve) {
        TSVariantMap map;
        point.Save(map);
        list.appendVal(TSVariant(std::move(map)));
    }
    return list;
}

// A list element that is not a map leaves its point at the type's default.
template <typename Point>
void CurveFromMap(const TSVariantMap& map, const char* key, std::vector<Point>& curve)
{
    TSVariantList list;
    if (!map.toList(key, list))
        return;
    curve.assign(list.size(), Point());
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].type() == TSVariant::Map)
            curve[i].Load(list[i].toMap());
    }
}

// Binary values are stored in the machine's (little-endian) byte order.
bool ReadVersion(FILE* stream, bool isBinary, int& version)
{
    if (isBinary)
        return ReadValue(stream, version);
    return std::fscanf(stream, "Version: %d\n", &version) == 1;
}

// Sets both directions of a value that old versions store once.
void SetBoth(float& u, float& v, float value)
{
    u = value;
    v = value;
}

} // namespace

PatternPhysicalProperty::PatternPhysicalProperty()
    : m_PhysicalPropertyName(QStringLiteral("Default"))
{
}

PatternPhysicalProperty::~PatternPhysicalProperty() = default;

void PatternPhysicalProperty::Copy(const PatternPhysicalProperty& other)
{
    m_PhysicalPropertyName = other.m_PhysicalPropertyName;
    PhysicalProperty::Copy(other);
}

bool PatternPhysicalProperty::operator==(const PatternPhysicalProperty& other) const
{
    return PhysicalProperty::operator==(other);
}

void PatternPhysicalProperty::Save(TSVariantMap& map) const
{
    WriteString(map, kPropertyNameKey, m_PhysicalPropertyName);
    map.addKeyVal(kFabricTypeKey, static_cast<int32_t>(m_enFabricType));
    for (const FloatField& entry : kFloatFields)
        map.addKeyVal(entry.key, this->*entry.field);
    for (const StretchCurve& entry : kStretchCurves)
        map.addKeyVal(entry.key, CurveToList(this->*entry.curve));
    for (const BendingCurve& entry : kBendingCurves)
        map.addKeyVal(entry.key, CurveToList(this->*entry.curve));
    TSVariantMap raw;
    m_RawData.Save(raw);
    map.addKeyVal(kRawDataKey, std::move(raw));
}

void PatternPhysicalProperty::Load(const TSVariantMap& map)
{
    ReadString(map, kPropertyNameKey, m_PhysicalPropertyName);
    map.toEnum(kFabricTypeKey, m_enFabricType);
    for (const FloatField& entry : kFloatFields)
        map.toFloat(entry.key, this->*entry.field);
    for (const StretchCurve& entry : kStretchCurves)
        CurveFromMap(map, entry.key, this->*entry.curve);
    for (const BendingCurve& entry : kBendingCurves)
        CurveFromMap(map, entry.key, this->*entry.curve);
    TSVariantMap raw;
    if (map.toMap(kRawDataKey, raw))
        m_RawData.Load(raw);
    StabilizePhysicalProperty();
}

bool PatternPhysicalProperty::Load(FILE* stream, const QString& path, bool isBinary)
{
    if (!stream) {
        qWarning("PatternPhysicalProperty: no stream to read");
        return false;
    }
    // Read into a copy, so that a body that ends early changes nothing.
    PatternPhysicalProperty read(*this);
    int version = 0;
    bool whole = ReadVersion(stream, isBinary, version);
    if (whole)
        whole = version <= 3 ? read.LoadTextBody(stream, version)
                             : read.LoadBinaryBody(stream, version);
    if (!whole) {
        qWarning("PatternPhysicalProperty: the physical property record ends early");
        return false;
    }
    if (!path.isEmpty())
        read.m_PhysicalPropertyName = QFileInfo(path).fileName().chopped(4);
    *this = read;
    return true;
}

bool PatternPhysicalProperty::LoadTextBody(FILE* stream, int version)
{
    GetString(stream, m_PhysicalPropertyName);
    float v[11] = {};
    if (version <= 1) {
        if (std::fscanf(stream, " %f %f %f %f %f %f %f\n", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                        &v[6]) != 7)
            return false;
    } else {
        const int count = version == 2 ? 10 : 11;
        const char* format = version == 2 ? " %f %f %f %f %f %f %f %f %f %f|^^|"
                                          : " %f %f %f %f %f %f %f %f %f %f %f|^^|";
        if (std::fscanf(stream, format, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                        &v[8], &v[9], &v[10]) != count)
            return false;
    }
    m_fDensity = v[0];
    m_fSuK = v[1];
    m_fSvK = v[2];
    m_fHK = v[3];
    m_fBuK = v[4];
    m_fIDS = v[5];
    SetBoth(m_fBuLR, m_fBvLR, v[6]);
    if (version <= 1) {
        m_fBvK = m_fBuK;
        return true;
    }
    m_fFriction = v[7];
    SetBoth(m_fBucklingStiffnessU, m_fBucklingStiffnessV, v[8]);
    m_fBvK = v[9];
    if (version == 3)
        m_fPressure = v[10];
    return true;
}

bool PatternPhysicalProperty::LoadBinaryBody(FILE* stream, int version)
{
    if (!ReadString(stream, m_PhysicalPropertyName))
        return false;
    if (!ReadFloats(stream, {&m_fDensity, &m_fSuK, &m_fSvK, &m_fHK, &m_fBuK, &m_fIDS}))
        return false;
    float single = 0.0f;
    if (version > 5) {
        if (!ReadFloats(stream, {&m_fBuLR, &m_fBvLR, &m_fFriction, &m_fBucklingStiffnessU,
                                 &m_fBucklingStiffnessV}))
            return false;
    } else {
        if (!ReadValue(stream, single))
            return false;
        SetBoth(m_fBuLR, m_fBvLR, single);
        if (!ReadValue(stream, m_fFriction) || !ReadValue(stream, single))
            return false;
        SetBoth(m_fBucklingStiffnessU, m_fBucklingStiffnessV, single);
    }
    if (!ReadValue(stream, m_fBvK))
        return false;
    if (version == 4 && !ReadValue(stream, m_fPressure))
        return false;
    m_listNonlinearSuK.clear();
    m_listNonlinearSvK.clear();
    m_listNonlinearHK.clear();
    return true;
}

bool PatternPhysicalProperty::Load(const QString& path)
{
    {
        TSFile container(path, TSFILE_USING_FILEPOINTER, kPresetFileKind, QStringLiteral("r"));
        FILE* stream = nullptr;
        if (container.HasHeader())
            return container.GetFilePointer(&stream) && Load(stream, path, true);
    }
    FILE* stream = std::fopen(QFile::encodeName(path).constData(), "r");
    if (!stream)
        return false;
    const bool read = Load(stream, path, false);
    std::fclose(stream);
    return read;
}

} // namespace Tessaline
