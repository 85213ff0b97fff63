#pragma once
// A graphic (print) placed on a pattern piece: a fabric-bearing 2D shape of its own, told
// apart by run-time type, whose render shape is laid over its parent pattern. Only the
// render type, on which faces the graphic shows in 3D, is kept here so far.

#include "fabric/FabricShape2D.h"
#include "sewingstyle/PrintOverlayRenderType.h"

namespace Tessaline {

class PrintTexture : public FabricShape2D {
  public:
    // A print: the print-texture kind of fabric-bearing shape, shown on the front face.
    PrintTexture();
    ~PrintTexture() override;

    // 0 both faces ("Both"), 1 the front ("Front"), 2 the back ("Back").
    PrintOverlayRenderType GetRenderType() const { return m_enRenderType; }
    void SetRenderType(PrintOverlayRenderType type) { m_enRenderType = type; }

  private:
    PrintOverlayRenderType m_enRenderType = PrintOverlayRenderType(1);

    // Repeat of the artwork (PrintTextureRepeat.cpp)
  public:
    // 0 to 3 (GraphicRepeatType); a value above 3 is refused and changes nothing.
    int GetRepeatType() const { return m_RepeatType; }
    void SetRepeatType(int repeat);

  private:
    int m_RepeatType = 0;

    // Copies (PrintTextureCopy.cpp)
  public:
    // A copy of source moved by offset, under parent (none for null): its outline and
    // frame, fabric shape, render and repeat types; it remembers source (GetCopiedShape2D).
    PrintTexture(PrintTexture* source, const vec2& offset, Transformer2D* parent);
};

} // namespace Tessaline
