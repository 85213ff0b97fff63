#pragma once
// The feature analysis of avatar bodies behind avatar resizing, one program-wide
// instance.
//
// This holds the instance; the analysis comes with the avatar-analysis subsystem.

namespace TessalineAvatar {

class FeatureAnalysis {
  public:
    // The instance, created on first use.
    static FeatureAnalysis* GetInstance();
    // Deletes the instance, if any; a later GetInstance builds a fresh one.
    static void DestroyInstance();

    virtual ~FeatureAnalysis();

  private:
    FeatureAnalysis() = default;
    FeatureAnalysis(const FeatureAnalysis&) = delete;
    FeatureAnalysis& operator=(const FeatureAnalysis&) = delete;

    static FeatureAnalysis* ptr_;
};

} // namespace TessalineAvatar
