#include "core/ui/AVPreset.h"
#include "core/ui/MouseBindings.h"
#include "core/ui/ViewControlPresets.h"

#include "support/PreferencesSandbox.h"

#include <QtCore/QSettings>

#include <gtest/gtest.h>

#include <vector>

using Tessaline::AVPreset;
using Tessaline::ViewInputState;

namespace {

enum Preset { REGULAR, MAYA, MAX, STYLECAD, TABLET, MAGIC };

constexpr unsigned int kNone = 0;
constexpr unsigned int kShift = AVPreset::kKeyShift;
constexpr unsigned int kControl = AVPreset::kKeyControl;
constexpr unsigned int kAlt = AVPreset::kKeyAlt;
constexpr unsigned int kSpace = AVPreset::kKeySpace;
constexpr unsigned int kLeft = AVPreset::kMouseLeft;
constexpr unsigned int kRight = AVPreset::kMouseRight;
constexpr unsigned int kMiddle = AVPreset::kMouseMiddle;

// One input state in one preset, and what each test says of it.
struct Case {
    Preset preset;
    unsigned int keys;
    unsigned int buttons;
    bool rotation;
    bool panning;
    bool zoom;
    bool popup;
    bool axisMove;
    bool selection;
};

// clang-format off
const Case kCases[] = {
    //  preset    keys             buttons        rot    pan    zoom   popup  axis   select
    // Regular mouse: right rotates (and opens the menu), middle pans, Alt + left zooms.
    {REGULAR,  kNone,            kRight,         true,  false, false, true,  false, false},
    {REGULAR,  kShift,           kRight,         true,  false, false, true,  false, false},
    {REGULAR,  kControl,         kRight,         true,  false, false, true,  false, false},
    {REGULAR,  kShift | kControl, kRight,         true,  false, false, true,  false, false},
    {REGULAR,  kAlt,             kRight,         false, false, false, false, false, false},
    {REGULAR,  kSpace,           kRight,         false, false, false, false, false, false},
    {REGULAR,  kNone,            kMiddle,        false, true,  false, false, false, false},
    {REGULAR,  kShift,           kMiddle,        false, true,  false, false, true,  false},
    {REGULAR,  kSpace,           kMiddle,        false, false, false, false, false, false},
    {REGULAR,  kAlt,             kLeft,          false, false, true,  false, false, false},
    {REGULAR,  kNone,            kLeft,          false, false, false, false, false, true},
    {REGULAR,  kShift | kControl, kLeft,          false, false, false, false, false, true},
    {REGULAR,  kNone,            kLeft | kRight,  true,  false, false, true,  false, false},
    // Maya: Alt with left rotates, with middle pans, with right zooms.
    {MAYA,     kAlt,             kLeft,          true,  false, false, false, false, false},
    {MAYA,     kAlt,             kMiddle,        false, true,  false, false, false, false},
    {MAYA,     kAlt,             kRight,         false, false, true,  false, false, false},
    {MAYA,     kNone,            kLeft,          false, false, false, false, false, true},
    {MAYA,     kNone,            kRight,         false, false, false, true,  false, false},
    {MAYA,     kShift | kAlt,     kMiddle,        false, true,  false, false, true,  false},
    {MAYA,     kShift,           kLeft,          false, false, false, false, false, true},
    // Max: middle pans, Alt + middle rotates, Control + Alt + middle zooms.
    {MAX,      kNone,            kMiddle,        false, true,  false, false, false, false},
    {MAX,      kControl,         kMiddle,        false, true,  false, false, false, false},
    {MAX,      kAlt,             kMiddle,        true,  false, false, false, false, false},
    {MAX,      kControl | kAlt,   kMiddle,        false, false, true,  false, false, false},
    {MAX,      kControl,         kLeft,          false, false, false, false, false, true},
    // StyleCad: panning needs the state 99; axis movement Shift with the middle button.
    {STYLECAD, kSpace,           99,            false, true,  false, false, false, false},
    {STYLECAD, kSpace,           kMiddle,        false, false, false, false, false, false},
    {STYLECAD, kShift,           kMiddle,        false, false, false, false, true,  false},
    {STYLECAD, kShift | kSpace,   kMiddle,        false, false, false, false, true,  false},
    {STYLECAD, kControl,         kLeft,          false, false, true,  false, false, false},
    {STYLECAD, kNone,            kLeft,          false, false, false, false, false, true},
    {STYLECAD, kNone,            kRight,         true,  false, false, true,  false, false},
    // Tablet: Alt with left pans, with right rotates, with middle zooms.
    {TABLET,   kAlt,             kLeft,          false, true,  false, false, false, false},
    {TABLET,   kAlt,             kRight,         true,  false, false, false, false, false},
    {TABLET,   kAlt,             kMiddle,        false, false, true,  false, false, false},
    {TABLET,   kNone,            kLeft,          false, false, false, false, false, true},
    {TABLET,   kShift,           kLeft,          false, false, false, false, true,  true},
    // Magic Mouse: Alt with left pans, right rotates, middle zooms.
    {MAGIC,    kAlt,             kLeft,          false, true,  false, false, false, false},
    {MAGIC,    kNone,            kRight,         true,  false, false, true,  false, false},
    {MAGIC,    kNone,            kMiddle,        false, false, true,  false, false, false},
    {MAGIC,    kShift | kControl, kMiddle,        false, false, true,  false, false, false},
    {MAGIC,    kNone,            kLeft,          false, false, false, false, false, true},
    {MAGIC,    kShift,           kLeft,          false, false, false, false, true,  true},
};
// clang-format on

const char* const kPresetNames[] = {"Regular", "Maya", "Max", "StyleCad", "Tablet", "MagicMouse"};

// The preset as the registry reads it after the preference dialog wrote it.
AVPreset LoadPreset(Preset preset)
{
    using Writer = void (*)(QSettings&);
    const Writer writers[] = {
        Tessaline::SetRegularMouseDefaultViewControl, Tessaline::SetMayaDefaultViewControl,
        Tessaline::SetMaxDefaultViewControl,          Tessaline::SetStyleCadDefaultViewControl,
        Tessaline::SetTabletDefaultViewControl,       Tessaline::SetMagicMouseDefaultViewControl,
    };
    {
        QSettings settings(PreferencesSandbox::productName, QStringLiteral("preference"));
        settings.remove(QString());
        settings.beginGroup(QStringLiteral("View Control"));
        writers[preset](settings);
        settings.endGroup();
    }
    AVPreset loaded;
    loaded.UpdateAVPreset();
    return loaded;
}

} // namespace

class MouseBindingsTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(sandbox.isValid()); }

    PreferencesSandbox sandbox;
};

TEST_F(MouseBindingsTest, PresetsAgainstInputStates)
{
    for (const Case& c : kCases) {
        const AVPreset preset = LoadPreset(c.preset);
        const ViewInputState input{c.keys, c.buttons};
        SCOPED_TRACE(testing::Message() << kPresetNames[c.preset] << " keys 0x" << std::hex
                                        << c.keys << " buttons " << std::dec << c.buttons);
        EXPECT_EQ(Tessaline::IsOnRotationWithMouse(preset, input), c.rotation);
        EXPECT_EQ(Tessaline::IsOnPanningWithMouse(preset, input), c.panning);
        EXPECT_EQ(Tessaline::IsOnZoomWithMouse(preset, input), c.zoom);
        EXPECT_EQ(Tessaline::IsPopupMenu(preset, input), c.popup);
        EXPECT_EQ(Tessaline::IsOnAxisMoveWithMouse(preset, input), c.axisMove);
        EXPECT_EQ(Tessaline::IsOnSelectionWithMouse(preset, input), c.selection);
    }
}

TEST_F(MouseBindingsTest, LeftButtonAloneSelectsInEveryPreset)
{
    for (const Preset preset : {REGULAR, MAYA, MAX, STYLECAD, TABLET, MAGIC}) {
        const AVPreset loaded = LoadPreset(preset);
        EXPECT_TRUE(Tessaline::IsOnSelectionWithMouse(loaded, ViewInputState{kNone, kLeft}))
            << kPresetNames[preset];
        // Other buttons, alone or together with the left one, never select.
        EXPECT_FALSE(
            Tessaline::IsOnSelectionWithMouse(loaded, ViewInputState{kNone, kLeft | kRight}))
            << kPresetNames[preset];
        EXPECT_FALSE(Tessaline::IsOnSelectionWithMouse(loaded, ViewInputState{kNone, kMiddle}))
            << kPresetNames[preset];
    }
}

