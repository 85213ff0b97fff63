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

} // namespace Tessaline
