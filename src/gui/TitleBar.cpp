#include "gui/TitleBar.h"

#include "theme/ColorAndStyleSheet.h"

#include <QtGui/QIcon>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cstdlib>

namespace Tessaline {

namespace {

constexpr int kTitleFrameMinimumHeight = 25;
constexpr int kCloseGapWidth = 5;
constexpr int kCornerZone = 6;
constexpr int kUnlimitedWidth = 16777215;
const QSize kIconFileSize(1000, 1000);
const QSize kCloseButtonSize(15, 16);
const QSize kFoldButtonSize(13, 12);

constexpr char kCloseNone[] = ":/TessalineDesigner/Resources/Popup/pop_btn_close_none.svg";
constexpr char kCloseOver[] = ":/TessalineDesigner/Resources/Popup/pop_btn_close_over.svg";
constexpr char kLeft2None[] =
    ":/TessalineDesigner/Resources/WidgetTitleBar/WidgetTitlebar_btn_hidden_left2_none.svg";
constexpr char kLeft2Over[] =
    ":/TessalineDesigner/Resources/WidgetTitleBar/WidgetTitlebar_btn_hidden_left2_over.svg";
constexpr char kLeft3None[] =
    ":/TessalineDesigner/Resources/WidgetTitleBar/WidgetTitlebar_btn_hidden_left3_none.svg";
constexpr char kLeft3Over[] =
    ":/TessalineDesigner/Resources/WidgetTitleBar/WidgetTitlebar_btn_hidden_left3_over.svg";

constexpr char kStyleWithoutCloseButton[] =
    "QFrame#TitleFrame {background: %3; border: none;}QFrame#TitleFrame {border-bottom: 0px "
    "transparent;}QFrame#TitleFrame QLabel {font-size: %1; color: %2; background: transparent;}";
constexpr char kStyle[] = "QFrame#TitleFrame {background: %3; border: none;}QFrame#TitleFrame "
                          "QLabel {font-size: %1; color: %2; background: transparent;}";

QIcon TwoStateIcon(const char* normal, const char* over, bool selected)
{
    QIcon icon;
    icon.addFile(QLatin1String(normal), kIconFileSize, QIcon::Normal, QIcon::Off);
    icon.addFile(QLatin1String(over), kIconFileSize, QIcon::Active, QIcon::Off);
    if (selected)
        icon.addFile(QLatin1String(over), kIconFileSize, QIcon::Selected, QIcon::Off);
    return icon;
}

QToolButton* MakeButton(QWidget* parent, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setMouseTracking(true);
    return button;
}

QLabel* MakeSpacer(QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral(" "), parent);
    label->setMouseTracking(true);
    return label;
}

bool IsNear(int a, int b)
{
    return std::abs(a - b) < kCornerZone;
}

QSize NonNegative(QSize size)
{
    return QSize(std::max(0, size.width()), std::max(0, size.height()));
}

} // namespace

TitleBar::TitleBar(QWidget* window, const QString& title, XButtonType closeKind, bool resizable,
                   bool foldable, bool buttonsLeft)
    : TSParentTitleBar(window), m_pWindow(window), m_Title(title), m_bResizable(resizable),
      m_CloseKind(closeKind), m_bFoldable(foldable), m_bButtonsLeft(buttonsLeft)
{
    SetFoldSize(1, 1, true);
    SetUnFoldSize(1, 1, true);
    auto* dialog = qobject_cast<QDialog*>(window);
    m_bSizeGripEnabled = dialog && dialog->isSizeGripEnabled();
    Create();
}

TitleBar::~TitleBar() = default;

void TitleBar::Create()
{
    m_pTitleFrame = new QFrame(this);
    m_pTitleFrame->setObjectName(QStringLiteral("TitleFrame"));
    m_pTitleFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pTitleFrame->setMinimumHeight(kTitleFrameMinimumHeight);
    setBackgroundRole(QPalette::Highlight);
    setMouseTracking(true);

    CreateButtons();
    CreateLabels();
    CreateLayout();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_bResizing = false;
    ConnectCloseButton();

    m_pFoldButton->setVisible(m_bFoldable);
    m_pUnfoldButton->setVisible(false);
    if (m_bFoldable) {
        connect(m_pFoldButton, &QToolButton::clicked, this, &TitleBar::OnClickFoldButton);
        connect(m_pUnfoldButton, &QToolButton::clicked, this, &TitleBar::OnClickUnfoldButton);
    }
    InitStyleSheet();
}

