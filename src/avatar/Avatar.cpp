#include "avatar/Avatar.h"

#include "avatar/Arrangement.h"
#include "avatar/AvatarRoot.h"
#include "avatar/Pan.h"
#include "registry/Library.h"

namespace Tessaline {

namespace AvatarLookup {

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

} // namespace AvatarLookup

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
    if (!m_pRoot || !node)
        return nullptr;
    for (Transformer* child : m_pRoot->GetChildren()) {
        auto* root = dynamic_cast<AvatarRoot*>(child);
        if (root && AvatarLookup::HoldsNonAccessoryNode(root, node))
            return root;
    }
    return nullptr;
}

} // namespace Tessaline
