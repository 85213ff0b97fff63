#pragma once
// The undo record of another grading size shown: the patterns switched, the name of
// their grading rule table, the size shown before and the size shown after, and the shown
// and per-size positions of every point of the patterns on both sides. Undo and Redo put the
// positions and the table's default size back and let the patterns rebuild. The record owns none of
// the patterns.
//
// Level: 6 (the garment's shapes change).

#include "mathsim/vec2.h"
#include "scene/UnReFunction.h"

#include <map>
#include <vector>

namespace Tessaline {

class Pattern;
class Point;

class UnReChangeGradingSize : public UnReFunction {
  public:
    struct PointState {
        vec2 shown;
        std::vector<vec2> sizes;
    };
    using ShownPositions = std::map<Point*, PointState>;

    // before: the shown positions before the change; the positions after are read now.
    UnReChangeGradingSize(Editor2D* editor, const std::vector<Pattern*>& patterns,
                          const QString& tableName, unsigned oldSize, unsigned newSize,
                          const ShownPositions& before);
    ~UnReChangeGradingSize() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    ModificationMode GetModifMode() override;

    // The shown and per-size positions of every point of the patterns, inner shapes included.
    static void ReadShownPositions(const std::vector<Pattern*>& patterns, ShownPositions& out);

  private:
    void Restore(Editor2D* editor, const ShownPositions& positions, unsigned size);

    std::vector<Pattern*> m_Patterns;
    QString m_TableName;
    unsigned m_OldSize;
    unsigned m_NewSize;
    ShownPositions m_Before;
    ShownPositions m_After;
};

} // namespace Tessaline
