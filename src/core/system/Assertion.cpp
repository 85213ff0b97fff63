#include "core/system/Assertion.h"

#include "core/files/ApplicationBundle.h"
#include "core/files/BugReportFile.h"
#include "core/system/CommonUtility.h"
#include "core/system/MessageBox.h"
#include "registry/ErrorReportHook.h"
#include "registry/Library.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace Tessaline {
namespace {

const char* const kAssertionCode = "E11000";

QString FatalErrorText(const QString& reportPath)
{
    return QCoreApplication::translate(
               "tsAssert",
               "The program has experienced an unexpected error and needs to close. We are sorry "
               "for the inconvenience. Please describe the course of action taken before the "
               "error occurred to our Support Team.") +
           QLatin1Char('\n') + reportPath;
}

// Appends the text to the report; false when the report cannot be opened.
bool AppendToReport(const QString& reportPath, const QString& text)
{
    std::FILE* report = OpenBugReportForAppend(reportPath);
    if (!report)
        return false;
    const QByteArray bytes = text.toLatin1();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), report);
    std::fclose(report);
    return true;
}

bool HasMarkerFile(const char* name)
{
    return QFileInfo::exists(GetExecutableFolderPath() + QLatin1String(name));
}

} // namespace

void tsAssert(bool condition, const char* file, int line)
{
    if (condition)
        return;
    const QString reportPath = Library::GetInstance()->SaveUnReStackLogFile(false, file, line);
    tsExitErrorProcess(FatalErrorText(reportPath), QString::fromLatin1(kAssertionCode), reportPath);
}

void tsAssert(bool condition, const char* file, int line, QString extra)
{
    if (condition)
        return;
    const QString reportPath = Library::GetInstance()->SaveUnReStackLogFile(false, file, line);
    // A report that cannot take the extra text still ends in the fatal path: the check
    // failed, and the code behind it must not run on.
    AppendToReport(reportPath, extra);
    tsExitErrorProcess(FatalErrorText(reportPath), QString::fromLatin1(kAssertionCode), reportPath);
}

void tsAssertWithoutDialog(bool condition, const char* file, int line, const QString& extra)
{
    if (condition)
        return;
    const QString reportPath = Library::GetInstance()->SaveUnReStackLogFile(false, file, line);
    if (!AppendToReport(reportPath, extra))
        return;
    tsApplicationQuit();
}

void tsError(QString message, QString code, const char* file, int line)
{
    const QString reportPath = Library::GetInstance()->SaveUnReStackLogFile(false, file, line);
    tsNotExitErrorProcess(message, code, reportPath);
}

void tsError(QString message, QString code, const char* file, int line, QString* extra)
{
    QString reportPath;
    std::FILE* report = CreateBugReportFile(reportPath);
    if (!report)
        return;
    const QString text = QStringLiteral("tsError filePath = %1, line = %2\n")
                             .arg(QString::fromLocal8Bit(file ? file : ""))
                             .arg(line) +
                         (extra ? *extra : QString());
    const QByteArray bytes = text.toLatin1();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), report);
    std::fclose(report);
    tsNotExitErrorProcess(message, code, reportPath);
}

void tsExitErrorProcess(QString message, QString code, QString reportPath)
{
    if (ErrorReportHook* hook = Library::GetInstance()->GetErrorReportHook()) {
        hook->NotifyFatalError(false);
        hook->FinishBeforeFatalError();
    }
    CommonUtility::ThrowAssertException(message.toLocal8Bit().constData());
    ShowMessageBox(message, TS_MESSAGE_FATAL_ERROR_REPORT, code, reportPath, QSize(-1, -1));
    tsApplicationQuit();
    // Returning would let the failing code run on into what the check guarded.
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

void tsNotExitErrorProcess(QString message, QString code, QString reportPath)
{
    ShowMessageBox(message, TS_MESSAGE_ERROR_REPORT, code, reportPath, QSize(-1, -1));
}

void tsApplicationQuit()
{
    QCoreApplication::quit();
}

void ForceTheCrash()
{
    if (HasMarkerFile("forcethecrash.txt"))
        std::abort();
    if (HasMarkerFile("assertcrash.txt"))
        tsAssert(false, "src/core/system/Assertion.cpp", __LINE__);
}

bool IsUiTest()
{
    return HasMarkerFile("uitest.txt");
}

} // namespace Tessaline
