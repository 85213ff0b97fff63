#include "sewingstyle/TopStitchStyleProperty.h"

#include "fabric/Material2D.h"
#include "mathsim/TSVariantMap.h"
#include "sewingstyle/MultiStitchProperty.h"
#include "sewingstyle/StitchProperty.h"

namespace Tessaline {

TopStitchStyleProperty::TopStitchStyleProperty()
{
    Initialize();
    Create(QString());
}

TopStitchStyleProperty::TopStitchStyleProperty(const QString& name)
{
    Initialize();
    Create(name);
}

// A copy is a new style (new identity) that takes the other's name and values.
TopStitchStyleProperty::TopStitchStyleProperty(const TopStitchStyleProperty& other) : Element()
{
    Initialize();
    Create(QString());
    *this = other;
}

TopStitchStyleProperty::~TopStitchStyleProperty() = default;

Material2D* TopStitchStyleProperty::GetMaterial2D(int kind, unsigned int colourway) const
{
    const StitchProperty* const stitch =
        m_pMultiStitchProperty ? m_pMultiStitchProperty->GetStitchPropertyListItem(kind) : nullptr;
    return stitch ? stitch->GetMaterial2D(colourway) : nullptr;
}

Material2D* TopStitchStyleProperty::GetMaterial2D(int kind) const
{
    const StitchProperty* const stitch =
        m_pMultiStitchProperty ? m_pMultiStitchProperty->GetStitchPropertyListItem(kind) : nullptr;
    return stitch ? stitch->GetMaterial2D() : nullptr;
}

TopStitchStyleProperty& TopStitchStyleProperty::operator=(const TopStitchStyleProperty& other)
{
    if (this == &other)
        return *this;
    SetName(other.GetName());
    if (m_pMultiStitchProperty && other.m_pMultiStitchProperty)
        m_pMultiStitchProperty->SetMultiStitchPresetName(
            other.m_pMultiStitchProperty->GetMultiStitchPresetName());
    m_bIsStitchObj = other.m_bIsStitchObj;
    m_bUseSameSpecification = other.m_bUseSameSpecification;
    m_bUseSameMaterial = other.m_bUseSameMaterial;
    return *this;
}

bool TopStitchStyleProperty::operator==(const TopStitchStyleProperty& other) const
{
    // The style's value is its multi-stitch settings, which are not held yet; the name
    // is compared as always.
    return GetName() == other.GetName();
}

void TopStitchStyleProperty::Initialize()
{
    SetName(QStringLiteral("TopStitchStyleProperty"));
    SetElementType(kElementType);
    SetFlagDefaults();
}

void TopStitchStyleProperty::Create(const QString& name)
{
    SetName(name.isEmpty() ? QStringLiteral("Topstitch") : name);
    SetDefaultName(QStringLiteral("Default Topstitch"));
    SetNamePrefix(QStringLiteral("Topstitch"));
    SetExtraText(QString(""));
    SetElementType(kElementType);
    SetReferred(false);
    m_pMultiStitchProperty = std::make_unique<MultiStitchProperty>();
    SetFlagDefaults();
}

void TopStitchStyleProperty::Reset()
{
    SetFlagDefaults();
}

bool TopStitchStyleProperty::LoadFile(QString /*path*/)
{
    // The preset-file reader is not built yet: nothing is loaded, and the caller is told.
    return false;
}

void TopStitchStyleProperty::SetFlagDefaults()
{
    m_bIsStitchObj = true;
    m_bUseSameSpecification = false;
    m_bUseSameMaterial = false;
}

namespace {

// The record's keys, in the order Save writes them.
constexpr const char* kElement = "mapElement";
constexpr const char* kIsStitchObj = "bIsStitchObj";
constexpr const char* kUseSameSpecification = "bUseSameSpecification";
constexpr const char* kUseSameMaterial = "bUseSameMaterial";
constexpr const char* kUseStitchDistance = "bUseStitchDistance";
// Older records' names of the two flags; read only.
constexpr const char* kApplyTransformationToAllTopstitches = "bApplyTransformationToAllTopstitches";
constexpr const char* kApplyMaterialToAllTopstitches = "bApplyMaterialToAllTopstitches";

// The last version whose sequential record carries the old seam-allowance block.
constexpr unsigned int kLastSeamAllowanceBlockVersion = 261;

} // namespace

void TopStitchStyleProperty::Save(TSVariantMap& map)
{
    TSVariantMap element;
    Element::Save(element);
    map.addKeyVal(kElement, TSVariant(std::move(element)));
    map.addKeyVal(kIsStitchObj, TSVariant(m_bIsStitchObj));
    map.addKeyVal(kUseSameSpecification, TSVariant(m_bUseSameSpecification));
    map.addKeyVal(kUseSameMaterial, TSVariant(m_bUseSameMaterial));
    map.addKeyVal(kUseStitchDistance, TSVariant(true));
}

void TopStitchStyleProperty::Load(const TSVariantMap& map, const QString& /*folder*/,
                                  unsigned int version)
{
    TSVariantMap element;
    if (map.toMap(kElement, element))
        Element::Load(element, version);
    m_bIsStitchObj = true;
    map.toBool(kIsStitchObj, m_bIsStitchObj);
    map.toBool(kUseSameSpecification, m_bUseSameSpecification);
    map.toBool(kUseSameMaterial, m_bUseSameMaterial);
    if (!m_bUseSameSpecification)
        map.toBool(kApplyTransformationToAllTopstitches, m_bUseSameSpecification);
    if (!m_bUseSameMaterial)
        map.toBool(kApplyMaterialToAllTopstitches, m_bUseSameMaterial);
}

bool TopStitchStyleProperty::Load(FILE* file, const QString& /*folder*/, unsigned int version)
{
    if (!Element::Load(file, version))
        return false;
    return version > kLastSeamAllowanceBlockVersion;
}

} // namespace Tessaline
