#pragma once
// A stretch of a pattern outline or inner line (a ParametricLine) with a kind: a hem, a
// decorative stitch, the seam line of one side of a sewing, a seam-line stitch, puckering,
// an outer seam allowance, a pattern symbol or a temporary editor line. It owns the strips
// drawn and simulated beside it (ThickRegion) and refers to at most one topstitch style
// and one puckering style, counting itself as a referrer of each; changing a style
// rebuilds its regions.
//
// Regions taken off the line are not deleted at once: they wait in the previous-region
// list until FreeUpPrevRegionMemory, Clear or the destructor.
//
// The members are spread over:
//   ThickParametricLine.cpp             construction, copying, kind, name, flags and styles
//   ThickParametricLineRegions.cpp      creating, parking and querying the regions
//   ThickParametricLinePersistence.cpp  the garment, legacy and PACX records
//   ThickParametricLineRender.cpp       drawing in the 2D window

#include "scene/Instance.h"
#include "scene/ElementVector.h"
#include "sewingstyle/OuterSeamAllowanceType.h"
#include "sewingstyle/ParametricLine.h"
#include "sewingstyle/SelectedType.h"
#include "sewingstyle/ThickRegion.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdio>
#include <functional>
#include <map>
#include <vector>

class QXmlStreamWriter;
class TSVariantMap;
class Voxel;
struct Triangle2D;

#include <vector>

class QPixmap;

namespace Tessaline {

class Camera;
class Library;
class Line;
class Notch;
class PatternList;
class Shape2DList;
class PuckeringProperty;
class SeamAllowanceProperty;
class SeamlineNormalMapProperty;
class Shape2D;
class StitchNormalMapProperty;
class StitchProperty;
class ThickParametricLineElement;
class TopStitchStyleProperty;
class Transformer;

class ThickParametricLine : public ParametricLine, public Instance {
  public:
    enum ThickLineType : int {
        THICK_LINE_NONE = 0,
        THICK_LINE_HEM = 1,
        THICK_LINE_STITCH = 3,
        THICK_LINE_SEAM_LINE = 4,
        THICK_LINE_SEAMLINE_STITCH = 5,
        THICK_LINE_STITCH_PREVIEW = 6,
        THICK_LINE_OUTERLINE_PUCKERING = 7,
        THICK_LINE_SEAMLINE_PUCKERING = 8,
        THICK_LINE_SEAMLINE_TOPSTITCH_PUCKERING = 9,
        THICK_LINE_PUCKERING_PREVIEW = 10,
        THICK_LINE_PICKED_STITCH_PREVIEW = 11,
        THICK_LINE_PICKED_PUCKERING_PREVIEW = 12,
        THICK_LINE_OUTER_SEAM_ALLOWANCE = 13,
        THICK_LINE_INSTRUCTION_LINE = 14,
        THICK_LINE_TEMP = 15,
    };

    // ---- construction and copying (ThickParametricLine.cpp) ----
    // Kind 0, element type StitchLine, the registry's default styles.
    ThickParametricLine();
    explicit ThickParametricLine(ThickLineType type);
    // initializeStyles false leaves both styles null.
    explicit ThickParametricLine(bool initializeStyles);
    // The same stretch with another kind; the flags and the source's style (its puckering
    // style for kinds 7 and 8, else its topstitch style) are taken, except for kind 13.
    ThickParametricLine(ThickParametricLine* source, ThickLineType type);
    // The same line on another shape whose lines correspond by index.
    ThickParametricLine(ThickParametricLine* source, Shape2D* shape);
    ~ThickParametricLine() override;
    ThickParametricLine(const ThickParametricLine&) = delete;
    // A shallow step of Copy: the region lists and the styles are shared, not counted.
    ThickParametricLine& operator=(const ThickParametricLine& other);

    void Initialize(bool initializeStyles);
    // The placement flags, the side, the seam-line ratio, the active and shown flags.
    void CopyProperty(ThickParametricLine* source);
    // Empties this line and takes source's fields and styles (counted once more); the
    // regions are left to the next rebuild. dropStyles leaves the copy without styles.
    void Copy(ThickParametricLine* source, bool dropStyles = false);
    // A new line (the caller owns it) on shape over the mapped start and end lines; null
    // when shape is null or the start line has no mapping. Kind, flags and styles are the
    // caller's to set.
    ThickParametricLine* TransferWithLineMap(std::map<Line*, Line*>& lineMap, Shape2D* shape,
                                             bool sameDirection);

