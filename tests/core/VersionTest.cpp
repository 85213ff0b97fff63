#include "core/system/QorSceneVersion.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(QorSceneVersion, IsTheBuildVersion)
{
    EXPECT_STREQ(Tessaline::GetQorSceneVersion(), QORSCENE_VERSION);
    EXPECT_GT(std::strlen(Tessaline::GetQorSceneVersion()), 0u);
}
