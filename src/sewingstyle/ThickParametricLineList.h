#pragma once
// The thick lines of one kind that a shape keeps (decorative stitches, hems, puckering,
// outer seam allowances, pattern symbols), in the order they are drawn, stored, stacked
// and exported. The list holds pointers only: the lines belong to the list's holder.

#include "scene/ElementVector.h"

#include <cstdio>
#include <vector>

class QString;
class QXmlStreamWriter;
class TSVariantList;
class Voxel;
struct Triangle2D;

namespace Tessaline {

class Camera;
class Line;
class ParametricLine;
class PatternEditor;
class Shape2D;
class ThickParametricLine;
class ThickParametricLineElement;
class Transformer;

class ThickParametricLineList : public ElementVector<ThickParametricLine*> {
  public:
    // Not owning.
    ThickParametricLineList();
    // The owner lists of a shape own their lines.
    explicit ThickParametricLineList(bool ownsElements);
    ThickParametricLineList(const ThickParametricLineList& other);
    ThickParametricLineList& operator=(const ThickParametricLineList& other);
    ~ThickParametricLineList() override;

    // ---- the same operation on every line, in list order ----
    void UpdateLineListAndRegion(bool flag);
    // Force-selects the lines of kind 3, 1 and 7.
    void SelectAllDecorStitch();
    void SelectAllHem();
    void SelectAllOuterLinePuckering();

    // Cuts every line's regions against the pattern's mesh triangles.
    void SetRestPosition(std::vector<Triangle2D>& triangles, Voxel& voxel);
    // Draws the lines of that kind; pattern symbols (kind 14) by their own renderer with
    // drawLine.
    void RenderLine(int kind, bool drawRegions, bool drawLine);
    // Every line not selected, then every selected one, each pass in list order, so that
    // the selected ones show on top.
    void RenderLineWithOrder(bool drawRegions, bool drawLine);
    // The regions, then the notch copies on the allowance, of every line.
    void UpdateOuterSeamLineListAndRegion(bool flag);
    // Rebuilds the two regions of every pattern symbol of the list.
    void UpdateInstructionLineListAndRegion(bool flag);
    void RenderLineLength(Camera* camera);
    void ClearOutterSeamAllowanceNotchPosition();
    // Sums over the lines' region meshes; 0 for an empty list.
    unsigned GetVertexCountOfAllRegion() const;
    unsigned GetTriangleCountOfAllRegion() const;
    unsigned GetQuadCountOfAllRegion() const;
    // Whether some line lies on shape / covers line; false for null.
    bool HasShape(Shape2D* shape) const;
    bool HasLine(Line* line) const;

    // ---- stacking of overlapping lines ----
    // Marks every line overlapped; the first gets base + size(), the last base + 1.
    void SetOverlappedAll(unsigned base);
    // Clears the mark and puts every line back to stacking number 1.
    void UnsetOverlappedAll();

    // Moves line's start onto the end of a line of this list (and its end onto a start)
    // when one lies within distance along the outline.
    void MakeMagneticPoint(ParametricLine* line, float distance);

    // ---- records ----
    // One map per line, in order; a pattern symbol's map also holds the symbol's own keys.
    // An empty list writes nothing.
    void Save(TSVariantList& list, bool withParametricLine);
    // Entries that are not maps are skipped. An entry that its line refuses is skipped
    // too (with a warning) and the answer is false; the others are read. A line of kind
    // 14 comes back as a pattern symbol (InstructionLine) with its own keys read.
    bool Load(const TSVariantList& list, unsigned version, Shape2D* shape, bool withParametricLine);
    bool Load(const TSVariantList& list, unsigned version, Transformer* owner, unsigned offset,
              bool withParametricLine);
    // The legacy list: a count, then the lines. False, with a warning, when the count is
    // missing or more than the file can hold, or a line cannot be read; the lines read
    // before stay.
    bool Load(FILE* file, unsigned version, Shape2D* shape, bool withParametricLine);
    void SavePacx(QXmlStreamWriter& writer, int elementKind);
    // PACX lines are read one by one by the document reader: nothing here.
    void LoadPacx(ThickParametricLineElement* element, PatternEditor* editor);
};

} // namespace Tessaline
