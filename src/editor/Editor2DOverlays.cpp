// The overlays of 2D editing that belong to no garment item: the grid, the drag box, the
// lasso, the polygon being drawn and the axis guide lines; and the questions the frame and
// the input handlers ask about the transform box.
#include "editor/Editor2D.h"

#include "core/gl/ColorRgb.h"
#include "core/gl/GLDrawingPrimitives.h"
#include "core/gl/Text.h"
#include "core/system/Assertion.h"
#include "fabric/FabricShape2D.h"
#include "gui/View2DBase.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scenegraph/Camera.h"
#include "shape/Shape2D.h"
#include "theme/ColorAndStyle.h"
#include "tool/PatternWindowAction.h"
#include "tool/PatternWindowGhostBase.h"
#include "tool/PatternWindowSnappingBase.h"

#include <GL/glew.h>

#include <QtCore/QString>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Tessaline {

namespace {

// Dashed overlay lines.
constexpr GLint kOverlayStippleFactor = 4;
constexpr GLushort kOverlayStipplePattern = 0xAAAA;
// Two positions closer than this count as one (millimetres).
constexpr float kOverlaySamePointDistance = 0.55f;
// Screen sizes of the overlay marks, in pixels.
constexpr unsigned kGhostPointPixels = 6;
constexpr unsigned kLassoClosePixels = 10;
constexpr unsigned kPleatArrowPixels = 2;
constexpr float kPleatArrowScale = 5.0f;
// The shape flags of the overlay outlines.
constexpr int kLassoOutlineFlags = 0x1000;
constexpr int kGhostOutlineFlags = 0x180C;
constexpr int kPleatOutlineFlags = 0x100C;
constexpr int kSketchGhostFlags = 12;
// Point kinds of the ghost points.
constexpr int kGhostAnchorKind = 0;
constexpr int kGhostHandleKind = 3;
// The sketch play mode.
constexpr int kSketchPlayMode = 2;

// The greys of the grid (0..255): with grid snapping on, and off.
struct GridGrey {
    float snapping;
    float plain;
};
constexpr GridGrey kFineGridGrey{170.0f, 190.0f};
constexpr GridGrey kMajorGridGrey{150.0f, 190.0f};
constexpr GridGrey kGridAxisGrey{110.0f, 145.0f};
// A fine grid cell narrower than this many pixels is not drawn.
constexpr float kFineGridMinCellPixels = 10.0f;
// Every tenth grid line is a major one when the grid follows the zoom.
constexpr float kMajorGridFactor = 10.0f;

// The transform type of each handle of the transform box (0 to 7 around the box, 8 the
// rotation handle, 9 the pivot); the rotation handle turns with the point-and-line guide
// when that guide is shown.
constexpr TransformType kHandleTransformTypes[] = {
    static_cast<TransformType>(3),
    static_cast<TransformType>(9),
    static_cast<TransformType>(4),
    static_cast<TransformType>(8),
    static_cast<TransformType>(6),
    static_cast<TransformType>(10),
    static_cast<TransformType>(5),
    static_cast<TransformType>(7),
    TRANSFORM_ROTATE,
    TRANSFORM_PIVOT,
};
constexpr int kRotationHandle = 8;

void SetGLColour(const vec3& colour)
{
    glColor3f(colour.x, colour.y, colour.z);
}

Camera* OverlayCamera(const Editor2D& editor)
{
    View2DBase* view = editor.GetView2DOfMainFrame();
    return view ? view->GetCamera() : nullptr;
}

PatternWindowAction* OverlayTool(const Editor2D& editor)
{
    View2DBase* view = editor.GetView2DOfMainFrame();
    return view ? view->GetCurrentAction() : nullptr;
}

PatternWindowGhostBase* OverlayGhostTool(const Editor2D& editor)
{
    return dynamic_cast<PatternWindowGhostBase*>(OverlayTool(editor));
}

float OverlayPixels(const Camera* camera, unsigned pixels)
{
    return camera ? camera->PixelToReal(pixels) : 0.0f;
}

// The grid lines of one spacing: vertical lines from the first multiple of the spacing
// below the view (one more cell out) to the one above, and the horizontal ones likewise.
struct GridExtent {
    float xmin;
    float xmax;
    float ymin;
    float ymax;
};

GridExtent ComputeGridExtent(float spacing, float cx, float cy, float halfWidth, float halfHeight)
{
    const auto low = [spacing](float v) { return float(int(v / spacing) - 1) * spacing; };
    const auto high = [spacing](float v) { return float(int(v / spacing) + 1) * spacing; };
    return {low(cx - halfWidth), high(cx + halfWidth), low(cy - halfHeight), high(cy + halfHeight)};
}

void DrawGridLines(const GridExtent& extent, float spacing)
{
    glBegin(GL_LINES);
    for (float x = extent.xmin; x <= extent.xmax; x += spacing) {
        glVertex2f(x, extent.ymin);
        glVertex2f(x, extent.ymax);
    }
    for (float y = extent.ymin; y <= extent.ymax; y += spacing) {
        glVertex2f(extent.xmin, y);
        glVertex2f(extent.xmax, y);
    }
    glEnd();
}

void SetGridGrey(const GridGrey& grey, bool snapping)
{
    const float value = (snapping ? grey.snapping : grey.plain) / 255.0f;
    glColor3f(value, value, value);
}

void BeginDashedLines()
{
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(kOverlayStippleFactor, kOverlayStipplePattern);
}

void DrawSegments(const std::vector<vec2>& points)
{
    glBegin(GL_LINES);
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        glVertex2f(points[i].x, points[i].y);
        glVertex2f(points[i + 1].x, points[i + 1].y);
    }
    glEnd();
}

