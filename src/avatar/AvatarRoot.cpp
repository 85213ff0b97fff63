#include "avatar/AvatarRoot.h"

#include "core/Assertion.h"
#include "registry/UIDElement.h"

#include <algorithm>
#include <iterator>

namespace Tessaline {

namespace AvatarRootKinds {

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

} // namespace AvatarRootKinds

namespace Kinds = AvatarRootKinds;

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
    m_AvatarID = QString::fromLatin1(Kinds::kNoAvatarID);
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
    return Kinds::IsOneOf(m_AvatarID, Kinds::kOldAvatarIDs);
}

bool AvatarRoot::IsOldTemplate() const
{
    return Kinds::IsOneOf(m_AvatarID, Kinds::kOldTemplateIDs);
}

Transformer3D* AvatarRoot::GetPelvis() const
{
    Element* element = m_PelvisID < 0 ? nullptr
                                       : UIDElement::GetInstance()->GetElement(
                                             static_cast<unsigned int>(m_PelvisID));
    auto* pelvis = dynamic_cast<Transformer3D*>(element);
    tsAssert(pelvis != nullptr, Kinds::kSourceFile, Kinds::kMissingPelvisLine);
    return pelvis;
}

void AvatarRoot::SetInitPoseData(Transformer3D* initPose)
{
    if (initPose == m_pInitPoseData)
        return;
    DeleteTransformer3D(m_pInitPoseData);
    m_pInitPoseData = initPose;
}

} // namespace Tessaline
