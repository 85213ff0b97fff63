#pragma once
// The controller (ElementType::DeformerController, at most one in the registry) that
// moves the patterns' simulation meshes before a simulation step: it runs the deformers
// of the edited patterns and hands the new rest positions to the solver.
//
// This holds the controller and its two calls; the deformers come with the garment
// subsystem, so it has nothing to move yet.

#include "scene/Controller.h"

namespace Tessaline {

class PatternList;

class DeformerController : public Controller {
  public:
    DeformerController();
    ~DeformerController() override;

    // ElementType::DeformerController.
    void Initialize();

    // Runs the deformers of the patterns; true when a pattern was moved.
    virtual bool Run(const PatternList& patterns, const bool& flag);
    using Controller::Run;
    // Pushes the undo information of the patterns the deformers changed.
    virtual void ProcessUndoInfo();
};

} // namespace Tessaline
