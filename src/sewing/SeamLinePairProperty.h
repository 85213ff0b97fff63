#pragma once
// The settings one sewing shares with its seam line pairs: shown and active, how its seam
// puckering and seam are shown in 3D, its sub-layer relation, its fold (rest sine angle and
// bending stiffness scale), the side carrying its seam topstitch, whether a boundary seam
// is an offset seam and whether the user made it. The sewing group edits its own copy and
// copies it into each of its pairs.

#include <cstdint>
#include <cstdio>

class TSVariantMap;

namespace Tessaline {

// On which side the seam puckering is shown in 3D.
enum TS_SeamOn3DType : int32_t {
    TS_SEAM_ON_3D_NO_PUCKERING = 0,
    TS_SEAM_ON_3D_SEAM_A = 1,
    TS_SEAM_ON_3D_SEAM_B = 2,
    TS_SEAM_ON_3D_BOTH = 3,
};

// Which side of the seam carries the seam topstitch.
enum TS_TopStitchStyleDirectionType : int32_t {
    TS_TOP_STITCH_SEAM_A = 0,
    TS_TOP_STITCH_SEAM_B = 1,
    TS_TOP_STITCH_SEAM_BOTH = 2,
};

class SeamLinePairProperty {
  public:
    // Leaves the fields unset: the owner calls Initialize.
    SeamLinePairProperty() = default;
    SeamLinePairProperty(const SeamLinePairProperty& other) { Copy(other); }
    SeamLinePairProperty& operator=(const SeamLinePairProperty&) = default;
    virtual ~SeamLinePairProperty() = default;

    void Initialize();
    void Copy(const SeamLinePairProperty& other);

    bool IsEditable() const { return m_bAddedByUser; }

    void Save(TSVariantMap& map) const;
    // Absent keys leave their fields as they are; the version is not used.
    void Load(const TSVariantMap& map, unsigned version);
    // The legacy sequential form, without the sub-layer fields.
    bool Save(FILE* file) const;
    // False on a short read; the fields read before it keep their new values.
    bool Load(FILE* file, unsigned version);

  protected:
    bool m_bShow;
    bool m_bPuckeringShow;
    bool m_bShowSeam;
    TS_SeamOn3DType m_SeamOn3DType;
    bool m_bUseSubLayer;
    bool m_bSubLayerDirection;
    bool m_bSubLayerFace;
    bool m_bActive;
    float m_fRestSineAngle;
    float m_fBKScale;
    TS_TopStitchStyleDirectionType m_TopStitchStyleDirectionType;
    bool m_bOffsetOnBoundary;
    bool m_bAddedByUser;
};

} // namespace Tessaline
