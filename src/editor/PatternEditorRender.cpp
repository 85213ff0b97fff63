// One frame of the pattern window: the layers in their fixed order under the display flags,
// the editor's switches and the current mode; and the painter and pick-name paths.
#include "editor/PatternEditor.h"

#include "core/gl/ColorRgb.h"
#include "core/gl/GLDrawingPrimitives.h"
#include "core/gl/Text.h"
#include "core/system/Assertion.h"
#include "fabric/FabricShape2D.h"
#include "gui/MainFrameBase.h"
#include "gui/View2DBase.h"
#include "material/PrintTextureList.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "render/GLSLSupport.h"
#include "render/TSFrmaeBufferObject.h"
#include "scenegraph/Camera.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewingstyle/ThickParametricLineList.h"
#include "shape/Shape2D.h"
#include "theme/ColorAndStyle.h"
#include "tool/PatternWindowAction.h"
#include "tool/PatternWindowGhostBase.h"

#include <GL/glew.h>

#include <QtCore/QObject>
#include <QtGui/QPainter>
#include <QtGui/QPen>

#include <algorithm>

namespace Tessaline {

namespace {

// Display flag bits the frame tests itself (the others pass through to the drawing of
// the patterns and shapes).
constexpr unsigned kShowPickedPointBit = 0x00000010u;
constexpr unsigned kShowLineLengthStyleBit = 0x00000080u;
constexpr unsigned kShowTransformBoxBit = 0x00040000u;
constexpr unsigned kShowStitchBit = 0x00100000u;
constexpr unsigned kShowSewingBit = 0x00200000u;
constexpr unsigned kShowPuckeringBit = 0x00400000u;
constexpr unsigned kGhostCurvatureStyleBit = 0x04000000u;

// Render modes of the pattern pass.
constexpr int kPlainPatternRenderMode = 0;
constexpr int kSeamLinePatternRenderMode = 2;
constexpr int kGrainLinePatternRenderMode = 4;
constexpr int kTransformPatternRenderMode = 5;
constexpr int kTracePatternRenderMode = 6;
constexpr int kSymmetricPastePatternRenderMode = 11;

// Seam render modes of the sewing pass.
constexpr int kPlainSeamRenderMode = 0;
constexpr int kHighlightedSeamRenderMode = 9;
constexpr int kStitchSeamRenderMode = 13;

// Styles of the ghost pattern pass: plain, with the line-length style bit, and the extra
// bit of the curve-point pass outside EDIT_PATTERN.
constexpr int kGhostStyle = 0x3204;
constexpr int kGhostStyleWithLengths = 0x3284;
constexpr int kGhostCurveStyle = 0x3A04;
constexpr int kGhostCurveStyleWithLengths = 0x3A84;
constexpr int kGhostCurveOutsideEditBit = 8;
constexpr int kGhostUVGuideStyle = 0x3200;
constexpr int kGhostUVGuideStyleWithLengths = 0x3280;

// Thick-line kinds of a shape: decorative stitches and outline puckering.
constexpr int kDecorStitchLineKind = 3;
constexpr int kOuterPuckeringLineKind = 7;

// The paste preview: the style and render mode of the copied patterns.
constexpr int kPastePreviewStyle = 0x1204;
constexpr int kPastePreviewRenderMode = 1;
// The outline flags of a shape being created.
constexpr int kCreationOutlineFlags = 0x100C;
// Dashed links between copies, and their end points.
constexpr GLint kFrameStippleFactor = 4;
constexpr GLushort kFrameStipplePattern = 0xAAAA;
constexpr float kLinkPointPixels = 4.0f;

// The lasso look: render mode and colour key.
constexpr int kLassoShapeRenderMode = 8;

// Hint placements: offsets from the pointer in pixels (x right, y down the screen).
struct HintPlacement {
    unsigned right;
    unsigned down;
};
constexpr HintPlacement kHintPlacementC{30, 20};

// The painter path: variant 2 in the texture and seam-line editing modes.
constexpr int kPainterTextureVariant = 2;
constexpr int kPainterPlainVariant = 0;

// The frame's GL error checks name this file.
constexpr char kPatternEditorRenderFile[] = "PatternEditorRender.cpp";

bool IsStitchOrPuckeringSeamMode(PATTERN_EDIT_MODE mode)
{
    return mode == SEAMLINE_STITCHING || mode == EDIT_STITCHING || mode == SEAMLINE_PUCKERING ||
           mode == EDIT_PUCKERING;
}

int PatternPassRenderMode(PATTERN_EDIT_MODE mode)
{
    if (mode == CREATE_RECTANGLE_TEXTURE || Editor2D::IsSeamLineMode(mode))
        return kSeamLinePatternRenderMode;
    if (mode == EDIT_GRAINLINE || mode == TRANSFORM_PRINT_TEXTURE)
        return kGrainLinePatternRenderMode;
    if (mode == EDIT_CURVATURE || mode == TRANSFORM_SHAPE)
        return kTransformPatternRenderMode;
    if (mode == TRACE_SHAPE)
        return kTracePatternRenderMode;
    return kPlainPatternRenderMode;
}

// The modes in which a drag box or lasso selection is drawn.
bool DrawsSelectionOverlay(const PatternEditor& editor, PATTERN_EDIT_MODE mode)
{
    if (editor.IsStitchMode() || editor.IsPuckeringMode())
        return true;
    switch (mode) {
    case EDIT_PATTERN:
    case TRANSFORM_SHAPE:
    case EDIT_TEXTURE:
    case TRACE_SHAPE:
    case EDIT_SEAMLINE:
    case EDIT_GRAINLINE:
    case EDIT_SEAM_TAPING:
    case EDIT_UV_GUIDE:
    case EDIT_OUTER_SEAM_ALLOWANCE:
    case EDIT_NOTCH:
    case TRANSFORM_ANNOTATION:
    case TRANSFORM_PRINT_TEXTURE:
    case EDIT_CURVE_POINT:
        return true;
    default:
        return false;
    }
}

void DrawShapeThickLines(Shape2D& shape, bool stitches, bool puckering)
{
    ThickParametricLineList lines;
    shape.GetThickParametricLineList(lines, kDecorStitchLineKind);
    lines.RenderLineWithOrder(stitches, stitches);
    ThickParametricLineList puckerings;
    shape.GetThickParametricLineList(puckerings, kOuterPuckeringLineKind);
    puckerings.RenderLineWithOrder(puckering, puckering);
}

// A guide between two positions: a solid line in one colour, the same line dashed over it
// in another. The enable and line state are restored.
void DrawGuideLine(const vec2& from, const vec2& to, const vec3& solid, const vec3& dashed)
{
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_ENABLE_BIT);
    glLineWidth(1.0f);
    for (const bool dashes : {false, true}) {
        if (dashes) {
            glEnable(GL_LINE_STIPPLE);
            glLineStipple(kFrameStippleFactor, kFrameStipplePattern);
        }
        const vec3& colour = dashes ? dashed : solid;
        glColor3f(colour.x, colour.y, colour.z);
        glBegin(GL_LINES);
        glVertex2f(from.x, from.y);
        glVertex2f(to.x, to.y);
        glEnd();
    }
    glPopAttrib();
}

// A length (millimetres) in the display unit with the given decimals, as label text.
QByteArray LengthLabel(float length, int decimals)
{
    const double shown = double(Library::GetInstance()->ToDisplayUnit(length));
    return QStringLiteral("%1").arg(shown, 0, 'f', decimals, QLatin1Char(' ')).toUtf8();
}

void CheckFrameGL(int line)
{
    zaz::CheckGLError(kPatternEditorRenderFile, line);
}

vec2 HintPosition(Camera* camera, const vec2& pointer, const HintPlacement& placement)
{
    if (!camera)
        return pointer;
    return pointer +
           vec2(camera->PixelToReal(placement.right), -camera->PixelToReal(placement.down));
}

void DrawHint(Text& label, const vec2& position, const QString& text)
{
    glPushAttrib(GL_CURRENT_BIT);
    glColor3f(0.0f, 0.0f, 0.0f);
    label.Render(position, text.toUtf8().constData());
    glPopAttrib();
}

} // namespace

