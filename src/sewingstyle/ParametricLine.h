#pragma once
// A stretch of one 2D shape's outline: it starts at a ratio on one outline line, runs along
// the outline in a direction across any number of whole lines and ends at a ratio on
// another (or the same) line. Every sewing side, thick line and trim path piece is one.
//
// Two numbers measure positions along an outline: the ratio of a point on a line (0 at its
// start, 1 at its end, by arc length) and the length parameter of a point on the whole
// outline (0 at the first line's start, 1 at the last line's end). The ends are kept in a
// canonical form (RemoveLineAmbiguity): a stretch never starts at the far end of a line in
// its direction of travel, nor ends at the near end, where a neighbouring line can express
// the same point.
//
// The members are spread over:
//   ParametricLine.cpp             construction, setting, edits and selection
//   ParametricLineMeasure.cpp      ends, lengths, fractions and the tests along the outline
//   ParametricLineMesh.cpp         positions on the simulation mesh and rebuilding after a cut
//   ParametricLinePersistence.cpp  the garment, legacy, shape-list and PACX records
//   ParametricLineDrawing.cpp      the stretch and its end points in the 2D window
//   ParametricLineSeamStyle.cpp    the sewing style of the 2D window

#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "scene/Element.h"
#include "scene/Symmetry.h"
#include "sewing/SeamLineRenderMode.h"

#include <cstdio>
#include <vector>

class QXmlStreamWriter;
class TSVariantMap;

namespace Tessaline {

class Camera;
class Line;
class ParametricLineElement;
class Pattern;
class PatternEditor;
class PatternList;
class Shape2DList;
class SeamLinePairGroup;
class Shape2D;
class ThickParametricLine;
class Transformer;

class ParametricLine : public Symmetry, public Element {
  public:
    ParametricLine();
    ParametricLine(const ParametricLine& other);
    ParametricLine& operator=(const ParametricLine& other);
    ~ParametricLine() override;

    // No shape, no lines, selection state 0, loop flag true, mesh parameters 0, no parent
    // group, named "ParamLine_<identity>"; ratios, direction and colour stay as they were.
    void Initialize();
    void Clear() {}

    // ---- construction and setting ----
    // Initialize, then Set without the twin.
    virtual void Create(Shape2D* shape, Line* startLine, Line* endLine, float startRatio,
                        float endRatio, bool direction);
    // The counterpart of source in another pattern list of the same garment: the pattern
    // (or its inner shape) at the same position. False when no such shape exists.
    virtual bool Create(const PatternList& from, ParametricLine* source, const PatternList& to);
    // The counterpart on another list of shapes: the shape at the position of source's shape
    // in from. False when source's shape is not in from or to has no shape there.
    bool Create(const Shape2DList& from, ParametricLine* source, const Shape2DList& to);
    // Stores the six values, makes the ends canonical; with alsoSymmetric the same on the
    // symmetric twin with the twins of the shape and of both lines.
    void Set(Shape2D* shape, Line* startLine, Line* endLine, float startRatio, float endRatio,
             bool direction, bool alsoSymmetric);
    void Set(ParametricLine* other, bool alsoSymmetric);
    // A new thick line (owned by the caller) set from this line.
    ThickParametricLine* ConvertToThickParamLine();
    // This line becomes the mirror of other; false, changing nothing, when other's shape
    // has no symmetric twin.
    bool SymmetricSet(const ParametricLine& other);

    void SetShape2D(Shape2D* shape) { m_pShape = shape; }
    void SetStartLine(Line* line) { m_pStartLine = line; }
    void SetEndLine(Line* line) { m_pEndLine = line; }
    void SetStartRatio(float ratio) { m_fStartRatio = ratio; }
    void SetEndRatio(float ratio) { m_fEndRatio = ratio; }
    Shape2D* GetShape2D() { return m_pShape; }
    const Shape2D* GetConstShape2D() const { return m_pShape; }
    Line* GetStartLine() { return m_pStartLine; }
    const Line* GetConstStartLine() const { return m_pStartLine; }
    Line* GetEndLine() { return m_pEndLine; }
    const Line* GetConstEndLine() const { return m_pEndLine; }
    float GetStartRatio() const { return m_fStartRatio; }
    float GetEndRatio() const { return m_fEndRatio; }
    bool GetDirection() const { return m_bDirection; }
    // The pattern that owns the shape; null without a shape.
    Pattern* GetPattern() const;
    const vec3& GetColor() const { return m_Color; }
    void SetColor(const vec3& color) { m_Color = color; }
    int GetSelectionState() const { return m_SelectionState; }
    void SetSelectionState(int state) { m_SelectionState = state; }
    bool GetLoopFlag() const { return m_bLoop; }
    void SetLoopFlag(bool loop) { m_bLoop = loop; }
    bool IsPopUp() const { return m_bPopUp; }
    void SetPopUp(bool popUp) { m_bPopUp = popUp; }
    SeamLinePairGroup* GetParentSLPGroup() const { return m_pParentSLPGroup; }
    void SetParentSLPGroup(SeamLinePairGroup* group) { m_pParentSLPGroup = group; }

