#include "undo/ParametricLineForUndo.h"

#include "sewingstyle/ParametricLine.h"

namespace Tessaline {

ParametricLineForUndo::ParametricLineForUndo(ParametricLine* line)
{
    Set(line);
}

ParametricLineForUndo::~ParametricLineForUndo() = default;

void ParametricLineForUndo::Set(ParametricLine* line)
{
    if (!line)
        return;
    m_pLine = line;
    m_pStartLine = line->GetStartLine();
    m_pEndLine = line->GetEndLine();
    m_StartRatio = line->GetStartRatio();
    m_EndRatio = line->GetEndRatio();
}

void ParametricLineForUndo::Update()
{
    if (!m_pLine)
        return;
    m_pLine->Set(m_pLine->GetShape2D(), m_pStartLine, m_pEndLine, m_StartRatio, m_EndRatio,
                 m_pLine->GetDirection(), false);
}

} // namespace Tessaline
