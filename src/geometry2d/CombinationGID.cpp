#include "geometry2d/CombinationGID.h"

#include "mathsim/TSVariantMap.h"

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

void CombinationGID::Save(TSVariantMap& map, bool, bool) const
{
    map.addKeyVal("sFilePath", TSVariant(m_FilePath.toStdString()));
    map.addKeyVal("uiPatternGID", TSVariant(uint32_t(m_PatternGID)));
    map.addKeyVal("uiLineGID", TSVariant(uint32_t(m_LineGID)));
    map.addKeyVal("bMirrorLine", TSVariant(m_bMirroredLine));
    map.addKeyVal("bMakeQOR", TSVariant(m_bMadeInProgram));
}

void CombinationGID::Load(const TSVariantMap& map)
{
    std::string path;
    if (map.toString("sFilePath", path))
        m_FilePath = QString::fromStdString(path);
    uint32_t value = 0;
    if (map.toUInt("uiPatternGID", value))
        m_PatternGID = value;
    if (map.toUInt("uiLineGID", value))
        m_LineGID = value;
    map.toBool("bMirrorLine", m_bMirroredLine);
    map.toBool("bMakeQOR", m_bMadeInProgram);
}

bool CombinationGID::operator==(const CombinationGID& other) const
{
    return m_PatternGID == other.m_PatternGID && m_LineGID == other.m_LineGID &&
           m_bMirroredLine == other.m_bMirroredLine;
}

} // namespace Tessaline
