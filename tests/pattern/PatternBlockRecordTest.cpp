// The reduced record pattern blocks keep of a piece.

#include "fabric/Pin.h"
#include "geometry2d/Point.h"
#include "pattern/CurvedPattern.h"

#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Tessaline;

namespace {

std::vector<std::string> BlockRecordKeys(const TSVariantMap& map)
{
    std::vector<std::string> keys;
    for (const TSVariantMap::Entry& entry : map)
        keys.push_back(entry.key);
    return keys;
}

} // namespace

TEST(PatternBlockRecordTest, TheBlockRecordHoldsItsKeysInOrderAndNothingOf3DOrGrading)
{
    Pattern piece({{0, 0}, {40, 0}, {40, 30}, {0, 30}});
    piece.SetGradeRuleName("Coat");
    piece.SetSymmetricSewing(true);
    piece.SetCategoryForDXF("Front");
    TSVariantMap map;
    piece.SavePatternForBlock(map);

    const std::vector<std::string> expected = {
        "mapFabricShape2D", "mapPatternDynamics",   "mapElement",
        "bDraped",          "fEdgeLength",          "fAdditionalRenderingThickness",
        "uiPatternGID",     "mapShape2D",           "listInnerShape",
        "listDummyShape",   "listPrintTexture",     "listReferenceLine",
        "v2TmpVec",         "mapArrange",           "m4OffsetMatrix",
        "listPin",          "bReinforced",          "qsCategoryForDXF",
        "uiQuantityForDXF", "listTriangleListPair", "listMemo",
        "listSteamStroke",  "listSteamTriangle",    "arrSteamTriangleIndex"};
    EXPECT_EQ(BlockRecordKeys(map), expected);
    vec2 tmp(5, 5);
    ASSERT_TRUE(map.toVec2("v2TmpVec", tmp));
    EXPECT_EQ(tmp, vec2(0, 0));
    TSVariantList pins;
    ASSERT_TRUE(map.toList("listPin", pins));
    EXPECT_EQ(pins.size(), 0u);
    // The same content as the piece's own record under the same keys.
    TSVariantMap full;
    piece.SavePac(full, false);
    for (const char* key : {"listInnerShape", "mapArrange", "m4OffsetMatrix", "qsCategoryForDXF"})
        EXPECT_TRUE(map[key] == full[key]) << key;
}

TEST(PatternBlockRecordTest, EveryPinIsWrittenAndNullEntriesAreLeftOut)
{
    Pattern piece({{0, 0}, {40, 0}, {40, 30}, {0, 30}});
    piece.AddPin(new Pin(vec2(3, 4), 2, 0, 0));
    piece.GetPinList().push_back(nullptr);
    piece.AddPin(new Pin(vec2(7, 8), 5, 0, 0));
    TSVariantMap map;
    piece.SavePatternForBlock(map);
    TSVariantList pins;
    ASSERT_TRUE(map.toList("listPin", pins));
    ASSERT_EQ(pins.size(), 2u);
    TSVariantMap second;
    ASSERT_TRUE(pins[1].toMap(second));
    TSVariantMap expected;
    piece.GetPinList()[2]->Save(expected);
    EXPECT_TRUE(second == expected);
}

TEST(PatternBlockRecordTest, ReplacingABlockTakesTheStoredOutlineAndPlacement)
{
    Pattern stored({{0, 0}, {40, 0}, {40, 30}, {0, 30}});
    stored.SetTranslation(vec2(100, 50));
    TSVariantMap map;
    stored.SavePatternForBlock(map);

    Pattern placed({{5, 5}, {20, 5}, {20, 25}, {5, 25}});
    placed.ReplacePB(map);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(placed.GetPointList()[i]->GetPosition(), stored.GetPointList()[i]->GetPosition())
            << i;
    EXPECT_EQ(placed.GetLtoW() * vec2(0, 0), stored.GetLtoW() * vec2(0, 0));

    Pattern untouched({{5, 5}, {20, 5}, {20, 25}, {5, 25}});
    const vec2 before = untouched.GetPointList()[2]->GetPosition();
    const vec2 origin = untouched.GetLtoW() * vec2(0, 0);
    TSVariantMap withoutOutline = map;
    withoutOutline.remove("mapShape2D");
    untouched.ReplacePB(withoutOutline);
    EXPECT_EQ(untouched.GetPointList()[2]->GetPosition(), before);
    EXPECT_EQ(untouched.GetLtoW() * vec2(0, 0), origin);
}
