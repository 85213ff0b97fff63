#include "registry/Library.h"

#include "animation/CameraProperties.h"
#include "animation/LightProperties.h"
#include "animation/MediumProperties.h"
#include "animation/RenderingProperties.h"
#include "animation/WindController.h"
#include "avatar/Avatar.h"
#include "avatar/SkinController.h"
#include "cloth/ClothController.h"
#include "core/files/AssetsFolder.h"
#include "core/files/BugReportFile.h"
#include "core/gl/DefineExternVariables.h"
#include "core/system/ProductInfo.h"
#include "editor/PatternEditor.h"
#include "material/Material.h"
#include "mathsim/BoundingTriangle.h"
#include "meshline/MergedGraph.h"
#include "registry/UIDElement.h"
#include "scene/UnReFunction.h"
#include "render/GraphicOptions.h"
#include "render/Shape.h"
#include "scene/Transformer3D.h"
#include "scenegraph/Camera.h"
#include "support/FileFixtures.h"
#include "support/QStringPrinter.h"
#include "support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QStringList>

#include <atomic>
#include <thread>

using QorTestSupport::RegistryFixture;
using QorTestSupport::RegistrySandbox;
using Tessaline::Library;

namespace {

QSettings StatusSettings()
{
    return QSettings(QString::fromLatin1(PreferencesSandbox::productName),
                     QStringLiteral("Status"));
}

} // namespace

TEST(LibraryLifecycleConstructionTest, ConstructedRegistryHoldsItsInitialValues)
{
    RegistrySandbox sandbox(false);
    Library* library = sandbox.library;

    EXPECT_EQ(library->GetMediumProperties(), nullptr);
    EXPECT_EQ(library->GetLightProperties(), nullptr);
    EXPECT_EQ(library->GetCameraProperties(), nullptr);
    EXPECT_EQ(library->GetRenderingProperties(), nullptr);
    EXPECT_EQ(library->GetDefaultMaterial(), nullptr);
    EXPECT_EQ(library->GetSketchRoot(), nullptr);
    EXPECT_NE(library->GetAVPreset(), nullptr);
    EXPECT_EQ(library->GetMaxGID(), 0u);
    EXPECT_EQ(library->GetPinGroupIndex(), 0);
    EXPECT_FLOAT_EQ(library->m_SeamLengthDiffLimit, 5.0f);
    EXPECT_FLOAT_EQ(library->m_SeamLengthDiffRatioLimit, 0.1f);
    EXPECT_TRUE(library->m_bCheckSeamLengthDiff);
    EXPECT_TRUE(library->m_bCheckSeamLengthDiffRatio);
    EXPECT_TRUE(library->m_bReadingSMPPresets);
    EXPECT_FALSE(library->m_bRenderSettingChanged);
    EXPECT_FALSE(library->m_bShowPatternPoints);
    EXPECT_FALSE(library->m_bBlockKeyMode);
    EXPECT_FLOAT_EQ(library->m_DefaultParticleDistance, 20.0f);
    EXPECT_TRUE(library->m_bFixedNotchDisplayLength);
    EXPECT_EQ(library->m_AnimationCount, 0);
    EXPECT_EQ(library->GetBeforeMinimumWindowScreenNumber(), -1);
    EXPECT_FLOAT_EQ(library->GetScreenRatioFromRegistry(), 1.0f);
    EXPECT_FALSE(library->GetAutoScreenResolutionEnableFromRegistry());
    EXPECT_FALSE(library->GetResizingUIEnableFromRegistry());
    EXPECT_TRUE(library->GetAPIPlugInErrorLog().isEmpty());
    EXPECT_TRUE(library->GetAssetsFileItemList().empty());
    EXPECT_EQ(library->GetAssetsItemIndex(), 0);
    EXPECT_EQ(library->GetAssetsItemCount(), 0);
    for (int kind = 0; kind < 3; ++kind)
        EXPECT_EQ(library->GetLibraryAPIInstance(static_cast<Tessaline::TS_QORAPI_IMPL_TYPE>(kind)),
                  nullptr);
    EXPECT_TRUE(library->GetCameraList().OwnsElements());
    EXPECT_TRUE(library->GetShapeList().OwnsElements());
    EXPECT_TRUE(library->GetControllerList().OwnsElements());
    EXPECT_FALSE(library->GetAnimationController()->IsRecording());
    EXPECT_TRUE(library->GetAnimationController()->IsPlaying());
}

