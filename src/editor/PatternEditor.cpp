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

void PatternEditor::PushBackUnReStack(UnReFunction* command)
{
    if (!command)
        return;
    m_UnReStack.resize(static_cast<std::size_t>(m_CurrentStackPos + 1));
    m_UnReStack.emplace_back(command);
    m_CurrentStackPos = static_cast<int>(m_UnReStack.size()) - 1;
}

void PatternEditor::SaveUnReStackLogFile(FILE* file) const
{
    if (!file)
        return;
    std::fprintf(file, "stack size: %d, curStackPos: %d\n", GetUnReStackSize(), m_CurrentStackPos);
    for (int i = 0; i < GetUnReStackSize(); ++i) {
        std::fprintf(file, "[%d] ", i);
        m_UnReStack[static_cast<std::size_t>(i)]->SaveLogFile(file);
    }
}

UnReFunction* PatternEditor::GetUnReFunction(int position) const
{
    if (position < 0 || position >= GetUnReStackSize())
        return nullptr;
    return m_UnReStack[static_cast<std::size_t>(position)].get();
}

} // namespace Tessaline