void DrawPointMark(const vec2& position, float pixels, const vec3& colour)
{
    glPointSize(pixels);
    SetGLColour(colour);
    glBegin(GL_POINTS);
    glVertex2f(position.x, position.y);
    glEnd();
}

// A temporary shape drawn in its own frame.
void BeginShapeFrame(const Shape2D& shape)
{
    glPushMatrix();
    MultiplyGLMatrix2D(shape.GetLtoW());
}

const std::vector<vec2> kNoGhostPositions;
const std::vector<int> kNoGhostTypes;

} // namespace

const std::vector<vec2>& Editor2D::GetGhostPositions() const
{
    const PatternWindowGhostBase* tool = OverlayGhostTool(*this);
    return tool ? tool->GetGhostPoints() : kNoGhostPositions;
}

const std::vector<int>& Editor2D::GetGhostTypes() const
{
    const PatternWindowGhostBase* tool = OverlayGhostTool(*this);
    return tool ? tool->GetGhostTypes() : kNoGhostTypes;
}

void Editor2D::RenderGrid(unsigned int width, unsigned int /*height*/)
{
    Camera* camera = OverlayCamera(*this);
    const float size = GetGridSize();
    if (!IsShowGrid() || !camera || size <= 0.0f || width == 0)
        return;
    vec3 position;
    camera->GetPosition(position);
    const float halfWidth = camera->GetHalfWidth();
    const float halfHeight = camera->GetHalfHeight();
    const bool snapping = GetActivateGrid();

    glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT | GL_POLYGON_BIT | GL_ENABLE_BIT);
    glDisable(GL_LINE_SMOOTH);
    glLineWidth(1.0f);
    const int cells = int(2.0f * halfWidth / size);
    if (cells > 0 && float(width) / float(cells) > kFineGridMinCellPixels) {
        SetGridGrey(kFineGridGrey, snapping);
        DrawGridLines(ComputeGridExtent(size, position.x, position.y, halfWidth, halfHeight), size);
    }
    const float major = GetAutoDistanceByZoom() ? kMajorGridFactor * size : size;
    const GridExtent majorExtent =
        ComputeGridExtent(major, position.x, position.y, halfWidth, halfHeight);
    SetGridGrey(kMajorGridGrey, snapping);
    DrawGridLines(majorExtent, major);
    SetGridGrey(kGridAxisGrey, snapping);
    glBegin(GL_LINES);
    glVertex2f(majorExtent.xmin, 0.0f);
    glVertex2f(majorExtent.xmax, 0.0f);
    glVertex2f(0.0f, majorExtent.ymin);
    glVertex2f(0.0f, majorExtent.ymax);
    glEnd();
    glPopAttrib();
}

bool Editor2D::RenderDragBox()
{
    if (!IsWindowSelecting())
        return false;
    const vec2& a = GetSelectionWndPos0();
    const vec2& b = GetSelectionWndPos1();
    glPushAttrib(GL_ENABLE_BIT);
    glLineWidth(1.0f);
    BeginDashedLines();
    glDisable(GL_LINE_SMOOTH);
    SetGLColour(ColorRgb(ColorAndStyle::GetInstance()->Guide_Line_Color));
    glBegin(GL_LINES);
    glVertex2f(a.x, a.y);
    glVertex2f(b.x, a.y);
    glVertex2f(b.x, a.y);
    glVertex2f(b.x, b.y);
    glVertex2f(b.x, b.y);
    glVertex2f(a.x, b.y);
    glVertex2f(a.x, b.y);
    glVertex2f(a.x, a.y);
    glEnd();
    glPopAttrib();
    return false;
}