    using ParametricLine::Create;
    void Create(Shape2D* shape, Line* startLine, Line* endLine, float startRatio, float endRatio,
                bool direction) override;
    // The counterpart in another pattern list, without styles.
    bool Create(const PatternList& from, ThickParametricLine* source, const PatternList& to);
    // The counterpart on another list of shapes, without styles.
    bool Create(const Shape2DList& from, ThickParametricLine* source, const Shape2DList& to);
    // Drops both styles, empties the parametric line and deletes every region.
    virtual void Clear();

    // ---- kind, name and element type ----
    ThickLineType GetThickLineType() const { return m_ThickLineType; }
    // Stores the kind, then names the line and sets its element type after it.
    void SetThickLineType(ThickLineType type);
    virtual void CreateName();
    virtual void UpdateElementType();
    // The undo text of adding a line of this kind; empty for kinds that have none.
    QString GetActionExplanation() const;

    // ---- flags ----
    bool IsLeft() const { return m_bIsLeft; }
    void SetIsLeft(bool left) { m_bIsLeft = left; }
    virtual void SetExtendStart(bool extend) { m_bExtendStart = extend; }
    virtual bool GetExtendStart() const { return m_bExtendStart; }
    virtual void SetExtendEnd(bool extend) { m_bExtendEnd = extend; }
    virtual bool GetExtendEnd() const { return m_bExtendEnd; }
    virtual void SetSign(bool flip) { m_bFlip = flip; }
    virtual bool GetSign() { return m_bFlip; }
    virtual void SetCurved(bool curved) { m_bCurved = curved; }
    virtual bool GetCurved() { return m_bCurved; }
    virtual void SetCurveRadius(float radius) { m_fCurveRadius = radius; }
    virtual float GetCurveRadius() { return m_fCurveRadius; }
    virtual void SetRightAngled(bool rightAngled) { m_bRightAngled = rightAngled; }
    virtual bool GetRightAngled() const { return m_bRightAngled; }
    virtual void SetBothSideOnInnserShape(bool both) { m_bBothSideOnInnserShape = both; }
    virtual bool GetBothSideOnInnserShape() { return m_bBothSideOnInnserShape; }
    // A seam-line stitch pair keeps a side sign per seam; a plain line has none.
    virtual void SetSignSeam1(bool) {}
    virtual void SetSignSeam2(bool) {}
    virtual bool GetSignSeam1() { return false; }
    virtual bool GetSignSeam2() { return false; }
    virtual void SetTopStitchStyleDirection(int direction)
    {
        m_TopStitchStyleDirection = direction;
    }
    virtual int GetTopStitchStyleDirection() { return m_TopStitchStyleDirection; }
    // "Seam A", "Seam B", "Seam Both".
    virtual QStringList GetTopStitchStyleDirectionTypeList();
    bool GetSewingDirection() const { return m_bSewingDirection; }
    void ReverseDirection() { m_bSewingDirection = !m_bSewingDirection; }
    bool GetActivate() const { return m_bActivate; }
    void SetActivate(bool activate) { m_bActivate = activate; }
    bool IsShow() const { return m_bShow; }
    void Show() { m_bShow = true; }
    void Hide() { m_bShow = false; }
    bool GetOverlapped() const { return m_bOverlapped; }
    void SetOverlapped() { m_bOverlapped = true; }
    void UnsetOverlapped() { m_bOverlapped = false; }
    int GetOverlappedStackNumber() const { return m_OverlappedStackNumber; }
    void SetOverlappedStackNumber(int number) { m_OverlappedStackNumber = number; }

    // ---- styles ----
    // The registry's fixed style, or the first of its list; null without one.
    virtual void InitializeTopStitchStyleProperty();
    virtual void InitializePuckeringProperty();
    virtual void RemoveTopStitchStyleProperty();
    virtual void RemovePuckeringProperty();
    TopStitchStyleProperty* GetTopStitchStyleProperty() const { return m_pTopStitchStyleProperty; }
    PuckeringProperty* GetPuckeringProperty() const { return m_pPuckeringProperty; }
    // Drops both styles and takes style; null deletes the regions. With refresh the
    // regions are rebuilt (the stitches unless skipStitches).
    void TopStitchStyleValueChanged(TopStitchStyleProperty* style, bool updateRegions = true,
                                    bool skipStitches = false, bool refresh = true);
    // The same with the puckering style; the third argument has no effect.
    void PuckeringPropertyValueChanged(PuckeringProperty* style, bool updateRegions = true,
                                       bool unused = false, bool refresh = true);
    // One stitch region per enabled stitch and thread line of the topstitch style.
    void RefreshTopStitchStyleProperty(bool updateRegions = true, bool buildStitches = true);
    // One puckering region for kinds 7 and 8 when shaders are used. The second argument
    // has no effect.
    void RefreshPuckeringProperty(bool updateRegions = true, bool unused = false);
    // A seam line's normal-map regions: one beside the line, with bothSides one opposite.
    void SetSeamAllowanceProperty(SeamlineNormalMapProperty* style, bool bothSides);

