#include "online/AssetsFileItem.h"

#include <utility>

namespace Tessaline {

AssetsFileItem CreateAssetsFileItem(QString fileName, QString version, QString itemId,
                                    QString folder, QString fileSize)
{
    AssetsFileItem item;
    item.fileName = std::move(fileName);
    item.version = std::move(version);
    item.itemId = std::move(itemId);
    item.folder = std::move(folder);
    item.fileSize = std::move(fileSize);
    return item;
}

} // namespace Tessaline
