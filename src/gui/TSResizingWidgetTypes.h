#pragma once
// The kinds and records shared by the UI scaling classes: the widget kinds (which theme
// style sheet a widget takes, and how a recorded value reaches it), what a removal
// forgets, which size map is meant, and the scaling flags of one widget tree.

// Widget kinds. 0 to 21 name widget classes with their theme style sheets (20 names none);
// the others say how a recorded value is applied.
enum QWidget_Type : int {
    TS_MAIN_WINDOW = 0,
    TS_GROUP_BOX = 1,
    TS_TAB_WIDGET = 2,
    TS_TAB_BAR = 3,
    TS_DIALOG = 4,
    TS_MENU = 5,
    TS_PUSH_BUTTON = 6,
    TS_TOOL_BUTTON = 7,
    TS_LABEL = 8,
    TS_LINE_EDIT = 9,
    TS_COMBO_BOX = 10,
    TS_RADIO_BUTTON = 11,
    TS_SPIN_BOX = 12,
    TS_DOUBLE_SPIN_BOX = 13,
    TS_SIZE_GRIP = 14,
    TS_SCROLL_BAR = 15,
    TS_SLIDER = 16,
    TS_CHECK_BOX = 17,
    TS_TREE_VIEW = 18,
    TS_LIST_VIEW = 19,
    TS_UNUSED_KIND = 20,
    TS_FRAME = 21,
    TS_LAYOUT = 23,
    TS_TREE_WIDGET_COLUMN = 24,
    TS_DOCK_WIDGET = 25,
    TS_SCROLL_AREA = 26,
    TS_WIDGET_TYPE_END = 27,
};

// What RemoveStyleSheet forgets.
enum Initialize_type : int {
    TS_REMOVE_STYLE_SHEET_AND_KEYED = 0,
    TS_REMOVE_KEYED_STYLE_SHEET = 1,
    TS_REMOVE_COLUMN_WIDTH = 5,
};

// The size map RemoveSizeData forgets an entry of.
enum Data_Type : int {
    TS_MINIMUM_WIDTH = 0,
    TS_MINIMUM_HEIGHT = 1,
    TS_MAXIMUM_WIDTH = 2,
    TS_MAXIMUM_HEIGHT = 3,
};

struct TSResizingWidgetData {
    bool m_bParentAdjustSizing = true;
    bool m_bResizingCompleted = false;
    bool m_bFirstResizeFinished = false;
    float m_ScreenRatio = 1.0f;
    bool m_bParentResizeMinMax = true;
};
