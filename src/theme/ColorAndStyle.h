#pragma once
// The drawing theme: every colour, line width, point size, transparency, pick or snap
// distance and threshold that the 2D and 3D drawing code uses. One program-wide instance,
// built with the defaults and overridden by the theme file ("Preferences/style.xml" of the
// assets folder) at start-up.
//
// Readers fetch the instance at the point of use and read the public members directly
// (`ColorAndStyle::GetInstance()->PatternColor`), so a reload shows at the next redraw.
// Each member is named by its key in the theme file; the members, their kinds, their
// defaults and their reading phases form one table, ColorAndStyleEntries.def.

#include "theme/ThemeEntryKind.h"

#include <QtCore/QString>

#include <vector>

namespace Tessaline {

class ColorAndStyle {
  public:
    // The theme, created on first use (with the defaults); never null.
    static ColorAndStyle* GetInstance();
    // Deletes the theme, if any; a later GetInstance builds a fresh one.
    static void DestroyInstance();

    virtual ~ColorAndStyle();

    // Sets every entry to its built-in default and refills the grading list with its five
    // default colours (run by the constructor).
    void Initialize();
    // Applies the theme file over the current values (no reset to the defaults first);
    // true when the file was opened and parsed as XML, false otherwise (nothing changes).
    bool Load(const QString& path);

    // The entries, in declaration order. Colours are four floats 0..1, sizes and widths
    // OpenGL pixels; Grading_Pattern_Outline_Color_List holds the five outline colours of
    // graded sizes (keys "Grading_Pattern_Outline_Color_1" to "_5") and never shrinks.
#define QOR_THEME_ENTRY(key, kind, phase, value) ThemeEntryValue<ThemeEntryKind::kind> key;
#define QOR_THEME_LIST(member) std::vector<vec4> member;
#define QOR_THEME_LIST_ELEMENT(member, key, index, value)
#include "theme/ColorAndStyleEntries.def"

  private:
    ColorAndStyle();
    ColorAndStyle(const ColorAndStyle&) = delete;
    ColorAndStyle& operator=(const ColorAndStyle&) = delete;

    static ColorAndStyle* ptr_;
};

} // namespace Tessaline
