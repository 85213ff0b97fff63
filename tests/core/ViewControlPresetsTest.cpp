#include "core/ui/AVPreset.h"
#include "core/ui/ViewControlPresets.h"
#include "registry/Library.h"

#include "support/PreferencesSandbox.h"

#include <QtCore/QSettings>

#include <gtest/gtest.h>

using Tessaline::AVPreset;

namespace {

using Writer = void (*)(QSettings&);

// The six presets in the order of the host's list.
const Writer kWriters[] = {
    Tessaline::SetRegularMouseDefaultViewControl, Tessaline::SetMayaDefaultViewControl,
    Tessaline::SetMaxDefaultViewControl,          Tessaline::SetStyleCadDefaultViewControl,
    Tessaline::SetTabletDefaultViewControl,       Tessaline::SetMagicMouseDefaultViewControl,
};
const char* const kPresetNames[] = {"Regular mouse", "Maya",   "Max",
                                    "StyleCad",      "Tablet", "Magic Mouse"};

constexpr int kAbsent = -1;

struct Row {
    const char* key;
    int codes[6];
};

// The stored codes of each preset (key codes 0 none, 1 Control, 2 Alt, 3 Shift, 4 space;
// mouse codes 0 left, 1 right, 2 middle, 3 no single button).
// clang-format off
const Row kRows[] = {
    //                         Regular Maya Max StyleCad Tablet MagicMouse
    {"AVPanning_key1",        {0, 2, 0, 4, 2, 2}},
    {"AVPanning_key2",        {0, 0, 0, 0, 0, 0}},
    {"AVPanning_mouse",       {2, 2, 2, 3, 0, 0}},
    {"AVPanning_sub_mouse",   {2, 2, 2, 2, 0, 0}},
    {"AxisMovementKey",       {3, 3, 3, 3, 3, kAbsent}},
    {"AVPopupMenu_key1",      {0, 0, 0, 0, 0, 0}},
    {"AVPopupMenu_key2",      {0, 0, 0, 0, 0, 0}},
    {"AVPopupMenu_mouse",     {1, 1, 1, 1, 1, 1}},
    {"AVRotation_key1",       {0, 2, 2, 0, 2, 0}},
    {"AVRotation_key2",       {0, 0, 0, 0, 0, 0}},
    {"AVRotation_mouse",      {1, 0, 2, 1, 1, 1}},
    {"AVSelect_key1",         {0, 0, 0, 0, 0, 0}},
    {"AVSelect_key2",         {0, 0, 0, 0, 0, 0}},
    {"AVSelect_mouse",        {0, 0, 0, 0, 0, 0}},
    {"AVMultiSelect_key1",    {3, 3, 1, 1, 1, 3}},
    {"AVMultiSelect_key2",    {1, 0, 0, 0, 0, 1}},
    {"AVZoom_key1",           {2, 2, 1, 1, 2, 0}},
    {"AVZoom_key2",           {0, 0, 2, 0, 0, 0}},
    {"AVZoom_mouse",          {0, 1, 2, 0, 2, 2}},
    {"ZoomDirection",         {1, 0, 0, 1, 0, 1}},
    {"AVPresetComboBox",      {1, 2, 3, 4, 5, 6}},
};
// clang-format on

int CodeOf(int preset, const char* key)
{
    for (const Row& row : kRows) {
        if (qstrcmp(row.key, key) == 0)
            return row.codes[preset];
    }
    return kAbsent;
}

void WritePreset(int preset)
{
    QSettings settings(PreferencesSandbox::productName, QStringLiteral("preference"));
    settings.beginGroup(QStringLiteral("View Control"));
    kWriters[preset](settings);
    // The writer leaves the settings where it found them.
    EXPECT_EQ(settings.group(), QStringLiteral("View Control"));
    settings.endGroup();
}

} // namespace

class ViewControlPresetsTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(sandbox.isValid()); }
    // The writers have the registry read the preset again.
    void TearDown() override { Tessaline::Library::DestroyInstance(); }

    PreferencesSandbox sandbox;
};

TEST_F(ViewControlPresetsTest, EachPresetWritesItsTable)
{
    for (int preset = 0; preset < 6; ++preset) {
        WritePreset(preset);
        QSettings settings(PreferencesSandbox::productName, QStringLiteral("preference"));
        settings.beginGroup(QStringLiteral("View Control/3D ViewControl"));
        for (const Row& row : kRows) {
            const QVariant stored = settings.value(QLatin1String(row.key));
            if (row.codes[preset] == kAbsent)
                continue;
            EXPECT_EQ(stored.type(), QVariant::Int) << kPresetNames[preset] << " " << row.key;
            EXPECT_EQ(stored.toInt(), row.codes[preset]) << kPresetNames[preset] << " " << row.key;
        }
        const QVariant increment = settings.value(QStringLiteral("ZoomIncrement"));
        EXPECT_EQ(increment.type(), QVariant::Double) << kPresetNames[preset];
        EXPECT_DOUBLE_EQ(increment.toDouble(), 1.0) << kPresetNames[preset];
        // Nothing else is written (Magic Mouse finds the axis-move key of the one before).
        EXPECT_EQ(settings.childKeys().size(), 22) << kPresetNames[preset];
    }
}

