#pragma once
// The axis-aligned box of the pattern window that frames a shape or a selection and
// carries the transform handles: eight scale handles around the box (nodes 0 to 7), the
// rotation handle above it (8) and the pivot (9). A scale-handle drag becomes scale
// factors about the fixed point opposite the handle (GetPivotOfBR_Fixed, GetScaleValue).
// Each shape keeps two: the bounding rectangle and the tight one (see Shape2D::UpdateSelfBR).

#include "mathsim/vec2.h"
#include "scene/TSAABB.h"
#include "scene/TransformType.h"

#include <vector>

namespace Tessaline {

class Camera;
class Shape2D;

// The fixed point of a scale by the handle of type: 1 and 11 the centre; 3 and 7 max;
// 4, 8 and 9 (min.x, max.y); 5 (max.x, min.y); 6 and 10 min; any other (0, 0).
void GetPivotOfBR_Fixed(TransformType type, const vec2& min, const vec2& max, vec2& pivot);

class BoundingRectangle : public TSAABB<vec2> {
  public:
    BoundingRectangle() { Initialize(); }
    BoundingRectangle(const BoundingRectangle& other) = default;
    BoundingRectangle& operator=(const BoundingRectangle& other) = default;
    virtual ~BoundingRectangle() = default;

    // Empties the box, no dragged node, both pivots and the spare position at the origin.
    void Initialize();

    // The box is valid and its diagonal is longer than 1e-5.
    bool IsValid() const;
    float GetWidth() const;
    float GetHeight() const;
    float GetArea() const;
    // Whether the boxes overlap, touching within eps counting as overlap.
    bool IsOverlapping(const BoundingRectangle& other, float eps) const;

    // The scale factors of a drag by displacement of the handle of type; (1, 1) for a box
    // too thin in the direction the handle scales. Corners scale uniformly by the smaller
    // factor.
    vec2 GetScaleValue(TransformType type, const vec2& displacement) const;

    // Inside the box grown by 26 pixels, and 30 more at the top (the rotation handle).
    bool IsIn(const vec2& p, Camera* camera) const;
    // The handle under p: 0 to 7 around the box grown by 20 pixels, 8 the rotation handle,
    // 9 the rendering pivot, -1 none; stored as the picked node. -1 (the picked node kept)
    // for an invalid box.
    int Pick(const vec2& p, Camera* camera);
    // Within max(4 pixels, 2 mm) of the centre; the camera must be given.
    bool IsNearCenter(Camera* camera, const vec2& p) const;

    // Filled from shapes, after a reset: the union of their bounding rectangles (with
    // selectedOnly, of their selected parts), or of their tight boxes.
    void Update(const std::vector<Shape2D*>& shapes);
    void Update(const std::vector<Shape2D*>& shapes, bool selectedOnly);
    void UpdateLocal(const std::vector<Shape2D*>& shapes);
    void UpdateTight(const std::vector<Shape2D*>& shapes);
    void UpdateSelfTightBR(Shape2D* shape);

    void SetRenderingPivotPos(const vec2& pivot) { m_RenderingPivot = pivot; }
    const vec2& GetRenderingPivotPos() const { return m_RenderingPivot; }
    void SetEffectivePivotPos(const vec2& pivot) { m_EffectivePivot = pivot; }
    const vec2& GetEffectivePivotPos() const { return m_EffectivePivot; }
    int GetSelectedNode() const { return m_SelectedNode; }
    void SetSelectedNode(int node) { m_SelectedNode = node; }
    int GetPickedNode() const { return m_PickedNode; }
    void SetPickedNode(int node) { m_PickedNode = node; }

  private:
    // The handle positions 0 to 8 on the box grown by grow (world length) with the
    // rotation handle lift above it.
    void GetHandlePositions(float grow, float lift, vec2 out[9]) const;
    void Merge(const BoundingRectangle& other);

    int m_SelectedNode = -1;
    int m_PickedNode = -1;
    vec2 m_RenderingPivot;
    vec2 m_EffectivePivot;
    vec2 m_SparePosition;
};

// The centre of the union of the bounding rectangles of a list of shapes (null entries
// skipped); the origin for an empty list.
template <typename Shapes> vec2 GetCenterOfBoundingRectangles(const Shapes& shapes)
{
    TSAABB<vec2> box;
    for (const auto* shape : shapes) {
        if (shape)
            box.UpdateAABB(shape->GetBoundingRectangle());
    }
    if (!box.IsValid())
        return vec2(0.0f, 0.0f);
    return (box.min + box.max) * 0.5f;
}

} // namespace Tessaline
