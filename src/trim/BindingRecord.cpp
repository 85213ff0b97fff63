// The record of a binding in the garment record: the items are written by reference to the
// strips, patterns, inner shapes and sewings that the garment record holds elsewhere.
#include "trim/Binding.h"

#include "core/text/StringIO.h"
#include "editor/PatternEditor.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "sewing/SeamLinePairGroup.h"
#include "trim/BindingItem.h"
#include "trim/BindingPattern.h"
#include "trim/BindingShape2D.h"

#include <algorithm>
#include <string_view>

namespace Tessaline {

namespace {

// A list value of one map per value, each holding the value under key.
template <typename Value>
TSVariant ListOfSingleKeyMaps(const std::vector<Value>& values, const char* key)
{
    TSVariantList list;
    list.reserve(values.size());
    for (const Value& value : values) {
        TSVariantMap map;
        map.addKeyVal(key, value);
        list.appendVal(TSVariant(std::move(map)));
    }
    return TSVariant(std::move(list));
}

// The values under key of the record's list of single-key maps under list; false when the
// list is absent or an entry does not hold the key with a value of the type.
template <typename Value>
bool SingleKeyValues(const TSVariantMap& map, const char* list, const char* key,
                     bool (TSVariantMap::*read)(std::string_view, Value&) const,
                     std::vector<Value>& values)
{
    values.clear();
    TSVariantList entries;
    if (!map.toList(list, entries))
        return false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        TSVariantMap entry;
        Value value{};
        if (!entries[i].toMap(entry) || !(entry.*read)(key, value))
            return false;
        values.push_back(value);
    }
    return true;
}

// The element at base + index of the list when it is of the kind; null otherwise.
template <typename Kind, typename List>
Kind* ElementAt(const List& list, uint32_t index, unsigned base)
{
    const uint64_t place = uint64_t(index) + base;
    return place < list.size() ? dynamic_cast<Kind*>(list[std::size_t(place)]) : nullptr;
}

// What one item of a record refers to, resolved before any item is made.
struct ResolvedBindingItem {
    ThickParametricLine* line = nullptr;
    BindingPattern* strip = nullptr;
    Pattern* connected = nullptr;
    BindingShape2D* shape = nullptr;
    SeamLinePairGroupList sewings{false};
};

} // namespace

int32_t Binding::GetLinePosition(const ThickParametricLine* line) const
{
    if (line)
        for (unsigned i = 0; i < Size(); ++i)
            if (GetConstParamLine(i) == line)
                return int32_t(i);
    return -1;
}

