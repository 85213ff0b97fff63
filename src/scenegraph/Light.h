#pragma once
// A light of the 3D window (ElementType::Light, "Light"), a direct child of the scene
// graph's root. A directional light keeps its unit direction in the third column of its
// matrix (the first two columns an orthonormal frame around it) and the point it is seen
// from in the translation; a point light keeps its position in the translation. A light in
// use feeds one fixed-function GL light and the scene program; one that casts shadows may
// be the shadow light. It can be shown as a small marker (disk and cone, or sphere).

#include "animation/TSColor.h"
#include "material/Material.h"
#include "mathsim/vec4.h"
#include "scene/Transformer3D.h"

#include <QtCore/QString>

namespace Tessaline {

class Camera;

// The default colour sets of the lights (grey levels out of 255, alpha 1). The first three
// light the default preset; the attached set serves lights that move with the camera.
constexpr vec4 LightGrey(float level)
{
    return vec4(level / 255.0f, level / 255.0f, level / 255.0f, 1.0f);
}
inline constexpr vec4 ambient_ver2 = LightGrey(140.0f);
inline constexpr vec4 diffuse_ver2 = LightGrey(150.0f);
inline constexpr vec4 specular_ver2 = LightGrey(60.0f);
inline constexpr vec4 ambient_attached_ver2 = LightGrey(140.0f);
inline constexpr vec4 diffuse_attached_ver2 = LightGrey(210.0f);
inline constexpr vec4 specular_attached_ver2 = LightGrey(70.0f);

class Light : public Transformer3D {
  public:
    // A white directional light at the origin; see Initialize.
    Light();
    // posDir with w = 0 makes a directional light towards posDir.xyz (seen from there),
    // otherwise a point light at posDir.xyz. Only the diffuse colour is kept, as the
    // light's colour; ambient and specular are not used.
    Light(const vec4& posDir, const vec4& ambient, const vec4& diffuse, const vec4& specular,
          bool attachedOnCamera, bool castShadow);
    ~Light() override;

    // Directional, on and in use; not attached to the camera and casting no shadow; white
    // and named "Light Color".
    void Initialize();

    void SetColor(const TSColor& color);
    TSColor GetColor() const { return m_Color; }

    bool IsDirectional() const { return m_bDirectional; }
    bool IsLightOn() const { return m_bLightOn; }
    void SetLightOn(bool on) { m_bLightOn = on; }
    bool IsUse() const { return m_bUse; }
    void SetUse(bool use) { m_bUse = use; }
    bool IsLightShadow() const { return m_bCastShadow; }
    void SetLightShadow(bool castShadow) { m_bCastShadow = castShadow; }
    bool GetAttachOnCamera() const { return m_bAttachedOnCamera; }
    void SetAttachOnCamera(bool attached) { m_bAttachedOnCamera = attached; }

    // Directional: the direction with w = 0; point: the position with w = 1.
    vec4 GetPosDir() const;
    vec3 GetPosition() const;
    // "x, y, z" of GetPosDir, each rounded to a whole number.
    QString GetLightPosition() const;

    // Sets the light up as fixed-function light GL_LIGHT0 + index for the frame; the
    // modelview matrix holds the camera's view. A light attached to the camera is given in
    // eye coordinates.
    void Render(int index, const Camera* camera) const;

    // A light turns about its own position whatever the centre.
    void Rotate(const vec3& axis, float radians, const vec3& centre, bool flag) override;
    using Transformer3D::Rotate;
    // The marker, outside the transparent pass and while visible.
    void Render(TransparentObjectRenderMode mode, zaz::glShader* shader) override;
    void RenderGeometryOnly(bool flag, bool flag2) override;

    virtual QString GetLightType() const;
    virtual void SetIntensity(float intensity);
    virtual void SetAngle(float radians);
    virtual float GetIntensity() const;
    virtual float GetAngle() const;

  protected:
    // Draws the marker's shape about the light's frame.
    virtual void DrawMarkerShape() const;

  private:
    bool m_bDirectional = true;
    bool m_bLightOn = true;
    bool m_bUse = true;
    bool m_bAttachedOnCamera = false;
    bool m_bCastShadow = false;
    TSColor m_Color;
    Material m_MarkerMaterial;
};

} // namespace Tessaline
