#pragma once
// A piping trim: a cord wrapped in fabric laid along a path over the garment's pattern edges.

#include "sewingstyle/ParametricLineGroupElement.h"

#include <cstdint>

namespace Tessaline {

class Pattern;
class Transformer;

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

    // Tube size and record (Piping.cpp)
  public:
    // The particle distance of the tube (mm, 1.5 by default) and its diameter (mm, 3.0).
    float GetPipingResolution() const { return m_PipingResolution; }
    void SetPipingResolution(float resolution) { m_PipingResolution = resolution; }
    float GetWidth() const { return m_Diameter; }
    void SetWidth(float diameter) { m_Diameter = diameter; }

    // The path's record, then "uiPipingPatternSelfIndex" (the tube's index in the garment's
    // pattern list, left out before a tube is made), "fPipingResolution" and "fDiameter".
    // With updateIndices the garment's pattern list is renumbered first.
    void Save(TSVariantMap& map, bool updateIndices) override;
    using ParametricLineGroupElement::Save;
    // Reads the record of Save into a piping of the editor (the element tree given is the
    // pattern editor): the path (LoadPath), the tube at its stored index plus
    // patternCountBefore of the garment's pattern list, the resolution and the diameter.
    // False when the path does not read whole or the tube index names no pattern.
    bool Load(const TSVariantMap& map, unsigned int version, Transformer* editor,
              unsigned int patternCountBefore, unsigned int sewingCountBefore);
    using Element::Load;

  private:
    float m_PipingResolution = 1.5f;
    float m_Diameter = 3.0f;

    // Modification level (Piping.cpp)
  public:
    // Raises the level of the tube (with its symmetric links) and of every shape the
    // piping's sewings join; a piping without a tube is an internal error.
    void SetSafeModifMode(int32_t mode);
};

} // namespace Tessaline
