// What the garment's list of sewings writes and reads: the garment record with the twin
// positions, the pattern-block record and the legacy sequential record.
#include "sewing/SeamLinePairGroupList.h"

#include "core/files/RawFields.h"
#include "core/system/Assertion.h"
#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"
#include "scene/SymmetryPairVector.h"

#include <cstdint>

namespace Tessaline {

namespace {

constexpr const char* kGroupListRecordFile = "sewing/SeamLinePairGroupListRecord.cpp";
// The first version of the legacy garment file whose sewings this reader knows.
constexpr unsigned kFirstLegacyVersion = 276;

// The list position of each group's twin, -1 when it has none or, unless anywhere, when the
// twin is not in the list.
TSVariantArray TwinPositions(SeamLinePairGroupList& list, bool anywhere)
{
    TSVariantArray positions(TSVariant::Type::Int);
    for (SeamLinePairGroup* group : list) {
        SeamLinePairGroup* twin = group ? group->GetSymmetricGroup() : nullptr;
        const bool listed = twin && (anywhere || list.IsSeamLinePairGroupExist(twin));
        positions.appendVal(int32_t(listed ? int32_t(twin->GetIndex()) : -1));
    }
    return positions;
}

void SaveGroups(SeamLinePairGroupList& list, TSVariantMap& map, bool garment, bool anywhere)
{
    TSVariantList groups;
    for (SeamLinePairGroup* group : list) {
        TSVariantMap entry;
        if (garment)
            group->SavePac(entry);
        else
            group->SavePac_PB(entry);
        groups.appendVal(entry);
    }
    list.UpdateIndex();
    map.addKeyVal("listSeamLinePairGroup", groups);
    map.addKeyVal("arrSelfIndex", TwinPositions(list, anywhere));
}

} // namespace

void SeamLinePairGroupList::SavePac(TSVariantMap& map)
{
    SaveGroups(*this, map, true, false);
}

void SeamLinePairGroupList::SavePac_PB(TSVariantMap& map)
{
    SaveGroups(*this, map, false, true);
}

void SeamLinePairGroupList::AdoptLoadedGroup(SeamLinePairGroup* group)
{
    group->RefreshSeamAllowance();
    push_back(group);
    Library::GetInstance()->AddSeamLinePairGroup(group);
    group->PlusRefer();
}

void SeamLinePairGroupList::LoadPac(const TSVariantMap& map, unsigned version, Transformer* parent,
                                    unsigned patternOffset, unsigned groupOffset, unsigned wingBase,
                                    const QString& folder, bool append, bool& symmetryBroken)
{
    symmetryBroken = false;
    TSVariantList groups;
    if (!map.toList("listSeamLinePairGroup", groups))
        return;
    Library* library = Library::GetInstance();
    library->ResetInvalidThickLineTypeCount();
    for (const TSVariant& item : groups) {
        TSVariantMap entry;
        if (!item.toMap(entry))
            continue;
        auto* group = new SeamLinePairGroup();
        group->LoadPac(entry, version, parent, patternOffset, groupOffset, wingBase, folder,
                       append);
        AdoptLoadedGroup(group);
    }
    if (library->GetInvalidThickLIneTypeCount() > 0) {
        tsError(QStringLiteral("Invalid Thick Line Type were detected and fixed. (%1)")
                    .arg(library->GetInvalidThickLIneTypeCount()),
                QStringLiteral("W14014"), kGroupListRecordFile, __LINE__);
        library->ResetInvalidThickLineTypeCount();
    }
    CheckAndFixSPLGColor();
    SetSyncSpring(true);
    TSVariantArray twins;
    if (!map.toArray("arrSelfIndex", twins))
        return;
    const size_t base = append ? groupOffset : 0;
    const size_t count = groups.size();
    for (size_t i = base; i < base + count && i - base < twins.size(); ++i) {
        int32_t t = -1;
        if (!twins.toInt(i - base, t) || t < 0)
            continue;
        const size_t position = size_t(t) + (append ? groupOffset : 0);
        if (size_t(t) >= size() || position >= size() || i >= size()) {
            symmetryBroken = true;
            return;
        }
        SeamLinePairGroup* twin = (*this)[position];
        SeamLinePairGroup* group = (*this)[i];
        tsAssert(twin && group, kGroupListRecordFile, __LINE__);
        twin->LinkSymmetry(group);
        if (!group->IsSymmetricInfoCorrect()) {
            symmetryBroken = true;
            SymmetryPairVector removed;
            twin->UnlinkSymmetry(removed);
            return;
        }
    }
}

bool SeamLinePairGroupList::LoadPac(FILE* file, unsigned version, Transformer* parent,
                                    unsigned patternOffset, unsigned groupOffset, unsigned wingBase,
                                    const QString& folder, bool append)
{
    tsAssert(version >= kFirstLegacyVersion, kGroupListRecordFile, __LINE__);
    int32_t count = 0;
    if (!file || !ReadRawField(file, count) || count < 0)
        return false;
    const size_t first = size();
    for (int32_t i = 0; i < count; ++i) {
        auto* group = new SeamLinePairGroup();
        if (!group->LoadPac(file, version, parent, patternOffset, groupOffset, wingBase, folder,
                            append)) {
            delete group;
            return false;
        }
        SeamLinePairGroupList added(false);
        AddSeamLineGroup(group, added, false);
    }
    CheckAndFixSPLGColor();
    SetSyncSpring(true);
    for (int32_t i = 0; i < count; ++i) {
        int32_t t = -1;
        if (!ReadRawField(file, t))
            return false;
        if (t < 0)
            continue;
        const size_t position = size_t(t) + (append ? groupOffset : 0);
        const size_t current = first + size_t(i);
        if (position >= size() || current >= size())
            return false;
        (*this)[position]->LinkSymmetry((*this)[current]);
    }
    return true;
}

} // namespace Tessaline
