#include "editor/PatternEditor.h"

#include "core/system/Assertion.h"
#include "gui/MainFrameBase.h"
#include "gui/View2DBase.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scene/ElementType.h"
#include "scene/LinkedPrimitive.h"
#include "scene/TransformerList.h"
#include "scenegraph/Camera.h"
#include "sewing/SeamLinePairGroup.h"
#include "shape/Shape2D.h"
#include "theme/ColorAndStyle.h"

#include <QtCore/QRect>
#include <QtGui/QCursor>

#include <algorithm>

namespace Tessaline {

namespace {

constexpr const char* kGhostFile = "editor/PatternEditorGhost.cpp";

// A ghost copy of a pattern: its outline and matrix, its plain inner shapes in order and
// its selection, each copy knowing the shape it was copied from.
Pattern* NewGhostPatternCopy(Pattern* source)
{
    auto* ghost = new Pattern();
    ghost->Shape2D::Create(source, source, false, vec2(0.0f, 0.0f), vec2(0.0f, 0.0f), nullptr, true,
                           true);
    for (Shape2D* inner : source->GetInnerShapeList()) {
        if (inner->GetElementType() != ElementType::Shape2D)
            continue;
        auto* copy =
            new Shape2D(inner, false, vec2(0.0f, 0.0f), vec2(0.0f, 0.0f), ghost, true, false);
        ghost->AddInnerShape(copy);
        copy->CopySelectionStatusFrom(inner, false);
    }
    ghost->CopySelectionStatusFrom(source, false);
    return ghost;
}

bool IsGhostedShapeType(ElementType type)
{
    return type == ElementType::Shape2D || type == ElementType::PrintTexture ||
           type == ElementType::DummyShape2D || type == ElementType::Annotation2D;
}

} // namespace

void PatternEditor::MakeGhost()
{
    DeleteAllGhostShapeAndPattern();
    TransformerList selected;
    GetSelectedTransformerList(selected);
    MakeGhostFromTFList(selected);
}

void PatternEditor::GetSelectedTransformerList(TransformerList& list)
{
    patternList.GetSelectedTransformerList(list);
}

Pattern* PatternEditor::FindGhostPattern(const Pattern* source)
{
    for (Pattern* ghost : GetGhostPatternList())
        if (ghost->GetCopiedShape2D() == source)
            return ghost;
    return nullptr;
}

Pattern* PatternEditor::AppendGhostPattern(Pattern* source)
{
    Pattern* ghost = NewGhostPatternCopy(source);
    GetGhostPatternList().push_back(ghost);
    GetGhostShapeList().push_back(ghost);
    return ghost;
}

Pattern* PatternEditor::MakeGhostPatternWithPartners(Pattern* pattern)
{
    if (Pattern* existing = FindGhostPattern(pattern)) {
        existing->CopySelectionStatusFrom(pattern, false);
        return existing;
    }
    Pattern* ghost = AppendGhostPattern(pattern);
    const auto ghostInstances = [this](Pattern* of, Pattern* ghostOf) {
        std::vector<Pattern*> instances;
        LinkedPrimitive::GetLinkedElementsExceptMe(of, false, true, instances);
        for (Pattern* instance : instances)
            AppendGhostPattern(instance)->LinkInstance(ghostOf);
    };
    Pattern* partner = LinkedPrimitive::GetSymmetry(pattern, true);
    Pattern* partnerGhost = nullptr;
    if (partner) {
        partnerGhost = AppendGhostPattern(partner);
        Pattern* named = LinkedPrimitive::GetSymmetry(partner, false);
        tsAssert(named != nullptr, kGhostFile, __LINE__);
        ghostInstances(pattern, ghost);
        if (Pattern* namedGhost = named ? FindGhostPattern(named) : nullptr)
            partnerGhost->LinkSymmetry(namedGhost);
        ghostInstances(partner, partnerGhost);
    } else {
        ghostInstances(pattern, ghost);
    }
    return ghost;
}

void PatternEditor::MakeGhostFromTFList(TransformerList& list)
{
    for (Transformer* transformer : list) {
        if (transformer == GetPickedShape())
            SetPickedGhostShapeIndex(static_cast<int>(GetGhostShapeList().size()));
        auto* shape = dynamic_cast<Shape2D*>(transformer);
        if (!shape)
            continue;
        const ElementType type = shape->GetElementType();
        if (IsGhostedShapeType(type)) {
            AddGhostShape2D(shape);
            continue;
        }
        auto* pattern = dynamic_cast<Pattern*>(shape);
        if (!pattern || pattern->IsCurvedPattern())
            continue;
        if (pattern->IsTrimPattern() && GetMainMode() != EDIT_UV_GUIDE)
            continue;
        MakeGhostPatternWithPartners(pattern);
    }
}

void PatternEditor::AddGhostShape2D(Shape2D* shape)
{
    Pattern* parent = shape->GetParentPattern();
    if (!parent) {
        tsAssert(LinkedPrimitive::GetSymmetry(shape, false) == nullptr, kGhostFile, __LINE__);
        auto* ghost = new Pattern();
        ghost->Shape2D::Create(shape, shape, false, vec2(0.0f, 0.0f), vec2(0.0f, 0.0f), nullptr,
                               true, true);
        GetGhostPatternList().push_back(ghost);
        GetGhostShapeList().push_back(ghost);
        return;
    }
    parent->UpdateIndex();
    Pattern* parentGhost = MakeGhostPatternWithPartners(parent);
    Shape2DList& ghosts = GetGhostShapeList();
    for (Shape2D* ghost : ghosts) {
        if (ghost->GetCopiedShape2D() == shape) {
            ghost->CopySelectionStatusFrom(shape, false);
            return;
        }
    }
    const std::vector<Shape2D*> inner = parent->GetInnerShapeList();
    const auto at = std::find(inner.begin(), inner.end(), shape);
    const std::vector<Shape2D*> ghostInner = parentGhost->GetInnerShapeList();
    const auto index = static_cast<std::size_t>(at - inner.begin());
    if (at == inner.end() || index >= ghostInner.size())
        return;
    Shape2D* counterpart = ghostInner[index];
    ghosts.push_back(counterpart);
    std::vector<Shape2D*> partners;
    LinkedPrimitive::GetLinkedElementsExceptMe(counterpart, true, true, partners);
    for (Shape2D* partner : partners)
        ghosts.push_back(partner);
}

void PatternEditor::UnselectRecursive()
{
    for (SeamLinePairGroup* sewing : seamLinePairGroupList)
        if (sewing)
            sewing->Unselect();
    Transformer::UnselectRecursive();
}

void PatternEditor::CreateDrawCurvePointListForTrace()
{
    for (Pattern* ghost : GetGhostPatternList())
        ghost->CreateDrawCurvePointList();
}

void PatternEditor::DeleteDrawCurvePointListForTrace()
{
    for (Pattern* ghost : GetGhostPatternList())
        ghost->DeleteDrawCurvePointList();
}

void PatternEditor::CameraPanning(const QPoint& reference)
{
    Camera* camera = GetCamera();
    if (!camera)
        return;
    const QPoint pointer = QCursor::pos();
    vec3 direction(static_cast<float>(pointer.y() - reference.y()),
                   static_cast<float>(reference.x() - pointer.x()), 0.0f);
    direction.normalize();
    const float speed = static_cast<float>(ColorAndStyle::GetInstance()->TS_SMART_PANNING_SPEED);
    camera->Move(direction * (speed * camera->GetHalfWidth() * 0.0001f));
}

void PatternEditor::SmartPanningOnDragAction()
{
    MainFrameBase* frame = Library::GetInstance()->GetMainFrameBase();
    View2DBase* view = frame ? frame->GetView2DBase() : nullptr;
    if (!view)
        return;
    constexpr int kEdgeMargin = 20;
    const QRect inner = frame->GetView2DWidgetGeometry().adjusted(kEdgeMargin, kEdgeMargin,
                                                                  -kEdgeMargin, -kEdgeMargin);
    const bool nearEdge = !inner.contains(QCursor::pos());
    SetUseSmartPanning(nearEdge);
    view->SetOperationSmartPanning(nearEdge);
}

} // namespace Tessaline
