#include "sewingstyle/SeamlineNormalMapProperty.h"

#include "core/files/ApplicationBundle.h"
#include "core/files/PuckeringImageTables.h"
#include "material/Texture.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"

namespace Tessaline {

namespace {

// The record's keys, in the order Save writes them.
constexpr const char* kSeamNormalTextureKey = "mapNormalTexture";
constexpr const char* kSeamNormalIntensityKey = "iSeamNormalIntensity";
constexpr const char* kSeamThicknessKey = "fSeamThickness";

constexpr int kDefaultSeamNormalIntensity = 10;
constexpr float kDefaultSeamThickness = 1.5f;

} // namespace

SeamlineNormalMapProperty::SeamlineNormalMapProperty()
{
    Initialize();
    Create();
}

SeamlineNormalMapProperty::~SeamlineNormalMapProperty()
{
    Clean();
}

SeamlineNormalMapProperty&
SeamlineNormalMapProperty::operator=(const SeamlineNormalMapProperty& other)
{
    if (this != &other)
        Copy(&other);
    return *this;
}

void SeamlineNormalMapProperty::Initialize()
{
    m_pSeamNormalTexture = nullptr;
    m_SeamNormalIntensity = kDefaultSeamNormalIntensity;
    m_fSeamThickness = kDefaultSeamThickness;
}

QString SeamlineNormalMapProperty::DefaultTexturePath()
{
    return GetExecutableFolderPath() + SEAM_ALLOWANCE_NORMALMAP_SOURCE_PATH[0];
}

Texture* SeamlineNormalMapProperty::FindOrCreateDefaultTexture()
{
    Library* library = Library::GetInstance();
    const QString path = DefaultTexturePath();
    if (Texture* found = library->GetTexture(path))
        return found;
    return library->CreateTexture(path, QString());
}

void SeamlineNormalMapProperty::Create()
{
    Texture* texture = FindOrCreateDefaultTexture();
    if (!texture)
        return;
    texture->SetTextureType(TEXTURE_TYPE_BASE_COLOR);
    m_pSeamNormalTexture = texture;
    texture->PlusRefer();
}

void SeamlineNormalMapProperty::Clean()
{
    DeleteSeamNormalTexture();
}

void SeamlineNormalMapProperty::DeleteSeamNormalTexture()
{
    if (!m_pSeamNormalTexture)
        return;
    Texture* held = m_pSeamNormalTexture;
    m_pSeamNormalTexture = nullptr;
    Library::GetInstance()->DeleteTexture(held);
}

void SeamlineNormalMapProperty::Copy(const SeamlineNormalMapProperty* other)
{
    Clean();
    if (!other)
        return;
    if (Texture* texture = FindOrCreateDefaultTexture()) {
        m_pSeamNormalTexture = texture;
        texture->PlusRefer();
    }
    m_SeamNormalIntensity = other->m_SeamNormalIntensity;
    m_fSeamThickness = other->m_fSeamThickness;
}

void SeamlineNormalMapProperty::SetSeamNormalTexture(Texture* t)
{
    // The new reference is taken before the old one goes: giving a texture back clears
    // every unreferenced texture of the registry, which would take a fresh t with it.
    if (t)
        t->PlusRefer();
    DeleteSeamNormalTexture();
    if (!t)
        return;
    t->SetTextureType(TEXTURE_TYPE_BASE_COLOR);
    m_pSeamNormalTexture = t;
}

void SeamlineNormalMapProperty::Save(TSVariantMap& map) const
{
    map.addKeyVal(kSeamNormalTextureKey, TSVariant(TSVariantMap()));
    map.addKeyVal(kSeamNormalIntensityKey, TSVariant(int32_t(m_SeamNormalIntensity)));
    map.addKeyVal(kSeamThicknessKey, TSVariant(m_fSeamThickness));
}

void SeamlineNormalMapProperty::Load(const TSVariantMap& map, const QString& /*folder*/,
                                     unsigned /*version*/)
{
    DeleteSeamNormalTexture();
    if (Texture* texture = FindOrCreateDefaultTexture()) {
        m_pSeamNormalTexture = texture;
        texture->PlusRefer();
    }
    int32_t intensity = m_SeamNormalIntensity;
    if (map.toInt(kSeamNormalIntensityKey, intensity))
        m_SeamNormalIntensity = intensity;
    map.toFloat(kSeamThicknessKey, m_fSeamThickness);
}

} // namespace Tessaline
