// The texture unit of each material map type.

#include "material/TextureUnit.h"

#include <gtest/gtest.h>

namespace {

TEST(TextureUnitTest, EachMapTypeHasItsFixedUnit)
{
    const struct {
        int type;
        int unit;
    } cases[] = {{0, 0},  {1, -1}, {2, -1},  {3, 2},  {4, 3},  {5, -1},  {6, 4},   {7, 5},
                 {8, -1}, {9, -1}, {10, -1}, {11, 1}, {12, 2}, {13, -1}, {17, -1}, {-1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(Tessaline::Convert(static_cast<Tessaline::TextureType>(c.type)), c.unit)
            << c.type;
}

} // namespace