TEST(LibraryLifecycleConstructionTest, ScreenRatioIgnoresWhatTheSettingsHold)
{
    RegistrySandbox sandbox(false);
    QSettings preferences(QString::fromLatin1(PreferencesSandbox::productName),
                          QStringLiteral("preference"));
    preferences.setValue(QStringLiteral("Etc/ScreenRatio"), 2.0);
    preferences.setValue(QStringLiteral("Etc/ResizingUI"), true);
    preferences.sync();

    Library* library = sandbox.library;
    library->SetScreenRatioFromRegistry(1.5f);
    library->SetAutoScreenResolutionEnableFromRegistry(true);
    library->SetResizingUIEnableFromRegistry(true);
    library->LoadScreenRatioFromRegistry();
    EXPECT_FLOAT_EQ(library->GetScreenRatioFromRegistry(), 1.0f);
    EXPECT_FALSE(library->GetAutoScreenResolutionEnableFromRegistry());
    EXPECT_FALSE(library->GetResizingUIEnableFromRegistry());
}

TEST(LibraryLifecycleConstructionTest, ReplacingTheInstance)
{
    RegistrySandbox sandbox(false);
    Library* library = sandbox.library;
    library->SetMaxGID(41);

    // The current registry again: nothing changes.
    Library::SetMainApplicationLibraryInstance(library);
    EXPECT_EQ(Library::GetInstance(), library);
    EXPECT_EQ(Library::GetInstance()->GetMaxGID(), 41u);

    // None: the registry is destroyed, the next use builds a fresh one.
    Library::SetMainApplicationLibraryInstance(nullptr);
    sandbox.library = Library::GetInstance();
    EXPECT_EQ(sandbox.library->GetMaxGID(), 0u);
}

TEST(LibraryLifecycleConstructionTest, DestroyAllInstancesResetsEveryProgramWideSingleton)
{
    {
        RegistrySandbox sandbox;
        Tessaline::GraphicOptions::GetInstance()->SetUseShader(true);
        EXPECT_NE(Tessaline::DefineExternVariables::GetInstance()->m_SewingColors[0],
                  vec3(0, 0, 0));
        Tessaline::UIDElement::GetInstance()->IssueID();
        EXPECT_GT(Tessaline::UIDElement::GetInstance()->GetNextID(), 1u);
    }
    // The sandbox ended with DestroyAllInstances: every singleton is built afresh.
    EXPECT_FALSE(Tessaline::GraphicOptions::GetInstance()->GetUseShader());
    EXPECT_EQ(Tessaline::DefineExternVariables::GetInstance()->m_SewingColors[0], vec3(0, 0, 0));
    EXPECT_EQ(Tessaline::UIDElement::GetInstance()->GetNextID(), 1u);
    EXPECT_TRUE(ProductInfo::GetInstance()->getName().isEmpty());
    Library::DestroyAllInstances();
}

TEST(LibraryLifecycleConstructionTest, RepeatedCreateAndDestroyStartsFreshEachTime)
{
    for (int round = 0; round < 3; ++round) {
        RegistrySandbox sandbox;
        Library* library = sandbox.library;
        EXPECT_EQ(library->GetMaxGID(), 0u) << "round " << round;
        EXPECT_NE(library->GetMediumProperties(), nullptr);
        // The sandbox has no preset files; the notices about them are not under test here.
        library->SetShowMessageBox(false);
        library->CreateDefaultLibrary();
        library->SetMaxGID(10u + static_cast<unsigned>(round));
        library->GetCameraList().push_back(new Tessaline::Camera);
        library->GetShapeList().push_back(new Tessaline::Shape);
        library->AddController(new Tessaline::ClothController);
        bool built = false;
        EXPECT_NE(library->GetMergedGraph(built, false), nullptr);
        library->SetAssetsFileItemList({Tessaline::CreateAssetsFileItem("a", "1", "i", "f", "9")});
        library->AddController(new Tessaline::WindController);
        library->AddController(new Tessaline::SkinController);
        library->AddCollisionTriangle(new BoundingTriangle(vec3(0, 50, 0), vec3(0, 0, 1)));
        library->UpdateSMPList();
        library->ChangeSimulationType(Tessaline::SIMULATION_TYPE_FAST, true);
        bool ended = false;
        library->RunAllController(2, 0.01f, 0, ended, nullptr);
        EXPECT_TRUE(library->GetElementMemoryLeakInfoList().empty());
    }
}

