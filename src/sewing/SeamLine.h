#pragma once
// One sewn side of a seam line pair: a stretch of one shape's outline (a thick line of the
// seam-line kind) sewn to a stretch of another or the same outline. Beyond the stretch it
// ties the sewing to the simulation mesh: the outline segments it covers, the alphas of
// their boundary points along the seam (0 at its start, 1 at its end), and after meshing
// the simulation-mesh vertices along the seam.
//
// Its members are spread over:
//   SeamLine.cpp          life cycle, copying and the queries
//   SeamLineSegments.cpp  covered segments, alphas, boundary-point links, mesh point indices
//   SeamLineRecord.cpp    the garment, legacy, PACX and metadata records
//   SeamLineRender.cpp    the ribbon over the 2D simulation mesh

#include "sewingstyle/ThickParametricLine.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <vector>

class QXmlStreamWriter;
class TSVariantMap;
struct PLIndex;

namespace Tessaline {

class Camera;
class Pattern;
class PatternEditor;
class PatternList;
class SeamLineElement;
class Segment;
class SegmentSetList;
class Shape2D;
class Shape2DList;
class Transformer;
class UBP;

class SeamLine : public ThickParametricLine {
  public:
    // Builds the base and the two empty lists; Initialize must follow (every Create and
    // Load calls it).
    SeamLine();
    ~SeamLine() override;
    SeamLine(const SeamLine&) = delete;
    SeamLine& operator=(const SeamLine&) = delete;

    // ---- life cycle and copying (SeamLine.cpp) ----
    // No styles, both flags clear, the seam-line kind.
    void Initialize();
    void Copy(SeamLine* source) { Copy(source, true); }
    // Nothing for a null source; the lists are copied unless source is this line.
    void Copy(SeamLine* source, bool dropStyles);
    void Create(Shape2D* shape, const vec3& colour, Line* startLine, Line* endLine,
                float startRatio, float endRatio, bool direction);
    // The source's stretch moved from the patterns of from to those of to, with its colour.
    bool Create(const PatternList& from, SeamLine* source, const PatternList& to);
    // The source's stretch on the shape at its shape's place in from, taken from to.
    bool Create(const Shape2DList& from, SeamLine* source, Pattern* pattern, const Shape2DList& to);
    void Clear() override;

    // ---- queries ----
    bool IsOverlapped(Shape2D* shape, Line* line) const;
    bool IsOverlapped(SeamLine* other, bool useMesh) const;
    // The other seam line, on the same shape, holds this one's two ends and their mean.
    bool IsIncluded(SeamLine* other) const;
    // Same direction, and the same two ends in either order.
    bool IsSame(SeamLine* other) const;
    bool IsValidSegmentList() const;
    bool IsModifiedForRemeshing() const;
    Segment* GetPrevSegment(Segment* segment) const;
    UBP* GetStartRealUBP() const;
    UBP* GetEndRealUBP() const;
    // The k-th mesh point of the covered segment in seam order.
    uint32_t GetSegmentMeshPointIndex(unsigned segment, unsigned k) const;
    bool HasVertexOnMesh(const Pattern* pattern, uint32_t vertex) const;
    bool HasEdgeOnMesh(const Pattern* pattern, uint32_t a, uint32_t b) const;
    // The distance from q to the seam in 3D; edge and t say where (both -1 when nothing was
    // measured, the distance then the largest finite float).
    float GetClosestDistanceAndPoint(const vec3& q, int& edge, float& t) const;
    bool GetProximityVirtualSeamLine() const { return m_bProximityVirtual; }
    void SetProximityVirtualSeamLine(bool proximity) { m_bProximityVirtual = proximity; }
    bool GetWarning() const { return m_bWarning; }
    void SetWarning(bool warning) { m_bWarning = warning; }

