// A pattern drawn into a frame buffer as the pattern window draws it, and read back: the
// fill, the mesh lines, the outline in the look of the pattern's state, the inner shapes and
// a topstitch line over them take the theme's colours. The whole frame is also written to
// the build tree as a picture.
#include "support/GLColourAssertions.h"
#include "support/FramePicture.h"
#include "support/EditorTestFrame.h"
#include "support/GLFramebufferFixture.h"

#include "core/gl/Text.h"
#include "editor/PatternEditor.h"
#include "fabric/Fabric.h"
#include "geometry2d/DisplayState2D.h"
#include "material/FaceMaterial.h"
#include "material/MaterialFaceType.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "sewingstyle/InstructionLine.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickParametricLineList.h"
#include "sewingstyle/ThickRegionProperty.h"
#include "theme/ColorAndStyle.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

using QorTestSupport::GLStateSnapshot;
using QorTestSupport::HasColour;
using QorTestSupport::Rgb;
using QorTestSupport::Rgba8;
using QorTestSupport::WriteFramePicture;
using namespace Tessaline;

namespace {

// The outline bit is also the shape's line bit (the inner-shape bit is the other one).
constexpr int kLinesAndPoints = DisplayState2D::kDrawLinesToo | DisplayState2D::kDrawPoints;
static_assert(Pattern::kRenderOutline == DisplayState2D::kDrawLinesToo, "outline bit");
static_assert(Pattern::kRenderInnerShapes == DisplayState2D::kDrawLines, "inner shape bit");
constexpr int kOutlineAndFill = Pattern::kRenderOutline | Pattern::kRenderFill | kLinesAndPoints;

// A square pattern from 20.5 to 100.5 (edges on pixel centres) meshed as two triangles
// split along the diagonal from (20.5, 20.5) to (100.5, 100.5).
std::unique_ptr<Pattern> MakeSquarePattern()
{
    auto pattern = std::make_unique<Pattern>();
    pattern->Shape2D::Create({{20.5f, 20.5f}, {100.5f, 20.5f}, {100.5f, 100.5f}, {20.5f, 100.5f}},
                             nullptr, true, false, false);
    pattern->UpdateLengthParam(false);
    pattern->UpdateIndex();
    vec2* positions =
        new vec2[4]{{20.5f, 20.5f}, {100.5f, 20.5f}, {100.5f, 100.5f}, {20.5f, 100.5f}};
    unsigned int* triangles = new unsigned int[6]{0, 1, 2, 0, 2, 3};
    static_cast<Mesh2D&>(*pattern) = Mesh2D(4, positions, 2, triangles);
    return pattern;
}

} // namespace

struct PatternRender2DGLTest : QorTestSupport::GLFramebufferTest {
    void TearDown() override
    {
        Library::GetInstance()->GetRoot().DetachAllChildren();
        Library::GetInstance()->SetMainFrameBase(nullptr);
        Library::DestroyInstance();
        QorTestSupport::GLFramebufferTest::TearDown();
    }
    std::vector<Rgba8> Draw(Pattern& pattern, int flags, int mode = 0)
    {
        Clear();
        pattern.Render(flags, false, RenderMode(mode), nullptr);
        return ReadPixels();
    }
    void AddEditor(PATTERN_EDIT_MODE mode)
    {
        // The editor's mode is the mode of the 2D view's tool.
        Library::GetInstance()->SetMainFrameBase(&m_Frame);
        m_Frame.view2D.SetMode(mode, false, false);
        m_Editor.SetMainMode(mode);
        Library::GetInstance()->GetRoot().AddChild(&m_Editor);
    }

    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    QorTestSupport::EditorTestMainFrame m_Frame;
    PatternEditor m_Editor;
};

