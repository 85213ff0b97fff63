#include "material/Background2D.h"

#include "core/gl/ColorRgb.h"
#include "core/text/StringIO.h"
#include "material/Image.h"
#include "mathsim/TSVariantMap.h"
#include "theme/ColorAndStyle.h"

#include <GL/glew.h>

#include <cmath>

namespace Tessaline {

namespace {

constexpr float kBackgroundDegreesToRadians = 0.0174532925f;
constexpr float kBackgroundSelectedLineWidth = 1.f;
constexpr float kBackgroundOutlineLineWidth = 2.f;

} // namespace

Background2D::Background2D()
{
    Initialize();
}

Background2D::Background2D(const QString& path)
{
    Initialize();
    m_FilePath = path;
    CreateImage();
}

Background2D::~Background2D()
{
    Clear();
}

void Background2D::Initialize()
{
    m_pImage.reset();
    m_Width = 0.f;
    m_Height = 0.f;
    m_Scale = 1.f;
    m_Center = vec2();
    m_Angle = 0.f;
    m_Alpha = 0.5f;
    m_LeftBottom = m_RightBottom = m_LeftTop = m_RightTop = vec2();
    m_bSelected = false;
    m_bEditEnabled = false;
    m_FilePath.clear();
}

void Background2D::CreateImage()
{
    if (m_FilePath.isEmpty())
        return;
    m_pImage = std::make_unique<Image>(m_FilePath);
    if (!m_pImage->IsValid()) {
        m_pImage.reset();
        return;
    }
    m_pImage->CreateGLTextureIfNotCreated();
    m_Width = static_cast<float>(m_pImage->GetWidth());
    m_Height = static_cast<float>(m_pImage->GetHeight());
}

void Background2D::Clear()
{
    m_pImage.reset();
}

bool Background2D::IsValidImage() const
{
    return m_pImage && m_pImage->IsValid();
}

void Background2D::SetScale(float scale)
{
    m_Scale = scale;
    UpdateBounding();
}

void Background2D::SetAngle(float degrees)
{
    m_Angle = degrees;
    UpdateBounding();
}

void Background2D::SetAlpha(float alpha)
{
    m_Alpha = alpha;
    UpdateBounding();
}

void Background2D::SetCenter(const vec2& centre)
{
    m_Center = centre;
    UpdateBounding();
}

void Background2D::UpdateBounding()
{
    if (!m_pImage)
        return;
    const float radians = m_Angle * kBackgroundDegreesToRadians;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Rotation about the origin, then the translation to the centre.
    const auto place = [this, c, s](float x, float y) {
        return vec2(c * x - s * y + m_Center.x, s * x + c * y + m_Center.y);
    };
    const float w = 0.5f * m_Width * m_Scale;
    const float h = 0.5f * m_Height * m_Scale;
    m_LeftBottom = place(-w, -h);
    m_LeftTop = place(-w, h);
    m_RightBottom = place(w, -h);
    m_RightTop = place(w, h);
}

void Background2D::Render() const
{
    if (!m_pImage)
        return;

    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_POLYGON_BIT);
    glDepthMask(GL_FALSE);
    glDisable(GL_LIGHTING);
    m_pImage->Bind();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(m_Center.x, m_Center.y, 0.f);
    glScalef(m_Scale, m_Scale, 1.f);
    glRotatef(m_Angle, 0.f, 0.f, 1.f);
    glEnable(GL_TEXTURE_2D);
    const float w = 0.5f * m_Width;
    const float h = 0.5f * m_Height;
    glPushAttrib(GL_CURRENT_BIT);
    glBegin(GL_QUADS);
    glColor4f(1.f, 1.f, 1.f, m_Alpha);
    glTexCoord2f(0.f, 0.f);
    glVertex2f(-w, -h);
    glTexCoord2f(1.f, 0.f);
    glVertex2f(w, -h);
    glTexCoord2f(1.f, 1.f);
    glVertex2f(w, h);
    glTexCoord2f(0.f, 1.f);
    glVertex2f(-w, h);
    glEnd();
    glPopAttrib();
    glPopMatrix();
    glBindTexture(m_pImage->GetGLTarget(), 0);
    glPopAttrib();

    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT);
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    const vec3 colour = ColorRgb(m_bSelected ? theme->SelectedColor : theme->Guide_Line_Color);
    glLineWidth(m_bSelected ? kBackgroundSelectedLineWidth : kBackgroundOutlineLineWidth);
    glColor3f(colour.x, colour.y, colour.z);
    if (m_bEditEnabled) {
        glDisable(GL_TEXTURE_2D);
        glBegin(GL_LINE_STRIP);
        glVertex2f(m_LeftBottom.x, m_LeftBottom.y);
        glVertex2f(m_RightBottom.x, m_RightBottom.y);
        glVertex2f(m_RightTop.x, m_RightTop.y);
        glVertex2f(m_LeftTop.x, m_LeftTop.y);
        glVertex2f(m_LeftBottom.x, m_LeftBottom.y);
        glEnd();
    }
    glPopAttrib();
}

void Background2D::Save(TSVariantMap& map) const
{
    map.addKeyVal("Scale", m_Scale);
    map.addKeyVal("CenterPosition", m_Center);
    map.addKeyVal("Angle", m_Angle);
    map.addKeyVal("Alpha", m_Alpha);
    WriteString(map, "FilePath", m_FilePath);
}

void Background2D::Load(const TSVariantMap& map)
{
    map.toFloat("Scale", m_Scale);
    map.toVec2("CenterPosition", m_Center);
    map.toFloat("Angle", m_Angle);
    map.toFloat("Alpha", m_Alpha);
    ReadString(map, "FilePath", m_FilePath);
    if (m_FilePath.isEmpty())
        return;
    CreateImage();
    UpdateBounding();
}

} // namespace Tessaline
