#include "avatar/AvatarRoot.h"

#include "avatar/SkinController.h"
#include "core/system/Assertion.h"
#include "core/text/StringIO.h"
#include "mathsim/TSVariantMap.h"
#include "registry/UIDElement.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <vector>

namespace Tessaline {

namespace {

constexpr const char* kNoAvatarID = "NULL";
constexpr const char* kOldAvatarIDs[] = {"001", "002", "003", "004", "005"};
constexpr const char* kOldTemplateIDs[] = {"New_001", "New_002", "New_003", "New_004"};

constexpr const char* kSourceFile = "../../Source/Ingredient/Transformer3D";
constexpr int kMissingPelvisLine = 4147;

// Exact, case-sensitive comparison with the listed ids.
template <std::size_t N> bool IsOneOf(const QString& id, const char* const (&ids)[N])
{
    return std::any_of(std::begin(ids), std::end(ids),
                       [&id](const char* listed) { return id == QLatin1String(listed); });
}

} // namespace

namespace {

// The value get reads from the first skin controller of root's hierarchy, 0 without one.
template <typename Get> float FirstValue(const AvatarRoot& root, Get get)
{
    std::vector<SkinController*> skins;
    root.CollectSkinController(skins);
    return skins.empty() ? 0.0f : get(*skins.front());
}

// Hands value to every skin controller of root's hierarchy through set; a negative value
// is ignored.
template <typename Set> void SetOnEvery(const AvatarRoot& root, float value, Set set)
{
    if (value < 0.0f)
        return;
    std::vector<SkinController*> skins;
    root.CollectSkinController(skins);
    for (SkinController* skin : skins)
        set(*skin, value);
}

} // namespace

AvatarRoot::AvatarRoot()
{
    Initialize();
}

AvatarRoot::AvatarRoot(const QString& name) : Transformer3D(name)
{
    Initialize();
}

AvatarRoot::~AvatarRoot()
{
    DeleteTransformer3D(m_pInitPoseData);
}

void AvatarRoot::Initialize()
{
    // Run again on a used avatar root, it frees what it owns instead of dropping it.
    m_pHumanIK.reset();
    DeleteTransformer3D(m_pInitPoseData);
    m_AvatarID = QString::fromLatin1(kNoAvatarID);
    m_PelvisID = -1;
}

void AvatarRoot::SetupHumanIK()
{
    m_pHumanIK = std::make_unique<TSHumanIK>(this);
    if (!m_pHumanIK->IsValid())
        m_pHumanIK.reset();
}

bool AvatarRoot::IsIKControl(Transformer3D* node) const
{
    return m_pHumanIK && m_pHumanIK->IsIKControl(node);
}

void AvatarRoot::ComputeHumanIK(Transformer3D* node, const vec3& offset, const mat4& rotation,
                                HIK_EDIT_TYPE type)
{
    if (m_pHumanIK)
        m_pHumanIK->Compute(node, offset, rotation, type);
}

bool AvatarRoot::IsOldAvatar() const
{
    return IsOneOf(m_AvatarID, kOldAvatarIDs);
}

bool AvatarRoot::IsOldTemplate() const
{
    return IsOneOf(m_AvatarID, kOldTemplateIDs);
}

Transformer3D* AvatarRoot::GetPelvis() const
{
    Element* element =
        m_PelvisID < 0
            ? nullptr
            : UIDElement::GetInstance()->GetElement(static_cast<unsigned int>(m_PelvisID));
    auto* pelvis = dynamic_cast<Transformer3D*>(element);
    tsAssert(pelvis != nullptr, kSourceFile, kMissingPelvisLine);
    return pelvis;
}

float AvatarRoot::GetSkinOffset() const
{
    return FirstValue(*this, [](const SkinController& skin) { return skin.GetSkinOffset(); });
}

void AvatarRoot::SetSkinOffset(float offset)
{
    SetOnEvery(*this, offset, [](SkinController& skin, float value) { skin.SetSkinOffset(value); });
}

float AvatarRoot::GetStaticFrictionCoefficient() const
{
    return FirstValue(
        *this, [](const SkinController& skin) { return skin.GetStaticFrictionCoefficient(); });
}

void AvatarRoot::SetStaticFrictionCoefficient(float coefficient)
{
    SetOnEvery(*this, coefficient, [](SkinController& skin, float value) {
        skin.SetStaticFrictionCoefficient(value);
        skin.SetNeedToUpdateVoxelGPU(true);
    });
}

float AvatarRoot::GetKineticFrictionCoefficient() const
{
    return FirstValue(
        *this, [](const SkinController& skin) { return skin.GetKineticFrictionCoefficient(); });
}

void AvatarRoot::SetKineticFrictionCoefficient(float coefficient)
{
    SetOnEvery(*this, coefficient, [](SkinController& skin, float value) {
        skin.SetKineticFrictionCoefficient(value);
        skin.SetNeedToUpdateVoxelGPU(true);
    });
}

void AvatarRoot::SetInitPoseData(Transformer3D* initPose)
{
    if (initPose == m_pInitPoseData)
        return;
    DeleteTransformer3D(m_pInitPoseData);
    m_pInitPoseData = initPose;
}

vec3 AvatarRoot::GetCenter() const
{
    return GetSkinCenter(*this);
}

vec3 AvatarRoot::GetSkinCenter(const Transformer3D& top)
{
    constexpr float kLargest = std::numeric_limits<float>::max();
    vec3 low(kLargest, kLargest, kLargest);
    vec3 high(-kLargest, -kLargest, -kLargest);
    std::vector<SkinController*> skins;
    top.CollectSkinController(skins);
    for (const SkinController* skin : skins) {
        const vec3* positions = skin->GetPositions();
        for (unsigned int i = 0; i < skin->GetVertexCount(); ++i) {
            low = vec3(std::min(low.x, positions[i].x), std::min(low.y, positions[i].y),
                       std::min(low.z, positions[i].z));
            high = vec3(std::max(high.x, positions[i].x), std::max(high.y, positions[i].y),
                        std::max(high.z, positions[i].z));
        }
    }
    return (low + high) * 0.5f;
}

void AvatarRoot::SavePose(TSVariantMap& map)
{
    constexpr uint32_t kPoseRecordVersion = 100;
    map.addKeyVal("uiVersion", kPoseRecordVersion);
    WriteString(map, "qsAvatarID", m_AvatarID);
    map.addKeyVal("iPelvisID", m_PelvisID);
    if (m_pInitPoseData) {
        TSVariantMap initPose;
        m_pInitPoseData->SavePose(initPose);
        map.addKeyVal("mapInitPoseData", TSVariant(std::move(initPose)));
    }
    TSVariantMap hierarchy;
    Transformer3D::SavePose(hierarchy);
    map.addKeyVal("mapTransformer3D", TSVariant(std::move(hierarchy)));
}

} // namespace Tessaline
