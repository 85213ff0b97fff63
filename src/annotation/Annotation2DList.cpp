#include "annotation/Annotation2DList.h"

#include "pattern/Pattern.h"

#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <memory>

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

} // namespace Tessaline
