#include "annotation/Comment.h"

#include <QtWidgets/QTextEdit>

namespace Tessaline {

Comment::Comment(SketchEditor* editor, const QString& html, const vec2& position, float width,
                 float height, float zValue)
    : m_pSketchEditor(editor), m_pTextEdit(new QTextEdit), m_WorldPosition(position)
{
    setZValue(zValue);
    m_pTextEdit->setHtml(html);
    const QSize size(static_cast<int>(width), static_cast<int>(height));
    m_pTextEdit->resize(size);
    setWidget(m_pTextEdit);
    resize(size);
    UpdateCenter();
    UpdateBoundary();
    Hide();
}

Comment::~Comment() = default;

QString Comment::GetString() const
{
    return m_pTextEdit ? m_pTextEdit->toHtml() : QString();
}

void Comment::Show()
{
    setVisible(true);
}

void Comment::Hide()
{
    setVisible(false);
}

void Comment::UpdateCenter()
{
    // The centre is the item rectangle's midpoint seen through the 2D view's camera; the
    // registry holds no 2D view yet, so the last centre stays.
}

void Comment::UpdateBoundary()
{
    // The corners are taken through the 2D view's camera, which the registry does not
    // hold yet: the boundary stays empty, and no comment leader needs hiding under it.
    m_Boundary.clear();
}

} // namespace Tessaline
