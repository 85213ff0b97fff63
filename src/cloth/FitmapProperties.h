#pragma once
// The fit-map display settings: per fit-map mode (stress, strain, fit) its legend and how it
// is drawn. The registry holds one, read by the garment and the 3D view.
//
// This holds the modes and the program-wide strain-based switch; the per-mode legends come
// with the fit map.

namespace Tessaline {

enum FitmapMode : int {
    FITMAP_NONE = -1,
    FITMAP_STRESS = 0,
    FITMAP_STRAIN = 1,
    FITMAP_FIT = 2,
};

class FitmapProperties {
  public:
    FitmapProperties() = default;
    virtual ~FitmapProperties();

    // When set (the default; only the host changes it) the fit mode measures strain
    // against a stiffness-dependent limit and shows percent; otherwise it measures stress.
    static bool bStrainBasedFitmap;
};

} // namespace Tessaline
