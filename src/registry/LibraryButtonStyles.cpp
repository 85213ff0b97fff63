#include "registry/Library.h"

#include "core/files/ApplicationBundle.h"
#include "core/system/Assertion.h"
#include "core/files/PathText.h"
#include "core/files/PresetPath.h"
#include "editor/PatternEditor.h"
#include "gui/MainFrameBase.h"
#include "scene/SelectedElement.h"
#include "scene/UnReMultipleOperations.h"
#include "undo/UnReAddButtonStyle.h"
#include "undo/UnReDeleteButtonStyleList.h"
#include "undo/UnReSetCurrentButtonStyle.h"

#include <QtCore/QCoreApplication>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <type_traits>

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

namespace {

// What differs between the kinds in the undo records: their names and which side of the
// record the styles go to.
struct ButtonKindUndo {
    const char* add;
    const char* copy;
    const char* remove;
    const char* setDefault;
};

constexpr ButtonKindUndo kHeadUndo{"Add Button", "Copy Button", "Delete Button",
                                   "Set Default Button"};
constexpr ButtonKindUndo kHoleUndo{"Add Buttonhole", "Copy Buttonhole", "Delete Buttonhole",
                                   "Set Default Buttonhole"};

// The library class of a style kind.
template <typename T>
using KindLibrary = std::conditional_t<std::is_same<T, ButtonHeadStyle>::value,
                                       ButtonHeadStyleLibrary, ButtonHoleStyleLibrary>;

QString UndoName(const char* name)
{
    return QCoreApplication::translate("Library", name);
}

// Pushes the command to the group when one is given, else to the editor's stack.
void Push(PatternEditor* editor, UnReMultipleOperations* group, UnReFunction* command)
{
    if (group)
        group->PushUndoFunction(command);
    else
        editor->PushBackUnReStack(command);
}

UnReAddButtonStyle*
MakeAddRecord(PatternEditor* editor, const QString& name, ButtonHeadStyleLibrary& heads,
              const std::vector<ButtonHeadStyle*>& added, ButtonStyleBase* currentBefore,
              const std::vector<SelectedElement>& before, const std::vector<SelectedElement>& after)
{
    ButtonHoleStyleLibrary noHoles(false);
    return new UnReAddButtonStyle(editor, name, heads, noHoles, added, {}, currentBefore, before,
                                  after);
}

UnReAddButtonStyle*
MakeAddRecord(PatternEditor* editor, const QString& name, ButtonHoleStyleLibrary& holes,
              const std::vector<ButtonHoleStyle*>& added, ButtonStyleBase* currentBefore,
              const std::vector<SelectedElement>& before, const std::vector<SelectedElement>& after)
{
    ButtonHeadStyleLibrary noHeads(false);
    return new UnReAddButtonStyle(editor, name, noHeads, holes, {}, added, currentBefore, before,
                                  after);
}

UnReDeleteButtonStyleList* MakeDeleteRecord(PatternEditor* editor, const QString& name,
                                            const std::vector<ButtonHeadStyle*>& styles,
                                            const std::vector<SelectedElement>& before,
                                            const std::vector<SelectedElement>& after)
{
    return new UnReDeleteButtonStyleList(editor, name, styles, {}, before, after);
}

UnReDeleteButtonStyleList* MakeDeleteRecord(PatternEditor* editor, const QString& name,
                                            const std::vector<ButtonHoleStyle*>& styles,
                                            const std::vector<SelectedElement>& before,
                                            const std::vector<SelectedElement>& after)
{
    return new UnReDeleteButtonStyleList(editor, name, {}, styles, before, after);
}

// Appends the style to both lists, renews the colourways and, when asked to select it,
// records the addition.
template <typename T>
void AddButtonStyle(Library* library, T* style, bool select, bool isCopy,
                    UnReMultipleOperations* group, ButtonStyleLibrary<T>& whole,
                    ButtonStyleLibrary<T>& current, ButtonStyleBase* currentStyle,
                    void (Library::*updateColorWay)(), const ButtonKindUndo& names)
{
    tsAssert(style != nullptr, __FILE__, __LINE__);
    std::vector<SelectedElement> before;
    library->GetSelectedElementList(before);
    KindLibrary<T> listBefore(false);
    listBefore.assign(current.begin(), current.end());
    AppendToBoth<T>(whole, current, style);
    (library->*updateColorWay)();
    if (!select)
        return;
    library->ClearSelection();
    style->Select();
    std::vector<SelectedElement> after;
    library->GetSelectedElementList(after);
    PatternEditor* const editor = library->GetPatternEditor();
    if (!editor)
        return;
    Push(editor, group,
         MakeAddRecord(editor, UndoName(isCopy ? names.copy : names.add), listBefore, {style},
                       currentStyle, before, after));
}

template <typename T>
void AddButtonStyles(Library* library, const std::vector<T*>& styles, bool isCopy,
                     ButtonStyleLibrary<T>& whole, ButtonStyleLibrary<T>& current,
                     ButtonStyleBase* currentStyle, void (Library::*updateColorWay)(),
                     const ButtonKindUndo& names)
{
    std::vector<SelectedElement> before;
    library->GetSelectedElementList(before);
    library->ClearSelection();
    KindLibrary<T> listBefore(false);
    listBefore.assign(current.begin(), current.end());
    for (T* style : styles) {
        style->Select();
        AppendToBoth<T>(whole, current, style);
    }
    (library->*updateColorWay)();
    std::vector<SelectedElement> after;
    library->GetSelectedElementList(after);
    if (PatternEditor* const editor = library->GetPatternEditor())
        editor->PushBackUnReStack(MakeAddRecord(editor, UndoName(isCopy ? names.copy : names.add),
                                                listBefore, styles, currentStyle, before, after));
}

} // namespace

