#pragma once
// The scene object that drives something over time (skinning, cloth simulation, animation,
// wind, pattern deformation) and can be played or stopped. Derived controllers do the work
// in Run.

#include "scene/SceneObject.h"

namespace Tessaline {

class Controller : public SceneObject {
  public:
    Controller();
    ~Controller() override;

    // Leaves the 3D node that holds this controller; does nothing for a free controller.
    void Detach() override;
    // One step of the controller's work; the plain controller does nothing and answers
    // false.
    virtual bool Run(float, void*);
    // Derived controllers extend it (for example to record an undo step).
    virtual void SetPlay(bool playing);

    bool IsPlaying() const { return m_bPlaying; }

    // Playing after construction.
    void Initialize();

  private:
    bool m_bPlaying = true;
};

} // namespace Tessaline