void TitleBar::CreateButtons()
{
    m_pCloseButton = MakeButton(m_pTitleFrame, "closeButton");
    SetIconToolButton(m_pCloseButton, TwoStateIcon(kCloseNone, kCloseOver, true), kCloseButtonSize,
                      true);

    m_pFoldButton = MakeButton(m_pTitleFrame, "FoldButton");
    m_pUnfoldButton = MakeButton(m_pTitleFrame, "UnfoldButton");
    m_pFoldButton->setAutoRaise(true);
    m_pUnfoldButton->setAutoRaise(true);
    const QIcon left2 = TwoStateIcon(kLeft2None, kLeft2Over, false);
    const QIcon left3 = TwoStateIcon(kLeft3None, kLeft3Over, false);
    SetIconToolButton(m_pUnfoldButton, m_bButtonsLeft ? left2 : left3, kFoldButtonSize, true);
    SetIconToolButton(m_pFoldButton, m_bButtonsLeft ? left3 : left2, kFoldButtonSize, true);
}

void TitleBar::CreateLabels()
{
    m_pTitleLabel = new QLabel(m_Title, m_pTitleFrame);
    m_pTitleLabel->setAlignment(Qt::AlignCenter);
    m_pTitleLabel->setObjectName(QStringLiteral("TitleLabel"));
    m_pTitleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pLeftLabel = MakeSpacer(m_pTitleFrame);
    m_pBeforeCloseLabel = MakeSpacer(m_pTitleFrame);
    m_pBeforeCloseLabel->setFixedWidth(kCloseGapWidth);
    m_pAfterCloseLabel = MakeSpacer(m_pTitleFrame);
    m_pAfterCloseLabel->setFixedWidth(kCloseGapWidth);
    if (!m_bFoldable)
        return;
    m_pExtraLeftLabel = MakeSpacer(m_pTitleFrame);
    m_pExtraLeftLabel->setFixedWidth(0);
    m_pExtraLeftLabel->setAlignment(Qt::AlignLeft);
    m_pExtraRightLabel = MakeSpacer(m_pTitleFrame);
    m_pExtraRightLabel->setFixedWidth(0);
    m_pExtraRightLabel->setAlignment(Qt::AlignRight);
}

void TitleBar::CreateLayout()
{
    m_pOuterLayout = new QHBoxLayout(this);
    m_pOuterLayout->setContentsMargins(0, 0, 0, 0);
    m_pOuterLayout->setSpacing(0);
    m_pOuterLayout->addWidget(m_pTitleFrame);
    m_pFrameLayout = new QHBoxLayout(m_pTitleFrame);
    m_pFrameLayout->setContentsMargins(0, 0, 0, 0);
    m_pFrameLayout->setSpacing(0);

    QList<QWidget*> order{m_pLeftLabel};
    if (m_bFoldable && m_bButtonsLeft)
        order << m_pFoldButton << m_pUnfoldButton << m_pExtraLeftLabel << m_pTitleLabel
              << m_pExtraRightLabel;
    else if (m_bFoldable)
        order << m_pExtraLeftLabel << m_pTitleLabel << m_pExtraRightLabel << m_pFoldButton
              << m_pUnfoldButton;
    else
        order << m_pTitleLabel;
    order << m_pBeforeCloseLabel << m_pCloseButton << m_pAfterCloseLabel;
    for (QWidget* widget : order)
        m_pFrameLayout->addWidget(widget);
}

