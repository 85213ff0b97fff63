#include "scene/UnReFunctionFromFile.h"

#include "core/files/FileOperations.h"
#include "core/files/TemporaryFolder.h"
#include "mathsim/TSVariantMap.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <set>
#include <string>

namespace Tessaline {

namespace {

// The paths held by live commands. A command's file is written only later, so the file
// system alone cannot tell that a name is taken.
std::set<QString>& ReservedPaths()
{
    static std::set<QString> paths;
    return paths;
}

// folder + the local time as "yyyyMMddhhmmsszzz", followed by "_<n>" when that name is
// held by another command or a file already has it.
QString Reserve(const QString& folder)
{
    const QString stem =
        folder + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    std::set<QString>& reserved = ReservedPaths();
    for (unsigned int suffix = 0;; ++suffix) {
        const QString path = suffix == 0 ? stem : stem + QLatin1Char('_') + QString::number(suffix);
        if (reserved.count(path) == 0 && !QFileInfo::exists(path)) {
            reserved.insert(path);
            return path;
        }
    }
}

std::string ToFileName(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

UnReFunctionFromFile::UnReFunctionFromFile(Editor2D* editor, const QString& name)
    : UnReFunctionCloth(editor, name)
{
    m_FilePath = Reserve(GetTmpDirPath(true));
}

UnReFunctionFromFile::~UnReFunctionFromFile()
{
    UnLink(&m_FilePath);
    ReservedPaths().erase(m_FilePath);
}

void UnReFunctionFromFile::Undo(Editor2D* editor)
{
    if (UndoWithFile(editor))
        return;
    ClearFileData();
    UndoWithoutFile(editor);
}

void UnReFunctionFromFile::Redo(Editor2D* editor)
{
    if (RedoWithFile(editor))
        return;
    ClearFileData();
    RedoWithoutFile(editor);
}

bool UnReFunctionFromFile::UndoWithFile(Editor2D* /*editor*/)
{
    return false;
}

void UnReFunctionFromFile::UndoWithoutFile(Editor2D* /*editor*/) {}

bool UnReFunctionFromFile::RedoWithFile(Editor2D* /*editor*/)
{
    return false;
}

void UnReFunctionFromFile::RedoWithoutFile(Editor2D* /*editor*/) {}

void UnReFunctionFromFile::ClearFileData() {}

bool UnReFunctionFromFile::GetMapFromFile(TSVariantMap& map) const
{
    map.clear();
    return map.readFromFile(ToFileName(m_FilePath));
}

bool UnReFunctionFromFile::CanRestoreState()
{
    TSVariantMap map;
    return !m_bFileWritten || GetMapFromFile(map);
}

bool UnReFunctionFromFile::SetFileFromMap(const TSVariantMap& map)
{
    // Even a failed write means the state was meant to be in the file.
    m_bFileWritten = true;
    if (map.writeToFile(ToFileName(m_FilePath)))
        return true;
    UnLink(&m_FilePath);
    return false;
}

} // namespace Tessaline
