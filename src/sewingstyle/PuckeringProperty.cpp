#include "sewingstyle/PuckeringProperty.h"

#include "core/text/StringIO.h"
#include "mathsim/TSVariantMap.h"

namespace Tessaline {

PuckeringProperty::PuckeringProperty()
{
    Initialize();
    Create(QString());
}

PuckeringProperty::PuckeringProperty(const QString& sourcePath)
{
    Initialize();
    Create(sourcePath);
}

// A copy is a new style (new identity) with the other's values.
PuckeringProperty::PuckeringProperty(const PuckeringProperty& other) : Element()
{
    Initialize();
    Create(QString());
    *this = other;
}

PuckeringProperty::~PuckeringProperty() = default;

PuckeringProperty& PuckeringProperty::operator=(const PuckeringProperty& other)
{
    if (this == &other)
        return *this;
    m_SourcePath = other.m_SourcePath;
    m_enRenderType = other.m_enRenderType;
    return *this;
}

bool PuckeringProperty::operator==(const PuckeringProperty& other) const
{
    return m_SourcePath == other.m_SourcePath && m_enRenderType == other.m_enRenderType;
}

void PuckeringProperty::Initialize()
{
    SetName(QStringLiteral("PuckeringProperty"));
    m_SourcePath.clear();
    m_enRenderType = PrintOverlayRenderType(0);
}

void PuckeringProperty::Create(const QString& sourcePath)
{
    SetName(sourcePath);
    m_SourcePath = sourcePath;
    SetDefaultName(QStringLiteral("Default Puckering"));
    SetNamePrefix(QStringLiteral("Puckering"));
    SetExtraText(QString(""));
    SetElementType(kElementType);
    SetReferred(false);
}

void PuckeringProperty::Reset()
{
    // The first preset choice; without a preset list its preset type is "no preset
    // image", whose source path is empty.
    m_SourcePath.clear();
}

bool PuckeringProperty::LoadFile(QString /*path*/)
{
    // The preset-file reader is not built yet: nothing is loaded, and the caller is told.
    return false;
}

namespace {

// The record's keys, in the order Save writes them. Named apart from the top-stitch
// style's keys, which the unity build compiles in the same unit.
constexpr const char* kPuckeringElement = "mapElement";
constexpr const char* kPuckeringSourceFilePath = "qsPuckeringSourceFilePath";
constexpr const char* kPuckeringRenderType = "enRenderType";
constexpr const char* kPuckeringVersion = "iVersion";

} // namespace

void PuckeringProperty::Save(TSVariantMap& map)
{
    TSVariantMap element;
    Element::Save(element);
    map.addKeyVal(kPuckeringElement, TSVariant(std::move(element)));
    WriteString(map, kPuckeringSourceFilePath, m_SourcePath);
    map.addKeyVal(kPuckeringRenderType, TSVariant(m_enRenderType));
    map.addKeyVal(kPuckeringVersion, TSVariant(int32_t(1)));
}

void PuckeringProperty::Load(const TSVariantMap& map, const QString& /*folder*/,
                             unsigned int version)
{
    TSVariantMap element;
    if (map.toMap(kPuckeringElement, element))
        Element::Load(element, version);
    ReadString(map, kPuckeringSourceFilePath, m_SourcePath);
    // Taken only when stored as an integer.
    map.toEnum(kPuckeringRenderType, m_enRenderType);
}

} // namespace Tessaline
