#pragma once
// A notch of a parsed PACX outline: the identity of the line it sits on (pattern GID from
// "RefPatternGID", line GID from "RefLineGID"), its own identity (pattern GID from "GID"),
// its window position and its ratio along the line.

#include "geometry2d/CombinationGID.h"
#include "mathsim/vec2.h"

namespace Tessaline {

class NotchElement {
  public:
    virtual ~NotchElement() = default;

    CombinationGID refLine;
    CombinationGID gid;
    vec2 position;
    float alpha = 0.0f;
};

} // namespace Tessaline
