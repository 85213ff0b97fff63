// The records of a garment's sewings: a round trip of sewings of every kind (1:1 with its
// ratios, 1:N, M:N, a mirrored pair, one with a topstitch), the defaults of old records, the
// twin positions, and the legacy sequential form with a short record refused.
#include "SewingGroupFixtures.h"

#include "core/files/RawFields.h"
#include "core/gl/DefineExternVariables.h"
#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "sewing/SeamLinePairGroupList.h"
#include "sewing/SeamLineStitchPair.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

using namespace Tessaline;
using namespace SewingGroupFixtures;
using ParametricLineTestSupport::EditorWithPatterns;

namespace {

constexpr unsigned kVersion = 300;

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// The placement of every line of a sewing, for comparing two sewings.
struct LinePlace {
    const Shape2D* shape;
    float start, end;
    bool direction;
    bool operator==(const LinePlace& o) const
    {
        return shape == o.shape && std::abs(start - o.start) < 1e-5f &&
               std::abs(end - o.end) < 1e-5f && direction == o.direction;
    }
};

std::vector<LinePlace> Places(SeamLinePairGroup& group, unsigned side)
{
    std::vector<LinePlace> out;
    for (unsigned i = 0; i < group.GetParamLineSize(side); ++i) {
        const ThickParametricLine* line = group[side].GetConstParamLine(i);
        out.push_back({line->GetConstShape2D(), line->GetLengthParamStart(false),
                       line->GetLengthParamEnd(false), line->GetDirection()});
    }
    return out;
}

} // namespace

// Three patterns in a garment; a and b mirror each other.
class SeamLinePairGroupRecordTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        DefineExternVariables::GetInstance()->SetDefaultPalettes();
        a->SetSymmetry(b.get());
        b->SetSymmetry(a.get());
    }
    void TearDown() override
    {
        a->SetSymmetry(nullptr);
        b->SetSymmetry(nullptr);
    }
    SeamLinePairGroup* NewGroup(const std::vector<ThickParametricLine*>& side0,
                                const std::vector<ThickParametricLine*>& side1)
    {
        auto* group = new SeamLinePairGroup();
        AddSide(*group, 0, side0);
        AddSide(*group, 1, side1);
        return group;
    }

    std::unique_ptr<Pattern> a = PatternWithLines({100, 300});
    std::unique_ptr<Pattern> b = PatternWithLines({100, 300}, 400.0f);
    std::unique_ptr<Pattern> c = PatternWithLines({200, 200, 100}, 800.0f);
    EditorWithPatterns garment{{a.get(), b.get(), c.get()}};
};

