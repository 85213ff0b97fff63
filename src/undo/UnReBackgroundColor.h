#pragma once
// The undo step of a change of the 3D view's background colour. It keeps the colour from
// before the change and whether the background picture was shown; Undo and Redo both
// exchange the kept colour with the view's current one.

#include "mathsim/vec4.h"
#include "scene/UnReFunction.h"

namespace Tessaline {

class UnReBackgroundColor : public UnReFunction {
  public:
    UnReBackgroundColor(Editor2D* editor, const vec4& previousColor, bool shown);
    ~UnReBackgroundColor() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;

  private:
    void Execute(bool undo);

    vec4 m_Color;
    bool m_bShown;
};

} // namespace Tessaline
