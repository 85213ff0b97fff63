// Drawing a pattern in the 2D pattern window: the fill, the simulation mesh as lines, the
// outline in the look of the pattern's state, the outer seam allowance and pattern symbol
// layers, the inner shapes and the name; and the outline on a painter.
#include "pattern/Pattern.h"

#include "core/gl/ColorRgb.h"
#include "core/gl/GLDrawingPrimitives.h"
#include "core/gl/Text.h"
#include "editor/PatternEditor.h"
#include "fabric/Fabric.h"
#include "geometry2d/Line.h"
#include "material/FaceMaterial.h"
#include "material/MaterialFaceType.h"
#include "registry/Library.h"
#include "scene/LinkedPrimitive.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickParametricLineList.h"
#include "theme/ColorAndStyle.h"

#include <GL/glew.h>

#include <QtGui/QColor>
#include <QtGui/QPainter>

#include <algorithm>
#include <iterator>

namespace Tessaline {

namespace {

// Pattern-window modes this drawing tells apart.
constexpr int kTextureEditWindowMode = 40;
// Render modes this drawing passes or tests.
constexpr int kPlainRenderMode = 0;
constexpr int kInnerShapeSelectRenderMode = 4;
constexpr int kSeamTapingRenderMode = 9;
constexpr int kMeshEditRenderMode = 10;
constexpr int kSelectingInnerShapeRenderMode = 26;
// The flag added to the inner shapes' flags in render mode 4, and to the outline's when its
// fabric is highlighted.
constexpr int kKeepColourFlag = 1 << 19;
constexpr int kFabricHighlightFlag = 1 << 5;

// Fixed colours of the mesh lines by render mode, and of the plain outline.
const vec3 kMeshEditWireColour(0.851f, 0.804f, 0.824f);
const vec3 kSeamTapingWireColour(0.643f, 0.808f, 0.69f);
const vec3 kMeshWireGrey(0.4f, 0.4f, 0.4f);
const vec3 kOutlineBlack(0.0f, 0.0f, 0.0f);
const vec3 kTextureEditSelectedOutline(1.0f, 1.0f, 0.0f);

// Editor modes of the brushes.
constexpr int kBrushEditModes[] = {57, 58};

// Editor modes of the symbol tools, in which the symbols' stretches are drawn too.
constexpr int kSymbolEditModes[] = {67, 73};

// Editor modes in which a selected inner shape draws its pattern's outline as selecting.
constexpr int kInnerShapeEditModes[] = {3, 4, 5, 10, 19, 22};

const PatternEditor* CurrentPatternEditor()
{
    return Library::HasInstance() ? Library::GetInstance()->GetPatternEditor() : nullptr;
}

int CurrentEditorMode()
{
    const PatternEditor* editor = CurrentPatternEditor();
    return editor ? int(editor->GetMainMode()) : int(EDIT_MODE_UNKNOWN);
}

bool IsBrushEditorMode(int mode)
{
    return std::find(std::begin(kBrushEditModes), std::end(kBrushEditModes), mode) !=
           std::end(kBrushEditModes);
}

bool TextureModeIn2D()
{
    return Library::HasInstance() && Library::GetInstance()->IsTextureModeIn2D();
}

void SetLitFillColours(const vec4& ambient, const vec4& diffuse)
{
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, &ambient.x);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, &diffuse.x);
}

void BeginLitFill()
{
    glEnable(GL_LIGHTING);
    glNormal3f(0.0f, 0.0f, 1.0f);
    glPolygonMode(GL_FRONT, GL_FILL);
}

} // namespace

void Pattern::Render(int flags, bool showSync, RenderMode mode, Camera* camera)
{
    Render(flags, showSync, mode, camera, nullptr);
}

void Pattern::Render(int flags, bool showSync, RenderMode mode, Camera* /*camera*/,
                     const GradingRuleTable* table)
{
    if (!IsVisible())
        return;
    glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT | GL_POLYGON_BIT | GL_LIGHTING_BIT |
                 GL_ENABLE_BIT | GL_TEXTURE_BIT);
    if (flags & (kRenderFill | kRenderWhiteFill))
        RenderFill(flags, showSync);
    glPopAttrib();

    glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT | GL_POLYGON_BIT | GL_ENABLE_BIT |
                 GL_TEXTURE_BIT);
    if (flags & kRenderMeshWireframe)
        RenderMeshWireframe(mode.GetMode());
    if (flags & kRenderOutline)
        RenderOutline(flags, mode, table);
    if (flags & kRenderOuterSeamAllowance)
        RenderOuterSeamAllowanceLayer();
    if (flags & kRenderMemosAndSymbols)
        RenderPatternSymbolLayer();
    if (flags & kRenderInnerShapes)
        RenderInnerShapes(flags, mode, table);
    glPopAttrib();
}

