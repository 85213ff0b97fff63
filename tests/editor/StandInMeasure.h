#pragma once
// A garment measure for tests: its state is a length and the pattern it lies on. Carried over
// a cut or merge it moves to the first successor of its pattern when that is one of the old
// patterns, adding the successor's offset length to its length. It counts the live objects
// of its kind, and its copy can be made to fail.

#include "pattern/Pattern.h"
#include "pattern/PatternList.h"
#include "tool/GarmentMeasure.h"

#include <algorithm>
#include <set>
#include <vector>

namespace EditorTestFixtures {

class StandInMeasure : public Tessaline::GarmentMeasure {
  public:
    explicit StandInMeasure(float length, Tessaline::Pattern* pattern = nullptr,
                            Type type = LINEAR_DISTANCE, bool copyFails = false)
        : GarmentMeasure(type), m_pPattern(pattern), m_bCopyFails(copyFails)
    {
        SetLength(length);
        ++s_Alive;
    }
    ~StandInMeasure() override { --s_Alive; }

    Tessaline::Pattern* GetPattern() const { return m_pPattern; }

    bool IsRelatedPattern(const Tessaline::Pattern* pattern) const override
    {
        return pattern && pattern == m_pPattern;
    }
    void GetReferPatternList(std::set<Tessaline::Pattern*>& patterns) override
    {
        if (m_pPattern)
            patterns.insert(m_pPattern);
    }
    GarmentMeasure* Copy() override
    {
        return m_bCopyFails ? nullptr : new StandInMeasure(GetLength(), m_pPattern, GetType());
    }
    bool ImmigrateDuringCutMerge(const Tessaline::PatternList& oldPatterns,
                                 const std::vector<mat3>&) override
    {
        if (!m_pPattern ||
            std::find(oldPatterns.begin(), oldPatterns.end(), m_pPattern) == oldPatterns.end() ||
            m_pPattern->GetCutMergeImmigrants().empty())
            return false;
        const auto& successor = m_pPattern->GetCutMergeImmigrants().front();
        m_pPattern = successor.first;
        SetLength(GetLength() + successor.second.x);
        return true;
    }
    void SetPreGarmentMeasureInformation(GarmentMeasure* measure) override
    {
        if (auto* other = dynamic_cast<StandInMeasure*>(measure)) {
            SetLength(other->GetLength());
            m_pPattern = other->m_pPattern;
        }
    }

    static inline int s_Alive = 0;

  private:
    Tessaline::Pattern* m_pPattern;
    bool m_bCopyFails;
};

} // namespace EditorTestFixtures
