#pragma once
// Reachability of network shares (paths beginning with "//").

#include <QtCore/QString>

namespace Tessaline {

// Pings the host of the path (GetHostNameFromQString) count times, waiting up to `wait`
// seconds for each answer: true when the program printed a line with "ttl" (any case).
// The program is started directly, never through a shell, and killed after
// count * (wait + 1) + 2 seconds. A host that is empty or begins with "-" is refused.
bool IsAccesibleNetworkFolder(const QString& path, const int& count, const int& wait);

// Whether the path exists. Also makes sure the "NetworkFolderAccess" settings hold the
// "Ping/NetworkCheckEnabled" switch (written as false when missing).
bool DoesFileExist_N(const QString& path);

} // namespace Tessaline
