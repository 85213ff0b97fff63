#include "editor/PatternEditor.h"

#include "block/PatternBlockManager.h"
#include "exchange/GradingRuleTable.h"
#include "registry/Library.h"
#include "scene/UnReFunction.h"

namespace Tessaline {

PatternEditor::PatternEditor() : m_pPatternBlockManager(std::make_unique<PatternBlockManager>())
{
    SetElementType(ElementType::PatternEditor);
}

PatternEditor::~PatternEditor() = default;

bool PatternEditor::SynchronizeWith3DCloth(bool, bool)
{
    return false;
}

void PatternEditor::InitializeForNewFile()
{
    Library::GetInstance()->SetMaxGID(0);
}

void PatternEditor::RefreshDefaultItem() {}

} // namespace Tessaline
