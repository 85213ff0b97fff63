#pragma once
// The picking share of a pattern-window tool. The placeholder tool of the window carries
// it without using it; the picking tools keep their own state beside it.

namespace Tessaline {

class PatternWindowPickingBase {
  public:
    PatternWindowPickingBase() = default;
    virtual ~PatternWindowPickingBase();
};

} // namespace Tessaline
