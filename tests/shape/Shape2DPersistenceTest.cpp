// The shape's garment-file record: its own values, identity, transform and graded points.
#include "ShapeTestSupport.h"

#include "geometry2d/CombinationGID.h"
#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantMap.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "support/DialogDriver.h"
#include "theme/ColorAndStyle.h"

#include "mathsim/TSVariantList.h"
#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

using namespace Tessaline;
using ShapeTestSupport::Square;

namespace {

// The garment folder of the readers; the records read here name no files in it.
QString g_Folder;
std::vector<TopStitchStyleProperty*> g_Styles;

} // namespace

TEST(Shape2DPersistenceTest, RecordRoundTripsThroughTheFileCodec)
{
    std::vector<std::vector<vec2>> grading = {
        {{0, 0}, {-1, -1}}, {{10, 0}, {11, -1}}, {{10, 10}, {11, 11}}, {{0, 10}, {-1, 11}}};
    Shape2D shape(Square(10), {0, 0, 0, 0}, nullptr, true, true, true, grading);
    shape.SetGID(CombinationGID(QStringLiteral("/tmp/a.dxf"), 7, 0, false, false));
    shape.SetRenderFolded(false);
    shape.SetInnerBKScale(2.5f);
    shape.SetInnerRestSineAngle(0.25f);

    TSVariantMap map;
    shape.SavePac(map);
    uint32_t count = 99;
    EXPECT_TRUE(map.toUInt("uiCount", count));
    EXPECT_EQ(count, 0u);
    std::vector<char> bytes;
    ASSERT_TRUE(map.writeToMemory(bytes));
    TSVariantMap read;
    ASSERT_TRUE(read.readFromMemory(bytes));

    Pattern pattern;
    Shape2D loaded;
    loaded.LoadPac(read, 1, &pattern, g_Folder, 0);
    EXPECT_EQ(loaded.GetParentPattern(), &pattern);
    EXPECT_TRUE(loaded.IsHole());
    EXPECT_FALSE(loaded.GetRenderFolded());
    EXPECT_FLOAT_EQ(loaded.GetInnerBKScale(), 2.5f);
    EXPECT_FLOAT_EQ(loaded.GetInnerRestSineAngle(), 0.25f);
    EXPECT_EQ(loaded.GetGID(), shape.GetGID());
    EXPECT_FALSE(loaded.GetGID().IsMakeFromQOR3D());
    EXPECT_EQ(loaded.GetTranslation(), vec2(5, 5));
    ASSERT_EQ(loaded.GetPointList().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(loaded.GetPointList()[i]->GetPosition(), shape.GetPointList()[i]->GetPosition());
        EXPECT_EQ(loaded.GetPointList()[i]->GetGradingPositionList(),
                  shape.GetPointList()[i]->GetGradingPositionList());
    }
    EXPECT_TRUE(loaded.GetOwnedPointList().IsIncluded(loaded.GetPointList()[3]));
}

TEST(Shape2DPersistenceTest, IdentityIsHandedOutOnSaveAndAbsentKeysKeepDefaults)
{
    Shape2D shape(Square(10), nullptr, true, false, false);
    ASSERT_EQ(shape.GetGID().GetPatternGID(), 0u);
    TSVariantMap map;
    shape.SavePac(map);
    TSVariantMap gid;
    ASSERT_TRUE(map.toMap("mapGID", gid));
    uint32_t patternGID = 0;
    ASSERT_TRUE(gid.toUInt("uiPatternGID", patternGID));
    EXPECT_NE(patternGID, 0u);
    EXPECT_EQ(shape.GetGID().GetPatternGID(), patternGID);
    EXPECT_FALSE(map.isValid("uiCommentIndex"));

    Shape2D empty;
    empty.LoadPac(TSVariantMap(), 1, nullptr, g_Folder, 0);
    EXPECT_TRUE(empty.GetRenderFolded());
    EXPECT_FLOAT_EQ(empty.GetInnerBKScale(), 1.0f);
    EXPECT_TRUE(empty.GetPointList().empty());

    TSVariantMap wings;
    wings.addKeyVal("arrBWIndex", TSVariantArray(std::vector<uint32_t>{1, 2}));
    empty.LoadPac(wings, 1, nullptr, g_Folder, 10);
    EXPECT_EQ(empty.GetBendingWingIndexList(), (std::vector<unsigned>{11, 12}));
}

