#include "core/files/FileDialog.h"

#include "core/files/PathText.h"
#include "gui/MainFrameBase.h"
#include "registry/Library.h"

#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QStorageInfo>

namespace Tessaline {

namespace {

// Kernel and memory file systems: mounted, but no place to keep files in.
constexpr const char* kPseudoFileSystems[] = {
    "autofs",    "binfmt_misc", "bpf",      "cgroup",   "cgroup2", "configfs",   "debugfs",
    "devfs",     "devpts",      "devtmpfs", "efivarfs", "fusectl", "hugetlbfs",  "mqueue",
    "nsfs",      "proc",        "pstore",   "ramfs",    "rootfs",  "rpc_pipefs", "securityfs",
    "selinuxfs", "sysfs",       "tmpfs",    "tracefs",
};
constexpr const char* kSystemMountRoots[] = {"/proc", "/sys", "/dev"};

// The sidebar's places after the volumes, in their order.
constexpr QStandardPaths::StandardLocation kSidebarPlaces[] = {
    QStandardPaths::DesktopLocation,  QStandardPaths::ApplicationsLocation,
    QStandardPaths::MusicLocation,    QStandardPaths::MoviesLocation,
    QStandardPaths::HomeLocation,     QStandardPaths::AppLocalDataLocation,
    QStandardPaths::PicturesLocation,
};

bool IsPseudoFileSystem(const QByteArray& type)
{
    for (const char* pseudo : kPseudoFileSystems) {
        if (type == pseudo)
            return true;
    }
    return false;
}

bool IsSystemMount(const QString& rootPath)
{
    for (const char* root : kSystemMountRoots) {
        const QString folder = QLatin1String(root);
        if (rootPath == folder || rootPath.startsWith(folder + QLatin1Char('/')))
            return true;
    }
    return false;
}

// The extensions of a filter entry's patterns "*.ext", in their order.
QStringList FilterExtensions(const QString& entry)
{
    const int open = entry.lastIndexOf(QLatin1Char('('));
    const int close = entry.lastIndexOf(QLatin1Char(')'));
    const QString patterns =
        open >= 0 && close > open ? entry.mid(open + 1, close - open - 1) : entry;
    const QRegularExpression wildcard(QStringLiteral("[*?\\[\\]]"));
    QStringList extensions;
    const QStringList parts =
        patterns.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString& pattern : parts) {
        if (!pattern.startsWith(QLatin1String("*.")))
            continue;
        const QString extension = pattern.mid(2);
        if (!extension.isEmpty() && !extension.contains(wildcard))
            extensions.append(extension);
    }
    return extensions;
}

struct Outcome {
    bool accepted = false;
    QStringList files;
    QString chosenFilter;
};

// Builds, runs and destroys one dialog. filter null: a dialog without filters.
Outcome Run(QWidget* parent, const QString& caption, QFileDialog::FileMode mode,
            const QString* filter, const QString& folder, QFileDialog::Options options,
            QFileDialog::AcceptMode acceptMode)
{
    QFileDialog dialog(parent, Qt::WindowStaysOnTopHint);
    dialog.setWindowTitle(caption);
    dialog.setFileMode(mode);
    if (filter)
        dialog.setNameFilters(GetFileDialogNameFilters(*filter));
    const FileDialogStart start = GetFileDialogStart(folder);
    if (!start.folder.isEmpty())
        dialog.setDirectory(start.folder);
    if (!start.file.isEmpty())
        dialog.selectFile(start.file);
    dialog.setOptions(options);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setAcceptMode(acceptMode);
    dialog.setSidebarUrls(GetFileDialogSidebarUrls());

    Outcome outcome;
    if (dialog.exec() != QDialog::Accepted)
        return outcome;
    outcome.accepted = true;
    outcome.files = dialog.selectedFiles();
    outcome.chosenFilter = dialog.selectedNameFilter();
    return outcome;
}

QString FirstFile(const Outcome& outcome)
{
    return outcome.files.isEmpty() ? QString() : outcome.files.first();
}

void StoreFilter(const Outcome& outcome, QString* selectedFilter)
{
    if (outcome.accepted && selectedFilter)
        *selectedFilter = outcome.chosenFilter;
}

MainFrameBase* MainFrame()
{
    return Library::GetInstance()->GetMainFrameBase();
}

} // namespace

QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& filter, QString* selectedFilter,
                        QFileDialog::Options options)
{
    const Outcome outcome = Run(parent, caption, QFileDialog::AnyFile, &filter, folder, options,
                                QFileDialog::AcceptOpen);
    StoreFilter(outcome, selectedFilter);
    return FirstFile(outcome);
}

