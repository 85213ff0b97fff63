#include "core/geometry/SliderUtility.h"

#include <climits>
#include <cmath>

namespace {

// How a segment turns a value offset into positions and back.
enum class Arithmetic {
    // positions = offset / unit, rounded in single precision; value = unit × positions.
    StepInFloat,
    // positions = offset × unit, rounded in single precision; value = positions / unit.
    ScaleInFloat,
    // positions = offset × (1 / unit), rounded in double precision; value = unit × positions.
    StepInDouble,
};

// One linear piece: values up to valueUpper and positions up to positionUpper (both
// inclusive, so a boundary belongs to the lower piece), measured from its base.
struct Segment {
    float valueUpper;
    int positionUpper;
    int basePosition;
    float baseValue;
    float unit;
};

// A kind's piecewise mapping: at or below the low end position 0 and lowValue; past the
// last segment highPosition and highValue.
struct Mapping {
    float lowValue;
    float highValue;
    int highPosition;
    Arithmetic arithmetic;
    const Segment* segments;
    int segmentCount;
};

constexpr Segment kStiffnessSegments[] = {
    {10000.0f, 9, 0, 1000.0f, 1000.0f},
    {100000.0f, 27, 9, 10000.0f, 5000.0f},
    {400000.0f, 57, 27, 100000.0f, 10000.0f},
    {4000000.0f, 93, 57, 400000.0f, 100000.0f},
    {10000000.0f, 99, 93, 4000000.0f, 1000000.0f},
};

constexpr Segment kBendingSegments[] = {
    {100.0f, 10, 0, 0.0f, 10.0f},
    {1000.0f, 28, 10, 100.0f, 50.0f},
    {3000.0f, 48, 28, 1000.0f, 100.0f},
    {20000.0f, 65, 48, 3000.0f, 1000.0f},
    {200000.0f, 83, 65, 20000.0f, 10000.0f},
    {1700000.0f, 98, 83, 200000.0f, 100000.0f},
};

constexpr Segment kDensitySegments[] = {
    {0.0009f, 87, 0, 0.00003f, 100000.0f},
    {0.0021f, 99, 87, 0.0009f, 10000.0f},
};

constexpr Segment kKind11Segments[] = {
    {900.0f, 87, 0, 30.0f, 10.0f},
    {2100.0f, 99, 87, 900.0f, 100.0f},
};

template <int N>
constexpr Mapping MakeMapping(float low, float high, int highPosition, Arithmetic arithmetic,
                              const Segment (&segments)[N])
{
    return Mapping{low, high, highPosition, arithmetic, segments, N};
}

constexpr Mapping kStiffnessMapping =
    MakeMapping(1000.0f, 10000000.0f, 99, Arithmetic::StepInFloat, kStiffnessSegments);
constexpr Mapping kBendingMapping =
    MakeMapping(0.0f, 2000000.0f, 99, Arithmetic::StepInFloat, kBendingSegments);
constexpr Mapping kDensityMapping =
    MakeMapping(0.00003f, 0.0021f, 99, Arithmetic::ScaleInFloat, kDensitySegments);
constexpr Mapping kKind11Mapping =
    MakeMapping(30.0f, 2100.0f, 99, Arithmetic::StepInDouble, kKind11Segments);

const Mapping* MappingOf(int kind)
{
    switch (kind) {
    case 0:
    case 1:
    case 2:
        return &kStiffnessMapping;
    case 3:
    case 4:
    case 15:
        return &kBendingMapping;
    case 10:
        return &kDensityMapping;
    case 11:
        return &kKind11Mapping;
    default:
        return nullptr;
    }
}

// A real position to int; out-of-range values saturate and NaN gives 0, where a plain
// conversion would be undefined.
int ToPosition(double position)
{
    if (std::isnan(position))
        return 0;
    if (position >= double(INT_MAX))
        return INT_MAX;
    if (position <= double(INT_MIN))
        return INT_MIN;
    return int(position);
}

// floor(x + 0.5) in single precision.
int RoundInFloat(float x)
{
    return ToPosition(std::floor(x + 0.5f));
}

int OffsetPositions(const Segment& segment, Arithmetic arithmetic, float value)
{
    switch (arithmetic) {
    case Arithmetic::StepInFloat:
        return RoundInFloat((value - segment.baseValue) / segment.unit);
    case Arithmetic::ScaleInFloat:
        return RoundInFloat((value - segment.baseValue) * segment.unit);
    case Arithmetic::StepInDouble:
        return ToPosition(
            std::floor((double(value) - segment.baseValue) * (1.0 / segment.unit) + 0.5));
    }
    return 0;
}

float OffsetValue(const Segment& segment, Arithmetic arithmetic, int position)
{
    const float positions = float(position - segment.basePosition);
    if (arithmetic == Arithmetic::ScaleInFloat)
        return positions / segment.unit + segment.baseValue;
    return segment.unit * positions + segment.baseValue;
}

int PositionOf(const Mapping& mapping, float value)
{
    if (value <= mapping.lowValue)
        return 0;
    for (int i = 0; i < mapping.segmentCount; ++i) {
        const Segment& segment = mapping.segments[i];
        if (value <= segment.valueUpper)
            return segment.basePosition + OffsetPositions(segment, mapping.arithmetic, value);
    }
    return mapping.highPosition;
}

float ValueOf(const Mapping& mapping, int position)
{
    if (position <= 0)
        return mapping.lowValue;
    for (int i = 0; i < mapping.segmentCount; ++i) {
        const Segment& segment = mapping.segments[i];
        if (position <= segment.positionUpper)
            return OffsetValue(segment, mapping.arithmetic, position);
    }
    return mapping.highValue;
}

// Kind 13: symmetric about zero, fine near zero; positions are floored, not rounded.
int Kind13PositionOf(float v)
{
    if (v >= 1500.0f)
        return 100;
    if (v <= -1500.0f)
        return -100;
    float position = 0.0f;
    if (v >= 0.0f && v <= 50.0f)
        position = v;
    else if (v > 50.0f && v <= 100.0f)
        position = 50.0f + (v - 50.0f) * 20.0f / 50.0f;
    else if (v > 100.0f)
        position = 70.0f + (v - 100.0f) * 30.0f / 1400.0f;
    else if (v < 0.0f && v >= -50.0f)
        position = v;
    else if (v < -50.0f && v >= -100.0f)
        position = -50.0f + (v + 50.0f) * 20.0f / 50.0f;
    else if (v < -100.0f)
        position = -70.0f + (v + 100.0f) * 30.0f / 1400.0f;
    return ToPosition(std::floor(position));
}

float Kind13ValueOf(int p)
{
    if (p >= 100)
        return 1500.0f;
    if (p < -99)
        return -1500.0f;
    const float f = float(p);
    if (p > 70)
        return 100.0f + (f - 70.0f) * 1400.0f / 30.0f;
    if (p > 50)
        return 50.0f + (f - 50.0f) * 50.0f / 20.0f;
    if (p >= -50)
        return f;
    if (p >= -70)
        return -50.0f + (f + 50.0f) * 50.0f / 20.0f;
    return -100.0f + (f + 70.0f) * 1400.0f / 30.0f;
}

int Clamp0To99(int position)
{
    return position < 0 ? 0 : (position > 99 ? 99 : position);
}

} // namespace

namespace Tessaline {

int GetAdjustedValueOnNonlinearSlider(float value, PropertyName kind)
{
    if (const Mapping* mapping = MappingOf(kind))
        return PositionOf(*mapping, value);
    switch (int(kind)) {
    case 5:
    case 6:
        return Clamp0To99(RoundInFloat(100.0f * value));
    case 7:
    case 8:
    case 12:
        return RoundInFloat(100.0f * value);
    case 9:
        return Clamp0To99(RoundInFloat(10000.0f * value));
    case 13:
        return Kind13PositionOf(value);
    case 14:
        return ToPosition(std::floor(5.0f * value));
    default:
        return 0;
    }
}

float GetRealValueOnNonlinearSlider(int position, PropertyName kind)
{
    if (const Mapping* mapping = MappingOf(kind))
        return ValueOf(*mapping, position);
    switch (int(kind)) {
    case 5:
    case 6:
        return float(position) / 100.0f;
    case 7:
    case 8:
    case 12:
        return 0.01f * float(position);
    case 9:
        return float(position) / 10000.0f;
    case 13:
        return Kind13ValueOf(position);
    case 14:
        return 0.2f * float(position);
    default:
        return 0.0f;
    }
}

} // namespace Tessaline
