#pragma once
// Makes the 2D view's GL context current for the lifetime of the object, so that both views
// see the buffer objects made meanwhile, and makes the context that was current before
// current again at the end: a mesh made while the 3D view draws leaves the 3D view's context
// current. Nothing changes when the registry has no 2D view.

class QOpenGLContext;
class QSurface;

namespace Tessaline {

class TwoDimensionalViewContextScope {
  public:
    TwoDimensionalViewContextScope();
    ~TwoDimensionalViewContextScope();
    TwoDimensionalViewContextScope(const TwoDimensionalViewContextScope&) = delete;
    TwoDimensionalViewContextScope& operator=(const TwoDimensionalViewContextScope&) = delete;

  private:
    QOpenGLContext* m_Previous;
    QSurface* m_PreviousSurface;
    bool m_Switched = false;
};

} // namespace Tessaline