TEST_F(PatternRender2DGLTest, PatternWithTopstitchShowsThemeColours)
{
    auto pattern = MakeSquarePattern();
    // A topstitch along the bottom edge from x 40.5 to 80.5, and one up the right edge.
    ThickParametricLine stitch;
    stitch.Create(pattern.get(), pattern->GetLineList()[0], pattern->GetLineList()[0], 0.25f, 0.75f,
                  true);
    stitch.SetThickLineType(ThickParametricLine::THICK_LINE_STITCH);

    Clear();
    const GLStateSnapshot before = GLStateSnapshot::Take();
    pattern->Render(kOutlineAndFill | Pattern::kRenderMeshWireframe |
                        Pattern::kRenderOuterSeamAllowance | Pattern::kRenderMemosAndSymbols,
                    true, RenderMode(0), nullptr);
    stitch.RenderLine(true, true);
    QorTestSupport::ExpectSameGLState(before, GLStateSnapshot::Take());
    const auto pixels = ReadPixels();
    WriteFramePicture(pixels, kSize, "PatternRender2DFrame.png");

    // The plain fill inside (no blending here: the colour itself), the mesh diagonal in
    // grey, the outline in the pattern colour, and the topstitch over the outline.
    EXPECT_TRUE(HasColour(PixelAt(pixels, 80, 40), Rgb(theme->PatternNonSyncColor)));
    EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 60), vec3(0.4f, 0.4f, 0.4f)));
    EXPECT_TRUE(HasColour(PixelAt(pixels, 20, 60), Rgb(theme->PatternColor)));
    EXPECT_TRUE(HasColour(PixelAt(pixels, 30, 20), Rgb(theme->PatternColor)));
    EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 20), Rgb(theme->Topstitch_Normal_Line_Color)));
    // The topstitch is as wide as the theme says; its ends are points in its point colour.
    EXPECT_EQ(CountCovered(pixels, 60, 10, 61, 19), 0);
    EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 21), Rgb(theme->Topstitch_Normal_Line_Color)));
    EXPECT_TRUE(HasColour(PixelAt(pixels, 40, 18), Rgb(theme->Topstitch_Normal_Point_Color)));
    EXPECT_TRUE(HasColour(PixelAt(pixels, 80, 18), Rgb(theme->Topstitch_Normal_Point_Color)));
    // Nothing outside the pattern.
    EXPECT_TRUE(PixelAt(pixels, 10, 60).IsBlack());
    EXPECT_TRUE(PixelAt(pixels, 110, 110).IsBlack());
}

