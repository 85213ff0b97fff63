#include "fabric/ColorWay.h"

#include "core/system/Assertion.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"

#include <algorithm>

namespace Tessaline {

namespace {

const char* const kListKey = "listColorway";
const char* const kCurrentIndexKey = "uiCurrentCoordinationIndex";
const char* const kColorwayNameKey = "qsName";
const char* const kMainColorKey = "v4MainColor";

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

void ColorWay::Delete()
{
    for (Coordination& coordination : *this)
        coordination.Delete();
}

void ColorWay::Save(TSVariantMap& map, unsigned int currentIndex) const
{
    TSVariantList list;
    for (const Coordination& coordination : *this) {
        TSVariantMap entry;
        entry.addKeyVal(kColorwayNameKey, coordination.GetName().toStdString());
        entry.addKeyVal(kMainColorKey, coordination.m_MainColor);
        list.appendVal(std::move(entry));
    }
    map.addKeyVal(kListKey, std::move(list));
    map.addKeyVal(kCurrentIndexKey, currentIndex);
}

void ColorWay::Load(const TSVariantMap& map, unsigned int, unsigned int& currentIndex)
{
    Library* library = Library::GetInstance();
    clear();
    TSVariantList list;
    map.toList(kListKey, list);
    for (const TSVariant& value : list) {
        TSVariantMap entry;
        if (!value.toMap(entry))
            continue;
        Coordination coordination{QString(), QImage()};
        coordination.SetIndex(static_cast<unsigned int>(size()));
        if (!empty()) {
            coordination = Library::CreateCoordination();
            coordination.SetIndex(static_cast<unsigned int>(size()));
            library->InsertCoordination(coordination.GetIndex(), coordination);
            library->GetLoadedColorWay().push_back(coordination);
        }
        std::string name;
        entry.toString(kColorwayNameKey, name);
        coordination.SetName(QString::fromStdString(name));
        entry.toVec4(kMainColorKey, coordination.m_MainColor);
        push_back(coordination);
    }
    if (empty()) {
        Coordination first(QString::fromLatin1(Library::kDefaultCoordinationName), QImage());
        first.SetIndex(0);
        push_back(first);
    }
    unsigned int stored = 0;
    map.toUInt(kCurrentIndexKey, stored);
    currentIndex = stored < size() ? stored : 0;
}

} // namespace Tessaline
