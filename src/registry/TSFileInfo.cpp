#include "registry/TSFileInfo.h"

#include <QtCore/QFileInfo>

namespace Tessaline {

void TSFileInfo::setFile(const QString& path)
{
    const QFileInfo info(path);
    m_Path = path;
    m_FileName = info.fileName();
    m_BundleName = info.bundleName();
    m_LastModified = info.lastModified();
    m_Size = info.size();
    m_Suffix = info.suffix();
    m_Folder = info.path();
    m_bExists = info.exists();
}

} // namespace Tessaline
