#include "registry/Library.h"

#include "animation/WindController.h"
#include "avatar/SkinController.h"
#include "cloth/ClothController.h"
#include "cloth/DeformerController.h"
#include "core/system/CommonUtility.h"
#include "gui/View3DBase.h"
#include "mathsim/BoundingTriangle.h"
#include "mathsim/SkinMesh.h"
#include "pattern/PatternList.h"
#include "scene/Transformer3D.h"
#include "support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <omp.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using Tessaline::Library;

namespace {

using CallLog = std::vector<std::string>;

struct RecordingSkin : Tessaline::SkinController {
    RecordingSkin(CallLog& log, bool deformed) : log(log), deformed(deformed) {}
    bool IsDeformed() override { return deformed; }
    bool Run(float step, void* data) override
    {
        log.push_back("skin.run");
        runSteps.push_back(step);
        EXPECT_EQ(data, nullptr);
        return true;
    }
    void UpdateDeformedAtCurrentFrame() override { log.push_back("skin.mark"); }
    void ResetShapeChanged() override { log.push_back("skin.resetShape"); }
    void ResetMatrixModification() override { log.push_back("skin.resetMatrix"); }

    CallLog& log;
    bool deformed;
    std::vector<float> runSteps;
};

struct RecordingWind : Tessaline::WindController {
    explicit RecordingWind(CallLog& log) : log(log) {}
    bool Run(float dt, void* data) override
    {
        log.push_back("wind.run");
        return WindController::Run(dt, data);
    }
    CallLog& log;
};

struct RecordingCloth : Tessaline::ClothController {
    RecordingCloth(CallLog& log, bool solverCreated) : log(log), solverCreated(solverCreated) {}
    bool IsDeforTessalCreated() const override { return solverCreated; }
    void InitializeAllCollisionAndProximityDetection(bool force) override
    {
        log.push_back(force ? "cloth.init(force)" : "cloth.init");
    }
    void ClearDeforTessal() override { ++solverClears; }
    bool Run(float step, void* data) override
    {
        log.push_back("cloth.run");
        runSteps.push_back(step);
        if (data)
            properties.push_back(*static_cast<DeforTessalProperty*>(data));
        return true;
    }

    CallLog& log;
    bool solverCreated;
    int solverClears = 0;
    std::vector<float> runSteps;
    std::vector<DeforTessalProperty> properties;
};

struct RecordingDeformer : Tessaline::DeformerController {
    explicit RecordingDeformer(CallLog& log) : log(log) {}
    bool Run(const Tessaline::PatternList& patterns, const bool& flag) override
    {
        log.push_back("deformer.run");
        EXPECT_TRUE(patterns.empty());
        EXPECT_FALSE(patterns.OwnsElements());
        EXPECT_TRUE(flag);
        return true;
    }
    void ProcessUndoInfo() override { log.push_back("deformer.undo"); }
    CallLog& log;
};

struct CountingView3D : Tessaline::View3DBase {
    void DeleteClothSceneObjects() override { ++deletions; }
    int deletions = 0;
};

struct ViewMainFrame : QorTestSupport::TestMainFrame {
    Tessaline::View3DBase* GetView3DBase() override { return &view; }
    CountingView3D view;
};

// One sub-step's calls with a garment: mark the skins, run the deformed skin and reset it,
// the wind, the garment, then reset the skins again.
const CallLog kSubStepWithGarment = {"skin.mark",        "skin.run",        "skin.resetShape",
                                     "skin.resetMatrix", "wind.run",        "cloth.run",
                                     "skin.resetShape",  "skin.resetMatrix"};

} // namespace

struct ControllerSteppingTest : QorTestSupport::RegistryFixture {
    RecordingSkin* AddSkin(bool deformed)
    {
        auto* skin = new RecordingSkin(log, deformed);
        library->AddController(skin);
        return skin;
    }
    RecordingCloth* AddCloth(bool solverCreated)
    {
        auto* cloth = new RecordingCloth(log, solverCreated);
        library->AddController(cloth);
        return cloth;
    }
    RecordingWind* AddWind()
    {
        auto* wind = new RecordingWind(log);
        library->AddController(wind);
        return wind;
    }
    void Tick(unsigned int subStepCount, float subStep = 1.0f / 30.0f)
    {
        ended = true;
        library->RunAllController(subStepCount, subStep, 0, ended, nullptr);
    }

