#pragma once
// All math value types and the matrix free functions in one include.

#include "mathsim/MatrixFunctions.h"
#include "mathsim/mat3.h"
#include "mathsim/mat4.h"
#include "mathsim/quat.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "mathsim/vec4.h"
