#pragma once
// The first, empty choice of the thread-size and stitches-per-inch lists of stitch
// properties (global namespace).

#include <QtCore/QString>

inline const QString COMBOBOX_NULL_VALUE("N/A");
