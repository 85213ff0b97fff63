#pragma once
// Autosave folders. The registry's autosave writes "autosave.ZPrj" (a project) or
// "autosave.zpac" (a garment) into a folder of the running process, autosave root +
// process id + "/". What processes that no longer run have left there is offered to the
// host for recovery.
//
// The autosave root is the program's own folder "QorSceneAutosave/" inside the folder
// chosen for autosaves (the open-dialog folder of the autosave kind: the remembered
// "autosaveFilePath", else the assets folder's "Autosave/"). The user may choose any
// folder there, so everything that removes autosaves stays inside the program's own folder.
//
// Every folder path returned here ends with "/".

#include <QtCore/QString>

class QStringList;

namespace Tessaline {

// The autosave root.
QString GetAutoSaveRootPath();
// This process's autosave folder, created when missing; a null string, after telling the
// user ("E12014"), when it cannot be created.
QString GetAutoSaveDirPath();
// Appends the autosaves that can be recovered, oldest first, and tells whether there is any.
// In the folders of processes known to be gone "autosave.ZPrj" is offered, else
// "autosave.zpac"; a folder with neither is removed, and so is a folder named by this
// process's id (left by an earlier process with the same id). The folders of running
// copies stay untouched. files is appended to and the whole list sorted; false, with
// nothing removed, when the process table cannot be read.
bool GetAutoSaveFileList(QStringList& files);
// Sorts the paths by last-modified time, oldest first. Paths with the same time keep their
// order; none is dropped.
void SortByLastModifiedDate(QStringList& files);
// Removes the autosave root with every autosave folder in it.
void DeleteAutosaveFiles();

} // namespace Tessaline
