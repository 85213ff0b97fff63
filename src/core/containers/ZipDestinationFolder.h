#pragma once
// The folder an archive is extracted into, and the only way entries get onto the disk.
//
// Entry names are relative paths below the folder. Nothing is ever reached through a
// symbolic link inside the folder: every folder on the way is opened relative to its
// parent without following links, so a link planted there (before or during the
// extraction) makes the entry fail instead of sending it elsewhere. The folder itself
// may be reached through links.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdio>
#include <sys/types.h>

namespace Tessaline {

class ZipDestinationFolder {
  public:
    enum class Outcome {
        Done,
        Link,      // a symbolic link stands where a folder or the file would be
        Protected, // the file is the one that must not be overwritten (the archive)
        Failed     // any other failure of the file system
    };

    // Opens the folder; IsOpen tells whether that worked.
    explicit ZipDestinationFolder(const QString& folder);
    ~ZipDestinationFolder();
    ZipDestinationFolder(const ZipDestinationFolder&) = delete;
    ZipDestinationFolder& operator=(const ZipDestinationFolder&) = delete;

    // An entry name that can only mean a place inside the folder: not empty, relative,
    // no ".." part, not ending with a "." part, no backslash, no NUL character.
    static bool IsSafeEntryName(const QString& name);

    bool IsOpen() const { return m_Folder >= 0; }
    // The file at path (an existing file, typically the archive being read) is never
    // opened for writing.
    void ProtectFile(const QString& path);

    // Creates the folder of that name with its missing parents.
    Outcome MakeFolder(const QString& name);
    // Creates or truncates the regular file of that name, making its missing parent
    // folders; on Done, stream is open for writing and belongs to the caller.
    Outcome CreateFile(const QString& name, FILE*& stream);
    // Removes the file of that name (never a link's target); whether it is gone.
    bool RemoveFile(const QString& name);

  private:
    // The parts of a safe name, "." and empty parts left out.
    static QStringList SplitName(const QString& name);
    // Opens (making it when make is set) the folder reached by parts[0, count) as a
    // descriptor, or -1 with outcome telling why.
    int OpenFolder(const QStringList& parts, int count, bool make, Outcome& outcome) const;
    static Outcome WhyFailed(int parent, const QString& part);

    int m_Folder = -1;
    bool m_HasProtected = false;
    dev_t m_ProtectedDevice = 0;
    ino_t m_ProtectedInode = 0;
};

} // namespace Tessaline
