#include "registry/Library.h"

#include "core/system/Assertion.h"
#include "core/containers/ContainerUnpacking.h"
#include "core/files/TemporaryFolder.h"
#include "core/text/TimeTextUtility.h"
#include "core/containers/ZipExtraction.h"
#include "editor/PatternEditor.h"
#include "gui/MainFrameBase.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "trim/ButtonStyleListFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

namespace Tessaline {

namespace {

// What the list forms of the two kinds differ in.
struct ButtonListTexts {
    const char* extension;
    const char* saveFailed;
    const char* saveCode;
    const char* loadFailed;
    const char* loadCode;
};

constexpr ButtonListTexts kHeadListTexts{"btn", "Failed to save the Button file (BTN): ", "E12017",
                                         "Failed to load the Button file (BTN). : ", "W14010"};
constexpr ButtonListTexts kHoleListTexts{"bth",
                                         "Failed to save the Buttonhole file (BTH): ", "E12018",
                                         "Failed to load the Buttonhole file (BTH). : ", "W14011"};

QString TranslatedListText(const char* text)
{
    return QCoreApplication::translate("Library", text);
}

// The shown and referred styles of the whole library, in its order, into the save list.
template <typename T>
void FillWithReferred(const ButtonStyleLibrary<T>& whole, ButtonStyleLibrary<T>& out)
{
    for (T* style : whole) {
        if (style && style->IsShowOnListWidget() && style->IsReferred())
            out.push_back(style);
    }
}

// The styles saved beside the target file, named by index.
template <typename T>
std::vector<QString> SaveBesideTarget(const ButtonStyleLibrary<T>& styles, const QString& target,
                                      std::set<QString>& written, const ButtonListTexts& texts)
{
    std::vector<QString> paths;
    std::vector<QString> places;
    for (std::size_t i = 0; i < styles.size(); ++i) {
        paths.push_back(ButtonStyleListFile::StyleFilePath(target, i, texts.extension));
        places.push_back(ButtonStyleListFile::StyleFileStem(target));
    }
    return ButtonStyleListFile::SaveStyles(std::vector<T*>(styles.begin(), styles.end()), paths,
                                           places, &written, TranslatedListText(texts.saveFailed),
                                           QLatin1String(texts.saveCode));
}

// The styles saved in the copy folder as "tmpbt_<i>.<extension>".
template <typename T>
std::vector<QString> SaveInCopyFolder(const ButtonStyleLibrary<T>& styles,
                                      const ButtonListTexts& texts)
{
    std::vector<QString> paths;
    for (std::size_t i = 0; i < styles.size(); ++i)
        paths.push_back(GetCopyTmpPath() + QStringLiteral("tmpbt_") + QString::number(i) +
                        QLatin1Char('.') + QLatin1String(texts.extension));
    return ButtonStyleListFile::SaveStyles(std::vector<T*>(styles.begin(), styles.end()), paths,
                                           paths, nullptr, TranslatedListText(texts.saveFailed),
                                           QLatin1String(texts.saveCode));
}

// Places a read style (entry k) by the adding rule; the style is deleted when it is the
// document's first style again.
template <typename T>
void AddReadButtonStyle(Library* library, T* style, std::size_t entry, bool append,
                        ButtonStyleLibrary<T>& whole, ButtonStyleLibrary<T>& out,
                        unsigned int& offset,
                        void (Library::*add)(T*, bool, bool, UnReMultipleOperations*))
{
    if (!append && entry == 0) {
        if (!whole.empty() && whole.front() && whole.front()->IsEqual(style)) {
            delete style;
            return;
        }
        offset = static_cast<unsigned int>(whole.size());
    }
    (library->*add)(style, false, false, nullptr);
    out.push_back(style);
}

template <typename T>
void LoadNamedButtonStyles(Library* library, const std::vector<QString>& names, bool nameForm,
                           const QString& folder, unsigned int version,
                           ButtonStyleLibrary<T>& whole, ButtonStyleLibrary<T>& out,
                           unsigned int& offset, bool append, const ButtonListTexts& texts,
                           void (Library::*add)(T*, bool, bool, UnReMultipleOperations*))
{
    if (append)
        offset = static_cast<unsigned int>(whole.size());
    for (std::size_t k = 0; k < names.size(); ++k) {
        const QString path = ButtonStyleListFile::StylePathInFolder(folder, names[k]);
        bool ok = false;
        T* const style = new T(path, false, false, version, ok, true, false);
        if (!ok) {
            delete style;
            tsError(TranslatedListText(texts.loadFailed) + path, QLatin1String(texts.loadCode),
                    __FILE__, __LINE__);
            if (nameForm && k == 0 && !append)
                offset = static_cast<unsigned int>(whole.size());
            continue;
        }
        AddReadButtonStyle(library, style, k, append, whole, out, offset, add);
    }
}

} // namespace

void Library::GetUsingButtonHeadStyleList(ButtonHeadStyleLibrary& out)
{
    m_ButtonHeadStyleLibrary.UpdateReferred(false);
    FillWithReferred(m_ButtonHeadStyleLibrary, out);
}

void Library::GetUsingButtonHoleStyleList(ButtonHoleStyleLibrary& out)
{
    m_ButtonHoleStyleLibrary.UpdateReferred(false);
    FillWithReferred(m_ButtonHoleStyleLibrary, out);
}

void Library::GetSelectingButtonHeadStyleList(ButtonHeadStyleLibrary& out)
{
    m_ButtonHeadStyleLibrary.UpdateReferred_Selected();
    FillWithReferred(m_ButtonHeadStyleLibrary, out);
    m_ButtonHeadStyleLibrary.UpdateReferred(false);
}

void Library::GetSelectingButtonHoleStyleList(ButtonHoleStyleLibrary& out)
{
    m_ButtonHoleStyleLibrary.UpdateReferred_Selected();
    FillWithReferred(m_ButtonHoleStyleLibrary, out);
    m_ButtonHoleStyleLibrary.UpdateReferred(false);
}

void Library::SaveButtonHeadStyleList(FILE* file, const QString& path, std::set<QString>& written)
{
    m_SaveButtonHeadStyleList.clear();
    GetUsingButtonHeadStyleList(m_SaveButtonHeadStyleList);
    ButtonStyleListFile::WriteNames(
        file, SaveBesideTarget(m_SaveButtonHeadStyleList, path, written, kHeadListTexts));
}

void Library::SaveButtonHoleStyleList(FILE* file, const QString& path, std::set<QString>& written)
{
    m_SaveButtonHoleStyleList.clear();
    GetUsingButtonHoleStyleList(m_SaveButtonHoleStyleList);
    ButtonStyleListFile::WriteNames(
        file, SaveBesideTarget(m_SaveButtonHoleStyleList, path, written, kHoleListTexts));
}

void Library::SaveButtonHeadStyleList(TSVariantList& list, const QString& path,
                                      std::set<QString>& written)
{
    m_SaveButtonHeadStyleList.clear();
    GetUsingButtonHeadStyleList(m_SaveButtonHeadStyleList);
    ButtonStyleListFile::AppendNameMaps(
        list, SaveBesideTarget(m_SaveButtonHeadStyleList, path, written, kHeadListTexts));
}

void Library::SaveButtonHoleStyleList(TSVariantList& list, const QString& path,
                                      std::set<QString>& written)
{
    m_SaveButtonHoleStyleList.clear();
    GetUsingButtonHoleStyleList(m_SaveButtonHoleStyleList);
    ButtonStyleListFile::AppendNameMaps(
        list, SaveBesideTarget(m_SaveButtonHoleStyleList, path, written, kHoleListTexts));
}

void Library::SaveButtonHeadStyleMapList(TSVariantList& list, std::set<QString>& written)
{
    m_SaveButtonHeadStyleList.clear();
    GetUsingButtonHeadStyleList(m_SaveButtonHeadStyleList);
    for (ButtonHeadStyle* style : m_SaveButtonHeadStyleList) {
        TSVariantMap map;
        style->SaveMap(map, written);
        list.appendVal(TSVariant(std::move(map)));
    }
}

void Library::SaveSelectedButtonHeadStyleList(TSVariantList& list)
{
    m_SaveButtonHeadStyleList.clear();
    GetSelectingButtonHeadStyleList(m_SaveButtonHeadStyleList);
    ButtonStyleListFile::AppendNameMaps(
        list, SaveInCopyFolder(m_SaveButtonHeadStyleList, kHeadListTexts));
}

void Library::SaveSelectedButtonHoleStyleList(TSVariantList& list)
{
    m_SaveButtonHoleStyleList.clear();
    GetSelectingButtonHoleStyleList(m_SaveButtonHoleStyleList);
    ButtonStyleListFile::AppendNameMaps(
        list, SaveInCopyFolder(m_SaveButtonHoleStyleList, kHoleListTexts));
}

void Library::LoadButtonHeadStyleList(FILE* file, const QString& folder, unsigned int version,
                                      ButtonHeadStyleLibrary& out, unsigned int& offset,
                                      bool append)
{
    const std::vector<QString> names = ButtonStyleListFile::ReadNames(file);
    LoadNamedButtonStyles<ButtonHeadStyle>(this, names, false, folder, version,
                                           m_ButtonHeadStyleLibrary, out, offset, append,
                                           kHeadListTexts, &Library::AddButtonHeadStyle);
    if (!names.empty() && GetPatternEditor())
        RenewButtonHeadStyleListWidget();
}

void Library::LoadButtonHoleStyleList(FILE* file, const QString& folder, unsigned int version,
                                      ButtonHoleStyleLibrary& out, unsigned int& offset,
                                      bool append)
{
    const std::vector<QString> names = ButtonStyleListFile::ReadNames(file);
    LoadNamedButtonStyles<ButtonHoleStyle>(this, names, false, folder, version,
                                           m_ButtonHoleStyleLibrary, out, offset, append,
                                           kHoleListTexts, &Library::AddButtonHoleStyle);
    if (!names.empty() && GetPatternEditor())
        RenewButtonHoleStyleListWidget();
}

void Library::LoadButtonHeadStyleList(const TSVariantList& list, const QString& folder,
                                      unsigned int version, ButtonHeadStyleLibrary& out,
                                      unsigned int& offset, bool append)
{
    LoadNamedButtonStyles<ButtonHeadStyle>(this, ButtonStyleListFile::ReadNames(list), true, folder,
                                           version, m_ButtonHeadStyleLibrary, out, offset, append,
                                           kHeadListTexts, &Library::AddButtonHeadStyle);
    if (!list.empty() && GetPatternEditor())
        RenewButtonHeadStyleListWidget();
}

void Library::LoadButtonHoleStyleList(const TSVariantList& list, const QString& folder,
                                      unsigned int version, ButtonHoleStyleLibrary& out,
                                      unsigned int& offset, bool append)
{
    LoadNamedButtonStyles<ButtonHoleStyle>(this, ButtonStyleListFile::ReadNames(list), true, folder,
                                           version, m_ButtonHoleStyleLibrary, out, offset, append,
                                           kHoleListTexts, &Library::AddButtonHoleStyle);
    if (!list.empty() && GetPatternEditor())
        RenewButtonHoleStyleListWidget();
}

namespace {

// Unpacks a map-form style's packed files; the folder they went to, empty when none.
QString UnpackButtonStyleFiles(const QString& stylePath)
{
    QString contentsPath;
    bool madeTemporary = false;
    QString log;
    const bool unpacked =
        GetContentsFilePath(stylePath, ButtonHeadStyle::kFileKind, 0, QStringLiteral("r"),
                            contentsPath, madeTemporary, log);
    QStringList files;
    QString folder;
    if (unpacked) {
        log.clear();
        if (ExtractFromZipFile(contentsPath, files, folder, log, true))
            return folder;
    }
    tsError(QCoreApplication::translate("Library", "Failed to load the Button file. Unzip error.") +
                QStringLiteral(" - %1, log=%2, free disk space=%3")
                    .arg(contentsPath, log, GetStringUnitSpace()),
            QStringLiteral("E12013"), __FILE__, __LINE__);
    return folder;
}

} // namespace

void Library::LoadButtonHeadStyleMapList(const TSVariantList& list, const QString& path,
                                         const QString& folder, unsigned int version,
                                         ButtonHeadStyleLibrary& out, unsigned int& offset,
                                         bool append)
{
    if (append)
        offset = static_cast<unsigned int>(m_ButtonHeadStyleLibrary.size());
    const QString base = QFileInfo(path).baseName();
    for (std::size_t k = 0; k < list.size(); ++k) {
        TSVariantMap map;
        if (!list[k].toMap(map))
            continue;
        const QString stylePath =
            folder + base + QLatin1Char('_') + QString::number(k) + QStringLiteral(".btn");
        const QString extracted = UnpackButtonStyleFiles(stylePath);
        auto* const style = new ButtonHeadStyle(map, version, extracted);
        AddReadButtonStyle<ButtonHeadStyle>(this, style, k, append, m_ButtonHeadStyleLibrary, out,
                                            offset, &Library::AddButtonHeadStyle);
    }
    if (!list.empty() && GetPatternEditor())
        RenewButtonHeadStyleListWidget();
}

} // namespace Tessaline
