#include "undo/UnReBackgroundColor.h"

#include "gui/MainFrameBase.h"
#include "gui/View3DBase.h"
#include "undo/UnReBackgroundTexture.h"

namespace Tessaline {

UnReBackgroundColor::UnReBackgroundColor(Editor2D* editor, const vec4& previousColor, bool shown)
    : UnReFunction(editor, UNRE_TYPE_PLAIN, QString()), m_Color(previousColor), m_bShown(shown)
{
}

UnReBackgroundColor::~UnReBackgroundColor() = default;

void UnReBackgroundColor::Undo(Editor2D*)
{
    Execute(true);
}

void UnReBackgroundColor::Redo(Editor2D*)
{
    Execute(false);
}

void UnReBackgroundColor::Execute(bool undo)
{
    MainFrameBase* mainFrame = nullptr;
    View3DBase* view = GetBackgroundStepView(mainFrame);
    if (!view)
        return;
    const vec4 kept = m_Color;
    m_Color = view->GetBackgroundColor();
    view->SetBackgroundColor(kept, false);
    // A colour shows without the picture; undoing brings the picture back as it was.
    mainFrame->ShowBackgroundTexture(undo ? m_bShown : false);
}

} // namespace Tessaline
