#pragma once
// An ordered path of parametric lines, possibly on several shapes: one side of a sewing, or
// the path of a piping or binding. Beside the lines it keeps, for every boundary between
// them, the fraction of the path's rest length reached there, so that one number 0..1
// addresses any point of the path.
//
// The group owns its lines and deletes those it still holds. Copies share the line
// pointers: the owner takes the lines out of one copy (ClearParamLineList) before both go.

#include <set>
#include <vector>

namespace Tessaline {

class Line;
class Shape2D;
class ThickParametricLine;

class ParametricLineGroup {
  public:
    ParametricLineGroup();
    ParametricLineGroup(const ParametricLineGroup& other) = default;
    ParametricLineGroup& operator=(const ParametricLineGroup& other) = default;
    virtual ~ParametricLineGroup();

    // Whether the edge normals of a path take the sewn neighbour cloth into account.
    virtual bool DoesComputeEdgeNormForSuperimpose() const { return true; }

    unsigned Size() const { return unsigned(m_ParamLineList.size()); }
    ThickParametricLine*& operator[](unsigned index);
    const ThickParametricLine* GetConstParamLine(unsigned index) const;
    ThickParametricLine* GetLastThickParamLine() const;
    // Removes and returns the last line without deleting it; null when empty.
    ThickParametricLine* PopLastParamLine();
    // Forgets every line without deleting it.
    void ClearParamLineList();
    void SetParamLineList(const std::vector<ThickParametricLine*>& lines);
    // The first line's shape; null when empty.
    const Shape2D* GetConstShape2D() const;
    const std::vector<float>& GetLengthParamList() const { return m_LengthParamList; }

    // Appends the line as a seam-line kind thick line and recomputes the fractions.
    void AddThickParamLine(ThickParametricLine* line);
    // Removes every occurrence of the pointer (not deleted) and recomputes the fractions.
    void DeleteThickParamLine(ThickParametricLine* line);
    // The fractions: 0, then the running share of the rest length, the last exactly 1.
    void UpdateLengthParam();

    float GetLength(bool useMesh) const;
    float GetLengthOnRestPosition() const;
    // Reverses the line order and every line; the fractions are left to the owner.
    void Reverse();
    // The first line whose fraction range ends at or after f; 0 when none.
    unsigned GetParamLineIndexFromLengthParam(float f) const;
    // Deletes, from both groups at once, every pair of lines at the same position of which
    // one is shorter than minLength (2D). The fractions are left to the owners.
    static void EraseShortParamLineOnBothList(ParametricLineGroup& a, ParametricLineGroup& b,
                                              float minLength);

    bool IsLoop() const;
    bool IsSameSingleSegment(const ParametricLineGroup& other) const;
    bool IsSameParametricLineGroup(const ParametricLineGroup& other) const;
    // Whether line lies between the start and end line indices of one of the group's lines.
    bool HasLine(const Line* line) const;
    // Cuts the path at the given fractions and at every line boundary; the pieces go into
    // out as new lines. False when a cut could not be placed.
    bool SplitPLGroupWithGivenRatio(const std::set<float>& ratios, ParametricLineGroup& out);

  private:
    std::vector<float> m_LengthParamList;
    std::vector<ThickParametricLine*> m_ParamLineList;
};

} // namespace Tessaline
