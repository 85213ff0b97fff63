#pragma once
// Locates the source tree from a test: the nearest folder, from the working directory up,
// that holds a "resources" folder. Tests run from inside the tree (tests/), so resources
// resolve without any build-time path.

#include <QtCore/QDir>
#include <QtCore/QString>

namespace QorTestSupport {

// The repository root with a trailing "/", or an empty text when none is found.
inline QString FindRepositoryRoot()
{
    QDir dir = QDir::current();
    while (true) {
        if (dir.exists(QStringLiteral("resources")))
            return dir.absolutePath() + QLatin1Char('/');
        if (!dir.cdUp())
            return QString();
    }
}

// The resources folder, ending in "/" (what the library's users prepend to preset
// paths), or an empty text when none is found.
inline QString FindResourcesFolder()
{
    const QString root = FindRepositoryRoot();
    return root.isEmpty() ? QString() : root + QStringLiteral("resources/");
}

} // namespace QorTestSupport