    // ---- ends and measures (useMesh: the mesh length parameters instead of the 2D ones) ----
    float GetLengthParamStart(bool useMesh) const;
    float GetLengthParamEnd(bool useMesh) const;
    // The covered share of the outline, 0..1: 0 for an invalid line, 1 for a loop.
    float GetDiffLengthParam(bool useMesh) const;
    // The share from one length parameter to another in a direction.
    static float GetDiffLengthParam(float from, float to, bool direction);
    // In millimetres; 0 without a shape.
    float GetLength(bool useMesh) const;
    // The covered share of the outline's length in world coordinates.
    float GetCurrentLength() const;
    // The length over the pattern's 2D simulation mesh.
    float GetLengthOnRestPosition() const;
    // The length parameter at a fraction of the stretch, and back.
    float GetLengthParam(float fraction, bool useMesh) const;
    float GetAlpha(float lengthParam) const;
    vec2 GetStartPosition() const;
    vec2 GetEndPosition() const;
    vec2 GetLocalPosition(float fraction) const;
    vec2 GetPositionFromLengthParam(float lengthParam) const;
    // The outline line and ratio at a distance in millimetres from one end; along true
    // measures into the stretch.
    void GetLineAlphaFromStartPoint(float distance, Line*& line, float& ratio,
                                    bool along = true) const;
    void GetLineAlphaFromEndPoint(float distance, Line*& line, float& ratio,
                                  bool along = true) const;
    void GetLineAndRatioFromSubAlpha(float fraction, Line*& line, float& ratio) const;
    // The unit outline normal at a fraction; the zero vector without an outline.
    vec2 GetNormalFromParametricLineAlpha(const float& fraction) const;
    unsigned long GetStartLineIndex() const;
    unsigned long GetEndLineIndex() const;
    // Appends the (start, end) length parameters that line (or a line linked to it) gives
    // as an end of this stretch; -1 for the end it is not.
    void GetTempLengthParam(Line* line, std::vector<float>& from, std::vector<float>& to) const;

    // ---- tests ----
    bool IsValid(bool useMesh) const;
    bool IsLoop(bool useMesh) const;
    bool IsOnside(float lengthParam, bool inclusive, bool useMesh) const;
    // a, b and their middle all lie on the stretch, ends included.
    bool IsInside(float a, float b, bool useMesh) const;
    // 1 near the start, 2 near the end (world coordinates), 3 when lengthParam lies on the
    // stretch, else 0.
    int IsInside(const vec2& point, float lengthParam, float tolerance, bool useMesh) const;
    // Both ends (world coordinates) lie in the box.
    bool IsIncluded(const vec2& min, const vec2& max) const;
    bool IsOverlapped(ParametricLine* other, bool useMesh) const;
    bool IsOverlapped(Shape2D* shape, Line* line) const;
    bool IsIntersectedWithLine(Line* line) const;

    // ---- edits ----
    void RemoveLineAmbiguity();
    void Reverse(bool alsoSymmetric);
    void SetDirection(bool direction, bool alsoSymmetric);
    // Moves one or both ends along the outline by delta in length parameter.
    void Translate(bool moveStart, bool moveEnd, float delta, bool alsoSymmetric);
    void SetEndPointPosition(bool isStart, Line* line, float ratio);
    void SetStartLengthParamForMesh(float param);
    void SetEndLengthParamForMesh(float param);

    // ---- selection (the element's own plus the selection state) ----
    void GetSelectedElementList(std::vector<SelectedElement>& out) override;
    void Select() override;
    void ForceSelect() override;
    void Unselect() override;
    void UnselectThisElementOnly() override;
    bool IsSelected() override;
    static void SelectAfterPicking(const std::vector<ParametricLine*>& picked, bool addToSelection,
                                   bool clearFirst);

    // ---- the simulation mesh ----
    static unsigned GetMeshPointIndexToAlpha(float ratio, Line* line, bool use2D);
    static float GetAlphaToMeshPointIndex(unsigned segment, Line* line, float ratio, bool use2D);
    void GetBothEndPts(vec3& start, vec3& end, bool use2D) const;
    bool Get3DPositionAndMeshIndexFromLengthParam(float lengthParam, vec3& position,
                                                  int& meshPoint0, int& meshPoint1,
                                                  bool use2D) const;
    void Get3DPositionWithGivenNumber(std::vector<vec3>& out, unsigned count) const;

