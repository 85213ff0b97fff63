#pragma once
// A comment bubble of the sketch layer: a floating rich-text note, a graphics proxy
// widget around a text editor that keeps the text as HTML. The bubble is anchored at a
// world position of the sketch plane; its centre and boundary are kept in world
// coordinates through the 2D view's camera.

#include "mathsim/vec2.h"

#include <QtWidgets/QGraphicsProxyWidget>

#include <vector>

class QTextEdit;

namespace Tessaline {

class SketchEditor;

class Comment : public QGraphicsProxyWidget {
  public:
    // A hidden bubble of the sketch editor (not owned) with the HTML text, its top-left
    // corner at the world position, of the given size (truncated to whole pixels) and
    // stacking value.
    Comment(SketchEditor* editor, const QString& html, const vec2& position, float width,
            float height, float zValue);
    ~Comment() override;

    SketchEditor* GetSketchEditor() const { return m_pSketchEditor; }
    // The text editor that holds the bubble's text.
    QTextEdit* GetTextEdit() const { return m_pTextEdit; }
    // The text as HTML.
    QString GetString() const;

    void Show();
    void Hide();

    // The world position of the item rectangle's centre, and its corners top-left,
    // bottom-left, bottom-right, top-right. Both follow the item through the 2D view's
    // camera; while the registry has no 2D view they keep their last values (the
    // boundary is emptied and stays empty).
    vec2 GetCenter() const { return m_Center; }
    const std::vector<vec2>& GetBoundary() const { return m_Boundary; }
    void UpdateCenter();
    void UpdateBoundary();

  private:
    SketchEditor* m_pSketchEditor;
    // Owned by the proxy, which deletes it with the item.
    QTextEdit* m_pTextEdit;
    vec2 m_WorldPosition;
    vec2 m_Center{0.0f, 0.0f};
    std::vector<vec2> m_Boundary;
};

} // namespace Tessaline