TEST(Shape2DPersistenceTest, LinesOfEveryKindRoundTripWithTheirIdentities)
{
    const std::vector<vec2> positions = {{0, 0},   {10, -5}, {20, 0}, {25, 5}, {25, 15},
                                         {20, 20}, {15, 25}, {5, 25}, {0, 20}, {-5, 10}};
    const std::vector<int> kinds = {0, 1, 0, 2, 2, 0, 3, 3, 0, 4};
    const std::vector<CombinationGID> gids = {CombinationGID(QString(), 3, 31, false, false),
                                              CombinationGID(QString(), 3, 32, false, false),
                                              CombinationGID(QString(), 3, 33, true, false),
                                              CombinationGID(QString(), 3, 34, false, false)};
    Shape2D shape(positions, kinds, nullptr, true, false, false, gids, {});
    ASSERT_EQ(shape.GetLineList().size(), 4u);
    Shape2D inner({{5, 5}, {10, 12}, {15, 5}}, {0, 2, 0}, nullptr, false, false, false);

    for (Shape2D* source : {&shape, &inner}) {
        TSVariantMap map;
        source->SavePac(map);
        std::vector<char> bytes;
        ASSERT_TRUE(map.writeToMemory(bytes));
        TSVariantMap read;
        ASSERT_TRUE(read.readFromMemory(bytes));
        Shape2D loaded;
        ASSERT_TRUE(loaded.LoadPac(read, 1, nullptr, g_Folder, 0));
        const LineList& before = source->GetLineList();
        const LineList& after = loaded.GetLineList();
        ASSERT_EQ(after.size(), before.size());
        EXPECT_EQ(after.IsClosed(), before.IsClosed());
        for (size_t i = 0; i < before.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(after[i]->GetLineType(), before[i]->GetLineType());
            EXPECT_EQ(after[i]->GetLineGID(), before[i]->GetLineGID());
            ASSERT_EQ(after[i]->GetControlPointList().size(),
                      before[i]->GetControlPointList().size());
            for (size_t c = 0; c < before[i]->GetControlPointList().size(); ++c)
                EXPECT_EQ(after[i]->GetControlPointList()[c]->GetPosition(),
                          before[i]->GetControlPointList()[c]->GetPosition());
            // The lines refer to the loaded shape's own points.
            EXPECT_TRUE(loaded.GetPointList().IsIncluded(after[i]->GetStartPt()));
            EXPECT_TRUE(loaded.GetPointList().IsIncluded(after[i]->GetEndPt()));
            EXPECT_NEAR(after[i]->GetEndLengthParam(), before[i]->GetEndLengthParam(), 1e-5f);
        }
    }
    const int expectedKinds[] = {1, 2, 3, 4};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(shape.GetLineList()[i]->GetLineType(), expectedKinds[i]);
}

TEST(Shape2DPersistenceTest, ReimportRefreshKeepsTheLinesWhoseIdentityMatches)
{
    const auto identities = [](std::initializer_list<unsigned> ids) {
        std::vector<CombinationGID> out;
        for (unsigned id : ids)
            out.emplace_back(QString(), 5, id, false, false);
        return out;
    };
    Shape2D shape(Square(10), {0, 0, 0, 0}, nullptr, true, false, false,
                  identities({11, 12, 13, 14}), {});
    const std::vector<Line*> before(shape.GetLineList().begin(), shape.GetLineList().end());
    // The re-imported outline is larger, and its third line is a new one.
    Shape2D imported(Square(20), {0, 0, 0, 0}, nullptr, true, false, false,
                     identities({11, 12, 99, 14}), {});

    bool changed = false;
    shape.UpdateAmx(&shape, imported.GetLineList(), false, false, true, changed);
    EXPECT_TRUE(changed);
    const LineList& after = shape.GetLineList();
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(after[3], before[3]);
    EXPECT_NE(after[2], before[2]);
    EXPECT_EQ(after[2]->GetLineGID().GetLineGID(), 99u);
    EXPECT_EQ(after[1]->GetEndPt()->GetPosition(), vec2(20, 20));
    EXPECT_TRUE(after.IsClosed());
    EXPECT_EQ(shape.GetPointList().size(), 4u);
    EXPECT_TRUE(shape.GetOwnedPointList().IsIncluded(after[2]->GetStartPt()));
    EXPECT_EQ(shape.GetModifMode(), 6);
    EXPECT_FLOAT_EQ(shape.GetBoundingRectangle().GetMax().x, 20.0f);

    // Refreshing from the same outline again matches every line.
    changed = false;
    shape.UpdateAmx(&shape, imported.GetLineList(), false, false, true, changed);
    EXPECT_FALSE(changed);
}

