#pragma once
// What the 3D garment shows: pins, solver diagnostics, seam and internal lines, style lines,
// labels, trims, the display modes of both windows and the fit-map mode. The registry holds
// one, loaded from the user's settings at start-up and saved back at shut-down.

#include "mathsim/vec4.h"

namespace Tessaline {

class ClothControllerDisplayState {
  public:
    ClothControllerDisplayState() = default;
    virtual ~ClothControllerDisplayState();

    // Reads the group "ClothDisplayState" of the product's "Status" store; absent keys keep
    // their fields.
    void LoadFromRegistry();
    // Writes every stored key to the same group; the display mode goes under "DisplayMode"
    // from the last chosen mode. False when the settings cannot be written.
    bool SaveToRegistry() const;

    bool ShowUserSpecifiedConstraint = true;
    bool ShowConstraint = false;
    bool ShowProximity = false;
    bool ShowEdgeProximity = false;
    bool ShowIntersection = false;
    bool ShowCollision = false;
    bool ShowEdgeCollision = false;
    bool ShowSeamLine = true;
    bool ShowInternalLine = true;
    bool ShowPuckering = true;
    bool ShowInternalPolygon = true;
    bool ShowSeamSpring = true;
    bool ShowLineLength = false;
    bool ShowMemo = false;
    bool ShowPatternName = false;
    bool ShowBastingPoints = false;
    bool ShowBasePolyline = true;
    float BastingOpacity = 0.4f;
    bool ShowStyleLine = false;
    bool ShowStyleLineSilhouette = false;
    vec4 StyleLineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float StyleLineWidth = 1.0f;
    bool ShowAllInternalStyleLine = true;
    bool ShowPiping = true;
    bool ShowButton = true;
    bool ShowGarmentMeasure = true;
    bool ShowCutLine3DPattern = true;
    bool ShowCutLine3DAvatar = true;
    // Garment display modes (0 and 8 thick, 9 with a wireframe of every material shape).
    int DisplayMode = 1;
    // The mode the user last chose in the 3D view; the one saved.
    int LastDisplayMode = 1;
    // -1 none; not stored.
    int FitmapMode = -1;
    // Restored when the fit map goes off; not stored.
    int DisplayModeBeforeFitmap = 1;
    int DisplayMode2D = 1;

    // The display modes that show garment pieces with thickness (front, back and sides).
    bool IsDisplayThickMode() const { return DisplayMode == 0 || DisplayMode == 8; }
};

} // namespace Tessaline
