#pragma once
// The style-sheet theme of the widgets: one program-wide instance. It gives, among other
// things, the link colour used in rich-text messages.
//
// This holds the instance; the style-sheet entries come with the theme subsystem.

namespace Tessaline {

class ColorAndStyleSheet {
  public:
    // The style-sheet theme, created on first use.
    static ColorAndStyleSheet* GetInstance();
    // Deletes it, if any; a later GetInstance builds a fresh one.
    static void DestroyInstance();

    virtual ~ColorAndStyleSheet();

  private:
    ColorAndStyleSheet() = default;
    ColorAndStyleSheet(const ColorAndStyleSheet&) = delete;
    ColorAndStyleSheet& operator=(const ColorAndStyleSheet&) = delete;

    static ColorAndStyleSheet* ptr_;
};

} // namespace Tessaline