TEST_F(RegistryFixture, CreateMakesTheRenderSetsAndFillsThePalette)
{
    ASSERT_NE(library->GetMediumProperties(), nullptr);
    EXPECT_EQ(library->GetMediumProperties()->GetName(), QString("Render_Image/Video Property"));
    EXPECT_EQ(library->GetLightProperties()->GetName(), QString("Render_Light Property"));
    EXPECT_EQ(library->GetCameraProperties()->GetName(), QString("Render_Camera Property"));
    EXPECT_EQ(library->GetRenderingProperties()->GetName(), QString("Render_Render Property"));
    EXPECT_EQ(library->GetRenderProperties().GetName(), QString("Render Property"));

    const Tessaline::DefineExternVariables* palette =
        Tessaline::DefineExternVariables::GetInstance();
    EXPECT_EQ(palette->m_SewingColors[0], vec3(184 / 255.0f, 38 / 255.0f, 71 / 255.0f));
    EXPECT_EQ(palette->m_SewingColors[22], vec3(49 / 255.0f, 182 / 255.0f, 117 / 255.0f));
    EXPECT_EQ(palette->m_PatternColors[0], vec3(221 / 255.0f, 126 / 255.0f, 107 / 255.0f));
    EXPECT_EQ(palette->m_PatternColors[9], vec3(213 / 255.0f, 166 / 255.0f, 189 / 255.0f));

    // A second Create keeps the sets it made.
    Tessaline::MediumProperties* medium = library->GetMediumProperties();
    library->Create();
    EXPECT_EQ(library->GetMediumProperties(), medium);
}

TEST(LibraryLifecycleDisplayStateTest, DisplayStatesAreLoadedByCreateAndSavedByTheTeardown)
{
    RegistrySandbox sandbox(false);
    {
        QSettings status = StatusSettings();
        status.setValue(QStringLiteral("ClothDisplayState/ShowMemo"), true);
        status.setValue(QStringLiteral("ClothDisplayState/BastingOpacity"), 0.75);
        status.setValue(QStringLiteral("Avatar Display State/ShowJoint"), true);
        status.sync();
    }
    Library* library = sandbox.library;
    library->Create();
    Tessaline::ClothControllerDisplayState& state = library->GetClothDisplayState();
    EXPECT_TRUE(state.ShowMemo);
    EXPECT_FLOAT_EQ(state.BastingOpacity, 0.75f);
    EXPECT_TRUE(state.ShowSeamLine); // absent: the default
    EXPECT_TRUE(library->GetAvatar()->IsShowJointState());
    EXPECT_TRUE(library->GetAvatar()->IsShowAvatarTapeState());

    state.ShowPatternName = true;
    state.LastDisplayMode = 4;
    Library::DestroyInstance();
    sandbox.library = Library::GetInstance();

    QSettings status = StatusSettings();
    EXPECT_TRUE(status.value(QStringLiteral("ClothDisplayState/ShowPatternName")).toBool());
    EXPECT_EQ(status.value(QStringLiteral("ClothDisplayState/DisplayMode")).toInt(), 4);
    EXPECT_TRUE(status.value(QStringLiteral("ClothDisplayState/ShowMemo")).toBool());
    EXPECT_TRUE(status.value(QStringLiteral("Avatar Display State/ShowJoint")).toBool());
    EXPECT_TRUE(status.value(QStringLiteral("Avatar Display State/ShowAvatarTape")).toBool());
}

TEST_F(RegistryFixture, DefaultLibraryNamesTheRootAndHidesTheSketchRootUnderIt)
{
    // The sandbox has no preset files; the notices about them are not under test here.
    library->SetShowMessageBox(false);
    library->CreateDefaultLibrary();
    EXPECT_EQ(library->GetRoot().GetName(), QString("Root"));
    Tessaline::Transformer3D* sketchRoot = library->GetSketchRoot();
    ASSERT_NE(sketchRoot, nullptr);
    EXPECT_EQ(sketchRoot->GetName(), QString("2D Sketch Design"));
    EXPECT_FALSE(sketchRoot->IsVisible());
    ASSERT_EQ(library->GetRoot().GetChildCount(), 1u);
    EXPECT_EQ(library->GetRoot().GetChild(0), sketchRoot);
    ASSERT_NE(library->GetDefaultMaterial(), nullptr);
    EXPECT_EQ(library->GetDefaultMaterial()->GetElementType(), Tessaline::ElementType::Material);
    EXPECT_EQ(MainFrame().glTextFontSizeUpdates, 1);
}

