#pragma once
// The image-file name filter and the default puckering, outline and topstitch images.
// Paths are relative: users prepend the application's resources folder (ending in "/").
// Inline variables, safe to read from any file's static initialisers that include this
// header (see MathConstants.h).

#include <QtCore/QString>

namespace Tessaline {

// The name filter of image files in file dialogs (37 patterns separated by single blanks),
// also the list against which image file types are recognised.
inline const QString AVAILABLE_IMAGE_EXTENSION(
    "*.jpg *.jpeg *.png *.bmp *.wbmp *.psd *.ico *.tga *.tif *.tiff *.gif *.mng *.jng *.dds "
    "*.hdr *.koa *.lbm *.iff *.pbm *.pcd *.pcx *.pgm *.ppm *.ras *.cut *.xmb *.xpm *.sgi *.g3 "
    "*.exr *.j2k *.jp2 *.pfm *.pict *.pct *.ai *.pdf");

inline const QString DEFAULT_SEAM_PUCKERING_TEXTURE(
    "Preset/Sewing/Puckering_Image/seam_puckering/cotton_seam_puckering.jpg");
inline const QString DEFAULT_STITCH_PUCKERING_TEXTURE(
    "Preset/Sewing/Puckering_Image/cotton_inner_puckering_0067787e_qor.jpg");
inline const QString
    DEFAULT_OUTERLINE_TEXTURE("Preset/Sewing/Puckering_Image/edge_normal_012456e_qor.jpg");

// The folder of the topstitch image presets, with its trailing "/".
inline const QString STP_PRESET_PATH("Preset/Sewing/Topstitch_Image/QOR/");
// The default topstitch image (the image of an empty stitch slot).
inline const QString DEFUALT_STITCH_FILE_PATH = STP_PRESET_PATH + "None_0956821e_qor.png";

} // namespace Tessaline
