#pragma once
// The application bundle's folders, fixed user folders and system information.
// The bundle is the host's install tree: resources and frameworks lie under it.

#include <QtCore/QString>
#include <QtCore/QtGlobal>

class QUrl;

namespace Tessaline {

// The operating-system code when no version is known.
constexpr int kOSCodeUnknown = 2299;

// The bundle path (no trailing slash); a null string when it is empty.
QString getMacApplicationBundlePath();
// Bundle + "/Contents/Resources/": marker and data files, shader sources and fonts.
QString GetBundleResourcesFolderPath();
QString GetExecutableFolderPath();
QString GetShaderFolderPath();
QString GetLocalFontPath();
// Bundle + "/Contents/Frameworks/".
QString GetFrameworksFolderPath();
// The home folder + "/".
QString GetWritableFolderPath();
// The user's documents folder + "/", created when missing.
QString GetUserDocumentsPath();
// The user's public-share folder, created when missing; no trailing slash.
QString GetPublicPath();

// The operating-system code of the running system: kOSCodeUnknown here, where no macOS
// version exists.
int GetOSInfo();
// The code of a macOS version text such as "10.9.5", from its second (minor) part:
// 7 to 14 give 2195 + minor, below 7 gives 2201, 15 and above 0. An empty text, or one
// without a second part, gives kOSCodeUnknown. A second part that is not a number reads as 0.
int GetOSInfoFromVersionText(const QString& version);
// The local path of the URL. File-reference URLs do not exist here: the local file text is
// returned as it is.
QString GetOSXPath(QUrl url);
// Whole gibibytes free on the volume that holds "/", rounded down.
qint64 GetDiskFreeSpaceOnTemporaryFolderDrive();

} // namespace Tessaline