void Editor2D::RenderLasso()
{
    if (!IsLassoSelecting())
        return;
    PatternWindowGhostBase* tool = OverlayGhostTool(*this);
    tsAssert(tool != nullptr, __FILE__, __LINE__);
    if (!tool)
        return;
    std::vector<vec2> points = tool->GetGhostPoints();
    std::vector<int> kinds = tool->GetGhostTypes();
    kinds.resize(points.size(), kGhostAnchorKind);
    const vec2 moving = tool->GetCurrentMovingPoint();
    const float closeDistance =
        std::max(OverlayPixels(OverlayCamera(*this), kLassoClosePixels), kOverlaySamePointDistance);
    if (points.size() >= 2 && (moving - points.front()).norm() < closeDistance)
        points.push_back(points.front());
    else
        points.push_back(moving);
    kinds.push_back(kGhostAnchorKind);

    Shape2D lasso;
    lasso.Create(points, kinds, nullptr, false, false, true);
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    BeginShapeFrame(lasso);
    BeginDashedLines();
    lasso.DrawElement(ColorRgb(ColorAndStyle::GetInstance()->Guide_Line_Color), 1.0f,
                      kLassoOutlineFlags, false, false, false);
    glPopMatrix();
    glPopAttrib();
}

void Editor2D::RenderAxisGuideline(bool onlyWhenPicked)
{
    if (onlyWhenPicked && !GetPickedShape())
        return;
    const std::vector<vec2>& points = GetAxisGuidePoints();
    if (points.empty())
        return;
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glLineWidth(1.0f);
    SetGLColour(ColorRgb(theme->Guide_Line_Color));
    DrawSegments(points);
    BeginDashedLines();
    SetGLColour(ColorRgb(theme->PatternEditorColor));
    DrawSegments(points);
    glPopAttrib();
}

void Editor2D::GetCurrentGhostPositionList(PatternWindowGhostBase* tool, std::vector<vec2>& points,
                                           std::vector<int>& kinds)
{
    points.clear();
    kinds.clear();
    if (!tool)
        return;
    points = tool->GetGhostPoints();
    kinds = tool->GetGhostTypes();
    kinds.resize(points.size(), kGhostAnchorKind);
    const vec2 moving = tool->GetCurrentMovingPoint();
    const std::size_t n = kinds.size();
    if (n >= 2 && kinds[n - 1] == kGhostHandleKind && kinds[n - 2] == kGhostAnchorKind) {
        // The handle being placed follows the pointer.
        points.push_back(moving);
        kinds.push_back(kGhostHandleKind);
    }
    const bool rubberBand = points.empty() || kinds.back() == kGhostHandleKind ||
                            ((moving - points.back()).norm() > kOverlaySamePointDistance &&
                             !tool->IsCreateDialogOpened());
    if (rubberBand) {
        points.push_back(moving);
        kinds.push_back(kGhostAnchorKind);
    } else {
        kinds.back() = kGhostAnchorKind;
    }
}

