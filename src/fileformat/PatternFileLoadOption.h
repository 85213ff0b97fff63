#pragma once
// How a garment's patterns are read: whether the read pieces follow those already in the
// list (append), whether binding shapes are left out, whether the pieces are retargeted to
// the try-on template skinsuit, and the path of the file read (its folder is the base of
// relative texture paths).

#include <QtCore/QString>

namespace Tessaline {

class PatternFileLoadOption {
  public:
    PatternFileLoadOption() = default;
    PatternFileLoadOption(bool append, const QString& filePath)
        : m_bAppend(append), m_FilePath(filePath)
    {
    }

    bool IsAppend() const { return m_bAppend; }
    void SetAppend(bool append) { m_bAppend = append; }
    bool IsExcludeBindingShape() const { return m_bExcludeBindingShape; }
    void SetExcludeBindingShape(bool exclude) { m_bExcludeBindingShape = exclude; }
    // Non-zero: retarget every read piece to the template skinsuit.
    int GetRetargetToTemplateSkinsuit() const { return m_RetargetToTemplateSkinsuit; }
    void SetRetargetToTemplateSkinsuit(int retarget) { m_RetargetToTemplateSkinsuit = retarget; }
    const QString& GetFilePath() const { return m_FilePath; }
    void SetFilePath(const QString& path) { m_FilePath = path; }

  private:
    bool m_bAppend = false;
    bool m_bExcludeBindingShape = false;
    int m_RetargetToTemplateSkinsuit = 0;
    QString m_FilePath;

    // The kind of data a garment load reads, and whether it reads the pattern blocks.
  public:
    // 0 a garment record or garment file, 1 DXF, 2 AMX, 3 PACX (which has its own import).
    int GetKind() const { return m_Kind; }
    void SetKind(int kind) { m_Kind = kind; }
    // When false the garment reader leaves the stored pattern blocks out.
    bool IsLoadBlocks() const { return m_bLoadBlocks; }
    void SetLoadBlocks(bool load) { m_bLoadBlocks = load; }

  private:
    int m_Kind = 0;
    bool m_bLoadBlocks = true;
};

} // namespace Tessaline
