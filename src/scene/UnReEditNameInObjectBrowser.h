#pragma once
// A rename in the object browser: of a fabric, or of any other element (styles,
// patterns, avatar items). Undo applies the old name, Redo the new one, each through the
// renamed item's own setter, and the lists that show the name are renewed.

#include "scene/UnReFunction.h"

#include <QtCore/QString>

#include <memory>

namespace Tessaline {

class Element;
class Fabric;

class UnReEditNameInObjectBrowser : public UnReFunction {
  public:
    // A rename of the fabric. Named "Edit Name".
    UnReEditNameInObjectBrowser(Editor2D* editor, std::shared_ptr<Fabric> fabric,
                                const QString& oldName, const QString& newName);
    // A rename of the element (not owned). The element is found again by its identity,
    // so a rename of an element that no longer exists does nothing.
    UnReEditNameInObjectBrowser(Editor2D* editor, Element* element, const QString& oldName,
                                const QString& newName);
    ~UnReEditNameInObjectBrowser() override;

    // Nothing happens without an editor or when the renamed item is gone.
    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    // A rename needs no rebuild and marks nothing: 0.
    ModificationMode UpdateModifMode() override;
    // Only the base line of the log.
    void SaveLogFile(FILE* file) override;

  private:
    void Rename(Editor2D* editor, const QString& name);
    // The element while it still exists under its recorded identity, else null.
    Element* GetElement() const;

    Element* m_pElement = nullptr;
    unsigned int m_ElementID = 0;
    std::shared_ptr<Fabric> m_pFabric;
    QString m_OldName;
    QString m_NewName;
    bool m_bFabric;
};

} // namespace Tessaline
