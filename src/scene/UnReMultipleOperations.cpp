#include "scene/UnReMultipleOperations.h"

#include "core/containers/SafeDelete.h"
#include "editor/PatternEditor.h"
#include "registry/Library.h"

#include <algorithm>

namespace Tessaline {

UnReMultipleOperations::UnReMultipleOperations(Editor2D* editor, const QString& name)
    : UnReFunction(editor, UNRE_TYPE_MULTIPLE, name)
{
}

UnReMultipleOperations::UnReMultipleOperations(Editor2D* editor,
                                               const std::vector<UnReFunction*>& members,
                                               const QString& name)
    : UnReFunction(editor, UNRE_TYPE_MULTIPLE, name), m_Members(members)
{
}

UnReMultipleOperations::~UnReMultipleOperations()
{
    while (!m_Members.empty()) {
        SafeDelete(m_Members.back());
        m_Members.pop_back();
    }
}

void UnReMultipleOperations::Undo(Editor2D* editor)
{
    for (auto member = m_Members.rbegin(); member != m_Members.rend(); ++member) {
        if (*member)
            (*member)->Undo(editor);
    }
}

void UnReMultipleOperations::Redo(Editor2D* editor)
{
    // The size is read again on every step.
    for (std::size_t i = 0; i < m_Members.size(); ++i) {
        if (m_Members[i])
            m_Members[i]->Redo(editor);
    }
}

ModificationMode UnReMultipleOperations::GetModifMode()
{
    ModificationMode level = 0;
    for (UnReFunction* member : m_Members) {
        if (member)
            level = std::max(level, member->GetModifMode());
    }
    return level;
}

ModificationMode UnReMultipleOperations::UpdateModifMode()
{
    for (UnReFunction* member : m_Members) {
        if (member)
            member->UpdateModifMode();
    }
    return GetModifMode();
}

bool UnReMultipleOperations::CanRestoreState()
{
    for (UnReFunction* member : m_Members) {
        if (member && !member->CanRestoreState())
            return false;
    }
    return true;
}

void UnReMultipleOperations::PushUndoFunction(UnReFunction* command)
{
    m_Members.push_back(command);
    if (command && command->m_bSynchronized)
        m_bSynchronized = true;
}

void UnReMultipleOperations::PopUndoFunction()
{
    // Without a pattern editor the group stays as it is.
    PatternEditor* const editor = Library::GetInstance()->GetPatternEditor();
    if (m_Members.empty() || !editor)
        return;
    UnReFunction* last = m_Members.back();
    m_Members.pop_back();
    if (last)
        last->Undo(editor);
    SafeDelete(last);
}

unsigned int UnReMultipleOperations::GetTotalSize() const
{
    unsigned int total = static_cast<unsigned int>(m_Members.size());
    for (const UnReFunction* member : m_Members) {
        if (!member || member->m_UnReType != UNRE_TYPE_MULTIPLE)
            continue;
        if (const auto* group = dynamic_cast<const UnReMultipleOperations*>(member))
            total += group->GetTotalSize();
    }
    return total;
}

UnReFunction* UnReMultipleOperations::GetUnReFunction(unsigned long index) const
{
    return index < m_Members.size() ? m_Members[index] : nullptr;
}

bool UnReMultipleOperations::IsStripped(const UnReFunction* member, bool avatarCommands)
{
    const bool isAvatar = member->m_UnReType == UNRE_TYPE_AVATAR;
    return avatarCommands ? isAvatar : !isAvatar;
}

void UnReMultipleOperations::ClearUnReStack(bool avatarCommands)
{
    for (std::size_t i = m_Members.size(); i-- > 0;) {
        UnReFunction*& member = m_Members[i];
        if (!member)
            continue;
        bool remove = false;
        if (member->m_UnReType == UNRE_TYPE_MULTIPLE) {
            auto* const group = dynamic_cast<UnReMultipleOperations*>(member);
            if (!group)
                continue;
            group->ClearUnReStack(avatarCommands);
            remove = group->GetTotalSize() == 0;
        } else {
            remove = IsStripped(member, avatarCommands);
        }
        if (!remove)
            continue;
        SafeDelete(member);
        m_Members.erase(m_Members.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace Tessaline
