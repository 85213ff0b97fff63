#pragma once
// The simulation settings of one pattern piece rather than of its fabric: length factors of
// the cloth along weft (u) and warp (v), collision layer, additional collision thickness
// (millimetres), inner pressure, solidify setting, and whether the piece takes part in the
// simulation or is frozen. The pattern derives from it and hands the values to the solver.
//
// The record reads the dynamics block of the legacy garment file, in which older versions
// also carried the physical values of the pattern's fabric; those go into the fabric's
// physical property.

#include <cstdio>
#include <memory>

class TSVariantMap;

namespace Tessaline {

class Fabric;
class Pattern;

class PatternDynamicsProperties {
  public:
    PatternDynamicsProperties();
    PatternDynamicsProperties(const PatternDynamicsProperties&) = default;
    PatternDynamicsProperties& operator=(const PatternDynamicsProperties&) = default;
    virtual ~PatternDynamicsProperties();

    virtual bool IsActivated() const { return m_bActive; }
    // Neither active nor frozen.
    virtual bool IsDeactivated() const { return !m_bActive && !m_bFreeze; }
    virtual bool IsFreezed() const { return m_bFreeze; }
    // Nothing here; the pattern stores the value and hands it to the solver.
    virtual void SetAdditionalCollisionThickness(float thickness);
    virtual void SetAdditionalCollisionThicknessArray(unsigned int index, float thickness);
    virtual float GetAdditionalCollisionThicknessArray(unsigned int index) const;

    // The defaults: factors 1, layer 0, 2.5 mm, no pressure, not solidified (intensity
    // 170000), active, not frozen.
    void Initialize();

    float GetLu() const { return m_Lu; }
    void SetLu(float lu) { m_Lu = lu; }
    float GetLv() const { return m_Lv; }
    void SetLv(float lv) { m_Lv = lv; }
    int GetLayer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }
    float GetAdditionalCollisionThicknessValue() const { return m_AdditionalCollisionThickness; }
    float GetPressure() const { return m_Pressure; }
    void SetPressure(float pressure) { m_Pressure = pressure; }
    bool IsSolidified() const { return m_bSolidified; }
    void SetSolidified(bool solidified) { m_bSolidified = solidified; }
    float GetSolidifyIntensity() const { return m_SolidifyIntensity; }
    void SetSolidifyIntensity(float intensity) { m_SolidifyIntensity = intensity; }
    // The active flag alone.
    void SetActivateFlag(bool active) { m_bActive = active; }
    // Freezing also deactivates.
    void SetFreezeFlag(bool freeze);

    // The nine keys "fLu", "fLv", "iLayer", "bActive", "fAdditionalCollisionThickness",
    // "bFreeze", "fPressure", "bSolidified", "fSolidifyIntensity".
    void Save(TSVariantMap& map) const;
    // A missing key leaves its field. Older garments keep the collision thickness per
    // simulation resolution ("arrAdditionalCollisionThicknessArray", two values): second
    // picks the one for this pattern, and with resolutionCapable both go to the registry's
    // two resolution presets for old files under the pattern's identity.
    void Load(Pattern* pattern, const TSVariantMap& map, unsigned int version,
              std::shared_ptr<Fabric> fabric, bool second, bool, bool resolutionCapable);
    // The newest binary form; false when a write fails.
    bool Save(FILE* file) const;
    // The pattern's dynamics block of the legacy garment file of that version; versions
    // before 200 also fill the fabric's physical property (when a fabric is given): its
    // name from the fabric type of the typed text form. False, with the fields
    // unspecified, for a short or malformed block.
    bool Load(FILE* file, unsigned int version, std::shared_ptr<Fabric> fabric);

  protected:
    float m_AdditionalCollisionThickness;

  private:
    float m_Lu;
    float m_Lv;
    int m_Layer;
    float m_Pressure;
    bool m_bSolidified;
    float m_SolidifyIntensity;
    bool m_bActive;
    bool m_bFreeze;
};

} // namespace Tessaline
