// The registry's scene props with their files, and the user's saved camera views.

#include "annotation/CustomViewData.h"
#include "avatar/Avatar.h"
#include "avatar/SceneProp.h"
#include "cloth/ClothController.h"
#include "core/system/Assertion.h"
#include "core/system/MessageBox.h"
#include "registry/Library.h"

#include <QtCore/QObject>

#include <algorithm>
#include <iterator>

namespace Tessaline {

namespace {

constexpr char kViewsSourceFile[] = "src/registry/LibraryViews.cpp";

} // namespace

void Library::AddSceneProp(unsigned int id, const QString& path)
{
    m_ScenePropMap[id] = std::make_unique<SceneProp>();
    m_ScenePropFileInfoMap[id].setFile(path);
}

SceneProp* Library::GetSceneProp(unsigned int id) const
{
    const auto found = m_ScenePropMap.find(id);
    return found == m_ScenePropMap.end() ? nullptr : found->second.get();
}

unsigned int Library::GetScenePropID(unsigned int index) const
{
    if (index >= m_ScenePropMap.size())
        return 0;
    const SceneProp* prop = std::next(m_ScenePropMap.begin(), index)->second.get();
    const Transformer3D* root = prop ? prop->GetRoot() : nullptr;
    return root ? root->m_ID : 0;
}

const TSFileInfo* Library::GetScenePropFileInfo(unsigned int id) const
{
    const auto found = m_ScenePropFileInfoMap.find(id);
    return found == m_ScenePropFileInfoMap.end() ? nullptr : &found->second;
}

void Library::DeleteSceneProp(unsigned int id)
{
    m_ScenePropFileInfoMap.erase(id);
    const auto found = m_ScenePropMap.find(id);
    if (found == m_ScenePropMap.end()) {
        ShowMessageBox(
            QObject::tr("There are no Scenes & Props associated with the selected object."),
            QSize(-1, -1));
        return;
    }
    // The entry leaves the map before the prop's tree goes, so that nothing reaches a
    // half-deleted prop through the registry.
    std::unique_ptr<SceneProp> prop = std::move(found->second);
    m_ScenePropMap.erase(found);
    if (prop)
        prop->Delete();
}

void Library::DeleteAllSceneProp()
{
    m_ScenePropFileInfoMap.clear();
    while (!m_ScenePropMap.empty()) {
        std::unique_ptr<SceneProp> prop = std::move(m_ScenePropMap.begin()->second);
        m_ScenePropMap.erase(m_ScenePropMap.begin());
        if (prop)
            prop->Delete();
    }
}

bool Library::IsAnySceneProp() const
{
    return std::any_of(m_ScenePropMap.begin(), m_ScenePropMap.end(),
                       [](const auto& entry) { return entry.second != nullptr; });
}

void Library::AddCustomViewData(CustomViewData* view)
{
    m_CustomViewDataList.push_back(view);
}

void Library::DeleteCustomViewData(CustomViewData* view)
{
    const auto found = std::find(m_CustomViewDataList.begin(), m_CustomViewDataList.end(), view);
    if (found == m_CustomViewDataList.end()) {
        tsAssert(false, kViewsSourceFile, __LINE__);
        return;
    }
    m_CustomViewDataList.erase(found);
    delete view;
}

void Library::ChangeCustomViewData(CustomViewData* old, CustomViewData* replacement)
{
    const auto found = std::find(m_CustomViewDataList.begin(), m_CustomViewDataList.end(), old);
    if (found == m_CustomViewDataList.end())
        return;
    *found = replacement;
    delete old;
}

vec3 Library::GetCenterOn3D() const
{
    if (m_pAvatar && m_pAvatar->GetRoot())
        return m_pAvatar->GetCurrentPosition();
    if (m_pClothController)
        return m_pClothController->GetTFCenter();
    return vec3();
}

} // namespace Tessaline
