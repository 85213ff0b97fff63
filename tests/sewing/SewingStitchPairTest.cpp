// Topstitches and puckerings laid along a sewing: one stitch line per covered stretch of each
// side, clipped at the pair's range, the longer side carrying the ratio of the lengths, the
// settings aggregated over the stitch lines, and the record.
#include "SewingGroupFixtures.h"

#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLineStitchPair.h"
#include "sewing/SeamLineStitchPairList.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <numeric>
#include <vector>

using namespace Tessaline;
using namespace SewingGroupFixtures;

namespace {

float StitchLength(const SeamLineStitchPair& pair, unsigned side)
{
    float sum = 0.0f;
    for (const ThickParametricLine* stitch : pair.GetStitches(side))
        sum += stitch->GetLength(false);
    return sum;
}

// Side 0: three lines of 50, 30 and 20 mm; side 1: one line of 120 mm.
struct StitchedSewing {
    StitchedSewing()
    {
        AddSide(group, 0, {Stretch(*first, 0), Stretch(*first, 1), Stretch(*first, 2)});
        AddSide(group, 1, {Stretch(*second, 0)});
    }
    std::unique_ptr<Pattern> first = PatternWithLines({50, 30, 20});
    std::unique_ptr<Pattern> second = PatternWithLines({120}, 500.0f);
    SeamLinePairGroup group;
};

// One pair in the old form, storing no stitch lines, with the given range.
void WriteOldPair(std::FILE* file, float start, float end)
{
    const uint8_t none = 0;
    std::fwrite(&none, 1, 1, file);
    std::fwrite(&none, 1, 1, file);
    std::fwrite(&start, sizeof start, 1, file);
    std::fwrite(&end, sizeof end, 1, file);
    for (int i = 0; i < 5; ++i)
        std::fwrite(&none, 1, 1, file);
}

} // namespace

TEST(SewingStitchPairTest, StitchLinesCoverTheRangeOnEachSide)
{
    struct Case {
        float start, end;
        size_t lines0;
        float length0, length1;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 3, 100.0f, 120.0f}, // the whole sewing: every line whole
        {0.1f, 0.4f, 1, 30.0f, 36.0f},   // inside the first line of side 0
        {0.25f, 0.9f, 3, 65.0f, 78.0f},  // from the first line into the third
        {0.9f, 0.25f, 3, 65.0f, 78.0f},  // given backwards: the same range
        {0.5f, 0.8f, 1, 30.0f, 36.0f},   // exactly the second line, from its joint
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " .. " << c.end);
        StitchedSewing sewing;
        SeamLineStitchPair pair;
        pair.SetThickLineType(ThickParametricLine::THICK_LINE_SEAMLINE_STITCH);
        pair.Set(&sewing.group, c.start, c.end, false);
        EXPECT_EQ(pair.GetGroup(), &sewing.group);
        EXPECT_LE(pair.GetStartRatio(), pair.GetEndRatio());
        ASSERT_EQ(pair.GetStitches(0).size(), c.lines0);
        ASSERT_EQ(pair.GetStitches(1).size(), 1u);
        EXPECT_NEAR(StitchLength(pair, 0), c.length0, 0.01f);
        EXPECT_NEAR(StitchLength(pair, 1), c.length1, 0.01f);
        for (const ThickParametricLine* stitch : pair.GetStitches(0))
            EXPECT_EQ(stitch->GetThickLineType(), ThickParametricLine::THICK_LINE_SEAMLINE_STITCH);
        // The longer side carries the ratio of the longer to the shorter length.
        EXPECT_FLOAT_EQ(pair.GetStitches(0)[0]->GetSeamLineRatio(), 1.0f);
        EXPECT_NEAR(pair.GetStitches(1)[0]->GetSeamLineRatio(), 1.2f, 1e-4f);
    }
}

TEST(SewingStitchPairTest, SettingsAggregateOverTheStitchLines)
{
    SeamLineStitchPair ghost;
    EXPECT_TRUE(ghost.GetExtendStart()); // no stitch lines
    StitchedSewing sewing;
    SeamLineStitchPair pair;
    pair.SetThickLineType(ThickParametricLine::THICK_LINE_SEAMLINE_STITCH);
    pair.Set(&sewing.group, 0.0f, 1.0f, false);
    pair.SetExtendStart(true);
    EXPECT_TRUE(pair.GetExtendStart());
    pair.GetStitches(0)[1]->SetExtendStart(false);
    EXPECT_FALSE(pair.GetExtendStart());
    pair.SetSignSeam2(true);
    EXPECT_TRUE(pair.GetSignSeam2());
    EXPECT_FALSE(pair.GetSignSeam1());
    EXPECT_FALSE(pair.GetSign());
    // While a tool drags it the pair and its lines are previews.
    pair.Set(&sewing.group, 0.2f, 0.6f, true);
    for (const ThickParametricLine* stitch : pair.GetStitches(0))
        EXPECT_EQ(stitch->GetThickLineType(), ThickParametricLine::THICK_LINE_STITCH_PREVIEW);
    pair.SetThickLineType(ThickParametricLine::THICK_LINE_STITCH_PREVIEW);
    EXPECT_TRUE(pair.IsGhostType());
}

