#include "trim/DialogCreateButtonHeadHole.h"

#include "gui/TitleBar.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

namespace Tessaline {

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("DialogCreateButtonHeadHole", text);
}

QSpacerItem* NewRowSpacer()
{
    return new QSpacerItem(20, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
}

QPushButton* NewRowButton(QWidget* parent, const char* name, const char* text)
{
    auto* button = new QPushButton(Translated(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setMinimumSize(70, 25);
    button->setMaximumSize(70, 25);
    return button;
}

} // namespace

DialogCreateButtonHeadHole::DialogCreateButtonHeadHole(QWidget* parent, int layers, int)
    : QDialog(parent), TSResizingWidgetInterface(this), m_pParent(parent)
{
    SetupUi();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_pTitleBar =
        new TitleBar(this, Translated("Set Number of Sewing Layers"), 0, true, false, false);
    layout()->setMenuBar(m_pTitleBar);
    m_pSpinBoxNOL->setValue(layers);
    if (auto* faceRow = findChild<QWidget*>(QStringLiteral("widget")))
        faceRow->hide();
    adjustSize();
    connect(findChild<QPushButton*>(QStringLiteral("pushButtonOK")), &QPushButton::clicked, this,
            &QDialog::accept);
    connect(findChild<QPushButton*>(QStringLiteral("pushButtonCancel")), &QPushButton::clicked,
            this, &DialogCreateButtonHeadHole::OnCancel);
}

DialogCreateButtonHeadHole::~DialogCreateButtonHeadHole() = default;

void DialogCreateButtonHeadHole::OnCancel()
{
    close();
}

void DialogCreateButtonHeadHole::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_pTitleBar)
        m_pTitleBar->ShowEventAfterParentShowEvent();
}

void DialogCreateButtonHeadHole::SetupUi()
{
    setObjectName(QStringLiteral("DialogCreateButtonHeadHole"));
    resize(253, 103);
    setWindowTitle(Translated("Form"));
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    auto* inner = new QVBoxLayout();
    inner->setObjectName(QStringLiteral("verticalLayout"));
    inner->setContentsMargins(-1, 0, -1, -1);

    auto* faceRow = new QWidget(this);
    faceRow->setObjectName(QStringLiteral("widget"));
    auto* faceOuter = new QHBoxLayout(faceRow);
    faceOuter->setObjectName(QStringLiteral("horizontalLayout_3"));
    faceOuter->setContentsMargins(0, 0, 0, 0);
    auto* face = new QHBoxLayout();
    face->setObjectName(QStringLiteral("horizontalLayout"));
    auto* faceLabel = new QLabel(Translated("Face"), faceRow);
    faceLabel->setObjectName(QStringLiteral("label_2"));
    face->addWidget(faceLabel);
    face->addItem(NewRowSpacer());
    auto* faceBox = new QComboBox(faceRow);
    faceBox->setObjectName(QStringLiteral("comboBoxFace"));
    faceBox->addItems({Translated("Front"), Translated("Back")});
    faceBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    faceBox->setMinimumSize(55, 0);
    face->addWidget(faceBox);
    faceOuter->addLayout(face);
    inner->addWidget(faceRow);

    auto* layersRow = new QHBoxLayout();
    layersRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    layersRow->setContentsMargins(-1, 0, -1, -1);
    auto* layersLabel = new QLabel(Translated("Number of Sewing Layers"), this);
    layersLabel->setObjectName(QStringLiteral("label_4"));
    layersRow->addWidget(layersLabel);
    layersRow->addItem(NewRowSpacer());
    m_pSpinBoxNOL = new QSpinBox(this);
    m_pSpinBoxNOL->setObjectName(QStringLiteral("spinBoxNOL"));
    m_pSpinBoxNOL->setMinimumSize(55, 0);
    m_pSpinBoxNOL->setMinimum(1);
    m_pSpinBoxNOL->setValue(1);
    layersRow->addWidget(m_pSpinBoxNOL);
    inner->addLayout(layersRow);
    outer->addLayout(inner);

    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->addItem(NewRowSpacer());
    buttons->addWidget(NewRowButton(this, "pushButtonOK", "OK"));
    buttons->addWidget(NewRowButton(this, "pushButtonCancel", "CANCEL"));
    outer->addLayout(buttons);
}

} // namespace Tessaline
