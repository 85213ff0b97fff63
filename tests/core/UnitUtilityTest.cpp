#include "core/text/UnitUtility.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Millimetres in one unit, as the length standards define them.
constexpr double kMillimetres[] = {1000.0, 304.8, 25.4, 10.0, 1.0};

} // namespace

TEST(UnitUtilityTest, ConvertsEveryPairOfUnits)
{
    // A foot is twelve inches, a metre a hundred centimetres: spot checks beside the grid.
    EXPECT_FLOAT_EQ(Tessaline::ChangeUnit(1.0f, Tessaline::UNIT_FOOT, Tessaline::UNIT_INCH), 12.0f);
    EXPECT_FLOAT_EQ(Tessaline::ChangeUnit(1.0f, Tessaline::UNIT_METER, Tessaline::UNIT_CENTIMETER),
                    100.0f);
    for (int from = 0; from <= 4; ++from) {
        for (int to = 0; to <= 4; ++to) {
            const float value = 3.5f;
            const double expected = value * kMillimetres[from] / kMillimetres[to];
            const float converted =
                Tessaline::ChangeUnit(value, Tessaline::TSUnit(from), Tessaline::TSUnit(to));
            EXPECT_NEAR(converted, expected, expected * 1e-6) << from << " to " << to;
            // Converting back gives the value again, within single precision.
            EXPECT_NEAR(
                Tessaline::ChangeUnit(converted, Tessaline::TSUnit(to), Tessaline::TSUnit(from)),
                value, 1e-5)
                << from << " to " << to;
        }
    }
}

TEST(UnitUtilityTest, InchesAndMillimetres)
{
    EXPECT_FLOAT_EQ(Tessaline::ChangeUnit(1.0f, Tessaline::UNIT_INCH, Tessaline::UNIT_MILLIMETER),
                    25.4f);
    EXPECT_FLOAT_EQ(Tessaline::ChangeUnit(25.4f, Tessaline::UNIT_MILLIMETER, Tessaline::UNIT_INCH),
                    1.0f);
}

TEST(UnitUtilityTest, UnknownUnitsCountAsMillimetres)
{
    const Tessaline::TSUnit unknowns[] = {Tessaline::TSUnit(-1), Tessaline::TSUnit(5),
                                          Tessaline::TSUnit(1000)};
    for (const Tessaline::TSUnit unknown : unknowns) {
        EXPECT_FLOAT_EQ(Tessaline::ChangeUnit(2.0f, Tessaline::UNIT_CENTIMETER, unknown), 20.0f);
        EXPECT_FLOAT_EQ(Tessaline::ChangeUnit(20.0f, unknown, Tessaline::UNIT_CENTIMETER), 2.0f);
        EXPECT_FLOAT_EQ(Tessaline::ChangeUnit(7.0f, unknown, Tessaline::UNIT_MILLIMETER), 7.0f);
    }
}

TEST(UnitUtilityTest, ConvertsAVectorInPlace)
{
    std::vector<float> values = {0.0f, 1.0f, -2.5f, 100.0f};
    Tessaline::ChangeUnit(values, Tessaline::UNIT_CENTIMETER, Tessaline::UNIT_MILLIMETER);
    EXPECT_EQ(values, (std::vector<float>{0.0f, 10.0f, -25.0f, 1000.0f}));

    std::vector<float> empty;
    Tessaline::ChangeUnit(empty, Tessaline::UNIT_METER, Tessaline::UNIT_INCH);
    EXPECT_TRUE(empty.empty());
}
