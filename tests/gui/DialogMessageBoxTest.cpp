#include "gui/DialogMessageBox.h"
#include "gui/TSResizingWidget.h"
#include "gui/TitleBar.h"

#include "registry/ErrorReportHook.h"
#include "registry/Library.h"
#include "support/DialogDriver.h"
#include "support/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTextEdit>

#include <algorithm>
#include <memory>

using QorTestSupport::FindDialogButton;

struct DialogMessageBoxTest : ::testing::Test {
    void SetUp() override { QorTestSupport::ResetReportState(); }
    void TearDown() override { QorTestSupport::ResetReportState(); }

    static std::unique_ptr<DialogMessageBox> Make(int type, const QString& key = QString(),
                                                  QSize size = QSize(-1, -1))
    {
        return std::make_unique<DialogMessageBox>("message", static_cast<TS_MessageType>(type),
                                                  nullptr, key, size);
    }

    static QStringList ButtonTexts(const DialogMessageBox& dialog)
    {
        QStringList texts;
        for (QAbstractButton* button : dialog.findChild<QDialogButtonBox*>("ButtonBox")->buttons())
            texts << button->text();
        texts.sort();
        return texts;
    }
};

TEST_F(DialogMessageBoxTest, DefaultSizeIs300By80AndOtherSizesAreApplied)
{
    EXPECT_EQ(Make(0)->size(), QSize(300, 80));
    EXPECT_EQ(Make(3, QString(), QSize(500, 200))->size(), QSize(500, 200));
    // The terms dialog always opens large.
    EXPECT_EQ(Make(17, QString(), QSize(500, 200))->size(), QSize(800, 600));
}

