#pragma once
// The controller that deforms an avatar or accessory mesh by the joint matrices (element
// type 7, "SKIN_CONTROLLER"). It hangs under the 3D node whose record held it and is kept
// in the registry's controller list.
//
// This holds the reading of the older record layout as far as the element record and the
// saved identity go; the skin mesh, joint table and weights belong to the avatar
// subsystem and are not here yet.

#include "scene/Controller.h"

#include <map>

class TSVariantMap;

namespace Tessaline {

class Shape;
class Transformer3D;

class SkinController : public Controller {
  public:
    SkinController();
    ~SkinController() override;

    // Element type 7.
    void Initialize();

    // Whether a joint of the avatar root changed its matrix. Without skin mesh and joints
    // (they come with the avatar subsystem) nothing can have moved: false.
    virtual bool IsDeformed();
    // Recomputes the skin; the registry runs skin controllers with a step of 0.
    bool Run(float step, void* data) override;
    // Marks the skin mesh deformed at the current frame when a joint changed.
    virtual void UpdateDeformedAtCurrentFrame();
    // Clears the shape-changed flag, then the joints' matrix-modified marks.
    virtual void ResetShapeChanged();
    virtual void ResetMatrixModification();

    // Reads a controller record of the layout written by versions 2.5.61 to 2.5.67: the
    // element record ("mapElement") and the saved identity ("uiID"), entered into
    // controllers unless that identity is there already. The controller is not attached
    // here; the caller attaches it.
    void
    LoadSkinControllerBetween2_5_61and2_5_67(const TSVariantMap& map, unsigned int version,
                                             std::map<unsigned int, SkinController*>& controllers,
                                             std::map<unsigned int, Transformer3D*>& transformers,
                                             std::map<unsigned int, Shape*>& shapes);
};

} // namespace Tessaline