TEST(SewingStitchPairTest, RecordKeepsTheRangeAndTheSettings)
{
    StitchedSewing sewing;
    SeamLineStitchPair pair;
    pair.SetThickLineType(ThickParametricLine::THICK_LINE_SEAMLINE_PUCKERING);
    pair.Set(&sewing.group, 0.3f, 0.7f, false);
    pair.SetCurved(true);
    pair.SetTopStitchStyleDirection(1);
    TSVariantMap map;
    pair.Save(map);
    TSVariantList first;
    ASSERT_TRUE(map.toList("listSeamLineStitch0", first));
    EXPECT_EQ(first.size(), pair.GetStitches(0).size());

    ParametricLineTestSupport::EditorWithPatterns garment(
        {sewing.first.get(), sewing.second.get()});
    SeamLineStitchPair read;
    read.Load(map, 300, &sewing.group, &garment.editor, 0, QString());
    EXPECT_FLOAT_EQ(read.GetStartRatio(), 0.3f);
    EXPECT_FLOAT_EQ(read.GetEndRatio(), 0.7f);
    EXPECT_TRUE(read.GetCurved());
    EXPECT_EQ(read.GetTopStitchStyleDirection(), 1);
    ASSERT_EQ(read.GetStitches(0).size(), pair.GetStitches(0).size());
    EXPECT_EQ(read.GetStitches(0)[0]->GetShape2D(), sewing.first.get());
    EXPECT_NEAR(StitchLength(read, 0), StitchLength(pair, 0), 0.01f);
    EXPECT_EQ(read.GetThickLineType(), ThickParametricLine::THICK_LINE_SEAMLINE_PUCKERING);
    EXPECT_EQ(read.GetElementType(), ElementType::SeamLinePuckeringPair);
    EXPECT_EQ(read.GetName(), QStringLiteral("SeamLine Puckering Pair_") + read.GetID());

    // A preview pair with an empty side writes empty lists.
    SeamLineStitchPair ghost;
    ghost.SetThickLineType(ThickParametricLine::THICK_LINE_STITCH_PREVIEW);
    TSVariantMap ghostMap;
    ghost.Save(ghostMap);
    TSVariantList empty;
    ASSERT_TRUE(ghostMap.toList("listSeamLineStitch1", empty));
    EXPECT_TRUE(empty.empty());
}

// The old form gives one stitch line per side even where the record stored none, and its
// range, measured on one seam line pair, is mapped onto the whole sewing.
TEST(SewingStitchPairTest, OldRecordIsMappedOntoTheWholeSewing)
{
    StitchedSewing sewing;
    SeamLinePairList& pairs = sewing.group.GetSeamLinePairList();
    ASSERT_EQ(pairs.size(), 3u); // 50, 30 and 20 mm of side 0
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    const uint8_t none = 0, yes = 1;
    const float start = 0.5f, end = 1.0f;
    std::fwrite(&none, 1, 1, file);
    std::fwrite(&none, 1, 1, file);
    std::fwrite(&start, sizeof start, 1, file);
    std::fwrite(&end, sizeof end, 1, file);
    for (uint8_t flag : {yes, none, none, none, yes})
        std::fwrite(&flag, 1, 1, file);
    const long size = std::ftell(file);
    std::rewind(file);
    SeamLineStitchPair pair;
    ASSERT_TRUE(pair.Load(file, 300, pairs[1], &sewing.group, QString()));
    EXPECT_EQ(pair.GetStitches(0).size(), 1u);
    EXPECT_EQ(pair.GetStitches(1).size(), 1u);
    EXPECT_TRUE(pair.ThickParametricLine::GetExtendStart());
    EXPECT_TRUE(pair.GetCurved());
    pair.SetThickLineType(ThickParametricLine::THICK_LINE_SEAMLINE_STITCH);
    pair.RecalculateAfterLoading();
    // The second half of the 30 mm pair, which runs from 0.5 to 0.8 of the sewing.
    EXPECT_NEAR(pair.GetStartRatio(), 0.65f, 1e-5f);
    EXPECT_NEAR(pair.GetEndRatio(), 0.8f, 1e-5f);
    EXPECT_NEAR(StitchLength(pair, 0), 15.0f, 0.01f);

    // Cut short: refused.
    std::rewind(file);
    std::vector<char> bytes(static_cast<size_t>(size));
    ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fclose(file);
    std::FILE* shortFile = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size() - 3, shortFile);
    std::rewind(shortFile);
    SeamLineStitchPair cut;
    EXPECT_FALSE(cut.Load(shortFile, 300, pairs[1], &sewing.group, QString()));
    std::fclose(shortFile);
}

