#pragma once
// A short text label drawn into the current OpenGL context (GUI thread): one FTGL font made
// from a font file at a size, either a bitmap font (glyphs drawn at the raster position,
// upright and of a fixed pixel size) or an outline font (vector glyphs in model space that
// follow the model-view matrix). Labels copied from one another share their font; the font
// is released with the last label that holds it. Fonts keep no OpenGL objects, so a label
// draws in any context. This header does not pull in OpenGL or FTGL.

#include <initializer_list>
#include <memory>

class FTFont;
struct vec2;
struct vec3;

namespace Tessaline {

class Camera;

enum FT_FontType : int {
    FT_BITMAP_FONT = 0,
    FT_OUTLINE_FONT = 1,
};

// Positions of the ten bitmap labels of the global block: the 2D labels from size 10 to
// 30, then the 3D labels in the same order.
enum TSGothicTextType : int {
    TS_GOTHIC_10 = 0,
    TS_GOTHIC_12 = 1,
    TS_GOTHIC_15 = 2,
    TS_GOTHIC_20 = 3,
    TS_GOTHIC_30 = 4,
    TS_GOTHIC_10_IN_3D = 5,
    TS_GOTHIC_12_IN_3D = 6,
    TS_GOTHIC_15_IN_3D = 7,
    TS_GOTHIC_20_IN_3D = 8,
    TS_GOTHIC_30_IN_3D = 9,
    TS_GOTHIC_TEXT_TYPE_COUNT = 10,
};

class Text {
  public:
    // The font file used when the requested one cannot be loaded: DejaVu Sans of the
    // system's fonts-dejavu-core package.
    static constexpr const char* kFallbackFontFile =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // No font until Create.
    Text();
    virtual ~Text();

    // A bitmap font.
    void Create(const char* fontFile, unsigned int size);
    // Makes the label's font of the type from the file (UTF-8 path), or from the fallback
    // file when that one cannot be loaded; a font replaced here is released. A loaded font
    // gets the face size (at 72 dots per inch; "Failed to set size" on the standard error
    // stream when that fails) and the Unicode character map. When no file loads, the label
    // keeps a font in the error state and draws nothing. The size is registered in every
    // case.
    void Create(const char* fontFile, unsigned int size, FT_FontType type);

    // Sets the face size of a loaded font at 72 dots per inch; the registered size stays.
    // Without a font, or with a font in the error state, nothing happens.
    void SetFontSize(unsigned int size);
    // The size given to the last Create (0 before any).
    unsigned int GetRegisterFontSize() const { return m_RegisteredSize; }

    // Whether the label has a font, also one in the error state.
    bool IsCreated() const { return m_pFont != nullptr; }
    bool IsFontExist() const { return m_pFont != nullptr; }

    // Draws the whole text (UTF-8) at a 2D position in the current matrices: a bitmap
    // label at the raster position, upright (the angle and the matrices' rotation do not
    // turn it); an outline label at the position, turned by the angle (degrees,
    // counter-clockwise about z). Enable state, matrix and active texture unit are
    // restored. Nothing is drawn without a loaded font or without a text.
    void Render(const vec2& position, const char* text) const;
    void Render(const vec2& position, const char* text, const float& angle) const;
    // Draws as a window overlay: the 2D world position (lifted to z = 1) projected through
    // the camera to window pixels, in pixel matrices over the camera's viewport, lighting
    // off. Matrices, matrix mode and enable state are restored. A null camera draws
    // nothing.
    void Render(Camera* camera, const vec2& position, const char* text) const;
    void Render(Camera* camera, const vec2& position, const char* text, const float& angle) const;
    // Draws at a 3D position in the current matrices.
    void Render(const vec3& position, const char* text) const;

    // 0: the font's metrics are not consulted.
    float Ascender() const { return 0.0f; }
    float Descender() const { return 0.0f; }

  protected:
    // Create over a list of candidate files, the first that loads winning.
    void CreateFromFiles(std::initializer_list<const char*> fontFiles, unsigned int size,
                         FT_FontType type);

  private:
    bool CanDraw(const char* text) const;
    void RenderWithUnitZero(const char* text) const;

    std::shared_ptr<FTFont> m_pFont;
    FT_FontType m_FontType = FT_BITMAP_FONT;
    unsigned int m_RegisteredSize = 0;
};

// The global labels, one block in this order (the ten bitmap labels at the positions of
// TSGothicTextType, then the outline label). They exist from library load to process end
// and are never destroyed, so their fonts outlive every user; the registry creates the
// fonts when it sets up OpenGL.
extern Text& TS_Gothic10Text;
extern Text& TS_Gothic12Text;
extern Text& TS_Gothic15Text;
extern Text& TS_Gothic20Text;
extern Text& TS_Gothic30Text;
extern Text& TS_Gothic10TextIn3D;
extern Text& TS_Gothic12TextIn3D;
extern Text& TS_Gothic15TextIn3D;
extern Text& TS_Gothic20TextIn3D;
extern Text& TS_Gothic30TextIn3D;
extern Text& TS_Gothic10Text_OutlineFont;

// The bitmap label at a position of the block; null for a position outside 0 to 9.
Text* GetGothicText(TSGothicTextType type);

} // namespace Tessaline
