// The registry's arrangement pans and points: adding, removing, finding and pairing them,
// and their list files.

#include "avatar/Arrangement.h"
#include "avatar/Avatar.h"
#include "avatar/Pan.h"
#include "core/containers/GzipFile.h"
#include "core/system/MessageBox.h"
#include "core/files/TemporaryFolder.h"
#include "fileformat/TSFile.h"
#include "registry/Library.h"
#include "scene/LinkedPrimitive.h"
#include "scene/SymmetryPairVector.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QObject>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace Tessaline {

namespace {

constexpr unsigned int kPanKind = 11;
constexpr unsigned int kArrangementKind = 10;
constexpr std::uint32_t kPanVersion = 3;
constexpr std::uint32_t kArrangementVersion = 1000;
constexpr char kNullFile[] = "NULL";

bool PutU32(FILE* file, std::uint32_t value)
{
    return std::fwrite(&value, sizeof value, 1, file) == 1;
}

bool GetU32(FILE* file, std::uint32_t& value)
{
    return std::fread(&value, sizeof value, 1, file) == 1;
}

// Writes version, count and one record per item into a new streamed container, which
// replaces the file only when every record was written; else the old file stays.
template <typename T>
bool SaveList(const QString& path, unsigned int kind, std::uint32_t version,
              const ElementVector<T*>& items)
{
    TSFile container(path, TSFILE_USING_FILEPOINTER, kind, QStringLiteral("w"));
    FILE* file = nullptr;
    if (!container.GetFilePointer(&file))
        return false;
    bool ok = PutU32(file, version) && PutU32(file, std::uint32_t(items.size()));
    for (T* item : items)
        ok = ok && item && item->Save(file);
    // Without SaveFile the container abandons the write when it goes.
    return ok && container.SaveFile(file);
}

// The file of a list: the container's content, or an older file without container
// (gzip-compressed or not) opened whole. Closes what it opened.
class ListFile {
  public:
    ListFile(const QString& path, unsigned int kind)
        : m_Container(
              std::make_unique<TSFile>(path, TSFILE_USING_FILEPOINTER, kind, QStringLiteral("r")))
    {
        if (m_Container->HasHeader()) {
            if (!m_Container->GetFilePointer(&m_File))
                m_File = nullptr;
            return;
        }
        m_Container.reset();
        // An inflated copy goes only into a fresh folder of this process's own, never
        // beside the user's file.
        m_TemporaryFolder = GetUniqueTemporaryFolder();
        const QString inflated =
            m_TemporaryFolder.isEmpty()
                ? QString()
                : m_TemporaryFolder + QFileInfo(path).fileName() + QLatin1String(".tmp");
        bool compressed = false;
        m_File = DecompressFile(path, inflated, compressed);
        m_bOwnsFile = m_File != nullptr;
    }
    ~ListFile()
    {
        if (m_bOwnsFile)
            std::fclose(m_File);
        if (!m_TemporaryFolder.isEmpty())
            QDir(m_TemporaryFolder).removeRecursively();
    }
    ListFile(const ListFile&) = delete;
    ListFile& operator=(const ListFile&) = delete;

    FILE* Get() const { return m_File; }
    bool IsContainer() const { return m_Container != nullptr; }

