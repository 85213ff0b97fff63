#pragma once
// The render material of one surface (a fabric face, a trim, a button, an avatar mesh, a
// material shape): its type, the base colour with its opacity, the physically based
// shading values, the shaders' colour multipliers and light intensities, transparency,
// the typed maps, the normal-map and recolouring state, and the values only the renderer
// bridge reads (refraction, fog, flakes, fur, subsurface scattering).
//
// A material holds one reference to each of its textures; the registry deletes a texture
// once nothing refers to it any more. The copy constructor shares the other's textures,
// the assignment makes new ones of the same pictures.
//
// Members by file: Material.cpp construction, values, copying and equality;
// MaterialPersistence.cpp the variant-map record; MaterialTextureSlots.cpp the map list,
// normal map and recolouring; MaterialRender.cpp drawing and the transparency tests;
// MaterialTexturePlacement.cpp the extra placement of one map.

#include "animation/TSColor.h"
#include "material/TextureType.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "mathsim/vec4.h"
#include "scene/Element.h"

#include <QtCore/QStringList>
#include <QtGui/QImage>

#include <cstdio>
#include <set>
#include <vector>

class TSVariantMap;

namespace zaz {
class glShader;
}

namespace Tessaline {

class Image;
class Texture;

class Material : public Element {
  public:
    // How SetShininess reads its value: a fraction 0..1 (one COLLADA profile) or the
    // fixed-function exponent.
    enum IllumMode : int {
        ILLUM_FRACTION = 0,
        ILLUM_EXPONENT = 1,
    };
    // How transparency is read (the four opaque modes of COLLADA).
    enum OpaqueMode : int {
        A_ONE = 0,
        RGB_ZERO = 1,
        A_ZERO = 2,
        RGB_ONE = 3,
    };
    // The types; see GetMaterialTypeNameList for the user's order.
    static constexpr int kMaterialTypeCount = 12;
    // The old colour model: ambient and diffuse colours as shares of the base colour.
    static constexpr float kAmbientFactor = 0.25713187f;
    static constexpr float kDiffuseFactor = 0.81960785f;
    // Turns an old diffuse colour into the base colour.
    static constexpr float kDiffuseToBase = 1.2248803f;

    // Named "Material" and the identity number; white, opaque, type 0, no texture.
    Material();
    // A material whose first texture is texture (may be null).
    explicit Material(Texture* texture);
    // The name and values of other, sharing its textures (a reference each).
    Material(const Material& other);
    // The name and values of other with new registered textures of the same pictures;
    // the holders of this material stay.
    Material& operator=(const Material& other);
    ~Material() override;

    // The defaults of a new material; the texture list is emptied without releasing.
    void Initialize();
    // Gives back every texture reference and drops the thumbnail.
    void Clear();
    // Every value but the name, the textures, the remembered user normal picture, the
    // thumbnail and the name source.
    void CopyValuesOnly(const Material* other);
    // The values, then other's textures shared in place of this material's own.
    void Copy(const Material* other);
    // A copy of the material (sharing the textures).
    Material GetMaterialByVal() const { return *this; }
    // Takes the source's values and shared textures into this material, which others may
    // hold: its name and the count of its holders stay.
    void TakeValues(const Material& source) { Copy(&source); }
    // Exact comparison of the values, then of the maps by picture file and type.
    bool operator==(const Material& other) const;
    bool operator!=(const Material& other) const { return !(*this == other); }

    // ---- type and colour ----
    // The type's shading defaults, opaque again; any integer is stored, one outside the
    // table takes the defaults of type 3.
    void SetMaterialType(int type);
    int GetMaterialType() const { return m_MaterialType; }
    // Through the position in the user's list.
    void SetMaterialTypeByProperty(int position);
    int GetMaterialTypeByProperty() const;
    static QStringList GetMaterialTypeNameList();
    static QStringList GetRoughnessUIList();