QStringList GetOpenFileNames(QWidget* parent, const QString& caption, const QString& folder,
                             const QString& filter, QString* selectedFilter,
                             QFileDialog::Options options)
{
    const Outcome outcome = Run(parent, caption, QFileDialog::ExistingFiles, &filter, folder,
                                options, QFileDialog::AcceptOpen);
    StoreFilter(outcome, selectedFilter);
    return outcome.files;
}

QString GetExistingDirectory(QWidget* parent, const QString& caption, const QString& folder,
                             QFileDialog::Options options, bool openMode)
{
    const Outcome outcome = Run(parent, caption, QFileDialog::Directory, nullptr, folder, options,
                                openMode ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    return FirstFile(outcome);
}

QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& filter, QString* selectedFilter,
                        QFileDialog::Options options)
{
    const Outcome outcome = Run(parent, caption, QFileDialog::AnyFile, &filter, folder, options,
                                QFileDialog::AcceptSave);
    StoreFilter(outcome, selectedFilter);
    return GetFilterGuaranteedFileName(FirstFile(outcome), filter, outcome.chosenFilter);
}

QString TSFileDialogGetOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter, QString* selectedFilter,
                                    QFileDialog::Options options)
{
    unsigned int state = 0;
    if (MainFrameBase* frame = MainFrame())
        frame->DoBeforeFileDlg(state);
    const QString path = GetOpenFileName(parent, caption, folder, filter, selectedFilter, options);
    // Looked up again: the host may have changed during the dialog's event loop.
    if (MainFrameBase* frame = MainFrame())
        frame->DoAfterFileDlg(state);
    return path;
}

QString TSFileDialogGetSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter, QString* selectedFilter,
                                    QFileDialog::Options options)
{
    unsigned int state = 0;
    if (MainFrameBase* frame = MainFrame())
        frame->DoBeforeFileDlg(state);
    const QString path = GetSaveFileName(parent, caption, folder, filter, selectedFilter, options);
    if (MainFrameBase* frame = MainFrame())
        frame->DoAfterFileDlg(state);
    return path;
}

QStringList TSFileDialogGetOpenFileNames(QWidget* parent, const QString& caption,
                                         const QString& folder, const QString& filter,
                                         QString* selectedFilter, QFileDialog::Options options)
{
    return GetOpenFileNames(parent, caption, folder, filter, selectedFilter, options);
}

QString TSFileDialogGetExistingDirectory(QWidget* parent, const QString& caption,
                                         const QString& folder, QFileDialog::Options options,
                                         bool openMode)
{
    return GetExistingDirectory(parent, caption, folder, options, openMode);
}

QList<QUrl> GetFileDialogSidebarUrls()
{
    QList<QUrl> urls;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo& volume : volumes) {
        if (IsFileDialogSidebarVolume(volume.rootPath(), volume.fileSystemType(), volume.isValid(),
                                      volume.isReady()))
            urls.append(QUrl::fromLocalFile(volume.rootPath()));
    }
    for (const QStandardPaths::StandardLocation place : kSidebarPlaces) {
        const QString folder = QStandardPaths::writableLocation(place);
        if (!folder.isEmpty())
            urls.append(QUrl::fromLocalFile(folder));
    }
    return urls;
}

bool IsFileDialogSidebarVolume(const QString& rootPath, const QByteArray& fileSystemType,
                               bool valid, bool ready)
{
    if (!valid || !ready || rootPath.isEmpty())
        return false;
    if (IsPseudoFileSystem(fileSystemType) || IsSystemMount(rootPath))
        return false;
    // Single files mounted over others (as containers do) are no volumes.
    return QFileInfo(rootPath).isDir();
}

QStringList GetFileDialogNameFilters(const QString& filter)
{
    const QString separator =
        filter.contains(QLatin1String(";;")) ? QStringLiteral(";;") : QStringLiteral("\n");
    QStringList entries;
    const QStringList parts = filter.split(separator);
    for (const QString& part : parts) {
        const QString entry = part.simplified();
        if (!entry.isEmpty())
            entries.append(entry);
    }
    return entries;
}

FileDialogStart GetFileDialogStart(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    if (info.isDir() || info.fileName().isEmpty())
        return {path, QString()};
    return {info.absolutePath(), info.fileName()};
}

QString GetFilterGuaranteedFileName(const QString& name, const QString& filter,
                                    const QString& chosenFilter)
{
    const QStringList entries = GetFileDialogNameFilters(filter);
    if (name.isEmpty() || entries.isEmpty())
        return name;
    const QString& first = entries.first();
    if (!chosenFilter.isEmpty() && chosenFilter.simplified() != first)
        return name;
    const QStringList extensions = FilterExtensions(first);
    if (extensions.isEmpty() || extensions.contains(GetFileExtension(name), Qt::CaseInsensitive))
        return name;
    return name + QLatin1Char('.') + extensions.first();
}

} // namespace Tessaline
