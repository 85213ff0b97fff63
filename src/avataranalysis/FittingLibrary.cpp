#include "avataranalysis/FittingLibrary.h"

namespace Tessaline {

TemplateSkinsuit* FittingLibrary::s_pCurrentSkinsuit = nullptr;
TemplateSkinsuit* FittingLibrary::s_pPreviousSkinsuit = nullptr;

bool FittingLibrary::InitializeTemplateSkinsuit()
{
    // The suit's mesh reader is not part of the library yet: no suit can be loaded.
    FinalizeTemplateSkinsuit();
    return false;
}

void FittingLibrary::FinalizeTemplateSkinsuit()
{
    // Only InitializeTemplateSkinsuit sets the pointers, and it leaves both null.
    s_pCurrentSkinsuit = nullptr;
    s_pPreviousSkinsuit = nullptr;
}

} // namespace Tessaline
