#include "gui/DialogMessageBox.h"

#include "core/files/AssetsFolder.h"
#include "core/system/NetworkUtility.h"
#include "core/system/Preferences.h"
#include "core/system/ProductInfo.h"
#include "gui/TitleBar.h"
#include "online/FileUpload.h"
#include "registry/ErrorReportHook.h"
#include "registry/Library.h"
#include "theme/ColorAndStyleSheet.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QIcon>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

namespace {

using Button = QDialogButtonBox::StandardButton;

enum class Title {
    Information,        // "Information"
    Text,               // the entry's text as written
    TranslatedText,     // the entry's text, translated
    WarningVersion,     // "Warning" + " - Version <short version>"
    Product,            // "<product>" + " - Version <short version>"
    ProductInformation, // "Information" + " - <product>" + " - Version <full version>"
    ErrorVersion,       // "Error" + " - Version <full version>"
    VersionError,       // "Error - Version <full version>"
};

enum Extra : unsigned {
    kNoExtra = 0,
    kDoNotShowAgain = 1u << 0,
    kOpenLinks = 1u << 1,
    kHtml = 1u << 2,
    kReportFormHidden = 1u << 3,
    kReportFormShown = 1u << 4,
    kLargeWindow = 1u << 5, // 800 x 600
};

enum class Icon { None, Ok, Cancel, New, Reset, Add };

struct ButtonEntry {
    Button id;
    const char* text;
    int answer;
    int fixedWidth; // 0: the style's width
    Icon icon;
};

struct TypeEntry {
    int type;
    Title title;
    const char* titleText;
    int initialAnswer;
    unsigned extras;
    int buttonCount;
    ButtonEntry buttons[4];
};

// Texts are translated when shown; the marker lets the translation tools find them.
#define QOR_DIALOG_TEXT(text) QT_TRANSLATE_NOOP("DialogMessageBox", text)

// clang-format off
constexpr ButtonEntry kOk           = {Button::Ok,      QOR_DIALOG_TEXT("OK"),              0, 0,   Icon::None};
constexpr ButtonEntry kOkIcon       = {Button::Ok,      QOR_DIALOG_TEXT("OK"),              0, 0,   Icon::Ok};
constexpr ButtonEntry kYes          = {Button::Yes,     QOR_DIALOG_TEXT("Yes"),             0, 0,   Icon::Ok};
constexpr ButtonEntry kNo           = {Button::No,      QOR_DIALOG_TEXT("No"),              1, 0,   Icon::Cancel};
constexpr ButtonEntry kCancel       = {Button::Cancel,  QOR_DIALOG_TEXT("Cancel"),          2, 0,   Icon::Cancel};
constexpr ButtonEntry kClose        = {Button::Cancel,  QOR_DIALOG_TEXT("Close"),           2, 0,   Icon::Cancel};
constexpr ButtonEntry kOverwrite    = {Button::SaveAll, QOR_DIALOG_TEXT("Overwrite"),       3, 0,   Icon::Ok};
constexpr ButtonEntry kSaveAs       = {Button::Yes,     QOR_DIALOG_TEXT("Save As"),         4, 0,   Icon::Ok};
constexpr ButtonEntry kNew          = {Button::Yes,     QOR_DIALOG_TEXT("New"),             0, 0,   Icon::New};
constexpr ButtonEntry kAdd          = {Button::No,      QOR_DIALOG_TEXT("Add"),             1, 0,   Icon::Add};
constexpr ButtonEntry kYesOk        = {Button::Yes,     QOR_DIALOG_TEXT("OK"),              0, 0,   Icon::Ok};
constexpr ButtonEntry kReset        = {Button::Ok,      QOR_DIALOG_TEXT("Reset"),           0, 0,   Icon::Reset};
constexpr ButtonEntry kProceed      = {Button::Yes,     QOR_DIALOG_TEXT("Proceed"),         0, 0,   Icon::New};
constexpr ButtonEntry kContactUs    = {Button::Yes,     QOR_DIALOG_TEXT("Contact Us"),      0, 0,   Icon::Ok};
constexpr ButtonEntry kReportQuit   = {Button::Ok,      QOR_DIALOG_TEXT("Report and Quit"), 0, 120, Icon::Ok};
constexpr ButtonEntry kOpenFolder   = {Button::Ok,      QOR_DIALOG_TEXT("Open the Folder"), 0, 120, Icon::Ok};

constexpr const char* kOpenPalette  = QOR_DIALOG_TEXT("Open Palette");
constexpr const char* kCopyPalette  = QOR_DIALOG_TEXT("Copy to Custom Palette");
constexpr const char* kResetPalette = QOR_DIALOG_TEXT("Reset Custom Palette");
constexpr const char* kWarning      = QOR_DIALOG_TEXT("Warning");
constexpr const char* kInformation  = QOR_DIALOG_TEXT("Information");
constexpr const char* kTerms        = "Terms of Service & Privacy Policy";

// Every message type: title, initial answer (kept when the dialog closes without a
// click), extras, and the buttons left to right with the answer each gives.
constexpr TypeEntry kTypes[] = {
    {0, Title::Information, nullptr, 0, kNoExtra, 1, {kOk}},
    {1, Title::Information, nullptr, 0, kDoNotShowAgain, 1, {kOk}},
    {2, Title::WarningVersion, nullptr, 0, kNoExtra, 1, {kOkIcon}},
    {3, Title::Product, nullptr, 1, kNoExtra, 2, {kYes, kNo}},
    {4, Title::Product, nullptr, 2, kNoExtra, 3, {kYes, kNo, kCancel}},
    {5, Title::Product, nullptr, 1, kDoNotShowAgain, 2, {kYes, kNo}},
    {7, Title::Product, nullptr, 2, kNoExtra, 4, {kOverwrite, kSaveAs, kNo, kCancel}},
    {8, Title::Product, nullptr, 2, kNoExtra, 3, {kSaveAs, kNo, kCancel}},
    {9, Title::ProductInformation, nullptr, 0, kReportFormHidden, 2, {kOkIcon, kCancel}},
    {10, Title::ErrorVersion, nullptr, 0, kReportFormShown, 2, {kReportQuit, kCancel}},
    {11, Title::TranslatedText, kOpenPalette, 2, kNoExtra, 3, {kNew, kAdd, kCancel}},
    {12, Title::TranslatedText, kCopyPalette, 2, kNoExtra, 3, {kNew, kAdd, kCancel}},
    {13, Title::TranslatedText, kResetPalette, 2, kNoExtra, 2, {kReset, kCancel}},
    {14, Title::TranslatedText, kWarning, 2, kNoExtra, 2, {kYesOk, kCancel}},
    {15, Title::TranslatedText, kWarning, 2, kDoNotShowAgain, 2, {kYesOk, kCancel}},
    {16, Title::TranslatedText, kWarning, 2, kNoExtra, 2, {kProceed, kCancel}},
    {17, Title::Text, kTerms, 1, kLargeWindow, 2, {kYes, kNo}},
    {25, Title::Information, nullptr, 0, kOpenLinks, 1, {kOk}},
    {26, Title::Information, nullptr, 0, kDoNotShowAgain | kOpenLinks, 1, {kOk}},
    {27, Title::Information, nullptr, 2, kNoExtra, 2, {kContactUs, kClose}},
    {28, Title::VersionError, nullptr, 0, kOpenLinks, 1, {kOk}},
    {29, Title::VersionError, nullptr, 0, kOpenLinks, 1, {kOk}},
    {30, Title::ProductInformation, nullptr, 0, kReportFormHidden | kOpenLinks, 2, {kOkIcon, kCancel}},
    {31, Title::TranslatedText, kInformation, 2, kNoExtra, 2, {kOpenFolder, kClose}},
    {32, Title::Product, nullptr, 1, kNoExtra, 3, {kOverwrite, kSaveAs, kNo}},
    {33, Title::Information, nullptr, 0, kHtml, 1, {kOk}},
};
// clang-format on

#undef QOR_DIALOG_TEXT

// The entry of the type; a number outside the table is shown as a plain information.
const TypeEntry& EntryOf(int type)
{
    for (const TypeEntry& entry : kTypes) {
        if (entry.type == type)
            return entry;
    }
    return kTypes[0];
}

const ButtonEntry* FindButton(const TypeEntry& entry, Button id)
{
    for (int i = 0; i < entry.buttonCount; ++i) {
        if (entry.buttons[i].id == id)
            return &entry.buttons[i];
    }
    return nullptr;
}

QString Translate(const char* text)
{
    return QCoreApplication::translate("DialogMessageBox", text);
}

QString TitleOf(const TypeEntry& entry)
{
    const ProductInfo* product = ProductInfo::GetInstance();
    const QString shortVersion =
        QStringLiteral(" - Version %1").arg(product->GetSimpleVersionStringForUser());
    const QString fullVersion =
        QStringLiteral(" - Version %1").arg(product->GetVersionStringForUser());
    switch (entry.title) {
    case Title::Information:
        return QStringLiteral("Information");
    case Title::Text:
        return QString::fromUtf8(entry.titleText);
    case Title::TranslatedText:
        return Translate(entry.titleText);
    case Title::WarningVersion:
        return Translate("Warning") + shortVersion;
    case Title::Product:
        return QStringLiteral("%1").arg(product->getName()) + shortVersion;
    case Title::ProductInformation:
        return Translate("Information") + QStringLiteral(" - %1").arg(product->getName()) +
               fullVersion;
    case Title::ErrorVersion:
        return Translate("Error") + fullVersion;
    case Title::VersionError:
        return QStringLiteral("Error - Version ") + product->GetVersionStringForUser();
    }
    return QString();
}

constexpr int kMissingSetting = -100;
constexpr int kTestModeAcceptDelayMs = 1000;
// Almost invisible while the report is uploaded.
constexpr qreal kUploadOpacity = 0.004;
const QSize kIconFileSize(1000, 1000);
const QSize kButtonIconSize(20, 20);
constexpr int kDescriptionMinimumHeight = 48;

const char* IconFile(Icon icon)
{
    switch (icon) {
    case Icon::Ok:
        return ":/TessalineDesigner/Resources/Popup/pop_txtbtn1_icon_ok_none.svg";
    case Icon::Cancel:
        return ":/TessalineDesigner/Resources/Popup/pop_txtbtn1_icon_cancel_none.svg";
    case Icon::New:
        return ":/TessalineDesigner/Resources/Popup/pop_txtbtn1_icon_new_none.svg";
    case Icon::Reset:
        return ":/TessalineDesigner/Resources/Popup/pop_txtbtn1_icon_reset_none.svg";
    case Icon::Add:
        return ":/TessalineDesigner/Resources/Popup/pop_txtbtn1_icon_add_none.svg";
    case Icon::None:
        break;
    }
    return nullptr;
}

QIcon IconOf(Icon icon)
{
    QIcon result;
    if (const char* file = IconFile(icon))
        result.addFile(QLatin1String(file), kIconFileSize, QIcon::Normal, QIcon::Off);
    return result;
}

constexpr char kDialogStyle[] =
    "QFrame#MessageFrame {background: transparent;}"
    "QFrame#MessageInnerFrame {background: %1; border: 1px solid %2;}"
    "QFrame#DescriptionFrame {background: %1; border: 1px solid %2;}"
    "QTextBrowser#MessageLabel {background: %5; font-size: %3; color: %4;}"
    "QTextEdit#DescriptionLabel {background: %5; font-size: %3; color: %4; font-style: italic; "
    "selection-background-color: %6;}"
    "QLabel#DescriptionTitleLable {background: transparent; font-size: %3; color: %4;}"
    "QLabel#AttachmentLabel {background: transparent; font-size: %3; color: %4;}"
    "QFrame#ButtonBoxFrame {background: transparent;}";

constexpr char kButtonBoxStyle[] =
    "QPushButton { width: 90px; height: 25px; font-size: %1; color: %2; "
    "dialogbuttonbox-buttons-have-icons: 1; border-image: "
    "url(:TessalineDesigner/Resources/Popup/pop_txtbtn1_bg_none.png) 3; border-width: 3px; "
    "}QPushButton:hover { border-image: "
    "url(:TessalineDesigner/Resources/Popup/pop_txtbtn1_bg_over.png) 3;}QPushButton:pressed { "
    "border-image: url(:TessalineDesigner/Resources/Popup/pop_txtbtn1_bg_press.png) 3;}";

} // namespace