void Editor2D::RenderGhostPositionList()
{
    RenderAxisGuideline(false);
    PatternWindowGhostBase* tool = OverlayGhostTool(*this);
    tsAssert(tool != nullptr, __FILE__, __LINE__);
    if (!tool)
        return;
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    const Library* library = Library::GetInstance();
    const PATTERN_EDIT_MODE mode = GetMainMode();
    const bool sketch = library->GetPlayMode() == kSketchPlayMode;
    const bool sketchEditor = sketch && library->GetSelectedSketchEditor();
    vec3 colour = ColorRgb(theme->InternalShapeColor);
    if (mode == CREATE_POLYGON_PATTERN || mode == CREATE_RECTANGLE_PATTERN ||
        mode == CREATE_CIRCLE_PATTERN)
        colour = ColorRgb(theme->PatternColor);
    else if (mode == PLEATS_FOLD)
        colour = ColorRgb(theme->Meta_Line_Color);
    else if (sketchEditor)
        colour = ColorRgb(library->GetBasicSketchColor().GetColor());
    else if (sketch)
        colour = vec3(0.0f, 0.0f, 0.0f);

    Camera* camera = OverlayCamera(*this);
    const float pointPixels = float(kGhostPointPixels);
    if (tool->GetGhostPoints().empty()) {
        DrawPointMark(tool->GetCurrentMovingPoint(), pointPixels, colour);
        return;
    }
    std::vector<vec2> points;
    std::vector<int> kinds;
    GetCurrentGhostPositionList(tool, points, kinds);
    if (points.size() == 1) {
        DrawPointMark(points.front(), pointPixels, colour);
        return;
    }

    Shape2D ghost;
    ghost.Create(points, kinds, nullptr, false, false, true);
    if (PatternWindowSnappingBase::IsSmartGuideRealActivated() &&
        (mode == CREATE_INNER_POLYGON || mode == CREATE_POLYGON_PATTERN))
        ghost.SetElementType(ElementType::Pattern);
    if (mode == CREATE_INNER_POLYGON)
        ghost.SetParentPattern(this);

    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    BeginShapeFrame(ghost);
    if (mode == CREATE_POLYGON_PATTERN) {
        ghost.DrawElement(ColorRgb(theme->PatternColor), 1.0f, kGhostOutlineFlags, false, false,
                          false);
    } else if (mode == PLEATS_FOLD) {
        ghost.DrawElement(ColorRgb(theme->PatternEditorColor), 1.0f, kPleatOutlineFlags, false,
                          false, false);
        glPushAttrib(GL_ENABLE_BIT);
        BeginDashedLines();
        ghost.DrawElement(colour, 1.0f, kPleatOutlineFlags, false, false, false);
        glPopAttrib();
        const float head = kPleatArrowScale * OverlayPixels(camera, kPleatArrowPixels);
        ghost.RenderArrowHead(points[points.size() - 2], points.back(), head, head, colour);
    } else if (mode == CREATE_FREE_PEN) {
        ghost.DrawSketchElement(colour, library->GetBasicSketchThickness(), 0);
    } else if (sketchEditor) {
        ghost.DrawSketchElement(colour, library->GetBasicSketchThickness(), kSketchGhostFlags);
    } else {
        ghost.DrawElement(ColorRgb(theme->InternalShapeColor), 1.0f, kGhostOutlineFlags, false,
                          false, false);
    }
    glPopMatrix();

    // The open ends of the polygon; the world positions are the ghost points themselves.
    const vec3 selected = ColorRgb(theme->SelectedColor);
    DrawPointMark(points.back(), pointPixels, selected);

    if (tool->IsCreateDialogOpened() && points.size() >= 2) {
        // The segment whose length the dialog edits.
        std::size_t a = points.size() - 1;
        std::size_t b = a - 1;
        if (kinds.size() >= 2 && kinds[b] == kGhostHandleKind && b >= 2)
            b -= 2;
        glLineWidth(2.0f);
        SetGLColour(selected);
        glBegin(GL_LINES);
        glVertex2f(points[b].x, points[b].y);
        glVertex2f(points[a].x, points[a].y);
        glEnd();
        const float length = library->ToDisplayUnit((points[a] - points[b]).norm());
        const QByteArray text =
            QStringLiteral("%1")
                .arg(double(length), 0, 'f', library->GetDecimalForUnit(), QLatin1Char(' '))
                .toUtf8();
        SetGLColour(colour);
        TS_Gothic10Text.Render((points[a] + points[b]) * 0.5f, text.constData());
    }
    glPopAttrib();
}

bool Editor2D::DoesShowBoundingRectangle()
{
    std::vector<Shape2D*> selected;
    GetSelectedShape2DList(selected, false);
    const auto hides = [](Shape2D* shape) {
        const auto* fabricShape = dynamic_cast<const FabricShape2D*>(shape);
        if (fabricShape && (fabricShape->IsButtonHole() || fabricShape->IsPrintTexture()))
            return true;
        const auto* pattern = dynamic_cast<const Pattern*>(shape);
        return pattern && (pattern->IsCurvedPattern() || pattern->IsPipingPattern() ||
                           pattern->IsZipperTeethPattern() || pattern->IsBindingPattern());
    };
    selected.erase(std::remove_if(selected.begin(), selected.end(), hides), selected.end());
    if (selected.empty())
        return false;
    const PATTERN_EDIT_MODE mode = GetMainMode();
    if (mode == TRANSFORM_SHAPE || mode == EDIT_UV_GUIDE)
        return true;
    return IsShowTransformPointAndLineGuide();
}

TransformType Editor2D::TransformTypeOfHandle(int handle) const
{
    if (handle < 0 || handle >= int(std::size(kHandleTransformTypes)))
        return TRANSFORM_MOVE;
    if (handle == kRotationHandle && IsShowTransformPointAndLineGuide())
        return TRANSFORM_ROTATE_WITH_GUIDE;
    return kHandleTransformTypes[handle];
}

TransformType Editor2D::GetTransformType()
{
    return TransformTypeOfHandle(GetBoundingRectangle().GetPickedNode());
}

TransformType Editor2D::GetTFTypeFromSelectedNodeOfBR() const
{
    return TransformTypeOfHandle(GetBoundingRectangle().GetSelectedNode());
}

void Editor2D::DeleteAllGhostShape()
{
    // The list owns nothing: the ghosts are only unlisted.
    GetGhostShapeList().DeleteAll(false);
}

} // namespace Tessaline
