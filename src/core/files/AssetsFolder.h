#pragma once
// The user's assets folder: one folder per product version under the documents folder,
// filled from the bundle's default assets, carried over from an older version by its
// download list, checked against the expected-files list, with an optional log.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

namespace Tessaline {

// Home + "/Documents/qor/".
QString GetAssetsFolderPrefixPath();
// Prefix + "Assets_ver_<major>.<minor>.<patch>/" of the running product.
QString GetAssetsFolderPath();

// The library categories, each as {display name, folder relative to the assets folder},
// in their fixed order. The caller owns and deletes the vector.
std::vector<QStringList>* GetLibraryAssetsList();

// Appends the text and a line feed to "assets_log.txt" in the assets folder, but only
// while that folder holds "enable_log.txt".
void PutAssetsLog(QString text);

// The names of the assets folders of all versions under the prefix, by name.
QStringList GetAllAssetsFolderPathList();
// Whether folder + "/assets_download_list.csv" exists.
bool IsAssetsDownloadList(QString folder);
// Copies one record "file name,sub-folder[,...]" of the download list of the older assets
// folder into the running one. Existing files are kept. A relative path that is absolute
// or climbs with "..", and a source or target that leads out of its assets folder
// through links, are refused; every outcome is logged.
void CopyFileToRecentAssetsFolder(QString record, QString folder);
// Carries the files of the download list of the newest older assets folder (at least
// 5.0.92, versions compared as texts) over into the running one.
void CopyDownloadedAssets();
// Creates the assets folder and copies the bundle's default assets into it, keeping the
// files already there. False, after telling the user, when it fails.
bool CopyAssetsFolder();
// Whether every file named in the resources' "assets.txt" exists in the assets folder;
// true when that list cannot be read.
bool IsExistsAssetsFoler();
// A quick test of a JSON answer: not empty, at most 4194303 characters, braced.
bool JsonValidCheck(QString text);

} // namespace Tessaline
