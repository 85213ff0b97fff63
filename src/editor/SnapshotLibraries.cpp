#include "editor/SnapshotLibraries.h"

#include "registry/Library.h"

namespace Tessaline {

SnapshotLibraries::SnapshotLibraries()
{
    Library* const library = Library::GetInstance();
    library->GetCurrentFabricList(fabrics);
    topStitchStyles = library->GetCurrentTopStitchStyleList();
    library->SetOffsetTopStitchStylePropertyIndex(0);
    puckeringStyles = library->GetCurrentPuckeringStyleList();
    library->SetOffsetPuckeringPropertyIndex(0);
    library->GetCurrentButtonHeadStyleList(buttonHeadStyles);
    library->GetCurrentButtonHoleStyleList(buttonHoleStyles);
}

} // namespace Tessaline
