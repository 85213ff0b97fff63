#pragma once
// The ordered seam line pairs of one sewing, with an ownership flag given at construction
// and the flag that tells whether the pairs' spring indices are in step with the solver.
//
// This holds what the sewing group needs of the list; the one-to-many making, the magnetic
// seam points, the picking and the records come with the pair list itself.

#include "core/containers/SuperVector.h"
#include "sewing/SeamLinePair.h"

namespace Tessaline {

class SeamLinePairList : public SuperVector<SeamLinePair*> {
  public:
    explicit SeamLinePairList(bool ownsElements) : SuperVector<SeamLinePair*>(ownsElements) {}

    void AddSeamLine(SeamLinePair* pair) { push_back(pair); }
    bool GetSyncSpring() const { return m_bSyncSpring; }
    void SetSyncSpring(bool sync) { m_bSyncSpring = sync; }
    // The warning flags of both seam lines of every pair.
    void SetWarning(bool warning);
    bool IsWarned() const;

  private:
    bool m_bSyncSpring = false;
};

} // namespace Tessaline
