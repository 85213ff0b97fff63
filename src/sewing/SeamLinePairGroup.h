#pragma once
// One sewing as the user made it (ElementType::SeamLinePairGroup): two sides, each an ordered
// chain of stretches of pattern outlines, sewn to each other (1:1, 1:N or M:N). On demand the
// group cuts the two sides into pieces of matching relative length and pairs piece i of one
// side with piece i of the other: its seam line pairs, which the mesher and the simulation
// consume. The group also carries the sewing's shared settings (its SeamLinePairProperty
// base), its colour, the topstitches and puckerings laid along it, its seam-allowance normal
// map, its rubber-band settings and its symmetric twin.
//
// The members are spread over:
//   SeamLinePairGroup.cpp          construction, sides, pairs and the split rule
//   SeamLinePairGroupSymmetry.cpp  M:N and symmetric tests, the twin, splitting into 1:1
//   SeamLinePairGroupSettings.cpp  settings, stitch lists, queries, what the group joins
//   SeamLinePairGroupRender.cpp    drawing, selection and picking
//   SeamLinePairGroupRecord.cpp    the garment and legacy records

#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "scene/Element.h"
#include "scene/Symmetry.h"
#include "sewing/SeamLinePairList.h"
#include "sewing/SeamLinePairProperty.h"
#include "sewing/SeamLineStitchPairList.h"
#include "sewingstyle/ParametricLineGroup.h"
#include "sewingstyle/ThickParametricLine.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

class TSVariantMap;

namespace Tessaline {

class Camera;
class Line;
class Pattern;
class PatternList;
class Shape2DList;
class SeamLine;
class SeamLinePairGroupList;
class SeamlineNormalMapProperty;
class Shape2D;
class SymmetryPairVector;
class ThickParametricLineList;
class Transformer;

class SeamLinePairGroup : public Symmetry, public Element, public SeamLinePairProperty {
  public:
    // ---- construction (SeamLinePairGroup.cpp) ----
    // An empty sewing in the current colour of the sewing palette.
    SeamLinePairGroup();
    // A copy of the sides (not the stitches nor the settings); the next palette colour when
    // nextColour, else the source's.
    SeamLinePairGroup(SeamLinePairGroup& source, bool nextColour);
    // A 1:1 sewing that adopts an existing pair: one line from each of its seam lines, the
    // pair's settings and the colour of its first seam line.
    SeamLinePairGroup(SeamLinePair* pair, bool makeSymmetric, bool addedByUser);
    // The copy made when patterns are copied: every line moved from the pattern of
    // oldPatterns to the one at the same position of newPatterns, with the settings, the
    // stitches and puckerings; both sides are left empty when any line cannot be moved.
    SeamLinePairGroup(const PatternList& oldPatterns, SeamLinePairGroup* source,
                      const PatternList& newPatterns, bool makeSymmetric);
    // The same for copies of shapes: every line moved from the shape of oldShapes to the
    // one at the same position of newShapes.
    SeamLinePairGroup(const Shape2DList& oldShapes, SeamLinePairGroup* source,
                      const Shape2DList& newShapes);
    ~SeamLinePairGroup() override;
    SeamLinePairGroup(const SeamLinePairGroup&) = delete;
    SeamLinePairGroup& operator=(const SeamLinePairGroup&) = delete;

    // ElementType::SeamLinePairGroup, named "SeamLinePairGroup_<identity>", the first palette
    // colour, the default ratios and rubber band, nothing picked, no normal map.
    void Initialize();
    // Deletes the stitches, puckerings and the normal map the group owns.
    void Clear();

