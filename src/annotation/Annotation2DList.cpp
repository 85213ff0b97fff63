#include "annotation/Annotation2DList.h"

#include "pattern/Pattern.h"

#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <memory>
#include <vector>

namespace Tessaline {

void Annotation2DList::SavePac(TSVariantList& list) const
{
    for (Annotation2D* memo : *this) {
        if (!memo)
            continue;
        TSVariantMap map;
        memo->SavePac(map);
        list.appendVal(std::move(map));
    }
}

void Annotation2DList::LoadPac(const TSVariantList& list, unsigned int version, Pattern* pattern)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        TSVariantMap map;
        if (!list.getVal(i).toMap(map))
            continue;
        auto memo = std::make_unique<Annotation2D>(pattern);
        memo->LoadPac(map, version);
        if (pattern)
            pattern->AddChild(memo.get());
        push_back(memo.release());
    }
}

void Annotation2DList::DeleteAllSelected()
{
    std::vector<Annotation2D*> taken;
    for (Annotation2D* memo : *this) {
        if (memo && memo->IsSelected())
            taken.push_back(memo);
    }
    // The pattern's owner list keeps the memos for undo.
    for (Annotation2D* memo : taken)
        EraseChild(memo);
}

} // namespace Tessaline