    // Red, green and blue, each clamped to 0..1; the alpha and name stay.
    void SetBaseColor(const vec3& colour);
    void SetBaseColor(const vec4& colour);
    // The record's name, then its colour as above.
    void SetBaseColor(const TSColor& colour);
    void SetBaseColorWithAlpha(const vec3& colour, float alpha);
    void SetAlpha(float alpha) { m_BaseColor.SetA(alpha); }
    float GetAlpha() const { return m_BaseColor.GetA(); }
    // The base colour with its alpha (kept four-wide for the callers that draw with it).
    const vec4& GetBaseColor() const { return m_BaseColor.GetColor(); }
    const vec4& GetBaseColorWithAlpha() const { return m_BaseColor.GetColor(); }
    TSColor GetBaseColorByProperty() const { return m_BaseColor; }
    vec3 GetAmbient() const;
    vec3 GetDiffuse() const;
    // Grey of glossiness times reflection.
    vec3 GetSpecular() const;
    vec3 GetReflectionColor() const;

    // ---- shading values ----
    // Stored, then clamped into 0..1.
    void SetGlossiness(float glossiness);
    float GetGlossiness() const { return m_Glossiness; }
    void SetRoughness(float roughness) { SetGlossiness(1.0f - roughness); }
    float GetRoughness() const { return 1.0f - m_Glossiness; }
    // The fixed-function exponent (limited to 1..128), or a fraction with ILLUM_FRACTION;
    // it becomes the glossiness.
    void SetShininess(float shininess) { SetShininess(shininess, ILLUM_EXPONENT); }
    void SetShininess(float value, int illumMode);
    float GetShininess() const { return ConvertGlossinessToShininess(m_Glossiness); }
    // The form SetShininess was last given its value in.
    int GetIlluminationMode() const { return m_IlluminationMode; }
    static float ConvertGlossinessToShininess(float glossiness);
    static float ConvertShininessToGlossiness(float shininess);
    void SetMetalness(float v) { m_Metalness = v; }
    float GetMetalness() const { return m_Metalness; }
    void SetUseMetalnessRoughnessPBR(bool on) { m_bUseMetalnessRoughnessPBR = on; }
    bool GetUseMetalnessRoughnessPBR() const { return m_bUseMetalnessRoughnessPBR; }
    void SetReflectionIntensity(float v) { m_ReflectionIntensity = v; }
    float GetReflectionIntensity() const { return m_ReflectionIntensity; }
    void SetBaseColorMult(float v) { m_BaseColorMult = v; }
    float GetBaseColorMult() const { return m_BaseColorMult; }
    void SetFrontColorMult(float v) { m_FrontColorMult = v; }
    float GetFrontColorMult() const { return m_FrontColorMult; }
    void SetSideColorMult(float v) { m_SideColorMult = v; }
    float GetSideColorMult() const { return m_SideColorMult; }
    void SetEnvironmentLightIntensity(float v) { m_EnvironmentLightIntensity = v; }
    float GetEnvironmentLightIntensity() const { return m_EnvironmentLightIntensity; }
    void SetCameraLightIntensity(float v) { m_CameraLightIntensity = v; }
    float GetCameraLightIntensity() const { return m_CameraLightIntensity; }
    // 0 "Intensity", 1 "Map".
    void SetRoughnessUIType(int type) { m_RoughnessUIType = type; }
    int GetRoughnessUIType() const { return m_RoughnessUIType; }
    void SetBRDFMaterial(bool pbr, float glossiness, float metalness, float reflection,
                         float baseMult, float frontMult, float sideMult, float fogMult, float abbe,
                         float ior, float alpha);

