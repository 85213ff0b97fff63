#include "registry/Library.h"

#include "editor/PatternEditor.h"
#include "gui/MainFrameBase.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "scene/SelectedElement.h"
#include "sewingstyle/MultiStitchProperty.h"
#include "sewingstyle/StitchProperty.h"
#include "core/files/PathText.h"
#include "core/system/Assertion.h"

#include <QtCore/QtEndian>

#include <cstdint>

namespace Tessaline {

namespace {

// Topstitch style lists exist in files of this version and later.
constexpr unsigned int kFirstTopStitchStyleListVersion = 228;

// An older file's empty default style: the default name, no preset and the empty-slot
// picture in all five stitches.
const char* const kDefaultSewingStyleName = "Default_Sewing_Style";
const char* const kNoPresetName = "None";
const char* const kEmptyStitchFileName = "None_0956821e_qor.png";

bool IsEmptyOlderDefaultStyle(const TopStitchStyleProperty& style)
{
    if (style.GetName() != QLatin1String(kDefaultSewingStyleName))
        return false;
    const MultiStitchProperty* const stitches = style.GetMultiStitchProperty();
    tsAssert(stitches != nullptr, __FILE__, __LINE__);
    if (!stitches || stitches->GetMultiStitchPresetName() != QLatin1String(kNoPresetName))
        return false;
    for (int slot = 0; slot < MultiStitchProperty::kSlotCount; ++slot) {
        const StitchProperty* const stitch = stitches->GetStitchPropertyListItem(slot);
        tsAssert(stitch != nullptr, __FILE__, __LINE__);
        if (!stitch ||
            GetOnlyFileName(stitch->GetStitchSourcePath()) != QLatin1String(kEmptyStitchFileName))
            return false;
    }
    return true;
}

template <typename T, typename List> std::vector<T*> ShownAndReferred(List& list)
{
    std::vector<T*> styles;
    for (T* style : list) {
        if (style && style->IsShowOnListWidget() && style->IsReferred())
            styles.push_back(style);
    }
    return styles;
}

template <typename T> void AppendStyleMaps(const std::vector<T*>& styles, TSVariantList& list)
{
    for (T* style : styles) {
        TSVariantMap map;
        style->Save(map);
        list.appendVal(TSVariant(std::move(map)));
    }
}

bool ReadLittleEndianCount(FILE* file, std::uint32_t& count)
{
    unsigned char bytes[4];
    if (std::fread(bytes, 1, sizeof bytes, file) != sizeof bytes)
        return false;
    count = qFromLittleEndian<std::uint32_t>(bytes);
    return true;
}

template <typename T> void SelectedOfEditor(PatternEditor* editor, std::vector<T*>& out)
{
    if (!editor)
        return;
    std::vector<SelectedElement> selected;
    editor->GetSelectedElementList(selected);
    for (const SelectedElement& entry : selected) {
        if (auto* style = dynamic_cast<T*>(entry.GetElement()))
            out.push_back(style);
    }
}

} // namespace

void Library::SaveTopStitchStylePropertyList(TSVariantList& list)
{
    m_CurrentTopStitchStyleList.UpdateReferred();
    const std::vector<TopStitchStyleProperty*> styles =
        ShownAndReferred<TopStitchStyleProperty>(m_CurrentTopStitchStyleList);
    for (std::size_t n = 0; n < styles.size(); ++n)
        styles[n]->SetTemporaryIndexForSave(static_cast<int>(n));
    AppendStyleMaps(styles, list);
}

void Library::SaveSelectedTopStitchStylePropertyList(TSVariantList& list)
{
    m_CurrentTopStitchStyleList.UpdateReferred_Selected();
    AppendStyleMaps(ShownAndReferred<TopStitchStyleProperty>(m_CurrentTopStitchStyleList), list);
    m_CurrentTopStitchStyleList.UpdateReferred();
}

void Library::SavePuckeringPropertyList(TSVariantList& list)
{
    m_CurrentPuckeringStyleList.UpdateReferred();
    AppendStyleMaps(ShownAndReferred<PuckeringProperty>(m_CurrentPuckeringStyleList), list);
}

void Library::SaveSelectedPuckeringPropertyList(TSVariantList& list)
{
    m_CurrentPuckeringStyleList.UpdateReferred_Selected();
    AppendStyleMaps(ShownAndReferred<PuckeringProperty>(m_CurrentPuckeringStyleList), list);
    m_CurrentPuckeringStyleList.UpdateReferred();
}

void Library::BeginTopStitchStyleListLoad(bool append)
{
    if (append) {
        m_CurrentTopStitchStyleList.UnselectAll();
        SetOffsetTopStitchStylePropertyIndex(
            static_cast<unsigned int>(GetTopStitchStyleListSize(false)));
        return;
    }
    InitializeCurrentTopStitchStylePropertyList();
    // The pattern editor rebuilds the default style here once it holds the garment.
    m_CurrentTopStitchStyleList.UnselectAll();
}

void Library::AddLoadedTopStitchStyle(TopStitchStyleProperty* style, std::size_t entry, bool append,
                                      TopStitchStylePropertyLibrary& loaded)
{
    if (!append && entry == 0 && m_pMainFrame) {
        // The garment's default style is the registry's when both use the same stitch
        // objects; styles without multi-stitch settings never match.
        SetOffsetTopStitchStylePropertyIndex(
            static_cast<unsigned int>(GetTopStitchStyleListSize(false)));
    }
    loaded.push_back(style);
    m_CurrentTopStitchStyleList.push_back(style);
    if (m_pTopStitchStyleContainerLibrary)
        m_pTopStitchStyleContainerLibrary->push_back(style);
}

void Library::LoadTopStitchStylePropertyList(const TSVariantList& list, const QString& path,
                                             unsigned int version,
                                             TopStitchStylePropertyLibrary& loaded, bool append)
{
    BeginTopStitchStyleListLoad(append);
    for (std::size_t i = 0; i < list.size(); ++i) {
        TSVariantMap map;
        if (!list[i].toMap(map))
            continue;
        auto* const style = new TopStitchStyleProperty();
        style->Load(map, path, version);
        AddLoadedTopStitchStyle(style, i, append, loaded);
    }
    RenewTopStitchStyleListWidget();
}

void Library::LoadTopStitchStylePropertyList(FILE* file, const QString& path, unsigned int version,
                                             TopStitchStylePropertyLibrary& loaded, bool append)
{
    if (version < kFirstTopStitchStyleListVersion)
        return;
    std::uint32_t count = 0;
    ReadLittleEndianCount(file, count);
    BeginTopStitchStyleListLoad(append);
    for (std::uint32_t i = 0; i < count; ++i) {
        auto* const style = new TopStitchStyleProperty();
        if (!style->Load(file, path, version)) {
            // A short or unreadable record ends the list: what follows is not a record.
            delete style;
            break;
        }
        if (IsEmptyOlderDefaultStyle(*style)) {
            SetOffsetTopStitchStylePropertyIndex(
                static_cast<unsigned int>(GetTopStitchStyleListSize(false)));
            delete style;
            continue;
        }
        AddLoadedTopStitchStyle(style, i, append, loaded);
    }
    RenewTopStitchStyleListWidget();
}

void Library::LoadPuckeringPropertyList(const TSVariantList& list, const QString& path,
                                        unsigned int version, PuckeringPropertyLibrary& loaded,
                                        bool append)
{
    if (append) {
        m_CurrentPuckeringStyleList.UnselectAll();
        SetOffsetPuckeringPropertyIndex(static_cast<unsigned int>(GetPuckeringStyleListSize()));
    } else {
        InitializeCurrentPuckeringStyleList();
        m_CurrentPuckeringStyleList.UnselectAll();
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        TSVariantMap map;
        list[i].toMap(map);
        auto* const style = new PuckeringProperty();
        style->Load(map, path, version);
        if (!append && i == 0 && m_pMainFrame && !m_CurrentPuckeringStyleList.empty()) {
            PuckeringProperty* const first = m_CurrentPuckeringStyleList.front();
            if (first && *style == *first) {
                delete style;
                continue;
            }
            SetOffsetPuckeringPropertyIndex(static_cast<unsigned int>(GetPuckeringStyleListSize()));
        }
        loaded.push_back(style);
        m_CurrentPuckeringStyleList.push_back(style);
        if (m_pPuckeringStyleContainerLibrary)
            m_pPuckeringStyleContainerLibrary->push_back(style);
    }
    RenewPuckeringStyleListWidget();
}

void Library::UpdateTopStitchStyleThumbnail()
{
    std::vector<TopStitchStyleProperty*> styles;
    SelectedOfEditor(GetPatternEditor(), styles);
    for (TopStitchStyleProperty* style : styles)
        style->UpdateThumbnailImage();
}

void Library::UpdatePuckeringStyleThumbnail()
{
    std::vector<PuckeringProperty*> styles;
    SelectedOfEditor(GetPatternEditor(), styles);
    for (PuckeringProperty* style : styles)
        style->UpdateThumbnailImage();
}

void Library::RenewTopStitchStyleListWidgetStyleSheet()
{
    if (m_pMainFrame)
        m_pMainFrame->RenewTopStitchStyleListWidgetStyleSheet();
}

void Library::RenewTopStitchStyleListWidgetName()
{
    if (m_pMainFrame)
        m_pMainFrame->RenewTopStitchStyleListWidgetName();
}

void Library::RenewPuckeringStyleListWidgetStyleSheet()
{
    if (m_pMainFrame)
        m_pMainFrame->RenewPuckeringStyleListWidgetStyleSheet();
}

void Library::RenewPuckeringStyleListWidgetThumbnail()
{
    if (m_pMainFrame)
        m_pMainFrame->RenewPuckeringStyleListWidgetThumbnail();
}

void Library::RenewPuckeringStyleListWidgetName()
{
    if (m_pMainFrame)
        m_pMainFrame->RenewPuckeringStyleListWidgetName();
}

void Library::AddTopstitchStyleList(QStringList& paths)
{
    if (m_pMainFrame)
        m_pMainFrame->AddTopStitchStyleListFromFile(paths);
}

void Library::AddPuckeringStyleList(QStringList& paths)
{
    if (m_pMainFrame)
        m_pMainFrame->AddPuckeringStyleListFromFile(paths);
}

void Library::RenewStitchPropertyWidget(std::vector<Element*> elements)
{
    if (m_pMainFrame)
        m_pMainFrame->RenewStitchPropertyWidget(elements);
}

void Library::RenewPuckeringPropertyWidget(std::vector<Element*> elements)
{
    if (m_pMainFrame)
        m_pMainFrame->RenewPuckeringPropertyWidget(elements);
}

// The pattern editor holds no stitch lines or seam-line stitches yet, so no line takes a
// style again; the style panel is refreshed all the same.
void Library::RefreshTopStitchStyleProperty(std::vector<TopStitchStyleProperty*> /*styles*/,
                                            bool /*flag*/)
{
    if (m_pMainFrame)
        m_pMainFrame->UpdateTopStitchStyleProperty();
}

void Library::RefreshPuckeringStyleProperty(std::vector<PuckeringProperty*> /*styles*/,
                                            bool /*flag*/)
{
    if (m_pMainFrame)
        m_pMainFrame->UpdatePuckeringStyleProperty();
}

void Library::RefreshTopStitchStylePropertyToPatternEditor(bool /*flag*/)
{
    // The pattern editor's lines take their styles again once it holds the garment.
    if (m_pMainFrame)
        m_pMainFrame->UpdateTopStitchStyleProperty();
}

void Library::RefreshPuckeringStylePropertyToPatternEditor(bool /*flag*/)
{
    if (m_pMainFrame)
        m_pMainFrame->UpdatePuckeringStyleProperty();
}

} // namespace Tessaline
