#pragma once
// The direction angle of a 2D vector, shared by the garment controller, the tools and the
// core geometry helpers.

#include "mathsim/vec2.h"

// The counter-clockwise angle of the direction (x, y) from the positive x axis, in degrees
// in [0, 360). A zero, infinite or NaN vector has no direction and gives 0.
float GetAngle(float x, float y);

// The counter-clockwise angle from the direction a to the direction b, in degrees in
// [0, 360): how far a turns to become b. A zero vector counts as the direction of +x.
float GetAngle(vec2 a, vec2 b);