void PatternEditor::Render(unsigned int width, unsigned int height,
                           TSFrmaeBufferObject* framebuffer)
{
    Library* library = Library::GetInstance();
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    Camera* camera = GetCamera();
    View2DBase* view = GetView2DOfMainFrame();
    const bool screenCapture = view && view->IsScreenCaptureMode();
    const PATTERN_EDIT_MODE mode = GetMainMode();
    const unsigned flags = GetPatternShowFlag();
    const bool showUVGuide = DoesShowUVGuide();

    // 1.
    if (framebuffer)
        framebuffer->Bind();
    glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT | GL_POLYGON_BIT | GL_ENABLE_BIT);

    // 2. The projection, unless the screen capture has set up its own.
    if (!screenCapture && camera) {
        camera->SetWindowSize(0, 0, int(width), int(height));
        const float halfWidth = camera->GetHalfWidth();
        camera->SetOrthographicProjection(
            halfWidth, width > 0 ? halfWidth * float(height) / float(width) : halfWidth);
        camera->LoadProjection(false, false, true);
    }

    // 3.
    if (IsTransparentClear())
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    else
        glColor3f(0.0f, 0.0f, 0.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (camera)
        camera->LoadMatrix(false, true, false);
    CheckFrameGL(__LINE__);

    // 4. The avatar silhouette needs the avatar holder, which the registry does not keep.
    glPushMatrix();
    CheckFrameGL(__LINE__);

    // 5. In the registry's 2D texture mode only the placement tool would draw.
    if (library->IsTextureModeIn2D()) {
        glPopMatrix();
        glPopAttrib();
        return;
    }

    // 6.
    if (!screenCapture)
        RenderGrid(width, height);
    CheckFrameGL(__LINE__);

    // 8. The pattern pass, unless the editor's own tool draws the window.
    if (Action* action = GetCurrentAction())
        action->Render();
    else
        patternList.Render(int(flags), true, RenderMode(PatternPassRenderMode(mode)), camera,
                           screenCapture, showUVGuide);
    CheckFrameGL(__LINE__);

    // 10. The sewings (the one being edited is drawn by its own overlay).
    if (flags & kShowSewingBit) {
        if (IsStitchOrPuckeringSeamMode(mode))
            seamLinePairGroupList.Render(kStitchSeamRenderMode, false, false, camera, false,
                                         GetEditedSeamLinePairGroup());
        else
            seamLinePairGroupList.Render(
                IsSeamLineHighlight() ? kHighlightedSeamRenderMode : kPlainSeamRenderMode,
                GetShowSeamLineLength(), false, camera, true, GetEditedSeamLinePairGroup());
    }
    CheckFrameGL(__LINE__);

    // 15. The ghost patterns of the operation under way.
    const bool lengthStyle = (flags & kShowLineLengthStyleBit) != 0;
    int ghostStyle = lengthStyle ? kGhostStyleWithLengths : kGhostStyle;
    int ghostMode = kPlainPatternRenderMode;
    if (mode == EDIT_CURVATURE || mode == TRANSFORM_SHAPE) {
        ghostStyle |= int(flags & kGhostCurvatureStyleBit);
        ghostMode = kTransformPatternRenderMode;
    } else if (IsDrawCurvePointMode() || IsBezierCurveEditMode()) {
        ghostStyle = lengthStyle ? kGhostCurveStyleWithLengths : kGhostCurveStyle;
        if (mode != EDIT_PATTERN)
            ghostStyle += kGhostCurveOutsideEditBit;
    } else if (mode == EDIT_UV_GUIDE) {
        ghostStyle = lengthStyle ? kGhostUVGuideStyleWithLengths : kGhostUVGuideStyle;
    } else if (IsSymmetricPaste() && IsCurrentModePaste()) {
        ghostMode = kSymmetricPastePatternRenderMode;
    }
    GetGhostPatternList().Render(ghostStyle, false, RenderMode(ghostMode), camera, screenCapture,
                                 showUVGuide);
    CheckFrameGL(__LINE__);

    // 17. Stitches and puckering laid on the pieces and their inner shapes.
    const bool stitches = (flags & kShowStitchBit) != 0;
    const bool puckering = (flags & kShowPuckeringBit) != 0;
    for (Pattern* pattern : patternList) {
        if (!pattern || pattern->IsShapeLock() || pattern->IsBindingPattern())
            continue;
        DrawShapeThickLines(*pattern, stitches, puckering);
        for (Shape2D* inner : pattern->GetInnerShapeList()) {
            if (inner && !inner->IsShapeLock() && !inner->IsRenderLock())
                DrawShapeThickLines(*inner, stitches, puckering);
        }
    }
    CheckFrameGL(__LINE__);

    // 18. The stitches and puckering of the sewings.
    if (stitches || puckering) {
        for (SeamLinePairGroup* group : seamLinePairGroupList) {
            if (!group || !group->IsEditable())
                continue;
            group->GetStitchPairList().Render(stitches, stitches);
            group->GetPuckeringPairList().Render(puckering, puckering);
        }
    }
    CheckFrameGL(__LINE__);

    // 19. The selection being dragged out.
    if (DrawsSelectionOverlay(*this, mode)) {
        if (IsWindowSelecting())
            RenderDragBox();
        else if (IsLassoSelecting() && !GetGhostPositions().empty())
            RenderLasso();
    }

    // 21.
    RenderModeOverlay(mode, screenCapture, showUVGuide);

    // 22.
    glPopMatrix();

    // 27.
    RenderMoveReadOut(mode);

    // 30.
    if (GetShowPatternName()) {
        for (Pattern* pattern : patternList) {
            if (pattern)
                pattern->DisplayPatternName();
        }
    }

    // 37, 38.
    glPopAttrib();
    if (Shape2D* lasso = GetLassoShape())
        lasso->Render(RenderMode(kLassoShapeRenderMode), int(flags),
                      ColorRgb(theme->Meta_Line_Color));
}

