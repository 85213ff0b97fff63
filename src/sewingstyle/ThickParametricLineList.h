#pragma once
// The thick lines of one kind that a shape keeps (decorative stitches, hems, puckering,
// outer seam allowances, pattern symbols), in the order they are drawn, stored, stacked
// and exported. The list holds pointers only: the lines belong to the list's holder.

#include "scene/ElementVector.h"

#include <cstdio>

class QString;
class QXmlStreamWriter;
class TSVariantList;

namespace Tessaline {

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

    // ---- stacking of overlapping lines ----
    // Marks every line overlapped; the first gets base + size(), the last base + 1.
    void SetOverlappedAll(unsigned base);
    // Clears the mark and puts every line back to stacking number 1.
    void UnsetOverlappedAll();

    // Moves line's start onto the end of a line of this list (and its end onto a start)
    // when one lies within distance along the outline.
    void MakeMagneticPoint(ParametricLine* line, float distance);

    // ---- records ----
    // One map per line, in order; an empty list writes nothing.
    void Save(TSVariantList& list, bool withParametricLine);
    // Entries that are not maps are skipped. An entry that its line refuses is skipped
    // too (with a warning) and the answer is false; the others are read.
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
