#include "fabric/FabricShape2D.h"

#include "cloth/ClothController.h"
#include "core/geometry/Geometry2DUtility.h"
#include "core/system/Assertion.h"
#include "fabric/Fabric.h"
#include "fabric/FabricLibrary.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "render/MatShape.h"

namespace Tessaline {

namespace {

constexpr const char* kFabricShapeFile = "fabric/FabricShape2D.cpp";

// The record's keys, in the order they are written.
constexpr const char* kFabricIndex = "iFabricIndex";
constexpr const char* kGrainLineInfoList = "listGrainLineInfo";
constexpr const char* kPrivateFabric = "mapFabric";
constexpr const char* kMesh2D = "mapMesh2D";
constexpr const char* kMinCornerRatio = "v2minCornerRatio";
constexpr const char* kMaxCornerRatio = "v2maxCornerRatio";
constexpr const char* kBoxLength = "v2Boxlength";

// The names of the private fabrics of print textures and button styles.
constexpr const char* kPrintTextureFabricName = "PT_FABRIC";
constexpr const char* kButtonStyleFabricName = "BTN_FABRIC";

// A stored fabric index: written signed, accepted unsigned as well.
bool ReadFabricIndex(const TSVariantMap& map, uint32_t& index)
{
    int32_t signedIndex = 0;
    if (map.toInt(kFabricIndex, signedIndex)) {
        index = uint32_t(signedIndex);
        return signedIndex >= 0;
    }
    return map.toUInt(kFabricIndex, index);
}

} // namespace

FabricShape2D::FabricShape2D() : FabricShape2D(false, false, false, false) {}

FabricShape2D::FabricShape2D(bool printTexture, bool buttonStyle, bool buttonHead, bool buttonHole)
{
    Create(printTexture, buttonStyle, buttonHead, buttonHole);
}

FabricShape2D::~FabricShape2D()
{
    m_pMatShape = nullptr;
    m_UnifiedUVs.reset();
    m_pFabric.reset();
}

void FabricShape2D::Initialize()
{
    m_pFabric.reset();
    m_pMatShape = nullptr;
    m_UnifiedUVs.reset();
    m_bPrintTexture = m_bButtonStyle = m_bButtonHead = m_bZipper = m_bButtonHole = false;
    m_fDefaultTexAngle = 0.0f;
}

void FabricShape2D::Create(bool printTexture, bool buttonStyle, bool buttonHead, bool buttonHole)
{
    Initialize();
    m_bPrintTexture = printTexture;
    m_bButtonStyle = buttonStyle;
    m_bButtonHead = buttonHead;
    m_bButtonHole = buttonHole;
    // Private fabrics are stored directly: they reach no simulation.
    if (printTexture && !buttonHole) {
        m_pFabric = std::make_shared<Fabric>(QString::fromLatin1(kPrintTextureFabricName), false,
                                             false, true, buttonStyle);
    } else if (buttonStyle) {
        m_pFabric = std::make_shared<Fabric>(QString::fromLatin1(kButtonStyleFabricName), false,
                                             false, false, true);
    } else if (!printTexture && !buttonHead && Library::HasInstance()) {
        if (std::shared_ptr<Fabric> current = Library::GetInstance()->GetCurrentFabric())
            SetFabric(current);
    }
    if (Library::HasInstance())
        Library::GetInstance()->UpdateColorWayRelatedGrainLineInfo();
}

// ---- fabric ----

void FabricShape2D::SetFabric(const std::shared_ptr<Fabric>& fabric)
{
    tsAssert(fabric != nullptr, kFabricShapeFile, __LINE__);
    if (!fabric)
        return;
    m_pFabric = fabric;
    if (m_bPrintTexture || m_bButtonStyle || !Library::HasInstance())
        return;
    // The running simulation takes the new fabric's physics at once.
    auto* pattern = dynamic_cast<Pattern*>(this);
    ClothController* controller = Library::GetInstance()->GetClothController();
    if (pattern && controller && controller->IsDeforTessalCreated())
        pattern->UpdatePhysicalProperty();
}

unsigned int FabricShape2D::GetFabricIndex() const
{
    if (!m_pFabric || !Library::HasInstance())
        return FabricLibrary::kNotFound;
    return m_pFabric->GetIndex();
}

// ---- materials and the render shape ----

Material* FabricShape2D::GetMaterial(const MaterialFaceType& face)
{
    std::shared_ptr<Fabric> fabric = GetFabric();
    return fabric ? fabric->GetMaterial(face) : nullptr;
}

const Material* FabricShape2D::GetConstMaterial(const MaterialFaceType& face) const
{
    std::shared_ptr<Fabric> fabric = GetFabric();
    return fabric ? fabric->GetMaterial(face) : nullptr;
}

MatMesh* FabricShape2D::GetMatMesh(const MaterialFaceType& face)
{
    return m_pMatShape ? m_pMatShape->GetMatMesh(face) : nullptr;
}

// ---- opacity and weight ----

float FabricShape2D::GetAlpha()
{
    std::shared_ptr<Fabric> fabric = GetFabric();
    return fabric ? fabric->GetAlpha() : 0.0f;
}

void FabricShape2D::SetAlpha(float alpha)
{
    if (std::shared_ptr<Fabric> fabric = GetFabric())
        fabric->SetAlpha(alpha);
}

void FabricShape2D::GetAlpha(std::vector<float>& alphas)
{
    if (std::shared_ptr<Fabric> fabric = GetFabric())
        fabric->GetAlpha(alphas);
    else
        alphas.assign(3, 1.0f);
}

void FabricShape2D::SetAlpha(const std::vector<float>& alphas)
{
    if (std::shared_ptr<Fabric> fabric = GetFabric())
        fabric->SetAlpha(alphas);
}

float FabricShape2D::GetWeight() const
{
    std::shared_ptr<Fabric> fabric = GetFabric();
    // A shape without triangles weighs nothing (the mesh area never reports below 1e-5).
    return fabric && GetTriangleCount2D() != 0 ? fabric->GetDensity() * GetArea() : 0.0f;
}

bool FabricShape2D::SetWeight(float weight)
{
    std::shared_ptr<Fabric> fabric = GetFabric();
    const float area = GetArea();
    // Without triangles there is no area to spread the weight over.
    if (!fabric || GetTriangleCount2D() == 0 || !(area > 0.0f))
        return false;
    fabric->SetDensity(weight / area);
    return true;
}

// ---- kinds and selection ----

void FabricShape2D::GetSelectedBrother(std::vector<FabricShape2D*>& out)
{
    Transformer* const parent = GetParent();
    if (!parent)
        return;
    out.clear();
    for (Transformer* child : parent->GetChildren()) {
        auto* shape = dynamic_cast<FabricShape2D*>(child);
        if (shape && shape->IsSelected())
            out.push_back(shape);
    }
}

void FabricShape2D::SetCornerRatios(const vec2& min, const vec2& max, const vec2& boxLength)
{
    m_MinCornerRatio = min;
    m_MaxCornerRatio = max;
    m_BoxLength = boxLength;
}

void FabricShape2D::SetTextureInitInfo(const MaterialFaceType&, Texture*) {}
void FabricShape2D::UpdateNormalizedTextureCoord(const MaterialFaceType&) {}
void FabricShape2D::UpdateTextuerCoordOfCurrentFace() {}
void FabricShape2D::LoadTexture(Texture*) {}
void FabricShape2D::UpdateTexCoordOnMatMesh(const MaterialFaceType&) {}

vec2* FabricShape2D::ComputeTextureCoord(const MaterialFaceType&)
{
    return nullptr;
}

void FabricShape2D::GetImageSet(std::set<Image*>& images) const
{
    if (m_pFabric)
        m_pFabric->GetImageSet(images);
}

// ---- the record ----

void FabricShape2D::Save(TSVariantMap& map)
{
    Shape2D::Save(map);
    if (SavesFabricIndex() && Library::HasInstance()) {
        // The fabric's place in the fabric list the garment writer saved last, which the
        // reader offsets by the fabrics already in its library.
        const FabricLibrary& saved = Library::GetInstance()->GetSaveFabricList();
        map.addKeyVal(kFabricIndex, static_cast<int32_t>(saved.GetIndex(m_pFabric)));
    }
    TSVariantList placements;
    GrainLineInfoList::Save(placements);
    map.addKeyVal(kGrainLineInfoList, std::move(placements));
    TSVariantMap mesh;
    Mesh2D::Save(mesh, true);
    map.addKeyVal(kMesh2D, TSVariant(std::move(mesh)));
    if (SavesPrivateFabric() && m_pFabric) {
        TSVariantMap record;
        m_pFabric->Save(record);
        map.addKeyVal(kPrivateFabric, TSVariant(std::move(record)));
    }
    map.addKeyVal(kMinCornerRatio, TSVariant(m_MinCornerRatio));
    map.addKeyVal(kMaxCornerRatio, TSVariant(m_MaxCornerRatio));
    map.addKeyVal(kBoxLength, TSVariant(m_BoxLength));
    UVTransformer::Save(map);
}

void FabricShape2D::Load(const TSVariantMap& map, unsigned int version, const QString& folder,
                         unsigned int fabricIndexBase, bool bindLibraryFabric)
{
    TSVariantList placements;
    if (map.toList(kGrainLineInfoList, placements))
        GrainLineInfoList::Load(placements, version);
    TSVariantMap mesh;
    if (map.toMap(kMesh2D, mesh))
        Mesh2D::Load(mesh, version);
    if (SavesFabricIndex() && bindLibraryFabric && Library::HasInstance()) {
        FabricLibrary& library = Library::GetInstance()->GetFabricLibrary();
        tsAssert(library.size() >= fabricIndexBase, kFabricShapeFile, __LINE__);
        uint32_t index = 0;
        // An index beyond the library keeps the current fabric.
        if (library.size() >= fabricIndexBase && ReadFabricIndex(map, index) &&
            index < library.size() - fabricIndexBase) {
            const std::shared_ptr<Fabric>& fabric = library[fabricIndexBase + index];
            tsAssert(fabric != nullptr, kFabricShapeFile, __LINE__);
            if (fabric)
                SetFabric(fabric);
        }
    }
    TSVariantMap record;
    if (SavesPrivateFabric() && m_pFabric && map.toMap(kPrivateFabric, record))
        m_pFabric->Load(record, folder, version);
    map.toVec2(kMinCornerRatio, m_MinCornerRatio);
    map.toVec2(kMaxCornerRatio, m_MaxCornerRatio);
    map.toVec2(kBoxLength, m_BoxLength);
    UVTransformer::Load(map);
}

float FabricShape2D::GetSignedTexAngle() const
{
    return m_bButtonStyle ? GetConstGrainLineAngle(0) : GetConstGrainLineAngle();
}

void FabricShape2D::SetSignedTexAngle(const float& angle)
{
    const float normalised = GetNormalizeAngle(angle);
    if (m_bButtonStyle)
        SetGrainLineAngle(0, normalised);
    else
        SetGrainLineAngle(normalised);
}

} // namespace Tessaline
