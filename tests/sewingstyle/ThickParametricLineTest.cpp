// The thick line model: defaults, kinds, styles and the regions each style makes, copies
// and the queries over the stretch.
#include "ThickLineTestSupport.h"

#include "geometry2d/Line.h"
#include "sewingstyle/ThickRegionProperty.h"
#include "sewingstyle/StitchNormalMapProperty.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

using namespace Tessaline;
using namespace ParametricLineTestSupport;
using namespace ThickLineTestSupport;

namespace {

using Type = ThickParametricLine::ThickLineType;

std::vector<ThickRegionType> RegionTypes(const ThickParametricLine& line)
{
    std::vector<ThickRegionType> types;
    for (ThickRegion* region : line.GetThickRegionList())
        types.push_back(region->GetThickRegionType());
    return types;
}

TEST(ThickParametricLineTest, ANewLineHasTheDefaultsAndNoStyleWithoutARegistry)
{
    ThickParametricLine line;
    EXPECT_EQ(line.GetThickLineType(), ThickParametricLine::THICK_LINE_NONE);
    EXPECT_EQ(line.GetElementType(), ElementType::StitchLine);
    EXPECT_EQ(line.GetTopStitchStyleProperty(), nullptr);
    EXPECT_EQ(line.GetPuckeringProperty(), nullptr);
    EXPECT_TRUE(line.GetExtendStart());
    EXPECT_TRUE(line.GetExtendEnd());
    EXPECT_FALSE(line.GetSign());
    EXPECT_FALSE(line.IsLeft());
    EXPECT_FLOAT_EQ(line.GetCurveRadius(), 5.0f);
    EXPECT_EQ(line.GetTopStitchStyleDirection(), 3);
    EXPECT_FLOAT_EQ(line.GetSeamLineRatio(), 1.0f);
    EXPECT_TRUE(line.GetActivate());
    EXPECT_TRUE(line.IsShow());
    EXPECT_EQ(line.GetOverlappedStackNumber(), 1);
    EXPECT_EQ(line.GetRealStartOuterSeamAllowanceType(), 9);
    EXPECT_EQ(line.GetRealEndOuterSeamAllowanceType(), 9);
    EXPECT_TRUE(line.GetThickRegionList().empty());
    EXPECT_EQ(line.GetTopStitchStyleDirectionTypeList(),
              QStringList({"Seam A", "Seam B", "Seam Both"}));
}

struct KindCase {
    Type type;
    const char* nameFormat; // null: the name is left as it was
    const char* action;
    ElementType elementType;
};

TEST(ThickParametricLineTest, EachKindNamesTheLineAndSetsItsElementTypeAndUndoText)
{
    const KindCase cases[] = {
        {Type(0), nullptr, "", ElementType::StitchLine},
        {Type(1), "Hem_%1", "Add hem", ElementType::HemLine},
        {Type(2), nullptr, "", ElementType::StitchLine},
        {Type(3), "Stitch_%1", "Add stitch", ElementType::StitchLine},
        {Type(4), "Seam Allowance%1", "Add seam allowance", ElementType::DummyShape2D},
        {Type(5), "SeamLine Stitch_%1", "Add seamline stitch", ElementType::StitchLine},
        {Type(6), nullptr, "", ElementType::StitchLine},
        {Type(7), "Outerline Puckering_%1", "Add outerline puckering",
         ElementType::OutlinePuckeringLine},
        {Type(8), "Seamline Puckering_%1", "Add seamline puckering",
         ElementType::SeamLinePuckeringLine},
        {Type(9), "Seamline Topstitch Puckering_%1", "Add seamline topstitch puckering",
         ElementType::SeamLinePuckeringLine},
        {Type(10), nullptr, "", ElementType::OutlinePuckeringLine},
        {Type(11), nullptr, "", ElementType::StitchLine},
        {Type(12), nullptr, "", ElementType::StitchLine},
        {Type(13), "Outer Seam Allowance_%1", "", ElementType::OuterSeamAllowanceLine},
        {Type(14), nullptr, "", ElementType::StitchLine},
        {Type(15), "Temp_%1", "", ElementType::DummyShape2D},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(int(c.type));
        ThickParametricLine line;
        line.SetName("kept");
        line.SetThickLineType(c.type);
        EXPECT_EQ(line.GetName(),
                  c.nameFormat ? QString(c.nameFormat).arg(line.GetID()) : QString("kept"));
        EXPECT_EQ(line.GetElementType(), c.elementType);
        EXPECT_EQ(line.GetActionExplanation(), QString(c.action));
    }
    // The kind constructor stores the kind only.
    ThickParametricLine stored(ThickParametricLine::THICK_LINE_HEM);
    EXPECT_EQ(stored.GetThickLineType(), ThickParametricLine::THICK_LINE_HEM);
    EXPECT_EQ(stored.GetElementType(), ElementType::StitchLine);
}

class ThickParametricLineStyleTest : public ThickLineRegistryFixture {};

TEST_F(ThickParametricLineStyleTest, NewLinesTakeTheFixedStyleBeforeTheFirstAndCountThemselves)
{
    TopStitchStyleProperty* first = AddTopStitchStyle("first");
    TopStitchStyleProperty* fixed = AddTopStitchStyle("fixed");
    PuckeringProperty* puckering = AddPuckeringStyle();
    {
        ThickParametricLine line;
        EXPECT_EQ(line.GetTopStitchStyleProperty(), first);
        EXPECT_EQ(line.GetPuckeringProperty(), puckering);
        EXPECT_EQ(first->GetReferCount(), 1u);
        EXPECT_EQ(puckering->GetReferCount(), 1u);
    }
    EXPECT_EQ(first->GetReferCount(), 0u);
    EXPECT_EQ(puckering->GetReferCount(), 0u);

    fixed->SetFixedStatus(true);
    ThickParametricLine line;
    EXPECT_EQ(line.GetTopStitchStyleProperty(), fixed);
    ThickParametricLine bare(false);
    EXPECT_EQ(bare.GetTopStitchStyleProperty(), nullptr);
    EXPECT_EQ(bare.GetPuckeringProperty(), nullptr);
    EXPECT_EQ(fixed->GetReferCount(), 1u);
}

TEST_F(ThickParametricLineStyleTest, AStyleChangeDropsBothStylesAndANullStyleParksTheRegions)
{
    TopStitchStyleProperty* a = AddTopStitchStyle("a");
    TopStitchStyleProperty* b = AddTopStitchStyle("b");
    PuckeringProperty* puckering = AddPuckeringStyle();
    SetUpStitches(b, 2, 1);
    ThickParametricLine line(ThickParametricLine::THICK_LINE_STITCH);
    ASSERT_EQ(a->GetReferCount(), 1u);
    ASSERT_EQ(puckering->GetReferCount(), 1u);

    line.TopStitchStyleValueChanged(b);
    EXPECT_EQ(line.GetTopStitchStyleProperty(), b);
    EXPECT_EQ(line.GetPuckeringProperty(), nullptr);
    EXPECT_EQ(a->GetReferCount(), 0u);
    EXPECT_EQ(puckering->GetReferCount(), 0u);
    EXPECT_EQ(b->GetReferCount(), 1u);
    ASSERT_EQ(line.GetThickRegionList().size(), 2u);
    const std::vector<ThickRegion*> built(line.GetThickRegionList().begin(),
                                          line.GetThickRegionList().end());

    line.TopStitchStyleValueChanged(nullptr);
    EXPECT_EQ(line.GetTopStitchStyleProperty(), nullptr);
    EXPECT_EQ(line.GetPuckeringProperty(), nullptr);
    EXPECT_EQ(b->GetReferCount(), 0u);
    EXPECT_TRUE(line.GetThickRegionList().empty());
    // The rebuild with b parked nothing; the null style parked the two regions, in order.
    EXPECT_EQ(std::vector<ThickRegion*>(line.GetPrevThickRegionList().begin(),
                                        line.GetPrevThickRegionList().end()),
              built);
    line.FreeUpPrevRegionMemory();
    EXPECT_TRUE(line.GetPrevThickRegionList().empty());
}

struct StitchRegionCase {
    Type type;
    const char* stitchKind;
    bool left;
    ThickRegionPositionType position;
};

TEST_F(ThickParametricLineStyleTest, StitchRegionsArePlacedByTheStitchKindAndTheSide)
{
    const StitchRegionCase cases[] = {
        {ThickParametricLine::THICK_LINE_SEAMLINE_STITCH, "Zigzag", true,
         THICK_REGION_POSITION_SEAM_LEFT},
        {ThickParametricLine::THICK_LINE_SEAMLINE_STITCH, "Overlock", false,
         THICK_REGION_POSITION_SEAM_RIGHT},
        {ThickParametricLine::THICK_LINE_SEAMLINE_STITCH, "ButtonHole", true,
         THICK_REGION_POSITION_SEAM_LEFT},
        {ThickParametricLine::THICK_LINE_SEAMLINE_STITCH, "Straight", true,
         THICK_REGION_POSITION_CENTER},
        {ThickParametricLine::THICK_LINE_STITCH, "Zigzag", true, THICK_REGION_POSITION_CENTER},
        {ThickParametricLine::THICK_LINE_NONE, "Zigzag", false, THICK_REGION_POSITION_CENTER},
    };
    TopStitchStyleProperty* style = AddTopStitchStyle("s");
    for (const StitchRegionCase& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(int(c.type)).arg(c.stitchKind).toStdString());
        SetUpStitches(style, 1, 1, c.stitchKind);
        ThickParametricLine line(false);
        line.SetThickLineType(c.type);
        line.SetIsLeft(c.left);
        line.TopStitchStyleValueChanged(style);
        ASSERT_EQ(line.GetThickRegionList().size(), 1u);
        EXPECT_EQ(line.GetThickRegionList()[0]->GetThickRegionType(), THICK_REGION_STITCH);
        EXPECT_EQ(line.GetThickRegionList()[0]->GetThickRegionPositionType(), c.position);
    }
}