void TitleBar::ConnectCloseButton()
{
    switch (m_CloseKind) {
    case 0:
        if (m_pWindow)
            connect(m_pCloseButton, &QToolButton::clicked, m_pWindow, &QWidget::close);
        return;
    case 1:
        m_pCloseButton->hide();
        m_pAfterCloseLabel->hide();
        return;
    case 2:
        connect(m_pCloseButton, &QToolButton::clicked, this, &TitleBar::XButtonClicked);
        return;
    default:
        return;
    }
}

void TitleBar::InitStyleSheet()
{
    const ColorAndStyleSheet* theme = ColorAndStyleSheet::GetInstance();
    const char* style = m_CloseKind == 1 ? kStyleWithoutCloseButton : kStyle;
    SetStyleSheet(this, QString::fromLatin1(style).arg(theme->m_FontSizePx,
                                                       theme->TS_FONT_TITLE_NORMAL_COLOR,
                                                       theme->TS_BG_TITLEBAR_COLOR));
}

void TitleBar::SetTitle(const QString& title)
{
    m_Title = title;
    m_pTitleLabel->setText(title);
}

void TitleBar::SetFoldSize(int width, int height, bool fixed)
{
    if (fixed)
        SetQSize(m_FoldSize, float(width), float(height));
    else
        m_FoldSize = QSize(width, height);
}

void TitleBar::SetUnFoldSize(int width, int height, bool fixed)
{
    if (fixed)
        SetQSize(m_UnfoldSize, float(width), float(height));
    else
        m_UnfoldSize = QSize(width, height);
}

void TitleBar::SetEmptyLabelWidth(EmptyLabelType kind, int width)
{
    switch (kind) {
    case TS_EMPTY_LABEL_LEFT:
        TSParentTitleBar::SetEmptyLabelWidth(m_pLeftLabel, width);
        return;
    case TS_EMPTY_LABEL_BEFORE_CLOSE:
        TSParentTitleBar::SetEmptyLabelWidth(m_pBeforeCloseLabel, width);
        return;
    case TS_EMPTY_LABEL_EXTRA_LEFT:
        TSParentTitleBar::SetEmptyLabelWidth(m_pExtraLeftLabel, width);
        return;
    case TS_EMPTY_LABEL_EXTRA_RIGHT:
        TSParentTitleBar::SetEmptyLabelWidth(m_pExtraRightLabel, width);
        return;
    }
}

void TitleBar::SetEmptyLabelWidth(int left, int beforeClose, int extraLeft, int extraRight)
{
    SetEmptyLabelWidth(TS_EMPTY_LABEL_LEFT, left);
    SetEmptyLabelWidth(TS_EMPTY_LABEL_BEFORE_CLOSE, beforeClose);
    SetEmptyLabelWidth(TS_EMPTY_LABEL_EXTRA_LEFT, extraLeft);
    SetEmptyLabelWidth(TS_EMPTY_LABEL_EXTRA_RIGHT, extraRight);
}

void TitleBar::ClickFoldButton()
{
    m_pFoldButton->hide();
    m_pUnfoldButton->show();
}

void TitleBar::ClickUnfoldButton()
{
    m_pUnfoldButton->hide();
    m_pFoldButton->show();
}

void TitleBar::UpdateResizeByFoldState()
{
    if (m_bFoldable && m_bFolded)
        OnClickFoldButton();
}

QFrame* TitleBar::FindContentFrame() const
{
    if (!m_pWindow)
        return nullptr;
    if (auto* direct = m_pWindow->findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly))
        return direct;
    // Deeper, but never a frame of this title bar itself.
    for (QFrame* frame : m_pWindow->findChildren<QFrame*>()) {
        if (!isAncestorOf(frame))
            return frame;
    }
    return nullptr;
}

