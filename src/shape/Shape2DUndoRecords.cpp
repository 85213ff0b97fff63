// Whether a shape differs from an outline given as positions and point kinds (read again
// from an exchange file, for example), with its line identities.

#include "shape/Shape2D.h"

#include "geometry2d/CombinationGID.h"

#include <algorithm>
#include <cmath>

namespace Tessaline {

namespace {

constexpr float kSamePointTolerance = 0.1f;

bool HasLineWith(const LineList& lines, const CombinationGID& gid)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const Line* line) { return line->GetLineGID() == gid; });
}

bool Holds(const std::vector<CombinationGID>& list, const CombinationGID& gid)
{
    return std::find(list.begin(), list.end(), gid) != list.end();
}

} // namespace

void Shape2D::FormatConvertedToLocalFormat(std::vector<unsigned>& pointIndices,
                                           const std::vector<int>& kinds,
                                           std::vector<unsigned>& controlCounts)
{
    pointIndices.clear();
    controlCounts.clear();
    for (unsigned u = 0; u < kinds.size(); ++u)
        if (kinds[u] == 0)
            pointIndices.push_back(u);
    unsigned counter = 0;
    for (unsigned u = 1; kinds.size() >= 2 && u < kinds.size(); ++u) {
        ++counter;
        if (kinds[u] == 0) {
            controlCounts.push_back(counter - 1);
            counter = 0;
        }
    }
    controlCounts.push_back(counter);
}

bool Shape2D::IsSamePoint(const vec2& local, const vec2& target, bool mirrored) const
{
    vec2 world = GetLtoW() * local;
    if (mirrored)
        world.x = -world.x;
    return std::fabs(world.x - target.x) <= kSamePointTolerance &&
           std::fabs(world.y - target.y) <= kSamePointTolerance;
}

bool Shape2D::IsChangedPattern(const std::vector<vec2>& positions, const std::vector<int>& kinds,
                               const std::vector<CombinationGID>& identitiesA,
                               const std::vector<CombinationGID>& identitiesB, bool mirrored) const
{
    for (const Line* line : m_LineList)
        if (!Holds(identitiesA, line->GetLineGID()) && !Holds(identitiesB, line->GetLineGID()))
            return true;
    for (const std::vector<CombinationGID>* list : {&identitiesA, &identitiesB})
        for (const CombinationGID& gid : *list)
            if (!HasLineWith(m_LineList, gid))
                return true;

    std::vector<unsigned> pointIndices;
    std::vector<unsigned> controlCounts;
    FormatConvertedToLocalFormat(pointIndices, kinds, controlCounts);
    if (pointIndices.size() != m_PointList.size())
        return true;
    const auto matches = [&](const Point* p, unsigned index) {
        return index < positions.size() &&
               IsSamePoint(p->GetPosition(), positions[index], mirrored);
    };
    for (size_t i = 0; i < m_PointList.size(); ++i)
        if (!matches(m_PointList[i], pointIndices[i]))
            return true;
    for (size_t i = 0; i < m_LineList.size(); ++i) {
        const Line* line = m_LineList[i];
        if (i >= controlCounts.size() || i >= pointIndices.size() ||
            line->GetPureControlPointCount() != controlCounts[i])
            return true;
        for (unsigned long j = 0; j < line->GetPureControlPointCount(); ++j)
            if (!matches(line->GetControlPointList()[j], pointIndices[i] + unsigned(j) + 1))
                return true;
    }
    return false;
}

} // namespace Tessaline
