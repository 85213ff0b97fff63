#include "geometry2d/CombinationGID.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"

#include <gtest/gtest.h>

using Tessaline::CombinationGID;

TEST(CombinationGIDTest, EmptyIdentityHasNoIdsAndIsMadeInTheProgram)
{
    CombinationGID gid(QStringLiteral("/tmp/a.dxf"), 3, 8, true, false);
    gid.Initialize();
    for (const CombinationGID& empty : {gid, CombinationGID()}) {
        EXPECT_TRUE(empty.GetFilePath().isEmpty());
        EXPECT_FALSE(empty.GetFilePath().isNull());
        EXPECT_EQ(empty.GetPatternGID(), 0u);
        EXPECT_EQ(empty.GetLineGID(), 0u);
        EXPECT_FALSE(empty.IsMirroredLine());
        EXPECT_TRUE(empty.IsMakeFromQOR3D());
    }
}

TEST(CombinationGIDTest, EqualityComparesIdsAndMirrorFlagOnly)
{
    const CombinationGID gid(QStringLiteral("/tmp/a.dxf"), 3, 8, false, true);
    EXPECT_EQ(gid, CombinationGID(QStringLiteral("/tmp/other.amx"), 3, 8, false, false));
    EXPECT_NE(gid, CombinationGID(QStringLiteral("/tmp/a.dxf"), 3, 8, true, true));
    EXPECT_NE(gid, CombinationGID(QStringLiteral("/tmp/a.dxf"), 4, 8, false, true));
    EXPECT_NE(gid, CombinationGID(QStringLiteral("/tmp/a.dxf"), 3, 9, false, true));

    CombinationGID copy;
    copy = gid;
    EXPECT_EQ(copy.GetFilePath(), QStringLiteral("/tmp/a.dxf"));
    EXPECT_TRUE(copy.IsMakeFromQOR3D());
    EXPECT_EQ(copy, gid);
}

namespace {

// Runs a test with the registry's identity counter at a chosen value and puts it back.
class ScopedMaxGID {
  public:
    explicit ScopedMaxGID(unsigned int value)
        : m_Saved(Tessaline::Library::GetInstance()->GetMaxGID())
    {
        Tessaline::Library::GetInstance()->SetMaxGID(value);
    }
    ~ScopedMaxGID() { Tessaline::Library::GetInstance()->SetMaxGID(m_Saved); }

  private:
    unsigned int m_Saved;
};

} // namespace

TEST(CombinationGIDTest, UpdateGIDHandsOutOnlyMissingIdsOfProgramItems)
{
    ScopedMaxGID counter(41);
    CombinationGID imported(QString(), 0, 0, false, false);
    imported.UpdateGID(true);
    EXPECT_EQ(imported.GetPatternGID(), 0u);

    CombinationGID kept(QString(), 5, 0, false, true);
    kept.UpdateGID(true);
    EXPECT_EQ(kept.GetPatternGID(), 5u);
    EXPECT_EQ(Tessaline::Library::GetInstance()->GetMaxGID(), 41u);

    CombinationGID fresh;
    fresh.UpdateGID(true);
    EXPECT_EQ(fresh.GetPatternGID(), 42u);
    EXPECT_EQ(fresh.GetLineGID(), 0u);
    fresh.UpdateGID(false);
    EXPECT_EQ(fresh.GetLineGID(), 43u);
    EXPECT_EQ(Tessaline::Library::GetInstance()->GetMaxGID(), 43u);
}

TEST(CombinationGIDTest, RecordRoundTripsAndPartialMapChangesOnlyItsKeys)
{
    ScopedMaxGID counter(9);
    CombinationGID gid(QStringLiteral("/tmp/dir/piece.dxf"), 0, 7, true, true);
    EXPECT_EQ(gid.GetFileName(), QStringLiteral("piece.dxf"));

    TSVariantMap unassigned;
    gid.Save(unassigned, true, false);
    uint32_t patternGID = 99;
    ASSERT_TRUE(unassigned.toUInt("uiPatternGID", patternGID));
    EXPECT_EQ(patternGID, 0u);

    TSVariantMap map;
    gid.Save(map, true, true);
    CombinationGID loaded;
    loaded.Load(map);
    EXPECT_EQ(loaded.GetPatternGID(), 10u);
    EXPECT_EQ(loaded.GetLineGID(), 7u);
    EXPECT_TRUE(loaded.IsMirroredLine());
    EXPECT_EQ(loaded.GetFilePath(), QStringLiteral("/tmp/dir/piece.dxf"));

    TSVariantMap onlyLine;
    onlyLine.addKeyVal("uiLineGID", uint32_t(3));
    CombinationGID partial(QStringLiteral("/a"), 4, 5, true, false);
    partial.Load(onlyLine);
    EXPECT_EQ(partial.GetLineGID(), 3u);
    EXPECT_EQ(partial.GetPatternGID(), 4u);
    EXPECT_TRUE(partial.IsMirroredLine());
    EXPECT_FALSE(partial.IsMakeFromQOR3D());
    EXPECT_EQ(partial.GetFilePath(), QStringLiteral("/a"));
}
