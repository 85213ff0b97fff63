#include "registry/Library.h"

#include "core/files/ApplicationBundle.h"
#include "core/system/Assertion.h"
#include "core/files/PathText.h"
#include "core/files/PresetPath.h"
#include "editor/PatternEditor.h"
#include "gui/MainFrameBase.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <algorithm>

namespace Tessaline {

namespace {

// What differs between the head and the hole kind.
struct ButtonKindFiles {
    const char* defaultFile;
    const char* defaultName;
    const char* presetFilter;
};

constexpr ButtonKindFiles kHeadFiles{"Preset/Button/Basic_Button.btn", "Default Button", "*.btn"};
constexpr ButtonKindFiles kHoleFiles{"Preset/Button/ButtonHole01.bth", "Default Buttonhole",
                                     "*.bth"};

// A style read from a file with (default mark, file-I/O wrap, version, flag A, flag B);
// null when it was not read.
template <typename T>
T* ReadButtonStyle(const QString& path, bool isDefault, bool notifyHost, unsigned int version,
                   bool flagA, bool flagB)
{
    bool ok = false;
    T* style = new T(path, isDefault, notifyHost, version, ok, flagA, flagB);
    if (ok)
        return style;
    delete style;
    return nullptr;
}

template <typename T>
void AppendToBoth(ButtonStyleLibrary<T>& whole, ButtonStyleLibrary<T>& current, T* style)
{
    whole.push_back(style);
    current.push_back(style);
    style->UpdateThumbnail();
}

template <typename T>
void DeleteDefaultStyles(ButtonStyleLibrary<T>& whole, void (Library::*unlink)(T*),
                         Library* library)
{
    std::vector<T*> defaults;
    for (T* style : whole) {
        if (style && style->IsDefaultStyle())
            defaults.push_back(style);
    }
    for (T* style : defaults)
        (library->*unlink)(style);
}

template <typename T>
ButtonStyleBase* StyleAtIndex(const ButtonStyleLibrary<T>& whole, ButtonStyleBase* current,
                              int index, bool& found)
{
    found = false;
    if (index >= 0 && static_cast<std::size_t>(index) < whole.size()) {
        found = true;
        return whole[static_cast<std::size_t>(index)];
    }
    if (current)
        return current;
    return whole.empty() ? nullptr : whole.front();
}

template <typename T>
void AppendShownSelected(const ButtonStyleLibrary<T>& whole, std::vector<Element*>& out)
{
    for (T* style : whole) {
        if (style && style->IsShowOnListWidget() && style->IsSelected())
            out.push_back(style);
    }
}

template <typename T> T* FindSame(T* style, std::vector<T*>& list)
{
    for (T* candidate : list) {
        if (candidate && candidate->IsShowOnListWidget() && candidate->IsEqual(style))
            return candidate;
    }
    return nullptr;
}

template <typename T> void DeletePresets(std::vector<T*>& presets)
{
    for (T* preset : presets)
        delete preset;
    presets.clear();
}

template <typename T>
void RenewPresets(std::vector<T*>& presets, const QString& folder, const char* filter)
{
    DeletePresets(presets);
    const QStringList names = QDir(folder).entryList(QStringList{QLatin1String(filter)},
                                                     QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        if (T* style =
                ReadButtonStyle<T>(folder + QLatin1Char('/') + name, false, false, 0, false, false))
            presets.push_back(style);
    }
}

template <typename T>
void CreateDefaultButtonStyle(Library* library, const ButtonKindFiles& files,
                              ButtonStyleLibrary<T>& whole,
                              void (Library::*add)(T*, bool, bool, UnReMultipleOperations*),
                              void (Library::*setCurrent)(T*, bool))
{
    tsAssert(whole.empty(), __FILE__, __LINE__);
    const QString path = GetExecutableFolderPath() + QLatin1String(files.defaultFile);
    if (!QFileInfo::exists(path))
        return;
    T* const style = ReadButtonStyle<T>(path, true, false, 0, false, true);
    if (!style)
        return;
    style->SetName(QLatin1String(files.defaultName));
    style->PlusRefer();
    (library->*add)(style, false, false, nullptr);
    (library->*setCurrent)(style, false);
}

} // namespace

void Library::CreateDefaultButtonHeadStyle()
{
    CreateDefaultButtonStyle<ButtonHeadStyle>(this, kHeadFiles, m_ButtonHeadStyleLibrary,
                                              &Library::AddButtonHeadStyle,
                                              &Library::SetCurrentButtonHeadStyle);
    if (m_pMainFrame && !m_ButtonHeadStyleLibrary.empty())
        m_pMainFrame->RenewButtonHeadStyleListWidget();
}

void Library::CreateDefaultButtonHoleStyle()
{
    CreateDefaultButtonStyle<ButtonHoleStyle>(this, kHoleFiles, m_ButtonHoleStyleLibrary,
                                              &Library::AddButtonHoleStyle,
                                              &Library::SetCurrentButtonHoleStyle);
    if (m_pMainFrame && !m_ButtonHoleStyleLibrary.empty())
        m_pMainFrame->RenewButtonHoleStyleListWidget();
}

void Library::DeleteDefaultButtonHeadStyle()
{
    DeleteDefaultStyles(m_ButtonHeadStyleLibrary, &Library::UnlinkButtonHeadStyle, this);
}

void Library::DeleteDefaultButtonHoleStyle()
{
    DeleteDefaultStyles(m_ButtonHoleStyleLibrary, &Library::UnlinkButtonHoleStyle, this);
}

// The undo records of adding, deleting and making current come with the button style
// commands; until then the lists change without an undo step.
void Library::AddButtonHeadStyle(ButtonHeadStyle* style, bool select, bool /*isCopy*/,
                                 UnReMultipleOperations* /*group*/)
{
    tsAssert(style != nullptr, __FILE__, __LINE__);
    AppendToBoth<ButtonHeadStyle>(m_ButtonHeadStyleLibrary, m_CurrentButtonHeadStyleList, style);
    UpdateColorWayRelatedButtonHeadStyle();
    if (!select)
        return;
    ClearSelection();
    style->Select();
}

void Library::AddButtonHoleStyle(ButtonHoleStyle* style, bool select, bool /*isCopy*/,
                                 UnReMultipleOperations* /*group*/)
{
    tsAssert(style != nullptr, __FILE__, __LINE__);
    AppendToBoth<ButtonHoleStyle>(m_ButtonHoleStyleLibrary, m_CurrentButtonHoleStyleList, style);
    UpdateColorWayRelatedButtonHoleStyle();
    if (!select)
        return;
    ClearSelection();
    style->Select();
}

void Library::AddButtonHeadStyleList(const std::vector<ButtonHeadStyle*>& styles, bool /*isCopy*/)
{
    ClearSelection();
    for (ButtonHeadStyle* style : styles) {
        style->Select();
        AppendToBoth<ButtonHeadStyle>(m_ButtonHeadStyleLibrary, m_CurrentButtonHeadStyleList,
                                      style);
    }
    UpdateColorWayRelatedButtonHeadStyle();
}

void Library::AddButtonHoleStyleList(const std::vector<ButtonHoleStyle*>& styles, bool /*isCopy*/)
{
    ClearSelection();
    for (ButtonHoleStyle* style : styles) {
        style->Select();
        AppendToBoth<ButtonHoleStyle>(m_ButtonHoleStyleLibrary, m_CurrentButtonHoleStyleList,
                                      style);
    }
    UpdateColorWayRelatedButtonHoleStyle();
}

namespace {

template <typename T> std::vector<T*> ReadAllButtonStyles(const QStringList& paths)
{
    std::vector<T*> styles;
    for (const QString& path : paths) {
        T* const style = ReadButtonStyle<T>(path, false, true, 0, false, true);
        if (!style) {
            for (T* read : styles)
                delete read;
            return {};
        }
        styles.push_back(style);
    }
    return styles;
}

} // namespace

void Library::AddButtonHeadStyleList(QStringList& paths)
{
    const std::vector<ButtonHeadStyle*> styles = ReadAllButtonStyles<ButtonHeadStyle>(paths);
    if (!styles.empty())
        AddButtonHeadStyleList(styles, false);
}

void Library::AddButtonHoleStyleList(QStringList& paths)
{
    const std::vector<ButtonHoleStyle*> styles = ReadAllButtonStyles<ButtonHoleStyle>(paths);
    if (!styles.empty())
        AddButtonHoleStyleList(styles, false);
}

void Library::SetCurrentButtonHeadStyle(ButtonHeadStyle* style, bool recordUndo)
{
    m_pCurrentButtonHeadStyle = style;
    if (recordUndo)
        tsAssert(GetPatternEditor() != nullptr, __FILE__, __LINE__);
}

void Library::SetCurrentButtonHoleStyle(ButtonHoleStyle* style, bool recordUndo)
{
    m_pCurrentButtonHoleStyle = style;
    if (recordUndo)
        tsAssert(GetPatternEditor() != nullptr, __FILE__, __LINE__);
}

namespace {

template <typename T>
void HideButtonStyle(Library* library, T* style, ButtonStyleLibrary<T>& current,
                     void (MainFrameBase::*onDeleteSelected)())
{
    if (style->IsSelected() && library->GetMainFrameBase())
        (library->GetMainFrameBase()->*onDeleteSelected)();
    if (style->IsCurrentStyle()) {
        library->ClearSelection();
        if (!current.empty() && current.front())
            current.front()->Select();
    }
    style->Hide();
}

} // namespace

void Library::DeleteButtonHeadStyle(ButtonHeadStyle* style)
{
    tsAssert(style != nullptr, __FILE__, __LINE__);
    ClearSelection();
    HideButtonStyle(this, style, m_CurrentButtonHeadStyleList,
                    &MainFrameBase::OnDeleteSelectedButtonHeadStyle);
    UpdateColorWayRelatedButtonHeadStyle();
}

void Library::DeleteButtonHoleStyle(ButtonHoleStyle* style)
{
    tsAssert(style != nullptr, __FILE__, __LINE__);
    ClearSelection();
    HideButtonStyle(this, style, m_CurrentButtonHoleStyleList,
                    &MainFrameBase::OnDeleteSelectedButtonHoleStyle);
    UpdateColorWayRelatedButtonHoleStyle();
}

void Library::DeleteButtonHeadStyleList(const std::vector<ButtonHeadStyle*>& styles,
                                        UnReMultipleOperations* /*group*/)
{
    for (ButtonHeadStyle* style : styles)
        HideButtonStyle(this, style, m_CurrentButtonHeadStyleList,
                        &MainFrameBase::OnDeleteSelectedButtonHeadStyle);
    UpdateColorWayRelatedButtonHeadStyle();
}

void Library::DeleteButtonHoleStyleList(const std::vector<ButtonHoleStyle*>& styles,
                                        UnReMultipleOperations* /*group*/)
{
    for (ButtonHoleStyle* style : styles)
        HideButtonStyle(this, style, m_CurrentButtonHoleStyleList,
                        &MainFrameBase::OnDeleteSelectedButtonHoleStyle);
    UpdateColorWayRelatedButtonHoleStyle();
}

void Library::UnlinkButtonHeadStyle(ButtonHeadStyle* style)
{
    if (!style)
        return;
    style->MinusRefer();
    ClearDanglingAllButtonHeadStyleRelated();
}

void Library::UnlinkButtonHoleStyle(ButtonHoleStyle* style)
{
    if (!style)
        return;
    style->MinusRefer();
    ClearDanglingAllButtonHoleStyleRelated();
}

namespace {

template <typename T>
void ForgetDeletedButtonStyles(ButtonStyleLibrary<T>& whole, ButtonStyleLibrary<T>& current,
                               ButtonStyleLibrary<T>& saved, ButtonStyleBase*& currentStyle)
{
    // Only the whole library deletes; the other lists and the current style must not keep
    // pointing at what it deleted.
    const auto gone = [&whole](T* style) {
        return std::find(whole.begin(), whole.end(), style) == whole.end();
    };
    current.erase(std::remove_if(current.begin(), current.end(), gone), current.end());
    saved.erase(std::remove_if(saved.begin(), saved.end(), gone), saved.end());
    if (currentStyle && gone(static_cast<T*>(currentStyle)))
        currentStyle = nullptr;
}

} // namespace

void Library::ClearDanglingAllButtonHeadStyleRelated()
{
    m_ButtonHeadStyleLibrary.ClearDangling();
    ForgetDeletedButtonStyles(m_ButtonHeadStyleLibrary, m_CurrentButtonHeadStyleList,
                              m_SaveButtonHeadStyleList, m_pCurrentButtonHeadStyle);
    ClearDanglingAllPatternRelated();
}

void Library::ClearDanglingAllButtonHoleStyleRelated()
{
    m_ButtonHoleStyleLibrary.ClearDangling();
    ForgetDeletedButtonStyles(m_ButtonHoleStyleLibrary, m_CurrentButtonHoleStyleList,
                              m_SaveButtonHoleStyleList, m_pCurrentButtonHoleStyle);
}

ButtonStyleBase* Library::GetButtonHeadStyle(int index, bool& found)
{
    return StyleAtIndex(m_ButtonHeadStyleLibrary, m_pCurrentButtonHeadStyle, index, found);
}

ButtonStyleBase* Library::GetButtonHoleStyle(int index, bool& found)
{
    return StyleAtIndex(m_ButtonHoleStyleLibrary, m_pCurrentButtonHoleStyle, index, found);
}

void Library::GetCurrentButtonHeadStyleList(ButtonHeadStyleLibrary& out) const
{
    out.assign(m_CurrentButtonHeadStyleList.begin(), m_CurrentButtonHeadStyleList.end());
}

void Library::SetCurrentButtonHeadStyleList(ButtonHeadStyleLibrary& in)
{
    m_CurrentButtonHeadStyleList.assign(in.begin(), in.end());
}

void Library::GetCurrentButtonHoleStyleList(ButtonHoleStyleLibrary& out) const
{
    out.assign(m_CurrentButtonHoleStyleList.begin(), m_CurrentButtonHoleStyleList.end());
}

void Library::SetCurrentButtonHoleStyleList(ButtonHoleStyleLibrary& in)
{
    m_CurrentButtonHoleStyleList.assign(in.begin(), in.end());
}

void Library::GetSelectedListInCurrentButtonHeadStyleList(std::vector<ButtonHeadStyle*>& out) const
{
    m_CurrentButtonHeadStyleList.GetSelectedList(out);
}

void Library::GetSelectedListInCurrentButtonHoleStyleList(std::vector<ButtonHoleStyle*>& out) const
{
    m_CurrentButtonHoleStyleList.GetSelectedList(out);
}

void Library::GetSelectedButtonHeadStyleElementList(std::vector<Element*>& out) const
{
    AppendShownSelected(m_ButtonHeadStyleLibrary, out);
}

void Library::GetSelectedButtonHoleStyleElementList(std::vector<Element*>& out) const
{
    AppendShownSelected(m_ButtonHoleStyleLibrary, out);
}

void Library::GetSelectedButtonStyleElementList(std::vector<Element*>& out) const
{
    GetSelectedButtonHeadStyleElementList(out);
    GetSelectedButtonHoleStyleElementList(out);
}

ButtonHeadStyle* Library::FindSameButtonHeadStyleInInputList(ButtonHeadStyle* style,
                                                             std::vector<ButtonHeadStyle*>& list)
{
    return FindSame(style, list);
}

ButtonHoleStyle* Library::FindSameButtonHoleStyleInInputList(ButtonHoleStyle* style,
                                                             std::vector<ButtonHoleStyle*>& list)
{
    return FindSame(style, list);
}

void Library::GetButtonHeadStyleListFromMaterial(int face, std::vector<Material*> materials,
                                                 std::vector<ButtonHeadStyle*>& out)
{
    out.clear();
    for (const Material* material : materials) {
        if (ButtonHeadStyle* style = GetButtonHeadStyleFromMaterial(face, material))
            out.push_back(style);
    }
}

ButtonHeadStyle* Library::GetButtonHeadStyleFromMaterial(int face, const Material* material)
{
    for (ButtonHeadStyle* style : m_ButtonHeadStyleLibrary) {
        if (style && style->GetMaterial(face) == material)
            return style;
    }
    return nullptr;
}

void Library::RenewButtonHoleStyleListWidget()
{
    if (m_pMainFrame)
        m_pMainFrame->RenewButtonHoleStyleListWidget();
}

int Library::GetItemWidgetIndex(ButtonHeadStyle* style)
{
    return m_pMainFrame ? m_pMainFrame->GetItemWidgetIndex(style) : -1;
}

int Library::GetItemWidgetIndex(ButtonHoleStyle* style)
{
    return m_pMainFrame ? m_pMainFrame->GetItemWidgetIndex(style) : -1;
}

ButtonHeadStyle* Library::GetButtonHeadStyleToListWidget(int row)
{
    return m_pMainFrame ? m_pMainFrame->GetButtonHeadStyleToListWidget(row) : nullptr;
}

ButtonHoleStyle* Library::GetButtonHoleStyleToListWidget(int row)
{
    return m_pMainFrame ? m_pMainFrame->GetButtonHoleStyleToListWidget(row) : nullptr;
}

void Library::RenewButtonHeadStylePreset()
{
    RenewPresets(m_ButtonHeadStylePresetList, GetButtonHeadStylePresetFolderPath(),
                 kHeadFiles.presetFilter);
}

void Library::RenewButtonHoleStylePreset()
{
    RenewPresets(m_ButtonHoleStylePresetList, GetButtonHoleStylePresetFolderPath(),
                 kHoleFiles.presetFilter);
}

void Library::DeleteButtonHeadStylePresetList()
{
    DeletePresets(m_ButtonHeadStylePresetList);
}

void Library::DeleteButtonHoleStylePresetList()
{
    DeletePresets(m_ButtonHoleStylePresetList);
}

ButtonHeadStyle* Library::GetButtonHeadStylePresetByFilePath(const QString& path) const
{
    for (ButtonHeadStyle* preset : m_ButtonHeadStylePresetList) {
        if (preset->GetPresetFilePath() == path)
            return preset;
    }
    return nullptr;
}

ButtonHeadStyle* Library::GetButtonHeadStylePresetByObjFileName(const QString& name) const
{
    for (ButtonHeadStyle* preset : m_ButtonHeadStylePresetList) {
        QString objName;
        ExtractFileName(preset->GetObjFilePath(), objName);
        if (objName == name)
            return preset;
    }
    return nullptr;
}

void Library::ClearButtonStyleLibraries()
{
    DeleteDefaultButtonHeadStyle();
    DeleteDefaultButtonHoleStyle();
    m_CurrentButtonHeadStyleList.clear();
    m_CurrentButtonHoleStyleList.clear();
    m_SaveButtonHeadStyleList.clear();
    m_SaveButtonHoleStyleList.clear();
    m_pCurrentButtonHeadStyle = nullptr;
    m_pCurrentButtonHoleStyle = nullptr;
    m_ButtonHeadStyleLibrary.DeleteAll(false);
    m_ButtonHoleStyleLibrary.DeleteAll(false);
    DeleteButtonHeadStylePresetList();
    DeleteButtonHoleStylePresetList();
    DeleteZipperSliderThumbNailPresetList();
    DeleteZipperPullerThumbNailPresetList();
}

} // namespace Tessaline
