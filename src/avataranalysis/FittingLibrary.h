#pragma once
// The try-on fitting library: only static members. It keeps the two template skinsuits
// (the current and the previous placement) through which garments move between avatar
// bodies. The registry's construction loads them and its destruction frees them.
//
// This holds the two suits' lifetime; the suit itself (a mesh of the math library) and the
// fitting operations come with the avatar-analysis subsystem, so no suit is loaded yet.

namespace Tessaline {

class TemplateSkinsuit;

class FittingLibrary {
  public:
    // Loads the current and the previous suit from the skinsuit folder; false, with the
    // suit that failed left null, when one cannot be loaded.
    static bool InitializeTemplateSkinsuit();
    // Deletes both suits that exist and clears both pointers.
    static void FinalizeTemplateSkinsuit();

    static TemplateSkinsuit* GetCurrentTemplateSkinsuit() { return s_pCurrentSkinsuit; }
    static TemplateSkinsuit* GetPreviousTemplateSkinsuit() { return s_pPreviousSkinsuit; }

  private:
    FittingLibrary() = delete;

    static TemplateSkinsuit* s_pCurrentSkinsuit;
    static TemplateSkinsuit* s_pPreviousSkinsuit;
};

} // namespace Tessaline
