#include "registry/SimulationProperties.h"

#include "cloth/ClothController.h"
#include "editor/PatternEditor.h"
#include "macos/MacBundle.h"
#include "mathsim/BoundingTriangle.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"
#include "scene/UnReFunction.h"
#include "support/DialogDriver.h"
#include "support/FileFixtures.h"
#include "support/QStringPrinter.h"
#include "support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>

#include <cmath>
#include <string>

using Tessaline::Library;
using Tessaline::SimulationProperties;
using Tessaline::SimulationType;

namespace {

} // namespace

struct SimulationMainFrame : QorTestSupport::TestMainFrame {
    void UpdateSimulationProperties(Tessaline::SimulationProperties* properties) override
    {
        told.push_back(properties ? properties->GetPresetName() : QString());
    }
    QStringList told;
};

namespace {

struct SolverCountingCloth : Tessaline::ClothController {
    void ClearDeforTessal() override { ++solverClears; }
    int solverClears = 0;
};

// The text form of a preset: version line, time step and sub-steps, solver record.
QByteArray TextPreset(int version, const char* steps)
{
    const char* separator = version > 4 ? "|^^|" : "\n";
    QByteArray text =
        QByteArray("Version: ") + QByteArray::number(version) + separator + steps + separator;
    // Simulation method .. CG condition, CG count and tolerance, ground, gravity, damping,
    // seam scale, self collision.
    text += " 0 1 2 1 1 40 0.002 0 -12.5 0 -9000 0 0.25 2 1";
    if (version > 4)
        text += "|^^|";
    return text;
}

} // namespace

struct SimulationPropertiesTest : QorTestSupport::RegistryFixture {
    void SetUp() override
    {
        RegistryFixture::SetUp();
        library->SetMainFrameBase(&frame);
    }
    void TearDown() override
    {
        setMacAppBundlePath(QString());
        RegistryFixture::TearDown();
    }

    // Makes the bundle's simulation preset folder hold the given files, then reads it.
    QString PresetFolder()
    {
        const QString bundle = WorkFolder() + "Bundle.app";
        setMacAppBundlePath(bundle);
        const QString folder = bundle + "/Contents/Resources/Preset/Simulation_Property/";
        QDir().mkpath(folder);
        return folder;
    }

    // A map-form preset with the given name, time step and sub-step count.
    QString WriteMapPreset(const QString& path, const QString& name, float timeStep, unsigned steps)
    {
        SimulationProperties preset;
        preset.SetPresetName(name);
        preset.SetTimeStep(timeStep);
        preset.SetSubStepCount(steps);
        EXPECT_TRUE(preset.Save(path));
        return path;
    }

    SimulationMainFrame frame;
};

TEST_F(SimulationPropertiesTest, DefaultsAndBounds)
{
    SimulationProperties settings;
    EXPECT_EQ(settings.GetPresetName(), QString("Normal"));
    EXPECT_EQ(settings.GetName(), QString("Simulation Property"));
    // One unit in the last place below the float nearest to 1/30.
    EXPECT_EQ(settings.GetTimeStep(), std::nextafter(1.0f / 30.0f, 0.0f));
    EXPECT_EQ(settings.GetSubStepCount(), 1u);
    EXPECT_EQ(settings.GetSimulationType(), Tessaline::SIMULATION_TYPE_NORMAL);
    EXPECT_EQ(library->GetSimulationProperties().GetPresetName(), QString("Normal"));

    const struct {
        unsigned int asked, kept;
    } counts[] = {{0, 1}, {1, 1}, {25, 25}, {50, 50}, {51, 50}, {1000, 50}};
    for (const auto& c : counts) {
        settings.SetSubStepCount(c.asked);
        EXPECT_EQ(settings.GetSubStepCount(), c.kept) << c.asked;
    }
    const struct {
        float asked, kept;
    } steps[] = {{0.0005f, 0.001f},
                 {-1.0f, 0.001f},
                 {0.001f, 0.001f},
                 {0.5f, 0.5f},
                 {30.0f, 30.0f},
                 // Not a number (a damaged file): the default.
                 {std::nanf(""), std::nextafter(1.0f / 30.0f, 0.0f)},
                 {INFINITY, std::nextafter(1.0f / 30.0f, 0.0f)}};
    for (const auto& c : steps) {
        settings.SetTimeStepByProperty(c.asked);
        EXPECT_EQ(settings.GetTimeStep(), c.kept) << c.asked;
    }
}

