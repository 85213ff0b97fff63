#pragma once
// The registry's current fabric and style lists as a garment snapshot takes them before a
// content command changes the garment: fabrics, topstitch styles, puckering styles, button
// head styles and button hole styles, each a list that owns nothing. Taking them resets the
// registry's offsets for appending loaded topstitch and puckering styles to 0.

#include "fabric/FabricLibrary.h"
#include "sewingstyle/PuckeringPropertyLibrary.h"
#include "sewingstyle/TopStitchStylePropertyLibrary.h"
#include "trim/ButtonHeadStyleLibrary.h"
#include "trim/ButtonHoleStyleLibrary.h"

namespace Tessaline {

class SnapshotLibraries {
  public:
    // Takes the lists of the registry now.
    SnapshotLibraries();

    FabricLibrary fabrics{false};
    TopStitchStylePropertyLibrary topStitchStyles{false};
    PuckeringPropertyLibrary puckeringStyles{false};
    ButtonHeadStyleLibrary buttonHeadStyles{false};
    ButtonHoleStyleLibrary buttonHoleStyles{false};
};

} // namespace Tessaline
