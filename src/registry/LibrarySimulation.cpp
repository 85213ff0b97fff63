// The registry's simulation settings: the current set, the presets of the preset folder
// with "Custom" at their end, the switch between simulation types with its undo step, and
// the simulation-resolution presets.

#include "registry/Library.h"

#include "core/files/PresetPath.h"
#include "editor/PatternEditor.h"
#include "fabric/ResGarmentData.h"
#include "gui/MainFrameBase.h"
#include "undo/UnReSetParameter.h"

#include <QtCore/QDir>

namespace Tessaline {

namespace {

constexpr char kCustomPresetName[] = "Custom";
constexpr char kOldFileResolutionPrefix[] = "Custom_";

} // namespace

void Library::UpdateSMPList()
{
    const QDir folder(GetPropertyEditorPresetPath(PATH_PRESET_SIMULATION_PROPERTY));
    const QStringList files =
        folder.entryList({QStringLiteral("*.smp")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files) {
        SimulationProperties preset;
        preset.Load(folder.filePath(file));
        m_SMPList.push_back(preset);
    }
    SimulationProperties custom;
    custom.SetPresetName(QLatin1String(kCustomPresetName));
    custom.Update();
    m_SMPList.push_back(custom);
    m_bReadingSMPPresets = false;
}

int Library::GetSMPIndex(const QString& name) const
{
    int custom = -1;
    for (std::size_t i = 0; i < m_SMPList.size(); ++i) {
        const QString presetName = m_SMPList[i].GetPresetName();
        if (presetName.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
        if (presetName.compare(QLatin1String(kCustomPresetName), Qt::CaseInsensitive) == 0)
            custom = static_cast<int>(i);
    }
    return custom;
}

void Library::SetSMP(unsigned int index)
{
    if (index < m_SMPList.size())
        SetSMP(m_SMPList[index]);
}

void Library::SetSMP(SimulationProperties& preset)
{
    m_SimulationProperties.SetSMP(preset);
}

void Library::UpdateCustomSMP(SimulationProperties& settings)
{
    for (SimulationProperties& preset : m_SMPList) {
        if (preset.GetPresetName().compare(QLatin1String(kCustomPresetName), Qt::CaseInsensitive) ==
            0)
            preset.UpdateSMP(settings);
    }
}

void Library::ChangeSimulationType(SimulationType type, bool recordUndo)
{
    const int oldIndex = m_SimulationProperties.GetSMPByProperty();
    const int index = GetSMPIndex(SimulationProperties::GetSPName(type));
    if (index >= 0)
        SetSMP(static_cast<unsigned int>(index));
    if (m_pMainFrame)
        m_pMainFrame->UpdateSimulationProperties(&m_SimulationProperties);
    PatternEditor* editor = GetPatternEditor();
    if (!recordUndo || !editor)
        return;
    // Switching the type rebuilds nothing of the garment: modification mode 0.
    editor->PushBackUnReStack(new UnReSetParameter<SimulationProperties, int>(
        editor,
        SimulationProperties::GetSMPItemTranslatedName(SimulationProperties::GetSPName(type)),
        {&m_SimulationProperties}, {oldIndex}, 0, &SimulationProperties::GetSMPByProperty,
        &SimulationProperties::SetSMPByProperty));
}

ResGarmentData* Library::GetAddedResGarmentDataFromOldFile(bool second)
{
    if (!m_bResGarmentDataAddedFromOldFile || m_ResGarmentDataList.size() < 2) {
        for (int i = 0; i < 2; ++i) {
            const QString name = QLatin1String(kOldFileResolutionPrefix) +
                                 QString::number(m_ResGarmentDataList.size() + 1);
            m_ResGarmentDataList.push_back(std::make_unique<ResGarmentData>(name));
        }
        m_bResGarmentDataAddedFromOldFile = true;
    }
    const std::size_t count = m_ResGarmentDataList.size();
    return m_ResGarmentDataList[second ? count - 2 : count - 1].get();
}

void Library::ClearResGarmentDataList()
{
    m_ResGarmentDataList.clear();
    m_bResGarmentDataAddedFromOldFile = false;
}

} // namespace Tessaline