    const std::vector<Segment*>& GetSegmentList() const { return m_SegmentList; }
    void ClearSegmentList() { m_SegmentList.clear(); }
    // Takes the covered segment at index out of the list (the segment itself stays).
    void RemoveSegmentAt(size_t index)
    {
        if (index < m_SegmentList.size())
            m_SegmentList.erase(m_SegmentList.begin() + long(index));
    }
    const std::vector<uint32_t>& GetMeshPointIndexList() const { return m_MeshPointIndexList; }
    std::vector<uint32_t>& GetMeshPointIndexList() { return m_MeshPointIndexList; }

    // ---- segments, alphas and boundary points (SeamLineSegments.cpp) ----
    void MakeSegmentList(bool forMesh);
    void GetSegmentSetList(SegmentSetList* out, bool forMesh) const;
    void GetSegmentSplitAndNewList(std::vector<bool>* split, std::vector<bool>* isNew,
                                   bool forMesh) const;
    // One alpha per covered segment in seam order, starting with 0: from the boundary
    // points' alphas or from the length parameters.
    void GetSegmentAlpha(std::vector<float>* out, bool fromBoundaryPoints) const;
    // Appends the length-parameter alphas of the covered segments.
    void GetSegmentAlpha2(std::vector<float>* out, bool forMesh) const;
    void UpdateLengthParamForMesh();
    void MakeMeshPointIndexList();
    void UpdateAlphaForUBPOnSegment(bool includeNew);
    void UpdateAlphaForUBPOnSegmentFriends(SeamLine* other);
    void UpdateAlphaForNewAddedPoint();
    // Joins the k-th boundary point of this side with the k-th of other; the result is that
    // of the first and the last pair.
    bool ConnectUBP(SeamLine* other);
    void CorrectUOSNew();
    // Rebuilds the segment list (mesh form): every placement between the two ends is new.
    bool IsValidVirtualSeamLine();

    // ---- proximity seams: the alphas live on the shared real boundary points ----
    void ClearAlphaForProximitySeamLine();
    // Alphas by path length along this side, carried over to the other side's shared points
    // and interpolated between them; the four lists are appended to.
    void UpdateAlphaAndSplitForProximitySeamLine(SeamLine* other, std::vector<bool>& splitThis,
                                                 std::vector<bool>& splitOther,
                                                 std::vector<float>& alphaThis,
                                                 std::vector<float>& alphaOther);

    // ---- drawing (SeamLineRender.cpp) ----
    // The sewing style of the 2D window (never the simple look, the warning from this line).
    void Render(SeamLineRenderMode mode, bool showLength, bool coloured, Camera* camera,
                bool showDirection, bool endsOnBlocks);
    // A black ribbon one unit wide along the mesh points over the pattern's 2D mesh.
    void Render2D();

    // ---- records (SeamLineRecord.cpp) ----
    void Save(TSVariantMap& map) override;
    // The newest legacy sequential form.
    void Save(FILE* file);
    bool Load(const TSVariantMap& map, unsigned version, Transformer* editor,
              unsigned patternOffset);
    // The legacy sequential form; false, with the mesh point list empty, for a short or
    // unreadable record.
    bool Load(FILE* file, unsigned version, Transformer* editor, unsigned patternOffset);
    // "SeamLine" with its "SeamStartPoint" and "SeamEndPoint".
    void SavePacx(QXmlStreamWriter& writer);
    // False, changing nothing, when the pattern or a line of the element is not found.
    bool LoadPacx(SeamLineElement* element, PatternEditor* editor);
    // The seam's vertices for the tech-pack metadata, numbered from 1; nothing for fewer
    // than two.
    void SaveMetaData(QXmlStreamWriter& writer, std::map<PLIndex, unsigned>& vertexMap,
                      std::map<unsigned, unsigned>& offsetByPattern, bool useOffsets);

  private:
    // The covered segments in seam order (the scan shared by the segment operations).
    std::vector<Segment*> ScanCoveredSegments(bool forMesh) const;
    // The outline-first length parameter: the start when running with the outline.
    float GetOutlineFirstLengthParam(bool forMesh) const;

    std::vector<Segment*> m_SegmentList;
    std::vector<uint32_t> m_MeshPointIndexList;
    bool m_bWarning = false;
    bool m_bProximityVirtual = false;
};

} // namespace Tessaline
