#include "core/files/ApplicationBundle.h"
#include "core/system/MessageBox.h"
#include "core/files/PathText.h"
#include "core/files/PresetPath.h"
#include "core/files/PresetPathConstants.h"
#include "core/system/ProductInfo.h"
#include "fabric/Fabric.h"
#include "registry/Library.h"
#include "sewingstyle/MultiStitchProperty.h"
#include "sewingstyle/StitchProperty.h"
#include "sewingstyle/PuckeringProperty.h"
#include "sewingstyle/TopStitchStyleProperty.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QObject>
#include <QtCore/QSettings>
#include <QtCore/QTextStream>
#include <QtGui/QIcon>

#include <algorithm>

namespace {

constexpr char kPathSettings[] = "Path";
constexpr char kSTPFolderKey[] = "stpFilePath";
constexpr char kThreadPresetFile[] = "Preset/Sewing/Thread_Preset.txt";
constexpr char kThreadPresetHeader[] = "[Thread Preset]";
constexpr char kThreadPresetSeparator[] = " | ";
constexpr int kThreadPresetParts = 6;
constexpr char kNoneName[] = "None";

constexpr const char* kSeamAllowanceTypeIcons[] = {
    ":/TessalineDesigner/Resources/Property/SeamType_StartEnd_01.svg",
    ":/TessalineDesigner/Resources/Property/SeamType_StartEnd_02.svg",
    ":/TessalineDesigner/Resources/Property/SeamType_StartEnd_03.svg",
};
constexpr const char* kSeamAllowanceCornerIcons[] = {
    ":/TessalineDesigner/Resources/Property/SeamType_Corner_01.svg",
    ":/TessalineDesigner/Resources/Property/SeamType_Corner_02_01.svg",
    ":/TessalineDesigner/Resources/Property/SeamType_Corner_02_02.svg",
    ":/TessalineDesigner/Resources/Property/SeamType_Corner_04_01.svg",
    ":/TessalineDesigner/Resources/Property/SeamType_Corner_04_02.svg",
    ":/TessalineDesigner/Resources/Property/SeamType_Corner_03.svg",
};

// The folder's own files matching the pattern (case ignored), sorted by name ignoring
// case; sub-folders and hidden files are left out. A missing folder gives none.
QStringList ScanPresetFolder(const QString& folder, const char* pattern)
{
    QDir dir(folder);
    return dir.entryList(QStringList{QLatin1String(pattern)}, QDir::Files,
                         QDir::Name | QDir::IgnoreCase);
}

// One preset line of the thread preset file; false for a line of any other shape.
bool ParseThreadPresetLine(const QString& line, Tessaline::ThreadThicknessPreset& preset)
{
    const QStringList parts = line.split(QLatin1String(kThreadPresetSeparator));
    if (parts.size() != kThreadPresetParts)
        return false;
    // A part that is not a number reads as 0.
    preset.m_Name = parts[0];
    preset.m_ThreadType = parts[1].toInt();
    preset.m_CottonYarnSizeIndex = parts[2].toInt();
    preset.m_PlySizeIndex = parts[3].toInt();
    preset.m_TexIndex = parts[4].toInt();
    preset.m_ThreadThickness = parts[5].toFloat();
    return true;
}

QList<QIcon> MakeIconList(const char* const* paths, std::size_t count)
{
    QList<QIcon> icons;
    for (std::size_t i = 0; i < count; ++i) {
        QIcon icon;
        icon.addFile(QLatin1String(paths[i]), QSize(), QIcon::Normal, QIcon::Off);
        icons.append(icon);
    }
    return icons;
}

} // namespace

