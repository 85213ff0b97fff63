#pragma once
// The brushes of the 3D brush tools, one program-wide instance.
//
// This holds the instance; the brushes and their icons come with the tool subsystem.

namespace Tessaline {

class BrushLibrary {
  public:
    // The instance, created on first use.
    static BrushLibrary* GetInstance();
    // Deletes the instance, if any; a later GetInstance builds a fresh one.
    static void DestroyInstance();

    virtual ~BrushLibrary();

  private:
    BrushLibrary() = default;
    BrushLibrary(const BrushLibrary&) = delete;
    BrushLibrary& operator=(const BrushLibrary&) = delete;

    static BrushLibrary* ptr_;
};

} // namespace Tessaline
