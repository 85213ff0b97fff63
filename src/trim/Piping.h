#pragma once
// A piping trim: a cord wrapped in fabric laid along a path over the garment's pattern edges.

#include "sewingstyle/ParametricLineGroupElement.h"

#include <cstdint>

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

    // Modification level (Piping.cpp)
  public:
    // Raises the level of the tube (with its symmetric links) and of every shape the
    // piping's sewings join; a piping without a tube is an internal error.
    void SetSafeModifMode(int32_t mode);
};

} // namespace Tessaline