namespace {

struct LegacyFile {
    LegacyFile() : file(std::tmpfile()) {}
    ~LegacyFile() { std::fclose(file); }
    template <typename T> void Raw(const T& value) { std::fwrite(&value, sizeof value, 1, file); }
    FILE* file;
};

// The binary head of a version 50 to 52 record: hole, folded, bending, wing indices.
void WriteBinaryHead(LegacyFile& f, int32_t wingCount, int wingsWritten)
{
    f.Raw(uint8_t(1));
    f.Raw(uint8_t(0));
    f.Raw(2.0f);
    f.Raw(0.5f);
    f.Raw(wingCount);
    for (int i = 0; i < wingsWritten; ++i)
        f.Raw(int32_t(7 + i));
}

} // namespace

TEST(Shape2DPersistenceTest, LegacyRecordReadsTheShapeItsPointsAndLines)
{
    LegacyFile f;
    WriteBinaryHead(f, 2, 2);
    mat3 shift;
    shift.setTranslation(vec3(3, 4, 0));
    for (int i = 0; i < 9; ++i)
        f.Raw(shift[i]);
    // Points of this version hold their position only.
    f.Raw(int32_t(4));
    for (const vec2& p : Square(10)) {
        f.Raw(p.x);
        f.Raw(p.y);
    }
    // No lines.
    f.Raw(int32_t(0));
    std::rewind(f.file);

    Shape2D loaded;
    ASSERT_TRUE(loaded.LoadPac(f.file, 52, nullptr, g_Folder, 100, g_Styles));
    EXPECT_TRUE(loaded.IsHole());
    EXPECT_FALSE(loaded.GetRenderFolded());
    EXPECT_FLOAT_EQ(loaded.GetInnerBKScale(), 2.0f);
    EXPECT_EQ(loaded.GetBendingWingIndexList(), (std::vector<unsigned>{107, 108}));
    EXPECT_EQ(loaded.GetTranslation(), vec2(3, 4));
    ASSERT_EQ(loaded.GetPointList().size(), 4u);
    EXPECT_EQ(loaded.GetPointList()[2]->GetPosition(), vec2(10, 10));
}

