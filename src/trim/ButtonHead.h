#pragma once
// A button sewn onto the garment: a small curved pattern in the garment's pattern list
// (meshed, simulated and drawn like any pattern) whose look comes from its head style and
// which is held onto one or more cloth layers through its sewing areas. A head that is not
// simulated is glued to the cloth triangle under it. Its placement in 3D is the matrix of
// its own 3D transformer, which it owns.
//
// The style's meshes are not part of the style yet, so a head has no simulation mesh of
// its own; its placement (orientation from the cloth under its first sewing area, scale
// from the style, lift by half the cloth's collision thickness plus the height offset) is
// kept in its transformer.

#include "mathsim/mat3.h"
#include "mathsim/mat4.h"
#include "pattern/CurvedPattern.h"
#include "trim/ButtonBase.h"

#include <vector>

namespace Tessaline {

class ButtonHeadStyle;
class Transformer3D;

class ButtonHead : public CurvedPattern, public ButtonBase {
  public:
    // An empty head, for the pattern loaders.
    ButtonHead();
    // One sewing area per point, the face saying which side of that layer the head sits on.
    ButtonHead(ButtonHeadStyle* style, std::vector<ParametricPoint>& points,
               std::vector<BTN_FACE_TYPE>& faces);
    ~ButtonHead() override;

    void Create(ButtonHeadStyle* style, std::vector<ParametricPoint>& points,
                std::vector<BTN_FACE_TYPE>& faces);

    // The style, when it is a head style.
    ButtonHeadStyle* GetStyle() const;
    // (width / objWidth, thickness / objThickness, width / objWidth) of the style; 1 for a
    // component whose object size is 0, and (1, 1, 1) without a style.
    vec3 GetScaleVec() const;
    float GetHeightOffset() const { return m_HeightOffset; }
    void SetHeightOffset(float millimetres) { m_HeightOffset = millimetres; }
    bool IsSimulatable() const { return m_bSimulatable; }
    void SetSimulationFlag(bool simulatable) { m_bSimulatable = simulatable; }

    // ---- selection: the sewing areas ----
    bool IsSelected() override { return IsBSASelected(); }
    void ForceSelect() override;
    void Unselect() override;
    bool IsSelectedAllPointLine(bool) override { return IsSelected(); }

    // ---- placement ----
    // The transformer's glue state; false without a transformer.
    bool IsGlued() override;
    Transformer3D* GetTransformer3D() const { return m_pTransformer3D; }
    // Takes over the transformer; a head that already has one keeps it (asserted).
    void SetTransformer3D(Transformer3D* transformer);
    // The local-to-world matrix of the transformer (which must exist).
    mat4 GetTransformationMatrix() const;
    void SetTransformationMatrix(const mat4& matrix, const bool& updatePositions);
    // Unlocked: the centre of the first sewing area; else an empty point.
    ParametricPoint GetConnectedBasePoint() const;
    // The rotation that lays the head on the cloth at the point: its Y axis along the
    // cloth's up side, its X axis along the cloth's in-plane reference turned by the
    // head's angle. Identity for a point that is not valid for rendering.
    mat3 ComputeOrientationMatrix(const ParametricPoint& point) const;
    // For a valid point the head rests on the cloth there; otherwise the identity.
    mat4 ResetTransformationMatrix(const ParametricPoint& point);
    // Puts the head back to rest on the point, or on its connected base point when the
    // point has no pattern; nothing for a head that is not valid. The style must exist.
    void SetSimulationMeshToRestState(ParametricPoint& point);

    // The smaller distance to the two strokes of the cross drawn at area i's centre; for
    // area 0 also to the ring of the style's width.
    float GetPicking2DDistance(const vec2& position, int area) override;

  private:
    float m_HeightOffset = 0.0f;
    bool m_bSimulatable = true;
    Transformer3D* m_pTransformer3D = nullptr;
};

} // namespace Tessaline
