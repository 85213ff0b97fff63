#pragma once
// The internal consistency check and the error reports.
//
// A failed tsAssert writes a bug report (the place, the current modes, the undo log; see
// core/files/BugReportFile.h for where), shows the fatal error dialog (code "E11000") from
// which the user may send the report, and ends the program; it never returns into the
// code that made the check. With CommonUtility's throw switch on it throws a
// std::exception instead, after the report is written. tsError writes a report and shows
// a non-fatal error dialog; the program goes on.
//
// file and line name the place of the check (callers pass a source path literal and the
// line number).

#include <QtCore/QString>

namespace Tessaline {

void tsAssert(bool condition, const char* file, int line);
// As above; extra is appended to the report as it is (Latin-1, no line break added).
void tsAssert(bool condition, const char* file, int line, QString extra);
// Writes the report with extra appended and asks the application to quit, without any
// dialog. Nothing is sent anywhere: sending a report needs the user's consent.
void tsAssertWithoutDialog(bool condition, const char* file, int line, const QString& extra);

// Writes the registry's report for the place and shows the error dialog (code from the
// caller) from which the user may send it.
void tsError(QString message, QString code, const char* file, int line);
// Writes a report of its own: "tsError filePath = <file>, line = <line>" and *extra. Shows
// nothing when the report cannot be created.
void tsError(QString message, QString code, const char* file, int line, QString* extra);

// The fatal path: tells the host's report companion, throws under the throw switch,
// shows the fatal error dialog, asks the event loop to quit and ends the process with a
// failure status.
[[noreturn]] void tsExitErrorProcess(QString message, QString code, QString reportPath);
// The non-fatal error dialog with its report form.
void tsNotExitErrorProcess(QString message, QString code, QString reportPath);
// Asks the application's event loop to quit; returns at once.
void tsApplicationQuit();

// Marker files in the resources folder: "forcethecrash.txt" aborts the process at once;
// otherwise "assertcrash.txt" raises a failed assertion.
void ForceTheCrash();
// True when "uitest.txt" lies in the resources folder.
bool IsUiTest();

} // namespace Tessaline
