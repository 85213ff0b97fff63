// Assigning fabrics from the fabric list, loading them from fabric files, and the drop pick
// that finds the target of whatever is dropped on the pattern window.
#include "editor/PatternEditor.h"

#include "core/system/Assertion.h"
#include "core/system/MessageBox.h"
#include "fabric/Fabric.h"
#include "fabric/FabricLibrary.h"
#include "fabric/FabricShape2D.h"
#include "gui/MainFrameBase.h"
#include "material/MaterialFaceType.h"
#include "material/PrintTexture.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scene/SelectedElement.h"
#include "scenegraph/Camera.h"
#include "undo/UnReChangeFabric.h"
#include "undo/UnReLoadFabric.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSize>

#include <memory>

namespace Tessaline {

namespace {

constexpr const char* kPatternEditorFabricsFile = "editor/PatternEditorFabrics.cpp";
// The drop pick looks at lines (4) and insides (16) of shapes within 6 pixels.
constexpr unsigned int kDropPickPixels = 6;
constexpr int kDropPickFlags = 4 | 16;

QString NoPatternUnderDropMessage()
{
    return QCoreApplication::translate("PatternEditor", "Please apply to a Pattern.");
}

// The fabric changes of one command: the shapes that changed and their library indices
// before and after.
struct FabricChanges {
    std::vector<FabricShape2D*> shapes;
    std::vector<unsigned int> oldIndices;
    std::vector<unsigned int> newIndices;

