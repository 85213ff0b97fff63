#include "undo/UnReChangeMeshResolution.h"

#include "core/system/Assertion.h"
#include "editor/Editor2D.h"
#include "gui/MainFrameBase.h"
#include "pattern/Pattern.h"

namespace Tessaline {

namespace {

constexpr const char* kMeshResolutionFile = "undo/UnReChangeMeshResolution.cpp";
constexpr ModificationMode kMeshResolutionModifMode = 6;

} // namespace

UnReChangeMeshResolution::UnReChangeMeshResolution(Editor2D* editor,
                                                   const std::vector<Pattern*>& patterns,
                                                   const std::vector<float>& particleDistances)
    : UnReFunctionCloth(editor), m_Patterns(patterns), m_ParticleDistances(particleDistances)
{
    tsAssert(m_Patterns.size() == m_ParticleDistances.size(), kMeshResolutionFile, __LINE__);
    m_ParticleDistances.resize(m_Patterns.size(), 0.0f);
}

UnReChangeMeshResolution::~UnReChangeMeshResolution() = default;

void UnReChangeMeshResolution::Undo(Editor2D* editor)
{
    Exchange(editor);
}

void UnReChangeMeshResolution::Redo(Editor2D* editor)
{
    Exchange(editor);
}

void UnReChangeMeshResolution::Exchange(Editor2D* editor)
{
    for (std::size_t i = 0; i < m_Patterns.size(); ++i) {
        const float current = m_Patterns[i]->GetParticleDistance();
        m_Patterns[i]->SetParticleDistance(m_ParticleDistances[i]);
        m_ParticleDistances[i] = current;
    }
    if (editor && editor->GetMainFrame())
        editor->GetMainFrame()->UpdateScenegraph(m_Patterns.empty() ? nullptr : m_Patterns[0]);
}

ModificationMode UnReChangeMeshResolution::GetModifMode()
{
    return kMeshResolutionModifMode;
}

ModificationMode UnReChangeMeshResolution::UpdateModifMode()
{
    for (Pattern* pattern : m_Patterns)
        pattern->SetSafeModifMode(kMeshResolutionModifMode, true);
    return GetModifMode();
}

void UnReChangeMeshResolution::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
}

} // namespace Tessaline
