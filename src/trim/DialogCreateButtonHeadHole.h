#pragma once
// The small modal dialog that asks for the number of sewing layers of the selected buttons:
// a title bar "Set Number of Sewing Layers", the "Number of Sewing Layers" spin box
// ("spinBoxNOL", never below 1) and OK / CANCEL. The form also holds a face choice (front
// or back), built but hidden. The caller reads the spin box after exec accepted.

#include "gui/TSResizingWidgetInterface.h"

#include <QtWidgets/QDialog>

class QShowEvent;
class QSpinBox;

namespace Tessaline {

class TitleBar;

class DialogCreateButtonHeadHole : public QDialog, public TSResizingWidgetInterface {
    Q_OBJECT

  public:
    // The spin box starts at layers; the third argument is not used.
    DialogCreateButtonHeadHole(QWidget* parent, int layers, int unused);
    ~DialogCreateButtonHeadHole() override;

    QSpinBox* GetLayerSpinBox() const { return m_pSpinBoxNOL; }

  public slots:
    // Closes the dialog, which ends it as rejected.
    void OnCancel();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void SetupUi();

    QWidget* m_pParent = nullptr;
    TitleBar* m_pTitleBar = nullptr;
    QSpinBox* m_pSpinBoxNOL = nullptr;
};

} // namespace Tessaline
