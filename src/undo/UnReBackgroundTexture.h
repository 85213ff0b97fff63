#pragma once
// The undo step of a change of the 3D view's background picture. It keeps the picture's
// file path from before the change and whether the picture was shown; Undo and Redo both
// exchange the kept path with the view's current one, so each run turns the change around.

#include "scene/UnReFunction.h"

#include <QtCore/QString>

namespace Tessaline {

class MainFrameBase;
class View3DBase;

class UnReBackgroundTexture : public UnReFunction {
  public:
    UnReBackgroundTexture(Editor2D* editor, const QString& previousPath, bool shown);
    ~UnReBackgroundTexture() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;

  private:
    void Execute(bool undo);

    QString m_Path;
    bool m_bShown;
};

// The 3D view that the background steps change, through the registry's pattern editor and
// its main frame; null (and the step skipped) when one of them is missing.
View3DBase* GetBackgroundStepView(MainFrameBase*& mainFrame);

} // namespace Tessaline
