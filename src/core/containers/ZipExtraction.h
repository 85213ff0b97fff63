#pragma once
// Reading zip archives: extracting one into a folder, and telling whether one can be
// opened at all.
//
// Extraction writes only inside its destination folder, a new folder of its own, so it
// never overwrites the archive it reads or any file beside it. It refuses entry names
// that are absolute or contain a ".." part, a backslash or a NUL character; it never
// creates a symbolic link (link entries are refused) and never writes through one (an
// entry whose file or any folder on its way inside the destination is a link is
// refused); and it stops at the caps of core/containers/ZipLimits.h. Every refusal notes
// why in the caller's log and makes the result false; the other entries are still
// extracted.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Tessaline {

struct ZipReadLimits;

// Extracts every entry of the archive, in the archive's order, into a new folder of mode
// 0700 that the extraction makes for itself: inside the archive's own folder ("unzip-"
// and six random characters) or, when toTemporaryFolder is set, a new numbered unpacking
// folder of the process (core/files/TemporaryFolder.h). Nothing that was on the disk
// before is ever written over. folder receives that destination (with trailing "/") and
// files the path of every file written. Notes of failures (bracketed, each ending with
// ",") are appended to log, never replacing its text. Entries named exactly "__MACOSX/" or
// ".DS_Store" are left out. False when anything failed or was refused; files already written stay
// on disk.
bool ExtractFromZipFile(const QString& archive, QStringList& files, QString& folder, QString& log,
                        bool toTemporaryFolder);
// As above with other caps.
bool ExtractFromZipFile(const QString& archive, QStringList& files, QString& folder, QString& log,
                        bool toTemporaryFolder, const ZipReadLimits& limits);

// Whether the archive opens and has a first entry (an archive without entries is not
// valid).
bool CheckVaildZipFile(const QString& archive);

} // namespace Tessaline
