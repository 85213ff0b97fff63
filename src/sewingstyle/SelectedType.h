#pragma once
// Which part of a sewing-model line is selected: neither end, one end, or the whole line.

namespace Tessaline {

enum SelectedType : int {
    SELECTED_NONE = 0,
    SELECTED_START = 1,
    SELECTED_END = 2,
    SELECTED_ALL = 3,
};

} // namespace Tessaline
