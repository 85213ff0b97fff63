#pragma once
// The direction angle of a 2D vector, shared by the garment controller, the tools and the
// core geometry helpers.

// The counter-clockwise angle of the direction (x, y) from the positive x axis, in degrees
// in [0, 360). A zero, infinite or NaN vector has no direction and gives 0.
float GetAngle(float x, float y);
