// The records of a seam line pair and of a pair list: the garment map with its defaults, the
// legacy text and binary forms by version, and the PACX element.
#include "sewing/SewingTestFiles.h"
#include "sewing/SquareGarment.h"

#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewing/SeamLinePairGroupList.h"
#include "sewing/SeamLinePairList.h"

#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace Tessaline;
using ParametricLineTestSupport::LineAt;
using SewingTestFiles::TempFile;
using SewingTestFixtures::SquareGarment;

namespace {

// A pair on the square's first line (seam line 0) and its third line against the outline.
void MakePair(SquareGarment& g, SeamLinePair& pair)
{
    pair.GetSeamLine(0).Create(g.pattern.get(), vec3(1, 0, 0), LineAt(*g.pattern, 0),
                               LineAt(*g.pattern, 1), 0.0f, 0.0f, true);
    pair.GetSeamLine(1).Create(g.pattern.get(), vec3(1, 0, 0), LineAt(*g.pattern, 3),
                               LineAt(*g.pattern, 2), 0.0f, 0.0f, false);
    pair.GetSeamLine(0).GetMeshPointIndexList() = {0, 1, 2, 3, 4};
    pair.GetSeamLine(1).GetMeshPointIndexList() = {12, 11, 10, 9, 8};
    pair.SetLeft();
}

// The binary record of a pair for a version, written field by field as old files hold it.
TempFile BinaryRecord(SeamLinePair& pair, unsigned version, std::vector<uint32_t> springs)
{
    TempFile file(std::tmpfile());
    FILE* f = file.get();
    const auto raw = [f](auto value) { std::fwrite(&value, sizeof value, 1, f); };
    pair.GetSeamLine(0).Save(f);
    pair.GetSeamLine(1).Save(f);
    raw(uint32_t(41)); // line identity
    if (version <= 275)
        raw(int32_t(6)); // bending-wing start
    raw(2.5f);           // scale
    raw(0.5f);           // rest sine
    raw(uint32_t(springs.size()));
    for (uint32_t s : springs)
        raw(s);
    raw(static_cast<unsigned char>(1)); // active
    raw(static_cast<unsigned char>(1)); // puckering show
    raw(int32_t(2));                    // top-stitch direction
    raw(static_cast<unsigned char>(0)); // added by user
    raw(static_cast<unsigned char>(1)); // offset on boundary
    raw(uint32_t(0));                   // no seam-line stitches
    if (version >= 277)
        raw(uint32_t(0)); // no seam-line puckerings
    std::rewind(f);
    return file;
}

// A text seam line: on the square's lines 0 to 2 with the outline, no mesh points.
constexpr const char* kTextSeamLine = "1 0 0.5 0.25 1 0 2 0 0 1 \nMeshPointCount: 0\n\n";

TempFile TextRecord(int sameDirection, const std::string& tail)
{
    TempFile file(std::tmpfile());
    std::fprintf(file.get(), "%d %s%s\n%s", sameDirection, kTextSeamLine, kTextSeamLine,
                 tail.c_str());
    std::rewind(file.get());
    return file;
}

} // namespace

TEST(SeamLinePairRecordTest, MapRecordRoundTripsAndAbsentKeysKeepTheDefaults)
{
    SquareGarment g;
    SeamLinePair written;
    MakePair(g, written);
    CombinationGID gid;
    gid.SetLineGID(17);
    written.SetSeamLinePairGID(gid);
    written.SetBKScale(1.4f);
    written.SetRestSineAngle(-1.0f);
    written.GetSpringIndexList() = {5, 9};
    written.SetEditable(false);
    written.SetOffsetOnBoundary(true);
    TSVariantMap map;
    written.SavePac(map);

    SeamLinePairGroup group;
    SeamLinePair read;
    ASSERT_TRUE(read.LoadPac(map, 270, &group, &g.garment.editor, 0, QString()));
    EXPECT_TRUE(read.IsSame(&written));
    EXPECT_EQ(read.GetGroup(), &group);
    EXPECT_EQ(read.GetSeamLinePairGID().GetLineGID(), 17u);
    EXPECT_FLOAT_EQ(read.GetBKScale(), 1.4f);
    EXPECT_EQ(read.GetRestSineAngle(), -1.0f);
    EXPECT_EQ(read.GetSpringIndexList(), (std::vector<uint32_t>{5, 9}));
    EXPECT_FALSE(read.IsEditable());
    EXPECT_TRUE(read.GetOffsetOnBoundary());
    EXPECT_EQ(read.GetSeamLine(1).GetMeshPointIndexList(),
              written.GetSeamLine(1).GetMeshPointIndexList());
    ASSERT_NE(read.GetStripIndices(), nullptr);
    EXPECT_EQ(read.GetStripIndices()[9], 9u);

    SeamLinePair defaults;
    defaults.GetSpringIndexList() = {3};
    ASSERT_TRUE(defaults.LoadPac(TSVariantMap(), 270, &group, &g.garment.editor, 0, QString()));
    EXPECT_TRUE(defaults.GetSpringIndexList().empty());
    EXPECT_TRUE(defaults.IsEditable());
    EXPECT_EQ(defaults.GetBKScale(), 1.0f);
}

