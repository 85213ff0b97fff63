#pragma once
// Shared set-up of the message and error-report tests: a known product, a fresh registry,
// empty "messagebox" settings and an empty bug-report folder.

#include "core/files/BugReportFile.h"
#include "core/system/CommonUtility.h"
#include "core/system/ProductInfo.h"
#include "gui/DialogMessageBox.h"
#include "registry/Library.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QStringList>

namespace QorTestSupport {

inline const char* TestProductName()
{
    return "QorTestProduct";
}

// Product 5.1.2 revision 7, a fresh registry, no remembered answers, no reports.
inline void ResetReportState()
{
    ProductInfo::DestroyInstance();
    ProductInfo::GetInstance()->setInfo(7, 5, 1, 2, 7, TestProductName(), 4242);
    Tessaline::Library::DestroyInstance();
    Tessaline::CommonUtility::EnableThrowWhenAssert(false);
    DialogMessageBox::setFileOpenTestMode(false);
    QSettings(TestProductName(), QStringLiteral("messagebox")).clear();
    QDir(Tessaline::GetBugReportFolderPath()).removeRecursively();
}

inline void StoreDoNotShowAgain(const QString& key, int value)
{
    QSettings settings(TestProductName(), QStringLiteral("messagebox"));
    settings.setValue(key, value);
    settings.sync();
}

// The files in the bug-report folder, sorted by name, with their paths.
inline QStringList BugReportFiles()
{
    QStringList paths;
    const QDir folder(Tessaline::GetBugReportFolderPath());
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name))
        paths << folder.filePath(name);
    return paths;
}

inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace QorTestSupport