TEST_F(SimulationPropertiesTest, TypesAndTheirNames)
{
    const struct {
        SimulationType type;
        const char* preset;
        const char* display;
    } table[] = {
        {Tessaline::SIMULATION_TYPE_NORMAL, "Normal", "Normal"},
        {Tessaline::SIMULATION_TYPE_COMPLETE, "Complete", "Complete"},
        {Tessaline::SIMULATION_TYPE_NONLINEAR, "Nonlinear", "Complete (Nonlinear)"},
        {Tessaline::SIMULATION_TYPE_FAST, "Fast", "Fast"},
        {Tessaline::SIMULATION_TYPE_CUSTOM, "Custom", "Custom"},
    };
    SimulationProperties settings;
    for (const auto& row : table) {
        EXPECT_EQ(SimulationProperties::GetSPName(row.type), QString(row.preset));
        EXPECT_EQ(SimulationProperties::GetSMPItemTranslatedName(row.preset), QString(row.display));
        settings.SetPresetName(row.preset);
        EXPECT_EQ(settings.GetSimulationType(), row.type) << row.preset;
    }
    settings.SetPresetName("normal"); // the type needs the exact name
    EXPECT_EQ(settings.GetSimulationType(), Tessaline::SIMULATION_TYPE_CUSTOM);
    EXPECT_EQ(SimulationProperties::GetSMPItemTranslatedName("Cotton"), QString("Custom"));
    EXPECT_EQ(SimulationProperties::GetPBDRelaxMethodItemList(),
              QStringList({"Gauss Seidel", "Jacobi", "Gauss Seidel - Graph Coloring"}));
    EXPECT_EQ(SimulationProperties::GetSimulationMethodItemList(),
              QStringList({"FEM_CPU", "FEM_GPU"}));
}

TEST_F(SimulationPropertiesTest, MapFormRoundTrips)
{
    SimulationProperties saved;
    saved.SetPresetName("Fast");
    saved.SetTimeStep(0.02f);
    saved.SetSubStepCount(7);
    saved.m_fGroundHeight = -31.5f;
    saved.m_iCGCondition = 1;
    saved.m_uiCGIterationCount = 77;
    const QString path = WorkFolder() + "fast.smp";
    ASSERT_TRUE(saved.Save(path));

    library->m_bReadingSMPPresets = false;
    SimulationProperties loaded;
    loaded.Load(path);
    EXPECT_EQ(loaded.GetPresetName(), QString("Fast"));
    EXPECT_FLOAT_EQ(loaded.GetTimeStep(), 0.02f);
    EXPECT_EQ(loaded.GetSubStepCount(), 7u);
    EXPECT_EQ(loaded.GetDeforTessalProperty(), saved.GetDeforTessalProperty());
}

TEST_F(SimulationPropertiesTest, SaveReportsAFileThatCannotBeWritten)
{
    SimulationProperties settings;
    EXPECT_FALSE(settings.Save(WorkFolder() + "missing/folder/a.smp"));
    EXPECT_FALSE(settings.Save(WorkFolder())); // a folder
    if (QFile::exists("/dev/full")) {
        EXPECT_FALSE(settings.Save("/dev/full")); // opens, but nothing can be written
    }
}

TEST_F(SimulationPropertiesTest, FileThatCannotBeReadChangesNothing)
{
    SimulationProperties settings;
    settings.SetTimeStep(0.25f);
    settings.Load(WorkFolder() + "absent.smp");
    ASSERT_TRUE(QorTestSupport::WriteFileBytes(WorkFolder() + "junk.smp", "not a preset at all"));
    settings.Load(WorkFolder() + "junk.smp");
    EXPECT_EQ(settings.GetPresetName(), QString("Normal"));
    EXPECT_FLOAT_EQ(settings.GetTimeStep(), 0.25f);
}

TEST_F(SimulationPropertiesTest, MapFormOfALaterReleaseIsRefusedWithAMessage)
{
    const QString path = WriteMapPreset(WorkFolder() + "later.smp", "Fast", 0.5f, 9);
    QByteArray bytes = QorTestSupport::ReadFileBytes(path);
    ASSERT_GE(bytes.size(), 8);
    bytes[0] = static_cast<char>(0xE9); // format version 1001
    bytes[1] = static_cast<char>(0x03);
    ASSERT_TRUE(QorTestSupport::WriteFileBytes(path, bytes));

    library->m_bReadingSMPPresets = false;
    library->SetShowMessageBox(true);
    QorTestSupport::DialogDriver driver("OK");
    SimulationProperties settings;
    settings.Load(path);
    ASSERT_EQ(driver.SeenDialogs().size(), 1u);
    EXPECT_EQ(driver.SeenDialogs()[0].message,
              QString("Failed to load. The file was created in a higher version."));
    EXPECT_EQ(settings.GetPresetName(), QString("Normal"));
    EXPECT_EQ(settings.GetSubStepCount(), 1u);
}