TEST_F(PatternRender2DGLTest, AllowanceAndSymbolLayersShowTheirThemeColours)
{
    auto pattern = MakeSquarePattern();
    // A 10 mm allowance on every outline line, joined by cross corners.
    std::vector<std::unique_ptr<ThickParametricLine>> allowance;
    for (Line* line : pattern->GetLineList()) {
        allowance.push_back(std::make_unique<ThickParametricLine>());
        ThickParametricLine& a = *allowance.back();
        a.Create(pattern.get(), line, line, 0.0f, 1.0f, true);
        a.SetThickLineType(ThickParametricLine::THICK_LINE_OUTER_SEAM_ALLOWANCE);
        a.SetRealOuterSeamAllowanceType();
        a.CreateRegion(new ThickRegionProperty(-10.0f), -10.0f, false);
        pattern->GetOuterSeamAllowanceList().push_back(&a);
    }
    pattern->GetOuterSeamAllowanceList().UpdateOuterSeamLineListAndRegion(false);
    // A shrink mark along the middle half of the top edge.
    ThickParametricLine stretch;
    stretch.Create(pattern.get(), pattern->GetLineList()[2], pattern->GetLineList()[2], 0.25f,
                   0.75f, true);
    InstructionLine symbol(&stretch);
    symbol.SetInstructionLineType(INSTRUCTION_LINE_SHRINK);
    symbol.UpdateInstructionLineAndRegion();
    pattern->InsertThickParametricLineList(&symbol,
                                           ThickParametricLine::THICK_LINE_INSTRUCTION_LINE);
    // An inner shape with a directional mark along the middle of its bottom edge.
    Shape2D* inner = new Shape2D({{40.5f, 40.5f}, {80.5f, 40.5f}, {80.5f, 80.5f}, {40.5f, 80.5f}},
                                 nullptr, true, false, false);
    inner->UpdateLengthParam(false);
    inner->UpdateIndex();
    pattern->AddChild(inner);
    inner->SetParentPattern(pattern.get());
    ThickParametricLine innerStretch;
    innerStretch.Create(inner, inner->GetLineList()[0], inner->GetLineList()[0], 0.25f, 0.75f,
                        true);
    InstructionLine innerSymbol(&innerStretch);
    innerSymbol.SetInstructionLineType(INSTRUCTION_LINE_DIRECTIONAL_START);
    innerSymbol.UpdateInstructionLineAndRegion();
    inner->InsertThickParametricLineList(&innerSymbol,
                                         ThickParametricLine::THICK_LINE_INSTRUCTION_LINE);

    // Blended as in the pattern window, so that the allowance lines' own stretches (alpha 0)
    // stay invisible over the outline.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const int layers = Pattern::kRenderOutline | kLinesAndPoints | Pattern::kRenderFill |
                       Pattern::kRenderOuterSeamAllowance | Pattern::kRenderMemosAndSymbols;
    Clear();
    const GLStateSnapshot before = GLStateSnapshot::Take();
    pattern->Render(layers, false, RenderMode(0), nullptr);
    QorTestSupport::ExpectSameGLState(before, GLStateSnapshot::Take());
    auto pixels = ReadPixels();
    WriteFramePicture(pixels, kSize, "PatternRender2DAllowanceFrame.png");

    // The allowance's cut line runs 10 mm outside every edge, through the crossed corners.
    const vec3 allowanceGrey = Rgb(theme->Seam_Allowance_Outline_Color);
    for (const auto& xy :
         {std::pair<int, int>{60, 10}, {110, 60}, {60, 110}, {10, 60}, {10, 10}, {110, 110}})
        EXPECT_TRUE(HasColour(PixelAt(pixels, xy.first, xy.second), allowanceGrey))
            << xy.first << ", " << xy.second;
    // Between the cut line and the outline the band stays empty; the outline shows.
    EXPECT_TRUE(PixelAt(pixels, 60, 15).IsBlack());
    EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 20), Rgb(theme->PatternColor)));
    EXPECT_TRUE(HasColour(PixelAt(pixels, 20, 60), Rgb(theme->PatternColor)));
    // The symbol's strip runs 10 mm inside the top edge over the symbol's stretch only; the
    // stretch itself is not drawn outside the symbol tools.
    const vec3 symbolBlue = Rgb(theme->Pattern_Symbol_Line_Color);
    EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 90), symbolBlue));
    EXPECT_TRUE(HasColour(PixelAt(pixels, 45, 90), symbolBlue));
    EXPECT_FALSE(HasColour(PixelAt(pixels, 30, 90), symbolBlue));
    EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 100), Rgb(theme->PatternColor)));
    // The inner shape's symbols are drawn too (the shape's own lines are another layer).
    EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 50), symbolBlue));
    EXPECT_FALSE(HasColour(PixelAt(pixels, 60, 40), symbolBlue));
    // Nothing past the allowance.
    EXPECT_TRUE(PixelAt(pixels, 5, 60).IsBlack());
    EXPECT_TRUE(PixelAt(pixels, 120, 120).IsBlack());

    // In the symbol tools the stretch shows over the outline in the symbol colour.
    AddEditor(PATTERN_EDIT_MODE(67));
    pixels = Draw(*pattern, layers);
    EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 100), symbolBlue));
    EXPECT_TRUE(HasColour(PixelAt(pixels, 30, 100), Rgb(theme->PatternColor)));
    Library::GetInstance()->GetRoot().DetachAllChildren();

    // Each layer has its own switch.
    Clear();
    pattern->Render(Pattern::kRenderOutline | kLinesAndPoints, false, RenderMode(0), nullptr);
    pixels = ReadPixels();
    EXPECT_TRUE(PixelAt(pixels, 60, 10).IsBlack());
    EXPECT_TRUE(PixelAt(pixels, 60, 90).IsBlack());
    EXPECT_TRUE(PixelAt(pixels, 60, 50).IsBlack());
    glDisable(GL_BLEND);
    pattern->GetOuterSeamAllowanceList().clear();
    pattern->SetThickParametricLineList(ThickParametricLineList(),
                                        ThickParametricLine::THICK_LINE_INSTRUCTION_LINE);
    inner->SetThickParametricLineList(ThickParametricLineList(),
                                      ThickParametricLine::THICK_LINE_INSTRUCTION_LINE);
    pattern->DetachAllChildren();
    delete inner;
}

