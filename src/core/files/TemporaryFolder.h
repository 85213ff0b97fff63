#pragma once
// Temporary folders. Several copies of the program may run at once; each keeps its
// temporary files in a process folder of its own, the temporary root
// (Library::GetTemporaryFolderPath) + its process id (ProductInfo::getPID) + "/", and gives
// every unpacking a fresh numbered folder inside it: process folder + number + "/", the
// numbers counted by the registry from 1000 upwards. Start-up removes the process folders
// that ended processes left behind. The files of a copy to the clipboard go to the copy
// folder in the temporary root, private to the user and shared by all copies the user runs.
//
// Every folder path returned here ends with "/".

#include <QtCore/QString>

namespace Tessaline {

class TSFileInfo;

// The process folder. With ensure it is created when missing and tested for reading and
// writing; when either fails the user is asked for another folder (SetTempFolderPath),
// which is returned instead and not remembered: the next call tries the root again.
QString GetTmpDirPath(bool ensure);
// The default temporary root: the absolute application-data folder + "/"; empty when the
// system names no such folder (the process folder is then asked of the user).
QString GetDefaultTempFolderPath();
// Asks the user, until one is given, for a usable folder: a warning with "OK" and "Cancel",
// then a folder dialog starting at startFolder. Returns the chosen folder + "/.temp/",
// created and tested. With message boxes switched off nothing is asked: the warning is
// reported as an error (E12014) and the result is empty.
QString SetTempFolderPath(QString startFolder);
// parent + the next number of the registry's counter whose entry does not exist yet + "/".
// Every try moves the counter on. Creates nothing.
QString GetIncreaseCurrentFolderNumber(const QString& parent);
// Makes a new, empty, writable unpacking folder and puts its path into folder. False with
// folder empty when it cannot be made or written; that is also reported to the user
// ("E12014", with the free disk space).
bool CreateUniqueTemporaryFolder(QString& folder);
// Tells the user that the folder cannot be made or written ("E12014"), with the notes of
// the failed test (log) and the free disk space.
void ReportNoReadWritePermission(const QString& folder, const QString& log);
// A new unpacking folder, or the empty string.
QString GetUniqueTemporaryFolder();
// out = new unpacking folder + the file name of name + ".tmp"; name + ".tmp" when no
// folder can be made.
void GetTmpFilePath(const QString& name, QString& out);
// out = new unpacking folder + the file name of name; the file name alone when no folder
// can be made.
void GetTmpPath(const QString& name, QString& out);
// New unpacking folder + "contents." + the extension of path; empty when no folder can be made.
QString GetFilePathForMakeContentToFile(const QString& path);
// Whether the garment file (suffix zpac or pac, any letter case) is one the user saved:
// false for other suffixes, for a file directly in the process folder (letter case
// ignored) and for a file given without folder.
bool IsSavedFile(TSFileInfo info);

// Start-up clean-up of the temporary root: removes the process folders of processes known
// to be gone (the id runs nothing, or runs another program). This process's folder, the
// folders of running copies, of processes whose program cannot be read, entries whose
// names are not plain decimal ids, links and files stay. When the process table cannot be
// read nothing is removed. False then, or when a removal failed.
bool RemoveTempFolder();

// The copy folder: the temporary root + "Tmp_Copy/"; empty without a temporary root.
QString GetCopyTmpPath();
// Removes the copy folder with its contents; links in it (or in its place) are removed as
// links, never followed.
void ClearCopyTmp();
// True when the copy folder exists or can be made, is a folder of this user (not a link)
// that only the user may enter (mode 0700, set here) and can be written; otherwise tells
// the user and returns false.
bool CreateCopyTmp();

} // namespace Tessaline