TEST_F(RegistryFixture, PatternEditorIsTheFirstEditorUnderTheRoot)
{
    EXPECT_EQ(library->GetPatternEditor(), nullptr);
    EXPECT_EQ(library->GetPatternBlockManager(), nullptr);
    EXPECT_FALSE(library->Synchronize(true, false, false));

    // The sandbox has no preset files; the notices about them are not under test here.
    library->SetShowMessageBox(false);
    library->CreateDefaultLibrary(); // the sketch root comes first among the children
    Tessaline::PatternEditor first;
    Tessaline::PatternEditor second;
    library->GetRoot().AddChild(&first);
    library->GetRoot().AddChild(&second);
    EXPECT_EQ(library->GetPatternEditor(), &first);
    EXPECT_EQ(library->GetPatternBlockManager(), first.GetPatternBlockManager());
    EXPECT_NE(library->GetPatternBlockManager(), nullptr);
    first.Detach();
    second.Detach();
}

TEST_F(RegistryFixture, MergedGraphIsRebuiltOnlyWhenTheGarmentInvalidatesIt)
{
    bool built = true;
    EXPECT_EQ(library->GetMergedGraph(built, false), nullptr);
    EXPECT_FALSE(built);

    auto* garment = new Tessaline::ClothController;
    library->AddController(garment);
    Tessaline::MergedGraph* graph = library->GetMergedGraph(built, false);
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(built);
    EXPECT_TRUE(garment->IsMergedGraphValid());

    EXPECT_EQ(library->GetMergedGraph(built, true), graph);
    EXPECT_FALSE(built);

    garment->SetMergedGraphValid(false);
    EXPECT_NE(library->GetMergedGraph(built, false), nullptr);
    EXPECT_TRUE(built);
    EXPECT_EQ(library->GetMergedGraph(), library->GetMergedGraph(built, false));
    library->DeleteMergedGraph();
    EXPECT_EQ(library->GetMergedGraph(), nullptr);
}

TEST_F(RegistryFixture, GarmentIdentitiesCountOnFromTheStoredOne)
{
    library->SetMaxGID(0);
    library->UpdateMaxGID();
    EXPECT_EQ(library->GetMaxGID(), 1u);
    library->SetMaxGID(57); // as a garment saved with "uiMaxGID" 57 restores it
    library->UpdateMaxGID();
    EXPECT_EQ(library->GetMaxGID(), 58u);
}

TEST_F(RegistryFixture, ApiInstancesByKind)
{
    int local = 0, online = 0, plugin = 0;
    library->SetLibraryAPIInstance(Tessaline::TS_QORAPI_IMPL_LOCAL, &local);
    library->SetLibraryAPIInstance(Tessaline::TS_QORAPI_IMPL_ONLINE, &online);
    library->SetLibraryAPIInstance(Tessaline::TS_QORAPI_IMPL_PLUGIN, &plugin);
    library->SetLibraryAPIInstance(static_cast<Tessaline::TS_QORAPI_IMPL_TYPE>(3), &local);
    EXPECT_EQ(library->GetLibraryAPIInstance(Tessaline::TS_QORAPI_IMPL_LOCAL), &local);
    EXPECT_EQ(library->GetLibraryAPIInstance(Tessaline::TS_QORAPI_IMPL_ONLINE), &online);
    EXPECT_EQ(library->GetLibraryAPIInstance(Tessaline::TS_QORAPI_IMPL_PLUGIN), &plugin);
    EXPECT_EQ(library->GetLibraryAPIInstance(static_cast<Tessaline::TS_QORAPI_IMPL_TYPE>(3)),
              nullptr);
    EXPECT_EQ(library->GetLibraryAPIInstance(static_cast<Tessaline::TS_QORAPI_IMPL_TYPE>(-1)),
              nullptr);
}

