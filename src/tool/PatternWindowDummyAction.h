#pragma once
// The placeholder tool of the pattern window: the 2D view makes one for every mode it is
// switched to. It only carries the mode; the pattern editor keeps its drawing state in the
// tool's ghost points and snaps through its snapping share.

#include "tool/PatternWindowAction.h"
#include "tool/PatternWindowGhostBase.h"
#include "tool/PatternWindowPickingBase.h"
#include "tool/PatternWindowSnappingBase.h"

namespace Tessaline {

class PatternWindowDummyAction : public PatternWindowAction,
                                 public PatternWindowGhostBase,
                                 public PatternWindowPickingBase,
                                 public PatternWindowSnappingBase {
  public:
    explicit PatternWindowDummyAction(PATTERN_EDIT_MODE mode);
    ~PatternWindowDummyAction() override;
};

} // namespace Tessaline
