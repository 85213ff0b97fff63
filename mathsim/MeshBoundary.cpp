#include "mathsim/MeshBoundary.h"

void MeshBoundary::Set(const std::vector<unsigned>& vertices,
                       const std::vector<bool>& segmentPoints, const std::vector<int>& cutLines)
{
    m_VertexIndices = vertices;
    m_SegmentPointFlags = segmentPoints;
    m_SegmentPointFlags.resize(vertices.size(), false);
    m_CutLineIndices = cutLines;
    m_CutLineIndices.resize(vertices.size(), -1);
}

void MeshBoundary::GetCollapsedMeshBoundary(std::vector<MeshBoundary>& list) const
{
    list.clear();
    list.push_back(*this);
    list.back().m_Children.clear();
    for (const MeshBoundary& hole : m_Children) {
        list.push_back(hole);
        list.back().m_Children.clear();
    }
}

void MeshBoundary::GetCollapsedInfo(std::vector<std::vector<unsigned>>& loops,
                                    std::vector<std::vector<bool>>& straightFlags,
                                    std::vector<std::vector<int>>& cutLineIndices,
                                    std::vector<bool>& loopFlags) const
{
    std::vector<MeshBoundary> collapsed;
    GetCollapsedMeshBoundary(collapsed);
    loops.clear();
    straightFlags.clear();
    cutLineIndices.clear();
    loopFlags.clear();
    for (const MeshBoundary& loop : collapsed) {
        loops.push_back(loop.m_VertexIndices);
        straightFlags.push_back(loop.m_SegmentPointFlags);
        cutLineIndices.push_back(loop.m_CutLineIndices);
        loopFlags.push_back(loop.m_Closed);
    }
}

std::vector<unsigned> MeshBoundary::GetSegmentPointOffsetList() const
{
    std::vector<unsigned> offsets;
    for (std::size_t i = 0; i < m_SegmentPointFlags.size(); ++i) {
        if (m_SegmentPointFlags[i])
            offsets.push_back(unsigned(i));
    }
    return offsets;
}

std::vector<int> MeshBoundary::GetBoundarySignature() const
{
    std::vector<int> signature;
    for (unsigned offset : GetSegmentPointOffsetList())
        signature.push_back(offset < m_CutLineIndices.size() ? m_CutLineIndices[offset] : -1);
    return signature;
}

bool MeshBoundary::HasSameBoundarySignature(const std::vector<int>& signature, int& shift,
                                            bool& reversed) const
{
    const int count = int(GetSegmentPointOffsetList().size());
    if (count != int(signature.size()))
        return false;
    if (count == 0) {
        shift = 0;
        reversed = false;
        return true;
    }
    for (const bool forward : {true, false}) {
        for (int s = 0; s < count; ++s) {
            MeshBoundary copy = *this;
            copy.Rearrange(s, forward);
            if (copy.GetBoundarySignature() == signature) {
                shift = s;
                reversed = !forward;
                return true;
            }
        }
    }
    return false;
}

void MeshBoundary::Rearrange(int shift, bool forward)
{
    const std::vector<unsigned> offsets = GetSegmentPointOffsetList();
    if (shift < 0 || shift >= int(offsets.size()))
        return;
    const std::size_t n = m_VertexIndices.size();
    const std::size_t start = offsets[std::size_t(shift)];
    std::vector<unsigned> vertices(n);
    std::vector<bool> flags(n);
    std::vector<int> cutLines(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t from = forward ? (start + i) % n : (start + n - i) % n;
        // Walking backwards, the edge leaving new vertex i is the old edge ending at from.
        const std::size_t edge = forward ? from : (from + n - 1) % n;
        vertices[i] = m_VertexIndices[from];
        flags[i] = m_SegmentPointFlags[from];
        cutLines[i] = m_CutLineIndices[edge];
    }
    m_VertexIndices.swap(vertices);
    m_SegmentPointFlags.swap(flags);
    m_CutLineIndices.swap(cutLines);
}

std::vector<unsigned> MeshBoundary::GetMeshPointIndexListWithOffsetAndSpan(int offset,
                                                                           int span) const
{
    const std::vector<unsigned> offsets = GetSegmentPointOffsetList();
    std::vector<unsigned> result;
    if (offsets.empty() || span < 0)
        return result;
    const int count = int(offsets.size());
    const std::size_t n = m_VertexIndices.size();
    const std::size_t first = offsets[std::size_t(((offset % count) + count) % count)];
    // Whole turns of the loop count in full; the rest runs to the end segment point.
    std::size_t steps = std::size_t(span / count) * n;
    const int rest = span % count;
    if (rest > 0) {
        const std::size_t last = offsets[std::size_t((((offset + rest) % count) + count) % count)];
        steps += (last + n - first) % n;
    }
    for (std::size_t i = 0; i <= steps; ++i)
        result.push_back(m_VertexIndices[(first + i) % n]);
    return result;
}
