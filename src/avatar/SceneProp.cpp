#include "avatar/SceneProp.h"

#include "registry/Library.h"
#include "scene/Transformer3D.h"

namespace Tessaline {

SceneProp::SceneProp() = default;

SceneProp::~SceneProp() = default;

void SceneProp::SetRoot(Transformer3D* root)
{
    if (root)
        m_pRoot = root;
}

void SceneProp::Delete()
{
    if (!m_pRoot)
        return;
    Transformer3D::DeleteTransformer3D(m_pRoot);
    m_pRoot = nullptr;
    Library::GetInstance()->ClearDangling();
    static_cast<ModelParameter&>(*this) = ModelParameter();
}

void SceneProp::Detach()
{
    if (m_pRoot)
        m_pRoot->Detach();
}

} // namespace Tessaline
