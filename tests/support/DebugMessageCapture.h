#pragma once
// Collects the debug-output messages written while the object lives (one capture at a
// time), so that tests can check diagnostic lines.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

class DebugMessageCapture {
  public:
    DebugMessageCapture() : previous(qInstallMessageHandler(&DebugMessageCapture::Collect))
    {
        Messages().clear();
    }
    ~DebugMessageCapture() { qInstallMessageHandler(previous); }
    DebugMessageCapture(const DebugMessageCapture&) = delete;
    DebugMessageCapture& operator=(const DebugMessageCapture&) = delete;

    const QStringList& messages() const { return Messages(); }

  private:
    static QStringList& Messages()
    {
        static QStringList list;
        return list;
    }
    static void Collect(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        Messages().append(message);
    }

    QtMessageHandler previous;
};
