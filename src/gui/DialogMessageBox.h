#pragma once
// The program's one message dialog. The message type decides the title, the buttons, the
// answer before any click and the answer of each button, whether a "Don't Show Again" box
// is offered (remembered in the settings store "messagebox" of the product), whether links
// in the text open in the browser, and whether the dialog carries the error-report form.
// The caller runs it with exec() and then reads GetAnswer().
//
// Error reports: the form's description and the report files are sent to the error-report
// service only when the user presses the accepting button ("OK", "Report and Quit");
// Cancel or closing the window sends nothing. The form says which files go with the
// report. The dialog vanishes while the report is uploaded; when the upload fails it comes
// back to full opacity and closes, so that no invisible modal dialog is left behind.
//
// The dialog is frameless, draws its own title bar and takes its sizes through the UI
// scaling.

#include "core/system/TSMessageType.h"
#include "gui/TSResizingWidgetInterface.h"

#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

class QAbstractButton;
class QCheckBox;
class QDialogButtonBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QTextBrowser;
class QTextEdit;
class QVBoxLayout;

namespace Tessaline {
class TitleBar;
}

class DialogMessageBox : public QDialog, public TSResizingWidgetInterface {
    Q_OBJECT

  public:
    DialogMessageBox(const QString& message, TS_MessageType type, QWidget* parent,
                     const QString& settingsKey, QSize size);
    // With the error code and the file sent with a report.
    DialogMessageBox(const QString& message, TS_MessageType type, QWidget* parent,
                     const QString& settingsKey, QString errorCode, QString attachedFile,
                     QSize size);
    ~DialogMessageBox() override;

    // The answer: the type's initial answer until a button is clicked, then that
    // button's: 0 accept, 1 the second choice, 2 cancel, 3 overwrite, 4 save as.
    int GetAnswer() const { return m_Answer; }
    TS_MessageType GetMessageType() const { return m_MessageType; }
    // The "Don't Show Again" box; null for the types without one.
    QCheckBox* GetDoNotShowAgainCheckBox() const { return m_pDoNotShowAgainCheckBox; }
    bool IsReportMode() const { return m_bReportMode; }
    bool IsAttachMode() const { return m_bAttachMode; }
    // Whether the last report went through (the service accepted it).
    bool IsReportSent() const { return m_bReportSent; }
    Tessaline::TitleBar* GetTitleBar() const { return m_pTitleBar; }
    // The files a report carries: the attached file, and for the fatal report the file
    // the host's error-report hook names then.
    QStringList GetReportFiles() const;

    // Checks the box when the settings hold a value under the key other than 0 or -100.
    void SetCheckedDoNotShowAgainCheckBox();
    // Builds the error-report form, shown or hidden; attach: the report files are sent.
    void CreateDescriptFrame(bool show, bool attach);
    void InitStyleSheet();

    // While on, every dialog accepts itself (answer 0) 1000 ms after it is activated.
    static void setFileOpenTestMode(bool on);

  public slots:
    void OnClicked(QAbstractButton* button);
    // Remembers the check box's state under the dialog's key; false when there is no key
    // or the settings file could not be written.
    bool OnCheckDoNotShowAgain(int state);
    // Opens the product's web site in the system browser.
    void OnReport();
    // Lets the user pick files from the assets folder; their names are kept.
    void OnAddFileButtonClicked();

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void Initialize(const QString& message, TS_MessageType type, const QString& settingsKey,
                    const QString& errorCode, const QString& attachedFile, QSize size);
    void BuildFrames();
    void AddDoNotShowAgainCheckBox();
    void AddButtons();
    void SendReport();
    void keyEventSub(QKeyEvent* event, bool pressed);
    QString AttachmentText() const;

    TS_MessageType m_MessageType = TS_MESSAGE_INFORMATION;
    int m_Answer = 0;
    QCheckBox* m_pDoNotShowAgainCheckBox = nullptr;
    QFrame* m_pMessageFrame = nullptr;
    QFrame* m_pMessageInnerFrame = nullptr;
    QFrame* m_pButtonBoxFrame = nullptr;
    QVBoxLayout* m_pOuterLayout = nullptr;
    QVBoxLayout* m_pMessageFrameLayout = nullptr;
    QVBoxLayout* m_pMessageInnerFrameLayout = nullptr;
    QVBoxLayout* m_pDescriptionFrameLayout = nullptr;
    QHBoxLayout* m_pButtonBoxLayout = nullptr;
    QTextBrowser* m_pMessageLabel = nullptr;
    QDialogButtonBox* m_pButtonBox = nullptr;
    QString m_SettingsKey;
    bool m_bReportMode = false;
    bool m_bAttachMode = false;
    QFrame* m_pDescriptionFrame = nullptr;
    QTextEdit* m_pDescriptionEditor = nullptr;
    QLabel* m_pDescriptionTitle = nullptr;
    bool m_bPlaceholderCleared = false;
    QString m_ErrorCode;
    QString m_AttachedFile;
    Tessaline::TitleBar* m_pTitleBar = nullptr;
    QLabel* m_pAttachmentLabel = nullptr;
    bool m_bReportSent = false;
    QString m_AddedFileNames;
    QString m_AddedFileFolder;

    static bool isFileOpenTest;
};
