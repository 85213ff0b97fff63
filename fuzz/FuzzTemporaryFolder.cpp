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

namespace Tessaline {

bool CreateUniqueTemporaryFolder(QString& folder)
{
    using namespace QorFuzz::FuzzTemporaryFolderLocal;
    folder = g_Root + QString::number(g_Number++) + QLatin1Char('/');
    if (g_Root.isEmpty() || !QDir().mkpath(folder)) {
        folder.clear();
        return false;
    }
    return true;
}

} // namespace Tessaline
