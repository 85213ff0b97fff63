#include "core/containers/PacRecord.h"

#include "core/ZipTestArchive.h"
#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <cstdint>
#include <cstring>

namespace {

std::vector<char> PacRecordBytes(std::int32_t first, std::int32_t second, std::size_t size)
{
    std::vector<char> bytes(size, '\0');
    if (size >= 4)
        std::memcpy(bytes.data(), &first, 4);
    if (size >= 8)
        std::memcpy(bytes.data() + 4, &second, 4);
    return bytes;
}

} // namespace

TEST(PacRecordTest, TheRecordEntriesAreFoundAndTheirMapRead)
{
    QTemporaryDir sandbox;
    ASSERT_TRUE(sandbox.isValid());
    TSVariantMap written;
    written.addKeyVal("garment", TSVariant(int32_t(42)));
    written.addKeyVal("scale", TSVariant(2.5f));
    std::vector<char> record;
    ASSERT_TRUE(written.writeToMemory(record));
    {
        ZipTest::ArchiveBuilder builder(sandbox.filePath("garment.zpac"));
        ASSERT_TRUE(builder.Add("readme.txt", "not the record"));
        ASSERT_TRUE(builder.Add("__MACOSX/", QByteArray(), 1));
        ASSERT_TRUE(builder.Add("Garment.PAC", QByteArray(record.data(), int(record.size()))));
        ASSERT_TRUE(builder.Add("thumbnail.png", "picture"));
    }
    std::vector<char> bytes;
    Tessaline::GetPacBinary(sandbox.filePath("garment.zpac"), bytes);
    EXPECT_EQ(bytes, record);
    TSVariantMap read;
    ASSERT_TRUE(Tessaline::GetRootMapFromPacBinary(bytes, read));
    EXPECT_EQ(read, written);
}

TEST(PacRecordTest, SeveralRecordEntriesFollowEachOtherAndAMissingArchiveAddsNothing)
{
    QTemporaryDir sandbox;
    ASSERT_TRUE(sandbox.isValid());
    {
        ZipTest::ArchiveBuilder builder(sandbox.filePath("blocks.zblc"));
        ASSERT_TRUE(builder.Add("a.blo", "AAAA"));
        ASSERT_TRUE(builder.Add("skip.txt", "----"));
        ASSERT_TRUE(builder.Add("b.pac", "BBBB"));
    }
    std::vector<char> bytes = {'x'};
    Tessaline::GetPacBinary(sandbox.filePath("blocks.zblc"), bytes);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "xAAAABBBB");
    Tessaline::GetPacBinary(sandbox.filePath("missing.zblc"), bytes);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "xAAAABBBB");
}

TEST(PacRecordTest, RecordsThatBreakTheWordRulesAreRefusedWithoutParsing)
{
    TSVariantMap map;
    map.addKeyVal("kept", TSVariant(true));
    const TSVariantMap before = map;
    const std::vector<char> refused[] = {
        {},
        PacRecordBytes(1000, 0, 7),
        PacRecordBytes(999, 0, 64),
        PacRecordBytes(1000, 3, 64),
        PacRecordBytes(-5, 0, 64),
    };
    for (const std::vector<char>& bytes : refused) {
        EXPECT_FALSE(Tessaline::GetRootMapFromPacBinary(bytes, map)) << bytes.size();
        EXPECT_EQ(map, before);
    }
}
