#pragma once
// The program-wide rendering switches: GLSL shaders, shadows, vertex buffer objects, normal
// (bump) maps, premultiplied alpha, the multisample count of off-screen frame buffers and a
// turn-off flag kept for the host. Everything is off at start; the host sets its choices
// and the graphics-card probe only ever switches options off.

namespace Tessaline {

class GraphicOptions {
  public:
    // The instance, created on first use with every option off.
    static GraphicOptions* GetInstance();
    // Deletes the instance, if any; a later GetInstance builds a fresh one.
    static void DestroyInstance();

    virtual ~GraphicOptions();

    bool GetShowShadow() const { return m_ShowShadow; }
    bool GetUseShader() const { return m_UseShader; }
    bool GetUseVBO() const { return m_UseVBO; }
    bool GetUseNormalBump() const { return m_UseNormalBump; }
    int GetNumberOfSamples() const { return m_NumberOfSamples; }
    bool GetIsTurnOff() const { return m_IsTurnOff; }
    bool GetUsePreMultipliedAlpha() const { return m_UsePreMultipliedAlpha; }

    // Each setter writes its field only when the value differs.
    void SetShowShadow(bool show);
    void SetUseShader(bool use);
    void SetUseVBO(bool use);
    void SetUseNormalBump(bool use);
    void SetNumberOfSamples(int samples);
    void SetIsTurnOff(bool turnOff);
    void SetUsePreMultipliedAlpha(bool use);

    // The names the earlier callers use.
    bool IsUseShader() const { return GetUseShader(); }
    bool IsShowShadow() const { return GetShowShadow(); }
    bool IsUseNormalBump() const { return GetUseNormalBump(); }
    bool IsUseVBO() const { return GetUseVBO(); }

  private:
    GraphicOptions() = default;
    GraphicOptions(const GraphicOptions&) = delete;
    GraphicOptions& operator=(const GraphicOptions&) = delete;

    static GraphicOptions* ptr_;
    bool m_ShowShadow = false;
    bool m_UseShader = false;
    bool m_UseVBO = false;
    bool m_UseNormalBump = false;
    int m_NumberOfSamples = 0;
    bool m_IsTurnOff = false;
    bool m_UsePreMultipliedAlpha = false;
};

} // namespace Tessaline
