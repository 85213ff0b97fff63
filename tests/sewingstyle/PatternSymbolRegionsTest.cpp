// The two regions of a pattern symbol: their distance from the line by the symbol's size,
// which kinds get the plain strip, and the symbol branch of the thick-line list record.
#include "ParametricLineTestSupport.h"

#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "sewingstyle/InstructionLine.h"
#include "sewingstyle/ThickParametricLineList.h"
#include "sewingstyle/ThickRegionProperty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Tessaline;
using namespace ParametricLineTestSupport;

namespace {

// A symbol along the bottom line of the square, from 0.2 to 0.8.
std::unique_ptr<InstructionLine> SymbolOnBottom(Pattern& pattern, int kind, float scale = 100.0f)
{
    ThickParametricLine stretch;
    stretch.Create(&pattern, LineAt(pattern, 0), LineAt(pattern, 0), 0.2f, 0.8f, true);
    auto symbol = std::make_unique<InstructionLine>(&stretch);
    symbol->SetInstructionLineType(kind);
    symbol->SetInstructionLineScale(scale);
    return symbol;
}

} // namespace

TEST(PatternSymbolRegions, APlacedSymbolHasAStripAndASymbolRegion)
{
    auto pattern = MakePattern(SquareCorners(), true);
    auto symbol = SymbolOnBottom(*pattern, INSTRUCTION_LINE_SHRINK);
    ASSERT_EQ(symbol->GetThickRegionList().size(), 2u);
    symbol->UpdateInstructionLineAndRegion();
    EXPECT_EQ(symbol->GetThickRegionList()[0]->GetThickRegionType(), THICK_REGION_PROPERTY);
    EXPECT_EQ(symbol->GetThickRegionList()[1]->GetThickRegionType(),
              THICK_REGION_INSTRUCTION_SYMBOL);
    // An unplaced symbol has no regions, and a symbol without two is not rebuilt.
    InstructionLine unplaced;
    EXPECT_TRUE(unplaced.GetThickRegionList().empty());
    unplaced.UpdateInstructionLineAndRegion();
    EXPECT_TRUE(unplaced.GetThickRegionList().empty());
}

TEST(PatternSymbolRegions, OnlyKindsWithABaseStripFillRegionZero)
{
    auto pattern = MakePattern(SquareCorners(), true);
    const struct {
        int kind;
        bool strip;
    } cases[] = {{0, false}, {1, true},  {2, true},  {3, true}, {4, true},
                 {5, true},  {6, false}, {7, false}, {9, true}};
    for (const auto& c : cases) {
        auto symbol = SymbolOnBottom(*pattern, c.kind);
        symbol->UpdateInstructionLineAndRegion();
        const ThickRegion& strip = *symbol->GetThickRegionList()[0];
        EXPECT_EQ(!strip.GetThickLineList().empty(), c.strip) << c.kind;
        if (!c.strip)
            continue;
        // The strip runs beside the stretch, within its offset and width of the line.
        for (const ThickPoint* point : strip.GetThickPointList()) {
            EXPECT_LE(std::fabs(point->m_Position.y), 20.01f) << c.kind;
            EXPECT_GE(point->m_Position.x, 19.99f) << c.kind;
            EXPECT_LE(point->m_Position.x, 80.01f) << c.kind;
        }
    }
}

TEST(PatternSymbolRegions, TheOffsetFollowsTheSizeWithinItsLimits)
{
    auto pattern = MakePattern(SquareCorners(), true);
    const struct {
        int kind;
        float scale;
        float offset;
    } cases[] = {
        {INSTRUCTION_LINE_SHRINK, 100.0f, 10.0f},
        {INSTRUCTION_LINE_PLACE_ON_FOLD_TWO, 100.0f, 15.0f},
        {INSTRUCTION_LINE_CUT_LINE, 250.0f, 25.0f},
        {INSTRUCTION_LINE_SHRINK, 5.0f, 1.0f},      // below 10 %: 10 %
        {INSTRUCTION_LINE_SHRINK, 2000.0f, 100.0f}, // above 1000 %: 1000 %
        {8, 300.0f, 10.0f},                         // an unknown kind keeps the offset
    };
    for (const auto& c : cases) {
        auto symbol = SymbolOnBottom(*pattern, c.kind, c.scale);
        ThickRegion& region = *symbol->GetThickRegionList()[0];
        region.SetInstructionLineOffset();
        EXPECT_FLOAT_EQ(region.GetRegionOffset(), c.offset) << c.kind << " at " << c.scale;
    }
    // Only symbol regions take it.
    ThickParametricLine plain;
    plain.Create(pattern.get(), LineAt(*pattern, 0), LineAt(*pattern, 0), 0.2f, 0.8f, true);
    ThickRegion* region = plain.CreateRegion(new ThickRegionProperty(10.0f), 4.0f, false);
    region->SetInstructionLineOffset();
    EXPECT_FLOAT_EQ(region->GetRegionOffset(), 4.0f);
}

TEST(PatternSymbolRegions, TheListRecordKeepsSymbolsInTheirPlace)
{
    auto pattern = MakePattern(SquareCorners(), true);
    auto symbol = SymbolOnBottom(*pattern, INSTRUCTION_LINE_STRETCH_OUT, 150.0f);
    ThickParametricLine stitch(ThickParametricLine::THICK_LINE_STITCH);
    stitch.Create(pattern.get(), LineAt(*pattern, 1), LineAt(*pattern, 1), 0.1f, 0.9f, true);
    ThickParametricLineList list;
    list.push_back(&stitch);
    list.push_back(symbol.get());
    TSVariantList records;
    list.Save(records, true);
    ASSERT_EQ(records.size(), 2u);

    ThickParametricLineList read;
    ASSERT_TRUE(read.Load(records, 300, pattern.get(), true));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(dynamic_cast<InstructionLine*>(read[0]), nullptr);
    auto* readSymbol = dynamic_cast<InstructionLine*>(read[1]);
    ASSERT_NE(readSymbol, nullptr);
    EXPECT_EQ(readSymbol->GetInstructionLineType(), INSTRUCTION_LINE_STRETCH_OUT);
    EXPECT_FLOAT_EQ(readSymbol->GetInstructionLineScale(), 150.0f);
    EXPECT_EQ(readSymbol->GetStartLine(), LineAt(*pattern, 0));
    EXPECT_FLOAT_EQ(readSymbol->GetEndRatio(), 0.8f);
    EXPECT_EQ(readSymbol->GetThickRegionList().size(), 2u);

    // Saved again, the symbol's map holds its own keys beside the thick line's.
    TSVariantList again;
    read.Save(again, true);
    ASSERT_EQ(again.size(), 2u);
    TSVariantMap map;
    ASSERT_TRUE(again[1].toMap(map));
    InstructionLineType kind = INSTRUCTION_LINE_PLACE_ON_FOLD_ONE;
    EXPECT_TRUE(map.toEnum("enInstructionLineType", kind));
    EXPECT_EQ(kind, INSTRUCTION_LINE_STRETCH_OUT);
    TSVariantMap plainMap;
    ASSERT_TRUE(again[0].toMap(plainMap));
    EXPECT_FALSE(plainMap.toEnum("enInstructionLineType", kind));
    read.DeleteAll(true);
}