TEST_F(ThickParametricLineStyleTest, EveryEnabledStitchAndThreadLineGetsARegionWithItsNumbers)
{
    TopStitchStyleProperty* style = AddTopStitchStyle("s");
    SetUpStitches(style, 3, 2);
    MultiStitchProperty* multi = style->GetMultiStitchProperty();
    multi->GetStitchPropertyListItem(1)->SetEnable(false);
    multi->GetStitchPropertyListItem(2)->CreateStitchNormalMap();

    ThickParametricLine line(false);
    line.SetThickLineType(ThickParametricLine::THICK_LINE_STITCH);
    line.SetSeamLineRatio(0.5f);
    line.TopStitchStyleValueChanged(style);
    // Slot 0: two stitch regions; slot 1 disabled; slot 2: each thread line a stitch region
    // followed by its normal-map region.
    struct Expected {
        ThickRegionType type;
        unsigned stitchIndex, tabIndex;
    };
    const Expected expected[] = {
        {THICK_REGION_STITCH, 0, 0}, {THICK_REGION_STITCH, 1, 0},
        {THICK_REGION_STITCH, 0, 2}, {THICK_REGION_STITCH_NORMAL_MAP, 0, 2},
        {THICK_REGION_STITCH, 1, 2}, {THICK_REGION_STITCH_NORMAL_MAP, 1, 2},
    };
    const auto& regions = line.GetThickRegionList();
    ASSERT_EQ(regions.size(), std::size(expected));
    for (std::size_t i = 0; i < regions.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(regions[i]->GetThickRegionType(), expected[i].type);
        EXPECT_EQ(regions[i]->GetStitchIndex(), expected[i].stitchIndex);
        EXPECT_EQ(regions[i]->GetStitchTabIndex(), expected[i].tabIndex);
        EXPECT_EQ(regions[i]->GetThickParametricLine(), &line);
    }
    EXPECT_FLOAT_EQ(regions[0]->GetSeamLineRatio(), 0.5f);
    EXPECT_EQ(line.GetNumberOfThickRegionWithType(THICK_REGION_STITCH_NORMAL_MAP), 2u);
    std::vector<ThickRegion*> textured;
    line.GetThickRegionWithGlobalTexture(textured);
    EXPECT_EQ(textured.size(), 4u);

    // Without stitches asked for, and on a hem (not a stitch-region kind), none.
    line.RefreshTopStitchStyleProperty(true, false);
    EXPECT_TRUE(line.GetThickRegionList().empty());
    line.SetThickLineType(ThickParametricLine::THICK_LINE_HEM);
    line.RefreshTopStitchStyleProperty();
    EXPECT_TRUE(line.GetThickRegionList().empty());
}

