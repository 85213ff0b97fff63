#include "geometry2d/CombinationGID.h"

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
