#pragma once
// A snapshot of the pattern editor's garment lists and transformer tree, taken before an
// operation and completed after it. The lists are copies that own nothing. The two tree
// records belong to the caller, who frees them with DeleteHierarchy; destroying the
// snapshot leaves them alive.

#include "annotation/SubLayer.h"
#include "pattern/PatternList.h"
#include "sewing/SeamLinePairGroupList.h"

#include <vector>

namespace Tessaline {

class HierarchyDeposit;
class PatternEditor;

class UndoActualParameters {
  public:
    // Records the editor's tree and copies its pattern, sewing and sub-layer lists. The
    // editor must be given.
    explicit UndoActualParameters(PatternEditor* editor);
    // Frees the three lists only, never the tree records.
    virtual ~UndoActualParameters();
    UndoActualParameters(const UndoActualParameters&) = delete;
    UndoActualParameters& operator=(const UndoActualParameters&) = delete;

    // Records the editor's tree anew as the current one; an earlier current record is not
    // deleted (it stays the caller's).
    void MakeCurrentHierarchy();
    // Deletes both tree records; both pointers become null.
    void DeleteHierarchy();

    PatternEditor* GetEditor() const { return m_pEditor; }
    HierarchyDeposit* GetHierarchyBefore() const { return m_pHierarchyBefore; }
    HierarchyDeposit* GetHierarchyCurrent() const { return m_pHierarchyCurrent; }
    const PatternList& GetPatternList() const { return m_PatternList; }
    const SeamLinePairGroupList& GetSeamLinePairGroupList() const
    {
        return m_SeamLinePairGroupList;
    }
    const std::vector<SubLayer>& GetSubLayerList() const { return m_SubLayerList; }

  private:
    PatternEditor* m_pEditor;
    HierarchyDeposit* m_pHierarchyBefore;
    HierarchyDeposit* m_pHierarchyCurrent = nullptr;
    PatternList m_PatternList{false};
    SeamLinePairGroupList m_SeamLinePairGroupList{false};
    std::vector<SubLayer> m_SubLayerList;
};

} // namespace Tessaline
