#include "core/files/FileSearch.h"

#include "core/files/ApplicationBundle.h"
#include "core/files/PathText.h"
#include "core/files/PresetPathConstants.h"
#include "core/text/StringDigest.h"

#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

namespace Tessaline {

namespace {

QStringList CandidateFolders(const QString& path, const std::vector<QString>& folders)
{
    const QString digest = strToMD5(path);
    QStringList candidates;
    for (const QString& folder : folders) {
        candidates.append(folder);
        candidates.append(folder + digest + QLatin1Char('/'));
    }
    candidates.append(GetExecutableFolderPath() + STP_PRESET_PATH);
    return candidates;
}

// The separator and the last folder name of the path's absolute folder ("/textures"
// for /old/textures/a.png); empty when that folder has no separator.
QString LastFolderPart(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    int separator = folder.lastIndexOf(QLatin1Char('/'));
    if (separator < 0)
        separator = folder.lastIndexOf(QLatin1Char('\\'));
    return separator < 0 ? QString() : folder.mid(separator);
}

// The tries inside one candidate, in order; the candidate itself when it is a file.
QStringList TriesOfCandidate(const QString& candidate, const QString& fileName,
                             const QString& lastFolderPart)
{
    const QFileInfo info(candidate);
    if (!info.isDir())
        return info.exists() ? QStringList{candidate} : QStringList();
    QStringList tries{candidate + fileName};
    if (!lastFolderPart.isEmpty())
        tries.append(candidate + lastFolderPart + QLatin1Char('/') + fileName);
    return tries;
}

} // namespace

void GetAvailableFileName(QString& path, const std::vector<QString>& folders)
{
    const QString stripped = GetPathWithoutQuotation(path);
    if (QFileInfo::exists(stripped)) {
        path = stripped;
        return;
    }
    const QString fileName = GetOnlyFileName(stripped);
    const QString lastFolderPart = LastFolderPart(path);
    const QStringList candidates = CandidateFolders(path, folders);
    for (const QString& candidate : candidates) {
        const QStringList tries =
            TriesOfCandidate(GetPathWithoutQuotation(candidate), fileName, lastFolderPart);
        for (const QString& attempt : tries) {
            if (QFileInfo::exists(attempt)) {
                path = attempt;
                return;
            }
        }
    }
}

void GetAvailableFileName(QString& path, const QString& folder)
{
    GetAvailableFileName(path, std::vector<QString>{folder});
}

void GetAvailableFileName(QString& path)
{
    GetAvailableFileName(path, std::vector<QString>());
}

} // namespace Tessaline
