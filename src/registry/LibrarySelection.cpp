// The registry's selection queries over the identity registry, the registration of the
// garment's shared items with their deletion once nothing refers to them, and the
// material-shape visibility snapshot.

#include "avatar/Avatar.h"
#include "cloth/ClothController.h"
#include "editor/PatternEditor.h"
#include "gui/MainFrameBase.h"
#include "registry/Library.h"
#include "registry/UIDElement.h"
#include "material/Image.h"
#include "material/ImageLibrary.h"
#include "material/Material.h"
#include "material/Texture.h"
#include "render/MatShape.h"
#include "render/Shape.h"
#include "scenegraph/Camera.h"
#include "sewingstyle/TopStitchStyleProperty.h"
#include "scene/Element.h"
#include "scene/SelectedElement.h"

#include <algorithm>
#include <set>

namespace Tessaline {

void Library::GetSelectedElementList(std::vector<SelectedElement>& out) const
{
    for (const auto& entry : UIDElement::GetInstance()->GetElementMap())
        entry.second->GetSelectedElementList(out);
}

void Library::GetSelectedElementListIncludingSymmetry(std::vector<SelectedElement>& out) const
{
    for (const auto& entry : UIDElement::GetInstance()->GetElementMap()) {
        Element* element = entry.second;
        if (element->IsSelectable() && element->IsRelatedSelected(true, true, true))
            out.emplace_back(element);
    }
}

bool Library::IsSelectedElement() const
{
    std::vector<SelectedElement> selected;
    GetSelectedElementList(selected);
    return !selected.empty();
}

void Library::ClearSelection()
{
    // Unselecting creates and destroys no element, so the registry's map stays valid
    // while it is walked.
    for (const auto& entry : UIDElement::GetInstance()->GetElementMap())
        entry.second->Unselect();
    if (m_PlayMode == kPlayModeAnimation && m_pMainFrame)
        m_pMainFrame->OnSelectionCleared();
}

void Library::GetPatternList(std::vector<Pattern*>& out) const
{
    // The editor's and the current garment's patterns, each once, ordered by address.
    std::set<Pattern*> patterns;
    if (PatternEditor* editor = GetPatternEditor()) {
        for (Pattern* pattern : editor->patternList) {
            if (pattern)
                patterns.insert(pattern);
        }
    }
    if (m_pClothController) {
        for (Pattern* pattern : m_pClothController->GetPatternList()) {
            if (pattern)
                patterns.insert(pattern);
        }
    }
    out.insert(out.end(), patterns.begin(), patterns.end());
}

void Library::AddPattern(Pattern* pattern)
{
    if (pattern)
        m_PatternList.push_back(pattern);
}

void Library::AddSeamLinePairGroup(SeamLinePairGroup* group)
{
    if (group)
        m_SeamLinePairGroupList.push_back(group);
}

void Library::UnlinkPattern(Pattern* pattern)
{
    if (!pattern)
        return;
    pattern->MinusRefer();
    ClearDanglingAllPatternRelated();
}

void Library::UnlinkSeamLinePairGroup(SeamLinePairGroup* group)
{
    if (!group)
        return;
    group->MinusRefer();
    m_SeamLinePairGroupList.ClearDangling();
    ClearDanglingAllFabricRelated();
}

void Library::ClearDanglingAllPatternRelated()
{
    m_PatternList.ClearDangling();
    ClearDanglingAllFabricRelated();
}

void Library::ClearDangling()
{
    m_ControllerList.ClearDangling();
    ForgetDeletedCurrentControllers();
    m_PatternList.ClearDangling();
    m_SeamLinePairGroupList.ClearDangling();
    ClearDanglingButtonHeadStyles();
    ClearDanglingButtonHoleStyles();
    m_MatShapeList.ClearDangling();
    m_ShapeList.ClearDangling();
    m_MaterialList.ClearDangling();
    m_TextureList.ClearDangling();
    m_pImageLibrary->ClearDangling();
    m_CameraList.ClearDangling();
    if (m_pTopStitchStyleContainerLibrary)
        ClearDanglingAllTopStitchStyleRelated();
}

void Library::DeleteMatShape(MatShape*& shape)
{
    // A shape the registry does not list is not the registry's to delete.
    const auto found = std::find(m_MatShapeList.begin(), m_MatShapeList.end(), shape);
    if (!shape || found == m_MatShapeList.end())
        return;
    m_MatShapeList.erase(found);
    delete shape;
    shape = nullptr;
    DoAfterDeleteMatShape();
}

void Library::DoAfterDeleteMatShape()
{
    m_ShapeList.ClearDangling();
    ClearDanglingAllMaterialRelated();
}

std::vector<bool> Library::GetBoolListCurrentVisibleMatShape() const
{
    std::vector<bool> visible;
    visible.reserve(m_MatShapeList.size());
    for (MatShape* shape : m_MatShapeList)
        visible.push_back(shape && shape->IsVisible());
    return visible;
}

namespace {

// Sets the visibility of every shape whose entry is true.
void SetVisibleWhere(SceneObjectVector<MatShape*>& shapes, const std::vector<bool>& marked,
                     bool visible)
{
    const std::size_t count = std::min(marked.size(), shapes.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (marked[i] && shapes[i])
            shapes[i]->SetVisible(visible);
    }
}

} // namespace

void Library::SetHideMatShapeCurrentVisible(std::vector<bool> visible)
{
    SetVisibleWhere(m_MatShapeList, visible, false);
}

void Library::SetVisibleMatShapeCurrentHide(std::vector<bool> hidden)
{
    SetVisibleWhere(m_MatShapeList, hidden, true);
}

bool Library::HasClothOrAvatar() const
{
    // A modular garment of the pattern editor's block manager counts too, once the
    // registry can hold a pattern editor.
    return m_pClothController || (m_pAvatar && m_pAvatar->GetRoot());
}

void Library::RenewModularGLWidget()
{
    if (m_pMainFrame && m_PlayMode == kPlayModeModular)
        m_pMainFrame->RenewModularGLWidget();
}

void Library::RefreshModularGLWidget(bool flag)
{
    if (m_pMainFrame && m_PlayMode == kPlayModeModular)
        m_pMainFrame->RefreshModularGLWidget(flag);
}

void Library::ReinitConfigurator()
{
    if (m_pMainFrame)
        m_pMainFrame->ReinitConfigurator();
}

} // namespace Tessaline