    // ---- regions (ThickParametricLineRegions.cpp) ----
    // Each appends its new region(s) and returns the (first) one.
    ThickRegion* CreateRegion(StitchProperty* stitch, ThickRegionPositionType position,
                              unsigned stitchIndex, unsigned stitchTabIndex, bool update);
    ThickRegion* CreateRegion(PuckeringProperty* style, ThickRegionPositionType position,
                              bool update);
    ThickRegion* CreateRegion(SeamlineNormalMapProperty* style, ThickRegionPositionType position,
                              bool update);
    ThickRegion* CreateRegion(SeamAllowanceProperty* style, ThickRegionType type,
                              ThickRegionPositionType position, bool update);
    // Takes ownership of the property; placed against the normal.
    ThickRegion* CreateRegion(ThickRegionProperty* property, float width, bool update);
    ThickRegion* CreateRegion(ThickRegionProperty* property, ThickRegionPositionType position,
                              float width, bool update);
    ThickRegion* CreateRegion(StitchNormalMapProperty* style, bool update);
    // Parks every region in the previous-region list; nothing is deleted.
    void DeleteRegionAll();
    void FreeUpPrevRegionMemory();
    const ElementVector<ThickRegion*>& GetThickRegionList() const { return m_ThickRegionList; }
    const ElementVector<ThickRegion*>& GetPrevThickRegionList() const
    {
        return m_PrevThickRegionList;
    }
    void GetAllThickRegion(std::vector<ThickRegion*>& out, bool debug);
    // Stitch and puckering regions.
    void GetThickRegionWithGlobalTexture(std::vector<ThickRegion*>& out);
    // Seam-line normal-map regions.
    void GetThickRegionWithDiffPhysicalProperties(std::vector<ThickRegion*>& out);
    // The first seam-line normal-map region, or null.
    ThickRegion* GetSeamAllowanceRegion();
    unsigned GetNumberOfThickRegionWithType(ThickRegionType type);
    void SetSeamLineRatio(float ratio);
    float GetSeamLineRatio() const { return m_fSeamLineRatio; }
    void UpdateLineListAndRegion(bool flag);
    // Cuts every region's strip against the pattern's mesh triangles.
    virtual void SetRestPosition(std::vector<Triangle2D>& triangles, Voxel& voxel);
    // Gives every region (only the normal-map ones while the line has stitch objects) half
    // the pattern's rendering thickness on either side of its vertices.
    void SetHalfThickness();
    // The sums over the regions' meshes.
    unsigned GetVertexCountOfAllRegion() const;
    unsigned GetTriangleCountOfAllRegion() const;
    unsigned GetQuadCountOfAllRegion() const;

    // ---- region hit tests ----
    // Every region point (world) lies in the rectangle of corners a and b (in any order);
    // true without regions.
    bool IsThickregionsAllIncludedInBR(const vec2& a, const vec2& b);
    // Every region point lies inside shape; false for null, true without regions.
    bool IsThickregionsAllIncludedInShape(Shape2D* shape);
    // The first stitch region that p (within tolerance) lies in or near answers.
    bool IsInsideThickParametricLine(const vec2& p, float tolerance, float& distance, Line*& line);
    // 1 when the world position lies within tolerance of a stitch region's texture start,
    // 2 of its end, else 3 (the whole line).
    SelectedType GetSelectedTypeFromPosition(const vec2& p, float tolerance);

    // ---- queries ----
    // On a shape that is neither a pattern nor a hole.
    bool IsInnerShapeTLine();
    bool IsSameDirectionToShape();
    // The line's own record when it is selected; seam lines (kind 4) and kind 2 never.
    void GetSelectedElementList(std::vector<SelectedElement>& out) override;

