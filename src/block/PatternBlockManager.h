#pragma once
// The pattern blocks and the modular configurator of a garment, held by the pattern
// editor (PatternEditor::GetPatternBlockManager).
//
// This holds the manager itself; the blocks and the configurator come with the pattern
// block subsystem.

namespace Tessaline {

class PatternBlockManager {
  public:
    PatternBlockManager();
    virtual ~PatternBlockManager();

  private:
    PatternBlockManager(const PatternBlockManager&) = delete;
    PatternBlockManager& operator=(const PatternBlockManager&) = delete;
};

} // namespace Tessaline