TEST(Shape2DPersistenceTest, LegacyRecordShorterThanItsCountsIsRefused)
{
    struct Case {
        const char* name;
        int32_t wings;
        int wingsWritten;
        unsigned version;
    };
    const Case cases[] = {{"wing count beyond the stream", 1000, 3, 52},
                          {"negative wing count", -4, 0, 52},
                          {"annotated version", 0, 0, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LegacyFile f;
        WriteBinaryHead(f, c.wings, c.wingsWritten);
        std::rewind(f.file);
        Shape2D loaded;
        EXPECT_FALSE(loaded.LoadPac(f.file, c.version, nullptr, g_Folder, 0, g_Styles));
        EXPECT_LE(loaded.GetBendingWingIndexList().size(), 3u);
        EXPECT_TRUE(loaded.GetPointList().empty());
    }

    LegacyFile text;
    std::fputs("Color: 1 0 0\nIsHole: 1\nFolded: 0\nBending 3 0.2\nBendingWingIndexCount: 2\n5 ",
               text.file);
    std::rewind(text.file);
    Shape2D shortText;
    EXPECT_FALSE(shortText.LoadPac(text.file, 45, nullptr, g_Folder, 0, g_Styles));
    EXPECT_EQ(shortText.GetBendingWingIndexList(), std::vector<unsigned>{5});
    EXPECT_FLOAT_EQ(shortText.GetInnerBKScale(), 3.0f);
}

TEST(Shape2DPersistenceTest, CorruptLineRecordRefusesTheWholeShapeWithAMessage)
{
    // Each case spoils the record of the second line of a saved square.
    struct Case {
        const char* name;
        std::function<TSVariant(TSVariantMap)> spoil;
    };
    const Case cases[] = {
        {"start index out of range",
         [](TSVariantMap line) {
             line.remove("uiStartPointIndex");
             line.addKeyVal("uiStartPointIndex", TSVariant(uint32_t(99)));
             return TSVariant(std::move(line));
         }},
        {"end index missing",
         [](TSVariantMap line) {
             line.remove("uiEndPointIndex");
             return TSVariant(std::move(line));
         }},
        {"record not a map", [](TSVariantMap) { return TSVariant(int32_t(7)); }},
    };
    Library* library = Library::GetInstance();
    const bool shown = library->IsShowMessageBox();
    library->SetShowMessageBox(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shape2D shape(Square(10), nullptr, true, false, false);
        TSVariantMap map;
        shape.SavePac(map);
        TSVariantList lines;
        ASSERT_TRUE(map.toList("listLine", lines));
        TSVariantList spoiled;
        for (size_t i = 0; i < lines.size(); ++i) {
            TSVariantMap line;
            ASSERT_TRUE(lines[i].toMap(line));
            spoiled.appendVal(i == 1 ? c.spoil(line) : TSVariant(std::move(line)));
        }
        map.remove("listLine");
        map.addKeyVal("listLine", TSVariant(std::move(spoiled)));

        QorTestSupport::DialogDriver driver("OK");
        Shape2D loaded;
        EXPECT_FALSE(loaded.LoadPac(map, 1, nullptr, g_Folder, 0));
        EXPECT_TRUE(loaded.GetPointList().empty());
        EXPECT_TRUE(loaded.GetLineList().empty());
        ASSERT_EQ(driver.SeenDialogs().size(), 1u);
        EXPECT_TRUE(driver.SeenDialogs()[0].message.contains(QStringLiteral("could not be read")));
    }
    library->SetShowMessageBox(shown);
}

TEST(Shape2DPersistenceTest, ShapeWideStyleLineFlagReachesEveryLineAndTheDrawColourIsSet)
{
    Shape2D source(Square(10), nullptr, true, true, false);
    TSVariantMap map;
    source.SavePac(map);
    EXPECT_FALSE(map.isValid("bShowStyleLine"));
    map.addKeyVal("bShowStyleLine", TSVariant(false));

    Shape2D loaded;
    ASSERT_TRUE(loaded.LoadPac(map, 1, nullptr, g_Folder, 0));
    ASSERT_EQ(loaded.GetLineList().size(), 4u);
    for (Line* line : loaded.GetLineList())
        EXPECT_FALSE(line->IsShowStyleLine());
    // A hole takes the dart colour once loaded.
    const vec4& dart = Tessaline::ColorAndStyle::GetInstance()->DartColor;
    EXPECT_EQ(loaded.GetDrawColor(), vec3(dart.x, dart.y, dart.z));

    // Without the key each line keeps its own flag.
    TSVariantMap plain;
    source.SavePac(plain);
    Shape2D again;
    ASSERT_TRUE(again.LoadPac(plain, 1, nullptr, g_Folder, 0));
    EXPECT_TRUE(again.GetLineList()[2]->IsShowStyleLine());
}

namespace {

std::vector<std::string> RecordKeys(const TSVariantMap& map)
{
    std::vector<std::string> keys;
    for (const auto& entry : map)
        keys.push_back(entry.key);
    return keys;
}

size_t KeyPlace(const std::vector<std::string>& keys, const std::string& key)
{
    return size_t(std::find(keys.begin(), keys.end(), key) - keys.begin());
}

} // namespace

TEST(Shape2DPersistenceTest, ThickLinesOfEveryKindRoundTripOnTheirLines)
{
    struct Kind {
        int kind;
        size_t line;
        float from, to;
    };
    const Kind kinds[] = {
        {3, 1, 0.25f, 0.75f}, {7, 2, 0.1f, 0.9f}, {13, 0, 0.0f, 1.0f}, {14, 3, 0.4f, 0.6f}};
    // Thick lines name the piece they lie on: the shape is a pattern's outline.
    Pattern shape;
    shape.Shape2D::Create(Square(10), nullptr, true, false, false);
    for (const Kind& k : kinds)
        ShapeTestSupport::AddThickLine(shape, k.kind, k.line, k.from, k.to);
    TSVariantMap map;
    shape.Shape2D::SavePac(map);
    // The stitch and puckering lists follow the line count, the other two the measure.
    const std::vector<std::string> keys = RecordKeys(map);
    EXPECT_EQ(KeyPlace(keys, "listDecorStitch"), KeyPlace(keys, "uiCount") + 1);
    EXPECT_EQ(KeyPlace(keys, "listOuterPuckering"), KeyPlace(keys, "uiCount") + 2);
    EXPECT_EQ(KeyPlace(keys, "listOuterSeamAllowanceLine"), KeyPlace(keys, "measure2D") + 1);
    EXPECT_EQ(KeyPlace(keys, "listInstructionLine"), KeyPlace(keys, "measure2D") + 2);

    std::vector<char> bytes;
    ASSERT_TRUE(map.writeToMemory(bytes));
    TSVariantMap read;
    ASSERT_TRUE(read.readFromMemory(bytes));
    Pattern loaded;
    ASSERT_TRUE(loaded.Shape2D::LoadPac(read, 1, &loaded, g_Folder, 0));
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.kind);
        const std::vector<ThickParametricLine*> lines =
            ShapeTestSupport::ThickLinesOf(loaded, k.kind);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]->GetThickLineType(), k.kind);
        EXPECT_EQ(lines[0]->GetShape2D(), &loaded);
        EXPECT_EQ(lines[0]->GetStartLine(), loaded.GetLineList()[k.line]);
        EXPECT_EQ(lines[0]->GetEndLine(), loaded.GetLineList()[k.line]);
        EXPECT_FLOAT_EQ(lines[0]->GetStartRatio(), k.from);
        EXPECT_FLOAT_EQ(lines[0]->GetEndRatio(), k.to);
    }
}