  private:
    std::unique_ptr<TSFile> m_Container;
    FILE* m_File = nullptr;
    bool m_bOwnsFile = false;
    QString m_TemporaryFolder;
};

// The header of an older pan file: "Tesaline Pan File Format <version>", then the count
// between separators (a line break in version 1, "|^^|" after).
bool ReadTextPanHeader(FILE* file, std::uint32_t& version, std::uint32_t& count)
{
    unsigned int v = 0, n = 0;
    if (std::fscanf(file, "Tesaline Pan File Format %u", &v) != 1)
        return false;
    const int read = v == 1 ? std::fscanf(file, " %u", &n) : std::fscanf(file, " |^^| %u |^^|", &n);
    if (read != 1)
        return false;
    version = v;
    count = n;
    return true;
}

// Moves the replaced items into the previous list, which then owns them (the items
// replaced one load earlier are deleted first), and makes the loaded items current. The
// registry made the loaded items, so the current list owns them until they are replaced.
template <typename T>
void ReplaceItems(ElementVector<T*>& current, ElementVector<T*>& previous,
                  ElementVector<T*>& loaded)
{
    previous.DeleteAll(previous.OwnsElements());
    previous.assign(current.begin(), current.end());
    previous.SetOwnsElements(true);
    current.SetOwnsElements(false);
    current.assign(loaded.begin(), loaded.end());
    current.SetOwnsElements(true);
    loaded.clear();
}

// Reads count items, reporting progress from 5 to 100; all or nothing.
template <typename T, typename Read>
bool ReadItems(std::uint32_t count, const QString& progressText, ElementVector<T*>& out, Read read)
{
    for (std::uint32_t i = 0; i < count; ++i) {
        auto item = std::make_unique<T>();
        if (!read(*item)) {
            out.DeleteAll(true);
            return false;
        }
        out.push_back(item.release());
        Library::GetInstance()->SetProgress(progressText,
                                            int(float(i) / float(count) * 95.0f + 5.0f));
    }
    return true;
}

template <typename T> void RemoveFrom(ElementVector<T*>& list, const std::vector<Element*>& items)
{
    const std::size_t count = std::min(items.size(), list.size());
    for (std::size_t i = 0; i < count; ++i) {
        auto* item = dynamic_cast<T*>(items[i]);
        list.erase(std::remove(list.begin(), list.end(), item), list.end());
    }
}

template <typename T> void AppendSelected(const ElementVector<T*>& list, std::vector<Element*>& out)
{
    for (T* item : list) {
        if (item && item->IsSelected())
            out.push_back(item);
    }
}

bool Contains(const QString& name, const char* mark)
{
    return name.contains(QLatin1String(mark), Qt::CaseInsensitive);
}

} // namespace

void Library::AddPan(Pan* pan)
{
    ClearSelection();
    m_PanList.push_back(pan);
    if (pan)
        pan->Select();
    m_pAvatar->ShowArrangementVolume(true);
}

void Library::AddArrangement(Arrangement* point)
{
    ClearSelection();
    m_ArrangementList.push_back(point);
    if (point)
        point->Select();
    m_pAvatar->ShowArrangementPoint(true);
}

void Library::DeletePan(const std::vector<Element*>& pans)
{
    RemoveFrom(m_PanList, pans);
    m_pAvatar->ShowArrangementVolume(true);
}

void Library::DeleteArrangement(const std::vector<Element*>& points)
{
    // Recording the removal for undo needs the pattern editor's undo stack, which the
    // registry cannot reach yet.
    const std::size_t count = std::min(points.size(), m_ArrangementList.size());
    for (std::size_t i = 0; i < count; ++i) {
        auto* point = dynamic_cast<Arrangement*>(points[i]);
        if (!point)
            continue;
        if (LinkedPrimitive::GetSymmetry(point, false)) {
            SymmetryPairVector removed;
            point->UnlinkSymmetry(removed);
        }
        m_ArrangementList.erase(
            std::remove(m_ArrangementList.begin(), m_ArrangementList.end(), point),
            m_ArrangementList.end());
    }
    m_pAvatar->ShowArrangementPoint(true);
}

void Library::GetSelectedPanList(std::vector<Element*>& out)
{
    AppendSelected(m_PanList, out);
}

void Library::GetSelectedArrangementList(std::vector<Element*>& out)
{
    AppendSelected(m_ArrangementList, out);
}

void Library::SetArrangementMouseOver(bool over)
{
    for (Arrangement* point : m_ArrangementList) {
        if (point)
            point->SetMouseOver(over);
    }
}