TEST_F(SimulationPropertiesTest, TextFormsOfEveryVersion)
{
    const struct {
        int version;
        const char* steps;
    } forms[] = {{4, " 0.02 3"}, {5, " 0.02 3"}, {6, " 0.02 3 99"}};
    for (const auto& form : forms) {
        const QString path = WorkFolder() + QString("Soft v%1.smp").arg(form.version);
        ASSERT_TRUE(QorTestSupport::WriteFileBytes(path, TextPreset(form.version, form.steps)));
        SimulationProperties settings;
        settings.Load(path);
        SCOPED_TRACE(form.version);
        EXPECT_EQ(settings.GetPresetName(), QString("Soft v%1").arg(form.version));
        EXPECT_FLOAT_EQ(settings.GetTimeStep(), 0.02f);
        EXPECT_EQ(settings.GetSubStepCount(), 3u);
        EXPECT_EQ(settings.m_iPBDElementType, 1);
        EXPECT_FLOAT_EQ(settings.m_fGroundHeight, -12.5f);
        EXPECT_TRUE(settings.m_bSelfCollision);
    }
}

TEST_F(SimulationPropertiesTest, PresetFolderIsReadInNameOrderWithCustomLast)
{
    const QString folder = PresetFolder();
    WriteMapPreset(folder + "Fast.smp", "Ignored", 0.04f, 2);
    WriteMapPreset(folder + "cotton.smp", "Cotton", 0.05f, 3);
    ASSERT_TRUE(QorTestSupport::WriteFileBytes(folder + "Denim.smp", TextPreset(5, " 0.02 4")));
    ASSERT_TRUE(QorTestSupport::WriteFileBytes(folder + "notes.txt", "no preset"));
    ASSERT_TRUE(library->m_bReadingSMPPresets);

    library->UpdateSMPList();
    EXPECT_FALSE(library->m_bReadingSMPPresets);
    EXPECT_EQ(SimulationProperties::GetSMPItemStringList(),
              QStringList({"Custom", "Custom", "Fast", "Custom"}));
    const std::vector<SimulationProperties>& presets = library->GetSMPList();
    ASSERT_EQ(presets.size(), 4u);
    // While the folder is read, a preset is named after its file.
    EXPECT_EQ(presets[0].GetPresetName(), QString("cotton"));
    EXPECT_EQ(presets[1].GetPresetName(), QString("Denim"));
    EXPECT_EQ(presets[2].GetPresetName(), QString("Fast"));
    EXPECT_EQ(presets[2].GetSubStepCount(), 2u);
    EXPECT_EQ(presets[3].GetPresetName(), QString("Custom"));

    EXPECT_EQ(library->GetSMPIndex("FAST"), 2);
    EXPECT_EQ(library->GetSMPIndex("denim"), 1);
    EXPECT_EQ(library->GetSMPIndex("Silk"), 3); // no such preset: "Custom"
    library->SetSMP(99u);                       // past the list: nothing
    EXPECT_EQ(library->GetSimulationProperties().GetPresetName(), QString("Normal"));
}

TEST_F(SimulationPropertiesTest, IndexIsMinusOneWithoutPresets)
{
    EXPECT_EQ(library->GetSMPIndex("Normal"), -1);
    EXPECT_EQ(library->GetSimulationProperties().GetSMPByProperty(), -1);
}

TEST_F(SimulationPropertiesTest, UnnamedMapPresetBecomesTheCustomPresetAndIsApplied)
{
    PresetFolder();
    library->UpdateSMPList(); // only "Custom"
    const QString path = WriteMapPreset(WorkFolder() + "mine.smp", "", 0.125f, 5);

    SimulationProperties loaded;
    loaded.Load(path);
    EXPECT_EQ(loaded.GetPresetName(), QString("Custom"));
    EXPECT_FLOAT_EQ(library->GetSMPList().back().GetTimeStep(), 0.125f);
    EXPECT_EQ(library->GetSMPList().back().GetSubStepCount(), 5u);
    const SimulationProperties& current = library->GetSimulationProperties();
    EXPECT_EQ(current.GetPresetName(), QString("Custom"));
    EXPECT_FLOAT_EQ(current.GetTimeStep(), 0.125f);
    EXPECT_EQ(current.GetSubStepCount(), 5u);
}

