#include "sewingstyle/TopStitchStyleProperty.h"

#include "core/files/ApplicationBundle.h"
#include "fabric/Material2D.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"
#include "sewingstyle/MultiStitchProperty.h"
#include "sewingstyle/StitchProperty.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include <array>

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

TopStitchStyleProperty::~TopStitchStyleProperty()
{
    Clean();
}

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
    if (this != &other) {
        SetName(other.GetName());
        if (m_pMultiStitchProperty && other.m_pMultiStitchProperty)
            *m_pMultiStitchProperty = *other.m_pMultiStitchProperty;
        m_pListThumbnail.reset();
        if (other.m_pListThumbnail)
            m_pListThumbnail = std::make_unique<QPixmap>(*other.m_pListThumbnail);
    }
    m_bIsStitchObj = other.m_bIsStitchObj;
    m_bUseSameSpecification = other.m_bUseSameSpecification;
    m_bUseSameMaterial = other.m_bUseSameMaterial;
    return *this;
}

void TopStitchStyleProperty::SetTopStitchStyleProperty(const TopStitchStyleProperty* other)
{
    if (other)
        *this = *other;
}

bool TopStitchStyleProperty::operator==(const TopStitchStyleProperty& other) const
{
    return IsSameValueTo(other) && GetName() == other.GetName();
}

bool TopStitchStyleProperty::IsSameValueTo(const TopStitchStyleProperty& other) const
{
    if (!m_pMultiStitchProperty || !other.m_pMultiStitchProperty)
        return m_pMultiStitchProperty == other.m_pMultiStitchProperty;
    return !(*m_pMultiStitchProperty != *other.m_pMultiStitchProperty);
}

void TopStitchStyleProperty::SetMultiStitchProperty(const MultiStitchProperty* other)
{
    if (!m_pMultiStitchProperty)
        m_pMultiStitchProperty = std::make_unique<MultiStitchProperty>();
    if (other)
        *m_pMultiStitchProperty = *other;
}

void TopStitchStyleProperty::SetNameByProperty(QString name)
{
    SetName(name);
    Library* library = Library::GetInstance();
    library->RenewTopStitchStyleListWidgetName();
    library->RefreshRenderers();
}

int TopStitchStyleProperty::GetIndex()
{
    return Library::GetInstance()->GetTopStitchStylePropertyIndex(this);
}

const QPixmap* TopStitchStyleProperty::GetThumbnailImage(unsigned int colourway)
{
    Library* library = Library::GetInstance();
    const unsigned int current = library->GetCurrentCoordinationIndex();
    library->SetCurrentCoordination(colourway, false, false);
    UpdateThumbnailImage();
    library->SetCurrentCoordination(current, false, false);
    return m_pListThumbnail.get();
}

QString TopStitchStyleProperty::GetSSTBaseFilePath()
{
    return GetExecutableFolderPath() + QStringLiteral("Preset/DefaultImage/SST_base.png");
}

void TopStitchStyleProperty::UpdateThumbnailImage(bool /*rebuildStitchThumbnail*/)
{
    // A pixmap needs the GUI application; without one the style keeps no image.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        m_pListThumbnail.reset();
        return;
    }
    m_pListThumbnail = std::make_unique<QPixmap>(GetSSTBaseFilePath());
    // The stitches draw no thumbnail of their own yet, so nothing is painted over the base
    // image.
}

void TopStitchStyleProperty::Clean()
{
    m_pMultiStitchProperty.reset();
    m_pListThumbnail.reset();
    SetFlagDefaults();
}

void TopStitchStyleProperty::Initialize()
{
    SetName(QStringLiteral("TopStitchStyleProperty"));
    SetElementType(kElementType);
    UpdateThumbnailImage(false);
    m_pMultiStitchProperty.reset();
    m_TemporaryIndexForSave = 0;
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
    UpdateThumbnailImage(true);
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
    // Styles of the sequential record are texture styles without apply-to-all choices.
    m_bIsStitchObj = false;
    m_bUseSameSpecification = false;
    m_bUseSameMaterial = false;
    return version > kLastSeamAllowanceBlockVersion;
}