    // ---- values as the property panels show them (percent, rounded half away) ----
    int GetGlossinessByProperty() const;
    // Not clamped.
    void SetGlossinessByProperty(int percent);
    int GetRoughnessByProperty() const;
    void SetRoughnessByProperty(int percent);
    int GetMetalnessByProperty() const;
    void SetMetalnessByProperty(int percent);
    int GetReflectionIntensityByProperty() const;
    void SetReflectionIntensityByProperty(int percent);
    int GetAlphaByProperty() const;
    // Also the alpha of the topstitch materials that share this face material.
    void SetAlphaByProperty(int percent);
    // The glossiness map's intensity: 1 without a map, where the setter does nothing.
    float GetRoughnessMapIntensity() const;
    void SetRoughnessMapIntensity(float intensity);
    // 50 % at intensity 1, 100 % at intensity 10, linear between and below.
    int GetRoughnessMapIntensityInPercentage() const;
    void SetRoughnessMapIntensityInPercentage(int percent);
    bool IsGlossinessMapInverted() const;
    bool IsRoughnessMapInverted() const { return !IsGlossinessMapInverted(); }
    void SetGlossinessMapInverted(bool inverted);
    void SetRoughnessMapInverted(bool inverted) { SetGlossinessMapInverted(!inverted); }

    // ---- transparency ----
    // Modes 0 and 2 take the colour's alpha as opacity, 1 and 3 the colour as blend colour.
    void SetTransparency(OpaqueMode mode, unsigned int src, unsigned int dst, const vec4& colour);
    OpaqueMode GetOpaqueMode() const { return m_OpaqueMode; }
    void SetBlendFunc(unsigned int src, unsigned int dst);
    void GetBlendFunc(unsigned int* src, unsigned int* dst) const;
    void SetBlendColor(const vec3& colour);
    void SetBlendColor4F(const vec4& colour) { m_BlendColor = colour; }
    vec3 GetBlendColor() const { return vec3(m_BlendColor.x, m_BlendColor.y, m_BlendColor.z); }

    // ---- renderer values ----
    void SetIOR(float v) { m_IOR = v; }
    float GetIOR() const { return m_IOR; }
    void SetReflectColor(const TSColor& c) { m_ReflectColor = c; }
    vec3 GetReflectColor() const { return Rgb(m_ReflectColor); }
    void SetReflectColorByProperty(const TSColor& c) { m_ReflectColor = c; }
    TSColor GetReflectColorByProperty() const { return m_ReflectColor; }
    void SetRefractColor(const TSColor& c) { m_RefractColor = c; }
    vec3 GetRefractColor() const { return Rgb(m_RefractColor); }
    void SetRefractColorByProperty(const TSColor& c) { m_RefractColor = c; }
    TSColor GetRefractColorByProperty() const { return m_RefractColor; }
    void SetFogColorMult(float v) { m_FogColorMult = v; }
    float GetFogColorMult() const { return m_FogColorMult; }
    void SetAbbe(float v) { m_Abbe = v; }
    float GetAbbe() const { return m_Abbe; }
    void SetFlakesColor(const TSColor& c) { m_FlakesColor = c; }
    vec3 GetFlakesColor() const { return Rgb(m_FlakesColor); }
    void SetFlakesColorByProperty(const TSColor& c) { m_FlakesColor = c; }
    TSColor GetFlakesColorByProperty() const { return m_FlakesColor; }
    void SetFlakesNum(float v) { m_FlakesNum = v; }
    float GetFlakesNum() const { return m_FlakesNum; }
    void SetFlakesSaturationVar(float v) { m_FlakesSaturationVar = v; }
    float GetFlakesSaturationVar() const { return m_FlakesSaturationVar; }
    void SetFlakesMaterial(const TSColor& colour, float num, float saturationVar);

