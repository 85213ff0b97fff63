#include "core/system/MessageBox.h"

#include "gui/DialogMessageBox.h"
#include "registry/Library.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtWidgets/QCheckBox>

namespace Tessaline {
namespace {

bool MessageBoxesShown()
{
    return Library::GetInstance()->IsShowMessageBox();
}

void CatchUpEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Runs the dialog; its answer.
int Run(DialogMessageBox& dialog)
{
    dialog.exec();
    return dialog.GetAnswer();
}

bool HasUncheckedBox(const DialogMessageBox& dialog)
{
    const QCheckBox* box = dialog.GetDoNotShowAgainCheckBox();
    return box && !box->isChecked();
}

} // namespace

int ShowMessageBox(const QString& message, QSize size)
{
    if (!MessageBoxesShown())
        return 0;
    Library* library = Library::GetInstance();
    const bool paint = library->IsCallPaintEvent();
    // The views do not paint while this box is up.
    library->SetPaintEventFlag(false);
    {
        DialogMessageBox dialog(message, TS_MESSAGE_INFORMATION, nullptr, QString(), size);
        Run(dialog);
    }
    library->SetPaintEventFlag(paint);
    CatchUpEvents();
    return 0;
}

int ShowMessageBox(const QString& message, TS_MessageType type, QSize size)
{
    if (!MessageBoxesShown())
        return 0;
    DialogMessageBox dialog(message, type, nullptr, QString(), size);
    const int answer = Run(dialog);
    CatchUpEvents();
    switch (type) {
    case TS_MESSAGE_INFORMATION:
    case TS_MESSAGE_WARNING:
    case TS_MESSAGE_INFORMATION_WITH_LINKS:
    case TS_MESSAGE_INFORMATION_HTML:
        return 0;
    default:
        return answer;
    }
}

int ShowMessageBox(const QString& message, TS_MessageType type, const QString& key, QSize size)
{
    if (!MessageBoxesShown())
        return 0;
    switch (type) {
    case TS_MESSAGE_INFORMATION_DONT_SHOW_AGAIN:
    case TS_MESSAGE_INFORMATION_WITH_LINKS_DONT_SHOW_AGAIN: {
        DialogMessageBox dialog(message, type, nullptr, key, size);
        if (HasUncheckedBox(dialog))
            Run(dialog);
        CatchUpEvents();
        return 0;
    }
    case TS_MESSAGE_QUESTION_YES_NO_DONT_SHOW_AGAIN:
    case TS_MESSAGE_WARNING_OK_CANCEL_DONT_SHOW_AGAIN: {
        DialogMessageBox dialog(message, type, nullptr, key, size);
        // A remembered choice is the accepting answer.
        if (!HasUncheckedBox(dialog)) {
            CatchUpEvents();
            return 0;
        }
        return Run(dialog);
    }
    default:
        return 1;
    }
}

int ShowMessageBox(const QString& message, TS_MessageType type, QString code, QString reportPath,
                   QSize size)
{
    if (!MessageBoxesShown())
        return 0;
    DialogMessageBox dialog(message, type, nullptr, QString(), code, reportPath, size);
    const int answer = Run(dialog);
    CatchUpEvents();
    return answer;
}

} // namespace Tessaline