TEST_F(RegistryFixture, PlugInErrorsAreTimeStampedAndTheWholeLogIsRewritten)
{
    const QString logPath = Tessaline::GetAssetsFolderPath() + "api_plugin_log.txt";
    ASSERT_TRUE(QDir().mkpath(Tessaline::GetAssetsFolderPath()));
    EXPECT_TRUE(library->PutAPIPlugInErrorMsg(QStringLiteral("first failure")));
    EXPECT_TRUE(library->PutAPIPlugInErrorMsg(QStringLiteral("second \u00e9chec")));

    const QString log = library->GetAPIPlugInErrorLog();
    const QStringList lines = log.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    const QRegularExpression stamp(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d\\.\\d\\d:\\d\\d:\\d\\d "));
    EXPECT_TRUE(stamp.match(lines[0]).hasMatch()) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(" first failure"));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" second \u00e9chec")));
    EXPECT_EQ(QorTestSupport::ReadFileBytes(logPath), log.toUtf8());
}

TEST_F(RegistryFixture, PlugInErrorStaysInMemoryWhenTheLogFileCannotBeWritten)
{
    // A folder where the log file would be: the file cannot be opened.
    ASSERT_TRUE(QDir().mkpath(Tessaline::GetAssetsFolderPath() + "api_plugin_log.txt"));
    EXPECT_FALSE(library->PutAPIPlugInErrorMsg(QStringLiteral("lost file")));
    EXPECT_TRUE(library->GetAPIPlugInErrorLog().endsWith(" lost file\n"));
}

TEST_F(RegistryFixture, CurrentTimeIsMonotonicMillisecondsOfFloatPrecision)
{
    const double first = Library::GetCurrentTime();
    const double second = Library::GetCurrentTime();
    EXPECT_LE(first, second);
    EXPECT_EQ(static_cast<double>(static_cast<float>(first)), first);
    EXPECT_GT(first, 0.0);
}

TEST_F(RegistryFixture, LeakLogReadTwiceHoldsEveryRecordTwice)
{
    library->PushElementMemoryLeakInfo("a.cpp", 10, "first");
    library->PushElementMemoryLeakInfo("b.cpp", 20, "second");
    library->GetElementMemoryLeakLog();
    const QString log = library->GetElementMemoryLeakLog();
    EXPECT_EQ(log.count(QStringLiteral("Element Memory Leak : ")), 4);
    EXPECT_TRUE(log.startsWith("Element Memory Leak : filePath = a.cpp, line = 10[first]\n"));
    // The teardown would report these as leaks; the records are not real elements.
    const_cast<std::vector<Library::ElementMemoryLeakInfo>&>(
        library->GetElementMemoryLeakInfoList())
        .clear();
}

TEST_F(RegistryFixture, AssetDownloadStateIsNeverSeenHalfWritten)
{
    constexpr int kRounds = 2000;
    std::atomic<bool> done{false};
    std::thread worker([this, &done] {
        for (int round = 0; round < kRounds; ++round) {
            const QString version = QString::number(round);
            std::vector<Tessaline::AssetsFileItem> items;
            for (int i = 0; i < 8; ++i)
                items.push_back(Tessaline::CreateAssetsFileItem(QString("file%1").arg(i), version,
                                                                "id", "folder", "10"));
            library->SetAssetsFileItemList(std::move(items));
            library->SetAssetsItemCount(8);
            Tessaline::AssetsFileItem item;
            if (library->GetAssetsFileItem(round % 8, item)) {
                item.downloaded = true;
                library->SetAssetsFileItem(round % 8, item);
            }
            library->SetAssetsItemIndex(round % 8);
        }
        done = true;
    });
    int torn = 0;
    while (!done) {
        const std::vector<Tessaline::AssetsFileItem> items = library->GetAssetsFileItemList();
        for (const Tessaline::AssetsFileItem& item : items)
            torn += item.version != items.front().version;
        const int index = library->GetAssetsItemIndex();
        torn += index < 0 || index >= 8;
    }
    worker.join();
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(library->GetAssetsFileItemList().size(), 8u);
    Tessaline::AssetsFileItem outside;
    EXPECT_FALSE(library->GetAssetsFileItem(8, outside));
    EXPECT_FALSE(library->SetAssetsFileItem(-1, outside));
}

