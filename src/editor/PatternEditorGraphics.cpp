// Graphics on patterns: the selected graphics, the graphic gizmo's handles and the scale it
// shows, and the repeat of the selected graphics as an undo step.
#include "editor/PatternEditor.h"

#include "core/system/MessageBox.h"
#include "material/PrintTexture.h"
#include "material/PrintTextureList.h"
#include "pattern/Pattern.h"
#include "shape/BoundingRectangle.h"
#include "undo/UnReSetParameter.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSize>

#include <algorithm>
#include <iterator>

namespace Tessaline {

namespace {

// No transform: the gizmo holds no handle.
constexpr TransformType kNoGraphicTransform = TransformType(12);
// The transform of each of the graphic gizmo's handles, by edit mode: scale handles (0 to
// 7), the rotation handle (8) and the move handle (9).
constexpr TransformType kTransformOfGraphicEditMode[] = {
    TransformType(10), TransformType(6), TransformType(8), TransformType(4), TransformType(9),
    TransformType(3),  TransformType(7), TransformType(5), TransformType(1), TransformType(0)};
constexpr int kGraphicMoveEditMode = 9;
// A repeat change rebuilds the material shapes of the garment.
constexpr ModificationMode kRepeatModifMode = 4;

// Calls add with each selected graphic of the patterns, in pattern and then list order.
template <typename Add> void ForEachSelectedGraphic(PatternList& patterns, Add add)
{
    for (Pattern* pattern : patterns) {
        if (!pattern)
            continue;
        for (PrintTexture* graphic : pattern->GetPrintTextureList())
            if (graphic && graphic->IsSelected())
                add(graphic);
    }
}

} // namespace

bool PatternEditor::GetSelectedPrintTextureShapeList(Shape2DList& out)
{
    out.clear();
    ForEachSelectedGraphic(patternList, [&out](PrintTexture* graphic) { out.push_back(graphic); });
    return !out.empty();
}

bool PatternEditor::GetSelectedPrintTextureList(PrintTextureList& out)
{
    out.clear();
    ForEachSelectedGraphic(patternList, [&out](PrintTexture* graphic) { out.push_back(graphic); });
    return !out.empty();
}

bool PatternEditor::GetTransformTypeFromPrintTextureEditMode(TransformType& type)
{
    const int mode = m_PrintTextureEdit.GetEditMode();
    if (mode < 0 || mode >= int(std::size(kTransformOfGraphicEditMode))) {
        type = kNoGraphicTransform;
        return false;
    }
    type = kTransformOfGraphicEditMode[mode];
    return true;
}

bool PatternEditor::IsOnTransformPrintTextureShapeMove()
{
    if (GetMainMode() != TRANSFORM_PRINT_TEXTURE)
        return false;
    auto* graphic = dynamic_cast<PrintTexture*>(GetPickedShape());
    return graphic && m_PrintTextureEdit.IsActivate() &&
           m_PrintTextureEdit.GetEditMode() == kGraphicMoveEditMode &&
           !GetGhostShapeList().empty() && graphic->IsSelectedAllPointLine(true);
}

bool PatternEditor::GetCurrentScaleValueForSelectingPrintTextureShape(vec2& percent,
                                                                      vec2& scaledExtent,
                                                                      vec2& extent)
{
    percent = vec2(0.0f, 0.0f);
    scaledExtent = vec2(0.0f, 0.0f);
    extent = vec2(0.0f, 0.0f);
    Shape2DList graphics{false};
    if (!GetSelectedPrintTextureShapeList(graphics))
        return false;
    BoundingRectangle tight;
    for (Shape2D* graphic : graphics) {
        graphic->UpdateSelfBR(false);
        tight.UpdateAABB(graphic->GetTightBoundingRectangle());
    }
    TransformType type = kNoGraphicTransform;
    if (!tight.IsValid() || !GetTransformTypeFromPrintTextureEditMode(type))
        return false;
    const vec2& scale = m_PrintTextureTransformEdit.GetCurrentScale();
    percent = scale * 100.0f;
    extent = tight.GetMax() - tight.GetMin();
    scaledExtent = vec2(extent.x * scale.x, extent.y * scale.y);
    return true;
}

void PatternEditor::RepeatPrintTexture(GraphicRepeatType repeat)
{
    PrintTextureList graphics{false};
    GetSelectedPrintTextureList(graphics);
    std::vector<int> oldRepeats;
    for (PrintTexture* graphic : graphics)
        oldRepeats.push_back(graphic->GetRepeatType());
    if (repeat >= GRAPHIC_REPEAT_NONE && repeat <= GRAPHIC_REPEAT_PATTERN)
        graphics.RepeatGraphic(repeat);
    bool changed = false;
    for (std::size_t i = 0; i < graphics.size(); ++i)
        changed = changed || graphics[i]->GetRepeatType() != oldRepeats[i];
    if (!changed)
        return;
    std::vector<PrintTexture*> objects(graphics.begin(), graphics.end());
    PushBackUnReStack(new UnReSetParameter<PrintTexture, int>(
        this, QString(), objects, oldRepeats, kRepeatModifMode, &PrintTexture::GetRepeatType,
        &PrintTexture::SetRepeatType));
}

void PatternEditor::ShowGraphicInnerPatternAll()
{
    ShowMessageBox(QCoreApplication::translate("PatternEditor", "Show Graphic Inner Pattern (All)"),
                   QSize(-1, -1));
}

} // namespace Tessaline
