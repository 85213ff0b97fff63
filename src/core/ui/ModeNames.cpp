#include "core/ui/ModeNames.h"

#include <iterator>

namespace Tessaline {
namespace ModeNamesTables {

// Indexed by the enumerator's value.
constexpr const char* kMode2DNames[] = {
    "EDIT_MODE_UNKNOWN",
    "CREATE_POLYGON_PATTERN",
    "CREATE_RECTANGLE_PATTERN",
    "CREATE_INNER_DART",
    "CREATE_INNER_POLYGON",
    "CREATE_INNER_RECTANGLE",
    "SEGMENT_SEWING",
    "ONE_TO_N_SEGMENT_SEWING",
    "FREE_SEWING",
    "ONE_TO_N_FREE_SEWING",
    "EDIT_PATTERN",
    "ADD_RP",
    "EDIT_SEAMLINE",
    "EDIT_CURVATURE",
    "EDIT_TEXTURE",
    "CREATE_RECTANGLE_TEXTURE",
    "INSERT_PRINT_TEXTURE",
    "EDIT_CURVE_POINT",
    "CREATE_CIRCLE_PATTERN",
    "CREATE_INNER_CIRCLE",
    "PASTE_SHAPE",
    "ADD_ANNOTATION",
    "TRANSFORM_SHAPE",
    "TRACE_SHAPE",
    "NO_MODE",
    "CREATE_POLY_PEN",
    "CREATE_FREE_PEN",
    "CREATE_COMMENT",
    "EDIT_SKETCH",
    "TRANSFORM_SKETCH",
    "SEGMENT_STITCHING",
    "FREE_STITCHING",
    "EDIT_STITCHING",
    "FREE_HEM",
    "SEAMLINE_STITCHING",
    "SET_SUBLAYER",
    "MULTI_SELECTION_BOX",
    "MULTI_SELECTION_LASSO",
    "MULTI_PINNING_BOX",
    "MULTI_PINNING_LASSO",
    "EDIT_GRAINLINE",
    "TRANSFORM_PRINT_TEXTURE",
    "EDIT_PLACEMENT_ON_FABRIC",
    "PASTE_SYMMETRIC",
    "PASTE_INSTANCE",
    "EDIT_SEAM_TAPING",
    "TRIM_BUTTON_2D",
    "TRIM_BUTTON_HOLE_2D",
    "TRIM_EDIT_BUTTON_2D",
    "TRIM_BUTTON_LOCK_2D",
    "EDIT_ROUND_CORNER",
    "EDIT_UV_GUIDE",
    "PLEATS_FOLD",
    "PLEATS_SEWING",
    "EDIT_PUCKERING",
    "SEGMENT_PUCKERING",
    "SEAMLINE_PUCKERING",
    "BRUSH",
    "REMOVE_BRUSH",
    "SLASH_AND_SPREAD",
    "PASTE_LAYER_CLONE_OVER",
    "PASTE_LAYER_CLONE_UNDER",
    "PASTE_TRACE",
    "SELECT_ROTATE_AXIS",
    "SELECT_ROTATE_LINE",
    "SELECT_ROTATE_GRAINLINE",
    "PASTE_BUTTON",
    "TRANSFORM_ANNOTATION",
    "EDIT_TACK",
    "CREATE_TACK",
    "EDIT_OUTER_SEAM_ALLOWANCE",
    "EDIT_NOTCH",
    "ADD_ANNOTATION_SYMBOL",
    "ADD_INSTRUCTION_LINE",
    "EDIT_GRADING",
    "GRADING_VIEW",
    "BACKGROUND_2D",
    "CREATE_TACK_LINE",
    "EDIT_TACK_LINE",
    "FOLD_DART",
    "PASTE_BASTING",
    "MIRROR_LINE",
};

constexpr const char* kMode3DNames[] = {
    "MOVE_OBJECT",
    "CUT_AVATAR",
    "EDIT_MEASURE",
    "MEASURE_TAPE_CONVEX_FIT",
    "MEASURE_TAPE_SURFACE_FIT",
    "MEASURE_CIRCUMFERENCE_CONVEX_FIT",
    "MEASURE_CIRCUMFERENCE_SURFACE_FIT",
    "MEASURE_HEIGHT",
    "EDIT_GRAINLINE_3D",
    "EDIT_TEXTURE_3D",
    "EDIT_PATTERN_3D",
    "EDIT_CURVE_POINT_3D",
    "SEGMENT_SEWING_3D",
    "FREE_SEWING_3D",
    "EDIT_SEWING_3D",
    "INSERT_PRINT_TEXTURE_3D",
    "SELECT_WINDOW_BOX_3D",
    "SELECT_WINDOW_LASSO_3D",
    "PIN_WINDOW_BOX_3D",
    "PIN_WINDOW_LASSO_3D",
    "PRESS",
    "TRIM_PIPING_3D_CREATE",
    "TRIM_PIPING_3D_EDIT",
    "TACK",
    "TACK_ON_AVATAR",
    "EDIT_BASTING",
    "DRAW_LINE_TACK",
    "DRAW_LINE_TACK_ON_AVATAR",
    "EDIT_LINE_TACK",
    "TRIM_BUTTON",
    "TRIM_BUTTON_HOLE",
    "TRIM_BUTTON_LOCK",
    "TRIM_EDIT_BUTTON",
    "CREATE_3D_CHALK_SHAPE",
    "EDIT_3D_BASE_LINE",
    "EDIT_AVATAR_TAPE",
    "CIRCUM_AVATAR_TAPE",
    "LINEAR_AVATAR_TAPE",
    "ADD_LINE_PIN",
    "CUTLINE_DRAW_PATTERN",
    "CUTLINE_DRAW_AVATAR",
    "CUTLINE_EDIT_PATTERN",
    "CUTLINE_EDIT_AVATAR",
    "CUTLINE_EDIT_SEAM",
    "FLATTENING",
    "GLUE",
    "FOLD_PATTERN",
    "EDIT_3D_CHALK_SHAPE",
    "EDIT_GARMENT_MEASUREMENT",
    "ADD_LINEAL_DISTANCE_MEASURE",
    "TRANSFORM_PRINT_TEXTURE_3D",
    "ZIPPER_CREATE",
    "EDIT_LENGTH_3D",
    "", // ADD_ROUND_GARMENT_MEASURE is reported without a name
    "EDIT_CLOTH_3D",
    "TRIM_BINDING_3D_CREATE",
    "TRIM_BINDING_3D_EDIT",
    "BRUSHMODE_MOVE",
    "BRUSHMODE_STAMP",
    "BRUSHMODE_SMOOTH",
    "BRUSHMODE_SCULPT",
    "BRUSHMODE_PINCH",
    "MODE3D_INVALID",
};

static_assert(std::size(kMode2DNames) == MIRROR_LINE + 1, "one name per 2D mode");
static_assert(std::size(kMode3DNames) == MODE3D_INVALID + 1, "one name per 3D mode");

template <std::size_t N> QString NameAt(const char* const (&names)[N], int value)
{
    if (value < 0 || static_cast<std::size_t>(value) >= N)
        return QString();
    return QString::fromLatin1(names[value]);
}

} // namespace ModeNamesTables

QString GetMode2DEnumToString(PATTERN_EDIT_MODE mode)
{
    return ModeNamesTables::NameAt(ModeNamesTables::kMode2DNames, mode);
}

QString GetMode3DEnumToString(MODE_3D mode)
{
    return ModeNamesTables::NameAt(ModeNamesTables::kMode3DNames, mode);
}

} // namespace Tessaline
