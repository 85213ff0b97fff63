#pragma once
// Replaces a file whole or not at all. The bytes go to a new temporary file beside the
// target (created exclusively, so nothing already there is written through); Commit
// flushes and syncs it, checks the close and renames it over the target, then syncs the
// folder. Any failure, or a writer that is destroyed without Commit, removes only the
// temporary file: the old file stays as it was, byte for byte.
//
// The target must be a new path or a regular file. A symbolic link, a device, a fifo, a
// socket or a folder at the target is refused before anything is created (the entry
// itself is examined, never what a link points to).
//
// A new file gets the mode of any new file (0666 less the umask); a replaced file keeps
// its permission bits; a fixed mode, when given, is set on the temporary file before any
// byte is written.

#include <cstddef>
#include <cstdio>
#include <string>

class AtomicFileWriter {
  public:
    // No fixed mode: new files as usual, replaced files keep their permission bits.
    static constexpr int kUsualMode = -1;

    // Opens the temporary file for the target path; IsOpen tells whether that worked.
    explicit AtomicFileWriter(const std::string& target, int mode = kUsualMode);
    // The same for the entry name inside an open folder, which the caller keeps owning.
    AtomicFileWriter(int folder, const std::string& name, int mode = kUsualMode);
    // Abandons the write unless it was committed.
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // The temporary file is open and nothing has failed yet.
    bool IsOpen() const { return m_stream != nullptr && !m_failed; }
    // The temporary file's stream for writers that stream, or null; it stays owned here.
    FILE* Stream() const { return m_stream; }
    // The temporary file's entry name in the target's folder (empty when none is open), for
    // a check that reads the written file before Commit.
    const std::string& TemporaryName() const { return m_temporaryName; }
    // Writes all bytes; false (and the write is lost) when any is refused.
    bool Write(const void* data, std::size_t size);
    bool Write(const std::string& bytes) { return Write(bytes.data(), bytes.size()); }
    // Puts the written file in place of the target. False when nothing was open, any write
    // failed (also one made through Stream), or a flush, sync, close or the rename failed;
    // the temporary file is then removed and the target left alone.
    bool Commit();
    // Drops the temporary file; the target stays as it was.
    void Abandon();

  private:
    void Open(int mode);
    bool IsAcceptableTarget(int mode);
    bool CreateTemporary(int mode);
    bool FinishTemporary();
    void CloseFolder();

    int m_folder = -1;
    bool m_ownsFolder = false;
    std::string m_name;
    std::string m_temporaryName;
    FILE* m_stream = nullptr;
    bool m_failed = false;
    // Permission bits of the file being replaced, or -1 for a new path.
    int m_oldMode = -1;
};
