#pragma once
// The settings with which the garment is simulated: a preset name, the time step, the
// number of solver sub-steps per step and the solver's own property record. The registry
// holds the current set and the presets of the preset folder (.smp files), with one
// editable "Custom" preset at their end.
//
// The preset file has a map form (written by Save, read by Load_Map) and an older text
// form (read only), which begins with "Version: <v>".

#include "mathsim/solver/DeforTessalProperty.h"
#include "scene/SceneObject.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class TSVariantMap;

namespace Tessaline {

enum SimulationType : int {
    SIMULATION_TYPE_NORMAL = 0,
    SIMULATION_TYPE_COMPLETE = 1,
    SIMULATION_TYPE_NONLINEAR = 2,
    SIMULATION_TYPE_FAST = 3,
    SIMULATION_TYPE_CUSTOM = 4,
};

class SimulationProperties : public SceneObject, public DeforTessalProperty {
  public:
    // "Normal", about 1/30 s, one sub-step, the solver's defaults; named
    // "Simulation Property".
    SimulationProperties();
    SimulationProperties(const SimulationProperties& other);
    SimulationProperties& operator=(const SimulationProperties& other);
    ~SimulationProperties() override;

    QString GetPresetName() const { return m_PresetName; }
    void SetPresetName(const QString& name) { m_PresetName = name; }

    // Seconds, at least 0.001; a value that is not finite gives the default.
    float GetTimeStep() const { return m_TimeStep; }
    void SetTimeStep(float timeStep);
    void SetTimeStepByProperty(float timeStep) { SetTimeStep(timeStep); }
    // 1 to 50 (0 becomes 1).
    unsigned int GetSubStepCount() const { return m_SubStepCount; }
    void SetSubStepCount(unsigned int count);
    void SetSubStepCountByProperty(unsigned int count) { SetSubStepCount(count); }

    // The OpenMP thread count. Setting it keeps it between 1 and the processor count and
    // gives the garment's solver new thread buffers.
    unsigned int GetThreadCount() const;
    void SetThreadCountByProperty(unsigned int count);

    // A copy of the solver property record.
    DeforTessalProperty GetDeforTessalProperty() const { return *this; }

    // Also make the ground (the registry's first collision triangle) collidable or not, and
    // move it to the height.
    void SetGroundCollision(bool on) override;
    void SetGroundHeight(float height) override;

    // Set one solver setting; a garment rebuilds its solver afterwards.
    void SetSimulationMethodByProperty(int method);
    void SetPBDElementTypeByProperty(int type);
    void SetPBDRelaxMethodByProperty(int method);
    void SetPBDTimeIntegrationOrderByProperty(int order);

    // The item texts of the property editor's lists.
    static QStringList GetSimulationMethodItemList();
    static QStringList GetCGConditionItemList();
    static QStringList GetPBDElementTypeItemList();
    static QStringList GetPBDRelaxMethodItemList();
    static QStringList GetPBDTimeIntegrationOrderItemList();
    // The display names of the registry's presets, in list order.
    static QStringList GetSMPItemStringList();
    // "Normal", "Complete", "Complete (Nonlinear)", "Fast" for their preset names,
    // "Custom" for any other (translated).
    static QString GetSMPItemTranslatedName(const QString& presetName);
    static QString GetSPName(SimulationType type);
    // The type of the preset name (exact comparison); custom for any other name.
    SimulationType GetSimulationType() const;

    SimulationProperties* GetSMP() { return this; }
    // The registry's index of this set's preset name.
    int GetSMPByProperty();
    // Applies the registry's preset of the index.
    void SetSMPByProperty(int index);
    // Keeps this set as the registry's "Custom" preset, then applies the preset of the index.
    void SetSMPByPropertyOnlyUpdate(int index);
    void UpdateCustomSMP(SimulationProperties& settings);
    // Takes the other's time step, sub-step count and solver record.
    void UpdateSMP(SimulationProperties& other);
    // Takes the other's names and values; a different simulation method makes the garment
    // rebuild its solver.
    void SetSMP(SimulationProperties other);

    // Re-applies the bounds of the time step and sub-step count, then the solver record's.
    void Update() override;

    // Writes the map form, replacing the file whole or not at all; false when the file
    // cannot be written (the old one then stays).
    bool Save(const QString& path);
    void SaveMap(TSVariantMap& map);
    // Reads a preset file of either form; a file that cannot be opened, or a map form of a
    // later format version (refused with a message), changes nothing.
    void Load(const QString& path);
    void Load_Map(const QString& path);
    void LoadMap(const TSVariantMap& map);

  private:
    // The text form from the start of the open file.
    void LoadText(FILE* file, const QString& path);
    void ApplyBounds();
    // After a solver setting changed: the garment rebuilds its solver.
    static void ClearGarmentSolver();

    QString m_PresetName;
    float m_TimeStep;
    unsigned int m_SubStepCount;
};

} // namespace Tessaline
