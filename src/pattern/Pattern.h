#pragma once
// A pattern piece of the garment: a fabric-bearing 2D shape (ElementType::Pattern) whose
// simulation mesh is draped in 3D.
//
// This holds what the scene code reads of a pattern: the frame of a simulated triangle for
// the glue of 3D objects. The pattern's inner shapes, print textures, grain line, physics,
// rendering and records belong to the pattern subsystem and are not here yet.
//
// Sources: Pattern.cpp (model), PatternOutlineCheck.cpp (outline checks),
// PatternRender2D.cpp (drawing in the 2D window).

#include "fabric/FabricShape2D.h"
#include "meshing/UBPList.h"

class QPainter;

namespace Tessaline {

class Camera;
class GradingRuleTable;

class Pattern : public FabricShape2D {
  public:
    Pattern();
    ~Pattern() override;

    // Element type ElementType::Pattern.
    void Initialize();

    // The rigid matrix taking world coordinates into the frame of the simulated triangle at
    // the barycentric point abc, built from the triangle's current 3D corners (origin at the
    // point, x along the first edge, z along the normal). The identity for a triangle that
    // is not one of the 3D mesh's.
    mat4 GetTriangleWtoL(unsigned int triangle, const vec3& abc) const;

    // Whether the outline and the holes can be triangulated as they are drawn: false when
    // they cross each other (the triangulation would need a point where they meet) or when
    // the outline or a hole is degenerate (flat, collapsed or with repeated points) and,
    // with showMessage, says so.
    bool IsValidToBP(bool showMessage);

    // The kinds of trim pattern; a plain pattern is none of them.
    virtual bool IsZipperTeethPattern() const { return false; }
    virtual bool IsBindingPattern() const { return false; }
    // A piping, zipper-teeth or binding pattern.
    bool IsTrimPattern() const
    {
        return IsPipingPattern() || IsZipperTeethPattern() || IsBindingPattern();
    }

    // The unified boundary points of the outline and the inner shapes (owned).
    UBPList& GetUBPList() { return m_UBPList; }

    // The pattern's inner shapes, in child order.
    std::vector<Shape2D*> GetInnerShapeList() const { return GetInnerShapesOfPattern(); }

    // ---- physics handed to the solver ----
    // Each call sends its value for every simulation triangle of the pattern while a
    // solver exists and the pattern is active. The solver and the per-triangle hand-over
    // come with the garment subsystem, which overrides these; here the pattern keeps what
    // it owns itself (pressure, additional thicknesses) and sends nothing.
    // The fabric's whole physical property (density, thickness, stretch, shear, bending,
    // buckling, damping, friction).
    virtual void UpdatePhysicalProperty() {}
    virtual void SetDensity(float) {}
    virtual void SetIDS(float) {}
    virtual void SetBuLR(float) {}
    virtual void SetBvLR(float) {}
    virtual void SetFriction(float) {}
    virtual void SetBuStiffness(float) {}
    virtual void SetBvStiffness(float) {}
    float GetPressure() const { return m_fPressure; }
    virtual void SetPressure(float pressure) { m_fPressure = pressure; }
    // Extra thickness (mm) added to the fabric's for collision and for rendering; setting
    // one re-applies the pattern's thickness with the current fabric thickness.
    float GetAdditionalCollisionThickness() const { return m_fAdditionalCollisionThickness; }
    virtual void SetAdditionalCollisionThickness(float thickness)
    {
        m_fAdditionalCollisionThickness = thickness;
    }
    float GetAdditionalRenderingThickness() const { return m_fAdditionalRenderingThickness; }
    virtual void SetAdditionalRenderingThickness(float thickness)
    {
        m_fAdditionalRenderingThickness = thickness;
    }
    // The fabric's thickness plus the additional collision thickness (mm).
    float GetCollisionThickness() const;

    // ---- drawing in the 2D window (added by tdraw) ----
    // Bits of the render flags: each switches one layer; the whole set is passed on to the
    // shapes' own drawing.
    static constexpr int kRenderTexturedFill = 1 << 0;
    static constexpr int kRenderMeshWireframe = 1 << 1;
    static constexpr int kRenderInnerShapes = 1 << 9;
    static constexpr int kRenderOutline = 1 << 12;
    static constexpr int kRenderFill = 1 << 15;
    static constexpr int kRenderWhiteFill = 1 << 23;
    static constexpr int kRenderMemosAndSymbols = 1 << 26;
    static constexpr int kRenderOuterSeamAllowance = 1 << 29;

    using Shape2D::Render;
    using Shape2D::RenderQT;
    // The pattern's layers that the flags ask for, in drawing order (fill, mesh, outline,
    // outer seam allowance, symbols, inner shapes); nothing while hidden. showSync picks
    // the synchronisation colours of the plain fill. GL state is restored.
    void Render(int flags, bool showSync, RenderMode mode, Camera* camera);
    virtual void Render(int flags, bool showSync, RenderMode mode, Camera* camera,
                        const GradingRuleTable* table);
    // The mesh as lines (bit 1) and the outline in black; nothing for a trim pattern.
    void RenderGeometryOnly(int flags);
    // The outline on a painter, filled with the synchronisation colour; nothing while
    // hidden.
    void RenderQT(QPainter* painter, bool, bool, bool showSync, RenderMode mode);
    // The link to the next pattern of the instance ring: this pattern's outline in the
    // instance look (unless it has a symmetric partner), then a segment from the next
    // pattern's box centre to this one's. Nothing when the ring holds no other pattern.
    void RenderInstancePan();
    // The same for the symmetric partner, in the symmetric look; nothing without one.
    void RenderSymmetricPan();
    // The name in black, centred on the bounding box by its character count.
    void DisplayPatternName();
    void SetFontSizeForPatternName(unsigned int size);
    void SetFontSizeForLineLength(unsigned int size);

  protected:
    // A recursive selection selects a pattern even when a linked copy or its mirror half
    // is selected already.
    void SelectInRecursion() override;

  private:
    // ---- drawing in the 2D window (added by tdraw) ----
    void RenderFill(int flags, bool showSync);
    void RenderMeshWireframe(int mode);
    void RenderMeshTriangles(unsigned int primitive) const;
    void RenderOutline(int flags, const RenderMode& mode, const GradingRuleTable* table);
    // The outer seam allowance and the pattern symbols are thick lines of the shape's
    // thick-line lists; they draw here once the shape holds those lists.
    void RenderOuterSeamAllowanceLayer();
    void RenderPatternSymbolLayer();
    void RenderInnerShapes(int flags, const RenderMode& mode, const GradingRuleTable* table);
    // The outline under the local-to-world matrix, then the segment between the two box
    // centres, each in its width and colour.
    void RenderPan(const Pattern& other, float outlineWidth, const vec4& outlineColour,
                   bool drawOutline, float linkWidth, const vec4& linkColour);

    UBPList m_UBPList;
    float m_fPressure = 0.0f;
    float m_fAdditionalCollisionThickness = 0.0f;
    float m_fAdditionalRenderingThickness = 0.0f;
};

} // namespace Tessaline
