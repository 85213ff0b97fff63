#pragma once
// The colour and size theme of the views: one program-wide instance, read from the theme
// file ("Preferences/style.xml" of the assets folder) at start-up. Keys missing from the
// file keep their built-in defaults.
//
// This holds the instance and the reading of the file; the theme entries themselves come
// with the theme subsystem.

#include <QtCore/QString>

namespace Tessaline {

class ColorAndStyle {
  public:
    // The theme, created on first use.
    static ColorAndStyle* GetInstance();
    // Deletes the theme, if any; a later GetInstance builds a fresh one.
    static void DestroyInstance();

    virtual ~ColorAndStyle();

    // Sets every entry to its built-in default (run by the constructor).
    void Initialize();
    // Applies the theme file over the current values; true when the file was opened and
    // parsed as XML, false otherwise (the values are then unchanged).
    bool Load(const QString& path);

  private:
    ColorAndStyle();
    ColorAndStyle(const ColorAndStyle&) = delete;
    ColorAndStyle& operator=(const ColorAndStyle&) = delete;

    static ColorAndStyle* ptr_;
};

} // namespace Tessaline
