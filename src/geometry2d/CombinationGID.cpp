#include "geometry2d/CombinationGID.h"

#include "core/files/PathText.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"

#include <string>
#include <utility>

namespace Tessaline {

namespace {
constexpr const char* kKeyGIDFilePath = "sFilePath";
constexpr const char* kKeyGIDPattern = "uiPatternGID";
constexpr const char* kKeyGIDLine = "uiLineGID";
constexpr const char* kKeyGIDMirrored = "bMirrorLine";
constexpr const char* kKeyGIDMadeInProgram = "bMakeQOR";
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
    map.addKeyVal(kKeyGIDFilePath, m_FilePath.toStdString());
    map.addKeyVal(kKeyGIDPattern, m_PatternGID);
    map.addKeyVal(kKeyGIDLine, m_LineGID);
    map.addKeyVal(kKeyGIDMirrored, m_bMirroredLine);
    map.addKeyVal(kKeyGIDMadeInProgram, m_bMadeInProgram);
}

void CombinationGID::Load(const TSVariantMap& map)
{
    std::string path;
    if (map.toString(kKeyGIDFilePath, path))
        m_FilePath = QString(path.c_str());
    map.toUInt(kKeyGIDPattern, m_PatternGID);
    map.toUInt(kKeyGIDLine, m_LineGID);
    map.toBool(kKeyGIDMirrored, m_bMirroredLine);
    map.toBool(kKeyGIDMadeInProgram, m_bMadeInProgram);
}

} // namespace Tessaline
