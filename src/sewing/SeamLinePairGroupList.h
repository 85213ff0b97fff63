#pragma once
// The garment's ordered list of sewings. Whether it owns them is given at construction;
// order is that of saving, drawing and picking (the first hit wins). Groups enter through
// AddSeamLineGroup, which keeps impossible M:N sewings out by their 1:1 pieces, or through
// the readers; each is registered with the registry and counted as referred.
//
// The members are spread over:
//   SeamLinePairGroupList.cpp        adding, list-wide operations, picking and drawing
//   SeamLinePairGroupListRecord.cpp  the garment and legacy records

#include "mathsim/vec2.h"
#include "scene/ElementVector.h"
#include "sewing/SeamLinePairGroup.h"

#include <QtCore/QMap>
#include <QtCore/QString>

#include <cstdio>
#include <set>
#include <vector>

class TSVariantMap;

namespace Tessaline {

class Camera;
class Line;
class ParametricLine;
class Shape2D;
class Transformer;
struct ParamDataForShapeModif;

// The seam lines hit on a shape: one entry per hit in parallel vectors, and the number of
// hits per group name.
struct SelectedSeamLine_Info {
    std::vector<unsigned> groupPositions;
    std::vector<unsigned> sides;
    std::vector<unsigned> linePositions;
    std::vector<bool> groupSelected;
    std::vector<ParametricLine*> lines;
    std::vector<int> insideCodes;
    QMap<QString, int> hitsPerGroup;
};

class SeamLinePairGroupList : public ElementVector<SeamLinePairGroup*> {
  public:
    explicit SeamLinePairGroupList(bool ownsElements)
        : ElementVector<SeamLinePairGroup*>(ownsElements)
    {
    }

    void Initialize(bool ownsElements) { SetOwnsElements(ownsElements); }
    // Empties the list without deleting the groups.
    void Clear() { clear(); }
    bool IsSeamLinePairGroupExist(SeamLinePairGroup* group) const;
    // Writes each group's position into it.
    void UpdateIndex();

    // Adds group (or, for an M:N sewing that cannot be kept, its 1:1 pieces; the group and
    // its twin are then deleted), with its twin when withSymmetric. The groups new to the
    // list are refreshed, appended, registered, referred and appended to added. A sewing
    // that cannot be split (a side of no length, a line whose pattern is gone) is refused
    // with a warning and deleted; false then.
    bool AddSeamLineGroup(SeamLinePairGroup* group, SeamLinePairGroupList& added,
                          bool withSymmetric);

    void SetSyncSpring(bool sync);
    bool GetSyncSpring() const;
    void SetWarning(bool warning);
    bool IsWarned() const;
    // False for an empty list.
    bool IsValidParamLine(bool useMesh) const;
    // The sum of the means of the groups' two side lengths.
    float GetLength() const;
    void SwapSeamLinePairGroup();
    // Recolours every group by position in the palette when one user sewing has a colour
    // outside it.
    void CheckAndFixSPLGColor();
    void UnsetOverlappedWhenPicking(const std::vector<unsigned>& positions);

    // The side lines of the user's shown sewings on shape that hold the position.
    void GetSelectedSeamLineInfo(Shape2D* shape, const vec2& position, float lengthParam,
                                 float tolerance, const vec2& unused, bool skipFromBlock,
                                 SelectedSeamLine_Info& out);
    void Render(int mode, bool highlighted, bool dotted, Camera* camera, bool lineFlag,
                SeamLinePairGroup* except);
    // As Render, also leaving out the groups that come from pattern blocks (their block
    // draws them).
    void RenderExceptFromBlockSeam(int mode, bool highlighted, bool dotted, Camera* camera,
                                   bool lineFlag, SeamLinePairGroup* except);

    // ---- records (SeamLinePairGroupListRecord.cpp) ----
    void SavePac(TSVariantMap& map);
    void SavePac_PB(TSVariantMap& map);
    void LoadPac(const TSVariantMap& map, unsigned version, Transformer* parent,
                 unsigned patternOffset, unsigned groupOffset, unsigned wingBase,
                 const QString& folder, bool append, bool& symmetryBroken);
    // The legacy sequential form (version 276 and later); false, keeping the groups read
    // before, when the record is short.
    bool LoadPac(FILE* file, unsigned version, Transformer* parent, unsigned patternOffset,
                 unsigned groupOffset, unsigned wingBase, const QString& folder, bool append);

    // Records of line changes (SeamLinePairGroupListLineChange.cpp)
  public:
    // For every sewing, appends the records of the ends of its side lines that lie on the
    // lines (or lines linked to them), then those of its seam-line stitches and seam-line
    // puckerings; recorded receives every sewing whose side lines gave a record.
    void BackupParametricLinesFromLines(std::vector<ParamDataForShapeModif>& records,
                                        std::vector<Line*> lines,
                                        std::set<SeamLinePairGroup*>& recorded);

  private:
    // Unlinks the pair and deletes whichever of the two neither this list nor anyone else
    // holds.
    void DeleteUnlisted(SeamLinePairGroup* group, SeamLinePairGroup* twin);
    // Appends, registers and refers a group read from a record.
    void AdoptLoadedGroup(SeamLinePairGroup* group);

    // Taking out selected sewings with their linked ones (SeamLinePairGroupListSelection.cpp)
  public:
    // Takes out, without deleting, every selected sewing, then every remaining one whose
    // symmetric partner or instance is selected; the others keep their order.
    void EraseAllSelectedIncludingSymmetricSelected();
};

} // namespace Tessaline
