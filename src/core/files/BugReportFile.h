#pragma once
// Where bug reports are written, and how their files are opened.
//
// Reports go into a folder that only the user can enter, never into the shared temporary
// folder: $XDG_STATE_HOME/<product name>/BugReports, where XDG_STATE_HOME defaults to
// ~/.local/state (set the variable to move the folder, e.g. in tests). The folder is made
// with mode 0700 and tightened to 0700 when it exists with wider rights. A new report is
// "BugReport_" + local time "yyyy_MM_dd_hh_mm_ss" + ".txt"; when that name is taken, "_1",
// "_2", ... is added before ".txt", so two reports never share a file by accident. Files
// are created with mode 0600 and are never opened through a symbolic link.

#include <QtCore/QString>

#include <cstdio>

namespace Tessaline {

// The report folder's path (no trailing "/"); computed only, nothing is created.
QString GetBugReportFolderPath();

// Creates a new report file under a fresh unique name and returns it open for writing;
// path receives the name used. Returns null when no file could be created; path then
// holds the name that was intended.
std::FILE* CreateBugReportFile(QString& path);

// Opens a report for appending (creating it with mode 0600 when missing). Returns null
// when it cannot be opened, also when the path is a symbolic link.
std::FILE* OpenBugReportForAppend(const QString& path);

} // namespace Tessaline
