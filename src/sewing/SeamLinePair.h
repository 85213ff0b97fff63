#pragma once
// The smallest unit of sewing: two seam lines, one stretch of outline on each side, sewn to
// each other point for point (the k-th mesh point of seam line 0 to the k-th of seam line 1).
// A sewing computes its pairs and copies its shared settings into each. Once the garment is
// meshed the pair carries the fold of its seam (rest sine angle and bending stiffness scale)
// into the solver's bending wings across the seam.
//
// Its members are spread over:
//   SeamLinePair.cpp        life cycle and the queries
//   SeamLinePairFold.cpp    press, bending angle, crossing, rotation and the solver hand-off
//   SeamLinePairRender.cpp  the rendering interfaces of the 3D seam strip

#include "geometry2d/CombinationGID.h"
#include "render/ICopyVertexBufferHandler.h"
#include "render/IRenderable.h"
#include "sewing/SeamLine.h"
#include "sewing/SeamLinePairProperty.h"

#include <QtCore/QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace Tessaline {

class ClothController;
class Line;
class Pattern;
class PatternList;
class SeamLinePairGroup;
class Shape2D;
class Shape2DList;

class SeamLinePair : public SeamLinePairProperty,
                     public IRenderable,
                     public ICopyVertexBufferHandler {
  public:
    SeamLinePair();
    // Seam line 0 a copy of a, seam line 1 a copy of b; the flag has no effect.
    SeamLinePair(SeamLine* a, SeamLine* b, bool unused);
    // The counterpart of source in another pattern list (or shape list), with its settings.
    SeamLinePair(const PatternList& from, SeamLinePair* source, const PatternList& to);
    SeamLinePair(const Shape2DList& from, SeamLinePair* source, Pattern* pattern,
                 const Shape2DList& to);
    ~SeamLinePair() override;
    SeamLinePair(const SeamLinePair&) = delete;
    SeamLinePair& operator=(const SeamLinePair&) = delete;

    // ---- life cycle (SeamLinePair.cpp) ----
    void Initialize();
    // Frees the strip, the spring indices and the buffers and clears both seam lines.
    void Clear();
    void Set(SeamLine* a, SeamLine* b);
    // Seam line 0 is the left side, seam line 1 the right.
    void SetLeft();
    void Show();
    void Hide();
    bool IsShow() const { return m_bShow; }
    void SetPuckeringShow(bool show) { m_bPuckeringShow = show; }
    bool GetPuckeringShow() const { return m_bPuckeringShow; }
    int GetSeamLineOn3D() const { return int(m_SeamOn3DType); }
    void SetSeamLineOn3D(int type) { m_SeamOn3DType = TS_SeamOn3DType(type); }
    // "No Puckering", "Seam A", "Seam B", "Both", in value order.
    static QStringList GetSeamLineOn3DList();
    void RemoveSeamLineNormalmap();

    SeamLine& GetSeamLine(unsigned side) { return side == 0 ? m_SeamLine0 : m_SeamLine1; }
    const SeamLine& GetSeamLine(unsigned side) const
    {
        return side == 0 ? m_SeamLine0 : m_SeamLine1;
    }
    bool IsActivated() const { return m_bActive; }
    void SetActivated(bool active) { m_bActive = active; }
    bool GetOffsetOnBoundary() const { return m_bOffsetOnBoundary; }
    void SetOffsetOnBoundary(bool offset) { m_bOffsetOnBoundary = offset; }
    void SetEditable(bool addedByUser) { m_bAddedByUser = addedByUser; }
    float GetRestSineAngle() const { return m_fRestSineAngle; }
    float GetBKScale() const { return m_fBKScale; }

    unsigned GetIndex() const { return m_Index; }
    void SetIndex(unsigned index) { m_Index = index; }
    bool IsInvalid() const { return m_bInvalid; }
    void SetInvalid(bool invalid) { m_bInvalid = invalid; }
    const CombinationGID& GetSeamLinePairGID() const { return m_GID; }
    void SetSeamLinePairGID(const CombinationGID& gid) { m_GID = gid; }
    SeamLinePair* GetSourcePair() const { return m_pSourcePair; }
    SeamLinePairGroup* GetGroup() const { return m_pGroup; }
    void SetGroup(SeamLinePairGroup* group) { m_pGroup = group; }
    std::vector<uint32_t>& GetSpringIndexList() { return m_SpringIndexList; }
    const std::vector<uint32_t>& GetSpringIndexList() const { return m_SpringIndexList; }
    int GetBWStart() const { return m_BWStart; }
    void SetBWStart(int start) { m_BWStart = start; }
    unsigned GetBWCount() const { return m_BWCount; }
    void SetBWCount(unsigned count) { m_BWCount = count; }
    bool IsValidBW() const { return m_BWStart >= 0 && m_BWCount != 0; }

    // ---- queries ----
    bool IsBoundaryToBoundary() const;
    // Every pair but a boundary-to-boundary one; that one by its offset-on-boundary setting.
    bool IsOffsetSeam() const;
    // Boundary to boundary on two patterns, made by the user, matched lists whose points lie
    // within 3 mm of each other in 3D.
    bool IsFoldable() const;
    bool IsValid(bool strict, bool checkRatio) const;
    // The longer side at most 30 times the shorter (always true without check).
    bool IsValidLengthRatio(bool check) const;
    bool IsOverlapped(Shape2D* shape, Line* line) const;
    bool IsOverlapped(SeamLine* line) const;
    bool IsIncluded(SeamLine* line) const;
    bool IsIncluded(const std::vector<Pattern*>& patterns, bool requireSelected) const;
    // The same two sides, in either order.
    bool IsSame(SeamLinePair* other) const;
    bool IsConnectedShape(Shape2D* shape) const;
    bool IsHasSeamLine(Shape2D* shape) const;
    // The shape of the other side; null unless the sides lie on two shapes.
    Shape2D* GetConnectedShape(const Shape2D* shape) const;
    // The other side's pattern and its first outline line the other side overlaps; only the
    // lowest bit of side counts.
    void GetAdjacentSeamedPatternAndLine(unsigned side, Pattern*& pattern, Line*& line) const;
    // The triangle of the side's pattern on the edge between entries k and k + 1; -1 without
    // a pattern.
    int GetFaceIndex(int side, int k) const;

    // ---- fold and solver (SeamLinePairFold.cpp) ----
    // Folds the seam flat (rest sine +1 or -1) the way it is bent now.
    void Press();
    // The dihedral angle across seam edge k in radians; pi is flat.
    float ComputeBendingAngle(int k) const;
    // Whether the two sides' first triangles run along the seam the same way.
    bool IsCrossed() const;
    // Turns the moving side's triangle at edge k about the seam to the angle.
    void RotateToDesiredBendingAngle(int side, int k, float angle);
    void SetRestSineAngle(float sine);
    void SetRestSineAngleFromDegree(int degree);
    int GetRestSineAngleToDegree() const;
    void SetBKScale(float scale);
    void SetBKScaleToPercent(int percent);
    int GetBKScaleToPercent() const;
    // Gives the pair's wings in the solver the pair's bending stiffness scale.
    void ReflectBKScaleChange(ClothController* controller);
    // For a seam line 0 on an inner shape: its mesh points read back from the seam springs.
    void CorrectSeamLineMeshPointIndex(ClothController* controller);

    // ---- rendering interfaces of the 3D seam strip (SeamLinePairRender.cpp) ----
    const char* GetRenderObjectName() const override;
    void SetRenderObjectName(const char* name) override;
    using IRenderable::DoDraw;
    void DoDraw(unsigned int mode, unsigned int first, unsigned int count,
                unsigned int* indices) override;
    const VertexBuffers* GetVBO() const override { return m_pVertexBuffers; }
    VertexBuffers* GetVBO() override { return m_pVertexBuffers; }
    void CreateVBO() override;
    void DeleteVBO() override;
    bool HasVBO() override { return m_pVertexBuffers != nullptr; }
    void MakeDirtyVBO() override;
    void CleanUpVBO() override;
    void CopyPositionBuffer(int componentCount, int componentSize, int offset, int count,
                            void* data) override;
    void CopyNormalBuffer(int componentSize, int offset, int count, void* data) override;
    void CopyColorBuffer(int componentSize, int offset, int count, void* data) override;
    void CopyTextureBuffer(int componentSize, int offset, int count, void* data) override;

  private:
    // The wings of the pair in the solver of the registry's garment, when they may be written.
    bool CanWriteWings(ClothController* controller) const;
    void FreeStrip();

    SeamLine m_SeamLine0;
    SeamLine m_SeamLine1;
    std::unique_ptr<vec3[]> m_pStripPositions;
    std::unique_ptr<vec2[]> m_pStripTexCoords;
    std::unique_ptr<uint32_t[]> m_pStripIndices;
    VertexBuffers* m_pVertexBuffers = nullptr;
    int32_t m_BWStart = -1;
    uint32_t m_Index = 0;
    std::vector<uint32_t> m_SpringIndexList;
    bool m_bInvalid = false;
    CombinationGID m_GID;
    uint32_t m_BWCount = 0;
    SeamLinePair* m_pSourcePair = nullptr;
    SeamLinePairGroup* m_pGroup = nullptr;
};

} // namespace Tessaline
