#pragma once

#include <vector>

// The closed boundary of one piece of a cut mesh: the piece's vertex indices once around the
// loop; per boundary vertex a segment-point flag (set where the loop passes a corner point of
// the cut lines; the stretch from one segment point to the next is one boundary segment) and
// the index of the cut line that the boundary edge from this vertex to the next runs along
// (-1 for an edge that was already on the mesh boundary); one child boundary per hole; and a
// flag that the loop is closed (true for every boundary a cut makes), handed on to the
// smoothing of the loop. Copies are deep.
class MeshBoundary {
  public:
    MeshBoundary() = default;

    std::vector<unsigned>& GetVertexIndexList() { return m_VertexIndices; }
    const std::vector<unsigned>& GetVertexIndexList() const { return m_VertexIndices; }
    std::vector<bool>& GetSegmentPointFlagList() { return m_SegmentPointFlags; }
    const std::vector<bool>& GetSegmentPointFlagList() const { return m_SegmentPointFlags; }
    std::vector<int>& GetCutLineIndexList() { return m_CutLineIndices; }
    const std::vector<int>& GetCutLineIndexList() const { return m_CutLineIndices; }
    std::vector<MeshBoundary>& GetChildList() { return m_Children; }
    const std::vector<MeshBoundary>& GetChildList() const { return m_Children; }
    bool IsClosed() const { return m_Closed; }
    void SetClosed(bool closed) { m_Closed = closed; }

    // A loop from parallel lists (flags and cut-line indices are resized to the vertex count,
    // missing entries false and -1); children are kept.
    void Set(const std::vector<unsigned>& vertices, const std::vector<bool>& segmentPoints,
             const std::vector<int>& cutLines);
    std::size_t GetVertexCount() const { return m_VertexIndices.size(); }

    // The outer boundary followed by each hole, each without children.
    void GetCollapsedMeshBoundary(std::vector<MeshBoundary>& list) const;
    // Per loop of the collapsed list: its vertex indices, its segment-point (straight) flags,
    // its per-point cut-line indices and its closed flag.
    void GetCollapsedInfo(std::vector<std::vector<unsigned>>& loops,
                          std::vector<std::vector<bool>>& straightFlags,
                          std::vector<std::vector<int>>& cutLineIndices,
                          std::vector<bool>& loopFlags) const;

    // Positions in the vertex list of the segment points, in loop order.
    std::vector<unsigned> GetSegmentPointOffsetList() const;
    // The cut-line index of each boundary segment in loop order (segment s starts at segment
    // point s): the boundary's signature.
    std::vector<int> GetBoundarySignature() const;
    // Whether the loop, started at segment point shift and walked forwards (or backwards when
    // reversed), has the given signature. The first match wins, forwards before backwards and
    // smaller shifts first; an empty signature matches a loop without segment points.
    bool HasSameBoundarySignature(const std::vector<int>& signature, int& shift,
                                  bool& reversed) const;
    // Restarts the loop at segment point shift and, when forward is false, reverses its
    // direction (the cut-line index of each edge moves with the edge). A shift outside the
    // segment points leaves the loop unchanged.
    void Rearrange(int shift, bool forward);
    // The vertices from segment point offset to segment point offset + span (both included,
    // wrapping round the loop). Empty when the loop has no segment point.
    std::vector<unsigned> GetMeshPointIndexListWithOffsetAndSpan(int offset, int span) const;

  private:
    std::vector<unsigned> m_VertexIndices;
    std::vector<bool> m_SegmentPointFlags;
    std::vector<int> m_CutLineIndices;
    std::vector<MeshBoundary> m_Children;
    bool m_Closed = true;
};
