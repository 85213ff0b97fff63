#include "editor/Editor2D.h"

#include "tool/PatternWindowGhostBase.h"

namespace Tessaline {

void Editor2D::DeleteLastGhostPositions()
{
    PatternWindowGhostBase* const tool = GetGhostTool();
    if (tool && !tool->GetGhostPoints().empty())
        tool->GetGhostPoints().pop_back();
}

void Editor2D::DeleteLastGhostTypes()
{
    PatternWindowGhostBase* const tool = GetGhostTool();
    if (tool && !tool->GetGhostTypes().empty())
        tool->GetGhostTypes().pop_back();
}

} // namespace Tessaline