TEST_F(ViewControlPresetsTest, MagicMouseKeepsTheAxisMoveKey)
{
    QSettings settings(PreferencesSandbox::productName, QStringLiteral("preference"));
    const QString axisKey = QStringLiteral("View Control/3D ViewControl/AxisMovementKey");

    WritePreset(5);
    EXPECT_FALSE(settings.contains(axisKey));

    settings.setValue(axisKey, 1);
    WritePreset(5);
    EXPECT_EQ(settings.value(axisKey).toInt(), 1);

    WritePreset(0);
    EXPECT_EQ(settings.value(axisKey).toInt(), 3);
}

TEST_F(ViewControlPresetsTest, PresetReadsBackAsFlags)
{
    for (int preset = 0; preset < 6; ++preset) {
        WritePreset(preset);
        AVPreset read;
        read.UpdateAVPreset();
        const auto key = [&](const char* name) {
            return AVPreset::GetKeyModifiered(CodeOf(preset, name));
        };
        const auto mouse = [&](const char* name) {
            return AVPreset::GetMouseModifiered(CodeOf(preset, name), false);
        };
        SCOPED_TRACE(kPresetNames[preset]);
        EXPECT_EQ(read.GetAVPanningKey1(), key("AVPanning_key1"));
        EXPECT_EQ(read.GetAVPanningKey2(), key("AVPanning_key2"));
        EXPECT_EQ(read.GetAVPanningMouse(), mouse("AVPanning_mouse"));
        EXPECT_EQ(read.GetAVSubPanningMouse(), mouse("AVPanning_sub_mouse"));
        EXPECT_EQ(read.GetAVPopupMenuKey1(), key("AVPopupMenu_key1"));
        EXPECT_EQ(read.GetAVPopupMenuKey2(), key("AVPopupMenu_key2"));
        EXPECT_EQ(read.GetAVPopupMenuMouse(), mouse("AVPopupMenu_mouse"));
        EXPECT_EQ(read.GetAVRotationKey1(), key("AVRotation_key1"));
        EXPECT_EQ(read.GetAVRotationKey2(), key("AVRotation_key2"));
        EXPECT_EQ(read.GetAVRotationMouse(), mouse("AVRotation_mouse"));
        EXPECT_EQ(read.GetAVSelectKey1(), key("AVSelect_key1"));
        EXPECT_EQ(read.GetAVSelectKey2(), key("AVSelect_key2"));
        EXPECT_EQ(read.GetAVSelectMouse(), mouse("AVSelect_mouse"));
        EXPECT_EQ(read.GetAVMultiSelectKey1(), key("AVMultiSelect_key1"));
        EXPECT_EQ(read.GetAVMultiSelectKey2(), key("AVMultiSelect_key2"));
        EXPECT_EQ(read.GetAVZoomKey1(), key("AVZoom_key1"));
        EXPECT_EQ(read.GetAVZoomKey2(), key("AVZoom_key2"));
        EXPECT_EQ(read.GetAVZoomMouse(), mouse("AVZoom_mouse"));
        EXPECT_FLOAT_EQ(read.GetZoomIncrement(), 1.0f);
        EXPECT_EQ(int(read.GetZoomDirection()), CodeOf(preset, "ZoomDirection"));
        // Magic Mouse writes no axis-move key: a missing one reads as Shift.
        EXPECT_EQ(read.GetAxisMoveKey(), AVPreset::kKeyShift);
    }
}

TEST_F(ViewControlPresetsTest, MissingPreferencesGiveLeftButtonsAndShift)
{
    AVPreset preset;
    preset.UpdateAVPreset();
    EXPECT_EQ(preset.GetAVPanningMouse(), AVPreset::kMouseLeft);
    EXPECT_EQ(preset.GetAVSubPanningMouse(), AVPreset::kMouseLeft);
    EXPECT_EQ(preset.GetAVPopupMenuMouse(), AVPreset::kMouseLeft);
    EXPECT_EQ(preset.GetAVRotationMouse(), AVPreset::kMouseLeft);
    EXPECT_EQ(preset.GetAVZoomMouse(), AVPreset::kMouseLeft);
    EXPECT_EQ(preset.GetAVSelectMouse(), AVPreset::kMouseLeft);
    EXPECT_EQ(preset.GetAVPanningKey() | preset.GetAVRotationKey() | preset.GetAVZoomKey() |
                  preset.GetAVPopupKey() | preset.GetAVMultiSelectKey1() |
                  preset.GetAVMultiSelectKey2(),
              0u);
    EXPECT_EQ(preset.GetAxisMoveKey(), AVPreset::kKeyShift);
    EXPECT_FLOAT_EQ(preset.GetZoomIncrement(), 1.0f);
    EXPECT_EQ(preset.GetZoomDirection(), 0u);
}

