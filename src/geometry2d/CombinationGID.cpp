#include "geometry2d/CombinationGID.h"

#include <utility>

namespace Tessaline {

CombinationGID::CombinationGID()
{
    Initialize();
}

CombinationGID::CombinationGID(QString filePath, unsigned int patternGID, unsigned int lineGID,
                               bool mirroredLine, bool madeInProgram)
{
    Initialize();
    Set(std::move(filePath), patternGID, lineGID, mirroredLine, madeInProgram);
}

void CombinationGID::Initialize()
{
    m_FilePath = QStringLiteral("");
    m_PatternGID = 0;
    m_LineGID = 0;
    m_bMirroredLine = false;
    m_bMadeInProgram = true;
}

void CombinationGID::Set(QString filePath, unsigned int patternGID, unsigned int lineGID,
                         bool mirroredLine, bool madeInProgram)
{
    m_FilePath = std::move(filePath);
    m_PatternGID = patternGID;
    m_LineGID = lineGID;
    m_bMirroredLine = mirroredLine;
    m_bMadeInProgram = madeInProgram;
}

bool CombinationGID::operator==(const CombinationGID& other) const
{
    return m_PatternGID == other.m_PatternGID && m_LineGID == other.m_LineGID &&
           m_bMirroredLine == other.m_bMirroredLine;
}

} // namespace Tessaline