void TitleBar::OnClickFoldButton()
{
    ClickFoldButton();
    m_pOuterLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_bFolded = true;
    if (!m_pWindow)
        return;
    auto* dialog = qobject_cast<QDialog*>(m_pWindow);
    if (m_bSizeGripEnabled && dialog)
        dialog->setSizeGripEnabled(false);
    const QSize scaledFold = GetSizeMulRatio(m_FoldSize);
    if (QLayout* layout = m_pWindow->layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
    if (QFrame* content = FindContentFrame()) {
        m_UnfoldSize = content->size();
        content->setFixedSize(NonNegative(scaledFold));
    }
    m_pTitleFrame->setFixedWidth(std::max(0, scaledFold.width()));
}

void TitleBar::OnClickUnfoldButton()
{
    ClickUnfoldButton();
    m_pOuterLayout->setSizeConstraint(QLayout::SetMaximumSize);
    m_bFolded = false;
    if (m_pWindow) {
        auto* dialog = qobject_cast<QDialog*>(m_pWindow);
        if (m_bSizeGripEnabled && dialog)
            dialog->setSizeGripEnabled(true);
        if (QFrame* content = FindContentFrame())
            content->setFixedSize(m_UnfoldSize);
        m_pTitleFrame->setMinimumWidth(0);
        m_pTitleFrame->setMaximumWidth(kUnlimitedWidth);
    }
    emit UnfoldButtonClicked();
}

void TitleBar::mousePressEvent(QMouseEvent* event)
{
    m_bPressed = true;
    m_PressPosition = event->pos();
    m_DragOffset = mapToParent(event->pos());
    if (m_pWindow)
        m_PressGeometry = m_pWindow->geometry();
    UpdateMouseCursor(event->globalPos(), event->buttons() & Qt::LeftButton);
}

void TitleBar::UpdateMouseCursor(const QPoint& globalPoint, bool pressed)
{
    if (!m_bResizable || !m_pWindow)
        return;
    const QRect geometry = m_pWindow->geometry();
    m_bLeftZone = IsNear(globalPoint.x(), geometry.left());
    m_bRightZone = IsNear(globalPoint.x(), geometry.left() + geometry.width() - 1);
    m_bTopZone = IsNear(globalPoint.y(), geometry.top());
    // Comment dialogs are only dragged.
    if (m_pWindow->inherits("DialogComment"))
        return;
    if (m_bLeftZone && m_bTopZone) {
        setCursor(Qt::SizeFDiagCursor);
        if (pressed)
            m_bResizing = true;
    } else if (m_bRightZone && m_bTopZone) {
        setCursor(Qt::SizeBDiagCursor);
        if (pressed)
            m_bResizing = true;
    } else {
        setCursor(Qt::ArrowCursor);
        if (pressed)
            m_bResizing = false;
    }
}

void TitleBar::ResizeFromCorner(const QPoint& delta)
{
    if (!m_bTopZone)
        return;
    const QRect current = m_pWindow->geometry();
    if (m_bLeftZone) {
        m_pWindow->resize(current.width() - delta.x(), current.height() - delta.y());
        m_pWindow->move(current.left() + current.width() - m_pWindow->width(),
                        current.top() + current.height() - m_pWindow->height());
    } else if (m_bRightZone) {
        m_pWindow->resize(m_PressGeometry.width() + delta.x(), current.height() - delta.y());
        m_pWindow->move(m_PressGeometry.left(),
                        current.top() + current.height() - m_pWindow->height());
    }
}

void TitleBar::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bSkipNextMove) {
        m_bSkipNextMove = false;
        event->ignore();
        return;
    }
    if (!m_bPressed) {
        event->ignore();
        return;
    }
    const bool leftHeld = event->buttons() & Qt::LeftButton;
    if (leftHeld && m_bResizing && m_bResizable) {
        if (m_pWindow)
            ResizeFromCorner(event->pos() - m_PressPosition);
    } else if (leftHeld && !m_bResizing) {
        if (m_pWindow)
            m_pWindow->move(event->globalPos() - m_DragOffset);
    } else {
        UpdateMouseCursor(event->globalPos(), leftHeld);
    }
}

void TitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    TSParentTitleBar::mouseReleaseEvent(event);
}

void TitleBar::leaveEvent(QEvent* event)
{
    m_bPressed = false;
    unsetCursor();
    TSParentTitleBar::leaveEvent(event);
}

void TitleBar::dropEvent(QDropEvent* /*event*/)
{
    m_bSkipNextMove = true;
}

} // namespace Tessaline
