#include "annotation/SketchEditor.h"
#include "core/system/Assertion.h"
#include "gui/MainFrameBase.h"
#include "gui/View2DBase.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "registry/BasicSketchDefaults.h"
#include "registry/Library.h"
#include "scene/Transformer3D.h"

#include <QtWidgets/QWidget>

#include <algorithm>

namespace {

constexpr char kListKey[] = "listSketchEditor";
constexpr char kCurrentIndexKey[] = "iCurrentIndex";
constexpr int kNoEditor = -1;
constexpr int kPlayModeSketch = 2;
constexpr float kMinimumSketchThickness = 1.0f;

} // namespace

namespace Tessaline {

void Library::InitializeSketchEditing()
{
    m_pSelectedSketchEditor = nullptr;
    m_SketchEditorMode = CREATE_FREE_PEN;
    m_BasicSketchThickness = BasicSketchDefaults::kThickness;
    m_BasicSketchColor = BasicSketchDefaults::Color();
    m_BasicSketchLineType = BasicSketchDefaults::kLineType;
}

SketchEditor* Library::GetSketchEditor(unsigned long index) const
{
    return index < m_SketchEditorList.size() ? m_SketchEditorList[index] : nullptr;
}

void Library::AddSketchEditor(SketchEditor* editor)
{
    if (!editor)
        return;
    m_SketchEditorList.push_back(editor);
    SelectSketchEditor(editor);
    if (m_pSketchRoot)
        m_pSketchRoot->AddChild(editor);
}

void Library::SelectSketchEditor(SketchEditor* editor)
{
    SketchEditor* const previous = m_pSelectedSketchEditor;
    if (previous && previous != editor) {
        if (m_pMainFrame)
            m_pMainFrame->OnSketchEditorUnselected(previous);
        previous->HideComments();
    }
    for (SketchEditor* entry : m_SketchEditorList) {
        if (entry == editor) {
            entry->Select();
            m_pSelectedSketchEditor = entry;
        } else {
            entry->ClearSelection();
            entry->Unselect();
        }
    }
}

void Library::UnselectSketchEditorList()
{
    for (SketchEditor* editor : m_SketchEditorList)
        editor->Unselect();
    m_pSelectedSketchEditor = nullptr;
}

void Library::DeleteSketchEditor(SketchEditor* editor)
{
    const auto found = std::find(m_SketchEditorList.begin(), m_SketchEditorList.end(), editor);
    if (!editor || found == m_SketchEditorList.end())
        return;
    const std::size_t index = std::size_t(found - m_SketchEditorList.begin());
    if (m_pSketchRoot)
        m_pSketchRoot->DetachChild(editor);
    if (editor == m_pSelectedSketchEditor)
        m_pSelectedSketchEditor = nullptr;
    delete editor;
    m_SketchEditorList.erase(found);

    // The editor that took its place is selected, or the new last one.
    if (index < m_SketchEditorList.size())
        SelectSketchEditor(m_SketchEditorList[index]);
    else if (!m_SketchEditorList.empty())
        SelectSketchEditor(m_SketchEditorList.back());
}

void Library::ClearSketchEditorList()
{
    if (m_pSketchRoot) {
        const std::vector<Transformer*> children(m_pSketchRoot->GetChildren().begin(),
                                                 m_pSketchRoot->GetChildren().end());
        for (Transformer* child : children) {
            tsAssert(dynamic_cast<SketchEditor*>(child) != nullptr, __FILE__, __LINE__);
            child->Detach();
        }
    }
    for (SketchEditor* editor : m_SketchEditorList)
        delete editor;
    m_SketchEditorList.clear();
    m_pSelectedSketchEditor = nullptr;
}

void Library::RefreshAllCommentSize()
{
    for (SketchEditor* editor : m_SketchEditorList) {
        for (Comment* comment : editor->GetCommentList()) {
            QWidget* const widget = comment ? comment->widget() : nullptr;
            if (widget)
                widget->setVisible(!widget->isVisible());
        }
    }
}

void Library::SetSketchEditorMode(PATTERN_EDIT_MODE mode)
{
    m_SketchEditorMode = mode;
    for (SketchEditor* editor : m_SketchEditorList)
        editor->StartOverOperation();
    if (View2DBase* const view = GetView2DBase())
        view->SetMode(mode, true, false);
}

void Library::SetBasicSketchThickness(float thickness)
{
    // Written so that NaN is refused too.
    if (thickness >= kMinimumSketchThickness)
        m_BasicSketchThickness = thickness;
}

void Library::SaveSketchEditorMap(TSVariantMap& map) const
{
    TSVariantList editors;
    for (SketchEditor* editor : m_SketchEditorList) {
        TSVariantMap editorMap;
        editor->Save(editorMap);
        editors.appendVal(std::move(editorMap));
    }
    map.addKeyVal(kListKey, std::move(editors));
    const auto found =
        std::find(m_SketchEditorList.begin(), m_SketchEditorList.end(), m_pSelectedSketchEditor);
    const int index = (m_pSelectedSketchEditor && found != m_SketchEditorList.end())
                          ? int(found - m_SketchEditorList.begin())
                          : kNoEditor;
    map.addKeyVal(kCurrentIndexKey, static_cast<int32_t>(index));
}

void Library::LoadSketchEditorList(const TSVariantMap& map, unsigned int version, Camera* camera,
                                   bool append)
{
    if (!append)
        ClearSketchEditorList();
    const std::size_t before = m_SketchEditorList.size();

    TSVariantList editors;
    if (map.toList(kListKey, editors)) {
        for (const TSVariant& entry : editors) {
            TSVariantMap editorMap;
            if (!entry.toMap(editorMap))
                continue;
            auto* editor = new SketchEditor(editorMap, version, camera, m_SketchEditorMode);
            AddSketchEditor(editor);
            editor->HideComments();
        }
    }

    int32_t index = kNoEditor;
    map.toInt(kCurrentIndexKey, index);
    SelectLoadedSketchEditor(before, index, append);

    if (m_pSelectedSketchEditor && m_PlayMode != kPlayModeSketch)
        m_pSelectedSketchEditor->HideComments();
    if (m_pMainFrame)
        m_pMainFrame->RefreshSketchEditorList();
}

void Library::SelectLoadedSketchEditor(std::size_t before, int index, bool append)
{
    // An index outside the editors just loaded (or a missing one) counts as none stored.
    const std::size_t loaded = m_SketchEditorList.size() - before;
    if (index >= 0 && std::size_t(index) < loaded) {
        SelectSketchEditor(m_SketchEditorList[before + std::size_t(index)]);
        return;
    }
    if (append && m_pSelectedSketchEditor) {
        SelectSketchEditor(m_pSelectedSketchEditor);
        return;
    }
    UnselectSketchEditorList();
}

} // namespace Tessaline
