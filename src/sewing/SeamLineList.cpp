#include "sewing/SeamLineList.h"

#include "mathsim/EpsilonCompare.h"
#include "sewingstyle/ThickParametricLine.h"

#include <utility>
#include <vector>

namespace Tessaline {

namespace {

// Largest gap between one seam line's end and the next one's start that still chains.
constexpr float kChainGap = 0.001f;
constexpr float kClosedOutlineTolerance = 1e-5f;

struct SeamSpan {
    ThickParametricLine* line;
    float start;
    float end;
};

// A length parameter taken on the lap that begins at origin.
float OnLapFrom(float value, float origin)
{
    return value >= origin ? value : value + 1.0f;
}

// Selection sort by start; among equal starts the earlier keeps its place.
void SortByStart(std::vector<SeamSpan>& spans)
{
    for (size_t i = 0; i < spans.size(); ++i) {
        size_t lowest = i;
        for (size_t j = i + 1; j < spans.size(); ++j)
            if (spans[j].start < spans[lowest].start)
                lowest = j;
        if (lowest != i)
            std::swap(spans[i], spans[lowest]);
    }
}

// Walks the others cyclically from candidate; false when a gap breaks the chain.
bool ChainsFrom(const std::vector<SeamSpan>& spans, size_t candidate, float& c, float& d)
{
    c = spans[candidate].start;
    d = spans[candidate].end;
    for (size_t step = 1; step < spans.size(); ++step) {
        const SeamSpan& next = spans[(candidate + step) % spans.size()];
        if (OnLapFrom(next.start, c) > d + kChainGap)
            return false;
        d = OnLapFrom(next.end, c);
    }
    return true;
}

} // namespace

bool SeamLineList::IsMergeable(float& start, float& end)
{
    start = 0.0f;
    end = 0.0f;
    if (empty())
        return false;
    std::vector<SeamSpan> spans;
    for (ThickParametricLine* line : *this) {
        if (!line || line->IsLoop(false))
            return false;
        const bool direction = line->GetDirection();
        const float s =
            direction ? line->GetLengthParamStart(false) : line->GetLengthParamEnd(false);
        float e = direction ? line->GetLengthParamEnd(false) : line->GetLengthParamStart(false);
        if (e < s)
            e += 1.0f;
        spans.push_back({line, s, e});
    }
    SortByStart(spans);
    for (size_t j = 0; j < spans.size(); ++j) {
        float c = 0.0f;
        float d = 0.0f;
        if (!ChainsFrom(spans, j, c, d))
            continue;
        if (IsEpsilonEqual(c + 1.0f, d, kClosedOutlineTolerance))
            return false;
        start = c;
        end = d;
        for (size_t k = 0; k < spans.size(); ++k)
            (*this)[k] = spans[(j + k) % spans.size()].line;
        return true;
    }
    for (size_t k = 0; k < spans.size(); ++k)
        (*this)[k] = spans[k].line;
    return false;
}

} // namespace Tessaline
