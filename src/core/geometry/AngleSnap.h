#pragma once
// The 45-degree snap of the rotation tools of both windows.

namespace Tessaline {

// angle (degrees) moved to the nearest multiple of 45 (halfway angles round away from
// zero) when it lies strictly closer to it than tolerance; otherwise angle unchanged.
float ComputeAngleForSnap(float angle, float tolerance);

} // namespace Tessaline