// Per type: the buttons, the answer before any click, and the answer of each button.
TEST_F(DialogMessageBoxTest, TypeTableGivesButtonsAndAnswers)
{
    struct Click {
        const char* text;
        int answer;
    };
    struct Case {
        int type;
        int initialAnswer;
        std::vector<Click> clicks;
    };
    const Case cases[] = {
        {0, 0, {{"OK", 0}}},
        {1, 0, {{"OK", 0}}},
        {2, 0, {{"OK", 0}}},
        {3, 1, {{"Yes", 0}, {"No", 1}}},
        {4, 2, {{"Yes", 0}, {"No", 1}, {"Cancel", 2}}},
        {5, 1, {{"Yes", 0}, {"No", 1}}},
        {7, 2, {{"Overwrite", 3}, {"Save As", 4}, {"No", 1}, {"Cancel", 2}}},
        {8, 2, {{"Save As", 4}, {"No", 1}, {"Cancel", 2}}},
        {9, 0, {{"OK", 0}, {"Cancel", 2}}},
        {10, 0, {{"Report and Quit", 0}, {"Cancel", 2}}},
        {11, 2, {{"New", 0}, {"Add", 1}, {"Cancel", 2}}},
        {12, 2, {{"New", 0}, {"Add", 1}, {"Cancel", 2}}},
        {13, 2, {{"Reset", 0}, {"Cancel", 2}}},
        {14, 2, {{"OK", 0}, {"Cancel", 2}}},
        {15, 2, {{"OK", 0}, {"Cancel", 2}}},
        {16, 2, {{"Proceed", 0}, {"Cancel", 2}}},
        {17, 1, {{"Yes", 0}, {"No", 1}}},
        {25, 0, {{"OK", 0}}},
        {26, 0, {{"OK", 0}}},
        {27, 2, {{"Contact Us", 0}, {"Close", 2}}},
        {28, 0, {{"OK", 0}}},
        {29, 0, {{"OK", 0}}},
        {30, 0, {{"OK", 0}, {"Cancel", 2}}},
        {31, 2, {{"Open the Folder", 0}, {"Close", 2}}},
        {32, 1, {{"Overwrite", 3}, {"Save As", 4}, {"No", 1}}},
        {33, 0, {{"OK", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        QStringList expectedTexts;
        for (const Click& click : c.clicks)
            expectedTexts << click.text;
        expectedTexts.sort();
        EXPECT_EQ(ButtonTexts(*Make(c.type)), expectedTexts);

        // Closing the window without a click keeps the initial answer.
        auto closed = Make(c.type);
        closed->reject();
        EXPECT_EQ(closed->GetAnswer(), c.initialAnswer);

        for (const Click& click : c.clicks) {
            SCOPED_TRACE(click.text);
            auto dialog = Make(c.type);
            QAbstractButton* button = FindDialogButton(*dialog, click.text);
            ASSERT_NE(button, nullptr);
            button->click();
            EXPECT_EQ(dialog->GetAnswer(), click.answer);
        }
    }
}

TEST_F(DialogMessageBoxTest, TitlesCarryProductAndVersion)
{
    struct Case {
        int type;
        const char* title;
    };
    const Case cases[] = {
        {0, "Information"},
        {2, "Warning - Version 5.1.2"},
        {3, "QorTestProduct - Version 5.1.2"},
        {9, "Information - QorTestProduct - Version 5.1.2 (r7)"},
        {10, "Error - Version 5.1.2 (r7)"},
        {11, "Open Palette"},
        {28, "Error - Version 5.1.2 (r7)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Make(c.type)->windowTitle(), QString(c.title)) << c.type;
}

TEST_F(DialogMessageBoxTest, DoNotShowAgainBoxFollowsTheStoredValue)
{
    struct Case {
        bool store;
        int value;
        bool checked;
    };
    const Case cases[] = {
        {false, 0, false}, {true, 0, false}, {true, -100, false}, {true, 2, true}, {true, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        QorTestSupport::ResetReportState();
        if (c.store)
            QorTestSupport::StoreDoNotShowAgain("key", c.value);
        for (int type : {1, 5, 15, 26}) {
            auto dialog = Make(type, "key");
            ASSERT_NE(dialog->GetDoNotShowAgainCheckBox(), nullptr) << type;
            EXPECT_EQ(dialog->GetDoNotShowAgainCheckBox()->isChecked(), c.checked) << type;
        }
    }
    for (int type : {0, 2, 3, 9, 10, 14})
        EXPECT_EQ(Make(type, "key")->GetDoNotShowAgainCheckBox(), nullptr) << type;
}

TEST_F(DialogMessageBoxTest, TogglingTheBoxStoresItsStateAtOnce)
{
    auto dialog = Make(5, "toggle");
    QCheckBox* box = dialog->GetDoNotShowAgainCheckBox();
    ASSERT_NE(box, nullptr);
    const auto stored = [] {
        return QSettings(QorTestSupport::TestProductName(), "messagebox")
            .value("toggle", -100)
            .toInt();
    };
    box->setChecked(true);
    EXPECT_EQ(stored(), 2);
    box->setChecked(false);
    EXPECT_EQ(stored(), 0);
    // A new dialog under the key reads what was stored.
    box->setChecked(true);
    EXPECT_TRUE(Make(15, "toggle")->GetDoNotShowAgainCheckBox()->isChecked());
}

// Counts how often the dialog gathers the files of a fatal report.
struct CountingReportHook : Tessaline::ErrorReportHook {
    void NotifyFatalError(bool) override {}
    void FinishBeforeFatalError() override {}
    QString GetReportAttachmentPath() override
    {
        ++asked;
        return QString();
    }
    int asked = 0;
};

TEST_F(DialogMessageBoxTest, ReportIsGatheredOnlyWhenTheUserConfirms)
{
    CountingReportHook hook;
    Tessaline::Library::GetInstance()->SetErrorReportHook(&hook);
    const auto makeFatal = [] {
        return std::make_unique<DialogMessageBox>("failed", TS_MESSAGE_FATAL_ERROR_REPORT, nullptr,
                                                  QString(), "E11000", "/no/report.txt",
                                                  QSize(-1, -1));
    };

    auto cancelled = makeFatal();
    ASSERT_TRUE(cancelled->IsReportMode());
    FindDialogButton(*cancelled, "Cancel")->click();
    EXPECT_EQ(hook.asked, 0);
    EXPECT_EQ(cancelled->GetAnswer(), 2);
    EXPECT_EQ(cancelled->result(), QDialog::Rejected);

    auto closed = makeFatal();
    closed->reject();
    EXPECT_EQ(hook.asked, 0);
    EXPECT_EQ(closed->GetAnswer(), 0);

    // Confirmed: the report is gathered (its upload is refused here, no address is set) and
    // the dialog closes all the same.
    auto confirmed = makeFatal();
    FindDialogButton(*confirmed, "Report and Quit")->click();
    EXPECT_EQ(hook.asked, 1);
    EXPECT_EQ(confirmed->GetAnswer(), 0);
    EXPECT_EQ(confirmed->result(), QDialog::Accepted);
}

TEST_F(DialogMessageBoxTest, ErrorFormShowsItsPromptUntilFirstFocus)
{
    DialogMessageBox fatal("failed", TS_MESSAGE_FATAL_ERROR_REPORT, nullptr, QString(), "E11000",
                           "report.txt", QSize(-1, -1));
    auto* editor = fatal.findChild<QTextEdit*>("DescriptionLabel");
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->isHidden());
    EXPECT_EQ(editor->toPlainText(),
              QString("Please describe the course of action taken before the error occurred."));

    QFocusEvent focusIn(QEvent::FocusIn);
    QCoreApplication::sendEvent(editor, &focusIn);
    EXPECT_TRUE(editor->toPlainText().isEmpty());
    editor->setPlainText("I saved the garment.");
    QCoreApplication::sendEvent(editor, &focusIn);
    EXPECT_EQ(editor->toPlainText(), QString("I saved the garment."));

    // Type 9 carries the form hidden; other types carry none.
    DialogMessageBox error("failed", TS_MESSAGE_ERROR_REPORT, nullptr, QString(), "E12014", "",
                           QSize(-1, -1));
    EXPECT_TRUE(error.IsReportMode());
    EXPECT_TRUE(error.findChild<QFrame*>("DescriptionFrame")->isHidden());
    EXPECT_FALSE(Make(3)->IsReportMode());
}

TEST_F(DialogMessageBoxTest, EscapeDoesNotCloseTheDialog)
{
    auto dialog = Make(4);
    dialog->show();
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->GetAnswer(), 2);
    dialog->reject();
}

TEST_F(DialogMessageBoxTest, TestModeAcceptsAfterActivationWithAnswerZero)
{
    DialogMessageBox::setFileOpenTestMode(true);
    auto dialog = Make(3);
    // Should the activation never come, close the dialog instead of waiting for ever; the
    // answer then stays at 1 and the test fails.
    QTimer::singleShot(15000, dialog.get(), &QDialog::reject);
    EXPECT_EQ(dialog->exec(), QDialog::Accepted);
    EXPECT_EQ(dialog->GetAnswer(), 0);
}

TEST_F(DialogMessageBoxTest, ButtonsCarryTheIconsOfTheirType)
{
    struct Case {
        int type;
        bool icons;
    };
    // The plain information boxes have a bare OK; the warning's OK has its icon.
    const Case cases[] = {{0, false}, {25, false}, {33, false}, {2, true}, {7, true}, {13, true}};
    for (const Case& c : cases) {
        auto dialog = Make(c.type);
        for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>("ButtonBox")->buttons())
            EXPECT_EQ(!button->icon().isNull(), c.icons)
                << c.type << " " << qPrintable(button->text());
    }
}

TEST_F(DialogMessageBoxTest, IsFramelessWithItsTitleOnTheTitleBar)
{
    auto dialog = Make(3);
    EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    ASSERT_NE(dialog->GetTitleBar(), nullptr);
    EXPECT_EQ(dialog->GetTitleBar()->GetTitle(), dialog->windowTitle());
    EXPECT_EQ(dialog->findChild<QLabel*>("TitleLabel")->text(),
              QString("QorTestProduct - Version 5.1.2"));
    // Theme colours and sizes in the sheets.
    EXPECT_TRUE(dialog->styleSheet().contains("QFrame#MessageInnerFrame {background: #2D2D2E; "
                                              "border: 1px solid #18181A;}"));
    EXPECT_TRUE(dialog->styleSheet().contains("font-size: 13px; color: #DFDFE5;"));
    EXPECT_TRUE(
        dialog->findChild<QDialogButtonBox*>("ButtonBox")
            ->styleSheet()
            .startsWith(
                "QPushButton { width: 90px; height: 25px; font-size: 11px; color: #DFDFE5;"));
}

TEST_F(DialogMessageBoxTest, KeysOnlyUpdateTheHeldKeysTheRegistryFollows)
{
    std::map<int, bool>& held = Tessaline::Library::GetInstance()->GetKeyPressedMap();
    held[Qt::Key_Shift] = false;
    auto dialog = Make(0);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QCoreApplication::sendEvent(dialog.get(), &press);
    EXPECT_TRUE(held[Qt::Key_Shift]);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    QCoreApplication::sendEvent(dialog.get(), &release);
    EXPECT_FALSE(held[Qt::Key_Shift]);
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(dialog.get(), &other);
    EXPECT_EQ(held.count(Qt::Key_A), 0u);
}

TEST_F(DialogMessageBoxTest, ShowingRescalesTheDialogForTheFixedRatio)
{
    Tessaline::Library* library = Tessaline::Library::GetInstance();
    library->SetResizingUIEnableFromRegistry(true);
    library->SetScreenRatioFromRegistry(2.0f);
    auto dialog = Make(3);
    ASSERT_NE(dialog->GetTSResizingWidget(), nullptr);
    dialog->show();
    QCoreApplication::processEvents();
    // The dialog's own sheet is rewritten for the ratio, and the recorded icon sizes scale.
    EXPECT_TRUE(dialog->styleSheet().contains("font-size: 26px; color: #DFDFE5;"))
        << qPrintable(dialog->styleSheet());
    auto* box = dialog->findChild<QDialogButtonBox*>("ButtonBox");
    EXPECT_EQ(box->buttons().first()->iconSize(), QSize(40, 40));
    EXPECT_TRUE(dialog->GetTSResizingWidget()->IsFinishFirstResize());
    dialog->reject();
}

TEST_F(DialogMessageBoxTest, ReportFormTellsWhatIsSent)
{
    DialogMessageBox withFile("failed", TS_MESSAGE_ERROR_REPORT, nullptr, QString(), "E12014",
                              "/logs/session.log", QSize(-1, -1));
    EXPECT_TRUE(withFile.IsAttachMode());
    EXPECT_EQ(withFile.GetReportFiles(), QStringList{"/logs/session.log"});
    EXPECT_EQ(withFile.findChild<QLabel*>("AttachmentLabel")->text(),
              QString("Sent with the report: session.log"));
    DialogMessageBox without("failed", TS_MESSAGE_ERROR_REPORT, nullptr, QString(), "E12014", "",
                             QSize(-1, -1));
    EXPECT_TRUE(without.GetReportFiles().isEmpty());
    EXPECT_EQ(without.findChild<QLabel*>("AttachmentLabel")->text(),
              QString("No files are sent with the report."));
}