Pan* Library::FindPan(const QString& name) const
{
    const auto found = std::find_if(m_PanList.begin(), m_PanList.end(), [&name](Pan* pan) {
        return pan && pan->GetName().compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == m_PanList.end() ? nullptr : *found;
}

void Library::SetSymmetricArrangementPan()
{
    for (std::size_t i = 0; i < m_PanList.size(); ++i) {
        Pan* pan = m_PanList[i];
        if (!pan || LinkedPrimitive::GetSymmetry(pan, false))
            continue;
        const QString name = pan->GetName();
        const bool right = Contains(name, "_R");
        if (!right && !Contains(name, "_L"))
            continue;
        const QString base = name.left(name.size() - 2);
        for (std::size_t j = i + 1; j < m_PanList.size(); ++j) {
            Pan* other = m_PanList[j];
            if (!other || !other->GetName().contains(base, Qt::CaseInsensitive) ||
                !Contains(other->GetName(), right ? "_L" : "_R"))
                continue;
            pan->LinkSymmetry(other);
            (right ? pan : other)->SetMirrored(true);
        }
    }
}

void Library::SetSymmetricArrangementPoint()
{
    for (std::size_t i = 0; i < m_ArrangementList.size(); ++i) {
        Arrangement* point = m_ArrangementList[i];
        if (!point)
            continue;
        for (std::size_t j = i + 1; j < m_ArrangementList.size(); ++j) {
            Arrangement* other = m_ArrangementList[j];
            if (other && !LinkedPrimitive::GetSymmetry(other, false) &&
                Arrangement::IsSymmetricPointByName(*point, *other)) {
                point->LinkSymmetry(other);
                break;
            }
        }
    }
}

bool Library::SavePanList(const QString& path)
{
    if (!SaveList(path, kPanKind, kPanVersion, m_PanList))
        return false;
    m_CurrentPanFileInfo.setFile(path);
    return true;
}

bool Library::SaveArrangementList(const QString& path)
{
    if (!SaveList(path, kArrangementKind, kArrangementVersion, m_ArrangementList))
        return false;
    m_CurrentArrangementFileInfo.setFile(path);
    return true;
}

bool Library::LoadPanList(const QString& path)
{
    const QString progressText = QObject::tr("Load Arrangement Bounding Volume");
    SetProgress(progressText, 5);
    ListFile list(path, kPanKind);
    FILE* file = list.Get();
    std::uint32_t version = 0, count = 0;
    const bool header = file && (list.IsContainer() ? GetU32(file, version) && GetU32(file, count)
                                                    : ReadTextPanHeader(file, version, count));
    if (!header)
        return false;
    if (version > kPanVersion) {
        ShowMessageBox(QObject::tr("Failed to load. The file was created in a higher version."),
                       QSize(-1, -1));
        return false;
    }
    // The avatar's joints cannot be asked yet: each pan keeps the placement it was saved
    // with.
    const Pan::JointMap joints;
    ElementVector<Pan*> loaded(false);
    if (!ReadItems<Pan>(count, progressText, loaded,
                        [&](Pan& pan) { return pan.Load(file, version, joints); }))
        return false;
    ReplaceItems(m_PanList, m_PreviousPanList, loaded);
    // The new pans take the visibility the old ones had.
    m_pAvatar->ShowArrangementVolume(m_pAvatar->IsShowArrangementVolume());
    m_CurrentPanFileInfo.setFile(path);
    SetSymmetricArrangementPan();
    return true;
}

bool Library::LoadArrangementList(const QString& path)
{
    const QString progressText = QObject::tr("Load Arrangement Point");
    SetProgress(progressText, 5);
    ListFile list(path, kArrangementKind);
    FILE* file = list.Get();
    if (!file)
        return false;
    std::uint32_t version = 0, count = 0;
    if (!GetU32(file, version)) {
        ShowMessageBox(QObject::tr("Failed to load. Corrupted file."), QSize(-1, -1));
        return false;
    }
    if (version > kArrangementVersion) {
        ShowMessageBox(QObject::tr("Failed to load the Arrangement file. The file was created in "
                                   "a higher version."),
                       QSize(-1, -1));
        return false;
    }
    ElementVector<Arrangement*> loaded(false);
    if (!GetU32(file, count) ||
        !ReadItems<Arrangement>(count, progressText, loaded,
                                [&](Arrangement& point) { return point.Load(file, version); }))
        return false;
    ReplaceItems(m_ArrangementList, m_PreviousArrangementList, loaded);
    m_pAvatar->ShowArrangementPoint(m_pAvatar->IsShowArrangementPoint());
    m_CurrentArrangementFileInfo.setFile(path);
    SetSymmetricArrangementPoint();
    return true;
}

void Library::InitCurrentPanFileInfo()
{
    m_CurrentPanFileInfo.setFile(QLatin1String(kNullFile));
}

void Library::InitCurrentArrangementFileInfo()
{
    m_CurrentArrangementFileInfo.setFile(QLatin1String(kNullFile));
}

void Library::InitCurrentFileRecords()
{
    InitCurrentPanFileInfo();
    InitCurrentArrangementFileInfo();
    for (TSFileInfo* record :
         {&m_CurrentProjectFileInfo, &m_CurrentGarmentFileInfo, &m_CurrentAvatarFileInfo,
          &m_CurrentAvatarSizeFileInfo, &m_CurrentPoseFileInfo, &m_CurrentMeasureFileInfo,
          &m_CurrentTapeFileInfo, &m_CurrentAnimationFileInfo, &m_CurrentTextureFileInfo})
        record->setFile(QLatin1String(kNullFile));
}

} // namespace Tessaline