TEST_F(ViewControlPresetsTest, ZoomIncrementThatIsNoNumberReadsAsOne)
{
    QSettings settings(PreferencesSandbox::productName, QStringLiteral("preference"));
    settings.setValue(QStringLiteral("View Control/3D ViewControl/ZoomIncrement"), "fast");
    AVPreset preset;
    preset.UpdateAVPreset();
    EXPECT_FLOAT_EQ(preset.GetZoomIncrement(), 1.0f);

    settings.setValue(QStringLiteral("View Control/3D ViewControl/ZoomIncrement"), 2.5);
    preset.UpdateAVPreset();
    EXPECT_FLOAT_EQ(preset.GetZoomIncrement(), 2.5f);
}

TEST(AVPresetTest, InitialAssignmentIsStoredUnconverted)
{
    const AVPreset preset;
    EXPECT_EQ(preset.GetAVRotationMouse(), 1u);
    EXPECT_EQ(preset.GetAVPanningMouse(), 2u);
    EXPECT_EQ(preset.GetAVSubPanningMouse(), 2u);
    EXPECT_EQ(preset.GetAVPopupMenuMouse(), 1u);
    EXPECT_EQ(preset.GetAVZoomMouse(), 3u);
    EXPECT_EQ(preset.GetAVSelectMouse(), 0u);
    EXPECT_EQ(preset.GetAVMultiSelectKey1(), 3u);
    EXPECT_EQ(preset.GetAVMultiSelectKey2(), 1u);
    EXPECT_EQ(preset.GetAVPanningKey() | preset.GetAVRotationKey() | preset.GetAVZoomKey() |
                  preset.GetAVPopupKey() | preset.GetAVSelectKey1() | preset.GetAVSelectKey2(),
              0u);
    EXPECT_FLOAT_EQ(preset.GetZoomIncrement(), 1.0f);
    EXPECT_EQ(preset.GetZoomDirection(), 1u);
    EXPECT_EQ(preset.GetAxisMoveKey(), 0u);
}

TEST(AVPresetTest, CodesAndFlags)
{
    struct Case {
        unsigned int code;
        unsigned int key;
        unsigned int mouse;
    };
    const Case cases[] = {
        {0, 0, AVPreset::kMouseLeft},
        {1, AVPreset::kKeyControl, AVPreset::kMouseRight},
        {2, AVPreset::kKeyAlt, AVPreset::kMouseMiddle},
        {3, AVPreset::kKeyShift, 99},
        {4, 0x20, 0},
        {5, 0, 0},
        {0xFFFFFFFFu, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AVPreset::GetKeyModifiered(c.code), c.key) << c.code;
        EXPECT_EQ(AVPreset::GetMouseModifiered(c.code, true), c.mouse) << c.code;
    }
    // Back to codes: the keys one by one; of the buttons only right and middle.
    EXPECT_EQ(AVPreset::GetKeyValueToKeyModifiered(AVPreset::kKeyControl), 1u);
    EXPECT_EQ(AVPreset::GetKeyValueToKeyModifiered(AVPreset::kKeyAlt), 2u);
    EXPECT_EQ(AVPreset::GetKeyValueToKeyModifiered(AVPreset::kKeyShift), 3u);
    EXPECT_EQ(AVPreset::GetKeyValueToKeyModifiered(0x20), 4u);
    EXPECT_EQ(AVPreset::GetKeyValueToKeyModifiered(AVPreset::kKeyShift | AVPreset::kKeyAlt), 0u);
    EXPECT_EQ(AVPreset::GetMouseValueToMouseModifiered(AVPreset::kMouseRight), 1u);
    EXPECT_EQ(AVPreset::GetMouseValueToMouseModifiered(AVPreset::kMouseMiddle), 2u);
    EXPECT_EQ(AVPreset::GetMouseValueToMouseModifiered(AVPreset::kMouseLeft), 0u);
    EXPECT_EQ(AVPreset::GetMouseValueToMouseModifiered(99), 0u);

    AVPreset preset;
    preset.SetAVPanningKey1(1);
    preset.SetAVPanningKey2(3);
    EXPECT_EQ(preset.GetAVPanningKey(), AVPreset::kKeyControl | AVPreset::kKeyShift);
}