TEST_F(ThickParametricLineStyleTest, PuckeringRegionsNeedAPuckeringKindAndShaders)
{
    PuckeringProperty* puckering = AddPuckeringStyle();
    TopStitchStyleProperty* topstitch = AddTopStitchStyle("t");
    ThickParametricLine source(false);
    source.SetThickLineType(ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING);
    source.PuckeringPropertyValueChanged(puckering);
    ASSERT_EQ(RegionTypes(source), std::vector<ThickRegionType>{THICK_REGION_PUCKERING});
    EXPECT_EQ(source.GetThickRegionList()[0]->GetThickRegionPositionType(),
              THICK_REGION_POSITION_NORMAL_SIDE);

    // A copy of kind 8 takes the puckering style; one of kind 9 the topstitch style.
    ThickParametricLine seamline(&source, ThickParametricLine::THICK_LINE_SEAMLINE_PUCKERING);
    EXPECT_EQ(seamline.GetPuckeringProperty(), puckering);
    EXPECT_EQ(RegionTypes(seamline), std::vector<ThickRegionType>{THICK_REGION_PUCKERING});
    source.TopStitchStyleValueChanged(topstitch, true, false, false);
    ThickParametricLine topstitchPuckering(
        &source, ThickParametricLine::THICK_LINE_SEAMLINE_TOPSTITCH_PUCKERING);
    EXPECT_EQ(topstitchPuckering.GetTopStitchStyleProperty(), topstitch);
    EXPECT_EQ(topstitchPuckering.GetPuckeringProperty(), nullptr);
    topstitchPuckering.PuckeringPropertyValueChanged(puckering);
    EXPECT_TRUE(topstitchPuckering.GetThickRegionList().empty());

    GraphicOptions::GetInstance()->SetUseShader(false);
    seamline.RefreshPuckeringProperty();
    EXPECT_TRUE(seamline.GetThickRegionList().empty());
    EXPECT_EQ(puckering->GetReferCount(), 2u);
}

