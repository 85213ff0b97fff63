#pragma once
// The nonlinear sliders of the physical properties: a property value maps onto a slider
// position (0 to 99 for most kinds) and back, piecewise linearly with finer steps where
// small values matter.

namespace Tessaline {

// The kind of property, which selects the mapping. The library itself passes the named
// kinds; the host's property editors use the others by number.
enum PropertyName : int {
    PROPERTY_STRETCH_WEFT = 0, // fSvK
    PROPERTY_STRETCH_WARP = 1, // fSuK
    PROPERTY_SHEAR = 2,        // fHK
    PROPERTY_BENDING_WEFT = 3, // fBvK
    PROPERTY_BENDING_WARP = 4, // fBuK
    PROPERTY_DENSITY = 10,     // fDensity
};

// Value to slider position. Kinds 0 to 2 cover 1,000 to 10,000,000 on 0 to 99; kinds 3, 4
// and 15 cover 0 to 2,000,000 on 0 to 99; kind 10 covers 0.00003 to 0.0021 on 0 to 99;
// kind 11 covers 30 to 2,100 on 0 to 99; kind 13 covers -1,500 to 1,500 on -100 to 100;
// kinds 5 to 9, 12 and 14 are linear; any other kind gives 0. Values outside a kind's
// range give its end positions. A position that an int cannot hold is clamped to the int
// range, and a value that is not a number gives 0 on the linear kinds.
int GetAdjustedValueOnNonlinearSlider(float value, PropertyName kind);

// Slider position to value, the inverse mapping of the same kind; positions outside the
// kind's range give its end values. Any other kind gives 0.
float GetRealValueOnNonlinearSlider(int position, PropertyName kind);

} // namespace Tessaline
