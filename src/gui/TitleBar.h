#pragma once
// The title bar that the library's frameless windows and dialogs draw themselves: the
// title, a close button of one of three kinds, optional fold and unfold buttons that
// collapse the window to its title bar and back, dragging the window by the bar, and
// resizing it from its two top corners.

#include "gui/TSParentTitleBar.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>

class QFrame;
class QHBoxLayout;
class QLabel;
class QToolButton;

namespace Tessaline {

// 0: the close button closes the window; 1: no close button; 2: it emits XButtonClicked().
using XButtonType = int;

// The spacer labels SetEmptyLabelWidth sets: left, before the close button, and the extra
// left and right labels of a foldable bar.
enum EmptyLabelType : int {
    TS_EMPTY_LABEL_LEFT = 0,
    TS_EMPTY_LABEL_BEFORE_CLOSE = 1,
    TS_EMPTY_LABEL_EXTRA_LEFT = 2,
    TS_EMPTY_LABEL_EXTRA_RIGHT = 3,
};

class TitleBar : public TSParentTitleBar {
    Q_OBJECT

  public:
    TitleBar(QWidget* window, const QString& title, XButtonType closeKind, bool resizable,
             bool foldable, bool buttonsLeft);
    ~TitleBar() override;

    void Create();
    void InitStyleSheet();
    void SetTitle(const QString& title);
    QString GetTitle() const { return m_Title; }

    // With fixed set only the width changes.
    void SetFoldSize(int width, int height, bool fixed);
    void SetUnFoldSize(int width, int height, bool fixed);
    QSize GetFoldSize() const { return m_FoldSize; }
    QSize GetUnFoldSize() const { return m_UnfoldSize; }
    bool GetFoldState() const { return m_bFolded; }
    void SetFoldState(bool folded) { m_bFolded = folded; }

    void SetEmptyLabelWidth(EmptyLabelType kind, int width);
    void SetEmptyLabelWidth(int left, int beforeClose, int extraLeft, int extraRight);

    void ClickFoldButton();
    void ClickUnfoldButton();
    // Folds again so that the folded sizes follow a new scale ratio.
    void UpdateResizeByFoldState();

    QToolButton* GetCloseButton() const { return m_pCloseButton; }
    QToolButton* GetFoldButton() const { return m_pFoldButton; }
    QToolButton* GetUnfoldButton() const { return m_pUnfoldButton; }
    QFrame* GetTitleFrame() const { return m_pTitleFrame; }
    bool IsResizing() const { return m_bResizing; }

  signals:
    void XButtonClicked();
    void FoldButtonClicked();
    void UnfoldButtonClicked();

  public slots:
    void OnClickFoldButton();
    void OnClickUnfoldButton();

  protected:
    void CustomShowEvent() override { UpdateResizeByFoldState(); }
    void CustomMouseReleaseEvent() override { UpdateResizeByFoldState(); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void CreateButtons();
    void CreateLabels();
    void CreateLayout();
    void ConnectCloseButton();
    void UpdateMouseCursor(const QPoint& globalPoint, bool pressed);
    void ResizeFromCorner(const QPoint& delta);
    QFrame* FindContentFrame() const;

    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pLeftLabel = nullptr;
    QLabel* m_pBeforeCloseLabel = nullptr;
    QLabel* m_pExtraLeftLabel = nullptr;
    QLabel* m_pExtraRightLabel = nullptr;
    QLabel* m_pAfterCloseLabel = nullptr;
    QHBoxLayout* m_pOuterLayout = nullptr;
    QFrame* m_pTitleFrame = nullptr;
    QHBoxLayout* m_pFrameLayout = nullptr;
    QToolButton* m_pCloseButton = nullptr;
    QToolButton* m_pFoldButton = nullptr;
    QToolButton* m_pUnfoldButton = nullptr;
    QPoint m_DragOffset;
    QPoint m_PressPosition;
    QRect m_PressGeometry;
    bool m_bResizing = false;
    bool m_bLeftZone = false;
    bool m_bRightZone = false;
    bool m_bTopZone = false;
    QWidget* m_pWindow = nullptr;
    QString m_Title;
    bool m_bResizable = false;
    XButtonType m_CloseKind = 0;
    bool m_bFoldable = false;
    bool m_bButtonsLeft = false;
    bool m_bFolded = false;
    bool m_bSizeGripEnabled = false;
    QSize m_FoldSize;
    QSize m_UnfoldSize;
    bool m_bPressed = false;
    bool m_bSkipNextMove = false;
};

} // namespace Tessaline