    // Fur lengths are stored in millimetres; the length and curl radius setters take the
    // display unit.
    void SetFurLength(float displayLength);
    float GetFurLength() const { return m_FurLength; }
    float GetFurLengthForUI() const;
    void SetFurThickness(float v) { m_FurThickness = v; }
    float GetFurThickness() const { return m_FurThickness; }
    void SetFurBend(float v) { m_FurBend = v; }
    float GetFurBend() const { return m_FurBend; }
    void SetFurTaper(float v) { m_FurTaper = v; }
    float GetFurTaper() const { return m_FurTaper; }
    void SetFurDensity(float v) { m_FurDensity = v; }
    float GetFurDensity() const { return m_FurDensity; }
    void SetFurKnots(float v) { m_FurKnots = v; }
    float GetFurKnots() const { return m_FurKnots; }
    void SetFurLengthVar(float v) { m_FurLengthVar = v; }
    float GetFurLengthVar() const { return m_FurLengthVar; }
    void SetFurThicknessVar(float v) { m_FurThicknessVar = v; }
    float GetFurThicknessVar() const { return m_FurThicknessVar; }
    void SetFurDirectionVar(float v) { m_FurDirectionVar = v; }
    float GetFurDirectionVar() const { return m_FurDirectionVar; }
    void SetFurCurlRadius(float displayLength);
    float GetFurCurlRadius() const { return m_FurCurlRadius; }
    float GetFurCurlRadiusForUI() const;
    void SetFurCurlAngle(float v) { m_FurCurlAngle = v; }
    float GetFurCurlAngle() const { return m_FurCurlAngle; }
    void SetFurMelanin(float v) { m_FurMelanin = v; }
    float GetFurMelanin() const { return m_FurMelanin; }
    void SetFurPheoMelanin(float v) { m_FurPheoMelanin = v; }
    float GetFurPheoMelanin() const { return m_FurPheoMelanin; }
    void SetFurGlossiness(float v) { m_FurGlossiness = v; }
    float GetFurGlossiness() const { return m_FurGlossiness; }
    void SetFurGlossinessBoost(float v) { m_FurGlossinessBoost = v; }
    float GetFurGlossinessBoost() const { return m_FurGlossinessBoost; }
    void SetFurSoftness(float v) { m_FurSoftness = v; }
    float GetFurSoftness() const { return m_FurSoftness; }
    // The sixteen fur values in the order of the getters above, lengths in millimetres.
    void SetFurMaterial(float length, float thickness, float bend, float taper, float density,
                        float knots, float lengthVar, float thicknessVar, float directionVar,
                        float curlRadius, float curlAngle, float melanin, float pheoMelanin,
                        float glossiness, float glossinessBoost, float softness);

    void SetSSS2Scale(float v) { m_SSS2Scale = v; }
    float GetSSS2Scale() const { return m_SSS2Scale; }
    void SetSSS2IOR(float v) { m_SSS2IOR = v; }
    float GetSSS2IOR() const { return m_SSS2IOR; }
    void SetSSS2DiffuseAmount(float v) { m_SSS2DiffuseAmount = v; }
    float GetSSS2DiffuseAmount() const { return m_SSS2DiffuseAmount; }
    void SetSSS2SubSurfaceColor(const TSColor& c) { m_SSS2SubSurfaceColor = c; }
    vec3 GetSSS2SubSurfaceColor() const { return Rgb(m_SSS2SubSurfaceColor); }
    void SetSSS2SubSurfaceColorByProperty(const TSColor& c) { m_SSS2SubSurfaceColor = c; }
    TSColor GetSSS2SubSurfaceColorByProperty() const { return m_SSS2SubSurfaceColor; }
    void SetSSS2ScatterColor(const TSColor& c) { m_SSS2ScatterColor = c; }
    vec3 GetSSS2ScatterColor() const { return Rgb(m_SSS2ScatterColor); }
    void SetSSS2ScatterColorByProperty(const TSColor& c) { m_SSS2ScatterColor = c; }
    TSColor GetSSS2ScatterColorByProperty() const { return m_SSS2ScatterColor; }
    void SetSSS2ScatterRadius(float v) { m_SSS2ScatterRadius = v; }
    float GetSSS2ScatterRadius() const { return m_SSS2ScatterRadius; }
    void SetSSS2SpecularColor(const TSColor& c) { m_SSS2SpecularColor = c; }
    vec3 GetSSS2SpecularColor() const { return Rgb(m_SSS2SpecularColor); }
    void SetSSS2SpecularColorByProperty(const TSColor& c) { m_SSS2SpecularColor = c; }
    TSColor GetSSS2SpecularColorByProperty() const { return m_SSS2SpecularColor; }
    void SetSSS2SpecularGlossiness(float v) { m_SSS2SpecularGlossiness = v; }
    float GetSSS2SpecularGlossiness() const { return m_SSS2SpecularGlossiness; }
    void SetSSS2Material(float scale, float ior, float diffuseAmount, const TSColor& subSurface,
                         const TSColor& scatter, float scatterRadius, const TSColor& specular,
                         float specularGlossiness);

