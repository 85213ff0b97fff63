#include "scene/UnReHelperPatternEditor.h"

#include "editor/PatternEditor.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"

namespace Tessaline {

void StartOverOperation()
{
    if (PatternEditor* editor = Library::GetInstance()->GetPatternEditor())
        editor->StartOverOperation();
}

void UpdateModifForAllPatterns(ModificationMode mode)
{
    PatternEditor* editor = Library::GetInstance()->GetPatternEditor();
    if (!editor)
        return;
    for (Pattern* pattern : editor->patternList) {
        if (pattern)
            pattern->SetSafeModifMode(mode);
    }
}

} // namespace Tessaline
