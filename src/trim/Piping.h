#pragma once
// A piping trim: a cord wrapped in fabric laid along a path over the garment's pattern edges.

#include "sewingstyle/ParametricLineGroupElement.h"

namespace Tessaline {

class Pattern;

class Piping : public ParametricLineGroupElement {
  public:
    Piping();

    // Deleting dangling items (PatternEditorDanglings.cpp reads it)
  public:
    // The piping's tube pattern (not owned: the garment's pattern list holds it); null
    // before one is made.
    Pattern* GetPipingPattern() const { return m_pPipingPattern; }
    void SetPipingPattern(Pattern* pattern) { m_pPipingPattern = pattern; }

  private:
    Pattern* m_pPipingPattern = nullptr;
};

} // namespace Tessaline