    // ---- sides ----
    // The side's lines; an index above 1 gives side 0.
    ParametricLineGroup& operator[](unsigned side);
    unsigned GetParamLineSize(unsigned side) const;
    // Appends the line to the side (not selectable by itself, in the group colour, knowing
    // its group); with mirror, a mirrored copy goes onto the twin's side. Nothing for a side
    // above 1.
    void AddThickParamLine(ThickParametricLine* line, unsigned side, bool mirror);
    // Null for an empty side; an index above 1 means side 1.
    ThickParametricLine* GetLastThickParamLine(unsigned side);
    ThickParametricLine* PopLastThickParamLine(unsigned side);
    // Replaces the side's last line by a fresh line in the group colour; false when empty.
    bool ResetLastParamLine(unsigned side);
    void SwapSeam();
    // Reverses the order and direction of one side's lines and recomputes the pairs.
    void Reverse(bool withSymmetric, int side);
    bool IsOneToOne() const;
    // Either side holds more than one line (a 1:N sewing counts).
    bool IsMtoN() const;
    // The sum of the side's valid lines' lengths (the last left out with skipLast).
    float GetLengthOfParamLine(unsigned side, bool useMesh, bool skipLast) const;
    void SetColor(const vec3& color);
    const vec3& GetColor() const { return m_Color; }

    // ---- pairs ----
    // Recomputes the pairs by the split rule.
    void ComputeSeamLinePair();
    // The pairs, computed first when there are none.
    SeamLinePairList& GetSeamLinePairList();
    void ComputeGhostSeamLinePair();
    SeamLinePairList& GetGhostSeamLinePairList();
    bool IsSeamLinePairExist(bool real);
    // Computes missing pairs; raises mode to at least 6 when that made some.
    void ComputeEmptySeamLinePairOnly(int32_t& mode);
    void ClearSeamLinePairList();
    void SetPropertyToSeamLinePairs();
    // 0, then the running share of the pairs' first seam lines in the whole; the last is 1.
    void ComputeRatioWithSeamLinePair(std::vector<float>& out);
    void SetFromSeamLinePair(SeamLinePair* pair);
    // A reason why the sides cannot be split (a line without shape or pattern, a side of no
    // length); empty when they can be.
    QString GetSplitRefusal() const;

    // ---- settings that reach the pairs ----
    void SetShow(bool show);
    bool GetShow() const { return m_bShow; }
    void Show() { SetShow(true); }
    void Hide() { SetShow(false); }
    void SetShowSeam(bool show);
    bool GetShowSeam() const { return m_bShowSeam; }
    void SetSeamLineOn3D(int type) { m_SeamOn3DType = TS_SeamOn3DType(type); }
    int GetSeamLineOn3D() const { return m_SeamOn3DType; }
    void SetActive(bool active);
    bool IsActivated() const { return m_bActive; }
    bool GetSeamLineActive() const { return m_bActive; }
    void SetEditable(bool editable);
    void SetUseSubLayer(bool use);
    bool GetUseSubLayer() const { return m_bUseSubLayer; }
    void SetSubLayerDirection(bool direction);
    bool GetSubLayerDirection() const { return m_bSubLayerDirection; }
    void SetReverseSubLayerDirection(bool reverse) { SetSubLayerDirection(!reverse); }
    bool GetReverseSubLayerDirection() const { return !m_bSubLayerDirection; }
    void SetSubLayerFace(bool face);
    bool GetSubLayerFace() const { return m_bSubLayerFace; }
    void SetSubLayerFaceByNumber(int face) { SetSubLayerFace(face != 0); }
    int GetSubLayerFaceByNumber() const { return m_bSubLayerFace ? 1 : 0; }

