#pragma once
// The render engine settings of a production render: which device renders (a per-user
// preference, kept in the product's "preference" settings as soon as it is set) and when a
// render stops, with its light and material quality (kept with the project). The registry
// makes one in Create and deletes it in Clear.
//
// This holds the settings with their defaults and preferences; the rendering file comes
// with the render settings.

#include "scene/SceneObject.h"

#include <QtCore/QStringList>

namespace Tessaline {

class RenderingProperties : public SceneObject {
  public:
    // Named "Render_Render Property"; the defaults, then the device preferences where set.
    RenderingProperties();
    ~RenderingProperties() override;

    // 0 "CPU", 1 "GPU (CUDA)".
    int GetRenderEngineType() const { return m_iRenderEngineType; }
    // With a graphics-card engine, the processor renders too.
    bool GetHybridRendering() const { return m_bHybridRendering; }
    // Graphics-card render threads run at low priority.
    bool GetLowPriority() const { return m_bLowPriority; }
    // A production render stops when the noise falls below this.
    double GetNoiseThreshold() const { return m_dNoiseThreshold; }
    // The renderer's time limit, passed on unchanged.
    double GetMaxRenderTime() const { return m_dMaxRenderTime; }
    // 0 "Low", 1 "Medium", 2 "High", 3 "Very High".
    int GetLightQuality() const { return m_iLightQuality; }
    int GetMaterialQuality() const { return m_iMaterialQuality; }

    // Store the value and write it to its preference at once; false when the settings
    // file could not take it (the value is kept all the same). No setter checks a range.
    bool SetRenderEngineType(int type);
    bool SetHybridRendering(bool hybrid);
    bool SetLowPriority(bool low);
    // Store the value only.
    void SetNoiseThreshold(double threshold) { m_dNoiseThreshold = threshold; }
    void SetMaxRenderTime(double seconds) { m_dMaxRenderTime = seconds; }
    void SetLightQuality(int quality) { m_iLightQuality = quality; }
    void SetMaterialQuality(int quality) { m_iMaterialQuality = quality; }

    static QStringList GetRenderEngineTypeList();
    static QStringList GetLightQualityList();
    static QStringList GetMaterialQualityList();

  private:
    RenderingProperties(const RenderingProperties&) = delete;
    RenderingProperties& operator=(const RenderingProperties&) = delete;

    int m_iRenderEngineType = 0;
    bool m_bHybridRendering = true;
    bool m_bLowPriority = false;
    double m_dNoiseThreshold = 0.05;
    double m_dMaxRenderTime = 20.0;
    int m_iLightQuality = 1;
    int m_iMaterialQuality = 1;
};

} // namespace Tessaline
