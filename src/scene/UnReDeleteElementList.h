#pragma once
// The undo command of deleting styles from their list widget. Deleting only hides the
// styles (the full library keeps them); the command remembers which were shown and which
// was fixed, and the selections before and after, so that undo shows them again and redo
// hides them again. Making the command completes the deletion on screen.
//
// T is a style class with a static kElementType, the type the style helpers of
// UnReHelper.h act on.

#include "scene/Element.h"
#include "scene/SelectedElement.h"
#include "scene/UnReFunctionCloth.h"
#include "scene/UnReHelper.h"

#include <QtCore/QString>

#include <cstddef>
#include <vector>

namespace Tessaline {

template <typename T> class UnReDeleteElementList : public UnReFunctionCloth {
  public:
    UnReDeleteElementList(Editor2D* editor, const QString& name, const std::vector<T*>& styles,
                          const std::vector<bool>& shown,
                          const std::vector<SelectedElement>& selectionBefore,
                          const std::vector<SelectedElement>& selectionAfter)
        : UnReFunctionCloth(editor, name), m_Styles(styles), m_Shown(shown),
          m_SelectionBefore(selectionBefore), m_SelectionAfter(selectionAfter)
    {
        for (T* style : m_Styles) {
            m_Fixed.push_back(style && style->IsFixed());
            if (style)
                style->unfix();
        }
        RefreshList(editor);
    }
    ~UnReDeleteElementList() override = default;

    void Undo(Editor2D* editor) override
    {
        UnReFunctionCloth::Undo(editor);
        for (std::size_t i = 0; i < m_Styles.size(); ++i) {
            T* const style = m_Styles[i];
            if (!style)
                continue;
            style->ShowOnListWidget();
            style->SetShowStatusOnListWidget(i < m_Shown.size() && m_Shown[i]);
            if (m_Fixed[i])
                style->fix();
        }
        RefreshRenderers();
        ClearSelection();
        for (SelectedElement& record : m_SelectionBefore)
            record.Select();
        for (const SelectedElement& record : m_SelectionAfter) {
            if (Element* const element = record.GetElement())
                element->unfix();
        }
        if (!m_SelectionBefore.empty())
            RefreshList(editor);
    }

    void Redo(Editor2D* editor) override
    {
        UnReFunctionCloth::Redo(editor);
        for (T* style : m_Styles) {
            if (!style)
                continue;
            style->HideOnListWidget();
            style->unfix();
        }
        RefreshRenderers();
        ClearSelection();
        for (SelectedElement& record : m_SelectionAfter) {
            record.Select();
            if (Element* const element = record.GetElement())
                element->fix();
        }
        RefreshList(editor);
    }

    ModificationMode GetModifMode() override { return 0; }
    ModificationMode UpdateModifMode() override { return 0; }

  private:
    static void RefreshList(Editor2D* editor)
    {
        RefreshCurrentStyleList(T::kElementType);
        RenewListWidget(editor, T::kElementType);
        UpdateColorWay(T::kElementType);
    }

    std::vector<T*> m_Styles;
    std::vector<bool> m_Shown;
    std::vector<bool> m_Fixed;
    std::vector<SelectedElement> m_SelectionBefore;
    std::vector<SelectedElement> m_SelectionAfter;
};

} // namespace Tessaline
