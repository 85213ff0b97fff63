#include "undo/UnReChangeButtonItems.h"

#include "core/system/Assertion.h"
#include "pattern/Pattern.h"
#include "scene/HierarchyDeposit.h"
#include "trim/ButtonHead.h"
#include "trim/ButtonHole.h"

namespace Tessaline {

namespace {

constexpr const char* kChangeButtonItemsFile = "undo/UnReChangeButtonItems.cpp";
constexpr ModificationMode kHoleModificationMode = 4;

} // namespace

UnReChangeButtonItems::UnReChangeButtonItems(
    Editor2D* editor, const QString& name, std::vector<ButtonHead*>& heads,
    std::vector<ButtonHole*>& holes, std::vector<std::vector<ButtonSewingArea>>& areas,
    std::vector<mat4>& headMatrices, std::vector<mat3>& holeMatrices, PatternList& patterns,
    std::vector<PrintTextureList>& graphics, HierarchyDeposit* before, HierarchyDeposit* after)
    : UnReFunctionCloth(editor, name), m_Heads(heads), m_Holes(holes), m_Areas(areas),
      m_HeadMatrices(headMatrices), m_HoleMatrices(holeMatrices), m_Graphics(graphics),
      m_pBefore(before), m_pAfter(after)
{
    m_Patterns.assign(patterns.begin(), patterns.end());
    tsAssert(m_Areas.size() == m_Heads.size() + m_Holes.size(), kChangeButtonItemsFile, __LINE__);
    tsAssert(m_HeadMatrices.size() == m_Heads.size(), kChangeButtonItemsFile, __LINE__);
    tsAssert(m_HoleMatrices.size() <= m_Holes.size(), kChangeButtonItemsFile, __LINE__);
    tsAssert(m_Graphics.size() == m_Patterns.size(), kChangeButtonItemsFile, __LINE__);
}

UnReChangeButtonItems::~UnReChangeButtonItems()
{
    tsAssert(m_pBefore != nullptr && m_pAfter != nullptr, kChangeButtonItemsFile, __LINE__);
    delete m_pBefore;
    delete m_pAfter;
}

void UnReChangeButtonItems::Undo(Editor2D* editor)
{
    UnReFunctionCloth::Undo(editor);
    if (m_pBefore)
        m_pBefore->Restore();
    Execute(editor, true);
}

void UnReChangeButtonItems::Redo(Editor2D* editor)
{
    UnReFunctionCloth::Redo(editor);
    if (m_pAfter)
        m_pAfter->Restore();
    Execute(editor, false);
}

void UnReChangeButtonItems::Execute(Editor2D*, bool)
{
    const size_t headCount = m_Heads.size();
    for (size_t i = 0; i < headCount && i < m_Areas.size(); ++i)
        m_Heads[i]->GetButtonSewingAreaList().swap(m_Areas[i]);
    for (size_t j = 0; j < m_Holes.size() && headCount + j < m_Areas.size(); ++j)
        m_Holes[j]->GetButtonSewingAreaList().swap(m_Areas[headCount + j]);
    for (size_t i = 0; i < headCount && i < m_HeadMatrices.size(); ++i) {
        const mat4 current = m_Heads[i]->GetTransformationMatrix();
        m_Heads[i]->SetTransformationMatrix(m_HeadMatrices[i], true);
        m_HeadMatrices[i] = current;
    }
    for (size_t j = 0; j < m_HoleMatrices.size() && j < m_Holes.size(); ++j) {
        const mat3 current = m_Holes[j]->GetMatrix();
        m_Holes[j]->SetMatrix(m_HoleMatrices[j]);
        m_HoleMatrices[j] = current;
    }
    for (size_t k = 0; k < m_Patterns.size() && k < m_Graphics.size(); ++k) {
        Pattern* pattern = m_Patterns[k];
        if (!pattern)
            continue;
        PrintTextureList& current = pattern->GetPrintTextureList();
        for (PrintTexture* graphic : current)
            pattern->DetachChild(graphic);
        current.swap(m_Graphics[k]);
        for (PrintTexture* graphic : current) {
            pattern->AddChild(graphic);
            graphic->SetParentPattern(pattern);
        }
    }
}

ModificationMode UnReChangeButtonItems::GetModifMode()
{
    return m_Holes.empty() ? 0 : kHoleModificationMode;
}

ModificationMode UnReChangeButtonItems::UpdateModifMode()
{
    for (ButtonHole* hole : m_Holes)
        hole->SetSafeModifMode(kHoleModificationMode, true);
    for (Pattern* pattern : m_Patterns) {
        if (pattern)
            pattern->SetSafeModifMode(kHoleModificationMode, true);
    }
    return GetModifMode();
}

void UnReChangeButtonItems::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
}

} // namespace Tessaline