void PatternEditor::RenderModeOverlay(PATTERN_EDIT_MODE mode, bool screenCapture, bool showUVGuide)
{
    if (IsCreatePolyMode()) {
        RenderGhostPositionList();
        return;
    }
    if (IsCurrentModePaste()) {
        RenderCopiedData(screenCapture, showUVGuide, Library::GetInstance()->GetDecimalForUnit());
        return;
    }
    switch (mode) {
    case EDIT_PATTERN:
    case TRANSFORM_SHAPE:
    case EDIT_CURVE_POINT:
    case EDIT_UV_GUIDE:
        RenderAxisGuideline(true);
        RenderEditHint();
        break;
    case CREATE_RECTANGLE_PATTERN:
    case CREATE_INNER_RECTANGLE:
    case CREATE_RECTANGLE_TEXTURE:
    case INSERT_PRINT_TEXTURE:
        RenderGhostPositionsOnCreate(GetCreationCopyCount(), GetCreationCopyStep());
        break;
    case CREATE_INNER_DART:
        RenderInnerDartGhost();
        break;
    case CREATE_INNER_CIRCLE:
        // Before the first point the pointer's mark; the ellipse preview needs the start
        // point of the circle tool.
        if (GetGhostPositions().empty())
            RenderGhostPositionList();
        break;
    default:
        break;
    }
}