TEST_F(ThickParametricLineStyleTest, ACopyHasItsOwnRegionsAndCountsTheStylesOnceMore)
{
    TopStitchStyleProperty* style = AddTopStitchStyle("s");
    SetUpStitches(style, 1, 2);
    ThickParametricLine source(false);
    source.SetThickLineType(ThickParametricLine::THICK_LINE_STITCH);
    source.SetSign(true);
    source.SetCurveRadius(7.5f);
    source.TopStitchStyleValueChanged(style);
    ASSERT_EQ(source.GetThickRegionList().size(), 2u);

    ThickParametricLine copy(false);
    copy.Copy(&source);
    EXPECT_EQ(copy.GetThickLineType(), ThickParametricLine::THICK_LINE_STITCH);
    EXPECT_TRUE(copy.GetSign());
    EXPECT_FLOAT_EQ(copy.GetCurveRadius(), 7.5f);
    EXPECT_EQ(copy.GetTopStitchStyleProperty(), style);
    EXPECT_EQ(style->GetReferCount(), 2u);
    ASSERT_EQ(copy.GetThickRegionList().size(), 2u);
    for (ThickRegion* region : copy.GetThickRegionList()) {
        EXPECT_EQ(region->GetThickParametricLine(), &copy);
        EXPECT_EQ(source.GetThickRegionList().GetIndex(region), 0xFFFFFFFFu);
    }
    EXPECT_EQ(source.GetThickRegionList().size(), 2u);

    ThickParametricLine bare(false);
    bare.Copy(&source, true);
    EXPECT_EQ(bare.GetTopStitchStyleProperty(), nullptr);
    EXPECT_TRUE(bare.GetThickRegionList().empty());
    EXPECT_EQ(style->GetReferCount(), 2u);
    bare.Copy(nullptr);
    EXPECT_TRUE(bare.GetSign());
}

