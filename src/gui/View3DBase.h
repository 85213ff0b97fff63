#pragma once
// The host's 3D view as the library sees it: a scene graph (first base) shown in a view.
// The host derives its avatar-window view from this class and hands it out through
// MainFrameBase::GetView3DBase; every default does nothing.
//
// This holds the operations the registry calls; the rest comes with the host interface.

#include "core/ui/ModeNames.h"
#include "gui/ViewBase.h"
#include "scenegraph/SceneGraph.h"

namespace Tessaline {

class TSFrmaeBufferObject;

class View3DBase : public SceneGraph, public ViewBase {
  public:
    View3DBase() = default;
    ~View3DBase() override;

    // Deletes the garment's scene objects and detaches the children of the garment root.
    virtual void DeleteClothSceneObjects();
    // Repaints the view.
    virtual void RefreshView(bool flag);
    // Renews the current tool, as a new garment file asks.
    virtual void RefreshCurrentAction();
    // Abandons the operation of the current tool.
    virtual void StartOverOperation();
    // Switches the avatar window's tool to the mode; quiet suppresses the host's
    // notification of the mode group.
    virtual void SetMainMode(MODE_3D mode, bool quiet);
    // The host's simulation timer; stopped (false) by default.
    virtual bool IsSimulationTimerActive();
    virtual void SetSimulationTimerActive(bool active);
    // Host hook: the garment's graphic items changed (after a synchronisation); nothing
    // here.
    virtual void UpdateGraphicItems() {}

    // ---- bake frame buffers ----
    // The frame buffer of the last baked seam-puckering normal map, which the garment's
    // pattern meshes draw with; null while none is baked. The view owns it.
    TSFrmaeBufferObject* GetSeamPuckeringFrameBuffer() const { return m_SeamPuckeringFrameBuffer; }
    // Takes the frame buffer of a new bake, deleting the previous one (null deletes it).
    void SetSeamPuckeringFrameBuffer(TSFrmaeBufferObject* frameBuffer);

  private:
    View3DBase(const View3DBase&) = delete;
    View3DBase& operator=(const View3DBase&) = delete;

    // ---- bake frame buffers ----
    // Owned.
    TSFrmaeBufferObject* m_SeamPuckeringFrameBuffer = nullptr;
};

} // namespace Tessaline
