#include "undo/UnReChangeSkinOffset.h"

#include "avatar/AvatarRoot.h"

#include <algorithm>

namespace Tessaline {

namespace {

constexpr const char* kSkinOffsetCommandName = "Change Skin Offset";

} // namespace

UnReChangeSkinOffset::UnReChangeSkinOffset(Editor2D* editor, std::vector<AvatarRoot*> roots,
                                           const std::vector<float>& offsets)
    : UnReFunctionAvatar(editor, QString::fromLatin1(kSkinOffsetCommandName)),
      m_Roots(std::move(roots)), m_SkinOffsets(offsets)
{
}

UnReChangeSkinOffset::~UnReChangeSkinOffset() = default;

void UnReChangeSkinOffset::Undo(Editor2D* editor)
{
    Execute(editor, true);
}

void UnReChangeSkinOffset::Redo(Editor2D* editor)
{
    Execute(editor, false);
}

void UnReChangeSkinOffset::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
}

void UnReChangeSkinOffset::Execute(Editor2D*, bool)
{
    const std::size_t count = std::min(m_Roots.size(), m_SkinOffsets.size());
    for (std::size_t k = 0; k < count; ++k) {
        AvatarRoot* root = m_Roots[k];
        if (!root)
            continue;
        const float current = root->GetSkinOffset();
        root->SetSkinOffset(m_SkinOffsets[k]);
        m_SkinOffsets[k] = current;
    }
}

} // namespace Tessaline
