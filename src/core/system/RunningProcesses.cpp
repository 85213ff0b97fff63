#include "core/system/RunningProcesses.h"

#include "core/system/ProductInfo.h"
#include "macos/MacProcessList.h"
#include "registry/Library.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace Tessaline {

namespace {

const char* const kDefaultProcessTableRoot = "/proc";

QString& ProcessTableRoot()
{
    static QString root = QString::fromLatin1(kDefaultProcessTableRoot);
    return root;
}

QString OwnProcessID()
{
    return QString::number(ProductInfo::GetInstance()->getPID());
}

// Puts a folder named by a process id where it belongs; other names are left out.
void SortProcessFolder(const MacProcessList& table, const QString& name, ProcessFolders& folders)
{
    if (name == OwnProcessID()) {
        folders.own.append(name);
        return;
    }
    const qint64 id = MacProcessList::GetIDOfName(name.toLatin1().constData());
    if (id <= 0)
        return;
    switch (table.GetState(id)) {
    case MacProcessList::State::SameProgram:
    case MacProcessList::State::Unknown:
        folders.running.append(name);
        break;
    case MacProcessList::State::NotRunning:
    case MacProcessList::State::OtherProgram:
        folders.ended.append(name);
        break;
    }
}

} // namespace

QString GetProcessTableRootPath()
{
    return ProcessTableRoot();
}

void SetProcessTableRootPath(const QString& root)
{
    ProcessTableRoot() = root.isEmpty() ? QString::fromLatin1(kDefaultProcessTableRoot) : root;
}

bool GetRunnginProcessList(const QString& name, QStringList& ids)
{
    ids.clear();
    MacProcessList table;
    if (!table.Read(GetProcessTableRootPath(), name))
        return false;
    const QString own = OwnProcessID();
    for (const qint64 id : table.GetIDsOfSameProgram()) {
        const QString text = QString::number(id);
        if (text != own)
            ids.append(text);
    }
    return true;
}

bool CheckIDExistInList(QString id, QStringList ids)
{
    return ids.contains(id, Qt::CaseSensitive);
}

bool IsOnlyProcess()
{
    QStringList ids;
    if (!GetRunnginProcessList(QString(), ids))
        return false;
    return ids.isEmpty() && Library::GetInstance()->GetMainFrameBase() != nullptr;
}

bool GetProcessFolders(const QString& root, ProcessFolders& folders)
{
    folders = ProcessFolders();
    MacProcessList table;
    if (!table.Read(GetProcessTableRootPath()))
        return false;
    if (root.isEmpty())
        return true;
    // Links are left out: a link named like an id may lead anywhere.
    const QStringList names = QDir(root).entryList(
        QDir::Dirs | QDir::Readable | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names)
        SortProcessFolder(table, name, folders);
    return true;
}

} // namespace Tessaline