TEST_F(ThickParametricLineStyleTest, TheOuterSeamAllowanceCopyTakesNeitherFlagsNorStyles)
{
    TopStitchStyleProperty* style = AddTopStitchStyle("s");
    ThickParametricLine source(false);
    source.SetThickLineType(ThickParametricLine::THICK_LINE_STITCH);
    source.SetIsLeft(true);
    source.TopStitchStyleValueChanged(style);
    ThickParametricLine allowance(&source, ThickParametricLine::THICK_LINE_OUTER_SEAM_ALLOWANCE);
    EXPECT_FALSE(allowance.IsLeft());
    EXPECT_EQ(allowance.GetTopStitchStyleProperty(), nullptr);
    EXPECT_EQ(allowance.GetElementType(), ElementType::OuterSeamAllowanceLine);
    ThickParametricLine stitch(&source, ThickParametricLine::THICK_LINE_HEM);
    EXPECT_TRUE(stitch.IsLeft());
    EXPECT_EQ(stitch.GetTopStitchStyleProperty(), style);
    EXPECT_EQ(stitch.GetName(), QString("Hem_%1").arg(stitch.GetID()));
}

TEST(ThickParametricLineGeometryTest, TheSameLineOnAnotherShapeUsesTheLinesAtTheSameIndices)
{
    auto first = MakePattern(SquareCorners(), true);
    auto second = MakePattern(SquareCorners(), true);
    ThickParametricLine source(false);
    source.Create(first.get(), LineAt(*first, 1), LineAt(*first, 2), 0.25f, 0.75f, true);
    source.SetThickLineType(ThickParametricLine::THICK_LINE_STITCH);
    source.SetCurved(true);
    ThickParametricLine moved(&source, second.get());
    EXPECT_EQ(moved.GetShape2D(), second.get());
    EXPECT_EQ(moved.GetStartLine(), LineAt(*second, 1));
    EXPECT_EQ(moved.GetEndLine(), LineAt(*second, 2));
    EXPECT_FLOAT_EQ(moved.GetStartRatio(), 0.25f);
    EXPECT_FLOAT_EQ(moved.GetEndRatio(), 0.75f);
    EXPECT_EQ(moved.GetThickLineType(), ThickParametricLine::THICK_LINE_STITCH);
    EXPECT_TRUE(moved.GetCurved());

    // A shape with fewer lines than the source's end index gets the kind but no stretch.
    auto triangle = MakePattern({{0, 0}, {50, 0}, {0, 50}}, true);
    ThickParametricLine last(false);
    last.Create(first.get(), LineAt(*first, 3), LineAt(*first, 3), 0.0f, 1.0f, true);
    ThickParametricLine unplaced(&last, triangle.get());
    EXPECT_EQ(unplaced.GetShape2D(), nullptr);
    EXPECT_EQ(unplaced.GetStartLine(), nullptr);
}

TEST(ThickParametricLineGeometryTest, TransferWithLineMapMapsTheEndsAndMayReverse)
{
    auto from = MakePattern(SquareCorners(), true);
    auto to = MakePattern(SquareCorners(), true);
    ThickParametricLine line(false);
    line.Create(from.get(), LineAt(*from, 0), LineAt(*from, 1), 0.2f, 0.6f, true);
    std::map<Line*, Line*> map{{LineAt(*from, 0), LineAt(*to, 3)},
                               {LineAt(*from, 1), LineAt(*to, 2)}};

    std::unique_ptr<ThickParametricLine> same(line.TransferWithLineMap(map, to.get(), true));
    ASSERT_TRUE(same);
    EXPECT_EQ(same->GetShape2D(), to.get());
    EXPECT_EQ(same->GetStartLine(), LineAt(*to, 3));
    EXPECT_EQ(same->GetEndLine(), LineAt(*to, 2));
    EXPECT_FLOAT_EQ(same->GetStartRatio(), 0.2f);
    EXPECT_TRUE(same->GetDirection());

    std::unique_ptr<ThickParametricLine> reversed(line.TransferWithLineMap(map, to.get(), false));
    ASSERT_TRUE(reversed);
    EXPECT_FLOAT_EQ(reversed->GetStartRatio(), 0.8f);
    EXPECT_FLOAT_EQ(reversed->GetEndRatio(), 0.4f);
    EXPECT_FALSE(reversed->GetDirection());

    EXPECT_EQ(line.TransferWithLineMap(map, nullptr, true), nullptr);
    std::map<Line*, Line*> unmapped;
    EXPECT_EQ(line.TransferWithLineMap(unmapped, to.get(), true), nullptr);
}

