#pragma once
// The identity record of an imported or exported item (a pattern piece, a shape, a line):
// the file it came from, its pattern and line ids, whether it names the mirrored copy of
// a line, and whether the ids were handed out by this program or come from the file.
// Items are matched by this record when a file is imported again or refreshed.

#include <QtCore/QString>

#include <utility>

class TSVariantMap;

namespace Tessaline {

class CombinationGID {
  public:
    // An empty identity: no file, no ids, not mirrored, made in this program.
    CombinationGID();
    CombinationGID(QString filePath, unsigned int patternGID, unsigned int lineGID,
                   bool mirroredLine, bool madeInProgram);
    CombinationGID(const CombinationGID& other) = default;
    CombinationGID& operator=(const CombinationGID& other) = default;

    // Empties the identity (see the default constructor).
    void Initialize();
    void Set(QString filePath, unsigned int patternGID, unsigned int lineGID, bool mirroredLine,
             bool madeInProgram);

    QString GetFilePath() const { return m_FilePath; }
    void SetFilePath(QString filePath) { m_FilePath = std::move(filePath); }
    // The file name part of the path.
    QString GetFileName() const;
    // 0 while no id has been handed out.
    unsigned int GetPatternGID() const { return m_PatternGID; }
    void SetPatternGID(unsigned int gid) { m_PatternGID = gid; }
    unsigned int GetLineGID() const { return m_LineGID; }
    void SetLineGID(unsigned int gid) { m_LineGID = gid; }
    bool IsMirroredLine() const { return m_bMirroredLine; }
    void SetMirroredLine(bool mirrored) { m_bMirroredLine = mirrored; }
    // False for ids that come from an imported file.
    bool IsMakeFromQOR3D() const { return m_bMadeInProgram; }
    void SetMakeFromQOR3D(bool madeInProgram) { m_bMadeInProgram = madeInProgram; }

    // Identities name the same item when their ids and mirrored flag agree; the file path
    // and the made-in-program flag do not take part.
    bool operator==(const CombinationGID& other) const;
    bool operator!=(const CombinationGID& other) const { return !(*this == other); }

    // Hands out the pattern id (forPattern) or the line id from the registry's counter
    // when it is still 0; ids of imported items are never replaced.
    void UpdateGID(bool forPattern);
    // Writes "sFilePath", "uiPatternGID", "uiLineGID", "bMirrorLine", "bMakeQOR", after
    // UpdateGID(forPattern) when assignMissing.
    void Save(TSVariantMap& map, bool forPattern, bool assignMissing);
    // Reads the same keys; a field whose key is missing keeps its value.
    void Load(const TSVariantMap& map);

  private:
    QString m_FilePath;
    unsigned int m_PatternGID = 0;
    unsigned int m_LineGID = 0;
    bool m_bMirroredLine = false;
    bool m_bMadeInProgram = true;
};

} // namespace Tessaline
