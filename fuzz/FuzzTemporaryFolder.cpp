#include "FuzzTemporaryFolder.h"

#include "core/files/TemporaryFolder.h"

#include <QtCore/QDir>

namespace QorFuzz {

namespace FuzzTemporaryFolderLocal {

QString g_Root;
int g_Number = 1000;

} // namespace FuzzTemporaryFolderLocal

void SetTemporaryRoot(const QString& root)
{
    FuzzTemporaryFolderLocal::g_Root = root;
}

} // namespace QorFuzz

// The temporary-folder road of the library, on the target's own root: numbered folders
// below it, and no message for a folder that cannot be made.
namespace Tessaline {

QString GetTmpDirPath(bool ensure)
{
    using namespace QorFuzz::FuzzTemporaryFolderLocal;
    if (g_Root.isEmpty() || (ensure && !QDir().mkpath(g_Root)))
        return QString();
    return g_Root;
}

QString GetIncreaseCurrentFolderNumber(const QString& parent)
{
    using namespace QorFuzz::FuzzTemporaryFolderLocal;
    return parent + QString::number(g_Number++) + QLatin1Char('/');
}

void ReportNoReadWritePermission(const QString&, const QString&) {}

} // namespace Tessaline
