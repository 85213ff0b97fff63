#include "core/system/MessageBox.h"

#include "registry/Library.h"
#include "support/DialogDriver.h"
#include "support/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>

using QorTestSupport::DialogDriver;
using Tessaline::Library;
using Tessaline::ShowMessageBox;

namespace {

const QSize kDefaultSize(-1, -1);

} // namespace

struct MessageBoxTest : ::testing::Test {
    void SetUp() override { QorTestSupport::ResetReportState(); }
    void TearDown() override { QorTestSupport::ResetReportState(); }
};

TEST_F(MessageBoxTest, SwitchedOffEveryOverloadAnswersZeroAndShowsNothing)
{
    Library::GetInstance()->SetShowMessageBox(false);
    DialogDriver driver("Cancel");
    const int types[] = {0,  1,  2,  3,  4,  5,  7,  8,  9,  10, 11, 12, 13,
                         14, 15, 16, 17, 25, 26, 27, 28, 29, 30, 31, 32, 33};
    EXPECT_EQ(ShowMessageBox("off", kDefaultSize), 0);
    for (int value : types) {
        const auto type = static_cast<TS_MessageType>(value);
        EXPECT_EQ(ShowMessageBox("off", type, kDefaultSize), 0) << value;
        EXPECT_EQ(ShowMessageBox("off", type, QString("key"), kDefaultSize), 0) << value;
        EXPECT_EQ(ShowMessageBox("off", type, QString("E11000"), QString("r.txt"), kDefaultSize), 0)
            << value;
    }
    EXPECT_TRUE(driver.SeenDialogs().empty());
}

TEST_F(MessageBoxTest, TypedFormReturnsTheAnswerExceptForPlainInformation)
{
    struct Case {
        int type;
        const char* button; // empty: closed without a click
        int answer;
    };
    const Case cases[] = {
        {3, "No", 1},      {3, "", 1},           {4, "Cancel", 2}, {4, "", 2},
        {7, "Save As", 4}, {32, "Overwrite", 3}, {0, "OK", 0},     {2, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.button);
        DialogDriver driver(c.button);
        EXPECT_EQ(ShowMessageBox("question", static_cast<TS_MessageType>(c.type), kDefaultSize),
                  c.answer);
        ASSERT_EQ(driver.SeenDialogs().size(), 1u);
        EXPECT_EQ(driver.SeenDialogs()[0].type, c.type);
        EXPECT_EQ(driver.SeenDialogs()[0].message, QString("question"));
    }
}

TEST_F(MessageBoxTest, RememberedFormShowsOnlyWhenNoAnswerIsRemembered)
{
    struct Case {
        int type;
        bool store;
        int stored;
        const char* button;
        bool shown;
        int answer;
    };
    const Case cases[] = {
        {2, false, 0, "OK", false, 1}, // not a remembered-answer type
        {3, false, 0, "Yes", false, 1},
        {5, true, 2, "No", false, 0}, // remembered: the accepting answer
        {5, true, 0, "No", true, 1},
        {5, false, 0, "Yes", true, 0},
        {5, false, 0, "", true, 1},
        {15, true, 2, "Cancel", false, 0},
        {15, false, 0, "Cancel", true, 2},
        {1, true, 2, "OK", false, 0},
        {1, false, 0, "OK", true, 0},
        {26, true, -100, "OK", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " stored " << c.store << "/" << c.stored);
        QorTestSupport::ResetReportState();
        if (c.store)
            QorTestSupport::StoreDoNotShowAgain("remember", c.stored);
        DialogDriver driver(c.button);
        EXPECT_EQ(ShowMessageBox("ask", static_cast<TS_MessageType>(c.type), QString("remember"),
                                 kDefaultSize),
                  c.answer);
        EXPECT_EQ(driver.SeenDialogs().size(), c.shown ? 1u : 0u);
    }
}

TEST_F(MessageBoxTest, PlainFormSuspendsPaintingAndRestoresTheFlag)
{
    for (bool before : {true, false}) {
        SCOPED_TRACE(before);
        Library* library = Library::GetInstance();
        library->SetPaintEventFlag(before);
        bool paintingWhileShown = true;
        DialogDriver driver("OK");
        driver.SetOnDialog(
            [&](DialogMessageBox&) { paintingWhileShown = library->IsCallPaintEvent(); });
        EXPECT_EQ(ShowMessageBox("note", kDefaultSize), 0);
        ASSERT_EQ(driver.SeenDialogs().size(), 1u);
        EXPECT_EQ(driver.SeenDialogs()[0].type, 0);
        EXPECT_FALSE(paintingWhileShown);
        EXPECT_EQ(library->IsCallPaintEvent(), before);
    }
}

TEST_F(MessageBoxTest, ErrorFormReturnsTheAnswer)
{
    DialogDriver driver("Cancel");
    EXPECT_EQ(ShowMessageBox("failed", TS_MESSAGE_FATAL_ERROR_REPORT, QString("E11000"),
                             QString("/no/report.txt"), kDefaultSize),
              2);
    ASSERT_EQ(driver.SeenDialogs().size(), 1u);
    EXPECT_EQ(driver.SeenDialogs()[0].type, 10);
}

TEST_F(MessageBoxTest, TestModeMakesEveryShownDialogAnswerZero)
{
    DialogMessageBox::setFileOpenTestMode(true);
    // A dialog that does not accept itself is closed after a long while, answering 1.
    QTimer rescue;
    QObject::connect(&rescue, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<DialogMessageBox*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    rescue.start(15000);
    EXPECT_EQ(ShowMessageBox("question", TS_MESSAGE_QUESTION_YES_NO, kDefaultSize), 0);
}