void PatternEditor::RenderMoveReadOut(PATTERN_EDIT_MODE mode)
{
    if (!IsOnPointOrLineMove() && !IsOnShapeMove() && !IsOnTransformPrintTextureShapeMove())
        return;
    Shape2D* ghost = GetPickedGhostShape2D();
    Shape2D* picked = GetPickedShape();
    if (!ghost || !picked || IsExtrudeLineLengthDisplayed())
        return;
    if (mode != TRANSFORM_SHAPE && mode != TRANSFORM_PRINT_TEXTURE)
        return;
    // How far the shape has been moved: from its centre to its ghost's.
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    const vec2 from = picked->GetCenter();
    const vec2 to = ghost->GetCenter();
    DrawGuideLine(from, to, ColorRgb(theme->PatternEditorColor),
                  ColorRgb(theme->Translation_Ghost_Color));
    const QByteArray text =
        LengthLabel((to - from).norm(), Library::GetInstance()->GetDecimalForUnit());
    glPushAttrib(GL_CURRENT_BIT);
    TS_Gothic10Text.Render((from + to) * 0.5f, text.constData());
    glPopAttrib();
}

void PatternEditor::RenderInnerDartGhost()
{
    const std::vector<vec2>& positions = GetGhostPositions();
    if (positions.empty()) {
        RenderGhostPositionList();
        return;
    }
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT);
    const vec3 colour = ColorRgb(theme->DartColor);
    glColor3f(colour.x, colour.y, colour.z);
    glLineWidth(theme->m_Ghost2DLineWidth);
    glBegin(GL_LINE_LOOP);
    for (const vec2& p : positions)
        glVertex2f(p.x, p.y);
    glEnd();
    glPopAttrib();
}