    CallLog log;
    bool ended = true;
};

TEST_F(ControllerSteppingTest, TickRunsDeformersOnceThenEverySubStepInOrder)
{
    AddSkin(true);
    library->AddController(new RecordingDeformer(log));
    AddWind();
    RecordingCloth* cloth = AddCloth(true);

    Tick(2, 0.01f);
    CallLog expected = {"cloth.init", "deformer.run"};
    for (int step = 0; step < 2; ++step)
        expected.insert(expected.end(), kSubStepWithGarment.begin(), kSubStepWithGarment.end());
    EXPECT_EQ(log, expected);
    EXPECT_EQ(cloth->runSteps, std::vector<float>({0.01f, 0.01f}));
    EXPECT_FALSE(ended);
}

TEST_F(ControllerSteppingTest, TickWithoutSubStepsRunsOnlyTheDeformerStep)
{
    AddSkin(true);
    library->AddController(new RecordingDeformer(log));
    AddCloth(true);
    Tick(0);
    EXPECT_EQ(log, CallLog({"cloth.init", "deformer.run"}));
}

TEST_F(ControllerSteppingTest, WithoutGarmentTheSkinsAndWindStillRun)
{
    RecordingSkin* skin = AddSkin(true);
    AddWind();
    library->AddController(new RecordingDeformer(log));
    Tick(1);
    EXPECT_EQ(log, CallLog({"skin.run", "skin.resetShape", "skin.resetMatrix", "wind.run",
                            "skin.resetShape", "skin.resetMatrix"}));
    EXPECT_EQ(skin->runSteps, std::vector<float>({0.0f})); // skins always run with 0
    EXPECT_FALSE(ended);
}

TEST_F(ControllerSteppingTest, StoppedGarmentGetsNoDeformerRunButStillSteps)
{
    RecordingCloth* cloth = AddCloth(true);
    library->AddController(new RecordingDeformer(log));
    cloth->SetPlay(false);
    Tick(1);
    EXPECT_EQ(log, CallLog({"cloth.run"}));
}

TEST_F(ControllerSteppingTest, SkinThatDidNotMoveIsNotRunButIsReset)
{
    AddSkin(false);
    library->RunSkinController();
    EXPECT_EQ(log, CallLog({"skin.resetShape", "skin.resetMatrix"}));
    EXPECT_FALSE(library->IsSkinDeformed());
    AddSkin(true);
    EXPECT_TRUE(library->IsSkinDeformed());
}

TEST_F(ControllerSteppingTest, SkinMeshesOfTheSolverMoveOnlyWhileTheGarmentPlays)
{
    const std::vector<vec3> positions = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
    SkinMesh body;
    ASSERT_TRUE(body.Create(positions, {0, 1, 2}));
    RecordingCloth* cloth = AddCloth(true);
    cloth->GetCollisionMeshList().push_back(&body);

    cloth->SetPlay(false);
    Tick(1);
    EXPECT_TRUE(body.GetPrePositions().empty());
    EXPECT_TRUE(body.GetVelocities().empty());

    cloth->SetPlay(true);
    Tick(1);
    EXPECT_EQ(body.GetPrePositions().size(), positions.size());
    EXPECT_EQ(body.GetVelocities().size(), positions.size());

    // A garment without solver touches no collision mesh.
    SkinMesh other;
    ASSERT_TRUE(other.Create(positions, {0, 1, 2}));
    cloth->solverCreated = false;
    cloth->GetCollisionMeshList() = {&other};
    Tick(1);
    EXPECT_TRUE(other.GetPrePositions().empty());
}

TEST_F(ControllerSteppingTest, GarmentSeesTheCurrentSettingsAndTheCurrentWind)
{
    RecordingCloth* cloth = AddCloth(true);
    library->GetSimulationProperties().m_fGroundHeight = -42.0f;
    library->RunController(Tessaline::ElementType::ClothController, 0.02f);
    ASSERT_EQ(cloth->properties.size(), 1u);
    EXPECT_FLOAT_EQ(cloth->properties[0].m_fGroundHeight, -42.0f);
    EXPECT_EQ(cloth->properties[0].m_WindProperty.m_fStrength, WindProperty().m_fStrength);

    RecordingWind* wind = AddWind();
    EXPECT_EQ(library->GetWindController(), wind);
    wind->SetStrength(7.5f);
    wind->SetActivate(true);
    library->RunController(Tessaline::ElementType::ClothController, 0.02f);
    ASSERT_EQ(cloth->properties.size(), 2u);
    EXPECT_FLOAT_EQ(cloth->properties[1].m_WindProperty.m_fStrength, 7.5f);
    EXPECT_TRUE(cloth->properties[1].m_WindProperty.m_bActivate);
    // The registry's own settings keep their wind.
    EXPECT_NE(library->GetSimulationProperties().m_WindProperty.m_fStrength, 7.5f);
}

