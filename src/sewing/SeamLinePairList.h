#pragma once
// The ordered seam line pairs of one sewing. Beyond the list services it makes a one-to-many
// sewing (one stretch cut into pieces in the proportions of the other side's pieces), snaps
// the ends of seam lines onto nearby ends of other seam lines on the same outline, collects
// the seam lines inside a shape or a drag box for selection and repairs the colours of old
// files.
//
// Its members are spread over:
//   SeamLinePairList.cpp        list services, one-to-many making, magnets, picking, colours
//   SeamLinePairListRecord.cpp  the garment, legacy and PACX records

#include "scene/ElementVector.h"
#include "sewing/SeamLinePair.h"

#include <QtCore/QString>

#include <cstdio>
#include <vector>

class QXmlStreamWriter;
class TSVariantMap;

namespace Tessaline {

class Line;
class SeamLinePairGroup;
class SeamLinePairGroupList;
class TopStitchStyleProperty;
class Transformer;
class LineList;
class ParametricLine;
class Pattern;
class SeamLine;
class Shape2D;

class SeamLinePairList : public ElementVector<SeamLinePair*> {
  public:
    explicit SeamLinePairList(bool ownsPairs) : ElementVector<SeamLinePair*>(ownsPairs) {}

    // ---- list services (SeamLinePairList.cpp) ----
    void AddSeamLine(SeamLinePair* pair) { push_back(pair); }
    void UpdateIndex();
    // False for an empty list.
    bool IsValid(bool checkRatio) const;
    bool IsOverlapped(Shape2D* shape, Line* line, bool excludeLast) const;
    bool IsOverlapped(SeamLine* line, bool excludeLast) const;
    // The direction of the first valid seam line 1 on the shape.
    bool GetSeamLine1Direction(Shape2D* shape, bool& direction, bool excludeLast) const;
    // The first pair's start and the last pair's end on one side (curve form).
    void GetStartAndEndLengthParam(bool side0, float& start, float& end) const;
    void SetWarning(bool warning);
    bool IsWarned() const;
    void ResetSeamLinePopupFlag(SeamLine* keep);
    void GetValidListFromSelectedPatternList(const std::vector<Pattern*>& patterns,
                                             std::vector<SeamLinePair*>& out,
                                             bool requireSelected) const;
    // Whether the nearest end of the seam lines 1 to line's ends is a start.
    bool IsNearSeamLine1Start(SeamLine* line) const;
    bool GetSyncSpring() const { return m_bSyncSpring; }
    void SetSyncSpring(bool sync) { m_bSyncSpring = sync; }

    // ---- making and snapping ----
    // Cuts line into one piece per pair in the proportions of the pairs' seam lines 1 and
    // makes the pieces the pairs' seam lines 0; inner cut points snap onto the ends of the
    // seam lines of others within magnet mm.
    void Make1toN(const SeamLinePairList& others, SeamLine* line, bool excludeLast, float magnet);
    // Each seam line snaps onto the ends of those before it on its outline.
    void MakeMagneticSeamPoint(float magnet) const;
    void MakeMagneticSeamPoint(ParametricLine* line, float magnet) const;
    void MakeMagneticSeamPoint(ParametricLine* line, LineList& outline, Line* pointLine,
                               float& ratio, float magnet, bool isStart) const;

    // ---- picking ----
    bool PickForSelecting(Shape2D* shape, const vec2& position, float a, float b) const;
    bool GetPickedSeamLineListInShape(Shape2D* shape, std::vector<ParametricLine*>& out,
                                      bool both) const;
    bool GetPickedSeamLineListInDragBox(const vec2& p, const vec2& q,
                                        std::vector<ParametricLine*>& out, bool both) const;

    // ---- colours ----
    // Recolours every pair from the sewing palette unless every seam line 0 has a palette
    // colour already.
    void CheckAndFixSeamLineColor();

    // ---- records (SeamLinePairListRecord.cpp) ----
    // "listSeamLinePair": one map per pair.
    void SavePac(TSVariantMap& map);
    // Appends the pairs of the record; groupOffset, wingBase and append are those of the
    // sewing group's reader and take no part here.
    bool LoadPac(const TSVariantMap& map, unsigned version, SeamLinePairGroup* group,
                 Transformer* transformer, unsigned offset, unsigned groupOffset, unsigned wingBase,
                 QString folder, bool append);
    // Without a group each pair gets a new sewing, appended to groups. False for a short
    // record.
    bool LoadPac(FILE* file, unsigned version, SeamLinePairGroup* group,
                 SeamLinePairGroupList& groups, Transformer* transformer, unsigned offset,
                 unsigned symmetricBase, unsigned wingBase, QString folder, bool append,
                 std::vector<TopStitchStyleProperty*>& newStyles);
    void SavePacx(QXmlStreamWriter& writer);

  private:
    bool m_bSyncSpring = false;
};

} // namespace Tessaline
