#pragma once
// The command that groups other commands into one step of the undo history (kind 3).
// An operation that changes the garment in several places makes one group, lets every
// routine it calls append the command of its own change, and hands the group to the
// undo stack. Undo runs the members from the last to the first, Redo from the first to
// the last; groups may hold groups. The group owns its members.

#include "scene/UnReFunction.h"

#include <vector>

namespace Tessaline {

class UnReMultipleOperations : public UnReFunction {
  public:
    // An empty group, named by the rule of every command.
    UnReMultipleOperations(Editor2D* editor, const QString& name);
    // A group that takes over the given commands, in their order.
    UnReMultipleOperations(Editor2D* editor, const std::vector<UnReFunction*>& members,
                           const QString& name);
    // Deletes the members, from the last to the first.
    ~UnReMultipleOperations() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    // The largest level in the group's tree; 0 for an empty group.
    ModificationMode GetModifMode() override;
    // Lets every member, first to last, mark its shapes; returns GetModifMode().
    ModificationMode UpdateModifMode() override;
    // Whether every member can restore its state.
    bool CanRestoreState() override;

    // Appends the command, which the group then owns. A command with the synchronisation
    // flag sets the group's flag; pushing never clears it.
    void PushUndoFunction(UnReFunction* command);
    // Takes back the last member at once: undoes it with the registry's pattern editor,
    // then deletes it. Nothing for an empty group or without a pattern editor.
    void PopUndoFunction();

    // The number of direct members.
    unsigned long Size() const { return static_cast<unsigned long>(m_Members.size()); }
    // The direct members plus, for every member that is a group, its own total.
    unsigned int GetTotalSize() const;
    // The member at index, or null past the end.
    UnReFunction* GetUnReFunction(unsigned long index) const;

    // Deletes the avatar commands (avatarCommands true) or every command but the avatar
    // commands (false), descending into groups; a group left with no member at all is
    // deleted too. The others keep their order.
    void ClearUnReStack(bool avatarCommands);

  private:
    // Whether ClearUnReStack removes a member that is not a group.
    static bool IsStripped(const UnReFunction* member, bool avatarCommands);

    std::vector<UnReFunction*> m_Members;
};

} // namespace Tessaline