TEST_F(PatternRender2DGLTest, FlagsSwitchTheLayers)
{
    auto pattern = MakeSquarePattern();
    // Outline only: no fill and no mesh lines.
    auto pixels = Draw(*pattern, Pattern::kRenderOutline | kLinesAndPoints);
    EXPECT_TRUE(HasColour(PixelAt(pixels, 20, 60), Rgb(theme->PatternColor)));
    EXPECT_TRUE(PixelAt(pixels, 80, 40).IsBlack());
    EXPECT_TRUE(PixelAt(pixels, 60, 60).IsBlack());
    // Fill only: no outline.
    pixels = Draw(*pattern, Pattern::kRenderFill);
    EXPECT_TRUE(HasColour(PixelAt(pixels, 80, 40), Rgb(theme->PatternNonSyncColor)));
    EXPECT_EQ(CountCovered(pixels), 80 * 80);
    // Mesh lines only.
    pixels = Draw(*pattern, Pattern::kRenderMeshWireframe);
    EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 60), vec3(0.4f, 0.4f, 0.4f)));
    EXPECT_TRUE(PixelAt(pixels, 80, 40).IsBlack());
    // The mesh lines of the mesh-editing and seam-taping render modes.
    EXPECT_TRUE(HasColour(PixelAt(Draw(*pattern, Pattern::kRenderMeshWireframe, 10), 60, 60),
                          vec3(0.851f, 0.804f, 0.824f)));
    EXPECT_TRUE(HasColour(PixelAt(Draw(*pattern, Pattern::kRenderMeshWireframe, 9), 60, 60),
                          vec3(0.643f, 0.808f, 0.69f)));
    // In a brush mode the mesh is filled in the steam colour under edges in the mesh
    // colour.
    AddEditor(BRUSH);
    pixels = Draw(*pattern, Pattern::kRenderMeshWireframe);
    EXPECT_TRUE(HasColour(PixelAt(pixels, 80, 40), Rgb(theme->Steam_2D_Pattern_Display_Color)));
    EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 60), Rgb(theme->Steam_2D_Mesh_Display_Color)));
    Library::GetInstance()->GetRoot().DetachAllChildren();
    // A hidden pattern draws nothing.
    pattern->SetVisible(false);
    EXPECT_EQ(CountCovered(Draw(*pattern, kOutlineAndFill | Pattern::kRenderMeshWireframe)), 0);
}

TEST_F(PatternRender2DGLTest, WhiteFillIsLitAndWinsOverTheMaterialFill)
{
    auto pattern = MakeSquarePattern();
    // A light from the viewer, as the 2D window has.
    glEnable(GL_LIGHT0);
    const GLStateSnapshot before = GLStateSnapshot::Take();
    const auto pixels = Draw(*pattern, Pattern::kRenderWhiteFill | Pattern::kRenderFill |
                                           Pattern::kRenderTexturedFill);
    QorTestSupport::ExpectSameGLState(before, GLStateSnapshot::Take());
    EXPECT_TRUE(HasColour(PixelAt(pixels, 80, 40), vec3(1.0f, 1.0f, 1.0f)));
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    glDisable(GL_LIGHT0);
}

