#pragma once
// Finding a file that a document refers to but that has moved.

#include <QtCore/QString>

#include <vector>

namespace Tessaline {

// path is both input and output. When the path, stripped of quotes, names an existing
// file, path becomes the stripped text. Otherwise each candidate folder is tried in
// order: every given folder, then that folder + the MD5 digest of the path as given +
// "/", and last the resources folder + STP_PRESET_PATH. In a candidate folder the
// file's name is tried, then the path's last folder name + "/" + the file's name (a
// candidate that is an existing file is itself the answer). The first existing try
// becomes path; when none exists, path keeps the text it was given.
void GetAvailableFileName(QString& path, const std::vector<QString>& folders);
// With one candidate folder.
void GetAvailableFileName(QString& path, const QString& folder);
// With the preset folder only.
void GetAvailableFileName(QString& path);

} // namespace Tessaline