    // ---- settings with side effects (SeamLinePairGroupSettings.cpp) ----
    void SetRestSineAngle(float sine);
    float GetRestSineAngle() const { return m_fRestSineAngle; }
    void SetRestSineAngleFromDegree(int degree);
    int GetRestSineAngleToDegree() const;
    void SetBKScale(float scale);
    float GetBKScale() const { return m_fBKScale; }
    void SetBKScaleToPercent(int percent);
    int GetBKScaleToPercent() const;
    void SetSeamLineActive(bool active);
    bool GetRubberBandUse() const { return m_bRubberBand; }
    float GetRubberBandRatio() const { return m_fRubberBandRatio; }
    int GetRubberBandRatioToPercent() const;
    float GetRubberBandK() const { return m_fRubberBandK; }
    float GetRubberBandKToUpdateProperty() const { return m_fRubberBandK / 1000000.0f; }
    void SetRubberBandUseByProperty(bool use);
    void SetRubberBandRatioByProperty(float ratio);
    void SetRubberBandRatioByPropertyToPercent(int percent);
    // Stores the user value times 1000000.
    void SetRubberBandKByProperty(float stiffness);
    void Press() { SetSewingLineType(0); }
    void SetSewingLineType(int type);
    void SetOffsetOnBoundary(bool offset);
    int GetSewingLineTypeIndex();
    static QStringList GetSewingLineTypeNameList();
    static QStringList GetSewingLineTypeIconList();
    bool IsOffsetSeamExist();
    void SetDraped(bool draped) { m_bDraped = draped; }
    bool IsDraped() const { return m_bDraped; }
    void SetToBeforeSeaming() { m_bDraped = false; }
    void SetUseRatio(bool use) { m_bUseRatio = use; }
    bool DoesUseRatio() const { return m_bUseRatio; }
    void SetStartEndRatio(std::pair<float, float> first, std::pair<float, float> second);
    std::pair<float, float> GetStartEndRatio(int side) const;
    void SetFromBlock(bool fromBlock);
    bool IsFromBlock() const { return m_bFromBlock; }
    unsigned GetConnectedType() const { return m_ConnectedType; }
    bool IsInterPatternBlock() const { return m_bInterPatternBlock; }
    void SetOverlappedWhenPicking() { m_bOverlappedWhenPicking = true; }
    void UnsetOverlappedWhenPicking() { m_bOverlappedWhenPicking = false; }
    bool IsOverlappedWhenPicking() const { return m_bOverlappedWhenPicking; }
    uint32_t GetIndex() const { return m_Index; }
    void SetIndex(uint32_t index) { m_Index = index; }
    SeamLinePairGroup* GetCopySource() const { return m_pCopySource; }

    // ---- seam-allowance normal map ----
    SeamlineNormalMapProperty* GetSeamlineNormalMapProperty() const { return m_pNormalMap; }
    void CopySeamLineNormalMapProperty(SeamlineNormalMapProperty* source);
    int GetSeamNormalIntensityInPercentage() const;
    void SetSeamNormalIntensityInPercentage(int percent);
    float GetSeamThickness() const;
    void SetSeamThickness(float millimetres);
    // Gives the normal map to the lines of the sides chosen by the seam-on-3D type.
    void RefreshSeamAllowance();

    // ---- stitches and puckerings ----
    void UpdateSeamLineStitch(bool withSymmetric, bool restyle);
    void UpdateSeamLinePuckering(bool withSymmetric, bool restyle);
    // The current pairs of the kind (3 or 5 topstitch, 7 or 8 puckering), without
    // duplicates; out is left not owning.
    void GetThickParametricLineList(SeamLineStitchPairList& out,
                                    ThickParametricLine::ThickLineType type);
    void SetThickParametricLineList(const SeamLineStitchPairList& list,
                                    ThickParametricLine::ThickLineType type);
    void InsertThickParametricLineList(SeamLineStitchPair* pair,
                                       ThickParametricLine::ThickLineType type, bool currentOnly);
    SeamLineStitchPairList& GetStitchPairList() { return m_StitchPairs; }
    SeamLineStitchPairList& GetPuckeringPairList() { return m_PuckeringPairs; }
    bool IsSeamLineStitchSelected() const;
    bool IsSeamLinePuckeringSelected() const;
    void DeleteSelectedStitch(std::vector<SeamLinePairGroup*>& groups,
                              std::vector<SeamLineStitchPairList>& before);
    void DeleteSelectedPuckering(std::vector<SeamLinePairGroup*>& groups,
                                 std::vector<SeamLineStitchPairList>& before);

