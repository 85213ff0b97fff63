#pragma once
// The root of the library's two GL views (the 2D pattern window and the 3D window). The
// host derives its concrete views from View2DBase and View3DBase and supplies their GL
// contexts through MakeCurrent. The view base holds the drawable size and the view that
// has the input focus.

struct vec2;

namespace Tessaline {

class Framebuffer;
class TSFrmaeBufferObject;

class ViewBase {
  public:
    ViewBase();
    virtual ~ViewBase();

    // Stores the drawable size; the views draw with their context current.
    virtual void Render(int width, int height);
    // Stores the size; true when the view's context could be made current.
    virtual bool Resize(int width, int height);
    // Makes the view's GL context current; the base has none: it says so on the error
    // stream and returns false. The host's views override it.
    virtual bool MakeCurrent() const;
    virtual void SwapBuffers() const;
    // Frees the view's GL objects with its context current; nothing when it cannot be made
    // current.
    virtual void DeleteGLResources();
    virtual void MouseMove(vec2 position);
    virtual void MouseWheel(float delta);

    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    void SetWidth(int width) { m_Width = width; }
    void SetHeight(int height) { m_Height = height; }

    // The view that has the input focus, set by the host; null when none.
    static ViewBase* GetCurrentFocusedView() { return m_CurrentFocusedView; }
    static void SetCurrentFocusedView(ViewBase* view) { m_CurrentFocusedView = view; }

    // ---- frame buffers of the view (ViewBaseFramebuffers.cpp) ----
    // A frame buffer in the view's context; null when it cannot be made.
    Framebuffer* CreateFramebuffer();
    // A multisampled frame buffer object in the view's context, the arguments passed
    // through; null when it cannot be made.
    TSFrmaeBufferObject* CreateSampledFramebuffer(unsigned width, unsigned height, unsigned samples,
                                                  unsigned colorAttachmentCount, bool withDepth,
                                                  bool floatColor, bool seamPuckeringOutput);

  private:
    ViewBase(const ViewBase&) = delete;
    ViewBase& operator=(const ViewBase&) = delete;

    static ViewBase* m_CurrentFocusedView;
    int m_Width = 0;
    int m_Height = 0;
};

// One OpenGL quad at z = 0 through the four corners, each with its texture coordinate, in
// the order given.
void drawRectangle(const vec2* vertices, const vec2* texCoords);

} // namespace Tessaline
