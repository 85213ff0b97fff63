#pragma once

// The geometry helpers of the math library: closest points and distances, intersections,
// barycentric coordinates and inside tests, curves and angles, triangle helpers.
#include "mathsim/GeometryBarycentric.h"
#include "mathsim/GeometryClosestPoints.h"
#include "mathsim/GeometryCurves.h"
#include "mathsim/GeometryIntersections.h"
#include "mathsim/GeometryTriangles.h"
