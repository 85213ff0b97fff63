#pragma once
// The registry's remembered description of one file: what the file system said about
// the path when setFile was called. Copyable; a fresh record describes no file.

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace Tessaline {

class TSFileInfo {
  public:
    TSFileInfo() = default;

    // Fills every field from QFileInfo of the path, which is kept unchanged.
    void setFile(const QString& path);

    QString filePath() const { return m_Path; }
    QString fileName() const { return m_FileName; }
    QString bundleName() const { return m_BundleName; }
    QDateTime lastModified() const { return m_LastModified; }
    // The size in bytes; -1 before setFile, 0 for a path that names no file.
    qint64 size() const { return m_Size; }
    QString suffix() const { return m_Suffix; }
    // The folder part of the path (QFileInfo::path), without trailing "/".
    QString path() const { return m_Folder; }
    bool exists() const { return m_bExists; }

  private:
    QString m_Path;
    QString m_FileName;
    QString m_BundleName;
    QDateTime m_LastModified;
    qint64 m_Size = -1;
    QString m_Suffix;
    QString m_Folder;
    bool m_bExists = false;
};

} // namespace Tessaline
