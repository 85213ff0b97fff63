#pragma once
// A buttonhole on a pattern piece: the buttonhole kind of print, told apart by run-time
// type; its render shape is a cloth shape laid over the pattern. It lives in the graphics
// list of the pattern it lies on and, like a button head, is sewn through one or more
// layers (its ButtonBase part).

#include "material/PrintTexture.h"
#include "trim/ButtonBase.h"

namespace Tessaline {

class ButtonHoleStyle;

class ButtonHole : public PrintTexture, public ButtonBase {
  public:
    ButtonHole();
    ~ButtonHole() override;

    // The style, when it is a hole style.
    ButtonHoleStyle* GetStyle() const;

    // ---- selection: the sewing areas ----
    bool IsSelected() override { return IsBSASelected(); }
    void ForceSelect() override;
    void Unselect() override;

    // Area 0: the smallest distance to the hole's middle line and its two short edges (the
    // outline in world); a further area: the distance to its short stroke along the hole.
    float GetPicking2DDistance(const vec2& position, int area) override;
};

} // namespace Tessaline