TEST_F(SimulationPropertiesTest, ChangingTheTypeIsOneUndoStep)
{
    const QString folder = PresetFolder();
    WriteMapPreset(folder + "Fast.smp", "Fast", 0.05f, 2);
    WriteMapPreset(folder + "Normal.smp", "Normal", 0.0333333313f, 1);
    library->UpdateSMPList();
    library->SetSMP(1u); // "Normal"
    Tessaline::PatternEditor editor;
    library->GetRoot().AddChild(&editor);

    library->ChangeSimulationType(Tessaline::SIMULATION_TYPE_FAST, true);
    EXPECT_EQ(library->GetSimulationType(), Tessaline::SIMULATION_TYPE_FAST);
    EXPECT_EQ(library->GetSimulationProperties().GetSubStepCount(), 2u);
    EXPECT_EQ(frame.told, QStringList({"Fast"}));
    ASSERT_EQ(editor.GetUnReStackSize(), 1);
    Tessaline::UnReFunction* command = editor.GetUnReFunction(0);
    EXPECT_EQ(command->m_Name, QString("Fast"));
    EXPECT_EQ(command->UpdateModifMode(), 0);

    command->Undo(&editor);
    EXPECT_EQ(library->GetSimulationProperties().GetPresetName(), QString("Normal"));
    EXPECT_EQ(library->GetSimulationProperties().GetSubStepCount(), 1u);
    command->Redo(&editor);
    EXPECT_EQ(library->GetSimulationProperties().GetPresetName(), QString("Fast"));

    // A type whose preset the folder lacks applies "Custom"; without undo nothing is pushed.
    library->ChangeSimulationType(Tessaline::SIMULATION_TYPE_COMPLETE, false);
    EXPECT_EQ(library->GetSimulationProperties().GetPresetName(), QString("Custom"));
    EXPECT_EQ(editor.GetUnReStackSize(), 1);
    editor.Detach();
}

TEST_F(SimulationPropertiesTest, SolverSettingsRebuildTheGarmentSolverTheTimeStepDoesNot)
{
    auto* garment = new SolverCountingCloth;
    library->AddController(garment);
    SimulationProperties& settings = library->GetSimulationProperties();

    settings.SetTimeStepByProperty(0.01f);
    settings.SetSubStepCountByProperty(4);
    EXPECT_EQ(garment->solverClears, 0);
    settings.SetSimulationMethodByProperty(1);
    settings.SetPBDElementTypeByProperty(1);
    settings.SetPBDRelaxMethodByProperty(2);
    settings.SetPBDTimeIntegrationOrderByProperty(1);
    EXPECT_EQ(garment->solverClears, 4);
    EXPECT_EQ(settings.m_iSimulationMethod, 1);

    SimulationProperties sameMethod = settings;
    settings.SetSMP(sameMethod);
    EXPECT_EQ(garment->solverClears, 4);
    SimulationProperties otherMethod;
    otherMethod.m_iSimulationMethod = 0;
    settings.SetSMP(otherMethod);
    EXPECT_EQ(garment->solverClears, 5);
}

TEST_F(SimulationPropertiesTest, GroundSettingsMoveTheGroundTriangle)
{
    BoundingTriangle* ground = library->GetGroundTriangle();
    ASSERT_NE(ground, nullptr);
    SimulationProperties& settings = library->GetSimulationProperties();
    settings.SetGroundCollision(false);
    EXPECT_FALSE(settings.m_bGroundCollision);
    EXPECT_FALSE(ground->IsCollidable());
    settings.SetGroundHeight(-20.0f);
    EXPECT_FLOAT_EQ(settings.m_fGroundHeight, -20.0f);
    EXPECT_FLOAT_EQ(ground->GetHeight(), -20.0f);
    settings.SetGroundCollision(true);
    EXPECT_TRUE(ground->IsCollidable());

    // Without a ground only the record changes.
    ASSERT_TRUE(library->DeleteCollisionTriangle(ground));
    settings.SetGroundHeight(5.0f);
    EXPECT_FLOAT_EQ(settings.m_fGroundHeight, 5.0f);
}

TEST_F(SimulationPropertiesTest, DamagedStoredValuesAreBroughtIntoBounds)
{
    TSVariantMap map;
    map.addKeyVal("qsSpName", TSVariant("Fast"));
    map.addKeyVal("fTimeStep", TSVariant(std::nanf("")));
    map.addKeyVal("uiSubStepCount", TSVariant(static_cast<uint32_t>(0)));
    SimulationProperties settings;
    settings.LoadMap(map);
    EXPECT_EQ(settings.GetTimeStep(), std::nextafter(1.0f / 30.0f, 0.0f));
    EXPECT_EQ(settings.GetSubStepCount(), 1u);
    EXPECT_EQ(settings.GetPresetName(), QString("Fast"));

    map.addKeyVal("uiSubStepCount", TSVariant(static_cast<uint32_t>(4000000000u)));
    map.addKeyVal("fTimeStep", TSVariant(0.0f));
    settings.LoadMap(map);
    EXPECT_EQ(settings.GetSubStepCount(), 50u);
    EXPECT_EQ(settings.GetTimeStep(), 0.001f);
}