TEST(MouseBindingsKeysTest, TwoKeyBindingsNeedExactlyTheirKeys)
{
    const unsigned int flags[] = {0, kControl, kAlt, kShift, kSpace};
    for (unsigned int first = 1; first <= 4; ++first) {
        for (unsigned int second = 1; second <= 4; ++second) {
            if (first == second)
                continue;
            AVPreset preset;
            preset.SetAVZoomKey1(first);
            preset.SetAVZoomKey2(second);
            preset.SetAVZoomMouse(0);
            const unsigned int both = flags[first] | flags[second];
            const unsigned int left = kLeft;
            SCOPED_TRACE(testing::Message() << "codes " << first << " and " << second);
            EXPECT_TRUE(Tessaline::IsOnZoomWithMouse(preset, {both, left}));
            EXPECT_FALSE(Tessaline::IsOnZoomWithMouse(preset, {flags[first], left}));
            EXPECT_FALSE(Tessaline::IsOnZoomWithMouse(preset, {flags[second], left}));
            for (unsigned int extra = 1; extra <= 4; ++extra) {
                if (extra != first && extra != second) {
                    EXPECT_FALSE(Tessaline::IsOnZoomWithMouse(preset, {both | flags[extra], left}));
                }
            }
            EXPECT_FALSE(Tessaline::IsOnZoomWithMouse(preset, {both, kRight}));
        }
    }
}

TEST(MouseBindingsKeysTest, ValidActionIgnoresAxisAndPanningKeysWhenAsked)
{
    AVPreset preset;
    preset.SetAxisMoveKey(3);   // Shift
    preset.SetAVPanningKey1(4); // space bar
    const unsigned int middle = kMiddle;
    const ViewInputState shiftAndSpace{kShift | kSpace, middle};
    EXPECT_FALSE(Tessaline::IsValidAction(preset, shiftAndSpace, kSpace, middle, false, false));
    EXPECT_TRUE(Tessaline::IsValidAction(preset, shiftAndSpace, kSpace, middle, true, false));
    EXPECT_TRUE(Tessaline::IsValidAction(preset, shiftAndSpace, kShift, middle, false, true));
    EXPECT_TRUE(Tessaline::IsValidAction(preset, shiftAndSpace, 0, middle, true, true));
    // Without an axis-move key there is no axis movement.
    preset.SetAxisMoveKey(0);
    preset.SetAVPanningMouse(2);
    EXPECT_FALSE(Tessaline::IsOnAxisMoveWithMouse(preset, {0, middle}));
}

TEST(MouseBindingsKeysTest, LeftButtonWithAlt)
{
    EXPECT_TRUE(Tessaline::IsMouseLeftDownWithAlt({kAlt, kLeft}));
    EXPECT_FALSE(Tessaline::IsMouseLeftDownWithAlt({kAlt | kShift, kLeft}));
    EXPECT_FALSE(Tessaline::IsMouseLeftDownWithAlt({kAlt, kLeft | kRight}));
    EXPECT_FALSE(Tessaline::IsMouseLeftDownWithAlt({kNone, kLeft}));
}
