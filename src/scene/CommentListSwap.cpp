#include "scene/CommentListSwap.h"

#include "annotation/SketchEditor.h"
#include "registry/Library.h"

#include <utility>

namespace Tessaline {

bool SwapSketchCommentList(Editor2D* editor, CommentList& stored)
{
    auto* const sketch = dynamic_cast<SketchEditor*>(editor);
    if (!sketch)
        return false;
    Library::GetInstance()->HideAllComments();
    std::swap(sketch->GetCommentList(), stored);
    return true;
}

} // namespace Tessaline
