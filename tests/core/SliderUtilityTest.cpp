#include "core/geometry/SliderUtility.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

using Tessaline::GetAdjustedValueOnNonlinearSlider;
using Tessaline::GetRealValueOnNonlinearSlider;
using Tessaline::PropertyName;

namespace {

// Every kind with a mapping of its own, and the ranges they cover.
struct KindRange {
    int kind;
    float lowValue;
    float highValue;
    int lowPosition;
    int highPosition;
};
constexpr KindRange kKindRanges[] = {
    {0, 1000.0f, 10000000.0f, 0, 99},
    {1, 1000.0f, 10000000.0f, 0, 99},
    {2, 1000.0f, 10000000.0f, 0, 99},
    {3, 0.0f, 2000000.0f, 0, 99},
    {4, 0.0f, 2000000.0f, 0, 99},
    {15, 0.0f, 2000000.0f, 0, 99},
    {10, 0.00003f, 0.0021f, 0, 99},
    {11, 30.0f, 2100.0f, 0, 99},
    {13, -1500.0f, 1500.0f, -100, 100},
    {5, 0.0f, 0.99f, 0, 99},
    {6, 0.0f, 0.99f, 0, 99},
    {9, 0.0f, 0.0099f, 0, 99},
};

// A sweep of values from below to above the range, denser near the low end.
std::vector<float> SweepValues(const KindRange& range)
{
    std::vector<float> values;
    const double span = double(range.highValue) - range.lowValue;
    for (int i = -20; i <= 2200; ++i) {
        const double t = i / 2000.0;
        values.push_back(float(range.lowValue + span * t * std::fabs(t)));
    }
    return values;
}

} // namespace