    void Apply(FabricShape2D* shape, const std::shared_ptr<Fabric>& fabric)
    {
        shapes.push_back(shape);
        oldIndices.push_back(shape->GetFabricIndex());
        shape->SetFabric(fabric);
        newIndices.push_back(shape->GetFabricIndex());
    }
};

// The selected fabric shapes beside target under its parent (target included when
// selected); empty for a shape without a parent.
std::vector<FabricShape2D*> SelectedBrothers(FabricShape2D* target)
{
    std::vector<FabricShape2D*> brothers;
    if (target)
        target->GetSelectedBrother(brothers);
    return brothers;
}

} // namespace

FabricShape2D* PatternEditor::PickDropTarget(const vec2& position, const QString& noTargetMessage)
{
    Camera* camera = GetCamera();
    const float tolerance = camera ? camera->PixelToReal(kDropPickPixels) : 0.0f;
    SetPickedShape(Pick(position, tolerance, false, kDropPickFlags, camera, false));
    FabricShape2D* target = GetPickedFabricShape();
    if (!target) {
        if (!noTargetMessage.isEmpty())
            ShowMessageBox(noTargetMessage, QSize(-1, -1));
        return nullptr;
    }
    // A drop onto one of several selected patterns applies to all of them.
    if (!target->IsSelected())
        target->SelectOnly();
    return target;
}

void PatternEditor::ChangeFabric(const std::vector<FabricShape2D*>& shapes,
                                 std::shared_ptr<Fabric> fabric)
{
    // A shape always wears a fabric: assigning none is an internal error.
    tsAssert(fabric != nullptr, kPatternEditorFabricsFile, __LINE__);
    if (!fabric)
        return;
    FabricChanges changes;
    for (FabricShape2D* shape : shapes) {
        if (!shape || shape->IsButtonItem() || shape->GetFabric() == fabric)
            continue;
        changes.Apply(shape, fabric);
    }
    const PATTERN_EDIT_MODE mode = GetMainMode();
    if (mode == EDIT_GRAINLINE || mode == TRANSFORM_PRINT_TEXTURE) {
        // The texture gizmo is live only on a fabric whose front carries a texture.
        const bool textured = fabric && fabric->GetTexture(MATERIAL_FACE_FRONT) != nullptr;
        m_TextureEdit.SetActivate(textured);
        m_TextureEdit.SetGizmoColor(textured);
    }
    PushBackUnReStack(
        new UnReChangeFabric(this, changes.oldIndices, changes.newIndices, changes.shapes));
}

void PatternEditor::ChangeFabric(std::shared_ptr<Fabric> fabric, const vec2& position)
{
    FabricShape2D* target = PickDropTarget(position, NoPatternUnderDropMessage());
    if (!target || dynamic_cast<PrintTexture*>(target))
        return;
    ChangeFabric(SelectedBrothers(target), fabric);
}

void PatternEditor::ChangeFabricWithSelectedBrother(FabricShape2D* shape,
                                                    std::shared_ptr<Fabric> fabric)
{
    ChangeFabric(SelectedBrothers(shape), fabric);
}

void PatternEditor::LoadFabric(const QString& path, const std::vector<FabricShape2D*>& shapes,
                               const std::vector<SelectedElement>& selectionBefore)
{
    Library* library = Library::GetInstance();
    FabricLibrary fabricsBefore;
    library->GetCurrentFabricList(fabricsBefore);

    auto loaded = std::make_shared<Fabric>(path, false, false, false, false);
    if (!loaded->LoadFile(path, true, false, false))
        return; // the loader has told the user
    // Loading a file twice finds the first load's fabric and adds nothing.
    std::shared_ptr<Fabric> target =
        library->FindSameFabricInInputFabricList(loaded, fabricsBefore);
    FabricLibrary added;
    if (!target) {
        target = loaded;
        library->AddFabric(target, false, false);
        added.push_back(target);
    }
    loaded.reset();

    FabricChanges changes;
    for (FabricShape2D* shape : shapes) {
        if (!shape || shape->IsButtonItem())
            continue;
        const std::shared_ptr<Fabric> current = shape->GetFabric();
        if (current && *current == *target)
            continue;
        changes.Apply(shape, target);
    }
    std::vector<SelectedElement> selectionAfter;
    library->GetSelectedElementList(selectionAfter);
    PushBackUnReStack(new UnReLoadFabric(this, fabricsBefore, added, changes.oldIndices,
                                         changes.newIndices, changes.shapes, selectionBefore,
                                         selectionAfter));
    if (library->IsTextureModeIn2D() && GetMainFrame()) {
        GetMainFrame()->RefreshFabricDisplay();
        GetMainFrame()->ShowFabric(target);
    }
}

void PatternEditor::LoadFabric(const QString& path, const vec2& position)
{
    std::vector<SelectedElement> selectionBefore;
    Library::GetInstance()->GetSelectedElementList(selectionBefore);
    FabricShape2D* target = PickDropTarget(position, NoPatternUnderDropMessage());
    if (!target || dynamic_cast<PrintTexture*>(target))
        return;
    LoadFabric(path, SelectedBrothers(target), selectionBefore);
}

void PatternEditor::LoadFabricWithSelectedBrother(FabricShape2D* shape, const QString& path)
{
    std::vector<SelectedElement> selection;
    Library::GetInstance()->GetSelectedElementList(selection);
    LoadFabric(path, SelectedBrothers(shape), selection);
}

bool PatternEditor::IsUsingFabricAllSelectedPattern(std::shared_ptr<Fabric> fabric,
                                                    const std::vector<FabricShape2D*>& shapes)
{
    std::size_t inShapes = 0;
    for (FabricShape2D* shape : shapes)
        if (shape && shape->GetFabric() == fabric)
            ++inShapes;
    std::size_t inGarment = 0;
    for (Pattern* pattern : patternList)
        if (pattern && pattern->GetFabric() == fabric)
            ++inGarment;
    return inShapes == inGarment && inShapes != 0;
}

Pattern* PatternEditor::GetPattern(MatMesh* mesh)
{
    if (!mesh)
        return nullptr;
    constexpr MaterialFaceType kFaces[] = {MATERIAL_FACE_FRONT, MATERIAL_FACE_BACK,
                                           MATERIAL_FACE_SIDE};
    for (Pattern* pattern : patternList) {
        if (!pattern)
            continue;
        const std::size_t faceCount = pattern->IsThick() ? 3 : 1;
        for (std::size_t i = 0; i < faceCount; ++i)
            if (pattern->GetMatMesh(kFaces[i]) == mesh)
                return pattern;
    }
    return nullptr;
}

} // namespace Tessaline
