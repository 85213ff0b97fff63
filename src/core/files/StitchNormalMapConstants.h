#pragma once
// The default image of a stitch normal map, relative to the resources folder.

#include <QtCore/QString>

namespace Tessaline {

inline const QString STITCH_NORMALMAP_PATH("Preset/Sewing/Stitch_NormalMap/Default_normal.jpg");

} // namespace Tessaline
