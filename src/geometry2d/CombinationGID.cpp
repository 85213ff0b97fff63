#include "geometry2d/CombinationGID.h"

#include "core/files/PathText.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"

#include <string>
#include <utility>

namespace Tessaline {

namespace {
constexpr const char* KEY_GID_FILE_PATH = "sFilePath";
constexpr const char* KEY_GID_PATTERN = "uiPatternGID";
constexpr const char* KEY_GID_LINE = "uiLineGID";
constexpr const char* KEY_GID_MIRRORED = "bMirrorLine";
constexpr const char* KEY_GID_MADE_IN_PROGRAM = "bMakeQOR";
} // namespace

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

QString CombinationGID::GetFileName() const
{
    return GetOnlyFileName(m_FilePath);
}

void CombinationGID::UpdateGID(bool forPattern)
{
    if (!m_bMadeInProgram)
        return;
    unsigned int& gid = forPattern ? m_PatternGID : m_LineGID;
    if (gid != 0)
        return;
    Library* library = Library::GetInstance();
    library->UpdateMaxGID();
    gid = library->GetMaxGID();
}

void CombinationGID::Save(TSVariantMap& map, bool forPattern, bool assignMissing)
{
    if (assignMissing)
        UpdateGID(forPattern);
    map.addKeyVal(KEY_GID_FILE_PATH, m_FilePath.toStdString());
    map.addKeyVal(KEY_GID_PATTERN, m_PatternGID);
    map.addKeyVal(KEY_GID_LINE, m_LineGID);
    map.addKeyVal(KEY_GID_MIRRORED, m_bMirroredLine);
    map.addKeyVal(KEY_GID_MADE_IN_PROGRAM, m_bMadeInProgram);
}

void CombinationGID::Load(const TSVariantMap& map)
{
    std::string path;
    if (map.toString(KEY_GID_FILE_PATH, path))
        m_FilePath = QString(path.c_str());
    map.toUInt(KEY_GID_PATTERN, m_PatternGID);
    map.toUInt(KEY_GID_LINE, m_LineGID);
    map.toBool(KEY_GID_MIRRORED, m_bMirroredLine);
    map.toBool(KEY_GID_MADE_IN_PROGRAM, m_bMadeInProgram);
}

} // namespace Tessaline
