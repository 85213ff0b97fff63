#pragma once
// What the undo records of 2D transforms share: copies of the point-line records the
// editor made of every shape before the transform, restored one by one on Undo (last to
// first) and Redo (first to last). Each restore exchanges the record's state with the
// shape's, so the records need no state of their own to alternate.

#include "scene/UnReFunction.h"
#include "shape/ShapePointLine.h"

#include <cstdio>
#include <vector>

namespace Tessaline {

class Editor2D;
class Shape2D;

class UnReTransform2DBase {
  public:
    explicit UnReTransform2DBase(const std::vector<ShapePointLine>& records);
    virtual ~UnReTransform2DBase();

    // Restores one record.
    virtual void RestoreShapePointLine(ShapePointLine& record) = 0;
    // Brings a shape's texture placement in line after its restore; nothing here.
    virtual void UpdateTextureScaleAndCoordination(Shape2D* shape);
    // Runs once after every record was restored; nothing here.
    virtual void PostProcessing();

    // Every record through RestoreShapePointLine, from the last to the first for undo and
    // from the first to the last otherwise, then PostProcessing.
    void RestoreShapePointLineList(const bool& undo);

    const std::vector<ShapePointLine>& GetShapePointLineList() const
    {
        return m_ShapePointLineList;
    }

  protected:
    // Whether the shape is a pattern piece (not an inner shape or a graphic).
    static bool IsPatternShape(const Shape2D* shape);
    // Tells the editor's host, when it has one, that the first record's shape changed.
    void UpdateScenegraphOfFirstShape(Editor2D* editor) const;
    // The level of one record.
    using RecordModifMode = ModificationMode (*)(const ShapePointLine& record);
    // The highest level of the records; 0 without records.
    ModificationMode GetHighestModifMode(RecordModifMode level) const;
    // Marks every record's shape (with its links) with the record's level.
    void MarkShapes(RecordModifMode level) const;
    // The log line "- shapePointLineListSize: <n>".
    void SaveShapePointLineListSize(FILE* file) const;

    std::vector<ShapePointLine> m_ShapePointLineList;
};

} // namespace Tessaline