// The teardown's leak check ends the program, so it runs in a child process.
TEST(LibraryLifecycleDeathTest, ElementStillHeldAtTeardownIsReportedWithTheLeakLog)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto leakAtTeardown = [] {
        RegistrySandbox sandbox;
        auto* camera = new Tessaline::Camera;
        camera->PlusRefer(); // a holder that never lets go
        sandbox.library->GetCameraList().push_back(camera);
        Library::DestroyInstance();
        const QDir reports(Tessaline::GetBugReportFolderPath());
        for (const QString& name : reports.entryList(QDir::Files)) {
            const QByteArray text = QorTestSupport::ReadFileBytes(reports.filePath(name));
            // The closing line is written when the teardown starts, before the camera goes.
            if (text.contains("Library::Clear() called (No memory leak occurred until this "
                              "time).\nElement Memory Leak : filePath = ") &&
                text.contains("Element Type: "))
                std::_Exit(0);
        }
        std::_Exit(1);
    };
    EXPECT_EXIT(leakAtTeardown(), ::testing::ExitedWithCode(0), "");
}

TEST_F(RegistryFixture, BugReportCarriesThePatternEditorsUndoLog)
{
    Tessaline::PatternEditor editor;
    library->GetRoot().AddChild(&editor);
    editor.PushBackUnReStack(
        new Tessaline::UnReFunction(&editor, Tessaline::UNRE_TYPE_PLAIN, QStringLiteral("Move")));
    const QString path = library->SaveUnReStackLogFile(true, "src/a.cpp", 1);
    const QByteArray report = QorTestSupport::ReadFileBytes(path);
    EXPECT_TRUE(report.contains("stack size: 1, curStackPos: 0\n[0] O ")) << report.constData();
    editor.Detach();
}

TEST(LibraryLifecycleDisplayStateTest, SavingTheDisplayStatesReportsSettingsThatCannotBeWritten)
{
    RegistrySandbox sandbox(false);
    // A folder where the settings file would be.
    ASSERT_TRUE(QDir().mkpath(sandbox.preferences.productFolder() + "/Status.conf"));
    Library* library = sandbox.library;
    EXPECT_FALSE(library->GetClothDisplayState().SaveToRegistry());
    EXPECT_FALSE(library->GetAvatar()->SaveToRegistry());
    QDir(sandbox.preferences.productFolder() + "/Status.conf").removeRecursively();
    EXPECT_TRUE(library->GetClothDisplayState().SaveToRegistry());
    EXPECT_TRUE(library->GetAvatar()->SaveToRegistry());
}

TEST(LibraryLifecycleRenderSetsTest, RenderSetsStartFromTheirDefaultsAndTheRememberedOutput)
{
    RegistrySandbox sandbox(false);
    QSettings remembered(QString::fromLatin1(PreferencesSandbox::productName),
                         QStringLiteral("Path"));
    remembered.setValue(QStringLiteral("VRayRenderImageSavePath"), QStringLiteral("/renders/"));
    remembered.setValue(QStringLiteral("VRayRenderImageSaveFormat"), 1);
    remembered.sync();
    sandbox.library->Create();

    const Tessaline::MediumProperties* medium = sandbox.library->GetMediumProperties();
    EXPECT_EQ(medium->m_qsSaveFileName, QString("Untitled"));
    EXPECT_EQ(medium->m_qsSavePath, QString("/renders/"));
    EXPECT_EQ(medium->m_iSaveFormat, 1);
    EXPECT_EQ(medium->m_iMediumType, 0);
    EXPECT_FALSE(medium->m_bSaveOverWriting);

    const Tessaline::CameraProperties* camera = sandbox.library->GetCameraProperties();
    EXPECT_EQ(camera->m_iCameraType, 0);
    EXPECT_TRUE(camera->m_bExposure);
    EXPECT_FLOAT_EQ(camera->m_fISO, 400.0f);
    EXPECT_FLOAT_EQ(camera->m_fFNumber, 8.0f);
    EXPECT_FLOAT_EQ(camera->m_fFocalDist, 8000.0f);
    EXPECT_FALSE(camera->m_bDOF);
}

TEST(LibraryLifecycleRenderSetsTest, UnrememberedOutputGoesToTheAssetsFolder)
{
    RegistrySandbox sandbox;
    EXPECT_EQ(sandbox.library->GetMediumProperties()->m_qsSavePath,
              Tessaline::GetAssetsFolderPath());
    EXPECT_EQ(sandbox.library->GetMediumProperties()->m_iSaveFormat, 0);
}

