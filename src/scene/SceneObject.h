#pragma once
// The element that can hang under a node of the scene tree and be drawn: meshes, material
// shapes, lights, cameras, measures and every transformer derive from it. It only knows
// the node it hangs under; the node decides when to take and release it.

#include "scene/Element.h"

namespace zaz {
class glShader;
}

namespace Tessaline {

class Camera;
class Transformer;

class SceneObject : public Element {
  public:
    // The pass of the frame that Render draws. The scene graph passes these values; a
    // value outside them draws without the transparent/opaque split, as 0 does.
    enum TransparentObjectRenderMode : int {
        RENDER_ALL_OBJECTS = 0,
        RENDER_TRANSPARENT_OBJECTS = 1,
        RENDER_OPAQUE_OBJECTS = 3,
        RENDER_SHADOW_MAP = 4,
    };

    SceneObject();
    // Copies keep the parent links as they are; the node does not list the copy.
    SceneObject(const SceneObject& other);
    SceneObject& operator=(const SceneObject& other);
    ~SceneObject() override;

    virtual void Render(TransparentObjectRenderMode mode, zaz::glShader* shader);
    virtual void RenderAdditional(bool, Camera*, bool);
    virtual void RenderGeometryOnly(bool, bool);
    // Leaves the node this object hangs under. Does nothing for a free object.
    virtual void Detach();

    // The node the object hangs under; null while it is free. Set and cleared by the node.
    Transformer* GetParent() const { return m_pParent; }
    void SetParent(Transformer* parent) { m_pParent = parent; }
    // The transformer that last took the object as a child; kept when it is detached.
    Transformer* GetLastParent() const { return m_pLastParent; }
    void SetLastParent(Transformer* lastParent) { m_pLastParent = lastParent; }

    // Both links null (run by the constructor).
    void Initialize();
    // Nothing to release: the links are not owned.
    void Clear();

  private:
    Transformer* m_pParent = nullptr;
    Transformer* m_pLastParent = nullptr;
};

} // namespace Tessaline
