#include "scene/SceneObject.h"

#include "scene/Transformer.h"

namespace Tessaline {

SceneObject::SceneObject()
{
    Initialize();
}

SceneObject::SceneObject(const SceneObject& other)
    : Element(other), m_pParent(other.m_pParent), m_pLastParent(other.m_pLastParent)
{
}

SceneObject& SceneObject::operator=(const SceneObject& other)
{
    if (this == &other)
        return *this;
    Element::operator=(other);
    m_pParent = other.m_pParent;
    m_pLastParent = other.m_pLastParent;
    return *this;
}

SceneObject::~SceneObject()
{
    Clear();
}

void SceneObject::Initialize()
{
    m_pParent = nullptr;
    m_pLastParent = nullptr;
}

void SceneObject::Clear() {}

void SceneObject::Render(TransparentObjectRenderMode, zaz::glShader*) {}

void SceneObject::RenderAdditional(bool, Camera*, bool) {}

void SceneObject::RenderGeometryOnly(bool, bool) {}

void SceneObject::Detach()
{
    // Only a 3D node holds scene objects; any other parent answers that it holds nothing.
    if (m_pParent)
        m_pParent->DetachSceneObject(this);
}

} // namespace Tessaline