TEST(SeamLinePairRecordTest, BinaryRecordsReadTheWingStartUntilVersion275)
{
    SquareGarment g;
    SeamLinePair written;
    MakePair(g, written);
    std::vector<TopStitchStyleProperty*> styles;
    for (unsigned version : {275u, 276u, 277u}) {
        SCOPED_TRACE(version);
        TempFile file = BinaryRecord(written, version, {7, 8});
        SeamLinePair read;
        ASSERT_TRUE(read.LoadPac(file.get(), version, nullptr, &g.garment.editor, 0, 100, QString(),
                                 styles));
        EXPECT_TRUE(read.IsSame(&written));
        EXPECT_EQ(read.GetBWStart(), version <= 275 ? 106 : -1);
        EXPECT_FLOAT_EQ(read.GetBKScale(), 2.5f);
        EXPECT_FLOAT_EQ(read.GetRestSineAngle(), 0.5f);
        EXPECT_EQ(read.GetSeamLinePairGID().GetLineGID(), 41u);
        EXPECT_EQ(read.GetSpringIndexList(), (std::vector<uint32_t>{7, 8}));
        EXPECT_FALSE(read.IsEditable());
        EXPECT_TRUE(read.GetOffsetOnBoundary());
        EXPECT_EQ(std::fgetc(file.get()), EOF) << "the record is read to its end";
    }
}

TEST(SeamLinePairRecordTest, ShortOrStitchedLegacyRecordsAreRefused)
{
    SquareGarment g;
    SeamLinePair written;
    MakePair(g, written);
    std::vector<TopStitchStyleProperty*> styles;
    // A spring count far beyond the record.
    TempFile huge(std::tmpfile());
    written.GetSeamLine(0).Save(huge.get());
    written.GetSeamLine(1).Save(huge.get());
    const uint32_t header[] = {41u, 0u, 0u, 1000000000u};
    std::fwrite(header, sizeof header, 1, huge.get());
    std::rewind(huge.get());
    SeamLinePair read;
    EXPECT_FALSE(
        read.LoadPac(huge.get(), 276, nullptr, &g.garment.editor, 0, 0, QString(), styles));
    EXPECT_TRUE(read.GetSpringIndexList().empty());

    // A record that carries a seam-line stitch of the sewing.
    TempFile stitched = BinaryRecord(written, 276, {});
    std::fseek(stitched.get(), -4, SEEK_END);
    const uint32_t one = 1;
    std::fwrite(&one, sizeof one, 1, stitched.get());
    std::rewind(stitched.get());
    EXPECT_FALSE(
        read.LoadPac(stitched.get(), 276, nullptr, &g.garment.editor, 0, 0, QString(), styles));
}

