#pragma once
// The program's file choosers: open one file, open several, choose a folder, save a file.
// Each builds a modal QFileDialog that stays on top, in the detail view, with a sidebar of
// the mounted volumes and the standard places. The TSFileDialog forms are what the
// library calls; the open and save ones tell the host's main frame before and after.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtWidgets/QFileDialog>

class QWidget;

namespace Tessaline {

// filter: entries such as "Garment File (*.zpac *.pac)" separated by ";;" or line feeds.
// selectedFilter, when not null, receives the chosen entry when the user accepts.
// Each returns the empty string (or list) when the user cancels.
QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& filter, QString* selectedFilter = nullptr,
                        QFileDialog::Options options = QFileDialog::Options());
QStringList GetOpenFileNames(QWidget* parent, const QString& caption, const QString& folder,
                             const QString& filter, QString* selectedFilter = nullptr,
                             QFileDialog::Options options = QFileDialog::Options());
// openMode false shows the save-style panel; the result is a folder either way.
QString GetExistingDirectory(QWidget* parent, const QString& caption, const QString& folder,
                             QFileDialog::Options options = QFileDialog::Options(),
                             bool openMode = true);
// A typed name without an extension of the first filter gets that filter's first
// extension, while the first filter is the chosen one.
QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& filter, QString* selectedFilter = nullptr,
                        QFileDialog::Options options = QFileDialog::Options());

// As above; the open and save forms call the main frame's DoBeforeFileDlg and
// DoAfterFileDlg with one state, when the registry has a main frame.
QString TSFileDialogGetOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter, QString* selectedFilter = nullptr,
                                    QFileDialog::Options options = QFileDialog::Options());
QString TSFileDialogGetSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter, QString* selectedFilter = nullptr,
                                    QFileDialog::Options options = QFileDialog::Options());
QStringList TSFileDialogGetOpenFileNames(QWidget* parent, const QString& caption,
                                         const QString& folder, const QString& filter,
                                         QString* selectedFilter = nullptr,
                                         QFileDialog::Options options = QFileDialog::Options());
QString TSFileDialogGetExistingDirectory(QWidget* parent, const QString& caption,
                                         const QString& folder,
                                         QFileDialog::Options options = QFileDialog::Options(),
                                         bool openMode = true);

// The parts of a dialog that need no user.

// The sidebar: the mounted volumes, then the desktop, applications, music, movies, home,
// application data and pictures folders (those the system names).
QList<QUrl> GetFileDialogSidebarUrls();
// Whether a mounted volume belongs in the sidebar: valid, ready, a folder, and not a
// pseudo file system (proc, sysfs, tmpfs, cgroup, ...).
bool IsFileDialogSidebarVolume(const QString& rootPath, const QByteArray& fileSystemType,
                               bool valid, bool ready);
// The entries of a filter text, each with its blanks simplified; empty entries dropped.
QStringList GetFileDialogNameFilters(const QString& filter);

// Where a dialog opens for a start path: an existing folder is opened; for anything else
// its folder is opened with its name preselected (a start file, or a suggested name).
struct FileDialogStart {
    QString folder;
    QString file;
};
FileDialogStart GetFileDialogStart(const QString& path);

// The save dialog's extension rule: when the chosen filter is the first entry of the
// filter (an empty choice counts as the first) and the name's extension is none of that
// entry's extensions (letter case ignored), the entry's first extension is appended.
QString GetFilterGuaranteedFileName(const QString& name, const QString& filter,
                                    const QString& chosenFilter);

} // namespace Tessaline
