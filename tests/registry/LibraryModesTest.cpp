#include "core/gl/DefineExternVariables.h"
#include "core/system/ProductInfo.h"
#include "registry/Library.h"
#include "support/PreferencesSandbox.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QDialog>

#include <functional>
#include <set>

using Tessaline::Library;
using Tessaline::MODE_3D;

struct LibraryModesTest : ::testing::Test {
    void SetUp() override
    {
        Library::DestroyInstance();
        library = Library::GetInstance();
    }
    void TearDown() override { Library::DestroyInstance(); }

    Library* library = nullptr;
};

TEST_F(LibraryModesTest, FlagsStartAtTheirInitialValues)
{
    EXPECT_EQ(library->GetMainMode3D(), Tessaline::MOVE_OBJECT);
    EXPECT_EQ(library->GetCurrentAutosaveFileType(), Tessaline::TS_AUTOSAVE_PROJECT);
    EXPECT_EQ(library->GetGizmoRenderType(), Tessaline::GIZMO_RENDER_DEFAULT);
    EXPECT_FLOAT_EQ(library->GetGizmoIncrement(), 1.0f);
    EXPECT_FALSE(library->IsPatternSnapShot());
    EXPECT_FALSE(library->IsScreenCaptureMode3D());
    EXPECT_TRUE(library->IsSmartPanningUseMode());
    EXPECT_TRUE(library->IsAutoFocusModeUse());
    EXPECT_TRUE(library->IsSwitchBackWithAutoFocusModeUse());
    EXPECT_FALSE(library->IsMultiViewCaptureClipboardCopy());
    EXPECT_TRUE(library->IsSpreadCutPatternsOn());
    EXPECT_TRUE(library->IsFoldArrangementAngleSyncOn());
    EXPECT_TRUE(library->GetWarningMessageForTIFFOnMac());
    EXPECT_EQ(library->GetInvalidThickLIneTypeCount(), 0u);
    const float skinning[] = {100.0f, 200.0f, 10.0f, 7000.0f, 5000.0f, 0.05f};
    for (int i = 0; i < Library::kSkinningSettingCount; ++i)
        EXPECT_FLOAT_EQ(library->GetSkinningSettings()[i], skinning[i]);
}

// Each predicate with the 3D modes it answers true for.
TEST_F(LibraryModesTest, ModePredicatesFollowTheModeTable)
{
    struct Row {
        const char* name;
        std::function<bool(const Library&)> predicate;
        std::set<int> modes;
    };
    const Row rows[] = {
        {"multiple selection",
         [](const Library& l) { return l.IsCurrentModeMultipleSelection(); },
         {16, 17}},
        {"multiple pinning",
         [](const Library& l) { return l.IsCurrentModeMultiplePinning(); },
         {18, 19}},
        {"cloth editing",
         [](const Library& l) { return l.IsCurrentModeClothEditing(); },
         {16, 17, 18, 19}},
        {"pattern editor interface",
         [](const Library& l) { return l.IsMode3DUsingPatternEditorInterface(); },
         {10, 11, 12, 13, 14}},
        {"button editing",
         [](const Library& l) { return l.IsCurrentModeButtonEditing3D(); },
         {29, 30, 31, 32}},
        {"cut line on pattern",
         [](const Library& l) { return l.IsCurrentModeCutLine3DOnPattern(); },
         {39, 41}},
        {"cut line on avatar",
         [](const Library& l) { return l.IsCurrentModeCutLine3DOnAvatar(); },
         {40, 42}},
        {"cut line on seam",
         [](const Library& l) { return l.IsCurrentModeCutLine3DOnSeam(); },
         {43}},
        {"cut line",
         [](const Library& l) { return l.IsCurrentModeCutLine3D(); },
         {39, 40, 41, 42, 43}},
        {"flattening", [](const Library& l) { return l.IsCurrentModeFlattening(); }, {44}},
        {"line tack on pattern",
         [](const Library& l) { return l.IsCurrentModeDrawLineTack3DOnPattern(); },
         {26}},
        {"line tack on avatar",
         [](const Library& l) { return l.IsCurrentModeDrawLineTack3DOnAvatar(); },
         {27}},
        {"edit line tack", [](const Library& l) { return l.IsCurrentModeEditLineTack3D(); }, {28}},
        {"line tack", [](const Library& l) { return l.IsCurrentModeLineTack3D(); }, {26, 27, 28}},
        {"3D editing", [](const Library& l) { return l.IsCurrentMode3DEditing(); }, {54}},
    };
    for (int mode = 0; mode <= 62; ++mode) {
        library->SetMainMode3D(static_cast<MODE_3D>(mode));
        for (const Row& row : rows)
            EXPECT_EQ(row.predicate(*library), row.modes.count(mode) == 1)
                << row.name << " in mode " << mode;
        EXPECT_EQ(Library::IsMultipleSelectionMode(static_cast<MODE_3D>(mode)),
                  library->IsCurrentModeMultipleSelection());
        EXPECT_EQ(Library::IsMultiplePinningMode(static_cast<MODE_3D>(mode)),
                  library->IsCurrentModeMultiplePinning());
        EXPECT_EQ(Library::IsClothEditingMode(static_cast<MODE_3D>(mode)),
                  library->IsCurrentModeClothEditing());
    }
}

