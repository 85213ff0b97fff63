#pragma once
// A change of the registry's current (default) button style of one kind: Undo and Redo
// exchange the kept style with the current one and renew that kind's list widget.

#include "scene/UnReFunctionCloth.h"

namespace Tessaline {

class ButtonStyleBase;

class UnReSetCurrentButtonStyle : public UnReFunctionCloth {
  public:
    UnReSetCurrentButtonStyle(Editor2D* editor, const QString& name, ButtonStyleBase* previous,
                              bool isHead);
    ~UnReSetCurrentButtonStyle() override;

    // The pivot is not swapped.
    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    // Only the base line of the log.
    void SaveLogFile(FILE* file) override;

  private:
    void Exchange();

    ButtonStyleBase* m_pStyle;
    bool m_bHead;
};

} // namespace Tessaline
