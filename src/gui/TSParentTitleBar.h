#pragma once
// The base of the title bars of the library's frameless windows. It belongs to one window
// (its Qt parent) and re-runs the UI scaling of that window when the window has come onto
// a screen with another scale ratio: when the window is shown, and when the user releases
// the left mouse button on the title bar. After a rescale the OpenGL text of the 3D or 2D
// window follows the new ratio.

#include "gui/TSResizingWidgetInterface.h"

#include <QtWidgets/QWidget>

class QLabel;

class TSParentTitleBar : public QWidget, public TSResizingWidgetInterface {
    Q_OBJECT

  public:
    explicit TSParentTitleBar(QWidget* window);
    ~TSParentTitleBar() override;

    QWidget* GetWindow() const { return m_pWindow; }
    void SetUseResizeFeature(bool on) { m_bUseResizeFeature = on; }
    bool IsUseResizeFeature() const { return m_bUseResizeFeature; }

    // Rescales the window when its screen changed: the screen it was on before it was last
    // minimised when the registry remembers one, else the screen that shows it.
    void ShowEventAfterParentShowEvent();
    void ShowEventAfterParentShowEvent(int screen);
    void ResizeWidgetOnMouseLeftClick();
    // The OpenGL text of the "3D Garment Window" or "2D Pattern Window" at this ratio.
    void UpdateFontSize();

    static void SetEmptyLabelWidth(QLabel* label, int width);
    // Sets the width only, truncated; the height is not used.
    static void SetQSize(QSize& size, float width, float height);

  protected:
    // Called after a rescale on show or release; for derived bars to fill.
    virtual void CustomMouseReleaseEvent() {}
    virtual void CustomShowEvent() {}

    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* m_pWindow = nullptr;
    bool m_bUseResizeFeature = true;
};
