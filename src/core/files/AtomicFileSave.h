#pragma once
// Saving a file whole or not at all, for paths as QString: the bytes go to a temporary
// file beside the target, which replaces the target by rename only once every byte is
// on disk. On failure the old file stays as it was and no temporary file is left. A
// symbolic link, device, fifo or folder at the path is refused. See AtomicFileWriter.
//
// Streaming writers open an AtomicFileSave, write into Stream(), and Commit; an object
// destroyed without Commit abandons the write.

#include <QtCore/QString>

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

class AtomicFileWriter;
class QByteArray;

namespace Tessaline {

class AtomicFileSave {
  public:
    // Opens the temporary file for path; mode as AtomicFileWriter (a fixed mode, such as
    // 0600, holds before any byte is written).
    explicit AtomicFileSave(const QString& path, int mode = -1);
    ~AtomicFileSave();
    AtomicFileSave(const AtomicFileSave&) = delete;
    AtomicFileSave& operator=(const AtomicFileSave&) = delete;

    // The whole buffer saved at path; false (the old file unchanged) on any failure.
    static bool Save(const QString& path, const char* data, std::size_t size);
    static bool Save(const QString& path, const QByteArray& bytes);
    static bool Save(const QString& path, const std::string& text);

    bool IsOpen() const;
    // The temporary file's stream, or null when it could not be opened; owned here.
    FILE* Stream() const;
    // The path of the temporary file (empty when none is open), to check what was written
    // before Commit.
    QString TemporaryPath() const;
    bool Write(const char* data, std::size_t size);
    // Puts the written file at path; false when anything on the way failed.
    bool Commit();
    void Abandon();

  private:
    std::unique_ptr<AtomicFileWriter> m_writer;
    QString m_folder;
};

} // namespace Tessaline
