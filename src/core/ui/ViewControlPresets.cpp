#include "core/ui/ViewControlPresets.h"

#include "core/system/Preferences.h"
#include "core/ui/ViewControlKeys.h"

#include <QtCore/QSettings>
#include <QtCore/QString>

namespace ViewControlPresetsLocal {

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
constexpr int NOT_WRITTEN = -1;

struct PresetRow {
    const char* key;
    int values[COLUMN_COUNT];
};

// Key codes: 0 none, 1 Control, 2 Alt, 3 Shift, 4 space bar. Mouse codes: 0 left,
// 1 right, 2 middle, 3 no single button.
// clang-format off
constexpr PresetRow presetRows[] = {
    // key                                        Regular Maya Max StyleCad Tablet MagicMouse
    {Tessaline::ViewControlKeys::PANNING_KEY1,      {0, 2, 0, 4, 2, 2}},
    {Tessaline::ViewControlKeys::PANNING_KEY2,      {0, 0, 0, 0, 0, 0}},
    {Tessaline::ViewControlKeys::PANNING_MOUSE,     {2, 2, 2, 3, 0, 0}},
    {Tessaline::ViewControlKeys::PANNING_SUB_MOUSE, {2, 2, 2, 2, 0, 0}},
    {Tessaline::ViewControlKeys::AXIS_MOVEMENT_KEY, {3, 3, 3, 3, 3, NOT_WRITTEN}},
    {Tessaline::ViewControlKeys::POPUP_MENU_KEY1,   {0, 0, 0, 0, 0, 0}},
    {Tessaline::ViewControlKeys::POPUP_MENU_KEY2,   {0, 0, 0, 0, 0, 0}},
    {Tessaline::ViewControlKeys::POPUP_MENU_MOUSE,  {1, 1, 1, 1, 1, 1}},
    {Tessaline::ViewControlKeys::ROTATION_KEY1,     {0, 2, 2, 0, 2, 0}},
    {Tessaline::ViewControlKeys::ROTATION_KEY2,     {0, 0, 0, 0, 0, 0}},
    {Tessaline::ViewControlKeys::ROTATION_MOUSE,    {1, 0, 2, 1, 1, 1}},
    {Tessaline::ViewControlKeys::SELECT_KEY1,       {0, 0, 0, 0, 0, 0}},
    {Tessaline::ViewControlKeys::SELECT_KEY2,       {0, 0, 0, 0, 0, 0}},
    {Tessaline::ViewControlKeys::SELECT_MOUSE,      {0, 0, 0, 0, 0, 0}},
    {Tessaline::ViewControlKeys::MULTI_SELECT_KEY1, {3, 3, 1, 1, 1, 3}},
    {Tessaline::ViewControlKeys::MULTI_SELECT_KEY2, {1, 0, 0, 0, 0, 1}},
    {Tessaline::ViewControlKeys::ZOOM_KEY1,         {2, 2, 1, 1, 2, 0}},
    {Tessaline::ViewControlKeys::ZOOM_KEY2,         {0, 0, 2, 0, 0, 0}},
    {Tessaline::ViewControlKeys::ZOOM_MOUSE,        {0, 1, 2, 0, 2, 2}},
    {Tessaline::ViewControlKeys::ZOOM_DIRECTION,    {1, 0, 0, 1, 0, 1}},
    {Tessaline::ViewControlKeys::PRESET_COMBO_BOX,  {1, 2, 3, 4, 5, 6}},
};
// clang-format on

constexpr float zoomIncrement = 1.0f;

void WritePreset(QSettings& settings, Column column)
{
    settings.beginGroup(QLatin1String(Tessaline::ViewControlKeys::SUB_GROUP));
    for (const PresetRow& row : presetRows) {
        const int value = row.values[column];
        if (value != NOT_WRITTEN)
            Tessaline::SetValue(settings, QLatin1String(row.key), value);
    }
    Tessaline::SetValue(settings, QLatin1String(Tessaline::ViewControlKeys::ZOOM_INCREMENT),
                        zoomIncrement);
    settings.endGroup();
}

} // namespace ViewControlPresetsLocal

namespace Tessaline {

void SetRegularMouseDefaultViewControl(QSettings& settings)
{
    ViewControlPresetsLocal::WritePreset(settings, ViewControlPresetsLocal::PRESET_REGULAR_MOUSE);
}

void SetMayaDefaultViewControl(QSettings& settings)
{
    ViewControlPresetsLocal::WritePreset(settings, ViewControlPresetsLocal::PRESET_MAYA);
}

void SetMaxDefaultViewControl(QSettings& settings)
{
    ViewControlPresetsLocal::WritePreset(settings, ViewControlPresetsLocal::PRESET_MAX);
}

void SetStyleCadDefaultViewControl(QSettings& settings)
{
    ViewControlPresetsLocal::WritePreset(settings, ViewControlPresetsLocal::PRESET_STYLE_CAD);
}

void SetTabletDefaultViewControl(QSettings& settings)
{
    ViewControlPresetsLocal::WritePreset(settings, ViewControlPresetsLocal::PRESET_TABLET);
}

void SetMagicMouseDefaultViewControl(QSettings& settings)
{
    ViewControlPresetsLocal::WritePreset(settings, ViewControlPresetsLocal::PRESET_MAGIC_MOUSE);
}

} // namespace Tessaline