void PatternEditor::RenderGhostPositionsOnCreate(int count, const vec2& step)
{
    tsAssert(count >= 0, __FILE__, __LINE__);
    const std::vector<vec2>& positions = GetGhostPositions();
    const PATTERN_EDIT_MODE mode = GetMainMode();
    if (count > 0 && !positions.empty()) {
        Shape2D shape;
        shape.Create(positions, nullptr, true, false, true);
        RenderMultipleShape2DOnCreate(count, step, shape, mode == CREATE_RECTANGLE_PATTERN);
    } else if (mode == CREATE_INNER_RECTANGLE) {
        RenderGhostPositionList();
    }
}

void PatternEditor::RenderMultipleShape2DOnCreate(int count, const vec2& step, Shape2D& shape,
                                                  bool isPattern)
{
    if (count < 1)
        return;
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    const vec3 colour = ColorRgb(isPattern ? theme->PatternColor : theme->InternalShapeColor);
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_ENABLE_BIT);
    for (int i = 0; i < count; ++i) {
        glPushMatrix();
        MultiplyGLMatrix2D(shape.GetLtoW());
        glTranslatef(float(i) * step.x, float(i) * step.y, 0.0f);
        shape.DrawElement(colour, 1.0f, kCreationOutlineFlags, false, false, false);
        if (i > 0) {
            // The link from the copy before to this one.
            glPushAttrib(GL_ENABLE_BIT);
            glEnable(GL_LINE_STIPPLE);
            glLineStipple(kFrameStippleFactor, kFrameStipplePattern);
            glColor3f(colour.x, colour.y, colour.z);
            glBegin(GL_LINES);
            glVertex2f(-step.x, -step.y);
            glVertex2f(0.0f, 0.0f);
            glEnd();
            glPopAttrib();
            glPointSize(kLinkPointPixels);
            glBegin(GL_POINTS);
            glVertex2f(-step.x, -step.y);
            glVertex2f(0.0f, 0.0f);
            glEnd();
        }
        glPopMatrix();
    }
    glPopAttrib();
}

void PatternEditor::RenderCopiedData(bool screenCapture, bool showUVGuide, int decimals)
{
    RenderAxisGuideline(false);
    PatternList& copied = GetCopiedPatternList();
    const int count = GetPasteCopyCount();
    if (copied.empty() || count <= 0)
        return;
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    Camera* camera = GetCamera();
    const vec2 offset = GetPasteOffset();
    const bool mirrored = IsMirroredPaste() || IsSymmetricPaste();
    const vec2 centre = copied.GetCenter();
    const vec2 anchor = copied.GetCenterForPatternPaste();
    const int renderMode = IsSymmetricPaste() && IsCurrentModePaste()
                               ? kSymmetricPastePatternRenderMode
                               : kPastePreviewRenderMode;
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_ENABLE_BIT);
    for (int k = 1; k <= count; ++k) {
        const vec2 position = offset * float(k);
        glPushMatrix();
        if (mirrored) {
            glTranslatef(position.x + centre.x, position.y + centre.y, 0.0f);
            glScalef(-1.0f, 1.0f, 1.0f);
            glTranslatef(-centre.x, -centre.y, 0.0f);
        } else {
            glTranslatef(position.x, position.y, 0.0f);
        }
        copied.Render(kPastePreviewStyle, false, RenderMode(renderMode), camera, screenCapture,
                      showUVGuide);
        glPopMatrix();
        if (IsGhostFromOthersData())
            continue;
        // The guide from the copy before to this one.
        const vec2 from = anchor + offset * float(k - 1);
        const vec2 to = anchor + position;
        DrawGuideLine(from, to, ColorRgb(theme->PatternEditorColor),
                      ColorRgb(k == 1 ? theme->Translation_Ghost_Color : theme->Guide_Line_Color));
        glPointSize(kLinkPointPixels);
        glBegin(GL_POINTS);
        glVertex2f(from.x, from.y);
        glVertex2f(to.x, to.y);
        glEnd();
        if (k == 1) {
            const QByteArray text = LengthLabel(offset.norm(), decimals);
            TS_Gothic10Text.Render(anchor + offset * 0.5f, text.constData());
        }
    }
    glPopAttrib();
}

