#pragma once
// The normal map that makes a sewn seam look raised on the fabric: the picture, how strong
// it is (percent) and how wide the seam strip is (millimetres). Every sewing owns one; the
// strips beside its seam lines read it when they draw.
//
// The texture belongs to the registry; the property holds one reference on it and gives
// it back whenever it lets the texture go.

class QString;
class TSVariantMap;

namespace Tessaline {

class Texture;

class SeamlineNormalMapProperty {
  public:
    SeamlineNormalMapProperty();
    ~SeamlineNormalMapProperty();
    SeamlineNormalMapProperty(const SeamlineNormalMapProperty&) = delete;
    // Copy: the default picture again with the other's intensity and thickness.
    SeamlineNormalMapProperty& operator=(const SeamlineNormalMapProperty& other);

    // No texture, intensity 10, thickness 1.5.
    void Initialize();
    // Takes the default seam normal map (found in the registry, else made); without it the
    // property stays without a texture.
    void Create();
    // Gives the held texture back.
    void Clean();
    // With null: the texture goes, the values stay. Otherwise the default picture is taken
    // again (the other's texture is not shared) and the values are copied.
    void Copy(const SeamlineNormalMapProperty* other);

    Texture* GetSeamNormalTexture() const { return m_pSeamNormalTexture; }
    // Gives the held texture back, then takes t (as a base-colour map) when it is not null.
    void SetSeamNormalTexture(Texture* t);
    void DeleteSeamNormalTexture();

    int GetSeamNormalIntensityInPercentage() const { return m_SeamNormalIntensity; }
    void SetSeamNormalIntensityInPercentage(int percent) { m_SeamNormalIntensity = percent; }
    float GetSeamThickness() const { return m_fSeamThickness; }
    void SetSeamThickness(float millimetres) { m_fSeamThickness = millimetres; }

    void Save(TSVariantMap& map) const;
    // Takes the default picture again and reads the values; a missing key keeps its value.
    void Load(const TSVariantMap& map, const QString& folder, unsigned version);

    // The full path of the default seam normal map.
    static QString DefaultTexturePath();

  private:
    // The default picture from the registry (found, else made), or null.
    static Texture* FindOrCreateDefaultTexture();

    Texture* m_pSeamNormalTexture = nullptr;
    int m_SeamNormalIntensity = 10;
    float m_fSeamThickness = 1.5f;
};

} // namespace Tessaline