    // ---- thumbnail and naming ----
    // The picture that stands for the material in lists; null until one is stored.
    const QImage& GetThumbnailImage() const { return m_ThumbnailImage; }
    using Element::UpdateThumbnailImage;
    void UpdateThumbnailImage(const QImage& thumbnail) { m_ThumbnailImage = thumbnail; }
    // The element whose name labels the material in OBJ/MTL output.
    Element* GetNameSource() const { return m_pNameSource; }
    void SetNameSource(Element* source) { m_pNameSource = source; }
    // The layout size the fabric list gives the material's pictures.
    const vec2& GetTextureSize() const { return m_TextureSize; }
    void SetTextureSize(const vec2& size) { m_TextureSize = size; }

    // ---- persistence (MaterialPersistence.cpp) ----
    // Appends the record's keys; the texture files under "listTexture" only while the
    // registry saves textures. The name is the owner's to write.
    void Save(TSVariantMap& map) override;
    using Element::Load;
    // Reads a record written by Save or by an older form; missing keys keep their values.
    // Texture files are resolved against the document's folder.
    void Load(const TSVariantMap& map, const QString& documentFolder, unsigned int version);
    void Load(const TSVariantMap& map, const QString& documentFolder)
    {
        Load(map, documentFolder, 0);
    }

    // ---- the sequential records of old files (MaterialLegacyRecord.cpp) ----
    // The values of one old record; defined where the records are read.
    struct LegacyRecord;
    // Initialize, then the old garment file's record.
    Material(FILE* file, const QString& path, unsigned int version);
    bool Create(FILE* file, const QString& path, unsigned int version);
    // The record of an old garment file: text up to version 49, raw values after. False
    // when the file ends early or holds texture records, which are not read; the values
    // read so far are applied.
    bool Load(FILE* file, const QString& path, unsigned int version);
    // The raw records embedded in old fabric and button style files.
    bool LoadFABMaterial(FILE* file, const QString& path, unsigned int version, bool flag);
    bool LoadBNDMaterial(FILE* file, const QString& path, unsigned int version, bool flag);

    // ---- the map list (MaterialTextureSlots.cpp) ----
    // Appends a texture (null ignored), taking a reference.
    void AddTexture(Texture* texture);
    // The first texture of the type, or null.
    Texture* GetTexture(TextureType type) const;
    Texture* GetBaseColorMap() const { return GetTexture(TEXTURE_TYPE_BASE_COLOR); }
    Texture* GetNormalTexture() const { return GetTexture(TEXTURE_TYPE_NORMAL_MAP); }
    Texture* GetRoughnessMap() const { return GetTexture(TEXTURE_TYPE_GLOSSINESS); }
    Texture* GetSpecularMap() const { return GetTexture(TEXTURE_TYPE_GLOSSINESS); }
    Texture* GetReflectMap() const { return GetTexture(TEXTURE_TYPE_REFLECT); }
    Texture* GetRefractMap() const { return GetTexture(TEXTURE_TYPE_REFRACT); }
    Texture* GetFurLengthMap() const { return GetTexture(TEXTURE_TYPE_FUR_LENGTH); }
    Texture* GetFurThicknessMap() const { return GetTexture(TEXTURE_TYPE_FUR_THICKNESS); }
    Texture* GetFurDensityMap() const { return GetTexture(TEXTURE_TYPE_FUR_DENSITY); }
    const std::vector<Texture*>& GetTextureList() const { return m_TextureList; }
    const std::vector<Texture*>& GetConstTextureList() const { return m_TextureList; }
    bool HasNoBumpTexture() const { return GetNormalTexture() == nullptr; }
    // The pictures of the base colour, normal, glossiness and fur maps.
    void GetImageSet(std::set<Image*>& images) const;
    void GetAllImageSet(std::set<Image*>& images) const;
    void GetAllImagePathSet(std::set<QString>& paths) const;
    // The pictures of the base colour maps in list order.
    std::vector<Image*> GetConstImages() const;
    // The picture file of the last map in the list.
    QString GetMainTextureFilePath() const;

