#pragma once
// The undo step of a change of the avatars' collision skin offset ("Change Skin Offset").
// It keeps the avatar roots and their offsets from before the change; Undo and Redo both
// exchange the kept offsets with the live ones, so each run turns the change around.

#include "scene/UnReFunctionAvatar.h"

#include <vector>

namespace Tessaline {

class AvatarRoot;

class UnReChangeSkinOffset : public UnReFunctionAvatar {
  public:
    // offsets[k] is the offset of roots[k] before the change. The roots are not owned.
    UnReChangeSkinOffset(Editor2D* editor, std::vector<AvatarRoot*> roots,
                         const std::vector<float>& offsets);
    ~UnReChangeSkinOffset() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    // Only the base line of the log.
    void SaveLogFile(FILE* file) override;

  private:
    // Each root takes its kept offset and the kept one becomes the root's former offset;
    // null roots are skipped and keep their entry.
    void Execute(Editor2D* editor, bool undo);

    std::vector<AvatarRoot*> m_Roots;
    std::vector<float> m_SkinOffsets;
};

} // namespace Tessaline
