#include "fabric/ColorWay.h"

#include "core/files/RawFields.h"
#include "core/system/Assertion.h"
#include "fabric/ResGarmentData.h"
#include "gui/MainFrameBase.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"

#include <algorithm>

namespace Tessaline {

namespace {

const char* const kColourwayListKey = "listColorway";
const char* const kColourwayCurrentIndexKey = "uiCurrentCoordinationIndex";
constexpr unsigned int kFirstCurrentIndexVersion = 256;

// The host's picture of the 3D window, its icons hidden, as the colourway's snapshot.
void CaptureSnapShot(MainFrameBase& mainFrame, Coordination& coordination)
{
    QImage snapshot = mainFrame.Capture3DWindow(false, true);
    coordination.SetSnapShot(snapshot);
}

} // namespace

void ColorWay::InsertCoordination(unsigned int index, const Coordination& coordination)
{
    tsAssert(index <= size(), __FILE__, __LINE__);
    insert(begin() + std::min<std::size_t>(index, size()), coordination);
    UpdateIndex();
}

void ColorWay::EraseCoordination(unsigned int index)
{
    if (index >= size())
        return;
    erase(begin() + index);
    UpdateIndex();
}

void ColorWay::UpdateIndex()
{
    for (std::size_t i = 0; i < size(); ++i)
        (*this)[i].SetIndex(static_cast<unsigned int>(i));
}

bool ColorWay::Contains(unsigned int id, int& index) const
{
    for (std::size_t i = 0; i < size(); ++i) {
        if (ResGarmentData::IdentityOf(&(*this)[i]) == id) {
            index = static_cast<int>(i);
            return true;
        }
    }
    index = 0;
    return false;
}

void ColorWay::Delete()
{
    for (Coordination& coordination : *this)
        coordination.Delete();
}

void ColorWay::UpdateMainColor()
{
    for (Coordination& coordination : *this)
        coordination.UpdateMainColor();
}

void ColorWay::UpdateCurrentCoordinationSnapShot()
{
    Library* library = Library::GetInstance();
    MainFrameBase* mainFrame = library->GetMainFrameBase();
    const unsigned int current = library->GetCurrentCoordinationIndex();
    if (!mainFrame || current >= size())
        return;
    mainFrame->SetVisible3DIcon(false);
    CaptureSnapShot(*mainFrame, (*this)[current]);
    mainFrame->SetVisible3DIcon(true);
}

void ColorWay::UpdateSnapShot()
{
    Library* library = Library::GetInstance();
    MainFrameBase* mainFrame = library->GetMainFrameBase();
    if (!mainFrame)
        return;
    const unsigned int previous = library->GetCurrentCoordinationIndex();
    mainFrame->SetVisible3DIcon(false);
    for (std::size_t i = 0; i < size(); ++i) {
        library->SetCurrentCoordination(static_cast<unsigned int>(i), false, false);
        CaptureSnapShot(*mainFrame, (*this)[i]);
    }
    library->SetCurrentCoordination(previous, false, false);
    mainFrame->SetVisible3DIcon(true);
}

bool ColorWay::Save(FILE* file)
{
    if (!WriteRawField(file, static_cast<unsigned int>(size())))
        return false;
    for (Coordination& coordination : *this) {
        if (!coordination.Save(file))
            return false;
    }
    return WriteRawField(file, Library::GetInstance()->GetCurrentCoordinationIndex());
}

bool ColorWay::Load(FILE* file, unsigned int version, unsigned int& currentIndex)
{
    unsigned int count = 0;
    if (!ReadRawField(file, count))
        return false;
    for (unsigned int i = 0; i < count; ++i) {
        Coordination coordination{QString(), QImage()};
        if (!coordination.Load(file, version))
            return false;
        coordination.SetIndex(static_cast<unsigned int>(size()));
        push_back(coordination);
    }
    if (version < kFirstCurrentIndexVersion)
        return true;
    unsigned int stored = 0;
    if (!ReadRawField(file, stored))
        return false;
    currentIndex = stored;
    return true;
}

void ColorWay::Save(TSVariantMap& map)
{
    Library* library = Library::GetInstance();
    const unsigned int current = library->GetCurrentCoordinationIndex();
    map.addKeyVal(kColourwayCurrentIndexKey, current);
    TSVariantList list;
    for (Coordination& coordination : *this) {
        TSVariantMap entry;
        coordination.Save(entry);
        list.appendVal(std::move(entry));
    }
    map.addKeyVal(kColourwayListKey, std::move(list));
    library->SetCurrentCoordination(current, false, false);
}

void ColorWay::Load(const TSVariantMap& map, unsigned int version, unsigned int& currentIndex)
{
    Library* library = Library::GetInstance();
    map.toUInt(kColourwayCurrentIndexKey, currentIndex);
    TSVariantList list;
    if (!map.toList(kColourwayListKey, list))
        return;
    for (const TSVariant& value : list) {
        TSVariantMap entry;
        if (!value.toMap(entry))
            continue;
        Coordination coordination{QString(), QImage()};
        if (!empty()) {
            coordination = Library::CreateCoordination();
            coordination.SetIndex(static_cast<unsigned int>(size()));
            library->InsertCoordination(coordination.GetIndex(), coordination);
            library->GetLoadedColorWay().push_back(coordination);
        }
        coordination.SetIndex(static_cast<unsigned int>(size()));
        coordination.Load(entry, version);
        push_back(coordination);
    }
}

} // namespace Tessaline
