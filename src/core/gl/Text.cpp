#include "core/gl/Text.h"

#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "scenegraph/Camera.h"

// GLEW first: it refuses to follow another OpenGL header (FTGL pulls in gl.h).
#include <GL/glew.h>

#include <FTGL/ftgl.h>

#include <cstdio>

namespace Tessaline {

namespace {

constexpr unsigned int kFontResolution = 72;
constexpr int kGothicBlockSize = TS_GOTHIC_TEXT_TYPE_COUNT + 1;
constexpr int kOutlineLabelPosition = TS_GOTHIC_TEXT_TYPE_COUNT;
constexpr double kOverlayDepth = 1000.0;

// The block of global labels. Never destroyed: FreeType's own library object, which every
// font needs when it is released, is torn down at exit in an order we do not control.
Text* GothicBlock()
{
    static Text* const block = new Text[kGothicBlockSize];
    return block;
}

std::shared_ptr<FTFont> MakeFont(FT_FontType type, const char* fontFile)
{
    const char* path = fontFile ? fontFile : "";
    FTFont* font = nullptr;
    if (type == FT_OUTLINE_FONT)
        font = new FTOutlineFont(path);
    else
        font = new FTBitmapFont(path);
    // Display lists would tie the glyphs to the context current when they were first
    // drawn; without them a label draws in every view and is released in any context.
    font->UseDisplayList(false);
    return std::shared_ptr<FTFont>(font);
}

} // namespace

Text& TS_Gothic10Text = GothicBlock()[TS_GOTHIC_10];
Text& TS_Gothic12Text = GothicBlock()[TS_GOTHIC_12];
Text& TS_Gothic15Text = GothicBlock()[TS_GOTHIC_15];
Text& TS_Gothic20Text = GothicBlock()[TS_GOTHIC_20];
Text& TS_Gothic30Text = GothicBlock()[TS_GOTHIC_30];
Text& TS_Gothic10TextIn3D = GothicBlock()[TS_GOTHIC_10_IN_3D];
Text& TS_Gothic12TextIn3D = GothicBlock()[TS_GOTHIC_12_IN_3D];
Text& TS_Gothic15TextIn3D = GothicBlock()[TS_GOTHIC_15_IN_3D];
Text& TS_Gothic20TextIn3D = GothicBlock()[TS_GOTHIC_20_IN_3D];
Text& TS_Gothic30TextIn3D = GothicBlock()[TS_GOTHIC_30_IN_3D];
Text& TS_Gothic10Text_OutlineFont = GothicBlock()[kOutlineLabelPosition];

Text* GetGothicText(TSGothicTextType type)
{
    if (type < 0 || type >= TS_GOTHIC_TEXT_TYPE_COUNT)
        return nullptr;
    return &GothicBlock()[type];
}

Text::Text() = default;

Text::~Text() = default;

void Text::Create(const char* fontFile, unsigned int size)
{
    Create(fontFile, size, FT_BITMAP_FONT);
}

void Text::Create(const char* fontFile, unsigned int size, FT_FontType type)
{
    CreateFromFiles({fontFile, kFallbackFontFile}, size, type);
}

void Text::CreateFromFiles(std::initializer_list<const char*> fontFiles, unsigned int size,
                           FT_FontType type)
{
    m_FontType = type;
    m_RegisteredSize = size;
    std::shared_ptr<FTFont> font;
    for (const char* file : fontFiles) {
        font = MakeFont(type, file);
        if (font->Error() == 0)
            break;
    }
    if (!font)
        font = MakeFont(type, nullptr);
    m_pFont = font;
    if (font->Error() != 0)
        return;
    if (!font->FaceSize(size, kFontResolution))
        std::fputs("Failed to set size", stderr);
    font->CharMap(FT_ENCODING_UNICODE);
}

void Text::SetFontSize(unsigned int size)
{
    // FTGL dereferences the missing face of a font that failed to load.
    if (!m_pFont || m_pFont->Error() != 0)
        return;
    m_pFont->FaceSize(size, kFontResolution);
}

bool Text::CanDraw(const char* text) const
{
    return text && m_pFont && m_pFont->Error() == 0;
}

// With texturing of unit 0 off, at the raster position the caller has just set; the
// active texture unit is put back afterwards (it is not part of the enable state).
void Text::RenderWithUnitZero(const char* text) const
{
    const bool multitexture = glActiveTexture != nullptr;
    GLint activeUnit = GL_TEXTURE0;
    if (multitexture) {
        glGetIntegerv(GL_ACTIVE_TEXTURE, &activeUnit);
        glActiveTexture(GL_TEXTURE0);
    }
    glDisable(GL_TEXTURE_2D);
    m_pFont->Render(text, -1, FTPoint(), FTPoint(), FTGL::RENDER_ALL);
    if (multitexture)
        glActiveTexture(static_cast<GLenum>(activeUnit));
}

void Text::Render(const vec2& position, const char* text) const
{
    Render(position, text, 0.0f);
}

void Text::Render(const vec2& position, const char* text, const float& angle) const
{
    if (!CanDraw(text))
        return;
    glPushAttrib(GL_ENABLE_BIT);
    glPushMatrix();
    if (m_FontType == FT_OUTLINE_FONT) {
        glTranslatef(position.x, position.y, 0.0f);
        if (angle != 0.0f)
            glRotatef(angle, 0.0f, 0.0f, 1.0f);
    }
    glRasterPos2fv(position.data());
    RenderWithUnitZero(text);
    glPopMatrix();
    glPopAttrib();
}

void Text::Render(Camera* camera, const vec2& position, const char* text) const
{
    Render(camera, position, text, 0.0f);
}

void Text::Render(Camera* camera, const vec2& position, const char* text, const float& angle) const
{
    if (!camera || !CanDraw(text))
        return;
    GLint matrixMode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
    glPushAttrib(GL_ENABLE_BIT);

    const double x = camera->GetViewportX();
    const double y = camera->GetViewportY();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(x, x + camera->GetViewportWidth(), y, y + camera->GetViewportHeight(), -kOverlayDepth,
            kOverlayDepth);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();

    const vec2 screen = camera->WorldPosToSC(vec3(position.x, position.y, 1.0f));
    glDisable(GL_LIGHTING);
    Render(screen, text, angle);

    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(static_cast<GLenum>(matrixMode));
    glPopAttrib();
}

void Text::Render(const vec3& position, const char* text) const
{
    if (!CanDraw(text))
        return;
    glPushAttrib(GL_ENABLE_BIT);
    glPushMatrix();
    if (m_FontType == FT_OUTLINE_FONT)
        glTranslatef(position.x, position.y, position.z);
    glRasterPos3fv(position.data());
    RenderWithUnitZero(text);
    glPopMatrix();
    glPopAttrib();
}

} // namespace Tessaline
