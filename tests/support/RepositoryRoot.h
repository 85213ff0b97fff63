#pragma once
// Locates the source tree from a test: the build configuration gives each test program
// the repository's folder (the compile definition QOR_SOURCE_DIR), so resources resolve
// whatever folder the test runs in.

#include <QtCore/QDir>
#include <QtCore/QString>

#ifndef QOR_SOURCE_DIR
#error "QOR_SOURCE_DIR must name the repository folder (set by tests/CMakeLists.txt)"
#endif

namespace QorTestSupport {

// The repository root with a trailing "/", or an empty text when it holds no "resources"
// folder.
inline QString FindRepositoryRoot()
{
    const QDir dir(QString::fromUtf8(QOR_SOURCE_DIR));
    if (!dir.exists(QStringLiteral("resources")))
        return QString();
    return dir.absolutePath() + QLatin1Char('/');
}

// The resources folder, ending in "/" (what the library's users prepend to preset
// paths), or an empty text when none is found.
inline QString FindResourcesFolder()
{
    const QString root = FindRepositoryRoot();
    return root.isEmpty() ? QString() : root + QStringLiteral("resources/");
}

} // namespace QorTestSupport
