#pragma once
// A cloth command that keeps its bulky state (meshes, vertex positions) in a temporary
// file instead of memory: one variant map in a file of the per-process temporary folder,
// named by the command's creation time "yyyyMMddhhmmsszzz". Commands made within the same
// millisecond get the stem followed by "_1", "_2", ..., so no two live commands share a
// file. The file exists from the subclass's first write until the command is destroyed.
//
// Undo and Redo try the file first (UndoWithFile, RedoWithFile); when that fails they
// forget what was read (ClearFileData) and take the way without the file.

#include "scene/UnReFunctionCloth.h"

#include <QtCore/QString>

class TSVariantMap;

namespace Tessaline {

class UnReFunctionFromFile : public UnReFunctionCloth {
  public:
    // Chooses the file path in the per-process temporary folder (made when missing);
    // writes nothing.
    UnReFunctionFromFile(Editor2D* editor, const QString& name);
    // Removes the file; a file never written is simply not there.
    ~UnReFunctionFromFile() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;

    // Undo and redo from the file; false here, and whenever the file cannot serve.
    virtual bool UndoWithFile(Editor2D* editor);
    virtual void UndoWithoutFile(Editor2D* editor);
    virtual bool RedoWithFile(Editor2D* editor);
    virtual void RedoWithoutFile(Editor2D* editor);
    // Forgets what was read from the file; nothing here.
    virtual void ClearFileData();
    // False once the command has stored a state and the file no longer reads back.
    bool CanRestoreState() override;

    // Empties the map and reads the file into it. False, with the map empty, when the file
    // is missing or unreadable.
    bool GetMapFromFile(TSVariantMap& map) const;
    // Writes the map to the file, replacing an earlier one. False when the map could not
    // be written whole; no file is left then, so a later read cannot find a partial or
    // outdated state.
    bool SetFileFromMap(const TSVariantMap& map);

    // The temporary file's path; subclasses read and write it through GetMapFromFile and
    // SetFileFromMap, which also tell CanRestoreState that a state is stored.
    QString m_FilePath;

  private:
    // Set by the first write: from then on the command's state is in the file.
    bool m_bFileWritten = false;
};

} // namespace Tessaline
