#pragma once
// Cutting and joining path texts. Paths use "/" as separator; callers join a folder and a
// name by plain concatenation, so each function says whether a folder it returns ends
// with "/". Nothing here looks at the disk unless said.

#include <QtCore/QString>

namespace Tessaline {

// The text after the last "/" (the whole path without one); empty for an empty path.
QString GetOnlyFileName(const QString& path);
// The text up to and including the last "/"; empty when there is none.
QString GetOnlyPath(const QString& path);
// The name after the last "/", cut before its last "."; the whole name without a ".".
QString GetCompleteBaseName(const QString& path);
// The text after the last "." of the name part, without the dot; empty without one.
QString GetFileExtension(const QString& path);
// The text after the last "." of the whole path, which may stand in a folder name.
QString GetFileExtensionWithoutFileName(const QString& path);
// The path up to and including its last "." (wherever it stands) followed by extension
// (given without a dot); extension alone for a path without "."; empty for an empty path.
QString ChangeFileExtension(const QString& path, const QString& extension);
// The path before its last ".", wherever that dot stands; the whole path without one.
QString GetFilePathWithOutFileExtension(const QString& path);
// The parent folder without trailing "/": one trailing "/" is dropped, then the rest from
// the last "/" on is cut (/a/b/c/ and /a/b/c give /a/b, /a gives ""). A text without
// "/" comes back as it is.
QString GetParentFolderPath(const QString& path);
// GetParentFolderPath applied count times.
QString GetParentFolderPath(const QString& path, int count);
// The path with "/" appended unless it already ends with one.
QString GetSlashAddedFolderPath(const QString& path);
// The text with every "/" and "\" removed.
QString GetFolderDelimeterRemovedFromString(const QString& text);
// The text between the first and the last double quote; after a single quote, the rest;
// unchanged without quotes.
QString GetPathWithoutQuotation(const QString& path);
// Paths already use "/" here: the path comes back unchanged.
QString ConvertWindowsPathCharacterToLinux(const QString& path);
// The first line of a file-dialog filter list (lines separated by "\n"); a null string
// for an empty filter.
QString GetFirstFilter(const QString& filter);

// The following read QFileInfo, which makes relative paths absolute.
// Absolute folder + "/" + complete base name + postfix + "." + suffix.
QString GetFileNameWithPostfix(const QString& path, const QString& postfix);
// out = the file's name without folder.
void ExtractFileName(const QString& path, QString& out);
// out = the file's folder, ending with "/".
void ExtractFolderPath(const QString& path, QString& out);

// Network shares: a path beginning with "//" names a share on another machine.
// The text between the leading "//" and the next "/"; "LocalHost" when that "/" is
// missing or stands at position 3 or earlier.
QString GetHostNameFromQString(const QString& path);
bool IsLikelyNetworkFile(const QString& path);

} // namespace Tessaline
