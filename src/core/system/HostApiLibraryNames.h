#pragma once
// File names of the sibling host-API libraries (local files, the online platform,
// plug-ins). Nothing in this library loads them; they are names only.

#include <QtCore/QString>

namespace Tessaline {

inline const QString QORAPI_DLL_PATH_FOR_LOCAL("libQorLibraryAPI_Local.1.0.0.dylib");
inline const QString QORAPI_DLL_PATH_FOR_PAVLET("libQorLibraryAPI_Pavlet.1.0.0.dylib");
inline const QString QORAPI_DLL_PATH_FOR_PLUGIN("libQorLibraryAPI_Plugin.1.0.0.dylib");

} // namespace Tessaline
