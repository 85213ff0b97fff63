#pragma once
// How the theme file's attributes of one drawing-theme entry become its stored value, and
// the type each kind is stored as.

#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "mathsim/vec4.h"

namespace Tessaline {

enum class ThemeEntryKind {
    ColorInt,      // "R", "G", "B", "A" integers, each / 255
    ColorReal,     // "R", "G", "B", "A" reals, each / 255
    ColorMixedG,   // "R", "B", "A" reals and "G" integer, each / 255
    ColorMixedB,   // "R", "G", "A" reals and "B" integer, each / 255
    ColorFraction, // "R", "G", "B", "A" reals, stored as read
    RgbTriple,     // "R", "G", "B" reals, stored as read (0..255 scale)
    Size,          // "Width", "Height" integers, stored as reals
    Real,          // "Value" real, stored as read
    Percent,       // "Value" real / 100
    IntPercent,    // "Value" integer x 0.01
    Alpha255,      // "Value" real / 255
    Int,           // "Value" integer
    IntAsReal,     // "Value" integer, stored as a real
    Truncated,     // "Value" real, truncated toward zero into an integer
    Flag,          // "Value" integer, true when not 0
};

template <ThemeEntryKind> struct ThemeEntryStorage {
    using Type = float;
};
template <> struct ThemeEntryStorage<ThemeEntryKind::ColorInt> {
    using Type = vec4;
};
template <> struct ThemeEntryStorage<ThemeEntryKind::ColorReal> {
    using Type = vec4;
};
template <> struct ThemeEntryStorage<ThemeEntryKind::ColorMixedG> {
    using Type = vec4;
};
template <> struct ThemeEntryStorage<ThemeEntryKind::ColorMixedB> {
    using Type = vec4;
};
template <> struct ThemeEntryStorage<ThemeEntryKind::ColorFraction> {
    using Type = vec4;
};
template <> struct ThemeEntryStorage<ThemeEntryKind::RgbTriple> {
    using Type = vec3;
};
template <> struct ThemeEntryStorage<ThemeEntryKind::Size> {
    using Type = vec2;
};
template <> struct ThemeEntryStorage<ThemeEntryKind::Int> {
    using Type = int;
};
template <> struct ThemeEntryStorage<ThemeEntryKind::Truncated> {
    using Type = int;
};
template <> struct ThemeEntryStorage<ThemeEntryKind::Flag> {
    using Type = bool;
};

// The stored type of an entry of the kind: vec4, vec3, vec2, float, int or bool.
template <ThemeEntryKind K> using ThemeEntryValue = typename ThemeEntryStorage<K>::Type;

} // namespace Tessaline