// The old list form: a count, then that many pairs; a count the stream cannot satisfy, or a
// negative one, is refused, keeping the pairs read so far.
TEST(SewingStitchPairTest, OldListReadsTheCountedPairs)
{
    StitchedSewing sewing;
    SeamLinePairList& pairs = sewing.group.GetSeamLinePairList();
    ASSERT_FALSE(pairs.empty());
    struct Case {
        int32_t count;
        std::vector<float> starts; // one pair written per start, ending at 0.9
        bool accepted;
        size_t kept;
    };
    const Case cases[] = {
        {2, {0.1f, 0.4f}, true, 2},
        {0, {}, true, 0},
        {3, {0.1f, 0.4f}, false, 2},
        {-1, {0.1f}, false, 0},
    };
    for (const Case& c : cases) {
        std::FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        std::fwrite(&c.count, sizeof c.count, 1, file);
        for (float start : c.starts)
            WriteOldPair(file, start, 0.9f);
        std::rewind(file);
        SeamLineStitchPairList list(true);
        EXPECT_EQ(list.Load(file, 300, pairs[0], &sewing.group, QString()), c.accepted)
            << "count " << c.count;
        std::fclose(file);
        ASSERT_EQ(list.size(), c.kept) << "count " << c.count;
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_NEAR(list[i]->GetStartRatio(), c.starts[i], 1e-6f);
            EXPECT_EQ(list[i]->GetStitches(0).size(), 1u);
        }
    }
}

// A box takes the pair when it holds both ends of some stitch line, on either side.
TEST(SewingStitchPairTest, BoxIncludesThePairThroughAnyWholeStitchLine)
{
    StitchedSewing sewing;
    SeamLineStitchPair pair;
    pair.SetThickLineType(ThickParametricLine::THICK_LINE_SEAMLINE_STITCH);
    pair.Set(&sewing.group, 0.1f, 0.4f, false); // x 10..40 on side 0, 12..48 on side 1
    struct Case {
        vec2 a, b;
        bool included;
    };
    const Case cases[] = {
        {{0.0f, -1.0f}, {45.0f, 1.0f}, true},    // side 0's stitch line
        {{0.0f, 499.0f}, {50.0f, 501.0f}, true}, // side 1's stitch line
        {{20.0f, -1.0f}, {45.0f, 1.0f}, false},  // only its end
        {{0.0f, 499.0f}, {30.0f, 501.0f}, false}, {{200.0f, 200.0f}, {300.0f, 300.0f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pair.IsIncluded(c.a, c.b), c.included)
            << c.a.x << "," << c.a.y << " .. " << c.b.x << "," << c.b.y;
}

// Stitch lines on an inner shape that is no hole count as inner, side by side.
TEST(SewingStitchPairTest, InnerShapeStitchLinesAreToldSideBySide)
{
    StitchedSewing sewing;
    SeamLineStitchPair pair;
    pair.SetThickLineType(ThickParametricLine::THICK_LINE_SEAMLINE_STITCH);
    pair.Set(&sewing.group, 0.0f, 1.0f, false);
    struct Case {
        bool firstInner, firstHole, secondInner;
        bool onSeam1, onSeam2;
    };
    const Case cases[] = {
        {false, false, false, false, false}, // both on pattern outlines
        {false, false, true, false, true},
        {true, false, true, true, true},
        {true, true, true, false, true}, // a hole is a boundary
    };
    for (const Case& c : cases) {
        sewing.first->SetElementType(c.firstInner ? ElementType::Shape2D : ElementType::Pattern);
        sewing.first->SetHole(c.firstHole);
        sewing.second->SetElementType(c.secondInner ? ElementType::Shape2D : ElementType::Pattern);
        EXPECT_EQ(pair.IsInnserShapeTLineOnSeam1(), c.onSeam1);
        EXPECT_EQ(pair.IsInnserShapeTLineOnSeam2(), c.onSeam2);
        EXPECT_EQ(pair.IsInnerShapeTLine(), c.onSeam1 && c.onSeam2);
    }
    sewing.first->SetElementType(ElementType::Pattern);
    sewing.first->SetHole(false);
    sewing.second->SetElementType(ElementType::Pattern);
}
