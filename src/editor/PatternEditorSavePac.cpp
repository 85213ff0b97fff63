// The garment record: the pattern editor's share of a garment file, stored by the host's
// garment saver under "mapPatternEditor". Readers look keys up by name; the keys are
// written in the order of the work.
#include "editor/PatternEditor.h"

#include "annotation/SubLayer.h"
#include "avatar/Avatar.h"
#include "avatar/AvatarRoot.h"
#include "cloth/ClothController.h"
#include "exchange/GradingRuleTable.h"
#include "fabric/Tack.h"
#include "fabric/TackLinePair.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"
#include "render/MatShape.h"
#include "scene/Transformer3D.h"
#include "tool/GarmentMeasure.h"
#include "trim/Binding.h"
#include "trim/Piping.h"
#include "trim/TrimObject.h"

namespace Tessaline {

namespace {

// A list value of one map per item, each filled by save(item, map).
template <typename Items, typename SaveItem>
TSVariant SavedItemList(const Items& items, SaveItem save)
{
    TSVariantList list;
    list.reserve(items.size());
    for (const auto& item : items) {
        TSVariantMap record;
        save(item, record);
        list.appendVal(TSVariant(std::move(record)));
    }
    return TSVariant(std::move(list));
}

// The avatar the garment is dressed on: the one nearest to the centre of the current 3D
// garment, or to the origin without one; null when the scene has no avatar.
AvatarRoot* AvatarDressedByGarment(const Library& library)
{
    Avatar* const avatar = library.GetAvatar();
    if (!avatar || !avatar->GetRoot())
        return nullptr;
    vec3 reference(0.0f, 0.0f, 0.0f);
    if (ClothController* controller = library.GetClothController())
        reference = controller->GetTFCenter();
    return avatar->GetClosestAvatarRoot(reference).first;
}

} // namespace

bool PatternEditor::SavePac(TSVariantMap& record)
{
    SetLastSaveStackPos(GetUnReStackPosition());
    UpdateIndex();
    UpdateParametricObject(patternList, true, 0);

    TSVariantMap patterns;
    patternList.SavePac(patterns, false);
    record.addKeyVal("mapPatternList", TSVariant(std::move(patterns)));
    TSVariantMap sewings;
    seamLinePairGroupList.SavePac(sewings);
    record.addKeyVal("mapSeamLinePairGroup", TSVariant(std::move(sewings)));

    record.addKeyVal("listSubLayer",
                     SavedItemList(subLayerList, [](const SubLayer& subLayer, TSVariantMap& map) {
                         subLayer.Save(map);
                     }));
    record.addKeyVal("listPiping", SavedItemList(pipingList, [](Piping* piping, TSVariantMap& map) {
                         piping->Save(map, true);
                     }));
    record.addKeyVal("listInBinding",
                     SavedItemList(bindingList, [](Binding* binding, TSVariantMap& map) {
                         binding->Save(map, true);
                     }));
    record.addKeyVal("listBasting", TSVariant(Tack::SaveList(bastingList)));
    record.addKeyVal("listTackLine",
                     SavedItemList(tackLinePairList, [](const TackLinePair* pair,
                                                        TSVariantMap& map) { pair->Save(map); }));

    record.addKeyVal("listTrimObject",
                     SavedItemList(trimObjectList, [](TrimObject* trim, TSVariantMap& map) {
                         trim->Save(map, false);
                     }));

    record.addKeyVal("v2UVGuideBoxMin", m_UVGuideBox.GetMin());
    record.addKeyVal("v2UVGuideBoxMax", m_UVGuideBox.GetMax());
    record.addKeyVal("bUVGuideLock", m_bUVGuideLocked);

    record.addKeyVal(
        "list3DGarmentMeasure",
        SavedItemList(garmentMeasureList, [](GarmentMeasure* measure, TSVariantMap& map) {
            map.addKeyVal("enType", int32_t(measure->GetType()));
            measure->Save(map);
        }));

    if (!m_GradingRuleTableList.empty())
        record.addKeyVal(
            "listRuleTables",
            SavedItemList(m_GradingRuleTableList, [](const std::unique_ptr<GradingRuleTable>& table,
                                                     TSVariantMap& map) { table->Save(map); }));

    Library& library = *Library::GetInstance();
    if (AvatarRoot* avatar = AvatarDressedByGarment(library)) {
        TSVariantMap pose;
        avatar->SavePose(pose);
        record.addKeyVal("mapPose", TSVariant(std::move(pose)));
    }
    record.addKeyVal("uiMaxGID", uint32_t(library.GetMaxGID()));
    return true;
}

void PatternEditor::UpdateParametricObject(const PatternList& /*patterns*/,
                                           const bool& /*rebuildTopology*/,
                                           int /*buttonRefreshMode*/)
{
    for (Basting* tack : bastingList)
        tack->UpdateBarycentricCoord();
    for (TackLinePair* lineTack : tackLinePairList)
        for (Basting* tack : lineTack->GetTackList())
            tack->UpdateBarycentricCoord();
    for (MatShape* shape : Library::GetInstance()->GetMatShapeList())
        if (auto* object = shape ? dynamic_cast<Transformer3D*>(shape->GetParent()) : nullptr)
            object->UpdateGluedPatternData();
}

} // namespace Tessaline