TEST_F(SeamLinePairGroupRecordTest, SewingsOfEveryKindRoundTrip)
{
    SeamLinePairGroupList list(true);
    SeamLinePairGroup* ratios = NewGroup({Stretch(*a, 0)}, {Stretch(*c, 0, 1.0f, 0.0f)});
    ratios->SetUseRatio(true);
    ratios->SetStartEndRatio({0.2f, 0.8f}, {0.1f, 0.9f});
    ratios->SetDraped(true);
    ratios->SetRubberBandUseByProperty(false);
    ratios->SetRubberBandRatioByPropertyToPercent(40);
    ratios->SetRestSineAngleFromDegree(90);
    SeamLinePairGroup* oneToN =
        NewGroup({Stretch(*c, 2)}, {Stretch(*a, 1, 0.0f, 0.5f), Stretch(*b, 1, 0.0f, 0.5f)});
    SeamLinePairGroup* mToN = NewGroup({Stretch(*a, 1, 0.5f, 1.0f), Stretch(*c, 1)},
                                       {Stretch(*b, 1, 0.5f, 1.0f), Stretch(*c, 0)});
    // A sewing on a and its mirror on b.
    SeamLinePairGroup* left = NewGroup({Stretch(*a, 0, 0.0f, 0.5f)}, {Stretch(*a, 1, 0.6f, 0.8f)});
    SeamLinePairGroup* right = NewGroup({Stretch(*b, 0, 0.0f, 0.5f)}, {Stretch(*b, 1, 0.6f, 0.8f)});
    left->LinkSymmetry(right);
    auto* stitch = new SeamLineStitchPair();
    stitch->SetThickLineType(ThickParametricLine::THICK_LINE_SEAMLINE_STITCH);
    stitch->Set(oneToN, 0.25f, 0.75f, false);
    oneToN->InsertThickParametricLineList(stitch, ThickParametricLine::THICK_LINE_SEAMLINE_STITCH,
                                          false);
    for (SeamLinePairGroup* group : {ratios, oneToN, mToN, left, right}) {
        group->SetColor(DefineExternVariables::GetInstance()->m_SewingColors[list.size() + 3]);
        list.push_back(group);
    }

    TSVariantMap map;
    list.SavePac(map);
    TSVariantArray twins;
    ASSERT_TRUE(map.toArray("arrSelfIndex", twins));
    ASSERT_EQ(twins.size(), 5u);
    int32_t t = 0;
    ASSERT_TRUE(twins.toInt(3, t));
    EXPECT_EQ(t, 4);
    ASSERT_TRUE(twins.toInt(0, t));
    EXPECT_EQ(t, -1);

    SeamLinePairGroupList read(false);
    bool broken = true;
    read.LoadPac(map, kVersion, &garment.editor, 0, 0, 0, QString(), false, broken);
    EXPECT_FALSE(broken);
    ASSERT_EQ(read.size(), list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        SeamLinePairGroup& was = *list[i];
        SeamLinePairGroup& is = *read[i];
        EXPECT_TRUE(Places(is, 0) == Places(was, 0));
        EXPECT_TRUE(Places(is, 1) == Places(was, 1));
        EXPECT_EQ(is.GetColor(), was.GetColor());
        EXPECT_EQ(is.IsDraped(), was.IsDraped());
        EXPECT_EQ(is.DoesUseRatio(), was.DoesUseRatio());
        EXPECT_EQ(is.GetStartEndRatio(1), was.GetStartEndRatio(1));
        EXPECT_EQ(is.GetRubberBandUse(), was.GetRubberBandUse());
        EXPECT_FLOAT_EQ(is.GetRubberBandRatio(), was.GetRubberBandRatio());
        EXPECT_FLOAT_EQ(is.GetRestSineAngle(), was.GetRestSineAngle());
        EXPECT_EQ(is.GetSeamLinePairList().size(), was.GetSeamLinePairList().size());
        EXPECT_EQ(is.GetStitchPairList().size(), was.GetStitchPairList().size());
    }
    EXPECT_EQ(read[3]->GetSymmetricGroup(), read[4]);
    EXPECT_EQ(read[4]->GetSymmetricGroup(), read[3]);
    EXPECT_EQ(read[0]->GetSymmetricGroup(), nullptr);
    ASSERT_EQ(read[1]->GetStitchPairList().size(), 1u);
    EXPECT_FLOAT_EQ(read[1]->GetStitchPairList()[0]->GetStartRatio(), 0.25f);
    EXPECT_EQ(read[1]->GetStitchPairList()[0]->GetStitches(1).size(), 2u);
    for (SeamLinePairGroup* group : read)
        Library::GetInstance()->UnlinkSeamLinePairGroup(group);
}

