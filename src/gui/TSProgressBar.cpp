#include "gui/TSProgressBar.h"

#include "core/image/ImageLoading.h"
#include "gui/TSResizingWidgetLogic.h"

#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {

const QSize kPieceSize(6, 75);
constexpr int kStartPosition = 44;
constexpr int kPieceTop = 17;
constexpr int kTrackX = 19;
constexpr int kEmptyEndPosition = 22;
constexpr float kPixelsPerPercent = 3.38f;
constexpr char kStartPiece[] = ":TessalineDesigner/Resources/Common/Progress_01Start.svg";
constexpr char kBarPiece[] = ":/TessalineDesigner/Resources/Common/Progress_02Bar.svg";
constexpr char kEndPiece[] = ":/TessalineDesigner/Resources/Common/Progress_03End.svg";
constexpr char kTrack[] = ":TessalineDesigner/Resources/Common/progress_bg.svg";
constexpr char kBackground[] = ":TessalineDesigner/Resources/Common/progressbar_bg.png";
constexpr char kCancelIcon[] = ":TessalineDesigner/Resources/Property/btn_icon_del_over.svg";
constexpr char kLabelStyle[] = "color: #ffffff; font-size: 11px;";

} // namespace

TSProgressBar::TSProgressBar(QWidget* parent)
    : QProgressDialog(parent, Qt::WindowFlags()), TSResizingWidgetInterface(this)
{
    UpdateCurrentScreenRatio(TSResizingWidgetLogic::GetScreenNumber(parent));
    Initialize();
    Setting();
}

TSProgressBar::~TSProgressBar() = default;

void TSProgressBar::Initialize()
{
    const QSize pieceSize = GetSizeMulRatio(kPieceSize);
    m_StartPiece = Tessaline::GetScaledPixmapFromSvgFile(pieceSize, QLatin1String(kStartPiece));
    m_BarPiece = Tessaline::GetScaledPixmapFromSvgFile(pieceSize, QLatin1String(kBarPiece));
    m_EndPiece = Tessaline::GetScaledPixmapFromSvgFile(pieceSize, QLatin1String(kEndPiece));
    m_StartPosition = GetValueMulRatio(kStartPosition);
    m_BarPosition = m_StartPosition + m_StartPiece.width();
    m_EndPosition = m_BarPosition + m_BarPiece.width();
    m_PieceTop = GetValueMulRatio(kPieceTop);
    m_BarWidth = m_BarPiece.width();
    m_BarHeight = m_BarPiece.height();
    if (auto* ownBar = findChild<QProgressBar*>())
        ownBar->hide();
    setCancelButton(nullptr);
}

void TSProgressBar::Setting()
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);

    m_pFormLayout = new QVBoxLayout(this);
    m_pFormLayout->setObjectName(QStringLiteral("formLayout"));
    m_pProgressLayout = new QHBoxLayout;
    m_pProgressLayout->setObjectName(QStringLiteral("progressLayout"));
    m_pLabel = new QLabel(this);
    m_pLabel->setGeometry(0, 0, 350, 15);
    m_pLabel->setAlignment(Qt::AlignVCenter);
    m_pSpacer = new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pCancelButton = new QToolButton(this);
    m_pCancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_pCancelButton->setMinimumSize(25, 25);
    m_pCancelButton->setMaximumSize(25, 25);
    QIcon icon;
    icon.addFile(QLatin1String(kCancelIcon), QSize(1000, 1000), QIcon::Normal, QIcon::Off);
    m_pCancelButton->setIcon(icon);
    SetIconSize(m_pCancelButton, TS_TOOL_BUTTON, QSize(25, 25));
    m_pCancelButton->setAutoRaise(true);
    m_pProgressLayout->addWidget(m_pLabel);
    m_pProgressLayout->addItem(m_pSpacer);
    m_pProgressLayout->addWidget(m_pCancelButton);
    m_pFormLayout->addLayout(m_pProgressLayout);
    m_pFormLayout->setContentsMargins(GetValueMulRatio(50), 0, 0, 0);

    m_pTrack = std::make_unique<QPixmap>(Tessaline::GetScaledPixmapFromSvgFile(
        GetSizeMulRatio(QSize(350, 75)), QLatin1String(kTrack)));
    m_Background = QPixmap(QLatin1String(kBackground))
                       .scaled(GetSizeMulRatio(QSize(388, 110)), Qt::IgnoreAspectRatio,
                               Qt::FastTransformation);
    setGeometry(0, 0, m_Background.width(), m_Background.height());
    m_pCancelButton->hide();
}

void TSProgressBar::SetProgress(const QString& text, int value, bool show)
{
    if (show && !isVisible())
        this->show();
    m_pLabel->setText(text + QStringLiteral("... %1%").arg(value));
    // Recorded, so that UpdateStyleSheet sets it again with the pixel size scaled.
    SetStyleSheet(m_pLabel, QLatin1String(kLabelStyle));
    const float fillEnd = float(value) * GetValueMulRatio(kPixelsPerPercent);
    const int emptyEnd = GetValueMulRatio(kEmptyEndPosition);
    m_EndPosition = float(emptyEnd) > fillEnd ? emptyEnd : int(fillEnd);
    m_BarWidth = int(fillEnd - float(m_BarPosition));
    UpdateStyleSheet();
    repaint();
    update();
}

void TSProgressBar::SetCancelAvailable(bool available)
{
    m_pCancelButton->setVisible(available);
    if (available)
        connect(m_pCancelButton, &QToolButton::clicked, this, &TSProgressBar::progressCanceled,
                Qt::UniqueConnection);
    else
        disconnect(m_pCancelButton, &QToolButton::clicked, this, &TSProgressBar::progressCanceled);
}

void TSProgressBar::UpdateProgressbarLocation()
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    move(parent->pos().x() + parent->frameGeometry().width() / 2 - width() / 2,
         parent->pos().y() + parent->frameGeometry().height() / 2 - height() / 2);
}

QString TSProgressBar::GetLabelText() const
{
    return m_pLabel->text();
}

bool TSProgressBar::IsCancelAvailable() const
{
    return !m_pCancelButton->isHidden();
}

void TSProgressBar::progressCanceled()
{
    emit canceled();
}

void TSProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(0.3);
    painter.drawPixmap(0, 0, m_Background);
    painter.setOpacity(1.0);
    if (m_pTrack)
        painter.drawPixmap(GetValueMulRatio(kTrackX), m_PieceTop, *m_pTrack);
    if (m_BarWidth <= 0)
        return;
    painter.drawPixmap(m_StartPosition, m_PieceTop, m_StartPiece);
    painter.drawPixmap(QRect(m_BarPosition, m_PieceTop, m_BarWidth, m_BarHeight), m_BarPiece);
    painter.drawPixmap(m_EndPosition, m_PieceTop, m_EndPiece);
}

void TSProgressBar::mouseMoveEvent(QMouseEvent*) {}

void TSProgressBar::mouseReleaseEvent(QMouseEvent*) {}