void Library::AddButtonHeadStyle(ButtonHeadStyle* style, bool select, bool isCopy,
                                 UnReMultipleOperations* group)
{
    AddButtonStyle(this, style, select, isCopy, group, m_ButtonHeadStyleLibrary,
                   m_CurrentButtonHeadStyleList, m_pCurrentButtonHeadStyle,
                   &Library::UpdateColorWayRelatedButtonHeadStyle, kHeadUndo);
}

void Library::AddButtonHoleStyle(ButtonHoleStyle* style, bool select, bool isCopy,
                                 UnReMultipleOperations* group)
{
    AddButtonStyle(this, style, select, isCopy, group, m_ButtonHoleStyleLibrary,
                   m_CurrentButtonHoleStyleList, m_pCurrentButtonHoleStyle,
                   &Library::UpdateColorWayRelatedButtonHoleStyle, kHoleUndo);
}

void Library::AddButtonHeadStyleList(const std::vector<ButtonHeadStyle*>& styles, bool isCopy)
{
    AddButtonStyles(this, styles, isCopy, m_ButtonHeadStyleLibrary, m_CurrentButtonHeadStyleList,
                    m_pCurrentButtonHeadStyle, &Library::UpdateColorWayRelatedButtonHeadStyle,
                    kHeadUndo);
}

void Library::AddButtonHoleStyleList(const std::vector<ButtonHoleStyle*>& styles, bool isCopy)
{
    AddButtonStyles(this, styles, isCopy, m_ButtonHoleStyleLibrary, m_CurrentButtonHoleStyleList,
                    m_pCurrentButtonHoleStyle, &Library::UpdateColorWayRelatedButtonHoleStyle,
                    kHoleUndo);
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
    ButtonStyleBase* const previous = m_pCurrentButtonHeadStyle;
    m_pCurrentButtonHeadStyle = style;
    if (!recordUndo)
        return;
    PatternEditor* const editor = GetPatternEditor();
    tsAssert(editor != nullptr, __FILE__, __LINE__);
    editor->PushBackUnReStack(
        new UnReSetCurrentButtonStyle(editor, UndoName(kHeadUndo.setDefault), previous, true));
}

