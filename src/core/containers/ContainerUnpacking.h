#pragma once
// Opening the program's packed files: garment files by their first bytes, Gerber
// packages, and the content of a document container.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Tessaline {

// Opens a garment file by its kind, which kind receives (left as it is when the file
// cannot be opened): 0 a plain file, read as it is (true, nothing written); 2 a gzip
// stream, inflated into target (a failed inflation leaves no target); 3 a zip archive
// ("PK", or the extension "zmdr" or "zblc"), extracted as ExtractFromZipFile does, a
// failure reported to the user as "W14009"; 4 ("sa") recognised and not read (false).
bool DecompressPacFile(const QString& source, const QString& target, int& kind, QStringList& files,
                       QString& folder, bool toTemporaryFolder);

// Whether path names a Gerber package: a ".zip" file (any letter case) that extracts,
// into a new temporary folder, a file with the extension "tmp" (any letter case). A
// failed extraction is reported as "W14009"; the extracted files stay.
bool IsGerberZipFile(const QString& path);

// Writes the content of the container at path (or, for a file of an old release without
// a container header, the whole file, noted "[old version file],") into a new file in a
// new temporary folder, named "contents." + the extension of path; contentPath receives
// it (path itself when it fails early) and done tells that it was written. Failures are
// noted in log (bracketed, each ending with ","). kind is the container kind the caller
// expects; the content is read whole and the version is the one of the file.
bool GetContentsFilePath(QString path, unsigned int kind, unsigned int version,
                         const QString& unused, QString& contentPath, bool& done, QString& log);

} // namespace Tessaline