struct DirectionCase {
    unsigned startLine, endLine;
    float startRatio, endRatio;
    bool direction;
    bool expected;
};

TEST(ThickParametricLineGeometryTest, SameDirectionToShapeFollowsTheRatiosWithinOneLine)
{
    const DirectionCase cases[] = {
        {0, 0, 0.2f, 0.6f, true, true},   {0, 0, 0.6f, 0.2f, true, false},
        {0, 0, 0.6f, 0.2f, false, true},  {0, 2, 0.6f, 0.2f, true, true},
        {0, 2, 0.2f, 0.6f, false, false},
    };
    auto pattern = MakePattern(SquareCorners(), true);
    for (const DirectionCase& c : cases) {
        SCOPED_TRACE(QString("%1 %2 %3 %4 %5")
                         .arg(c.startLine)
                         .arg(c.endLine)
                         .arg(c.startRatio)
                         .arg(c.endRatio)
                         .arg(c.direction)
                         .toStdString());
        ThickParametricLine line(false);
        line.Set(pattern.get(), LineAt(*pattern, c.startLine), LineAt(*pattern, c.endLine),
                 c.startRatio, c.endRatio, c.direction, false);
        EXPECT_EQ(line.IsSameDirectionToShape(), c.expected);
    }
    ThickParametricLine unplaced(false);
    EXPECT_TRUE(unplaced.IsSameDirectionToShape());
}

TEST(ThickParametricLineGeometryTest, OnlyLinesOnAPlainInnerShapeAreInnerShapeLines)
{
    auto pattern = MakePattern(SquareCorners(), true);
    Shape2D inner({{10, 10}, {40, 10}, {40, 40}}, nullptr, true, false, false);
    Shape2D hole({{10, 10}, {40, 10}, {40, 40}}, nullptr, true, true, false);
    ThickParametricLine line(false);
    EXPECT_FALSE(line.IsInnerShapeTLine());
    line.SetShape2D(pattern.get());
    EXPECT_FALSE(line.IsInnerShapeTLine());
    line.SetShape2D(&hole);
    EXPECT_FALSE(line.IsInnerShapeTLine());
    line.SetShape2D(&inner);
    EXPECT_TRUE(line.IsInnerShapeTLine());
}

TEST(ThickParametricLineGeometryTest, SeamLinesNeverListThemselvesAsSelected)
{
    for (int type : {0, 2, 3, 4, 13}) {
        SCOPED_TRACE(type);
        ThickParametricLine line(false);
        line.SetThickLineType(Type(type));
        line.ForceSelect();
        std::vector<SelectedElement> selected;
        line.GetSelectedElementList(selected);
        EXPECT_EQ(selected.size(), type == 2 || type == 4 ? 0u : 1u);
    }
}

TEST(ThickParametricLineGeometryTest, PropertyRegionsTakeTheirWidthAndPlacement)
{
    ThickParametricLine line(false);
    line.SetThickLineType(ThickParametricLine::THICK_LINE_OUTER_SEAM_ALLOWANCE);
    ThickRegion* band = line.CreateRegion(new ThickRegionProperty(10.0f), 10.0f, false);
    EXPECT_EQ(band->GetThickRegionType(), THICK_REGION_PROPERTY);
    EXPECT_EQ(band->GetThickRegionPositionType(), THICK_REGION_POSITION_OPPOSITE_SIDE);
    EXPECT_FLOAT_EQ(line.GetOuterSeamAllowanceLineOffset(), 10.0f);
    line.CreateRegion(new ThickRegionProperty(4.0f), THICK_REGION_POSITION_NORMAL_SIDE, 4.0f,
                      false);
    // Two regions: no single band to tell the width.
    EXPECT_FLOAT_EQ(line.GetOuterSeamAllowanceLineOffset(), 0.0f);
    line.DeleteRegionAll();
    EXPECT_EQ(line.GetPrevThickRegionList().size(), 2u);

    ThickParametricLine temporary(false);
    temporary.SetThickLineType(ThickParametricLine::THICK_LINE_TEMP);
    EXPECT_EQ(
        temporary.CreateRegion(new ThickRegionProperty(1.0f), 1.0f, false)->GetThickRegionType(),
        THICK_REGION_TEMP);
}

} // namespace