    // ---- rebuilding after a pattern is cut ----
    // Rebuilds on newShape the piece of old between fractions from and to.
    bool CreateAfterCutting(Shape2D* newShape, ParametricLine* old, float from, float to, bool keep,
                            bool check);
    bool GetDirectionAfterCutting(bool keep, bool notPattern, bool check) const;

    // ---- records ----
    void Save(TSVariantMap& map) override;
    void Save(FILE* file) const;
    void SavePacx(QXmlStreamWriter& writer) const;
    using Element::Load;
    // Garment records: the shape is found by depth and indices among the editor's patterns
    // (patternOffset added to the stored pattern index). False, the line emptied, when the
    // record is short or its indices find no shape or line.
    bool Load(const TSVariantMap& map, unsigned version, Transformer* editor,
              unsigned patternOffset);
    bool Load(FILE* file, unsigned version, Transformer* editor, unsigned patternOffset);
    // Lines of a shape's thick-line lists: the shape is given.
    bool Load(const TSVariantMap& map, unsigned version, Shape2D* shape);
    bool Load(FILE* file, unsigned version, Shape2D* shape);
    bool LoadPacx(ParametricLineElement* element, PatternEditor* editor);
    bool LoadPacx(ParametricLineElement* element, Shape2D* shape);
    bool LoadPacx(ParametricLineElement* element);

    // ---- drawing in the 2D window ----
    // The stretch under the shape's local-to-world matrix in the line width and colour
    // with alpha, then each end whose size is not 0 and whose flag is set as a point of
    // that size in its colour. An invalid line with a shape and a start line shows only
    // its start point; without them nothing is drawn. GL state is restored.
    void Render(float startSize, float endSize, const vec3& startColour, const vec3& endColour,
                float lineWidth, const vec3& lineColour, float alpha, bool drawStart,
                bool drawEnd) const;
    // One end (the start with atStart) as a point of the size in the colour with alpha,
    // under the shape's local-to-world matrix; nothing for size 0 or without a shape.
    void RenderPoint(float size, const vec3& colour, float alpha, bool atStart) const;

    // ---- sewing style (ParametricLineSeamStyle.cpp) ----
    // The look of a sewing side in the 2D window chosen by the mode, then with showDirection
    // the direction tick at a fifth of the stretch and with showLength the length label.
    // Nothing for a shape whose lines and points are all locked.
    void RenderLikeSeamLine(SeamLineRenderMode mode, bool showLength, bool coloured, Camera* camera,
                            bool showDirection, bool simple, bool warning, bool endsOnBlocks);
    // The length in display units, in black, beside the middle of the stretch.
    void RenderLengthLabel(Camera* camera) const;

  private:
    // Takes source's lines (by their indices), ratios and direction onto shape, whose lines
    // match the source shape's; false when an index is out of range.
    bool TakeEndsOnto(const ParametricLine& source, Shape2D* shape);
    // The tick across the outline at a fifth of the stretch.
    void RenderDirectionTick(float width, const vec3& colour, float halfLength) const;
    // The start length parameter s and the end e, 2D or mesh.
    void GetEnds(bool useMesh, float& s, float& e) const;
    bool IsClosedOutline() const;
    // Where an end lies among its line's mesh points: the mesh edge (-1 when not found) and
    // the sub-ratio inside it.
    struct RestEnd {
        int edge = -1;
        float sub = 0.0f;
    };
    RestEnd FindRestEnd(Line* line, float ratio) const;
    // A length parameter moved once back into 0..1.
    static float WrapLengthParam(float p);
    // Stores the fields of a record on the resolved shape; false for an index beyond it.
    bool SetFromIndices(Shape2D* shape, unsigned startIndex, unsigned endIndex, float startRatio,
                        float endRatio, bool direction);

    Shape2D* m_pShape = nullptr;
    Line* m_pStartLine = nullptr;
    Line* m_pEndLine = nullptr;
    float m_fStartRatio = 0.0f;
    float m_fEndRatio = 1.0f;
    bool m_bDirection = true;
    vec3 m_Color;
    int m_SelectionState = 0;
    bool m_bLoop = true;
    float m_fStartLengthParamForMesh = 0.0f;
    float m_fEndLengthParamForMesh = 0.0f;
    bool m_bPopUp = false;
    SeamLinePairGroup* m_pParentSLPGroup = nullptr;
};

} // namespace Tessaline