TEST_F(LibraryModesTest, CutLineDomainOfEachLineTool)
{
    const std::pair<int, int> cases[] = {
        {39, 1},
        {41, 1},
        {40, 2},
        {42, 2},
        {43, 4},
        {26, 1},
        {28, 1},
        // No 3D tool to ask while a line tack is drawn on the avatar.
        {27, 0},
        {53, 0},
        {0, 0},
        {44, 0},
    };
    for (const auto& c : cases) {
        library->SetMainMode3D(static_cast<MODE_3D>(c.first));
        EXPECT_EQ(library->GetCutLineDomainType(), c.second) << "mode " << c.first;
    }
    // Mode 53 has no name.
    library->SetMainMode3D(static_cast<MODE_3D>(53));
    EXPECT_EQ(library->GetCurrentMode(), QStringLiteral("2D Mode : \n 3D Mode : "));
}

TEST_F(LibraryModesTest, PlayModePredicates)
{
    library->SetPatternSnapShotMode(true);
    library->SetPlayMode(3);
    EXPECT_TRUE(library->IsPrintLayoutMode());
    EXPECT_TRUE(library->IsPatternSnapShotOnPrintLayoutMode());
    EXPECT_FALSE(library->IsUVEditorMode());
    library->SetPlayMode(8);
    EXPECT_TRUE(library->IsUVEditorMode());
    EXPECT_FALSE(library->IsPatternSnapShotOnPrintLayoutMode());
    library->SetPlayMode(3);
    library->SetPatternSnapShotMode(false);
    EXPECT_FALSE(library->IsPatternSnapShotOnPrintLayoutMode());
}

TEST_F(LibraryModesTest, SewingPaletteColoursCycleOverTwentyThree)
{
    Tessaline::DefineExternVariables::GetInstance()->SetDefaultPalettes();
    const vec3 first = library->GetColorForCurrentSLPGroup(false);
    EXPECT_FLOAT_EQ(first.x, 184.0f / 255.0f);
    EXPECT_FLOAT_EQ(first.y, 38.0f / 255.0f);
    EXPECT_FLOAT_EQ(first.z, 71.0f / 255.0f);
    EXPECT_EQ(library->GetColorForCurrentSLPGroup(false), first) << "false does not advance";
    vec3 colours[24];
    for (vec3& colour : colours)
        colour = library->GetColorForCurrentSLPGroup(true);
    EXPECT_EQ(colours[0], first);
    EXPECT_FLOAT_EQ(colours[1].x, 11.0f / 255.0f);   // colour 2: 11, 109, 183
    EXPECT_FLOAT_EQ(colours[22].y, 182.0f / 255.0f); // colour 23: 49, 182, 117
    EXPECT_EQ(colours[23], first);
    Tessaline::DefineExternVariables::DestroyInstance();
}

TEST_F(LibraryModesTest, ActiveDialogIsComparedByExactClassName)
{
    EXPECT_FALSE(library->CheckCurrentActivatedDialogWithClassName(QStringLiteral("QDialog")));
    QDialog dialog;
    library->SetCurrentActivatedDialog(&dialog);
    EXPECT_TRUE(library->CheckCurrentActivatedDialogWithClassName(QStringLiteral("QDialog")));
    EXPECT_FALSE(library->CheckCurrentActivatedDialogWithClassName(QStringLiteral("qdialog")));
}

TEST_F(LibraryModesTest, InvalidThickLineCounterCountsAndResets)
{
    library->IncreaseInvalidThickLineTypeCount();
    library->IncreaseInvalidThickLineTypeCount();
    EXPECT_EQ(library->GetInvalidThickLIneTypeCount(), 2u);
    library->ResetInvalidThickLineTypeCount();
    EXPECT_EQ(library->GetInvalidThickLIneTypeCount(), 0u);
}

TEST_F(LibraryModesTest, SkinningSettingsAreReadFromSixLines)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("skinning.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("joint radius 1.5\nbone length 2\nsmooth steps 3\nmax vertices 4\n"
               "min vertices 5\nweight epsilon 0.25\n");
    file.close();
    library->LoadSkinningSetting(path);
    const float expected[] = {1.5f, 2.0f, 3.0f, 4.0f, 5.0f, 0.25f};
    for (int i = 0; i < Library::kSkinningSettingCount; ++i)
        EXPECT_FLOAT_EQ(library->GetSkinningSettings()[i], expected[i]);

    library->LoadSkinningSetting(folder.filePath(QStringLiteral("missing.txt")));
    EXPECT_FLOAT_EQ(library->GetSkinningSettings()[0], 1.5f) << "a missing file changes nothing";
}

TEST_F(LibraryModesTest, GizmoLookComesFromTheExactPreferenceText)
{
    PreferencesSandbox sandbox;
    ASSERT_TRUE(sandbox.isValid());
    const auto store = [](const char* value) {
        QSettings settings(ProductInfo::GetInstance()->getName(), QStringLiteral("preference"));
        settings.setValue(QStringLiteral("Etc/GizmoType"), QString::fromLatin1(value));
        settings.sync();
    };
    EXPECT_EQ(library->GetCurrentGizmoTypePreference(), 0) << "missing key";
    store("divided");
    EXPECT_EQ(library->GetCurrentGizmoTypePreference(), 0);
    store("Divided");
    EXPECT_EQ(library->GetCurrentGizmoTypePreference(), 1);
    library->SetCurrentGizmoRenderType();
    EXPECT_EQ(library->GetGizmoRenderType(), Tessaline::GIZMO_RENDER_DIVIDED);
}