void PatternEditor::RenderEditHint()
{
    View2DBase* view = GetView2DOfMainFrame();
    if (view && view->IsAutoSaved())
        return;
    auto* tool = view ? dynamic_cast<PatternWindowGhostBase*>(view->GetCurrentAction()) : nullptr;
    const vec2 pointer = tool ? tool->GetCurrentMovingPoint() : vec2(0.0f, 0.0f);
    const vec2 position = HintPosition(GetCamera(), pointer, kHintPlacementC);
    if (IsPivotHovered() && !IsPivotDragging() && DoesShowBoundingRectangle())
        DrawHint(TS_Gothic10Text, position, QObject::tr("Double-click to activate Pivot."));
}

void PatternEditor::RenderQT(QPainter* painter, int width, int height)
{
    Camera* camera = GetCamera();
    if (!painter || !camera)
        return;
    camera->SetWindowSize(0, 0, width, height);
    const float halfWidth = camera->GetHalfWidth();
    camera->SetOrthographicProjection(
        halfWidth, width > 0 ? halfWidth * float(height) / float(width) : halfWidth);
    const int w = int(camera->GetHalfWidth());
    const int h = int(camera->GetHalfHeight());
    painter->setWindow(-w, h, 2 * w, -2 * h);
    const mat4& view = camera->GetMatrix();
    painter->translate(double(view[12]), double(view[13]));
    QPen pen(Qt::SolidLine);
    pen.setWidth(1);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::SolidPattern);
    const PATTERN_EDIT_MODE mode = GetMainMode();
    const bool textureVariant = mode == EDIT_TEXTURE || mode == CREATE_RECTANGLE_TEXTURE ||
                                mode == EDIT_SEAMLINE || mode == EDIT_GRAINLINE ||
                                mode == TRANSFORM_PRINT_TEXTURE;
    const unsigned flags = GetPatternShowFlag();
    patternList.RenderQT(
        painter, (flags & 0x1u) != 0, (flags & 0x2u) != 0, true,
        RenderMode(textureVariant ? kPainterTextureVariant : kPainterPlainVariant));
}

void PatternEditor::RenderGeometryOnly(int mode)
{
    for (std::size_t i = 0; i < patternList.size(); ++i) {
        glLoadName(GLuint(i));
        if (Pattern* pattern = patternList[i])
            pattern->RenderGeometryOnly(mode);
    }
}

FabricShape2D* PatternEditor::GetPickedFabricShape() const
{
    Shape2D* picked = GetPickedShape();
    if (!picked)
        return nullptr;
    for (Pattern* pattern : patternList) {
        if (!pattern)
            continue;
        if (pattern == picked)
            return pattern;
        // A graphic of a garment pattern is a target of its own.
        const PrintTextureList& graphics = pattern->GetPrintTextureList();
        if (std::find(graphics.begin(), graphics.end(), picked) != graphics.end())
            return static_cast<PrintTexture*>(picked);
        const std::vector<Shape2D*> inner = pattern->GetInnerShapeList();
        if (std::find(inner.begin(), inner.end(), picked) != inner.end())
            return pattern;
    }
    return nullptr;
}

Shape2D* PatternEditor::GetPickedGhostShape2D() const
{
    const Shape2DList& ghosts = GetGhostShapeList();
    const int index = GetPickedGhostShapeIndex();
    if (ghosts.empty() || index < 0 || index >= int(ghosts.size()))
        return nullptr;
    return ghosts[std::size_t(index)];
}

} // namespace Tessaline