    // ---- records (ThickParametricLinePersistence.cpp) ----
    // A reader answers false, with a warning, for a record it refuses: a value of the
    // wrong type, a kind outside the enumeration, a short or unreadable legacy record.
    using ParametricLine::Save;
    void Save(TSVariantMap& map, bool withParametricLine);
    using ParametricLine::Load;
    bool Load(const TSVariantMap& map, unsigned version, Shape2D* shape, bool withParametricLine);
    // The lines of the sewing model, whose shape is found through the transformer.
    bool Load(const TSVariantMap& map, unsigned version, Transformer* owner, unsigned offset,
              bool withParametricLine);
    bool Load(FILE* file, unsigned version, Shape2D* shape, bool withParametricLine);
    using ParametricLine::SavePacx;
    // elementKind 0 to 5 chooses the element name.
    void SavePacx(QXmlStreamWriter& writer, int elementKind);
    using ParametricLine::LoadPacx;
    bool LoadPacx(ThickParametricLineElement* element);
    bool LoadPacx(ThickParametricLineElement* element, Shape2D* shape);
    bool LoadPacx(ThickParametricLineElement* element, PatternEditor* editor);
    // The width of the one region of an outer seam allowance; 0 with none or several.
    float GetOuterSeamAllowanceLineOffset() const;

    // ---- outer seam allowance (ThickParametricLineOuterSeamAllowance.cpp) ----
    // In ThickParametricLineOuterSeamAllowance.cpp. An allowance line lies on exactly one
    // outline line; the allowance lines of neighbouring outline lines are its previous and
    // next lines, and the two sides of a corner always hold the same kind.

    // The valid allowance line on the outline line before the start line (after the end
    // line), provided this line's own line carries a valid allowance; null without a shape.
    ThickParametricLine* GetPrevOuterSeamAllowanceLine();
    ThickParametricLine* GetNextOuterSeamAllowanceLine();
    virtual bool HasPrevOuterSeamAllowanceLine();
    virtual bool HasNextOuterSeamAllowanceLine();
    // The neighbour when the corner kind joins the strips (3 to 7), else null.
    ThickParametricLine* GetLinkPrevOuterSeamAllowanceLine();
    ThickParametricLine* GetLinkNextOuterSeamAllowanceLine();

    TS_OuterSeamAllowanceType GetRealStartOuterSeamAllowanceType() const
    {
        return m_RealStartOuterSeamAllowanceType;
    }
    TS_OuterSeamAllowanceType GetRealEndOuterSeamAllowanceType() const
    {
        return m_RealEndOuterSeamAllowanceType;
    }
    void SetRealStartOuterSeamAllowanceType(TS_OuterSeamAllowanceType kind)
    {
        m_RealStartOuterSeamAllowanceType = kind;
    }
    void SetRealEndOuterSeamAllowanceType(TS_OuterSeamAllowanceType kind)
    {
        m_RealEndOuterSeamAllowanceType = kind;
    }
    // The end kind of an unlinked end; 9 at a linked end.
    virtual int GetStartOuterSeamAllowanceType();
    virtual int GetEndOuterSeamAllowanceType();
    // Stores an end kind (0 to 2) at an unlinked end; anything else is ignored.
    virtual void SetStartOuterSeamAllowanceType(int kind);
    virtual void SetEndOuterSeamAllowanceType(int kind);
    // Writes corner index 0 to 5 on both sides of the selected linked corners: selection 1
    // the start, 2 the end, 3 both.
    virtual void SetOuterSeamAllowanceCornerType(int corner, const int& selection);
    // The corner index of the linked corner the line's selection points at, else 9.
    virtual int GetOuterSeamAllowanceCornerType();
    // Stores a kind that fits the end (end kind when unlinked, corner kind when linked) on
    // both sides; any other kind writes 9 on both. Returns the neighbour, or null.
    ThickParametricLine* SetStartOuterSeamAllowanceTypeToLinked(TS_OuterSeamAllowanceType kind);
    ThickParametricLine* SetEndOuterSeamAllowanceTypeeToLinked(TS_OuterSeamAllowanceType kind);
    // Both real kinds from source; 9 with a null source.
    void CopyRealOuterSeamAllowanceType(const ThickParametricLine* source);
    // The kinds of a new allowance line: flags off, end kind 0 at both ends.
    void SetRealOuterSeamAllowanceType();
    // Start and end line are the same outline line of the line's shape.
    bool IsValidOuterSeamAllowance() const;
    // The outline lines the line covers, in walking order, end line included; a looping
    // line covers the whole outline. Empty when an end line is not in the shape.
    void GetCoveredOutlineLines(std::vector<Line*>& out) const;
    // The allowance width in the display unit; 0 unless the line has exactly one region.
    virtual float GetOuterSeamAllowanceLinePropertyOffset();
    // A width above 0 (display unit) becomes the region's offset, and the line, its
    // neighbours and its notch copies follow; ignored unless the line has one region.
    virtual void SetOuterSeamAllowanceLinePropertyOffset(float width);
    // Rebuilds this line's regions, then the previous and the next allowance line's.
    void UpdateOuterSeamAllowanceLine();
    // Whether a region lies on shape / covers line; false for null or without regions.
    bool HasShape(Shape2D* shape);
    bool HasLine(Line* line);
    // Appends the one region's allowance polyline (see ThickRegion); nothing otherwise.
    void GetOutterSeamAllowancePosition(std::vector<vec2>& out, bool local, bool withEnds);
    // For an allowance line: the start and end point of every piece of every region, in
    // the shape's local coordinates.
    void GetOuterSeamAllowancePointList(std::vector<vec2>& out);
    // Places (or clears) the allowance copy of every notch on the covered outline lines.
    void UpdateOutterSeamAllowanceNotchPosition();
    void ClearOutterSeamAllowanceNotchPosition();
    // The allowance point nearest to p (local); p itself without one region or a shape.
    vec2 GetOutterSeamAllowanceNotchPosition(const vec2& p);
    // The end-kind and corner icons, 40 by 40; null for 9.
    QPixmap GetThumbnailStart();
    QPixmap GetThumbnailEnd();
    QPixmap GetCornerThumbnail();

