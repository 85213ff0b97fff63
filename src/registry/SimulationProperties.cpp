#include "registry/SimulationProperties.h"

#include "cloth/ClothController.h"
#include "core/files/FileOperations.h"
#include "core/system/MessageBox.h"
#include "mathsim/BoundingTriangle.h"
#include "mathsim/TSVariantCodec.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <omp.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <thread>

namespace Tessaline {

namespace {

constexpr float kMinTimeStep = 0.001f;
constexpr unsigned int kMaxSubStepCount = 50;
// One unit in the last place below the float nearest to 1/30.
constexpr float kDefaultTimeStep = 0.0333333313f;

constexpr char kKeyName[] = "qsSpName";
constexpr char kKeyTimeStep[] = "fTimeStep";
constexpr char kKeySubStepCount[] = "uiSubStepCount";
constexpr char kKeySolver[] = "mapDeforTessalProperty";

constexpr char kCustomName[] = "Custom";
constexpr char kHigherVersionMessage[] =
    "Failed to load. The file was created in a higher version.";
// Text-form presets from version 5 on separate their parts with this literal.
constexpr char kTextSeparator[] = "|^^|";

struct TypeName {
    SimulationType type;
    const char* presetName;
    const char* displayName;
};

constexpr TypeName kTypeNames[] = {
    {SIMULATION_TYPE_NORMAL, "Normal", QT_TRANSLATE_NOOP("SimulationProperties", "Normal")},
    {SIMULATION_TYPE_COMPLETE, "Complete", QT_TRANSLATE_NOOP("SimulationProperties", "Complete")},
    {SIMULATION_TYPE_NONLINEAR, "Nonlinear",
     QT_TRANSLATE_NOOP("SimulationProperties", "Complete (Nonlinear)")},
    {SIMULATION_TYPE_FAST, "Fast", QT_TRANSLATE_NOOP("SimulationProperties", "Fast")},
};

QString Translate(const char* text)
{
    return QCoreApplication::translate("SimulationProperties", text);
}

// The preset name a text-form file or a preset of the folder takes: its file name without
// the last four characters (".smp").
QString NameFromPath(const QString& path)
{
    return QFileInfo(path).fileName().chopped(4);
}

// Version 5 and later: the literal separator; earlier: the rest of the line.
bool ReadSeparator(FILE* file, int version)
{
    if (version > 4) {
        char separator[5] = {};
        return std::fscanf(file, " %4c", separator) == 1 &&
               std::strcmp(separator, kTextSeparator) == 0;
    }
    int c = 0;
    while ((c = std::fgetc(file)) != EOF && c != '\n') {
    }
    return true;
}

// A map form written by a later release: the two header words are a map's, but its format
// version is above the one this release reads.
bool IsLaterMapFormat(FILE* file)
{
    unsigned char header[8] = {};
    const bool read = std::fread(header, 1, sizeof(header), file) == sizeof(header);
    std::rewind(file);
    if (!read)
        return false;
    const auto word = [&header](int at) {
        return static_cast<uint32_t>(header[at]) | static_cast<uint32_t>(header[at + 1]) << 8 |
               static_cast<uint32_t>(header[at + 2]) << 16 |
               static_cast<uint32_t>(header[at + 3]) << 24;
    };
    return word(4) == TSVariantCodec::kMagic && word(0) > TSVariantCodec::kFormatVersion;
}

} // namespace

SimulationProperties::SimulationProperties()
    : m_PresetName(QStringLiteral("Normal")), m_TimeStep(kDefaultTimeStep), m_SubStepCount(1)
{
    SetName(QStringLiteral("Simulation Property"));
}

SimulationProperties::SimulationProperties(const SimulationProperties& other)
    : SceneObject(other), DeforTessalProperty(other), m_PresetName(other.m_PresetName),
      m_TimeStep(other.m_TimeStep), m_SubStepCount(other.m_SubStepCount)
{
}

SimulationProperties& SimulationProperties::operator=(const SimulationProperties& other)
{
    SceneObject::operator=(other);
    DeforTessalProperty::operator=(other);
    m_PresetName = other.m_PresetName;
    m_TimeStep = other.m_TimeStep;
    m_SubStepCount = other.m_SubStepCount;
    return *this;
}

SimulationProperties::~SimulationProperties() = default;

void SimulationProperties::SetTimeStep(float timeStep)
{
    // A time step that is no number (a damaged file) would make every sub-step NaN.
    if (!std::isfinite(timeStep))
        timeStep = kDefaultTimeStep;
    m_TimeStep = std::max(timeStep, kMinTimeStep);
}

void SimulationProperties::SetSubStepCount(unsigned int count)
{
    m_SubStepCount = std::clamp(count, 1u, kMaxSubStepCount);
}

void SimulationProperties::ApplyBounds()
{
    SetTimeStep(m_TimeStep);
    SetSubStepCount(m_SubStepCount);
}

void SimulationProperties::Update()
{
    ApplyBounds();
    DeforTessalProperty::Update();
}

unsigned int SimulationProperties::GetThreadCount() const
{
    return static_cast<unsigned int>(omp_get_max_threads());
}

void SimulationProperties::SetThreadCountByProperty(unsigned int count)
{
    const unsigned int processors = std::max(1u, std::thread::hardware_concurrency());
    count = std::min(count, processors);
    omp_set_num_threads(count == 0 ? 1 : static_cast<int>(count));
    // The garment's solver takes new thread buffers when the solver comes with the garment.
}

void SimulationProperties::SetGroundCollision(bool on)
{
    DeforTessalProperty::SetGroundCollision(on);
    if (BoundingTriangle* ground = Library::GetInstance()->GetGroundTriangle())
        ground->SetCollidable(on);
}

void SimulationProperties::SetGroundHeight(float height)
{
    DeforTessalProperty::SetGroundHeight(height);
    if (BoundingTriangle* ground = Library::GetInstance()->GetGroundTriangle())
        ground->SetHeight(height);
}

void SimulationProperties::ClearGarmentSolver()
{
    if (ClothController* garment = Library::GetInstance()->GetClothController())
        garment->ClearDeforTessal();
}

void SimulationProperties::SetSimulationMethodByProperty(int method)
{
    m_iSimulationMethod = method;
    ClearGarmentSolver();
}

void SimulationProperties::SetPBDElementTypeByProperty(int type)
{
    m_iPBDElementType = type;
    ClearGarmentSolver();
}

void SimulationProperties::SetPBDRelaxMethodByProperty(int method)
{
    m_iPBDRelaxMethod = method;
    ClearGarmentSolver();
}

void SimulationProperties::SetPBDTimeIntegrationOrderByProperty(int order)
{
    m_iPBDTimeIntegrationOrder = order;
    ClearGarmentSolver();
}

QStringList SimulationProperties::GetSimulationMethodItemList()
{
    return {QStringLiteral("FEM_CPU"), QStringLiteral("FEM_GPU")};
}

QStringList SimulationProperties::GetCGConditionItemList()
{
    return {QStringLiteral("Iteration"), QStringLiteral("Residual")};
}

QStringList SimulationProperties::GetPBDElementTypeItemList()
{
    return {QStringLiteral("Edge"), QStringLiteral("Triangle")};
}

QStringList SimulationProperties::GetPBDRelaxMethodItemList()
{
    return {QStringLiteral("Gauss Seidel"), QStringLiteral("Jacobi"),
            QStringLiteral("Gauss Seidel - Graph Coloring")};
}

QStringList SimulationProperties::GetPBDTimeIntegrationOrderItemList()
{
    return {QStringLiteral("First"), QStringLiteral("Second")};
}

QStringList SimulationProperties::GetSMPItemStringList()
{
    QStringList names;
    for (const SimulationProperties& preset : Library::GetInstance()->GetSMPList())
        names.append(GetSMPItemTranslatedName(preset.GetPresetName()));
    return names;
}

QString SimulationProperties::GetSMPItemTranslatedName(const QString& presetName)
{
    for (const TypeName& entry : kTypeNames) {
        if (presetName == QLatin1String(entry.presetName))
            return Translate(entry.displayName);
    }
    return Translate(QT_TRANSLATE_NOOP("SimulationProperties", "Custom"));
}

QString SimulationProperties::GetSPName(SimulationType type)
{
    for (const TypeName& entry : kTypeNames) {
        if (entry.type == type)
            return QLatin1String(entry.presetName);
    }
    return QLatin1String(kCustomName);
}

SimulationType SimulationProperties::GetSimulationType() const
{
    for (const TypeName& entry : kTypeNames) {
        if (m_PresetName == QLatin1String(entry.presetName))
            return entry.type;
    }
    return SIMULATION_TYPE_CUSTOM;
}

int SimulationProperties::GetSMPByProperty()
{
    return Library::GetInstance()->GetSMPIndex(m_PresetName);
}

void SimulationProperties::SetSMPByProperty(int index)
{
    if (index >= 0)
        Library::GetInstance()->SetSMP(static_cast<unsigned int>(index));
}

void SimulationProperties::SetSMPByPropertyOnlyUpdate(int index)
{
    Library::GetInstance()->UpdateCustomSMP(*this);
    SetSMPByProperty(index);
}

void SimulationProperties::UpdateCustomSMP(SimulationProperties& settings)
{
    Library::GetInstance()->UpdateCustomSMP(settings);
}

void SimulationProperties::UpdateSMP(SimulationProperties& other)
{
    SetTimeStep(other.GetTimeStep());
    SetSubStepCount(other.GetSubStepCount());
    DeforTessalProperty::Set(other);
}

void SimulationProperties::SetSMP(SimulationProperties other)
{
    if (m_iSimulationMethod != other.m_iSimulationMethod)
        ClearGarmentSolver();
    SetName(other.GetName());
    m_PresetName = other.m_PresetName;
    UpdateSMP(other);
    Update();
}

bool SimulationProperties::Save(const QString& path)
{
    TSVariantMap map;
    SaveMap(map);
    return map.writeToFile(QFile::encodeName(path).toStdString());
}

void SimulationProperties::SaveMap(TSVariantMap& map)
{
    map.addKeyVal(kKeyName, TSVariant(m_PresetName.toLocal8Bit().toStdString()));
    map.addKeyVal(kKeyTimeStep, TSVariant(m_TimeStep));
    map.addKeyVal(kKeySubStepCount, TSVariant(static_cast<uint32_t>(m_SubStepCount)));
    TSVariantMap solver;
    DeforTessalProperty::Save(solver);
    map.addKeyVal(kKeySolver, TSVariant(std::move(solver)));
}

void SimulationProperties::LoadMap(const TSVariantMap& map)
{
    map.toFloat(kKeyTimeStep, m_TimeStep);
    uint32_t subStepCount = m_SubStepCount;
    if (map.toUInt(kKeySubStepCount, subStepCount))
        m_SubStepCount = subStepCount;
    TSVariantMap solver;
    if (map.toMap(kKeySolver, solver))
        DeforTessalProperty::Load(solver);
    std::string name;
    map.toString(kKeyName, name);
    m_PresetName = name.empty()
                       ? QLatin1String(kCustomName)
                       : QString::fromLocal8Bit(name.data(), static_cast<int>(name.size()));
    Update();
}

void SimulationProperties::Load(const QString& path)
{
    FILE* file = FileOpen(&path, "rb");
    if (!file)
        return;
    unsigned char start[7] = {};
    const bool read = std::fread(start, 1, sizeof(start), file) == sizeof(start);
    if (read && start[0] == 'V' && start[2] == 'r' && start[4] == 'i' && start[6] == 'n') {
        std::rewind(file);
        LoadText(file, path);
        std::fclose(file);
        return;
    }
    std::fclose(file);
    Load_Map(path);
}

void SimulationProperties::LoadText(FILE* file, const QString& path)
{
    int version = 0;
    if (std::fscanf(file, "Version: %d", &version) != 1)
        return;
    ReadSeparator(file, version);
    int subStepCount = static_cast<int>(m_SubStepCount);
    int ignored = 0;
    if (version > 5)
        std::fscanf(file, " %f %d %d", &m_TimeStep, &subStepCount, &ignored);
    else
        std::fscanf(file, " %f %d", &m_TimeStep, &subStepCount);
    m_SubStepCount = static_cast<unsigned int>(std::max(subStepCount, 0));
    ReadSeparator(file, version);
    DeforTessalProperty::Load(file, version);
    m_PresetName = NameFromPath(path);
    Update();
}

void SimulationProperties::Load_Map(const QString& path)
{
    FILE* file = FileOpen(&path, "rb");
    if (!file)
        return;
    if (IsLaterMapFormat(file)) {
        std::fclose(file);
        ShowMessageBox(QCoreApplication::translate("SimulationProperties", kHigherVersionMessage),
                       QSize(-1, -1));
        return;
    }
    TSVariantMap map;
    const bool read = map.readFromFile(file);
    std::fclose(file);
    if (!read)
        return; // neither form: nothing changes
    LoadMap(map);
    Library* library = Library::GetInstance();
    if (library->m_bReadingSMPPresets) {
        m_PresetName = NameFromPath(path);
        return;
    }
    if (GetSimulationType() == SIMULATION_TYPE_CUSTOM) {
        library->UpdateCustomSMP(*this);
        const int custom = library->GetSMPIndex(QLatin1String(kCustomName));
        if (custom >= 0)
            library->SetSMP(static_cast<unsigned int>(custom));
    }
}

} // namespace Tessaline
