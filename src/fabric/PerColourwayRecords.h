#pragma once
// Writing, comparing and reading per-colourway lists. Reading a stored list into a document with
// its own colourway count: with fewer stored entries than colourways, the missing ones become deep
// copies of the first entry made (a stored element that is no map gives a fresh entry); otherwise
// every stored map makes an entry and those beyond the colourway count are dropped.

#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <memory>
#include <vector>

namespace Tessaline {

// read(Entry&, const TSVariantMap&) fills an entry from its map; copyFirst(Entry& target,
// const Entry& first) makes target a deep copy of the first entry.
template <typename Entry, typename Read, typename CopyFirst>
std::vector<std::shared_ptr<Entry>> ReadPerColourwayEntries(const TSVariantList& stored,
                                                            unsigned int colourways, Read read,
                                                            CopyFirst copyFirst)
{
    std::vector<std::shared_ptr<Entry>> entries;
    if (stored.size() < colourways) {
        for (unsigned int i = 0; i < colourways; ++i) {
            auto entry = std::make_shared<Entry>();
            TSVariantMap map;
            if (i < stored.size()) {
                if (stored[i].toMap(map))
                    read(*entry, map);
            } else if (!entries.empty()) {
                copyFirst(*entry, *entries.front());
            }
            entries.push_back(std::move(entry));
        }
        return entries;
    }
    for (const TSVariant& value : stored) {
        TSVariantMap map;
        if (!value.toMap(map))
            continue;
        auto entry = std::make_shared<Entry>();
        read(*entry, map);
        if (entries.size() < colourways)
            entries.push_back(std::move(entry));
    }
    return entries;
}

// The stored form of a per-colourway list: one map per entry, each written by its Save.
template <typename Entry>
TSVariantList WritePerColourwayEntries(const std::vector<std::shared_ptr<Entry>>& entries)
{
    TSVariantList list;
    for (const auto& entry : entries) {
        TSVariantMap map;
        entry->Save(map);
        list.appendVal(std::move(map));
    }
    return list;
}

// Lists of one length whose entries are pairwise IsEqual.
template <typename Entry>
bool ArePerColourwayEntriesEqual(const std::vector<std::shared_ptr<Entry>>& a,
                                 const std::vector<std::shared_ptr<Entry>>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!a[i]->IsEqual(b[i].get()))
            return false;
    }
    return true;
}

} // namespace Tessaline
