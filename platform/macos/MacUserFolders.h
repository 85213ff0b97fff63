#pragma once
// The user's folders named by the XDG user-directories file.

#include <QtCore/QString>

// The public-share folder: XDG_PUBLICSHARE_DIR of user-dirs.dirs in the configuration
// folder ($XDG_CONFIG_HOME when it is an absolute path, else ~/.config), else ~/Public.
// Absolute, without trailing slash; the folder is not created here.
QString getPublicShareFolderPath();