void Pattern::RenderFill(int flags, bool showSync)
{
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    const std::shared_ptr<Fabric> fabric = GetFabric();
    FaceMaterial* material = fabric ? fabric->GetMaterial(MATERIAL_FACE_FRONT) : nullptr;
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);
    if (flags & kRenderWhiteFill) {
        BeginLitFill();
        const vec4 white(1.0f, 1.0f, 1.0f, 1.0f);
        SetLitFillColours(white, white);
    } else if (!(flags & kRenderTexturedFill)) {
        // The plain fill. The synchronisation colour belongs to a pattern connected to its
        // 3D cloth; a pattern holds no cloth connection yet, so it takes the other colour.
        (void)showSync;
        glDisable(GL_LIGHTING);
        const vec4& colour = theme->PatternNonSyncColor;
        glColor4f(colour.x, colour.y, colour.z, colour.w);
    } else {
        BeginLitFill();
        if (material) {
            const vec4& base = material->GetBaseColor();
            vec4 ambient(base.x, base.y, base.z, 1.0f);
            vec4 diffuse = base;
            const bool faded = !TextureModeIn2D() &&
                               CurrentEditorMode() == kTextureEditWindowMode &&
                               !fabric->IsUsingPatternSelected();
            if (faded)
                ambient.w = diffuse.w = theme->TextureEdit_Pattern_Transparency;
            SetLitFillColours(ambient, diffuse);
        }
    }
    RenderMeshTriangles(GL_TRIANGLES);
}

void Pattern::RenderMeshTriangles(unsigned int primitive) const
{
    const unsigned int triangles = GetTriangleCount2D();
    const unsigned int* corners = GetTriangleToVertexIndex2D();
    const vec2* positions = GetPosition2DArray();
    if (triangles == 0 || !corners || !positions)
        return;
    const unsigned int vertices = GetVertexCount2D();
    glBegin(primitive);
    for (unsigned int i = 0; i < 3 * triangles; ++i) {
        if (corners[i] < vertices)
            glVertex2f(positions[corners[i]].x, positions[corners[i]].y);
    }
    glEnd();
}

void Pattern::RenderMeshWireframe(int mode)
{
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    const bool brush = IsBrushEditorMode(CurrentEditorMode());
    vec3 colour = kMeshWireGrey;
    if (mode == kMeshEditRenderMode)
        colour = kMeshEditWireColour;
    else if (mode == kSeamTapingRenderMode)
        colour = kSeamTapingWireColour;
    else if (brush)
        colour = ColorRgb(theme->Steam_2D_Pattern_Display_Color);
    glLineWidth(1.0f);
    glColor3f(colour.x, colour.y, colour.z);
    if (brush) {
        // The brushes paint on a filled mesh whose edges show in the mesh colour.
        glPolygonMode(GL_FRONT, GL_FILL);
        RenderMeshTriangles(GL_TRIANGLES);
        const vec3 edges = ColorRgb(theme->Steam_2D_Mesh_Display_Color);
        glColor3f(edges.x, edges.y, edges.z);
    }
    glPolygonMode(GL_FRONT, GL_LINE);
    RenderMeshTriangles(GL_TRIANGLES);
}

void Pattern::RenderOutline(int flags, const RenderMode& mode, const GradingRuleTable* table)
{
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    const std::shared_ptr<Fabric> fabric = GetFabric();
    const int editorMode = CurrentEditorMode();
    if (fabric && fabric->IsSelected()) {
        Shape2D::Render(RenderMode(kPlainRenderMode), flags | kFabricHighlightFlag,
                        ColorRgb(theme->Fabric_Highlight_Color), table);
        return;
    }
    if (fabric && editorMode == kTextureEditWindowMode && IsSelected()) {
        Shape2D::Render(mode, flags, kTextureEditSelectedOutline, table);
        return;
    }
    if (fabric && editorMode == kTextureEditWindowMode && fabric->IsUsingPatternSelected()) {
        Shape2D::Render(mode, flags | kKeepColourFlag, ColorRgb(theme->Fabric_Highlight_Color),
                        table);
        return;
    }
    bool innerShapeSelected = false;
    for (Shape2D* inner : GetInnerShapeList())
        innerShapeSelected = innerShapeSelected || (inner && inner->IsSelected());
    const bool innerEditMode =
        std::find(std::begin(kInnerShapeEditModes), std::end(kInnerShapeEditModes), editorMode) !=
        std::end(kInnerShapeEditModes);
    if (innerShapeSelected && innerEditMode) {
        Shape2D::Render(RenderMode(kSelectingInnerShapeRenderMode), flags,
                        ColorRgb(theme->SelectingColor), table);
        return;
    }
    Shape2D::Render(mode, flags, kOutlineBlack, table);
}

void Pattern::RenderOuterSeamAllowanceLayer()
{
    GetOuterSeamAllowanceList().RenderLineWithOrder(true, true);
}

