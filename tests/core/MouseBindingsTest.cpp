#include "core/ui/AVPreset.h"
#include "core/ui/MouseBindings.h"
#include "core/ui/ViewControlPresets.h"

#include "support/PreferencesSandbox.h"

#include <QtCore/QSettings>

#include <gtest/gtest.h>

#include <vector>

using Tessaline::AVPreset;
using Tessaline::ViewInputState;

namespace MouseBindingsTestData {

enum Preset { REGULAR, MAYA, MAX, STYLECAD, TABLET, MAGIC };

constexpr unsigned int none = 0;
constexpr unsigned int shift = AVPreset::kKeyShift;
constexpr unsigned int control = AVPreset::kKeyControl;
constexpr unsigned int alt = AVPreset::kKeyAlt;
constexpr unsigned int space = AVPreset::kKeySpace;
constexpr unsigned int left = AVPreset::kMouseLeft;
constexpr unsigned int right = AVPreset::kMouseRight;
constexpr unsigned int middle = AVPreset::kMouseMiddle;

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
const Case cases[] = {
    //  preset    keys             buttons        rot    pan    zoom   popup  axis   select
    // Regular mouse: right rotates (and opens the menu), middle pans, Alt + left zooms.
    {REGULAR,  none,            right,         true,  false, false, true,  false, false},
    {REGULAR,  shift,           right,         true,  false, false, true,  false, false},
    {REGULAR,  control,         right,         true,  false, false, true,  false, false},
    {REGULAR,  shift | control, right,         true,  false, false, true,  false, false},
    {REGULAR,  alt,             right,         false, false, false, false, false, false},
    {REGULAR,  space,           right,         false, false, false, false, false, false},
    {REGULAR,  none,            middle,        false, true,  false, false, false, false},
    {REGULAR,  shift,           middle,        false, true,  false, false, true,  false},
    {REGULAR,  space,           middle,        false, false, false, false, false, false},
    {REGULAR,  alt,             left,          false, false, true,  false, false, false},
    {REGULAR,  none,            left,          false, false, false, false, false, true},
    {REGULAR,  shift | control, left,          false, false, false, false, false, true},
    {REGULAR,  none,            left | right,  true,  false, false, true,  false, false},
    // Maya: Alt with left rotates, with middle pans, with right zooms.
    {MAYA,     alt,             left,          true,  false, false, false, false, false},
    {MAYA,     alt,             middle,        false, true,  false, false, false, false},
    {MAYA,     alt,             right,         false, false, true,  false, false, false},
    {MAYA,     none,            left,          false, false, false, false, false, true},
    {MAYA,     none,            right,         false, false, false, true,  false, false},
    {MAYA,     shift | alt,     middle,        false, true,  false, false, true,  false},
    {MAYA,     shift,           left,          false, false, false, false, false, true},
    // Max: middle pans, Alt + middle rotates, Control + Alt + middle zooms.
    {MAX,      none,            middle,        false, true,  false, false, false, false},
    {MAX,      control,         middle,        false, true,  false, false, false, false},
    {MAX,      alt,             middle,        true,  false, false, false, false, false},
    {MAX,      control | alt,   middle,        false, false, true,  false, false, false},
    {MAX,      control,         left,          false, false, false, false, false, true},
    // StyleCad: panning needs the state 99; axis movement Shift with the middle button.
    {STYLECAD, space,           99,            false, true,  false, false, false, false},
    {STYLECAD, space,           middle,        false, false, false, false, false, false},
    {STYLECAD, shift,           middle,        false, false, false, false, true,  false},
    {STYLECAD, shift | space,   middle,        false, false, false, false, true,  false},
    {STYLECAD, control,         left,          false, false, true,  false, false, false},
    {STYLECAD, none,            left,          false, false, false, false, false, true},
    {STYLECAD, none,            right,         true,  false, false, true,  false, false},
    // Tablet: Alt with left pans, with right rotates, with middle zooms.
    {TABLET,   alt,             left,          false, true,  false, false, false, false},
    {TABLET,   alt,             right,         true,  false, false, false, false, false},
    {TABLET,   alt,             middle,        false, false, true,  false, false, false},
    {TABLET,   none,            left,          false, false, false, false, false, true},
    {TABLET,   shift,           left,          false, false, false, false, true,  true},
    // Magic Mouse: Alt with left pans, right rotates, middle zooms.
    {MAGIC,    alt,             left,          false, true,  false, false, false, false},
    {MAGIC,    none,            right,         true,  false, false, true,  false, false},
    {MAGIC,    none,            middle,        false, false, true,  false, false, false},
    {MAGIC,    shift | control, middle,        false, false, true,  false, false, false},
    {MAGIC,    none,            left,          false, false, false, false, false, true},
    {MAGIC,    shift,           left,          false, false, false, false, true,  true},
};
// clang-format on

const char* const presetNames[] = {"Regular", "Maya", "Max", "StyleCad", "Tablet", "MagicMouse"};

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

} // namespace MouseBindingsTestData

class MouseBindingsTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(sandbox.isValid()); }

    PreferencesSandbox sandbox;
};

TEST_F(MouseBindingsTest, PresetsAgainstInputStates)
{
    using namespace MouseBindingsTestData;
    for (const Case& c : cases) {
        const AVPreset preset = LoadPreset(c.preset);
        const ViewInputState input{c.keys, c.buttons};
        SCOPED_TRACE(testing::Message() << presetNames[c.preset] << " keys 0x" << std::hex << c.keys
                                        << " buttons " << std::dec << c.buttons);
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
    using namespace MouseBindingsTestData;
    for (const Preset preset : {REGULAR, MAYA, MAX, STYLECAD, TABLET, MAGIC}) {
        const AVPreset loaded = LoadPreset(preset);
        EXPECT_TRUE(Tessaline::IsOnSelectionWithMouse(loaded, ViewInputState{none, left}))
            << presetNames[preset];
        // Other buttons, alone or together with the left one, never select.
        EXPECT_FALSE(Tessaline::IsOnSelectionWithMouse(loaded, ViewInputState{none, left | right}))
            << presetNames[preset];
        EXPECT_FALSE(Tessaline::IsOnSelectionWithMouse(loaded, ViewInputState{none, middle}))
            << presetNames[preset];
    }
}

TEST(MouseBindingsKeysTest, TwoKeyBindingsNeedExactlyTheirKeys)
{
    const unsigned int flags[] = {0, MouseBindingsTestData::control, MouseBindingsTestData::alt,
                                  MouseBindingsTestData::shift, MouseBindingsTestData::space};
    for (unsigned int first = 1; first <= 4; ++first) {
        for (unsigned int second = 1; second <= 4; ++second) {
            if (first == second)
                continue;
            AVPreset preset;
            preset.SetAVZoomKey1(first);
            preset.SetAVZoomKey2(second);
            preset.SetAVZoomMouse(0);
            const unsigned int both = flags[first] | flags[second];
            const unsigned int left = MouseBindingsTestData::left;
            SCOPED_TRACE(testing::Message() << "codes " << first << " and " << second);
            EXPECT_TRUE(Tessaline::IsOnZoomWithMouse(preset, {both, left}));
            EXPECT_FALSE(Tessaline::IsOnZoomWithMouse(preset, {flags[first], left}));
            EXPECT_FALSE(Tessaline::IsOnZoomWithMouse(preset, {flags[second], left}));
            for (unsigned int extra = 1; extra <= 4; ++extra) {
                if (extra != first && extra != second) {
                    EXPECT_FALSE(Tessaline::IsOnZoomWithMouse(preset, {both | flags[extra], left}));
                }
            }
            EXPECT_FALSE(
                Tessaline::IsOnZoomWithMouse(preset, {both, MouseBindingsTestData::right}));
        }
    }
}

TEST(MouseBindingsKeysTest, ValidActionIgnoresAxisAndPanningKeysWhenAsked)
{
    AVPreset preset;
    preset.SetAxisMoveKey(3);   // Shift
    preset.SetAVPanningKey1(4); // space bar
    const unsigned int middle = MouseBindingsTestData::middle;
    const ViewInputState shiftAndSpace{MouseBindingsTestData::shift | MouseBindingsTestData::space,
                                       middle};
    EXPECT_FALSE(Tessaline::IsValidAction(preset, shiftAndSpace, MouseBindingsTestData::space,
                                          middle, false, false));
    EXPECT_TRUE(Tessaline::IsValidAction(preset, shiftAndSpace, MouseBindingsTestData::space,
                                         middle, true, false));
    EXPECT_TRUE(Tessaline::IsValidAction(preset, shiftAndSpace, MouseBindingsTestData::shift,
                                         middle, false, true));
    EXPECT_TRUE(Tessaline::IsValidAction(preset, shiftAndSpace, 0, middle, true, true));
    // Without an axis-move key there is no axis movement.
    preset.SetAxisMoveKey(0);
    preset.SetAVPanningMouse(2);
    EXPECT_FALSE(Tessaline::IsOnAxisMoveWithMouse(preset, {0, middle}));
}

TEST(MouseBindingsKeysTest, LeftButtonWithAlt)
{
    using namespace MouseBindingsTestData;
    EXPECT_TRUE(Tessaline::IsMouseLeftDownWithAlt({alt, left}));
    EXPECT_FALSE(Tessaline::IsMouseLeftDownWithAlt({alt | shift, left}));
    EXPECT_FALSE(Tessaline::IsMouseLeftDownWithAlt({alt, left | right}));
    EXPECT_FALSE(Tessaline::IsMouseLeftDownWithAlt({none, left}));
}
