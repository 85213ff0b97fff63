#pragma once
// The preset images of puckering styles, indexed by the style's preset type. Entry 0 is
// the empty text: no preset, the user's own image. Paths are relative to the resources
// folder. The file names are spelled as the preset files are ("polypdding" and
// "polypadding" both occur).

#include <QtCore/QString>

namespace Tessaline {

// Stitch puckering (inner puckering beside a topstitch).
inline const QString STITCH_PUCKERING_SOURCE_PATH[11] = {
    QString(),
    QString("Preset/Sewing/Puckering_Image/inner_puckering/cotton_inner_puckering.jpg"),
    QString("Preset/Sewing/Puckering_Image/inner_puckering/jean_inner_puckering.jpg"),
    QString("Preset/Sewing/Puckering_Image/inner_puckering/leather_inner_puckering.jpg"),
    QString("Preset/Sewing/Puckering_Image/inner_puckering/wind_inner_puckering.jpg"),
    QString("Preset/Sewing/Puckering_Image/inner_puckering/polypdding_inner_puckering.jpg"),
    QString("Preset/Sewing/Puckering_Image/seam_puckering/cotton_seam_puckering.jpg"),
    QString("Preset/Sewing/Puckering_Image/seam_puckering/jean_seam_puckering.jpg"),
    QString("Preset/Sewing/Puckering_Image/seam_puckering/leather_seam_puckering.jpg"),
    QString("Preset/Sewing/Puckering_Image/seam_puckering/wind_seam_puckering.jpg"),
    QString("Preset/Sewing/Puckering_Image/seam_puckering/polypdding_seam_puckering.jpg"),
};

// Seam and seam-allowance puckering.
inline const QString SEAM_PUCKERING_SOURCE_PATH[7] = {
    QString(),
    QString("Preset/Sewing/Puckering_Image/seam_allowance/sijub01.jpg"),
    QString("Preset/Sewing/Puckering_Image/seam_puckering/cotton_seam_puckering.jpg"),
    QString("Preset/Sewing/Puckering_Image/seam_puckering/jean_seam_puckering.jpg"),
    QString("Preset/Sewing/Puckering_Image/seam_puckering/leather_seam_puckering.jpg"),
    QString("Preset/Sewing/Puckering_Image/seam_puckering/wind_seam_puckering.jpg"),
    QString("Preset/Sewing/Puckering_Image/seam_puckering/polypadding_seam_puckering.jpg"),
};

inline const QString SEAM_ALLOWANCE_NORMALMAP_SOURCE_PATH[2] = {
    QString("Preset/Sewing/Puckering_Image/seam_allowance/sijub01.jpg"),
    QString("Preset/Sewing/Puckering_Image/seam_allowance/sijub01.jpg"),
};

// The one image of the seam normal-map kind, whatever the preset type; it lies outside
// the "Preset/" folder.
inline const QString SEAM_NORMALMAP_SOURCE_PATH("Sewing/Puckering_Image/seam_puckering/normal.jpg");

} // namespace Tessaline