void Binding::Save(TSVariantMap& map, bool updateIndices)
{
    ParametricLineGroupElement::Save(map, updateIndices);
    if (updateIndices && Library::HasInstance())
        if (PatternEditor* editor = Library::GetInstance()->GetPatternEditor()) {
            editor->patternList.UpdateIndex();
            editor->seamLinePairGroupList.UpdateIndex();
        }

    std::vector<bool> updated;
    std::vector<int32_t> previous, next;
    std::vector<uint32_t> strips, connected, shapes;
    TSVariantList sewings;
    for (BindingItem* item : m_BindingItems) {
        updated.push_back(item->IsUpdated());
        previous.push_back(GetLinePosition(item->GetPrevLinkedLine()));
        next.push_back(GetLinePosition(item->GetNextLinkedLine()));
        if (BindingPattern* strip = item->GetBindingPattern()) {
            strips.push_back(strip->GetListIndex());
            if (Pattern* pattern = item->GetConnectedPattern())
                connected.push_back(pattern->GetListIndex());
        }
        if (BindingShape2D* shape = item->GetBindingShape())
            shapes.push_back(shape->GetShapeIndex());
        std::vector<uint32_t> groups;
        for (SeamLinePairGroup* group : item->GetSeamLinePairGroup())
            if (group)
                groups.push_back(group->GetIndex());
        if (!groups.empty())
            sewings.appendVal(ListOfSingleKeyMaps(groups, "uiBindingSLPGroupSelfIndex"));
    }
    map.addKeyVal("listBindingItemUpdated", ListOfSingleKeyMaps(updated, "bBindingItemUpdated"));
    map.addKeyVal("listBindingItemPrevLinked",
                  ListOfSingleKeyMaps(previous, "iBindingPrevLinkedIndex"));
    map.addKeyVal("listBindingItemNextLinked",
                  ListOfSingleKeyMaps(next, "iBindingNextLinkedIndex"));
    map.addKeyVal("listBindingPatternSelfIndex",
                  ListOfSingleKeyMaps(strips, "uiBindingPatternSelfIndex"));
    map.addKeyVal("listBindingConnectedPatternSelfIndex",
                  ListOfSingleKeyMaps(connected, "uiBindingConnectedPatternSelfIndex"));
    map.addKeyVal("listBindingShapeSelfIndex",
                  ListOfSingleKeyMaps(shapes, "uiBindingShapeSelfIndex"));
    map.addKeyVal("listBindingSLPGroupSelfIndex", TSVariant(std::move(sewings)));

    WriteString(map, "qsBindingName", GetName());
    map.addKeyVal("fBindingResolution", m_Resolution);
    map.addKeyVal("fBindingDiameter", m_Width);
    map.addKeyVal("bBindingArrangement", m_bArrangement);
    map.addKeyVal("bBindingTurned", m_bTurned);
    map.addKeyVal("iBindingFoldStrength", m_FoldStrength);
    map.addKeyVal("iBindingFoldAngle", m_FoldAngle);
    map.addKeyVal("bBindingOnTopLineStitch", m_bOnTopLineStitch);
    map.addKeyVal("bBindingOnBottomLineStitch", m_bOnBottomLineStitch);
    map.addKeyVal("bBindingExtend", m_bExtend);
    map.addKeyVal("fBindingCollisionThickness", m_CollisionThickness);
    map.addKeyVal("fBindingPatternLineLength", m_PatternLineLength);
    map.addKeyVal("fBindingPatternLineRatio", m_PatternLineRatio);
    map.addKeyVal("bResetBindingPatternLineRatio", m_bResetPatternLineRatio);
}

