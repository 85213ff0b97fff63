#pragma once
// The private folders of one host run. The host points HOME and the XDG folders (settings,
// data, cache, runtime) and TMPDIR at a fresh folder of mode 0700 with a random name, so
// that a run never reads or changes the user's settings, and its settings, temporary and
// assets folders are readable by the user alone. The folder and all it holds are removed
// when the object goes.

#include <QtCore/QString>

class RunFolders {
  public:
    RunFolders();
    ~RunFolders();

    RunFolders(const RunFolders&) = delete;
    RunFolders& operator=(const RunFolders&) = delete;

    // False when the folders could not be made private (the reason is in Error()).
    bool IsValid() const { return m_Error.isEmpty(); }
    QString Error() const { return m_Error; }
    QString Root() const { return m_Root; }
    QString Home() const { return m_Root + QStringLiteral("/home"); }

    // Whether the folder exists and only its owner may enter, read or write it.
    static bool IsPrivateFolder(const QString& path);
    // Makes the folder, when missing, and makes it private (0700); false when either fails.
    static bool MakePrivate(const QString& path);

  private:
    bool MakeFolder(const QString& path);

    QString m_Root;
    QString m_Error;
};
