#pragma once
// The other running copies of this program, and the per-process folders they own.
//
// Several copies may share the temporary and autosave roots, each keeping its files in a
// folder named by its process id. The process table is read from the proc file system
// (see macos/MacProcessList.h), never through a shell. A table that cannot be read is a
// failure, never an empty list: callers remove nothing then, so a copy that is still
// running never loses its folder.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Tessaline {

// Where the process table is read from: "/proc" unless set otherwise.
QString GetProcessTableRootPath();
// An empty path restores "/proc". Tests point it at a table of their own.
void SetProcessTableRootPath(const QString& root);

// The ids (decimal texts, ascending) of the other running processes of the program `name`
// (a path to its executable; empty: this program). This process and the id kept in
// ProductInfo are not listed. False, with ids cleared, when the table cannot be read.
bool GetRunnginProcessList(const QString& name, QStringList& ids);
// True when id equals an entry of ids (exact comparison).
bool CheckIDExistInList(QString id, QStringList ids);
// True when no other copy runs (the table was read and lists none) and the registry has a
// main frame.
bool IsOnlyProcess();

// The folders directly inside a root of per-process folders, sorted by what their process
// is doing. Only real folders (no links) whose names are plain decimal ids are sorted;
// every other entry is left out.
struct ProcessFolders {
    QStringList own;     // named by this process's id (ProductInfo::getPID)
    QStringList running; // named by a process that runs this program, or may run it
    QStringList ended;   // named by a process known to be gone: none, or another program
};
// The names of the folders of root, sorted as above. False, with every list empty, when the
// process table cannot be read; a missing root gives true with empty lists.
bool GetProcessFolders(const QString& root, ProcessFolders& folders);

} // namespace Tessaline
