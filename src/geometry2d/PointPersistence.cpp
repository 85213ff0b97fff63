// The records of a point: the variant map of the pattern document, the legacy sequential
// garment record and the PACX piece element.

#include "geometry2d/Point.h"

#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantMap.h"
#include "mathsim/mat3.h"

#include <cstdint>

namespace Tessaline {

namespace {

constexpr const char* kKeyPointPosition = "v2Position";
constexpr const char* kKeyPointGrading = "arrSizeSpecificPosition";
constexpr const char* kKeyPointHandleShared = "bHandleShared";
constexpr const char* kKeyPointMeasure = "measure2D";
// Legacy records hold the position as binary from this file version, the grading list
// after the next.
constexpr unsigned int kBinaryPointVersion = 50;
constexpr unsigned int kGradedPointVersion = 90;

bool ReadPointVec2(FILE* file, vec2& out)
{
    float xy[2];
    if (std::fread(xy, sizeof(float), 2, file) != 2)
        return false;
    out = vec2(xy[0], xy[1]);
    return true;
}

// A record without sizes, or with one, holds the position as its only size.
void SingleSizeAtPosition(const vec2& position, std::vector<vec2>& grading)
{
    if (grading.size() == 1)
        grading[0] = position;
    else if (grading.empty())
        grading.push_back(position);
}

} // namespace

void Point::Save(TSVariantMap& map)
{
    map.addKeyVal(kKeyPointPosition, m_Position);
    map.addKeyVal(kKeyPointGrading, TSVariantArray(m_GradingPositions));
    TSVariantMap measure;
    m_Measure.Save(measure);
    map.addKeyVal(kKeyPointMeasure, std::move(measure));
    map.addKeyVal(kKeyPointHandleShared, m_bHandleShared);
}

void Point::Load(const TSVariantMap& map, unsigned int /*version*/, Pattern* /*pattern*/)
{
    Initialize();
    map.toVec2(kKeyPointPosition, m_Position);
    TSVariantArray grading;
    if (map.toArray(kKeyPointGrading, grading)) {
        std::vector<vec2> entries;
        if (grading.toVector(entries))
            m_GradingPositions = entries;
    }
    SingleSizeAtPosition(m_Position, m_GradingPositions);
    TSVariantMap measure;
    if (map.toMap(kKeyPointMeasure, measure))
        m_Measure.Load(measure);
    bool shared = false;
    map.toBool(kKeyPointHandleShared, shared);
    SetHandleConnection(shared);
}

void Point::ReplacePB(const TSVariantMap& map)
{
    map.toVec2(kKeyPointPosition, m_Position);
}

bool Point::Save(FILE* file)
{
    const float position[2] = {m_Position.x, m_Position.y};
    const int32_t count = int32_t(m_GradingPositions.size());
    if (std::fwrite(position, sizeof(float), 2, file) != 2 ||
        std::fwrite(&count, sizeof(count), 1, file) != 1)
        return false;
    for (const vec2& entry : m_GradingPositions) {
        const float xy[2] = {entry.x, entry.y};
        if (std::fwrite(xy, sizeof(float), 2, file) != 2)
            return false;
    }
    return true;
}

bool Point::Load(FILE* file, unsigned int version, Pattern* /*pattern*/)
{
    Initialize();
    bool whole = true;
    if (version >= kBinaryPointVersion) {
        whole = ReadPointVec2(file, m_Position);
        if (whole && version > kGradedPointVersion) {
            int32_t count = 0;
            whole = std::fread(&count, sizeof(count), 1, file) == 1 && count >= 0;
            // Entries are read one by one, so a count larger than the stream holds ends at
            // the stream's end instead of reserving or reading past it.
            for (int32_t i = 0; whole && i < count; ++i) {
                vec2 entry;
                whole = ReadPointVec2(file, entry);
                if (whole)
                    m_GradingPositions.push_back(entry);
            }
        }
    } else {
        float x = 0.0f;
        float y = 0.0f;
        whole = std::fscanf(file, "%f %f ", &x, &y) == 2;
        if (whole)
            m_Position = vec2(x, y);
    }
    SingleSizeAtPosition(m_Position, m_GradingPositions);
    return whole;
}

} // namespace Tessaline
