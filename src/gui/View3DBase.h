#pragma once
// The host's 3D view as the library sees it. The host derives its avatar-window view from
// this class and hands it out through MainFrameBase::GetView3DBase; every default does
// nothing.
//
// This holds the operations the registry calls; the rest comes with the host interface.

#include "gui/ViewBase.h"

namespace Tessaline {

class View3DBase : public ViewBase {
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
    // The host's simulation timer; stopped (false) by default.
    virtual bool IsSimulationTimerActive();
    virtual void SetSimulationTimerActive(bool active);

  private:
    View3DBase(const View3DBase&) = delete;
    View3DBase& operator=(const View3DBase&) = delete;
};

} // namespace Tessaline
