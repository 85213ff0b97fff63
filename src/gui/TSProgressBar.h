#pragma once
// The program's frameless progress window: a text line "<text>... <value>%" over a bar
// drawn from three pieces (left cap, stretched middle, right cap) on a track, with an
// optional cancel button. The progress manager owns the one window and shows it centred
// over its widget.
//
// Every size is given for ratio 1 and multiplied by the UI scale ratio of the screen that
// shows the parent widget (1 while UI scaling is off).

#include "gui/TSResizingWidgetInterface.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QProgressDialog>

#include <memory>

class QHBoxLayout;
class QLabel;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;

class TSProgressBar : public QProgressDialog, public TSResizingWidgetInterface {
    Q_OBJECT

  public:
    explicit TSProgressBar(QWidget* parent);
    ~TSProgressBar() override;

    // The bar pieces, their positions, and the dialog's own bar and cancel button removed.
    void Initialize();
    // Window flags, layouts, label, cancel button (hidden), track and background.
    void Setting();

    // Shows the window first when show is true and it is hidden. The label reads
    // "<text>... <value>%"; the filled part ends at value x 3.38 pixels (scaled).
    void SetProgress(const QString& text, int value, bool show);
    void SetProgress(const QString& text, int value) { SetProgress(text, value, false); }
    void SetProgress(int value) { SetProgress(QString(), value, false); }
    // Shows the cancel button, which then emits canceled(), or hides it.
    void SetCancelAvailable(bool available);
    // Centres the window over its parent widget.
    void UpdateProgressbarLocation();

    QString GetLabelText() const;
    bool IsCancelAvailable() const;
    // Width of the stretched middle piece; not drawn when 0 or less.
    int GetBarWidth() const { return m_BarWidth; }
    int GetEndPosition() const { return m_EndPosition; }
    int GetBarPosition() const { return m_BarPosition; }
    QToolButton* GetCancelButton() const { return m_pCancelButton; }

  public slots:
    void progressCanceled();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QLabel* m_pLabel = nullptr;
    QVBoxLayout* m_pFormLayout = nullptr;
    QHBoxLayout* m_pProgressLayout = nullptr;
    QSpacerItem* m_pSpacer = nullptr;
    QToolButton* m_pCancelButton = nullptr;
    QPixmap m_Background;
    std::unique_ptr<QPixmap> m_pTrack;
    QPixmap m_StartPiece;
    QPixmap m_BarPiece;
    QPixmap m_EndPiece;
    int m_StartPosition = 0;
    int m_BarPosition = 0;
    int m_EndPosition = 0;
    int m_PieceTop = 0;
    int m_BarWidth = 0;
    int m_BarHeight = 0;
};
