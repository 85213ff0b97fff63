#include "undo/UnReChangeSymmetricSewingStatus.h"

#include "pattern/Pattern.h"

namespace Tessaline {

UnReChangeSymmetricSewingStatus::UnReChangeSymmetricSewingStatus(
    Editor2D* editor, const std::vector<Pattern*>& patterns, bool value)
    : UnReFunctionCloth(editor), m_Patterns(patterns), m_bValue(value)
{
}

UnReChangeSymmetricSewingStatus::~UnReChangeSymmetricSewingStatus() = default;

void UnReChangeSymmetricSewingStatus::Undo(Editor2D* /*editor*/)
{
    SetAll(!m_bValue);
}

void UnReChangeSymmetricSewingStatus::Redo(Editor2D* /*editor*/)
{
    SetAll(m_bValue);
}

void UnReChangeSymmetricSewingStatus::SetAll(bool value)
{
    for (Pattern* pattern : m_Patterns)
        if (pattern)
            pattern->SetSymmetricSewing(value);
}

} // namespace Tessaline