namespace {

// The preset offsets of the offset list after "N/A": fractions of an inch.
struct InchFraction {
    int numerator;
    int denominator;
    const char* text;
};

constexpr std::array<InchFraction, 12> kPresetOffsets = {{
    {0, 1, "0"},
    {1, 32, "1/32"},
    {1, 16, "1/16"},
    {1, 8, "1/8"},
    {3, 16, "3/16"},
    {1, 4, "1/4"},
    {5, 16, "5/16"},
    {3, 8, "3/8"},
    {1, 2, "1/2"},
    {5, 8, "5/8"},
    {3, 4, "3/4"},
    {1, 1, "1"},
}};

constexpr int kStitchCountChoices = 5;

} // namespace

double ConvertInchToMM(int numerator, int denominator)
{
    if (denominator == 0)
        return -1.0;
    return double(numerator) * 25.4 / double(denominator);
}

QStringList TopStitchStyleProperty::GetTopStitchModelTypeList()
{
    return {QStringLiteral("OBJ"), QStringLiteral("Texture")};
}

void TopStitchStyleProperty::SetOffset(float offset)
{
    if (m_pMultiStitchProperty)
        m_pMultiStitchProperty->SetOffsetInSystemUnit(Library::GetInstance()->ToSystemUnit(offset));
}

float TopStitchStyleProperty::GetOffsetForUI() const
{
    return m_pMultiStitchProperty ? Library::GetInstance()->ToDisplayUnit(
                                        m_pMultiStitchProperty->GetOffsetInSystemUnit())
                                  : 0.0f;
}

float TopStitchStyleProperty::GetOffsetInSystemUnit() const
{
    return m_pMultiStitchProperty ? m_pMultiStitchProperty->GetOffsetInSystemUnit() : 0.0f;
}

QStringList TopStitchStyleProperty::GetStitchOffsetList()
{
    QStringList list{QStringLiteral("N/A")};
    for (const InchFraction& offset : kPresetOffsets)
        list << QString::fromLatin1(offset.text) + QLatin1Char('"');
    return list;
}

void TopStitchStyleProperty::SetStitchOffset(int index)
{
    if (!m_pMultiStitchProperty)
        return;
    m_pMultiStitchProperty->SetStitchOffset(index);
    if (index == 0)
        return;
    float millimetres = 0.0f;
    if (index >= 1 && index <= int(kPresetOffsets.size())) {
        const InchFraction& preset = kPresetOffsets[size_t(index - 1)];
        millimetres = float(ConvertInchToMM(preset.numerator, preset.denominator));
    }
    SetOffset(Library::GetInstance()->ToDisplayUnit(millimetres));
}

int TopStitchStyleProperty::GetStitchOffset() const
{
    return m_pMultiStitchProperty ? m_pMultiStitchProperty->GetStitchOffset() : -1;
}

QStringList TopStitchStyleProperty::GetStitchCountList()
{
    QStringList list;
    for (int count = 1; count <= kStitchCountChoices; ++count)
        list << QString::number(count);
    return list;
}

void TopStitchStyleProperty::SetStitchCount(int index)
{
    if (m_pMultiStitchProperty)
        m_pMultiStitchProperty->SetStitchCount(index + 1);
}

int TopStitchStyleProperty::GetStitchCount() const
{
    return m_pMultiStitchProperty ? m_pMultiStitchProperty->GetStitchCount() - 1 : 0;
}

int TopStitchStyleProperty::GetUsingStitchNumber() const
{
    if (!m_pMultiStitchProperty)
        return 0;
    int used = 0;
    for (int slot = 0; slot < MultiStitchProperty::kSlotCount; ++slot) {
        const StitchProperty* stitch = m_pMultiStitchProperty->GetStitchPropertyListItem(slot);
        if (stitch && stitch->IsEnable())
            ++used;
    }
    return used;
}

} // namespace Tessaline