namespace Tessaline {

void Library::UpdateStitchPresetLists()
{
    UpdatePSPList();
    UpdatePartialPSPList();
    UpdateSTPList();
    UpdateThreadThicknessPresetList();
    UpdatePTPList();
    UpdateMSTPList();
    UpdateSEWList();
    RefreshSEWListToListWidget();
}

void Library::ClearStitchPresetLists()
{
    for (StitchProperty* preset : m_STPList)
        delete preset;
    m_STPList.clear();
    m_PSPList.clear();
    m_PartialPSPList.clear();
    for (MultiStitchProperty* preset : m_MSTPList)
        delete preset;
    m_MSTPList.clear();
    for (PuckeringProperty* preset : m_PTPList)
        delete preset;
    m_PTPList.clear();
}

void Library::ReleaseSEWList()
{
    // A style that went into the full topstitch library belongs to it; the others are ours.
    for (TopStitchStyleProperty* style : m_SEWList) {
        if (!style)
            continue;
        style->MinusRefer();
        const bool held = m_pTopStitchStyleContainerLibrary &&
                          std::find(m_pTopStitchStyleContainerLibrary->begin(),
                                    m_pTopStitchStyleContainerLibrary->end(),
                                    style) != m_pTopStitchStyleContainerLibrary->end();
        if (!held)
            delete style;
    }
    m_SEWList.clear();
}

QString Library::GetStitchPresetFolderPath()
{
    const QSettings settings(ProductInfo::GetInstance()->getName(), QLatin1String(kPathSettings));
    const QString stored = settings.value(QLatin1String(kSTPFolderKey)).toString();
    if (!stored.isEmpty())
        return stored;
    return GetExecutableFolderPath() + STP_PRESET_PATH;
}

void Library::UpdatePSPList()
{
    const QStringList names =
        ScanPresetFolder(GetPropertyEditorPresetPath(PATH_PRESET_FABRIC), "*.ZFAB");
    for (const QString& name : names) {
        m_PSPFileNameList.append(name);
        m_PSPList.push_back(nullptr);
    }
}

void Library::UpdatePartialPSPList()
{
    const QString folder = GetPropertyEditorPresetPath(PATH_PRESET_PARTIAL_FABRIC);
    for (const QString& name : ScanPresetFolder(folder, "*.ZFAB")) {
        auto fabric = std::make_shared<Fabric>();
        fabric->LoadFile(folder + QLatin1Char('/') + name, true, false, false);
        m_PartialPSPList.push_back(fabric);
    }
}

std::shared_ptr<Fabric> Library::GetPSP(int index)
{
    if (m_PSPFileNameList.isEmpty())
        return nullptr;
    if (index < 0 || index >= m_PSPFileNameList.size())
        index = 0;
    std::shared_ptr<Fabric>& slot = m_PSPList[static_cast<std::size_t>(index)];
    if (!slot) {
        // A file that does not read leaves its fabric in the slot: it is not read again.
        slot = std::make_shared<Fabric>();
        slot->LoadFile(GetPropertyEditorPresetPath(PATH_PRESET_FABRIC) + QLatin1Char('/') +
                           m_PSPFileNameList[index],
                       true, false, false);
    }
    return slot;
}

int Library::GetPartialPSPIndex(const QString& name) const
{
    for (std::size_t i = 0; i < m_PartialPSPList.size(); ++i) {
        if (m_PartialPSPList[i] && m_PartialPSPList[i]->GetPhysicalPropertyName() == name)
            return static_cast<int>(i);
    }
    return -1;
}

void Library::UpdateSTPList()
{
    const QStringList names = ScanPresetFolder(GetStitchPresetFolderPath(), "*.STP");
    m_STPFileNameList.insert(m_STPFileNameList.end(), names.begin(), names.end());
    m_STPList.resize(m_STPList.size() + static_cast<std::size_t>(names.size()), nullptr);
}

void Library::UpdateThreadThicknessPresetList()
{
    QFile file(GetExecutableFolderPath() + QLatin1String(kThreadPresetFile));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ShowMessageBox(file.errorString(), QSize(-1, -1));
        return;
    }
    QTextStream stream(&file);
    bool headerSeen = false;
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        if (line.contains(QLatin1String(kThreadPresetHeader))) {
            headerSeen = true;
            continue;
        }
        ThreadThicknessPreset preset;
        if (headerSeen && ParseThreadPresetLine(line, preset))
            m_ThreadThicknessPresetList.push_back(preset);
    }
    file.close();
}

