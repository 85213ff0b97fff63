#include "core/ui/ViewControlPresets.h"

#include "core/system/Preferences.h"
#include "core/ui/ViewControlKeys.h"
#include "registry/Library.h"

#include <QtCore/QSettings>
#include <QtCore/QString>

namespace {

// Columns of the table: the presets in the order of the host's list.
enum Column {
    PRESET_REGULAR_MOUSE,
    PRESET_MAYA,
    PRESET_MAX,
    PRESET_STYLE_CAD,
    PRESET_TABLET,
    PRESET_MAGIC_MOUSE,
    COLUMN_COUNT
};

// Marks a key that a preset does not write.
constexpr int kNotWritten = -1;

struct PresetRow {
    const char* key;
    int values[COLUMN_COUNT];
};

// Key codes: 0 none, 1 Control, 2 Alt, 3 Shift, 4 space bar. Mouse codes: 0 left,
// 1 right, 2 middle, 3 no single button.
// clang-format off
constexpr PresetRow kPresetRows[] = {
    // key                                        Regular Maya Max StyleCad Tablet MagicMouse
    {Tessaline::ViewControlKeys::kPanningKey1,      {0, 2, 0, 4, 2, 2}},
    {Tessaline::ViewControlKeys::kPanningKey2,      {0, 0, 0, 0, 0, 0}},
    {Tessaline::ViewControlKeys::kPanningMouse,     {2, 2, 2, 3, 0, 0}},
    {Tessaline::ViewControlKeys::kPanningSubMouse, {2, 2, 2, 2, 0, 0}},
    {Tessaline::ViewControlKeys::kAxisMovementKey, {3, 3, 3, 3, 3, kNotWritten}},
    {Tessaline::ViewControlKeys::kPopupMenuKey1,   {0, 0, 0, 0, 0, 0}},
    {Tessaline::ViewControlKeys::kPopupMenuKey2,   {0, 0, 0, 0, 0, 0}},
    {Tessaline::ViewControlKeys::kPopupMenuMouse,  {1, 1, 1, 1, 1, 1}},
    {Tessaline::ViewControlKeys::kRotationKey1,     {0, 2, 2, 0, 2, 0}},
    {Tessaline::ViewControlKeys::kRotationKey2,     {0, 0, 0, 0, 0, 0}},
    {Tessaline::ViewControlKeys::kRotationMouse,    {1, 0, 2, 1, 1, 1}},
    {Tessaline::ViewControlKeys::kSelectKey1,       {0, 0, 0, 0, 0, 0}},
    {Tessaline::ViewControlKeys::kSelectKey2,       {0, 0, 0, 0, 0, 0}},
    {Tessaline::ViewControlKeys::kSelectMouse,      {0, 0, 0, 0, 0, 0}},
    {Tessaline::ViewControlKeys::kMultiSelectKey1, {3, 3, 1, 1, 1, 3}},
    {Tessaline::ViewControlKeys::kMultiSelectKey2, {1, 0, 0, 0, 0, 1}},
    {Tessaline::ViewControlKeys::kZoomKey1,         {2, 2, 1, 1, 2, 0}},
    {Tessaline::ViewControlKeys::kZoomKey2,         {0, 0, 2, 0, 0, 0}},
    {Tessaline::ViewControlKeys::kZoomMouse,        {0, 1, 2, 0, 2, 2}},
    {Tessaline::ViewControlKeys::kZoomDirection,    {1, 0, 0, 1, 0, 1}},
    {Tessaline::ViewControlKeys::kPresetComboBox,  {1, 2, 3, 4, 5, 6}},
};
// clang-format on

constexpr float kZoomIncrementValue = 1.0f;

void WritePreset(QSettings& settings, Column column)
{
    settings.beginGroup(QLatin1String(Tessaline::ViewControlKeys::kSubGroup));
    for (const PresetRow& row : kPresetRows) {
        const int value = row.values[column];
        if (value != kNotWritten)
            Tessaline::SetValue(settings, QLatin1String(row.key), value);
    }
    Tessaline::SetValue(settings, QLatin1String(Tessaline::ViewControlKeys::kZoomIncrement),
                        kZoomIncrementValue);
    settings.endGroup();
    // The preset in force follows what was just written.
    Tessaline::Library::GetInstance()->UpdateAVPreset();
}

} // namespace

namespace Tessaline {

void SetRegularMouseDefaultViewControl(QSettings& settings)
{
    WritePreset(settings, PRESET_REGULAR_MOUSE);
}

void SetMayaDefaultViewControl(QSettings& settings)
{
    WritePreset(settings, PRESET_MAYA);
}

void SetMaxDefaultViewControl(QSettings& settings)
{
    WritePreset(settings, PRESET_MAX);
}

void SetStyleCadDefaultViewControl(QSettings& settings)
{
    WritePreset(settings, PRESET_STYLE_CAD);
}

void SetTabletDefaultViewControl(QSettings& settings)
{
    WritePreset(settings, PRESET_TABLET);
}

void SetMagicMouseDefaultViewControl(QSettings& settings)
{
    WritePreset(settings, PRESET_MAGIC_MOUSE);
}

} // namespace Tessaline