bool DialogMessageBox::isFileOpenTest = false;

DialogMessageBox::DialogMessageBox(const QString& message, TS_MessageType type, QWidget* parent,
                                   const QString& settingsKey, QSize size)
    : QDialog(parent), TSResizingWidgetInterface(this)
{
    Initialize(message, type, settingsKey, QString(), QString(), size);
}

DialogMessageBox::DialogMessageBox(const QString& message, TS_MessageType type, QWidget* parent,
                                   const QString& settingsKey, QString errorCode,
                                   QString attachedFile, QSize size)
    : QDialog(parent), TSResizingWidgetInterface(this)
{
    Initialize(message, type, settingsKey, errorCode, attachedFile, size);
}

DialogMessageBox::~DialogMessageBox() = default;

void DialogMessageBox::setFileOpenTestMode(bool on)
{
    isFileOpenTest = on;
}

void DialogMessageBox::Initialize(const QString& message, TS_MessageType type,
                                  const QString& settingsKey, const QString& errorCode,
                                  const QString& attachedFile, QSize size)
{
    const TypeEntry& entry = EntryOf(type);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DialogMessageBox"));
    setSizeGripEnabled(true);
    resize(size == QSize(-1, -1) ? QSize(300, 80) : size);

    m_SettingsKey = settingsKey;
    m_ErrorCode = errorCode;
    m_AttachedFile = attachedFile;
    m_MessageType = type;

    BuildFrames();
    if (entry.extras & kLargeWindow) {
        resize(800, 600);
        m_pMessageInnerFrame->setMaximumSize(800, 600);
    }
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    m_pMessageLabel->setOpenExternalLinks((entry.extras & kOpenLinks) != 0);
    // Without external links a click on a link must not replace the message.
    m_pMessageLabel->setOpenLinks((entry.extras & kOpenLinks) != 0);
    if (entry.extras & kHtml)
        m_pMessageLabel->setHtml(message);
    else
        m_pMessageLabel->setText(message);

    setWindowTitle(TitleOf(entry));
    m_pTitleBar->SetTitle(windowTitle());
    AddButtons();
    m_Answer = entry.initialAnswer;
    if (entry.extras & kDoNotShowAgain)
        AddDoNotShowAgainCheckBox();
    if (entry.extras & kReportFormShown)
        CreateDescriptFrame(true, true);
    else if (entry.extras & kReportFormHidden)
        CreateDescriptFrame(false, !m_AttachedFile.isEmpty());

    connect(m_pButtonBox, &QDialogButtonBox::clicked, this, &DialogMessageBox::OnClicked);
    connect(m_pButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // In report mode the accepting button closes the dialog after the report is sent.
    if (!m_bReportMode)
        connect(m_pButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    if (isFileOpenTest)
        installEventFilter(this);
    InitStyleSheet();
}

void DialogMessageBox::BuildFrames()
{
    m_pOuterLayout = new QVBoxLayout(this);
    m_pOuterLayout->setObjectName(QStringLiteral("OuterLayout"));
    m_pOuterLayout->setSpacing(0);
    m_pOuterLayout->setContentsMargins(0, 0, 0, 0);
    m_pTitleBar = new Tessaline::TitleBar(this, windowTitle(), 0, true, false, false);
    m_pOuterLayout->addWidget(m_pTitleBar);

    m_pMessageFrame = new QFrame(this);
    m_pMessageFrame->setObjectName(QStringLiteral("MessageFrame"));
    m_pMessageFrame->setContentsMargins(5, 5, 5, 0);
    m_pMessageFrameLayout = new QVBoxLayout(m_pMessageFrame);
    m_pMessageFrameLayout->setObjectName(QStringLiteral("MessageFrameLayout"));
    m_pMessageFrameLayout->setSpacing(10);
    m_pMessageFrameLayout->setContentsMargins(0, 0, 0, 0);

    m_pMessageInnerFrame = new QFrame(m_pMessageFrame);
    m_pMessageInnerFrame->setObjectName(QStringLiteral("MessageInnerFrame"));
    m_pMessageInnerFrame->setMinimumSize(400, 120);
    m_pMessageInnerFrameLayout = new QVBoxLayout(m_pMessageInnerFrame);
    m_pMessageInnerFrameLayout->setObjectName(QStringLiteral("MessageInnerFrameLayout"));
    m_pMessageInnerFrameLayout->setSpacing(8);
    m_pMessageInnerFrameLayout->setContentsMargins(20, 20, 20, 20);

    m_pMessageLabel = new QTextBrowser(m_pMessageInnerFrame);
    m_pMessageLabel->setObjectName(QStringLiteral("MessageLabel"));
    m_pMessageLabel->setReadOnly(true);
    m_pMessageLabel->setContentsMargins(20, 0, 20, 0);
    m_pMessageInnerFrameLayout->addWidget(m_pMessageLabel);

    m_pMessageFrameLayout->addWidget(m_pMessageInnerFrame);
    m_pOuterLayout->addWidget(m_pMessageFrame);

    m_pButtonBoxFrame = new QFrame(this);
    m_pButtonBoxFrame->setObjectName(QStringLiteral("ButtonBoxFrame"));
    m_pButtonBoxLayout = new QHBoxLayout(m_pButtonBoxFrame);
    m_pButtonBoxLayout->setObjectName(QStringLiteral("ButtonBoxLayout"));
    m_pButtonBoxLayout->setSpacing(0);
    m_pButtonBoxLayout->setContentsMargins(4, 10, 4, 10);
    m_pButtonBox = new QDialogButtonBox(Qt::Horizontal, m_pButtonBoxFrame);
    m_pButtonBox->setObjectName(QStringLiteral("ButtonBox"));
    m_pButtonBox->setCenterButtons(true);
    m_pButtonBoxLayout->addWidget(m_pButtonBox);
    m_pOuterLayout->addWidget(m_pButtonBoxFrame);
    QMetaObject::connectSlotsByName(this);
}

void DialogMessageBox::AddButtons()
{
    const TypeEntry& entry = EntryOf(m_MessageType);
    m_pButtonBox->clear();
    for (int i = 0; i < entry.buttonCount; ++i) {
        const ButtonEntry& buttonEntry = entry.buttons[i];
        QPushButton* button = m_pButtonBox->addButton(buttonEntry.id);
        button->setText(Translate(buttonEntry.text));
        button->setIcon(IconOf(buttonEntry.icon));
        // At least the table's width: a fixed width would cut long texts in wide fonts.
        if (buttonEntry.fixedWidth > 0)
            SetMinimumWidth(button, buttonEntry.fixedWidth);
    }
}

void DialogMessageBox::AddDoNotShowAgainCheckBox()
{
    m_pDoNotShowAgainCheckBox = new QCheckBox(tr("Don't Show Again"), m_pMessageInnerFrame);
    m_pMessageInnerFrameLayout->addWidget(m_pDoNotShowAgainCheckBox, 0, Qt::AlignRight);
    SetCheckedDoNotShowAgainCheckBox();
    connect(m_pDoNotShowAgainCheckBox, &QCheckBox::stateChanged, this,
            &DialogMessageBox::OnCheckDoNotShowAgain);
}

void DialogMessageBox::SetCheckedDoNotShowAgainCheckBox()
{
    if (!m_pDoNotShowAgainCheckBox)
        return;
    QSettings settings(ProductInfo::GetInstance()->getName(), QStringLiteral("messagebox"));
    const int stored = settings.value(m_SettingsKey, kMissingSetting).toInt();
    m_pDoNotShowAgainCheckBox->setChecked(stored != kMissingSetting && stored != 0);
}

bool DialogMessageBox::OnCheckDoNotShowAgain(int state)
{
    // Without a key there is nowhere to remember the choice.
    if (m_SettingsKey.isEmpty())
        return false;
    QSettings settings(ProductInfo::GetInstance()->getName(), QStringLiteral("messagebox"));
    settings.setValue(m_SettingsKey, state);
    return Tessaline::SyncSettings(settings);
}

void DialogMessageBox::CreateDescriptFrame(bool show, bool attach)
{
    m_bPlaceholderCleared = false;
    m_bAttachMode = attach;

    m_pDescriptionFrame = new QFrame(m_pMessageFrame);
    m_pDescriptionFrame->setObjectName(QStringLiteral("DescriptionFrame"));
    m_pDescriptionFrame->setMinimumSize(400, 120);
    m_pDescriptionFrameLayout = new QVBoxLayout(m_pDescriptionFrame);
    m_pDescriptionFrameLayout->setObjectName(QStringLiteral("DescriptionFrameLayout"));
    m_pDescriptionFrameLayout->setSpacing(10);
    m_pDescriptionFrameLayout->setContentsMargins(20, 20, 20, 20);

    m_pDescriptionEditor = new QTextEdit(m_pDescriptionFrame);
    m_pDescriptionEditor->setObjectName(QStringLiteral("DescriptionLabel"));
    m_pDescriptionEditor->setContentsMargins(20, 0, 20, 0);
    // Room for the prompt and a few lines of the user's own.
    SetMinimumHeight(m_pDescriptionEditor, kDescriptionMinimumHeight);
    m_pDescriptionEditor->setPlainText(
        tr("Please describe the course of action taken before the error occurred."));
    m_pDescriptionEditor->selectAll();
    m_pDescriptionEditor->installEventFilter(this);

    m_pDescriptionTitle =
        new QLabel(tr("Description") + QStringLiteral(" : "), m_pDescriptionFrame);
    m_pDescriptionTitle->setObjectName(QStringLiteral("DescriptionTitleLable"));

    m_bReportMode = true;
    m_pAttachmentLabel = new QLabel(AttachmentText(), m_pDescriptionFrame);
    m_pAttachmentLabel->setObjectName(QStringLiteral("AttachmentLabel"));
    m_pAttachmentLabel->setWordWrap(true);

    m_pDescriptionFrameLayout->addWidget(m_pDescriptionTitle);
    m_pDescriptionFrameLayout->addWidget(m_pDescriptionEditor);
    m_pDescriptionFrameLayout->addWidget(m_pAttachmentLabel);
    // The frame's least size must not squeeze its contents onto each other.
    m_pDescriptionFrame->setMinimumSize(
        m_pDescriptionFrame->minimumSize().expandedTo(m_pDescriptionFrameLayout->minimumSize()));
    if (show)
        m_pMessageFrameLayout->addWidget(m_pDescriptionFrame);
    else
        m_pDescriptionFrame->hide();
}

void DialogMessageBox::OnClicked(QAbstractButton* button)
{
    const QDialogButtonBox::StandardButton id = m_pButtonBox->standardButton(button);
    // Sending a report needs the user's consent: only the accepting button gives it.
    if (m_bReportMode && id == QDialogButtonBox::Ok)
        SendReport();
    const ButtonEntry* entry = FindButton(EntryOf(m_MessageType), id);
    if (entry)
        m_Answer = entry->answer;
}

QStringList DialogMessageBox::GetReportFiles() const
{
    QStringList files;
    if (!m_bAttachMode)
        return files;
    if (!m_AttachedFile.isEmpty())
        files << m_AttachedFile;
    Tessaline::ErrorReportHook* hook = Tessaline::Library::GetInstance()->GetErrorReportHook();
    if (m_MessageType == TS_MESSAGE_FATAL_ERROR_REPORT && hook) {
        const QString extra = hook->GetReportAttachmentPath();
        if (!extra.isEmpty())
            files << extra;
    }
    return files;
}

// What the form tells about the files; the hook is asked only when the report is sent.
QString DialogMessageBox::AttachmentText() const
{
    QStringList names;
    if (m_bAttachMode && !m_AttachedFile.isEmpty())
        names << QFileInfo(m_AttachedFile).fileName();
    if (m_bAttachMode && m_MessageType == TS_MESSAGE_FATAL_ERROR_REPORT &&
        Tessaline::Library::GetInstance()->GetErrorReportHook())
        names << tr("the application's crash report");
    if (names.isEmpty())
        return tr("No files are sent with the report.");
    return tr("Sent with the report: %1").arg(names.join(QStringLiteral(", ")));
}

void DialogMessageBox::SendReport()
{
    QStringList files = GetReportFiles();
    m_bReportSent = false;
    FileUpload upload(0);
    connect(&upload, &FileUpload::SendDataFinished, this, [this] {
        m_bReportSent = true;
        accept();
    });
    setWindowOpacity(kUploadOpacity);
    upload.SendFormDataToServerWithFile(m_pMessageLabel->toPlainText(), false, true, m_ErrorCode,
                                        files, m_pDescriptionEditor->toPlainText());
    if (m_bReportSent)
        return;
    // The upload failed: the user asked to go on, so the dialog closes all the same, and
    // visibly, so that no invisible modal dialog is left behind.
    setWindowOpacity(1.0);
    accept();
}

void DialogMessageBox::InitStyleSheet()
{
    const Tessaline::ColorAndStyleSheet* theme = Tessaline::ColorAndStyleSheet::GetInstance();
    SetStyleSheet(this, QString::fromLatin1(kDialogStyle)
                            .arg(theme->TS_BG_BASE_1DEPTH_COLOR, theme->TS_BORDER_BASE_NORMAL_COLOR,
                                 theme->m_MenuFontSizePx, theme->TS_FONT_LIST_NORMAL_COLOR,
                                 theme->TS_BG_POPUP_3DEPTH_COLOR,
                                 theme->TS_HIGHLIGHT_GROUP_2DEPTH_COLOR));
    SetStyleSheet(m_pButtonBox,
                  QString::fromLatin1(kButtonBoxStyle)
                      .arg(theme->m_ButtonFontSizePx, theme->TS_FONT_BUTTON_NORMAL_COLOR));
    for (QAbstractButton* button : m_pButtonBox->buttons())
        SetIconSize(button, TS_PUSH_BUTTON, kButtonIconSize);
}

void DialogMessageBox::OnReport()
{
    // Only a web address is opened, whatever the URL file holds.
    const QUrl site(Tessaline::GetSiteURLFromFile());
    if (site.scheme() == QLatin1String("https") || site.scheme() == QLatin1String("http"))
        QDesktopServices::openUrl(site);
}

void DialogMessageBox::OnAddFileButtonClicked()
{
    const QStringList files = QFileDialog::getOpenFileNames(
        this, tr("Add File"), Tessaline::GetAssetsFolderPath(),
        tr("All files (*.*);;") + tr("Zpac file (*.zpac);;") + tr("Project File (*.ZPrj);;"));
    if (files.isEmpty())
        return;
    QStringList names;
    for (const QString& file : files)
        names << QFileInfo(file).fileName();
    m_AddedFileNames = names.join(QStringLiteral(", "));
    m_AddedFileFolder = QFileInfo(files.first()).absolutePath();
}

void DialogMessageBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_pTitleBar->ShowEventAfterParentShowEvent();
}

bool DialogMessageBox::eventFilter(QObject* object, QEvent* event)
{
    if (isFileOpenTest && object == this && event->type() == QEvent::WindowActivate) {
        QTimer::singleShot(kTestModeAcceptDelayMs, this, &QDialog::accept);
        m_Answer = 0;
        return true;
    }
    if (object == m_pDescriptionEditor && event->type() == QEvent::FocusIn &&
        !m_bPlaceholderCleared) {
        m_pDescriptionEditor->setFocus();
        m_pDescriptionEditor->clear();
        m_bPlaceholderCleared = true;
        m_pDescriptionEditor->setStyleSheet(
            QStringLiteral("QTextEdit#DescriptionLabel {font: normal;}"));
    }
    return QDialog::eventFilter(object, event);
}

// Keys do not reach QDialog, so Escape and Return neither reject nor accept the dialog.
void DialogMessageBox::keyPressEvent(QKeyEvent* event)
{
    keyEventSub(event, true);
}

void DialogMessageBox::keyReleaseEvent(QKeyEvent* event)
{
    keyEventSub(event, false);
}

// Keeps the registry's table of held keys right for the keys it follows.
void DialogMessageBox::keyEventSub(QKeyEvent* event, bool pressed)
{
    std::map<int, bool>& held = Tessaline::Library::GetInstance()->GetKeyPressedMap();
    const auto found = held.find(event->key());
    if (found != held.end())
        found->second = pressed;
}
