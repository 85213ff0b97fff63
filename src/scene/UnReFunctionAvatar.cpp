#include "scene/UnReFunctionAvatar.h"

namespace Tessaline {

UnReFunctionAvatar::UnReFunctionAvatar(Editor2D* editor) : UnReFunctionAvatar(editor, QString()) {}

UnReFunctionAvatar::UnReFunctionAvatar(Editor2D* editor, const QString& name)
    : UnReFunction(editor, UNRE_TYPE_AVATAR, name)
{
}

UnReFunctionAvatar::~UnReFunctionAvatar() = default;

void UnReFunctionAvatar::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
    if (file)
        std::fputs("- Avatar\n", file);
}

} // namespace Tessaline