    // ---- queries ----
    // No pair overlaps, every line is valid, no line of side 0 overlaps one of side 1, and
    // with checkLengthRatio the longer side is at most 30 times the shorter.
    bool IsValid(bool checkLengthRatio);
    bool IsValidParamLine(bool useMesh) const;
    bool IsOverlappedBetweenParamLines(bool useMesh) const;
    bool IsOverlappedOnSeamLinePair();
    bool IsValidLengthRatio(bool check) const;
    bool IsRelatedWithPattern(Pattern* pattern) const;
    bool IsRelatedWithPatternList(PatternList& patterns) const;
    bool IsOnShape(Shape2D* shape) const;
    bool IsSameParametricLineGroup(const SeamLinePairGroup* other) const;
    // Some pair touches the shape; the pairs that do are appended (nothing for no shape).
    bool IsConnectedShape(Shape2D* shape);
    void GetSeamLinePairListToConnectedShape(Shape2D* shape, SeamLinePairList& out);
    // The shape is a side's shape and that side covers the outline line.
    bool HasPickedShapeAndLine(Shape2D* shape, Line* line) const;
    bool IsIntersectedWithLine(Line* line) const;
    // One list per side with the shapes of its lines.
    void GetConnectedShape2DList(std::vector<std::vector<Shape2D*>>& out) const;
    // In every pair both seam lines have as many mesh points.
    bool IsMeshInfoCorrect();
    bool IsWarned();
    void SetWarned(bool warned);
    // The seam line of that side of some pair is invalid.
    bool HasInvalidSeamLine(unsigned side, bool useMesh);
    bool IsFoldable();
    void RemoveTopStitchStyleProperty();
    void RemovePuckeringProperty();
    void RemoveSeamLineNormalmap();
    // The lines on either side of each current topstitch (5) or puckering (8) pair that lie
    // on the pattern or one of its inner shapes.
    void GetThickParametricLineListOnPattern(Pattern* pattern, ThickParametricLineList& out,
                                             ThickParametricLine::ThickLineType type);
    // The selected lines of the current topstitch (puckering) pairs, without duplicates.
    void GetSelectedSeamLineStitches(std::vector<Element*>& out);
    void GetSelectedSeamLinePuckerings(std::vector<Element*>& out);
    // Classifies the sides (pattern block, pattern, inner shape) into the connected type.
    void UpdateSeamLinePairGroupType(bool updateInterBlock);
    bool IsConnectedPatternBlockToPattern() const;
    bool IsConnectedPatternBlockToPatternBlock() const;
    bool IsBlockRelated() const;

    // ---- M:N, symmetry and splitting (SeamLinePairGroupSymmetry.cpp) ----
    bool IsMtoNPossible() const;
    bool IsSymmetricSewingPossible() const;
    // A mirrored twin on the symmetric patterns, linked to this group; null when one exists
    // already or cannot be made. The caller stores it.
    SeamLinePairGroup* CreateSymmetricSeamLinePairGroup();
    SeamLinePairGroup* GetSymmetricGroup() const;
    void LinkSymmetry(Symmetry* other) override;
    Symmetry* UnlinkSymmetry(SymmetryPairVector& removed) override;
    bool IsSymmetricInfoCorrect();
    // One new 1:1 group per pair, appended to out; the pairs move to them.
    void SplitTo1to1Sewing(SeamLinePairGroupList& out, bool withSymmetric);

    // ---- drawing, selection and picking (SeamLinePairGroupRender.cpp) ----
    // The 2D drawing of the sides' lines (and of the ghost pairs while creating).
    void Render(int mode, bool highlighted, bool dotted, Camera* camera, bool creating,
                bool lineFlag);
    void Select() override;
    void ForceSelect() override;
    void Unselect() override;
    void UnselectThisElementOnly() override;
    bool IsSelected() override;
    bool IsSelecting() const override;
    void Selecting() override;
    void UnSelecting() override;
    static void SelectAfterPicking(std::vector<SeamLinePairGroup*>& picked, bool toggle,
                                   bool clearFirst);
    // Whether line belongs to one of the group's stitch or puckering pairs; records the pick.
    bool PickTLine(const vec2& position, float tolerance, ThickParametricLine* line);
    int GetPickedTLineInsideCode() const { return m_PickedInsideCode; }
    ThickParametricLine* GetPickedTLine() const { return m_pPickedLine; }
    // The ratio along the whole side at which an outline position of shape lies; 1 when no
    // line of the side lies on the shape.
    float GetRatioWithPickedShapeAndLengthParam(const unsigned& side, Shape2D* shape,
                                                const float& lengthParam);
    static QStringList GetSubLayerFaceString();
    // The mode the length check leaves for drawing: 9 while the sides differ too much.
    int GetLengthCheckedRenderMode(int mode) const;