    // Puts the texture into the place of the one of its type, or appends it; a new base
    // colour map refreshes the normal map, a new normal map is a picture of its own.
    void SetTexture(Texture* texture);
    // Null removes every map.
    void SetBaseColorMap(Texture* texture);
    // Null removes the normal map.
    void SetNormalTexture(Texture* texture);
    // Null removes every map.
    void SetDiffuseOverlyMap(Texture* texture);
    void SetSpecularOverlayMap(Texture* texture);
    void SetSpecularMap(Texture* texture);
    // Null removes the glossiness map only.
    void SetRoughnessMap(Texture* texture);
    // Null removes the map of the type.
    void SetReflectMap(Texture* texture) { SetTypedMapOrDelete(texture, TEXTURE_TYPE_REFLECT); }
    void SetRefractMap(Texture* texture) { SetTypedMapOrDelete(texture, TEXTURE_TYPE_REFRACT); }
    void SetFurLengthMap(Texture* texture)
    {
        SetTypedMapOrDelete(texture, TEXTURE_TYPE_FUR_LENGTH);
    }
    void SetFurThicknessMap(Texture* texture)
    {
        SetTypedMapOrDelete(texture, TEXTURE_TYPE_FUR_THICKNESS);
    }
    void SetFurDensityMap(Texture* texture)
    {
        SetTypedMapOrDelete(texture, TEXTURE_TYPE_FUR_DENSITY);
    }
    // Removes the maps of the type (a generated normal map goes with the base colour
    // map) and the textures nothing holds any more.
    void DeleteTexture(TextureType type);
    void DeleteGlobalTexture() { DeleteTexture(TEXTURE_TYPE_BASE_COLOR); }
    // The base colour maps only, the normal map stays.
    void DeleteGlobalTextureOnly();
    void UnlinkAllTextures();
    void DeleteAllTextures() { UnlinkAllTextures(); }
    // Orders the list by texture type.
    void RearrangeTextures();

    // ---- normal map ----
    int GetNormalIntensityInPercentage() const { return m_NormalIntensityInPercentage; }
    void SetNormalIntensityInPercentage(int percent);
    // 1 a normal map made from the base colour map, 2 a picture of its own.
    int GetBumpMode() const { return m_BumpMode; }
    void TurnOnNormalMap(int percent);
    void TurnOffNormalMap() { TurnOffNormalMap(0); }
    void TurnOffNormalMap(int percent);
    void RefreshBumpMap();
    bool GetBumpModeByProperty() const { return m_BumpMode == 1 || m_BumpMode == 2; }
    bool GetBumpEffectModeByProperty();
    bool GetBumpImageModeByProperty();
    void SetBumpModeByProperty(bool on);
    void SetBumpEffectModeByProperty(bool on);
    void SetBumpImageModeByProperty(bool on);
    const QString& GetUserNormalImagePath() const { return m_UserNormalImagePath; }

