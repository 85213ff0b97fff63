#pragma once
// The undo record of a change of the mesh resolution (particle distance) of patterns:
// one distance per pattern, the one of the other state, exchanged with the pattern's on
// every Undo and Redo. The garment is rebuilt after either (level 6).

#include "scene/UnReFunctionCloth.h"

#include <vector>

namespace Tessaline {

class Pattern;

class UnReChangeMeshResolution : public UnReFunctionCloth {
  public:
    // The distances are those the first undo restores, one per pattern.
    UnReChangeMeshResolution(Editor2D* editor, const std::vector<Pattern*>& patterns,
                             const std::vector<float>& particleDistances);
    ~UnReChangeMeshResolution() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    ModificationMode GetModifMode() override;
    // Marks every pattern with 6.
    ModificationMode UpdateModifMode() override;
    // Only the base line.
    void SaveLogFile(FILE* file) override;

  private:
    void Exchange(Editor2D* editor);

    std::vector<Pattern*> m_Patterns;
    std::vector<float> m_ParticleDistances;
};

} // namespace Tessaline