    // ---- drawing in the 2D window (ThickParametricLineRender.cpp) ----
    // The line's regions, then (with drawLine, while shown) its stretch and end points in
    // the theme's look for its kind and the selection; nothing for a line without a shape
    // or hidden from the list widget. The last two flags go to ParametricLine::Render.
    void RenderLine(bool drawRegions, bool drawLine, SelectedType selected, bool drawStart,
                    bool drawEnd);
    void RenderLine(bool drawRegions, bool drawLine, SelectedType selected);
    // With the line's own selection state.
    void RenderLine(bool drawRegions, bool drawLine);
    // The length in the display unit, black, beside the middle of the line.
    void RenderLineLength(Camera* camera);

  private:
    // Drops both styles after a copy; passes on whether the copy was made.
    bool WithoutStyles(bool created);
    // The document registry; null while there is none.
    static Library* Registry();
    // The style index a record stores for this line's kind.
    int GetStyleIndexForSave() const;
    // Attaches the style at a stored index (plus the registry's offset) for the topstitch
    // and puckering kinds, without building regions.
    void AttachStoredStyle(int index);
    // The map reader of both forms: the sewing model's keeps the styles and the both-side
    // flag and places the band against the normal.
    bool LoadMap(const TSVariantMap& map, bool withParametricLine, bool sewingModel,
                 const std::function<bool(const TSVariantMap&)>& loadLine);
    // Calls visit with every notch of the outline lines the line covers, when the line
    // has a shape and exactly one region.
    void ForEachCoveredNotch(const std::function<void(Notch&)>& visit);
    // The outer seam allowance band that a read record carries.
    void CreateStoredOffsetRegion(float width, bool besideNormal);

    ElementVector<ThickRegion*> m_ThickRegionList{true};
    ElementVector<ThickRegion*> m_PrevThickRegionList{true};
    TopStitchStyleProperty* m_pTopStitchStyleProperty = nullptr;
    PuckeringProperty* m_pPuckeringProperty = nullptr;
    bool m_bIsLeft = false;
    bool m_bExtendStart = true;
    bool m_bExtendEnd = true;
    bool m_bFlip = false;
    bool m_bBothSideOnInnserShape = false;
    bool m_bSewingDirection = false;
    bool m_bCurved = false;
    float m_fCurveRadius = 5.0f;
    bool m_bRightAngled = false;
    int m_TopStitchStyleDirection = 3;
    float m_fSeamLineRatio = 1.0f;
    ThickLineType m_ThickLineType = THICK_LINE_NONE;
    bool m_bActivate = true;
    bool m_bShow = true;
    bool m_bOverlapped = false;
    int m_OverlappedStackNumber = 1;
    TS_OuterSeamAllowanceType m_RealStartOuterSeamAllowanceType = TS_OSA_NOT_APPLICABLE;
    TS_OuterSeamAllowanceType m_RealEndOuterSeamAllowanceType = TS_OSA_NOT_APPLICABLE;
};

} // namespace Tessaline
