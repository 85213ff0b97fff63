#pragma once
// The root of every undo command. A command records, when it is made, what it needs to
// put the document back (Undo) and to do the change again (Redo); the undo stack keeps
// the commands, asks each how much of the 3D garment must be rebuilt after it ran (the
// modification level) and shows its name and icon in the host's history list.
//
// A new command is named after the menu action the user triggered last, which it then
// clears so that it names only one command; without one, in the placement-on-fabric and
// UV-editor modes it is named "Edit"; otherwise it takes the icon of the current tool and,
// when no name is given, the tool's text.

#include <QtCore/QString>
#include <QtGui/QIcon>

#include <cstdint>
#include <cstdio>

class QAction;

namespace Tessaline {

class Editor2D;

// What kind of command an object is; the undo stack and the groups test this code
// instead of the class when they strip avatar commands or descend into groups.
enum UnReType : int32_t {
    UNRE_TYPE_PLAIN = 0,
    UNRE_TYPE_CLOTH = 1,
    UNRE_TYPE_AVATAR = 2,
    UNRE_TYPE_MULTIPLE = 3,
};

// How much of the 3D garment an undo or redo needs rebuilt; larger means more work:
// 0 nothing, 1 and 2 only the patterns' 2D measures, 3 the sublayers, 4 and 5 the
// material shapes concerned, 6 and above the whole garment.
using ModificationMode = int32_t;

class UnReFunction {
  public:
    // The editor is accepted and not kept.
    UnReFunction(Editor2D* editor, UnReType kind, const QString& name);
    virtual ~UnReFunction();

    // Put the document back, and do the change again; nothing here.
    virtual void Undo(Editor2D* editor);
    virtual void Redo(Editor2D* editor);
    // The level of rebuild that undoing or redoing this command needs; 0 here.
    virtual ModificationMode GetModifMode();
    // Marks the shapes the command changed with its level before the 3D garment is
    // synchronised, and returns the level; here only GetModifMode().
    virtual ModificationMode UpdateModifMode();
    // Writes the command's lines of the undo log: "O " and the command's class name as
    // the run-time type information gives it. Nothing for a null file.
    virtual void SaveLogFile(FILE* file);
    // Whether what the command restores can still be read (a file-backed state may have
    // gone); the undo stack refuses a step that answers false rather than leave the
    // document half restored. True here.
    virtual bool CanRestoreState();

    // Read directly by the undo stack and the host's history list.
    UnReType m_UnReType;
    // Set by commands that change what the property panel shows: the panel of the
    // current selection is refreshed after the command is undone or redone.
    bool m_bUpdateProperty = false;
    // The whole-garment flag: set when the 3D garment is synchronised as a whole while the
    // command is at the stack's position. Undo and redo hand on the flag of the command
    // that becomes current, so returning to that state rebuilds the whole garment again.
    bool m_bSynchronized = false;
    // The registry's play mode when the command was made.
    int m_PlayMode = 0;
    // The action behind the change (not owned), or null.
    QAction* m_pAction = nullptr;
    QIcon m_Icon;
    QString m_Name;

  private:
    UnReFunction(const UnReFunction&) = delete;
    UnReFunction& operator=(const UnReFunction&) = delete;
};

} // namespace Tessaline