TEST(SliderUtilityTest, ValuesToPositions)
{
    struct Case {
        int kind;
        float value;
        int position;
    };
    const Case cases[] = {
        // Stretch and shear: 1,000 to 10,000,000.
        {1, 1000.0f, 0},
        {1, 500.0f, 0},
        {1, 1500.0f, 1}, // halves round up
        {1, 10000.0f, 9},
        {1, 10001.0f, 9},
        {1, 100000.0f, 27},
        {1, 4000000.0f, 93},
        {1, 10000000.0f, 99},
        {1, 20000000.0f, 99},
        {0, 55000.0f, 18},
        {2, 450000.0f, 58}, // 57 + round(0.5)
        // Bending: 0 to 2,000,000; 98 is 1,700,000 and 99 jumps to 2,000,000.
        {4, 0.0f, 0},
        {4, -5.0f, 0},
        {4, 45.0f, 5},
        {4, 100.0f, 10},
        {4, 1700000.0f, 98},
        {4, 1800000.0f, 99},
        {3, 2000.0f, 38},
        {15, 20000.0f, 65},
        // Density: 0.00003 to 0.0021.
        {10, 0.0f, 0},
        {10, 0.00003f, 0},
        {10, 0.00013f, 10},
        {10, 0.0015f, 93},
        {10, 0.0021f, 99},
        {10, 1.0f, 99},
        // Kind 11: 30 to 2,100.
        {11, 30.0f, 0},
        {11, 35.0f, 1},
        {11, 900.0f, 87},
        {11, 1500.0f, 93},
        {11, 2100.0f, 99},
        {11, 5000.0f, 99},
        // Kind 13: symmetric, floored.
        {13, 0.0f, 0},
        {13, 25.5f, 25},
        {13, -0.5f, -1},
        {13, 75.0f, 60},
        {13, -75.0f, -60},
        {13, 100.0f, 70},
        {13, 1500.0f, 100},
        {13, -1500.0f, -100},
        {13, -2000.0f, -100},
        // Linear kinds.
        {6, 1.5f, 99},
        {6, -0.2f, 0},
        {5, 0.42f, 42},
        {7, 1.5f, 150},
        {8, -0.2f, -20},
        {12, -0.5f, -50},
        {9, 0.005f, 50},
        {9, 1.0f, 99},
        {14, 1.0f, 5},
        {14, -0.1f, -1},
        // Kinds without a mapping.
        {16, 5.0f, 0},
        {-1, 5.0f, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetAdjustedValueOnNonlinearSlider(c.value, PropertyName(c.kind)), c.position)
            << "kind " << c.kind << " value " << c.value;
}

TEST(SliderUtilityTest, PositionsToValues)
{
    struct Case {
        int kind;
        int position;
        float value;
    };
    const Case cases[] = {
        {1, -3, 1000.0f},       {1, 0, 1000.0f},      {1, 9, 10000.0f},     {1, 10, 15000.0f},
        {1, 57, 400000.0f},     {1, 93, 4000000.0f},  {1, 99, 10000000.0f}, {1, 100, 10000000.0f},
        {1, 1000, 10000000.0f}, {4, 0, 0.0f},         {4, 10, 100.0f},      {4, 11, 150.0f},
        {4, 98, 1700000.0f},    {4, 99, 2000000.0f},  {4, 100, 2000000.0f}, {10, 0, 0.00003f},
        {10, 10, 0.00013f},     {10, 87, 0.0009f},    {10, 99, 0.0021f},    {10, 100, 0.0021f},
        {11, -1, 30.0f},        {11, 87, 900.0f},     {11, 88, 1000.0f},    {11, 100, 2100.0f},
        {13, 60, 75.0f},        {13, -60, -75.0f},    {13, 70, 100.0f},     {13, -70, -100.0f},
        {13, 100, 1500.0f},     {13, -100, -1500.0f}, {6, 42, 0.42f},       {7, 150, 1.5f},
        {9, 50, 0.005f},        {14, 5, 1.0f},        {16, 50, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GetRealValueOnNonlinearSlider(c.position, PropertyName(c.kind)), c.value)
            << "kind " << c.kind << " position " << c.position;
}

TEST(SliderUtilityTest, EndsHoldOutsideTheRange)
{
    for (const KindRange& range : kKindRanges) {
        const PropertyName kind = PropertyName(range.kind);
        EXPECT_EQ(GetAdjustedValueOnNonlinearSlider(-1e30f, kind), range.lowPosition) << range.kind;
        EXPECT_EQ(GetAdjustedValueOnNonlinearSlider(range.lowValue, kind),
                  range.kind == 13 ? range.lowPosition : 0)
            << range.kind;
        EXPECT_EQ(GetAdjustedValueOnNonlinearSlider(1e30f, kind), range.highPosition) << range.kind;
        // The linear kinds 5, 6 and 9 clamp positions only one way.
        if (range.kind != 5 && range.kind != 6 && range.kind != 9) {
            EXPECT_FLOAT_EQ(GetRealValueOnNonlinearSlider(INT_MIN, kind), range.lowValue)
                << range.kind;
            EXPECT_FLOAT_EQ(GetRealValueOnNonlinearSlider(INT_MAX, kind), range.highValue)
                << range.kind;
        }
        EXPECT_FLOAT_EQ(GetRealValueOnNonlinearSlider(range.lowPosition, kind), range.lowValue)
            << range.kind;
        EXPECT_FLOAT_EQ(GetRealValueOnNonlinearSlider(range.highPosition, kind), range.highValue)
            << range.kind;
    }
}

TEST(SliderUtilityTest, MappingsAreMonotonic)
{
    for (const KindRange& range : kKindRanges) {
        const PropertyName kind = PropertyName(range.kind);
        float lastValue = -std::numeric_limits<float>::infinity();
        for (int position = range.lowPosition - 10; position <= range.highPosition + 10;
             ++position) {
            const float value = GetRealValueOnNonlinearSlider(position, kind);
            // Single precision may leave the last step of a segment an ulp past the next.
            EXPECT_GE(value, lastValue - std::fabs(lastValue) * 1e-6f)
                << "kind " << range.kind << " position " << position;
            lastValue = value;
        }
        int lastPosition = INT_MIN;
        for (const float value : SweepValues(range)) {
            const int position = GetAdjustedValueOnNonlinearSlider(value, kind);
            EXPECT_GE(position, lastPosition) << "kind " << range.kind << " value " << value;
            EXPECT_GE(position, range.lowPosition);
            EXPECT_LE(position, range.highPosition);
            lastPosition = position;
        }
    }
}

TEST(SliderUtilityTest, PositionsSurviveTheRoundTrip)
{
    // The rounded kinds give every position back; the floored kinds 13 and 14 may land one
    // below where single precision makes the value fall just short.
    const int roundedKinds[] = {0, 1, 2, 3, 4, 15, 10, 11, 5, 6, 9};
    for (const int kind : roundedKinds) {
        for (int position = 0; position <= 99; ++position) {
            const float value = GetRealValueOnNonlinearSlider(position, PropertyName(kind));
            EXPECT_EQ(GetAdjustedValueOnNonlinearSlider(value, PropertyName(kind)), position)
                << "kind " << kind << " position " << position;
        }
    }
    const int unclampedKinds[] = {7, 8, 12};
    for (const int kind : unclampedKinds) {
        for (int position = -300; position <= 300; ++position) {
            const float value = GetRealValueOnNonlinearSlider(position, PropertyName(kind));
            EXPECT_EQ(GetAdjustedValueOnNonlinearSlider(value, PropertyName(kind)), position)
                << "kind " << kind << " position " << position;
        }
    }
    for (const int kind : {13, 14}) {
        for (int position = -100; position <= 100; ++position) {
            const float value = GetRealValueOnNonlinearSlider(position, PropertyName(kind));
            const int back = GetAdjustedValueOnNonlinearSlider(value, PropertyName(kind));
            EXPECT_GE(back, position - 1) << "kind " << kind << " position " << position;
            EXPECT_LE(back, position) << "kind " << kind << " position " << position;
        }
    }
}

TEST(SliderUtilityTest, PositionsBeyondTheIntRangeSaturate)
{
    const float huge = 1e30f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const int kind : {7, 8, 12, 14}) {
        EXPECT_EQ(GetAdjustedValueOnNonlinearSlider(huge, PropertyName(kind)), INT_MAX) << kind;
        EXPECT_EQ(GetAdjustedValueOnNonlinearSlider(-huge, PropertyName(kind)), INT_MIN) << kind;
        EXPECT_EQ(GetAdjustedValueOnNonlinearSlider(nan, PropertyName(kind)), 0) << kind;
    }
}