TEST(Shape2DPersistenceTest, AThickLineItsListRefusesIsLeftOutAndTheShapeIsRead)
{
    Pattern shape;
    shape.Shape2D::Create(Square(10), nullptr, true, false, false);
    ShapeTestSupport::AddThickLine(shape, 3, 0);
    ShapeTestSupport::AddThickLine(shape, 3, 2);
    TSVariantMap map;
    shape.Shape2D::SavePac(map);
    // The first stitch's record names a kind that does not exist.
    TSVariantList stitches;
    ASSERT_TRUE(map.toList("listDecorStitch", stitches));
    ASSERT_EQ(stitches.size(), 2u);
    TSVariantMap spoiled;
    ASSERT_TRUE(stitches[0].toMap(spoiled));
    ASSERT_TRUE(spoiled.remove("enThickLineType"));
    spoiled.addKeyVal("enThickLineType", TSVariant(int32_t(99)));
    TSVariantList edited;
    edited.appendVal(TSVariant(std::move(spoiled)));
    edited.appendVal(stitches[1]);
    ASSERT_TRUE(map.remove("listDecorStitch"));
    map.addKeyVal("listDecorStitch", TSVariant(std::move(edited)));

    Pattern loaded;
    ASSERT_TRUE(loaded.Shape2D::LoadPac(map, 1, &loaded, g_Folder, 0));
    EXPECT_EQ(loaded.GetLineList().size(), 4u);
    const std::vector<ThickParametricLine*> read = ShapeTestSupport::ThickLinesOf(loaded, 3);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->GetStartLine(), loaded.GetLineList()[2]);
}
