#pragma once
// One file of an asset download: what the platform's list names, and whether the file has
// arrived. Records are copied by value.

#include <QtCore/QString>

namespace Tessaline {

struct AssetsFileItem {
    QString fileName;
    // The platform's version of the file.
    QString version;
    QString itemId;
    // Relative to the assets folder.
    QString folder;
    // The expected size in bytes, as the list gives it.
    QString fileSize;
    // Received in full and saved.
    bool downloaded = false;
    // The transfer has completed, whether or not the file could be saved.
    bool fetched = false;
};

// A record of the five texts with both flags false.
AssetsFileItem CreateAssetsFileItem(QString fileName, QString version, QString itemId,
                                    QString folder, QString fileSize);

} // namespace Tessaline
