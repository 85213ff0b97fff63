#include "sewing/SeamLineStitchPairList.h"

#include "core/files/RawFields.h"

#include <cstdint>
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

namespace Tessaline {

void SeamLineStitchPairList::Render(bool drawRegions, bool drawLine)
{
    for (SeamLineStitchPair* pair : *this)
        pair->RenderLine(drawRegions, drawLine);
}

void SeamLineStitchPairList::Save(TSVariantList& list)
{
    for (SeamLineStitchPair* pair : *this) {
        TSVariantMap map;
        pair->Save(map);
        list.appendVal(map);
    }
}

void SeamLineStitchPairList::Load(const TSVariantList& list, unsigned version,
                                  SeamLinePairGroup* group, Transformer* parent,
                                  unsigned patternOffset, const QString& folder)
{
    for (const TSVariant& item : list) {
        TSVariantMap map;
        if (!item.toMap(map))
            continue;
        auto* pair = new SeamLineStitchPair();
        pair->Load(map, version, group, parent, patternOffset, folder);
        push_back(pair);
    }
}

bool SeamLineStitchPairList::Load(FILE* file, unsigned version, SeamLinePair* pair,
                                  SeamLinePairGroup* group, const QString& folder)
{
    int32_t count = 0;
    if (!file || !ReadRawField(file, count) || count < 0)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto* stitchPair = new SeamLineStitchPair();
        if (!stitchPair->Load(file, version, pair, group, folder)) {
            delete stitchPair;
            return false;
        }
        push_back(stitchPair);
    }
    return true;
}

void SeamLineStitchPairList::RefreshTopStitchStyleProperty(bool flag)
{
    for (SeamLineStitchPair* pair : *this)
        if (pair)
            pair->RefreshTopStitchStyleProperty(flag);
}

void SeamLineStitchPairList::RefreshPuckeringProperty(bool flag)
{
    for (SeamLineStitchPair* pair : *this)
        if (pair)
            pair->RefreshPuckeringProperty(flag);
}

void SeamLineStitchPairList::UpdateStitchLineListAndRegion()
{
    for (SeamLineStitchPair* pair : *this)
        if (pair)
            pair->UpdateStitchLineListAndRegion();
}

void SeamLineStitchPairList::SetOverlappedAll(unsigned n)
{
    const unsigned count = unsigned(size());
    for (unsigned i = 0; i < count; ++i) {
        SeamLineStitchPair* pair = (*this)[i];
        if (!pair)
            continue;
        pair->SetOverlapped();
        pair->SetOverlappedStackNumber(int(n + count - i));
    }
}

void SeamLineStitchPairList::UnsetOverlappedAll()
{
    for (SeamLineStitchPair* pair : *this) {
        if (!pair)
            continue;
        pair->UnsetOverlapped();
        pair->SetOverlappedStackNumber(1);
    }
}

void SeamLineStitchPairList::SelectAllStitches()
{
    for (SeamLineStitchPair* pair : *this)
        if (pair)
            pair->ForceSelect();
}

} // namespace Tessaline
