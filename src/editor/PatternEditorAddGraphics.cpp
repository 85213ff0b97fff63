// Adding graphics (prints and buttonholes) to patterns as one undo step; buttonholes end
// selected and last in the drawing order.

#include "editor/PatternEditor.h"

#include "core/system/Assertion.h"
#include "gui/MainFrameBase.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scene/HierarchyDeposit.h"
#include "scene/SelectedElement.h"
#include "scene/Transformer.h"
#include "scene/UnReMultipleOperations.h"
#include "scene/UnReSelection.h"
#include "trim/ButtonHole.h"
#include "undo/UnReAddPrintTextureList.h"

namespace Tessaline {

namespace {

constexpr const char* kAddGraphicsFile = "editor/PatternEditorAddGraphics.cpp";

} // namespace

void PatternEditor::AddPrintTexture(Pattern* pattern, PrintTexture* graphic,
                                    UnReMultipleOperations* group)
{
    PrintTextureList graphics(false);
    graphics.push_back(graphic);
    AddPrintTexture(pattern, graphics, group);
}

void PatternEditor::AddPrintTexture(Pattern* pattern, const PrintTextureList& graphics,
                                    UnReMultipleOperations* group)
{
    PatternList patterns(false);
    patterns.push_back(pattern);
    AddPrintTexture(patterns, {graphics}, group);
}

void PatternEditor::AddPrintTexture(const PatternList& patterns,
                                    const std::vector<PrintTextureList>& lists,
                                    UnReMultipleOperations* group)
{
    tsAssert(patterns.size() == lists.size(), kAddGraphicsFile, __LINE__);
    if (patterns.size() != lists.size())
        return;
    Library* const library = Library::GetInstance();
    auto* const step = new UnReMultipleOperations(this, QString());
    std::vector<SelectedElement> selectionBefore;
    library->GetSelectedElementList(selectionBefore);
    library->ClearSelection();
    std::vector<PrintTextureList> listsBefore;
    for (Pattern* pattern : patterns)
        listsBefore.push_back(pattern ? pattern->GetPrintTextureList() : PrintTextureList(false));
    auto* const hierarchyBefore = new HierarchyDeposit(this);

    std::vector<ButtonHole*> buttonHoles;
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        Pattern* const pattern = patterns[i];
        if (!pattern)
            continue;
        for (PrintTexture* graphic : lists[i]) {
            if (!graphic)
                continue;
            pattern->GetPrintTextureList().push_back(graphic);
            pattern->AddChild(graphic);
            graphic->SetParentPattern(pattern);
            if (auto* const hole = dynamic_cast<ButtonHole*>(graphic)) {
                hole->ForceSelect();
                buttonHoles.push_back(hole);
            } else {
                graphic->Select();
            }
        }
    }

    std::vector<SelectedElement> selectionAfter;
    library->GetSelectedElementList(selectionAfter);
    step->PushUndoFunction(
        new UnReAddPrintTextureList(this, hierarchyBefore, new HierarchyDeposit(this),
                                    std::vector<Pattern*>(patterns.begin(), patterns.end()),
                                    listsBefore, lists, selectionBefore, selectionAfter));

    // Buttonholes alone stay selected and go behind the other graphics.
    if (!buttonHoles.empty()) {
        std::vector<SelectedElement> before;
        library->GetSelectedElementList(before);
        library->ClearSelection();
        // A buttonhole is selected through its sewing areas.
        for (ButtonHole* hole : buttonHoles)
            hole->ForceSelect();
        std::vector<SelectedElement> after;
        library->GetSelectedElementList(after);
        if (!IsSameBeforeAndAfterSelection(before, after))
            step->PushUndoFunction(new UnReSelection(this, before, after));
        ChangedOrderForSelectedElement(Transformer::ORDER_TO_END, 0, step);
    }

    if (group)
        group->PushUndoFunction(step);
    else
        PushBackUnReStack(step);

    std::vector<Shape2D*> selected;
    GetSelectedShape2DList(selected, false);
    FitTransformBoxToShapes(selected);
    library->UpdateColorWayRelatedPrintTexture();
    if (MainFrameBase* const host = library->GetMainFrameBase())
        host->DoAfterAddPrintTexture(true);
}

} // namespace Tessaline
