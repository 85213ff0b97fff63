#include "editor/Editor2D.h"

#include "scene/UnReFunction.h"

namespace Tessaline {

UnReFunction* Editor2D::GetUnReFunction(int index) const
{
    if (index < 0 || index >= GetUnReCount())
        return nullptr;
    return m_UnReStack[static_cast<std::size_t>(index)].get();
}

void Editor2D::SaveUnReStackLogFile(FILE* file) const
{
    if (!file)
        return;
    std::fprintf(file, "stack size: %d, curStackPos: %d\n", GetUnReCount(), m_UnReStackPos);
    for (int i = 0; i < GetUnReCount(); ++i) {
        std::fprintf(file, "[%d] ", i);
        m_UnReStack[static_cast<std::size_t>(i)]->SaveLogFile(file);
    }
}

void Editor2D::PushBackUnReStack(UnReFunction* record)
{
    // An editor without a stack of its own still takes the record over, as every push does.
    delete record;
}

void Editor2D::Undo() {}

void Editor2D::Redo() {}

void Editor2D::ClearUnReStackAboveStackPointer() {}

} // namespace Tessaline