    // ---- recolouring ----
    void SetTextureColor(int red, int green, int blue, int intensity, int grey, int flag);
    void SetTextureColorDefault() { SetTextureColorDefault(0, 0); }
    void SetTextureColorDefault(int intensity, int grey);
    bool GetDesaturationByProperty() const { return m_bDesaturated; }
    int GetShadowIntensityByProperty() const { return m_ShadowIntensity; }
    int GetShadowGrayByProperty() const { return m_ShadowGray; }
    void SetShadowIntensityByProperty(int intensity);
    void SetShadowGrayByProperty(int grey);
    // (recoloured, intensity, grey); zero without a base colour map.
    vec3 GetTextureChangedValues() const;
    void SetTextureChangedValues(const vec3& values);
    void SetDesaturationByProperty(bool on);
    // The name and colour; the fabric that holds the material shows it in its thumbnail.
    void SetBaseColorByProperty(const TSColor& colour);

    // ---- display modes and drawing (MaterialRender.cpp) ----
    // How a mesh shows its material: 1 and 4 are the semi-transparent modes, 5 the mode of
    // a selected mesh.
    enum MODE : int {
        MODE_NORMAL = 0,
        MODE_TRANSPARENT = 1,
        MODE_NORMAL_2 = 2,
        MODE_HIGHLIGHT = 3,
        MODE_ALPHA = 4,
        MODE_SELECTED = 5,
        MODE_GHOST = 6,
        MODE_MARK_1 = 7,
        MODE_MARK_2 = 8,
    };
    // Whether a mesh of the material goes into the transparent pass: a transparent map,
    // else by the opaque mode.
    bool IsTransparent() const;
    // Nothing shows of it.
    bool IsPerfectTransparent() const;
    // Sets up drawing for the mode: the fixed-function front and back material, the
    // program's shading uniforms, the blend function of a transparent material and its
    // maps (none in the highlight, marked, translucent-blue and given-colour forms).
    void Render(MODE mode, float alpha, bool highlighted, bool marked, bool useTextures,
                bool useGivenColour, vec3 colour, zaz::glShader* shader);
    void Render(MODE mode, bool highlighted, bool marked, bool useTextures, bool useGivenColour,
                vec3 colour, zaz::glShader* shader)
    {
        Render(mode, 0.5f, highlighted, marked, useTextures, useGivenColour, colour, shader);
    }
    // Binds the maps to their units with their placements; without a program only the map
    // to transform, on unit 0.
    void ApplyTextureUnits(zaz::glShader* shader);
    // The passes that bake the material into albedo, roughness, metalness and normal maps;
    // all but the albedo pass need the program.
    void RenderAlbedoTexture(zaz::glShader* shader);
    void RenderRoughnessTexture(zaz::glShader* shader);
    void RenderMetalnessTexture(zaz::glShader* shader);
    void RenderNormalTexture(zaz::glShader* shader);

    // ---- texture placement ----
    // Lays a further placement over the map of the type: scale (scale.x, scale.y), then a
    // turn by -angle degrees, then a shift by -translation. Without a program the GL texture
    // matrix takes it when the texture to transform has the type; with one, the program's
    // matrix of the type does when the program has the type enabled (MaterialTexturePlacement.cpp).
    void ApplyTextureTransform(TextureType type, float angle, vec2 translation, vec2 scale,
                               zaz::glShader* shader) const;

  private:
    static vec3 Rgb(const TSColor& c) { return vec3(c.GetR(), c.GetG(), c.GetB()); }
    void ReleaseTextures();
    void SetBlendFunctionForTransparency() const;
    // Drops the maps for the records that follow; false (reported) when there are any.
    bool ReadTextures(unsigned int count, const QString& path);
    void ApplyLegacyRecord(const LegacyRecord& record, bool withNormalMap, bool embedded);
    // Calls visit(key, field) for the sixteen fur values and the three SSS2 amounts, in
    // record order (MaterialPersistence.cpp).
    template <typename Visit> void VisitRendererFloats(Visit&& visit);
    // Gives back the textures of the type and takes them out of the list.
    void ReleaseTexturesOfType(TextureType type);
    // The texture into the slot of the type; null removes that slot's maps, or every map.
    void SetTypedMapOrDelete(Texture* texture, TextureType type);
    void SetTypedMapOrUnlinkAll(Texture* texture, TextureType type);
    // The button-head style that shows this material refreshes its picture.
    void NotifyMaterialHolders();