TEST_F(PatternRender2DGLTest, OutlineLookFollowsThePatternState)
{
    auto pattern = MakeSquarePattern();
    // The fabric is selected: the outline in the fabric highlight colour.
    auto fabric = std::make_shared<Fabric>();
    pattern->SetFabricWithoutUpdate(fabric);
    fabric->Element::Select();
    auto pixels = Draw(*pattern, Pattern::kRenderOutline | kLinesAndPoints);
    EXPECT_TRUE(HasColour(PixelAt(pixels, 20, 60), Rgb(theme->Fabric_Highlight_Color)));
    fabric->Element::Unselect();
    EXPECT_TRUE(
        HasColour(PixelAt(Draw(*pattern, Pattern::kRenderOutline | kLinesAndPoints), 20, 60),
                  Rgb(theme->PatternColor)));

    // A selected inner shape in an inner-shape editing mode: the outline as selecting; the
    // inner shape draws itself with the inner-shape bit only.
    Shape2D* inner = new Shape2D({{40.5f, 40.5f}, {80.5f, 40.5f}, {80.5f, 80.5f}, {40.5f, 80.5f}},
                                 nullptr, true, false, false);
    pattern->AddChild(inner);
    ASSERT_EQ(pattern->GetInnerShapeList().size(), 1u);
    pixels = Draw(*pattern, Pattern::kRenderOutline | kLinesAndPoints);
    EXPECT_TRUE(PixelAt(pixels, 60, 40).IsBlack());
    pixels =
        Draw(*pattern, Pattern::kRenderOutline | Pattern::kRenderInnerShapes | kLinesAndPoints);
    EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 40), inner->GetDrawColor()));
    inner->GetLineList()[0]->Select();
    const struct {
        PATTERN_EDIT_MODE mode;
        vec3 outline;
    } cases[] = {
        {EDIT_PATTERN, Rgb(theme->SelectingColor)},
        {TRANSFORM_SHAPE, Rgb(theme->SelectingColor)},
        {SEGMENT_SEWING, Rgb(theme->PatternColor)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        AddEditor(c.mode);
        pixels = Draw(*pattern, Pattern::kRenderOutline | kLinesAndPoints);
        EXPECT_TRUE(HasColour(PixelAt(pixels, 20, 60), c.outline));
        Library::GetInstance()->GetRoot().DetachAllChildren();
    }
    pattern->DetachAllChildren();
    delete inner;
}

TEST_F(PatternRender2DGLTest, MaterialFillIsLitInTheFabricColourAndFadesInTextureEditing)
{
    auto pattern = MakeSquarePattern();
    auto fabric = std::make_shared<Fabric>();
    pattern->SetFabricWithoutUpdate(fabric);
    FaceMaterial* material = fabric->GetMaterial(MATERIAL_FACE_FRONT);
    ASSERT_NE(material, nullptr);
    material->SetBaseColor(vec4(0.5f, 0.25f, 0.1f, 1.0f));
    glEnable(GL_LIGHT0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Lit from the viewer: the base colour plus a fifth of it from the scene's ambient.
    const vec3 lit(0.6f, 0.3f, 0.12f);
    const int flags = Pattern::kRenderFill | Pattern::kRenderTexturedFill;
    EXPECT_TRUE(HasColour(PixelAt(Draw(*pattern, flags), 80, 40), lit));
    // Editing a texture whose fabric no selected pattern uses: faded by the theme's alpha.
    AddEditor(EDIT_GRAINLINE);
    const float alpha = theme->TextureEdit_Pattern_Transparency;
    ASSERT_LT(alpha, 1.0f);
    EXPECT_TRUE(HasColour(PixelAt(Draw(*pattern, flags), 80, 40), lit * alpha));
    glDisable(GL_BLEND);
    glDisable(GL_LIGHT0);
}

TEST_F(PatternRender2DGLTest, GeometryOnlyDrawsMeshLinesAndOutline)
{
    auto pattern = MakeSquarePattern();
    Clear();
    pattern->RenderGeometryOnly(Pattern::kRenderMeshWireframe | kLinesAndPoints);
    auto pixels = ReadPixels();
    EXPECT_TRUE(HasColour(PixelAt(pixels, 20, 60), Rgb(theme->PatternColor)));
    EXPECT_TRUE(IsCovered(pixels, 60, 60)) << "the mesh diagonal";
    EXPECT_TRUE(PixelAt(pixels, 80, 40).IsBlack()) << "no fill";
    Clear();
    pattern->RenderGeometryOnly(kLinesAndPoints);
    pixels = ReadPixels();
    EXPECT_FALSE(IsCovered(pixels, 60, 60));
    EXPECT_TRUE(IsCovered(pixels, 20, 60));
    // A trim pattern draws nothing.
    pattern->SetPipingPattern(true);
    Clear();
    pattern->RenderGeometryOnly(Pattern::kRenderMeshWireframe | kLinesAndPoints);
    EXPECT_EQ(CountCovered(ReadPixels()), 0);
}

TEST_F(PatternRender2DGLTest, PainterOutlineIsFilledWithTheUnsyncedColour)
{
    auto pattern = MakeSquarePattern();
    QImage image(128, 128, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        pattern->RenderQT(&painter, false, false, true, RenderMode(0));
    }
    // (76, 0, 0) at alpha 51 over white; the outline in the pattern colour.
    const QColor inside = image.pixelColor(60, 60);
    EXPECT_NEAR(inside.red(), 76 * 51 / 255 + 255 * (255 - 51) / 255, 2);
    EXPECT_NEAR(inside.green(), 255 * (255 - 51) / 255, 2);
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white));
    pattern->SetVisible(false);
    QImage hidden(128, 128, QImage::Format_ARGB32);
    hidden.fill(Qt::white);
    {
        QPainter painter(&hidden);
        pattern->RenderQT(&painter, false, false, true, RenderMode(0));
    }
    EXPECT_EQ(hidden.pixelColor(60, 60), QColor(Qt::white));
}

