#include "editor/PatternEditor.h"

#include "block/PatternBlockManager.h"

namespace Tessaline {

PatternEditor::PatternEditor() : m_pPatternBlockManager(std::make_unique<PatternBlockManager>())
{
    SetElementType(PATTERN_EDITOR_ELEMENT_TYPE);
}

PatternEditor::~PatternEditor() = default;

bool PatternEditor::SynchronizeWith3DCloth(bool, bool)
{
    return false;
}

} // namespace Tessaline