    TSColor m_BaseColor;
    float m_Glossiness = 0.5f;
    int m_RoughnessUIType = 0;
    float m_Metalness = 0.0f;
    bool m_bUseMetalnessRoughnessPBR = true;
    float m_ReflectionIntensity = 0.15f;
    float m_BaseColorMult = 1.0f;
    float m_FrontColorMult = 1.0f;
    float m_SideColorMult = 1.0f;
    float m_EnvironmentLightIntensity = 1.0f;
    float m_CameraLightIntensity = 0.0f;
    int m_MaterialType = 0;
    unsigned int m_BlendFuncSrc = 770;
    unsigned int m_BlendFuncDst = 771;
    vec4 m_BlendColor{0.0f, 0.0f, 0.0f, 1.0f};
    OpaqueMode m_OpaqueMode = A_ONE;
    std::vector<Texture*> m_TextureList;
    QString m_UserNormalImagePath;
    vec2 m_UserNormalImageSize{0.0f, 0.0f};
    float m_UserNormalImageAngle = 0.0f;
    QImage m_ThumbnailImage;
    Element* m_pNameSource = nullptr;
    int m_BumpMode = 1;
    int m_NormalIntensityInPercentage = 0;
    bool m_bDesaturated = false;
    int m_ShadowIntensity = 0;
    int m_ShadowGray = 0;
    int m_IlluminationMode = ILLUM_EXPONENT;
    vec2 m_TextureSize{0.0f, 0.0f};

    float m_IOR = 1.5f;
    TSColor m_ReflectColor;
    TSColor m_RefractColor;
    float m_FogColorMult = 1.0f;
    float m_Abbe = 25.0f;
    TSColor m_FlakesColor;
    float m_FlakesNum = 0.0f;
    float m_FlakesSaturationVar = 0.0f;
    float m_FurLength = 0.0f;
    float m_FurThickness = 0.0f;
    float m_FurBend = 0.0f;
    float m_FurTaper = 0.0f;
    float m_FurDensity = 0.0f;
    float m_FurKnots = 0.0f;
    float m_FurLengthVar = 0.0f;
    float m_FurThicknessVar = 0.0f;
    float m_FurDirectionVar = 0.0f;
    float m_FurCurlRadius = 0.0f;
    float m_FurCurlAngle = 0.0f;
    float m_FurMelanin = 0.0f;
    float m_FurPheoMelanin = 0.0f;
    float m_FurGlossiness = 0.0f;
    float m_FurGlossinessBoost = 0.0f;
    float m_FurSoftness = 0.0f;
    float m_SSS2Scale = 0.0f;
    float m_SSS2IOR = 0.0f;
    float m_SSS2DiffuseAmount = 0.0f;
    TSColor m_SSS2SubSurfaceColor;
    TSColor m_SSS2ScatterColor;
    float m_SSS2ScatterRadius = 0.0f;
    TSColor m_SSS2SpecularColor;
    float m_SSS2SpecularGlossiness = 0.0f;
};

// The map a fixed-function drawing places: the transparency map of the list when there is
// one, else its last base-colour map, else null.
Texture* GetTextureToTransform(const std::vector<Texture*>& textures);

// A new registered texture of the same picture, type, placement, intensity and
// inversion; null when the picture cannot be read again.
Texture* DuplicateRegisteredTexture(const Texture* source);

} // namespace Tessaline
