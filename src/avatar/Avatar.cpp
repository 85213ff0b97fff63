#include "avatar/Avatar.h"

#include "avatar/Arrangement.h"
#include "avatar/AvatarRoot.h"
#include "avatar/Pan.h"
#include "registry/Library.h"
#include "render/MatMesh.h"
#include "render/MatShape.h"
#include "scenegraph/Camera.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace Tessaline {

namespace {

// Whether node is a non-accessory node of the subtree of top. Children of an accessory
// are judged by their own flag.
bool HoldsNonAccessoryNode(Transformer3D* top, const Transformer3D* node)
{
    if (top == node && !top->IsAccessory())
        return true;
    for (Transformer* child : top->GetChildren()) {
        auto* child3D = dynamic_cast<Transformer3D*>(child);
        if (child3D && HoldsNonAccessoryNode(child3D, node))
            return true;
    }
    return false;
}

// The first avatar root's value, 0 without avatars.
float FirstRootValue(const std::vector<AvatarRoot*>& roots, float (AvatarRoot::*get)() const)
{
    return roots.empty() ? 0.0f : (roots.front()->*get)();
}

// Hands value to every avatar root; a negative value is ignored.
void SetOnEveryRoot(const std::vector<AvatarRoot*>& roots, void (AvatarRoot::*set)(float),
                    float value)
{
    if (value < 0.0f)
        return;
    for (AvatarRoot* root : roots)
        (root->*set)(value);
}

} // namespace

Avatar::Avatar()
{
    Initialize();
}

Avatar::~Avatar() = default;

void Avatar::Initialize()
{
    m_pRoot = nullptr;
    m_Solver = JOINT_TRANSFORM_SOLVER_FK;
}

void Avatar::ShowArrangementVolume(bool show)
{
    m_bShowArrangementVolume = show;
    for (Pan* pan : Library::GetInstance()->GetPanList()) {
        if (pan)
            pan->SetVisible(show);
    }
}

void Avatar::ShowArrangementPoint(bool show)
{
    m_bShowArrangementPoint = show;
    for (Arrangement* point : Library::GetInstance()->GetArrangementList()) {
        if (point)
            point->SetVisible(show);
    }
}

AvatarRoot* Avatar::GetAvatarRoot(Transformer3D* node) const
{
    if (!node)
        return nullptr;
    for (AvatarRoot* root : GetAvatarRootList()) {
        if (HoldsNonAccessoryNode(root, node))
            return root;
    }
    return nullptr;
}

AvatarRoot* Avatar::GetAvatarRoot(unsigned int index) const
{
    if (!m_pRoot || index >= m_pRoot->GetChildren().size())
        return nullptr;
    return dynamic_cast<AvatarRoot*>(m_pRoot->GetChildren()[index]);
}

std::vector<AvatarRoot*> Avatar::GetAvatarRootList() const
{
    std::vector<AvatarRoot*> roots;
    if (!m_pRoot)
        return roots;
    for (Transformer* child : m_pRoot->GetChildren())
        if (auto* root = dynamic_cast<AvatarRoot*>(child))
            roots.push_back(root);
    return roots;
}

float Avatar::GetSkinOffset() const
{
    return FirstRootValue(GetAvatarRootList(), &AvatarRoot::GetSkinOffset);
}

void Avatar::SetSkinOffset(float offset)
{
    SetOnEveryRoot(GetAvatarRootList(), &AvatarRoot::SetSkinOffset, offset);
}

float Avatar::GetStaticFrictionCoefficient() const
{
    return FirstRootValue(GetAvatarRootList(), &AvatarRoot::GetStaticFrictionCoefficient);
}

void Avatar::SetStaticFrictionCoefficient(float coefficient)
{
    SetOnEveryRoot(GetAvatarRootList(), &AvatarRoot::SetStaticFrictionCoefficient, coefficient);
}

float Avatar::GetKineticFrictionCoefficient() const
{
    return FirstRootValue(GetAvatarRootList(), &AvatarRoot::GetKineticFrictionCoefficient);
}

void Avatar::SetKineticFrictionCoefficient(float coefficient)
{
    SetOnEveryRoot(GetAvatarRootList(), &AvatarRoot::SetKineticFrictionCoefficient, coefficient);
}

vec3 Avatar::GetCurrentPosition() const
{
    return m_pRoot ? AvatarRoot::GetSkinCenter(*m_pRoot) : vec3();
}

namespace {

// The material shapes of every node under the holder, by identity.
std::map<unsigned int, MatShape*> AvatarMatShapes(Transformer3D* holder)
{
    std::map<unsigned int, MatShape*> shapes;
    if (holder)
        holder->CollectMatShape(shapes, false);
    return shapes;
}

} // namespace

TSAABB<vec3> Avatar::GetAABB() const
{
    TSAABB<vec3> box;
    for (const auto& entry : AvatarMatShapes(m_pRoot))
        box.UpdateAABB(entry.second->GetMatMeshListAABB());
    return box;
}

float Avatar::GetZoomExtentsAllDistance(Camera* camera) const
{
    float distance = camera->GetCameraDistance();
    for (const auto& entry : AvatarMatShapes(m_pRoot)) {
        for (const MatMesh* mesh : entry.second->GetMatMeshList())
            distance = std::min(distance, mesh->GetZoomExtentsAllDistance(camera));
    }
    return distance;
}

std::pair<AvatarRoot*, float> Avatar::GetClosestAvatarRoot(const vec3& point) const
{
    AvatarRoot* closest = nullptr;
    float closestDistance = std::numeric_limits<float>::max();
    for (AvatarRoot* root : GetAvatarRootList()) {
        Transformer3D* const pelvis = root->GetPelvisID() < 0 ? nullptr : root->GetPelvis();
        if (!pelvis)
            continue;
        vec3 position = pelvis->GetMatrix() * vec3(0.0f, 0.0f, 0.0f);
        if (Transformer* parent = pelvis->GetParent())
            position = parent->GetLocalToWorldMatrix() * position;
        const vec3 offset = position - point;
        const float distance = std::sqrt(dot(offset, offset));
        if (distance < closestDistance) {
            closest = root;
            closestDistance = distance;
        }
    }
    return closest ? std::make_pair(closest, closestDistance) : std::make_pair(closest, 0.0f);
}

} // namespace Tessaline