void Pattern::RenderPatternSymbolLayer()
{
    const int editorMode = CurrentEditorMode();
    const bool emphasised = std::find(std::begin(kSymbolEditModes), std::end(kSymbolEditModes),
                                      editorMode) != std::end(kSymbolEditModes);
    const auto renderSymbols = [emphasised](const Shape2D& shape) {
        ThickParametricLineList symbols;
        shape.GetThickParametricLineList(symbols, ThickParametricLine::THICK_LINE_INSTRUCTION_LINE);
        symbols.RenderLine(ThickParametricLine::THICK_LINE_INSTRUCTION_LINE, true, emphasised);
    };
    renderSymbols(*this);
    for (const Shape2D* inner : GetInnerShapeList()) {
        if (inner)
            renderSymbols(*inner);
    }
}

void Pattern::RenderInnerShapes(int flags, const RenderMode& mode, const GradingRuleTable* table)
{
    const int innerFlags =
        mode.GetMode() == kInnerShapeSelectRenderMode ? flags | kKeepColourFlag : flags;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    MultiplyGLMatrix2D(GetMatrix());
    for (Shape2D* inner : GetInnerShapeList()) {
        if (inner)
            inner->Render(mode, innerFlags, inner->GetDrawColor(), table);
    }
    glPopMatrix();
}

void Pattern::RenderGeometryOnly(int flags)
{
    if (IsTrimPattern())
        return;
    glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT | GL_POLYGON_BIT | GL_ENABLE_BIT |
                 GL_TEXTURE_BIT);
    if (flags & kRenderMeshWireframe) {
        glPolygonMode(GL_FRONT, GL_LINE);
        glLineWidth(1.0f);
        RenderMeshTriangles(GL_TRIANGLES);
    }
    Shape2D::Render(RenderMode(kPlainRenderMode), flags, kOutlineBlack, nullptr);
    glPopAttrib();
}

void Pattern::RenderQT(QPainter* painter, bool, bool, bool showSync, RenderMode mode)
{
    if (!IsVisible() || !painter)
        return;
    // The synchronised colour (0, 0, 76, 51) needs a cloth connection, which a pattern does
    // not hold yet.
    (void)showSync;
    const QColor fill(76, 0, 0, 51);
    painter->save();
    painter->setBrush(fill);
    Shape2D::RenderQT(painter, mode);
    painter->restore();
}

void Pattern::RenderInstancePan()
{
    const Pattern* next = GetNextNode<Pattern>();
    if (!next || next == this)
        return;
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    RenderPan(*next, theme->Instance_Outline_Thickness, theme->Instance_Outline_Color,
              LinkedPrimitive::GetSymmetry(this, true) == nullptr, theme->Instance_Line_Thickness,
              theme->Instance_Line_Color);
}

void Pattern::RenderSymmetricPan()
{
    const Pattern* other = LinkedPrimitive::GetSymmetry(this, true);
    if (!other)
        return;
    // The sewn-symmetrically look belongs to patterns that record symmetric sewing, which a
    // pattern does not yet.
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    RenderPan(*other, theme->Symmetric_Outline_Thickness, theme->Symmetric_Outline_Color, true,
              theme->Symmetric_Line_Thickness, theme->SymmetricLineColor);
}

void Pattern::RenderPan(const Pattern& other, float outlineWidth, const vec4& outlineColour,
                        bool drawOutline, float linkWidth, const vec4& linkColour)
{
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT);
    if (drawOutline) {
        glLineWidth(outlineWidth);
        glColor4f(outlineColour.x, outlineColour.y, outlineColour.z, outlineColour.w);
        const mat3 toWorld = GetLtoW();
        for (Line* line : GetLineList())
            line->RenderLine(toWorld);
    }
    const auto centre = [](const BoundingRectangle& box) { return (box.min + box.max) * 0.5f; };
    const vec2 from = centre(other.GetBoundingRectangle());
    const vec2 to = centre(GetBoundingRectangle());
    glLineWidth(linkWidth);
    glColor4f(linkColour.x, linkColour.y, linkColour.z, linkColour.w);
    glBegin(GL_LINES);
    glVertex2f(from.x, from.y);
    glVertex2f(to.x, to.y);
    glEnd();
    glPopAttrib();
}

void Pattern::DisplayPatternName()
{
    const QByteArray name = GetName().toUtf8();
    const BoundingRectangle& box = GetBoundingRectangle();
    vec2 position = (box.min + box.max) * 0.5f;
    position.x -= 7.5f * float(GetName().size());
    glPushAttrib(GL_CURRENT_BIT);
    glColor3f(0.0f, 0.0f, 0.0f);
    TS_Gothic15Text.Render(position, name.constData());
    glPopAttrib();
}

void Pattern::SetFontSizeForPatternName(unsigned int size)
{
    TS_Gothic15Text.SetFontSize(size);
}

void Pattern::SetFontSizeForLineLength(unsigned int size)
{
    TS_Gothic10Text.SetFontSize(size);
}

} // namespace Tessaline
