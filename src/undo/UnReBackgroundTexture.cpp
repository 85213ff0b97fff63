#include "undo/UnReBackgroundTexture.h"

#include "editor/PatternEditor.h"
#include "gui/MainFrameBase.h"
#include "gui/View3DBase.h"
#include "material/Texture.h"
#include "registry/Library.h"

namespace Tessaline {

UnReBackgroundTexture::UnReBackgroundTexture(Editor2D* editor, const QString& previousPath,
                                             bool shown)
    : UnReFunction(editor, UNRE_TYPE_PLAIN, QString()), m_Path(previousPath), m_bShown(shown)
{
}

UnReBackgroundTexture::~UnReBackgroundTexture() = default;

void UnReBackgroundTexture::Undo(Editor2D*)
{
    Execute(true);
}

void UnReBackgroundTexture::Redo(Editor2D*)
{
    Execute(false);
}

void UnReBackgroundTexture::Execute(bool undo)
{
    MainFrameBase* mainFrame = nullptr;
    View3DBase* view = GetBackgroundStepView(mainFrame);
    if (!view)
        return;
    const QString kept = m_Path;
    const Texture* current = view->GetBackgroundImage();
    m_Path = current ? current->GetRealImageFilePath() : QString();
    view->SetBackgroundImage(kept, false);
    mainFrame->ShowBackgroundTexture(undo ? m_bShown : true);
}

View3DBase* GetBackgroundStepView(MainFrameBase*& mainFrame)
{
    const PatternEditor* editor =
        Library::HasInstance() ? Library::GetInstance()->GetPatternEditor() : nullptr;
    mainFrame = editor ? editor->GetMainFrame() : nullptr;
    return mainFrame ? mainFrame->GetView3DBase() : nullptr;
}

} // namespace Tessaline
