#pragma once
// Vector, quaternion and matrix constants shared by the whole library (global namespace,
// beside the math types).
//
// Each constant is a C++17 inline variable: one object for the program instead of a copy
// in every source file. The float arrays are constexpr, so they hold their values before
// any code runs. The vector and matrix objects are built at compile time where the math
// types allow it, otherwise by dynamic initialisation; in that case too an inline variable
// is initialised before every variable defined after it in a file that includes its
// header, so the static initialisers of any source file that includes this header
// already see them built. Nothing here depends on another file's initialisation.

#include "mathsim/mat3.h"
#include "mathsim/mat4.h"
#include "mathsim/quat.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "mathsim/vec4.h"

// Storage-order numbers of the matrices below (column-major).
inline constexpr float array9_id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
inline constexpr float array16_id[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
inline constexpr float array16_null[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Scales by 0.5 on each axis, then adds 0.5: maps -1..1 to 0..1 (shadow-map lookups).
inline constexpr float array16_scale_bias[16] = {0.5f, 0, 0,    0, 0,    0.5f, 0,    0,
                                                 0,    0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1};

inline const vec2 vec2_null(0.0f, 0.0f);

inline const vec3 vec3_null(0.0f, 0.0f, 0.0f);
inline const vec3 vec3_one(1.0f, 1.0f, 1.0f);
inline const vec3 vec3_x(1.0f, 0.0f, 0.0f);
inline const vec3 vec3_y(0.0f, 1.0f, 0.0f);
inline const vec3 vec3_z(0.0f, 0.0f, 1.0f);
inline const vec3 vec3_neg_x(-1.0f, 0.0f, 0.0f);
inline const vec3 vec3_neg_y(0.0f, -1.0f, 0.0f);
inline const vec3 vec3_neg_z(0.0f, 0.0f, -1.0f);

inline const vec4 vec4_null(0.0f, 0.0f, 0.0f, 0.0f);
inline const vec4 vec4_one(1.0f, 1.0f, 1.0f, 1.0f);
inline const vec4 vec4_x(1.0f, 0.0f, 0.0f, 0.0f);
inline const vec4 vec4_y(0.0f, 1.0f, 0.0f, 0.0f);
inline const vec4 vec4_z(0.0f, 0.0f, 1.0f, 0.0f);
inline const vec4 vec4_w(0.0f, 0.0f, 0.0f, 1.0f);
inline const vec4 vec4_neg_x(-1.0f, 0.0f, 0.0f, 0.0f);
inline const vec4 vec4_neg_y(0.0f, -1.0f, 0.0f, 0.0f);
inline const vec4 vec4_neg_z(0.0f, 0.0f, -1.0f, 0.0f);
inline const vec4 vec4_neg_w(0.0f, 0.0f, 0.0f, -1.0f);

// The identity rotation, scalar part last.
inline const quat quat_id(0.0f, 0.0f, 0.0f, 1.0f);

inline const mat3 mat3_id(array9_id);
inline const mat4 mat4_id(array16_id);
inline const mat4 mat4_null(array16_null);
inline const mat4 mat4_scale_bias(array16_scale_bias);
