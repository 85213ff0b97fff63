#include "undo/UnReChangeInstance.h"

#include "pattern/Pattern.h"
#include "scene/Instance.h"
#include "scene/LinkedPrimitive.h"

#include <algorithm>

namespace Tessaline {

UnReChangeInstance::UnReChangeInstance(Editor2D* editor, const std::vector<Instance*>& before,
                                       const std::vector<Instance*>& after)
    : UnReFunctionCloth(editor), m_Before(before), m_After(after)
{
}

UnReChangeInstance::UnReChangeInstance(Editor2D* editor, Instance* item) : UnReFunctionCloth(editor)
{
    if (item)
        LinkedPrimitive::GetAllInstancesAndMe(item, m_Before);
    if (!m_Before.empty())
        m_After.assign(m_Before.begin() + 1, m_Before.end());
}

UnReChangeInstance::UnReChangeInstance(Editor2D* editor, Instance* item, Instance* newcomer)
    : UnReFunctionCloth(editor)
{
    if (item)
        LinkedPrimitive::GetAllInstancesAndMe(item, m_Before);
    m_After.reserve(m_Before.size() + 1);
    m_After.push_back(newcomer);
    m_After.insert(m_After.end(), m_Before.begin(), m_Before.end());
}

UnReChangeInstance::~UnReChangeInstance() = default;

void UnReChangeInstance::Undo(Editor2D* editor)
{
    Execute(editor, true);
}

void UnReChangeInstance::Redo(Editor2D* editor)
{
    Execute(editor, false);
}

void UnReChangeInstance::Execute(Editor2D* /*editor*/, bool undo)
{
    const std::vector<Instance*>& leave = undo ? m_After : m_Before;
    const std::vector<Instance*>& restore = undo ? m_Before : m_After;
    if (!leave.empty() && leave.front())
        leave.front()->UnlinkInstance(true);
    for (std::size_t i = 0; i + 1 < restore.size(); ++i)
        restore[i]->LinkInstance(restore[i + 1]);
}

ModificationMode UnReChangeInstance::GetModifMode()
{
    ModificationMode highest = 0;
    for (Instance* member : m_Before)
        if (auto* const pattern = dynamic_cast<Pattern*>(member))
            highest = std::max(highest, pattern->GetModifMode());
    return highest;
}

ModificationMode UnReChangeInstance::UpdateModifMode()
{
    const ModificationMode level = GetModifMode();
    for (Instance* member : m_Before)
        if (auto* const pattern = dynamic_cast<Pattern*>(member))
            if (pattern->GetModifMode() < level)
                pattern->SetSafeModifMode(level);
    return level;
}

} // namespace Tessaline