void Library::UpdatePTPList()
{
    const QString folder = GetPropertyEditorPresetPath(PATH_PRESET_PUCKERING);
    for (const QString& name : ScanPresetFolder(folder, "*.PTP")) {
        auto* preset = new PuckeringProperty();
        if (!preset->LoadFile(folder + name)) {
            delete preset;
            continue;
        }
        AddPTPList(preset);
        if (std::find(m_PTPList.begin(), m_PTPList.end(), preset) == m_PTPList.end())
            delete preset;
    }
    if (!m_PTPList.empty())
        return;
    ShowMessageBox(QObject::tr("No Puckering Preset files (PTP)."), QSize(-1, -1));
    AddPTPList(new PuckeringProperty());
}

void Library::UpdateMSTPList()
{
    const QStringList names =
        ScanPresetFolder(GetPropertyEditorPresetPath(PATH_PRESET_MULTI_STITCH), "*.MSTP");
    // The stitch materials of the built-in preset come with the multi-stitch settings.
    auto* none = new MultiStitchProperty();
    none->SetMultiStitchPresetName(QObject::tr(kNoneName));
    m_MSTPList.push_back(none);
    m_MSTPFileNameList.push_back(QLatin1String(kNoneName));
    m_MSTPFileNameList.insert(m_MSTPFileNameList.end(), names.begin(), names.end());
    m_MSTPList.resize(m_MSTPList.size() + static_cast<std::size_t>(names.size()), nullptr);
}

void Library::UpdateSEWList()
{
    const QString folder = GetPropertyEditorPresetPath(PATH_PRESET_MULTI_STITCH);
    for (const QString& name : ScanPresetFolder(folder, "*.SEW")) {
        auto* style = new TopStitchStyleProperty();
        if (!style->LoadFile(folder + name)) {
            // The files after an unreadable one are not read.
            delete style;
            return;
        }
        AddTSSPList(style);
        if (std::find(m_SEWList.begin(), m_SEWList.end(), style) == m_SEWList.end())
            delete style;
    }
}

void Library::RefreshSEWListToListWidget()
{
    for (TopStitchStyleProperty* style : m_SEWList) {
        if (!style)
            continue;
        ElementPointerLibrary<TopStitchStyleProperty>* container =
            m_pTopStitchStyleContainerLibrary.get();
        if (container && container->GetSameValueElement(style) == container->kNotFound)
            container->push_back(style);
        const std::uint32_t same = m_CurrentTopStitchStyleList.GetSameValueElement(style);
        if (same != m_CurrentTopStitchStyleList.kNotFound) {
            m_CurrentTopStitchStyleList[same]->ShowOnListWidget();
        } else {
            style->ShowOnListWidget();
            m_CurrentTopStitchStyleList.push_back(style);
        }
    }
}

int Library::GetPSPIndex(const QString& name) const
{
    for (int i = 0; i < m_PSPFileNameList.size(); ++i) {
        if (GetFilePathWithOutFileExtension(m_PSPFileNameList[i]) == name)
            return i;
    }
    return -1;
}

int Library::GetSTPIndex(const QString& fileName) const
{
    const auto found = std::find(m_STPFileNameList.begin(), m_STPFileNameList.end(), fileName);
    return found == m_STPFileNameList.end() ? -1 : int(found - m_STPFileNameList.begin());
}

PuckeringProperty* Library::GetPTP(int index) const
{
    if (index < 0 || index >= int(m_PTPList.size()))
        return nullptr;
    return m_PTPList[std::size_t(index)];
}

void Library::AddTSSPList(TopStitchStyleProperty* style)
{
    if (!style)
        return;
    for (const TopStitchStyleProperty* listed : m_SEWList) {
        if (listed && *listed == *style)
            return;
    }
    m_SEWList.push_back(style);
    style->PlusRefer();
}

void Library::AddPTPList(PuckeringProperty* preset)
{
    if (!preset)
        return;
    for (const PuckeringProperty* listed : m_PTPList) {
        if (listed && *listed == *preset)
            return;
    }
    m_PTPList.push_back(preset);
}

QList<QIcon> Library::GetOuterSeamAllowanceTypeIconList() const
{
    return MakeIconList(kSeamAllowanceTypeIcons, std::size(kSeamAllowanceTypeIcons));
}

QList<QIcon> Library::GetOuterSeamAllowanceCornerTypeIconList() const
{
    return MakeIconList(kSeamAllowanceCornerIcons, std::size(kSeamAllowanceCornerIcons));
}

} // namespace Tessaline