TEST_F(ControllerSteppingTest, SkinRunTimeIsRecordedEverySubStep)
{
    AddSkin(true);
    library->m_LastSkinRunDuration = -1.0;
    Tick(1);
    EXPECT_GE(library->m_LastSkinRunDuration, 0.0);
}

struct StepCase {
    const char* name;
    float timeStep;
    unsigned int subSteps;
    bool recording;
    float recordingTime;
    float expectedSubStep;
    unsigned int expectedCount;
    float expectedNextTime;
};

void PrintTo(const StepCase& c, std::ostream* out)
{
    *out << c.name;
}

class ContextTimeStepTest : public QorTestSupport::RegistryFixture,
                            public ::testing::WithParamInterface<StepCase> {};

TEST_P(ContextTimeStepTest, SubStepsOfTheNextTick)
{
    const StepCase& c = GetParam();
    Tessaline::SimulationProperties& settings = library->GetSimulationProperties();
    settings.SetTimeStep(c.timeStep);
    settings.SetSubStepCount(c.subSteps);
    library->GetAnimationController()->SetRecording(c.recording);
    library->GetRecordingAnimationController()->SetCurrentTime(c.recordingTime);

    float subStep = -1.0f, nextTime = -1.0f;
    unsigned int count = 0;
    library->GetContextOptimalTimeStep(subStep, count, nextTime);
    EXPECT_FLOAT_EQ(subStep, c.expectedSubStep);
    EXPECT_EQ(count, c.expectedCount);
    EXPECT_FLOAT_EQ(nextTime, c.expectedNextTime);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ContextTimeStepTest,
    ::testing::Values(StepCase{"NotRecording", 1.0f / 30.0f, 3, false, 0.0f, 1.0f / 90.0f, 3, 0.0f},
                      StepCase{"Defaults", 0.0333333313f, 1, false, 0.0f, 0.0333333313f, 1, 0.0f},
                      StepCase{"LowerBound", 0.001f, 10, false, 0.0f, 0.000333333f, 10, 0.0f},
                      // While recording the tick reaches the next frame of the recording.
                      StepCase{"RecordingFromStart", 0.5f, 4, true, 0.0f, 0.125f, 4, 0.5f},
                      StepCase{"RecordingLater", 0.5f, 4, true, 0.25f, 0.125f, 4, 0.75f},
                      StepCase{"RecordingOneSubStep", 0.25f, 1, true, 1.0f, 0.25f, 1, 1.25f},
                      // At 4096 s the next frame lies 68 float steps of 1/2048 s ahead, less
                      // than one sub-step: the tick is that one shorter step.
                      StepCase{"RecordingShorterThanASubStep", 1.0f / 30.0f, 1, true, 4096.0f,
                               68.0f / 2048.0f, 1, 4096.0f + 68.0f / 2048.0f},
                      // At 1e9 s a frame does not move the time at all: the normal sub-steps.
                      StepCase{"RecordingWithoutAdvance", 0.5f, 4, true, 1.0e9f, 0.125f, 4,
                               1.0e9f}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST_F(ControllerSteppingTest, GroundIsTheFirstCollisionTriangleAndCanBeDeletedOnce)
{
    ASSERT_EQ(library->GetCollisionTriangleList().size(), 1u);
    BoundingTriangle* ground = library->GetGroundTriangle();
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->GetPoint(), vec3(0, 0, 0));
    EXPECT_EQ(ground->GetNormal(), vec3(0, 1, 0));

    auto* plane = new BoundingTriangle(vec3(0, 100, 0), vec3(1, 0, 0));
    library->AddCollisionTriangle(plane);
    BoundingTriangle stranger(vec3(0, 0, 0), vec3(0, 0, 1));
    EXPECT_FALSE(library->DeleteCollisionTriangle(&stranger));
    EXPECT_TRUE(library->DeleteCollisionTriangle(ground));
    EXPECT_EQ(library->GetCollisionTriangleList(), std::vector<BoundingTriangle*>({plane}));
    EXPECT_FALSE(library->DeleteCollisionTriangle(ground));
    // The plane left is deleted with the registry.
}

TEST_F(ControllerSteppingTest, DeformerControllerIsTheOnlyOneOrAnInternalError)
{
    EXPECT_EQ(library->GetDeformerController(), nullptr);
    EXPECT_FALSE(library->RunDeformerController(Tessaline::PatternList(false), true));
    RecordingWind* wind = AddWind();
    auto* first = new RecordingDeformer(log);
    library->AddController(first);
    RecordingSkin* skin = AddSkin(false);
    EXPECT_EQ(library->GetDeformerController(), first);

    auto* second = new RecordingDeformer(log);
    library->AddController(second);
    // Held as their creator holds them: with one reference, which deleting gives back.
    first->PlusRefer();
    second->PlusRefer();
    Tessaline::CommonUtility::EnableThrowWhenAssert(true);
    library->SetShowMessageBox(false);
    EXPECT_ANY_THROW(library->GetDeformerController());
    Tessaline::CommonUtility::EnableThrowWhenAssert(false);

    library->DeleteDeformerController();
    EXPECT_EQ(log, CallLog({"deformer.undo", "deformer.undo"}));
    EXPECT_EQ(library->GetDeformerController(), nullptr);
    EXPECT_TRUE(library->GetElementMemoryLeakInfoList().empty());
    EXPECT_EQ(std::vector<Tessaline::Controller*>(library->GetControllerList().begin(),
                                                  library->GetControllerList().end()),
              std::vector<Tessaline::Controller*>({wind, skin}));
}

TEST_F(ControllerSteppingTest, DeletingTheGarmentForgetsItAndAsksTheViewWhenTold)
{
    ViewMainFrame frame;
    library->SetMainFrameBase(&frame);
    AddCloth(false);
    library->DeleteClothController(false);
    EXPECT_EQ(library->GetClothController(), nullptr);
    EXPECT_EQ(frame.view.deletions, 0);
    EXPECT_TRUE(library->GetControllerList().empty());

    AddCloth(false);
    library->DeleteClothController(true);
    EXPECT_EQ(frame.view.deletions, 1);
    EXPECT_TRUE(library->GetControllerList().empty());
    library->SetMainFrameBase(&MainFrame());
}

TEST_F(ControllerSteppingTest, OpenMPUsesAllProcessorsButOne)
{
    Library::SetOptimizedOpenMPThreadCount();
    const int processors = static_cast<int>(std::thread::hardware_concurrency());
    EXPECT_EQ(omp_get_max_threads(), std::max(1, processors - 1));
}

TEST_F(ControllerSteppingTest, DeletingAControllerForgetsEveryCurrentControllerItSwept)
{
    AddCloth(true);
    AddWind();
    RecordingSkin* skin = AddSkin(true);
    ASSERT_NE(library->GetWindController(), nullptr);

    // Neither garment nor wind is held by anything: deleting the skin sweeps them too.
    library->DeleteController(skin);
    EXPECT_TRUE(library->GetControllerList().empty());
    EXPECT_EQ(library->GetClothController(), nullptr);
    EXPECT_EQ(library->GetWindController(), nullptr);
    // A tick after the sweep touches nothing that was deleted.
    Tick(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(ControllerSteppingTest, SkinIsDeformedByItsShapeOrAMovedJointUntilTheStepResetsIt)
{
    Tessaline::Transformer3D root;
    Tessaline::Transformer3D joint;
    root.AddChild(&joint);
    auto* skin = new Tessaline::SkinController;
    skin->SetRootJointList({&root});
    library->AddController(skin);
    EXPECT_TRUE(skin->IsDeformed()); // a new skin counts its shape as changed

    library->RunSkinController();
    EXPECT_FALSE(skin->IsDeformed());
    EXPECT_FALSE(joint.IsMatrixModified());

    mat4 moved;
    moved.set_translation(vec3(0, 5, 0));
    joint.SetMatrix(moved);
    EXPECT_TRUE(skin->IsDeformed());
    skin->UpdateDeformedAtCurrentFrame();
    EXPECT_TRUE(skin->IsDeformedAtCurrentFrame());
    library->RunSkinController();
    EXPECT_FALSE(skin->IsDeformed());
    joint.Detach();
}
