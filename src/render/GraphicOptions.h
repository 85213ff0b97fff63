#pragma once
// The global graphic options of the 3D views (shaders, shadows, normal bumps, vertex
// buffers), one program-wide instance. The system-support detection switches off what the
// graphics driver cannot do.
//
// This holds the instance and the four switches; the other options come with the
// rendering subsystem.

namespace Tessaline {

class GraphicOptions {
  public:
    // The instance, created on first use.
    static GraphicOptions* GetInstance();
    // Deletes the instance, if any; a later GetInstance builds a fresh one.
    static void DestroyInstance();

    virtual ~GraphicOptions();

    bool IsUseShader() const { return m_bUseShader; }
    void SetUseShader(bool use) { m_bUseShader = use; }
    bool IsShowShadow() const { return m_bShowShadow; }
    void SetShowShadow(bool show) { m_bShowShadow = show; }
    bool IsUseNormalBump() const { return m_bUseNormalBump; }
    void SetUseNormalBump(bool use) { m_bUseNormalBump = use; }
    bool IsUseVBO() const { return m_bUseVBO; }
    void SetUseVBO(bool use) { m_bUseVBO = use; }

  private:
    GraphicOptions() = default;
    GraphicOptions(const GraphicOptions&) = delete;
    GraphicOptions& operator=(const GraphicOptions&) = delete;

    static GraphicOptions* ptr_;
    bool m_bUseShader = true;
    bool m_bShowShadow = true;
    bool m_bUseNormalBump = true;
    bool m_bUseVBO = true;
};

} // namespace Tessaline