TEST(SeamLinePairRecordTest, TextRecordsByVersion)
{
    SquareGarment g;
    std::vector<TopStitchStyleProperty*> styles;
    struct Case {
        unsigned version;
        int sameDirection;
        std::string tail;
        float scale;
    };
    const Case cases[] = {
        {35, 1, "0 1 9 3 2.5 0.5 1 2 3 4 0.5 0.25 \nDistanceCount: 2\n1.0 2.0 \n", 1.0f},
        {38, 1, "0 1 9 3 2.5 0.5 1 2 3 4 0.5 0.25 \nDistanceCount: 0\n\n", 2.5f},
        {42, 0, "0 0 9 3 2.5 0.5 \n", 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        TempFile file = TextRecord(c.sameDirection, c.tail);
        SeamLinePair read;
        ASSERT_TRUE(read.LoadPac(file.get(), c.version, nullptr, &g.garment.editor, 0, 10,
                                 QString(), styles));
        EXPECT_FLOAT_EQ(read.GetBKScale(), c.scale);
        EXPECT_FLOAT_EQ(read.GetRestSineAngle(), 0.5f);
        EXPECT_EQ(read.GetBWStart(), 13);
        EXPECT_TRUE(read.IsEditable());
        const SeamLine& side1 = read.GetSeamLine(1);
        EXPECT_EQ(side1.GetDirection(), c.sameDirection != 0);
        EXPECT_EQ(side1.GetConstStartLine(), LineAt(*g.pattern, c.sameDirection ? 0 : 2));
        EXPECT_EQ(side1.GetConstEndLine(), LineAt(*g.pattern, c.sameDirection ? 2 : 0));
    }
    // A distance count beyond the record.
    TempFile shortFile = TextRecord(1, "0 0 9 3 2.5 0.5 \nDistanceCount: 5\n1.0 \n");
    SeamLinePair read;
    EXPECT_FALSE(
        read.LoadPac(shortFile.get(), 35, nullptr, &g.garment.editor, 0, 0, QString(), styles));
}

TEST(SeamLinePairRecordTest, PacxGivesAPairWithoutIdentityAFreshOneEachTime)
{
    Library::DestroyInstance();
    SquareGarment g;
    SeamLinePair pair;
    MakePair(g, pair);
    pair.SetBKScale(0.4f);
    std::vector<QString> gids;
    for (int i = 0; i < 2; ++i) {
        QString xml;
        QXmlStreamWriter writer(&xml);
        pair.SavePacx(writer);
        QXmlStreamReader reader(xml);
        ASSERT_TRUE(reader.readNextStartElement());
        EXPECT_EQ(reader.name().toString(), QStringLiteral("SeamLinePair"));
        gids.push_back(reader.attributes().value("GID").toString());
        EXPECT_EQ(reader.attributes().value("BKScale").toString(), QStringLiteral("0.4"));
        int seamLines = 0;
        while (reader.readNextStartElement()) {
            seamLines += reader.name() == QLatin1String("SeamLine");
            reader.skipCurrentElement();
        }
        EXPECT_EQ(seamLines, 2);
    }
    EXPECT_NE(gids[0], gids[1]);
    EXPECT_FALSE(gids[0].isEmpty());
    EXPECT_EQ(pair.GetSeamLinePairGID().GetLineGID(), 0u);
    Library::DestroyInstance();
}

TEST(SeamLinePairRecordTest, ListRecordsKeepTheOrderAndGiveEveryOldPairASewing)
{
    SquareGarment g;
    SeamLinePairList written(true);
    for (float scale : {1.2f, 1.6f}) {
        auto* pair = new SeamLinePair;
        MakePair(g, *pair);
        pair->SetBKScale(scale);
        written.AddSeamLine(pair);
    }
    TSVariantMap map;
    written.SavePac(map);
    SeamLinePairGroup group;
    SeamLinePairList read(true);
    ASSERT_TRUE(read.LoadPac(map, 276, &group, &g.garment.editor, 0, 0, 0, QString(), false));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_FLOAT_EQ(read[1]->GetBKScale(), 1.6f);
    EXPECT_TRUE(read.GetSyncSpring());

    // The legacy list: a count, the pairs, then one symmetric index per pair.
    TempFile file(std::tmpfile());
    const uint32_t count = 2;
    std::fwrite(&count, sizeof count, 1, file.get());
    for (SeamLinePair* pair : written) {
        TempFile record = BinaryRecord(*pair, 276, {});
        int c = 0;
        while ((c = std::fgetc(record.get())) != EOF)
            std::fputc(c, file.get());
    }
    const int32_t symmetric[] = {1, 0};
    std::fwrite(symmetric, sizeof symmetric, 1, file.get());
    std::fputs("tail", file.get());
    std::rewind(file.get());
    SeamLinePairGroupList groups(true);
    SeamLinePairList legacy(true);
    std::vector<TopStitchStyleProperty*> styles;
    ASSERT_TRUE(legacy.LoadPac(file.get(), 276, nullptr, groups, &g.garment.editor, 0, 0, 0,
                               QString(), false, styles));
    ASSERT_EQ(legacy.size(), 2u);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(legacy[0]->GetGroup(), groups[0]);
    EXPECT_EQ(legacy[1]->GetGroup(), groups[1]);
    char tail[5] = {};
    EXPECT_EQ(std::fread(tail, 1, 4, file.get()), 4u);
    EXPECT_STREQ(tail, "tail");
}
