#pragma once
// The application bundle of the running program. This system has no bundle object: the
// bundle is the host's install tree, and its folders (Contents/MacOS, Contents/Resources,
// Contents/Frameworks) are ordinary folders below the install root.

#include <QtCore/QString>

// The bundle path, absolute and without trailing slash. Returned as a QString (a value the
// caller owns) in place of a CoreFoundation string. Taken from, in this order: the path
// given to setMacAppBundlePath, the environment variable QORSCENE_BUNDLE_PATH when it is
// set and not empty, the folder of the running executable (see below). Logs the path and
// its length. Empty only when none of these can be found.
QString getMacAppBundlePath();

// Makes `path` the bundle path for the rest of the process (the host at start-up, tests);
// a null or empty path removes the setting again. The root folder "/" sets an empty
// bundle path (its folders then begin with "/Contents/").
void setMacAppBundlePath(const QString& path);

// The bundle that holds an executable living in `folder`: the folder above "Contents" when
// the folder is ".../Contents/MacOS", otherwise the folder itself; no trailing slash.
QString getMacAppBundlePathForExecutableFolder(const QString& folder);