    // ---- records (SeamLinePairGroupRecord.cpp) ----
    void SavePac(TSVariantMap& map);
    void SavePac_PB(TSVariantMap& map);
    void LoadPac(const TSVariantMap& map, unsigned version, Transformer* parent,
                 unsigned patternOffset, unsigned groupOffset, unsigned wingBase,
                 const QString& folder, bool append);
    // The legacy sequential form; false for a short or unreadable record.
    bool LoadPac(FILE* file, unsigned version, Transformer* parent, unsigned patternOffset,
                 unsigned groupOffset, unsigned wingBase, const QString& folder, bool append);

  private:
    // The split rule into out (the real or the ghost list).
    void ComputeSeamLinePair(SeamLinePairList& out);
    bool HasMissingShapeOnSides() const;
    void ForEachSideLine(const std::function<void(ThickParametricLine&)>& visit) const;
    void SaveSides(TSVariantMap& map, bool withThickLines);
    // The garment record, or without the thick side lines and the rubber band the
    // pattern-block record.
    void SaveRecord(TSVariantMap& map, bool garment);
    void LoadSide(const TSVariantMap& map, unsigned side, unsigned version, Transformer* parent,
                  unsigned patternOffset);
    // Copies of the source's stitch and puckering pairs laid on this group, refitted.
    void CopyStitchesOf(SeamLinePairGroup& source);
    // The body of the copy constructors: source's settings, then every line of both sides
    // moved by move (both sides left empty when one cannot be), the colour, the stitches.
    void CopyMovedFrom(SeamLinePairGroup& source, bool makeSymmetric,
                       const std::function<bool(ThickParametricLine&, ThickParametricLine*)>& move);
    void RepairStitchTypes(SeamLineStitchPairList& list, ThickParametricLine::ThickLineType type);

    ParametricLineGroup m_Sides[2];
    SeamlineNormalMapProperty* m_pNormalMap = nullptr;
    SeamLinePairList m_SeamLinePairList{true};
    SeamLinePairList m_GhostSeamLinePairList{true};
    uint32_t m_Index = 0;
    SeamLinePairGroup* m_pCopySource = nullptr;
    bool m_bDraped = false;
    vec3 m_Color;
    bool m_bUseRatio = false;
    float m_fFirstStartRatio = 0.0f;
    float m_fFirstEndRatio = 1.0f;
    float m_fSecondStartRatio = 0.0f;
    float m_fSecondEndRatio = 1.0f;
    bool m_bRubberBand = true;
    float m_fRubberBandRatio = 1.0f;
    float m_fRubberBandK = 100000.0f;
    bool m_bOverlappedWhenPicking = false;
    uint32_t m_ConnectedType = 0;
    bool m_bInterPatternBlock = false;
    bool m_bFromBlock = false;
    SeamLineStitchPairList m_StitchPairs{false};
    SeamLineStitchPairList m_PuckeringPairs{false};
    SeamLineStitchPairList m_StitchStorage{true};
    SeamLineStitchPairList m_PuckeringStorage{true};
    int m_PickedInsideCode = 0;
    Shape2D* m_pPickedShape = nullptr;
    ThickParametricLine* m_pPickedLine = nullptr;
    bool m_bFaced = false;

    // Pair repair before meshing (SeamLinePairGroup.cpp)
  public:
    // While a pair has a seam line that isIncorrect accepts, the first such pair loses the
    // lines at its index on both sides (the sides' length parameters renewed) and the pairs
    // are computed again. Stops when a side has no line at that index left to delete.
    void DeleteLinesOfIncorrectPairs(const std::function<bool(const SeamLine&)>& isIncorrect);
};

} // namespace Tessaline