TEST_F(SeamLinePairGroupRecordTest, OldRecordsAndBrokenTwinPositions)
{
    std::unique_ptr<SeamLinePairGroup> group(NewGroup({Stretch(*a, 0)}, {Stretch(*c, 2)}));
    TSVariantMap full;
    group->SavePac(full);
    // Without the thick lines and the rubber band: the plain lines give the same sides, and
    // the rubber band is off.
    TSVariantMap old;
    for (const char* key : {"listParamLineGroup0", "listParamLineGroup1", "v3Color"})
        old.addKeyVal(key, full[key]);
    SeamLinePairGroup fromOld;
    fromOld.LoadPac(old, kVersion, &garment.editor, 0, 0, 0, QString(), false);
    EXPECT_TRUE(Places(fromOld, 0) == Places(*group, 0));
    EXPECT_TRUE(Places(fromOld, 1) == Places(*group, 1));
    EXPECT_FALSE(fromOld.GetRubberBandUse());
    EXPECT_TRUE(SeamLinePairGroup().GetRubberBandUse());
    // An empty thick list is an empty side: the plain list is not asked.
    TSVariantMap emptyThick = old;
    emptyThick.addKeyVal("listThickParamLineGroup0", TSVariantList());
    SeamLinePairGroup fromEmpty;
    fromEmpty.LoadPac(emptyThick, kVersion, &garment.editor, 0, 0, 0, QString(), false);
    EXPECT_EQ(fromEmpty.GetParamLineSize(0), 0u);
    EXPECT_EQ(fromEmpty.GetParamLineSize(1), 1u);

    // A twin position past the list breaks the symmetry.
    TSVariantList groups;
    groups.appendVal(full);
    TSVariantMap listMap;
    listMap.addKeyVal("listSeamLinePairGroup", groups);
    listMap.addKeyVal("arrSelfIndex", TSVariantArray(std::vector<int32_t>{5}));
    SeamLinePairGroupList read(false);
    bool broken = false;
    read.LoadPac(listMap, kVersion, &garment.editor, 0, 0, 0, QString(), false, broken);
    EXPECT_TRUE(broken);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->GetSymmetricGroup(), nullptr);
    Library::GetInstance()->UnlinkSeamLinePairGroup(read[0]);
}

// The legacy list: a count, the groups (side lines, settings, draped, colour, pairs), then a
// twin position per group. Any record cut short is refused.
TEST_F(SeamLinePairGroupRecordTest, LegacyRecordIsReadAndAShortOneRefused)
{
    std::unique_ptr<SeamLinePairGroup> source(
        NewGroup({Stretch(*a, 0, 0.0f, 0.5f)}, {Stretch(*c, 1, 0.2f, 0.6f)}));
    source->SetColor(DefineExternVariables::GetInstance()->m_SewingColors[7]);
    File file(std::tmpfile());
    ASSERT_TRUE(file);
    ASSERT_TRUE(WriteRawField(file.get(), int32_t(1)));
    for (unsigned side = 0; side < 2; ++side) {
        ASSERT_TRUE(WriteRawField(file.get(), int32_t(1)));
        (*source)[side][0]->ParametricLine::Save(file.get());
    }
    ASSERT_TRUE(source->SeamLinePairProperty::Save(file.get()));
    ASSERT_TRUE(WriteRawField(file.get(), uint8_t(1)));
    const vec3 colour = source->GetColor();
    for (float channel : {colour.x, colour.y, colour.z})
        ASSERT_TRUE(WriteRawField(file.get(), channel));
    ASSERT_TRUE(WriteRawField(file.get(), uint32_t(0))); // no stored pairs
    ASSERT_TRUE(WriteRawField(file.get(), int32_t(-1)));
    const long size = std::ftell(file.get());

    std::rewind(file.get());
    SeamLinePairGroupList read(false);
    ASSERT_TRUE(read.LoadPac(file.get(), 276, &garment.editor, 0, 0, 0, QString(), false));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_TRUE(Places(*read[0], 0) == Places(*source, 0));
    EXPECT_TRUE(Places(*read[0], 1) == Places(*source, 1));
    EXPECT_TRUE(read[0]->IsDraped());
    EXPECT_EQ(read[0]->GetColor(), colour);
    EXPECT_FALSE(read[0]->GetRubberBandUse());
    EXPECT_EQ(read[0]->GetSeamLinePairList().size(), 1u);
    Library::GetInstance()->UnlinkSeamLinePairGroup(read[0]);

    // Cut at every length short of the whole: never accepted.
    std::vector<char> bytes(static_cast<size_t>(size));
    std::rewind(file.get());
    ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), file.get()), bytes.size());
    for (long cut : {4L, 10L, size / 2, size - 9, size - 1}) {
        SCOPED_TRACE(cut);
        File shortFile(std::tmpfile());
        std::fwrite(bytes.data(), 1, size_t(cut), shortFile.get());
        std::rewind(shortFile.get());
        SeamLinePairGroupList shortRead(false);
        EXPECT_FALSE(
            shortRead.LoadPac(shortFile.get(), 276, &garment.editor, 0, 0, 0, QString(), false));
        for (SeamLinePairGroup* group : shortRead)
            Library::GetInstance()->UnlinkSeamLinePairGroup(group);
    }
}