TEST_F(PatternRender2DGLTest, NameStartsHalfItsWidthLeftOfTheCentre)
{
    auto pattern = MakeSquarePattern();
    pattern->UpdateBR(false, false);
    TS_Gothic15Text.Create(Text::kFallbackFontFile, 15);
    glClearColor(1, 1, 1, 1);
    // The box centre is x 60.5: a name of n characters starts at 60.5 - 7.5 n.
    const struct {
        const char* name;
        int start;
    } cases[] = {{"H", 53}, {"HHHH", 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pattern->SetName(c.name);
        Clear();
        pattern->DisplayPatternName();
        const auto pixels = ReadPixels();
        int left = kSize;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const Rgba8& p = PixelAt(pixels, x, y);
                if (p.r < 128 && x < left)
                    left = x;
            }
        }
        // The first glyph's own side bearing lies within two pixels.
        EXPECT_GE(left, c.start);
        EXPECT_LE(left, c.start + 3);
    }
    glClearColor(0, 0, 0, 1);
}

TEST_F(PatternRender2DGLTest, InstanceAndSymmetricLinksShowAsPans)
{
    // Two patterns side by side, boxes centred at (35.5, 60.5) and (85.5, 60.5).
    const auto make = [](float left) {
        auto pattern = std::make_unique<Pattern>();
        pattern->Shape2D::Create(
            {{left, 40.5f}, {left + 30, 40.5f}, {left + 30, 80.5f}, {left, 80.5f}}, nullptr, true,
            false, false);
        pattern->UpdateBR(false, false);
        return pattern;
    };
    auto a = make(20.5f);
    auto b = make(70.5f);
    const auto draw = [&](void (Pattern::*pan)()) {
        Clear();
        ((*a).*pan)();
        return ReadPixels();
    };
    EXPECT_EQ(CountCovered(draw(&Pattern::RenderInstancePan)), 0) << "alone in its ring";
    EXPECT_EQ(CountCovered(draw(&Pattern::RenderSymmetricPan)), 0) << "no partner";

    a->LinkInstance(b.get());
    auto pixels = draw(&Pattern::RenderInstancePan);
    EXPECT_TRUE(HasColour(PixelAt(pixels, 20, 60), Rgb(theme->Instance_Outline_Color)));
    EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 60), Rgb(theme->Instance_Line_Color)));
    EXPECT_TRUE(PixelAt(pixels, 100, 60).IsBlack()) << "only this pattern's outline";
    a->UnlinkInstance(true);

    a->LinkSymmetry(b.get());
    pixels = draw(&Pattern::RenderSymmetricPan);
    EXPECT_TRUE(HasColour(PixelAt(pixels, 20, 60), Rgb(theme->Symmetric_Outline_Color)));
    EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 60), Rgb(theme->SymmetricLineColor)));
    a->SetSymmetry(nullptr);
    b->SetSymmetry(nullptr);
    // With a symmetric partner (a third pattern) the instance pan leaves the outline out.
    auto c = make(20.5f);
    a->LinkInstance(b.get());
    a->LinkSymmetry(c.get());
    pixels = draw(&Pattern::RenderInstancePan);
    EXPECT_TRUE(PixelAt(pixels, 20, 60).IsBlack());
    EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 60), Rgb(theme->Instance_Line_Color)));
    a->UnlinkInstance(true);
    a->SetSymmetry(nullptr);
    c->SetSymmetry(nullptr);
}