TEST_F(RegistryFixture, ViewsAreNullWithoutAMainFrame)
{
    library->SetMainFrameBase(nullptr);
    EXPECT_EQ(library->GetView3DBase(), nullptr);
    EXPECT_EQ(library->GetView2DBase(), nullptr);
    EXPECT_EQ(library->GetQORVRayRenderView(), nullptr);
    // The sandbox has no preset files; the notices about them are not under test here.
    library->SetShowMessageBox(false);
    library->CreateDefaultLibrary(); // no hook to call
    EXPECT_EQ(MainFrame().glTextFontSizeUpdates, 0);
}

TEST(LibraryLifecycleRenderSetsTest, RenderDevicePreferencesAreKeptAtOnce)
{
    RegistrySandbox sandbox;
    Tessaline::RenderingProperties* rendering = sandbox.library->GetRenderingProperties();
    EXPECT_EQ(rendering->GetRenderEngineType(), 0);
    EXPECT_TRUE(rendering->GetHybridRendering());
    EXPECT_FALSE(rendering->GetLowPriority());
    EXPECT_DOUBLE_EQ(rendering->GetNoiseThreshold(), 0.05);
    EXPECT_DOUBLE_EQ(rendering->GetMaxRenderTime(), 20.0);
    EXPECT_EQ(rendering->GetLightQuality(), 1);
    EXPECT_EQ(rendering->GetMaterialQuality(), 1);

    rendering->SetRenderEngineType(1);
    rendering->SetHybridRendering(false);
    rendering->SetLightQuality(3); // kept with the project, not in the preferences
    const Tessaline::RenderingProperties next;
    EXPECT_EQ(next.GetRenderEngineType(), 1);
    EXPECT_FALSE(next.GetHybridRendering());
    EXPECT_EQ(next.GetLightQuality(), 1);
}

TEST(LibraryLifecycleStartUpTest, PreferencesReadAtStartUpWithTheirDefaults)
{
    {
        RegistrySandbox sandbox; // nothing stored
        const Library* library = sandbox.library;
        EXPECT_DOUBLE_EQ(library->GetAutoSaveTimeInterval(), 3.0);
        EXPECT_TRUE(library->IsSmartPanningUseMode());
        EXPECT_TRUE(library->IsAutoFocusModeUse());
        EXPECT_TRUE(library->IsSwitchBackWithAutoFocusModeUse());
        EXPECT_FALSE(library->IsMultiViewCaptureClipboardCopy());
        EXPECT_TRUE(library->IsSpreadCutPatternsOn());
        EXPECT_TRUE(library->IsFoldArrangementAngleSyncOn());
        EXPECT_FALSE(library->IsUsingLigneSize());
    }
    RegistrySandbox sandbox(false);
    {
        QSettings preferences(QString::fromLatin1(PreferencesSandbox::productName),
                              QStringLiteral("preference"));
        preferences.setValue(QStringLiteral("AutoSave/AutoSaveTimeInterval"), 12.5);
        preferences.setValue(QStringLiteral("View Control/UseSmartPanning"), false);
        preferences.setValue(QStringLiteral("View Control/UseSwitchBackOnWithAutoFocus"), false);
        preferences.setValue(QStringLiteral("Others/UseMultiViewCaptureClipboardCopy"), true);
        preferences.setValue(QStringLiteral("Others/FoldArrangementAngleSync"), false);
        preferences.setValue(QStringLiteral("Etc/useLigneSize"), 2);
        preferences.sync();
    }
    Library* library = sandbox.library;
    library->Create();
    EXPECT_DOUBLE_EQ(library->GetAutoSaveTimeInterval(), 12.5);
    EXPECT_FALSE(library->IsSmartPanningUseMode());
    EXPECT_TRUE(library->IsAutoFocusModeUse());
    EXPECT_FALSE(library->IsSwitchBackWithAutoFocusModeUse());
    EXPECT_TRUE(library->IsMultiViewCaptureClipboardCopy());
    EXPECT_TRUE(library->IsSpreadCutPatternsOn());
    EXPECT_FALSE(library->IsFoldArrangementAngleSyncOn());
    EXPECT_TRUE(library->IsUsingLigneSize());
}
