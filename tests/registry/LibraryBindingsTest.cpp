#include "core/ui/AVPreset.h"
#include "core/ui/MouseBindings.h"
#include "core/ui/ViewControlPresets.h"
#include "registry/Library.h"
#include "support/PreferencesSandbox.h"

#include <gtest/gtest.h>

#include <QtCore/QSettings>

using Tessaline::AVPreset;
using Tessaline::Library;

struct LibraryBindingsTest : ::testing::Test {
    PreferencesSandbox sandbox;
    Library* library = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        Library::DestroyInstance();
        library = Library::GetInstance();
    }
    void TearDown() override { Library::DestroyInstance(); }

    void Hold(unsigned int keys, unsigned int buttons)
    {
        library->SetKeyModifierFlag(keys);
        library->SetMouseButtonFlag(buttons);
    }
    // Writes a built-in preset as the preference dialog does and has the registry read it.
    void Choose(void (*writer)(QSettings&))
    {
        {
            QSettings settings(PreferencesSandbox::productName, "preference");
            settings.beginGroup("View Control");
            // The writer has the registry read the preset it wrote.
            writer(settings);
            settings.endGroup();
        }
    }
    static void SetGizmoType(const char* type)
    {
        QSettings settings(PreferencesSandbox::productName, "preference");
        settings.setValue("Etc/GizmoType", type);
    }
};

namespace {

constexpr unsigned int kNone = 0;
constexpr unsigned int kAlt = AVPreset::kKeyAlt;
constexpr unsigned int kCtrl = AVPreset::kKeyControl;
constexpr unsigned int kSpace = AVPreset::kKeySpace;
constexpr unsigned int kLeft = AVPreset::kMouseLeft;
constexpr unsigned int kRight = AVPreset::kMouseRight;
constexpr unsigned int kMiddle = AVPreset::kMouseMiddle;

struct Gesture {
    unsigned int keys;
    unsigned int buttons;
};

// The gesture of each navigation of the six built-in presets, from their preference
// tables: key and button codes turned into the held flags the views record.
struct PresetCase {
    const char* name;
    void (*writer)(QSettings&);
    Gesture rotation;
    Gesture panning;
    Gesture zoom;
};

const PresetCase kPresetCases[] = {
    {"regular mouse",
     Tessaline::SetRegularMouseDefaultViewControl,
     {kNone, kRight},
     {kNone, kMiddle},
     {kAlt, kLeft}},
    {"maya", Tessaline::SetMayaDefaultViewControl, {kAlt, kLeft}, {kAlt, kMiddle}, {kAlt, kRight}},
    {"max",
     Tessaline::SetMaxDefaultViewControl,
     {kAlt, kMiddle},
     {kNone, kMiddle},
     {kCtrl | kAlt, kMiddle}},
    {"stylecad",
     Tessaline::SetStyleCadDefaultViewControl,
     {kNone, kRight},
     {kSpace, AVPreset::kMouseNoSingleButton},
     {kCtrl, kLeft}},
    {"tablet",
     Tessaline::SetTabletDefaultViewControl,
     {kAlt, kRight},
     {kAlt, kLeft},
     {kAlt, kMiddle}},
    {"magic mouse",
     Tessaline::SetMagicMouseDefaultViewControl,
     {kNone, kRight},
     {kAlt, kLeft},
     {kNone, kMiddle}},
};

} // namespace

TEST_F(LibraryBindingsTest, EachPresetBindsItsGesturesThroughTheRegistry)
{
    for (const PresetCase& preset : kPresetCases) {
        SCOPED_TRACE(preset.name);
        Choose(preset.writer);

        Hold(preset.rotation.keys, preset.rotation.buttons);
        EXPECT_TRUE(Tessaline::IsOnRotationWithMouse());
        EXPECT_FALSE(Tessaline::IsOnPanningWithMouse());
        EXPECT_FALSE(Tessaline::IsOnZoomWithMouse());
        EXPECT_FALSE(Tessaline::IsOnSelectionWithMouse());

        Hold(preset.panning.keys, preset.panning.buttons);
        EXPECT_TRUE(Tessaline::IsOnPanningWithMouse());
        EXPECT_FALSE(Tessaline::IsOnRotationWithMouse());

        Hold(preset.zoom.keys, preset.zoom.buttons);
        EXPECT_TRUE(Tessaline::IsOnZoomWithMouse());
        EXPECT_FALSE(Tessaline::IsOnRotationWithMouse());

        // Every preset selects with the bare left button and pans along an axis with Shift.
        Hold(kNone, kLeft);
        EXPECT_TRUE(Tessaline::IsOnSelectionWithMouse());
        EXPECT_EQ(library->GetAVPreset()->GetAxisMoveKey(), AVPreset::kKeyShift);
    }
}

TEST_F(LibraryBindingsTest, BuiltInAssignmentUntilThePreferencesAreRead)
{
    // The initial assignment is stored unconverted: rotation "mouse" 1 is the left flag.
    EXPECT_EQ(library->GetAVPreset()->GetAVRotationMouse(), 1u);
    EXPECT_EQ(library->GetKeyModifierFlag(), 0u);
    EXPECT_EQ(library->GetMouseButtonFlag(), 0u);

    // With no preferences stored every action takes the left button and no key.
    library->UpdateAVPreset();
    const AVPreset& preset = *library->GetAVPreset();
    EXPECT_EQ(preset.GetAVRotationMouse(), AVPreset::kMouseLeft);
    EXPECT_EQ(preset.GetAVPanningMouse(), AVPreset::kMouseLeft);
    EXPECT_EQ(preset.GetAVPanningKey(), 0u);
    EXPECT_EQ(preset.GetAxisMoveKey(), AVPreset::kKeyShift);
}

TEST_F(LibraryBindingsTest, FixPinKeyFollowsTheGizmoPreference)
{
    auto& keys = library->GetKeyPressedMap();
    EXPECT_FALSE(library->IsKeyPressFixPin());
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys.begin()->first, int('W'));
    EXPECT_FALSE(keys.begin()->second);

    keys['W'] = true;
    EXPECT_TRUE(library->IsKeyPressFixPin());
    SetGizmoType("Divided");
    EXPECT_FALSE(library->IsKeyPressFixPin());
    keys['P'] = true;
    EXPECT_TRUE(library->IsKeyPressFixPin());
}

TEST_F(LibraryBindingsTest, ClearingTheHeldInputKeepsTheKeyMap)
{
    Hold(AVPreset::kKeyAlt, AVPreset::kMouseLeft);
    library->GetKeyPressedMap()['W'] = true;
    EXPECT_TRUE(Tessaline::IsMouseLeftDownWithAlt());
    library->ClearMouseButtonAndKeyFlag();
    EXPECT_FALSE(Tessaline::IsMouseLeftDownWithAlt());
    EXPECT_EQ(library->GetKeyModifierFlag(), 0u);
    EXPECT_EQ(library->GetMouseButtonFlag(), 0u);
    EXPECT_TRUE(library->GetKeyPressedMap().at('W'));
}
