#pragma once
// The undo record of seam taping put on or taken off lines: each line's taping (whether it
// has one, its width and its stretch, shear and bending) before the change and after it.
// Undo gives every line its taping before, Redo its taping after; a line given taping back
// gets a taping fabric of its own with the recorded physics.

#include "scene/UnReFunctionCloth.h"

#include <vector>

namespace Tessaline {

class Line;

class UnReSeamTaping : public UnReFunctionCloth {
  public:
    // The taping of one line.
    struct Taping {
        bool on = false;
        float width = 0.0f;
        float stretch = 0.0f;
        float shear = 0.0f;
        float bending = 0.0f;

        static Taping Of(const Line& line);
        void ApplyTo(Line& line) const;
    };

    // before[i] is the taping lines[i] had before the change; the taping after is read now.
    UnReSeamTaping(Editor2D* editor, const std::vector<Line*>& lines,
                   const std::vector<Taping>& before);
    ~UnReSeamTaping() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    // Taping changes the garment's physics: the whole garment is rebuilt.
    ModificationMode GetModifMode() override { return kModifMode; }
    ModificationMode UpdateModifMode() override { return kModifMode; }

  private:
    static constexpr ModificationMode kModifMode = 6;

    void Apply(const std::vector<Taping>& tapings);

    std::vector<Line*> m_Lines;
    std::vector<Taping> m_Before;
    std::vector<Taping> m_After;
};

} // namespace Tessaline
