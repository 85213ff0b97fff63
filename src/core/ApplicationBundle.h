#pragma once
// The application bundle's folders, fixed user folders and system information.
// The bundle is the host's install tree: resources and frameworks lie under it.

#include <QtCore/QString>
#include <QtCore/QtGlobal>

class QUrl;

namespace Tessaline {

QString getMacApplicationBundlePath();
QString GetBundleResourcesFolderPath();
QString GetExecutableFolderPath();
QString GetShaderFolderPath();
QString GetLocalFontPath();
QString GetFrameworksFolderPath();
QString GetWritableFolderPath();
QString GetUserDocumentsPath();
QString GetPublicPath();

int GetOSInfo();
QString GetOSXPath(QUrl url);
qint64 GetDiskFreeSpaceOnTemporaryFolderDrive();

} // namespace Tessaline
