#pragma once
// A snapshot of the running processes, read from the proc file system (normally "/proc").
// No shell and no outside program take part: every numbered entry of the table is a
// process, and the link "exe" inside it names the program it runs. A program is matched
// by that link, not by any command text, so a process whose arguments mention our name
// is never taken for one of ours.

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <map>
#include <vector>

class MacProcessList {
  public:
    // What a process id stands for in the snapshot.
    enum class State {
        NotRunning,   // no process has that id
        SameProgram,  // runs the program the snapshot was read for
        OtherProgram, // runs another program, or none (kernel threads, zombies)
        Unknown       // runs, but what it runs cannot be read (another user's process)
    };

    // Reads the table below root. executable is the program to match; empty means our own
    // (root + "/self/exe"). False, with an empty snapshot, when the table cannot be listed
    // or our own id or the program to match cannot be read.
    bool Read(const QString& root, const QString& executable = QString());

    bool IsRead() const { return m_bRead; }
    // Our own id as the table gives it ("self"); 0 before a successful Read.
    qint64 GetSelfID() const { return m_SelfID; }
    // The ids of the other processes running the program, ascending.
    std::vector<qint64> GetIDsOfSameProgram() const;
    State GetState(qint64 id) const;

    // The id an entry name of the table stands for: a plain decimal number without sign or
    // leading zero, 1 to 2^31 - 1; 0 for any other name.
    static qint64 GetIDOfName(const char* name);

  private:
    bool m_bRead = false;
    qint64 m_SelfID = 0;
    std::map<qint64, State> m_States;
};
