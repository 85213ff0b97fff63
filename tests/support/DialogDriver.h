#pragma once
// Plays the user for message dialogs run modally by the code under test: while a driver
// lives, every DialogMessageBox that becomes the active modal window is recorded and then
// answered by clicking the button with the given text, or closed without a click when
// the text is empty.

#include "gui/DialogMessageBox.h"

#include <QtCore/QObject>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QTextBrowser>

#include <functional>
#include <vector>

namespace QorTestSupport {

// The dialog's button with that text, or null.
inline QAbstractButton* FindDialogButton(const DialogMessageBox& dialog, const QString& text)
{
    const auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("ButtonBox"));
    if (!box)
        return nullptr;
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

inline QString DialogMessageText(const DialogMessageBox& dialog)
{
    const auto* label = dialog.findChild<QTextBrowser*>(QStringLiteral("MessageLabel"));
    return label ? label->toPlainText() : QString();
}

class DialogDriver {
  public:
    struct Seen {
        int type;
        QString message;
    };

    explicit DialogDriver(QString buttonText = QString()) : m_ButtonText(std::move(buttonText))
    {
        QObject::connect(&m_Timer, &QTimer::timeout, [this] { Poll(); });
        m_Timer.start(5);
    }

    // Called with each dialog before it is answered.
    void SetOnDialog(std::function<void(DialogMessageBox&)> onDialog)
    {
        m_OnDialog = std::move(onDialog);
    }

    const std::vector<Seen>& SeenDialogs() const { return m_Seen; }

  private:
    void Poll()
    {
        auto* dialog = qobject_cast<DialogMessageBox*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        m_Seen.push_back({dialog->GetMessageType(), DialogMessageText(*dialog)});
        if (m_OnDialog)
            m_OnDialog(*dialog);
        QAbstractButton* button =
            m_ButtonText.isEmpty() ? nullptr : FindDialogButton(*dialog, m_ButtonText);
        if (button)
            button->click();
        else
            dialog->reject();
    }

    QString m_ButtonText;
    QTimer m_Timer;
    std::function<void(DialogMessageBox&)> m_OnDialog;
    std::vector<Seen> m_Seen;
};

} // namespace QorTestSupport