void Library::SetCurrentButtonHoleStyle(ButtonHoleStyle* style, bool recordUndo)
{
    ButtonStyleBase* const previous = m_pCurrentButtonHoleStyle;
    m_pCurrentButtonHoleStyle = style;
    if (!recordUndo)
        return;
    PatternEditor* const editor = GetPatternEditor();
    tsAssert(editor != nullptr, __FILE__, __LINE__);
    editor->PushBackUnReStack(
        new UnReSetCurrentButtonStyle(editor, UndoName(kHoleUndo.setDefault), previous, false));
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

namespace {

// Hides the styles and records the deletion; the selection is cleared first only for a
// single style.
template <typename T>
void DeleteButtonStyles(Library* library, const std::vector<T*>& styles, bool clearSelection,
                        UnReMultipleOperations* group, ButtonStyleLibrary<T>& current,
                        void (MainFrameBase::*onDeleteSelected)(),
                        void (Library::*updateColorWay)(), const ButtonKindUndo& names)
{
    std::vector<SelectedElement> before;
    library->GetSelectedElementList(before);
    if (clearSelection)
        library->ClearSelection();
    for (T* style : styles)
        HideButtonStyle(library, style, current, onDeleteSelected);
    (library->*updateColorWay)();
    std::vector<SelectedElement> after;
    library->GetSelectedElementList(after);
    if (PatternEditor* const editor = library->GetPatternEditor())
        Push(editor, group,
             MakeDeleteRecord(editor, UndoName(names.remove), styles, before, after));
}

} // namespace

void Library::DeleteButtonHeadStyle(ButtonHeadStyle* style)
{
    tsAssert(style != nullptr, __FILE__, __LINE__);
    DeleteButtonStyles<ButtonHeadStyle>(this, {style}, true, nullptr, m_CurrentButtonHeadStyleList,
                                        &MainFrameBase::OnDeleteSelectedButtonHeadStyle,
                                        &Library::UpdateColorWayRelatedButtonHeadStyle, kHeadUndo);
}

void Library::DeleteButtonHoleStyle(ButtonHoleStyle* style)
{
    tsAssert(style != nullptr, __FILE__, __LINE__);
    DeleteButtonStyles<ButtonHoleStyle>(this, {style}, true, nullptr, m_CurrentButtonHoleStyleList,
                                        &MainFrameBase::OnDeleteSelectedButtonHoleStyle,
                                        &Library::UpdateColorWayRelatedButtonHoleStyle, kHoleUndo);
}

void Library::DeleteButtonHeadStyleList(const std::vector<ButtonHeadStyle*>& styles,
                                        UnReMultipleOperations* group)
{
    if (styles.empty())
        return;
    DeleteButtonStyles(this, styles, false, group, m_CurrentButtonHeadStyleList,
                       &MainFrameBase::OnDeleteSelectedButtonHeadStyle,
                       &Library::UpdateColorWayRelatedButtonHeadStyle, kHeadUndo);
}

void Library::DeleteButtonHoleStyleList(const std::vector<ButtonHoleStyle*>& styles,
                                        UnReMultipleOperations* group)
{
    if (styles.empty())
        return;
    DeleteButtonStyles(this, styles, false, group, m_CurrentButtonHoleStyleList,
                       &MainFrameBase::OnDeleteSelectedButtonHoleStyle,
                       &Library::UpdateColorWayRelatedButtonHoleStyle, kHoleUndo);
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

// Deletes the styles of the whole library that nothing refers to. The other lists and the
// current style let go of them first, while they are still alive: nothing is compared
// with, or cast from, a deleted style.
template <typename T>
void ClearDanglingButtonStyles(ButtonStyleLibrary<T>& whole, ButtonStyleLibrary<T>& current,
                               ButtonStyleLibrary<T>& saved, ButtonStyleBase*& currentStyle)
{
    std::vector<const ButtonStyleBase*> dangling;
    for (T* style : whole) {
        if (style && style->GetReferCount() == 0)
            dangling.push_back(style);
    }
    if (dangling.empty())
        return;
    const auto goes = [&dangling](const ButtonStyleBase* style) {
        return std::find(dangling.begin(), dangling.end(), style) != dangling.end();
    };
    current.erase(std::remove_if(current.begin(), current.end(), goes), current.end());
    saved.erase(std::remove_if(saved.begin(), saved.end(), goes), saved.end());
    if (goes(currentStyle))
        currentStyle = nullptr;
    whole.ClearDangling();
}

} // namespace

void Library::ClearDanglingButtonHeadStyles()
{
    ClearDanglingButtonStyles(m_ButtonHeadStyleLibrary, m_CurrentButtonHeadStyleList,
                              m_SaveButtonHeadStyleList, m_pCurrentButtonHeadStyle);
}

void Library::ClearDanglingButtonHoleStyles()
{
    ClearDanglingButtonStyles(m_ButtonHoleStyleLibrary, m_CurrentButtonHoleStyleList,
                              m_SaveButtonHoleStyleList, m_pCurrentButtonHoleStyle);
}

void Library::ClearDanglingAllButtonHeadStyleRelated()
{
    ClearDanglingButtonHeadStyles();
    ClearDanglingAllPatternRelated();
}

void Library::ClearDanglingAllButtonHoleStyleRelated()
{
    ClearDanglingButtonHoleStyles();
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