bool Binding::Load(const TSVariantMap& map, unsigned int version, Transformer* editor,
                   unsigned int patternBase, unsigned int seamGroupBase)
{
    auto* const patternEditor = dynamic_cast<PatternEditor*>(editor);
    if (!patternEditor || !m_BindingItems.empty())
        return false;
    PatternList& patterns = patternEditor->patternList;
    SeamLinePairGroupList& garmentSewings = patternEditor->seamLinePairGroupList;
    patterns.UpdateIndex();
    garmentSewings.UpdateIndex();
    if (!LoadPath(map, version, *patternEditor, patternBase, seamGroupBase))
        return false;

    const std::size_t count = Size();
    std::vector<uint32_t> strips, connected, shapes;
    if (!SingleKeyValues(map, "listBindingPatternSelfIndex", "uiBindingPatternSelfIndex",
                         &TSVariantMap::toUInt, strips) ||
        !SingleKeyValues(map, "listBindingConnectedPatternSelfIndex",
                         "uiBindingConnectedPatternSelfIndex", &TSVariantMap::toUInt, connected) ||
        !SingleKeyValues(map, "listBindingShapeSelfIndex", "uiBindingShapeSelfIndex",
                         &TSVariantMap::toUInt, shapes) ||
        strips.size() != count || connected.size() != count || shapes.size() != count)
        return false;
    std::vector<bool> updated;
    std::vector<int32_t> previous, next;
    {
        std::vector<bool> flags;
        TSVariantList entries;
        if (map.toList("listBindingItemUpdated", entries) && entries.size() == count)
            for (std::size_t i = 0; i < entries.size(); ++i) {
                TSVariantMap entry;
                bool flag = false;
                flags.push_back(entries[i].toMap(entry) &&
                                entry.toBool("bBindingItemUpdated", flag) && flag);
            }
        updated = flags.size() == count ? flags : std::vector<bool>(count, false);
    }
    if (!SingleKeyValues(map, "listBindingItemPrevLinked", "iBindingPrevLinkedIndex",
                         &TSVariantMap::toInt, previous) ||
        previous.size() != count)
        previous.assign(count, -1);
    if (!SingleKeyValues(map, "listBindingItemNextLinked", "iBindingNextLinkedIndex",
                         &TSVariantMap::toInt, next) ||
        next.size() != count)
        next.assign(count, -1);
    TSVariantList sewingLists;
    map.toList("listBindingSLPGroupSelfIndex", sewingLists);
    const bool withSewings = sewingLists.size() == count;

    // Every reference is resolved before an item is made: a record that names what was
    // not read leaves the garment as it was.
    std::vector<ResolvedBindingItem> resolved(count);
    for (std::size_t i = 0; i < count; ++i) {
        ResolvedBindingItem& item = resolved[i];
        item.line = (*this)[unsigned(i)];
        item.strip = ElementAt<BindingPattern>(patterns, strips[i], patternBase);
        item.connected = ElementAt<Pattern>(patterns, connected[i], patternBase);
        if (!item.line || !item.strip || !item.connected)
            return false;
        // The places the writer stores (the shape index among the inner shapes).
        const std::vector<Shape2D*> inner = item.connected->GetInnerShapeList();
        item.shape = ElementAt<BindingShape2D>(inner, shapes[i], 0);
        if (!item.shape || item.line->GetShape2D() != item.connected)
            return false;
        TSVariantList groups;
        if (!withSewings || !sewingLists[i].toList(groups))
            continue;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            TSVariantMap entry;
            uint32_t index = 0;
            SeamLinePairGroup* sewing = nullptr;
            if (groups[g].toMap(entry) && entry.toUInt("uiBindingSLPGroupSelfIndex", index))
                sewing = ElementAt<SeamLinePairGroup>(garmentSewings, index, seamGroupBase);
            if (!sewing)
                return false;
            item.sewings.push_back(sewing);
        }
    }

    for (std::size_t i = 0; i < count; ++i) {
        ResolvedBindingItem& item = resolved[i];
        item.strip->SetConnectedBinding(this);
        // The item owns its shape; the pattern keeps it among its inner shapes only.
        Shape2DList& owners = item.connected->GetInnerShapeOwnerList();
        owners.erase(std::remove(owners.begin(), owners.end(), item.shape), owners.end());
        for (SeamLinePairGroup* sewing : item.sewings) {
            sewing->SetEditable(true);
            sewing->RefreshSeamAllowance();
            sewing->SetEditable(false);
        }
        auto* const bound = new BindingItem(item.line, item.strip, item.shape, item.sewings);
        bound->SetUpdate(updated[i]);
        const auto linked = [&](int32_t position) {
            return position >= 0 && std::size_t(position) < count ? (*this)[unsigned(position)]
                                                                  : nullptr;
        };
        bound->SetPrevLinkedLine(linked(previous[i]));
        bound->SetNextLinkedLine(linked(next[i]));
        AttachBindingItem(bound);
    }

    QString name = GetName();
    ReadString(map, "qsBindingName", name);
    SetName(name);
    map.toFloat("fBindingResolution", m_Resolution);
    map.toFloat("fBindingDiameter", m_Width);
    map.toBool("bBindingArrangement", m_bArrangement);
    map.toBool("bBindingTurned", m_bTurned);
    map.toInt("iBindingFoldStrength", m_FoldStrength);
    map.toInt("iBindingFoldAngle", m_FoldAngle);
    map.toBool("bBindingOnTopLineStitch", m_bOnTopLineStitch);
    map.toBool("bBindingOnBottomLineStitch", m_bOnBottomLineStitch);
    map.toBool("bBindingExtend", m_bExtend);
    map.toFloat("fBindingCollisionThickness", m_CollisionThickness);
    map.toFloat("fBindingPatternLineLength", m_PatternLineLength);
    map.toFloat("fBindingPatternLineRatio", m_PatternLineRatio);
    map.toBool("bResetBindingPatternLineRatio", m_bResetPatternLineRatio);
    // Records without the strip's line length: the ratio stays within a whole line.
    if (m_PatternLineLength == 0.0f)
        m_PatternLineRatio = std::clamp(m_PatternLineRatio, 0.0f, 1.0f);
    // A loaded binding is not placed again before simulation.
    SetPositionInitialized(true);
    return true;
}

} // namespace Tessaline
