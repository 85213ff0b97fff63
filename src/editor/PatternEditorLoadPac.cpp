// The garment record reader: a garment root map (styles, fabrics, colourways and the
// pattern editor's record under "mapPatternEditor") read back into the editor's garment,
// as a replacing load that leaves the garment saved or as an added garment that is one
// undoable step.

#include "editor/PatternEditor.h"

#include "core/system/Assertion.h"
#include "core/system/MessageBox.h"
#include "core/text/StringIO.h"
#include "core/ui/ModeNames.h"
#include "editor/SnapshotLibraries.h"
#include "fabric/Fabric.h"
#include "exchange/GradingRuleTable.h"
#include "fabric/FabricLibrary.h"
#include "fabric/Tack.h"
#include "fileformat/PatternFileLoadOption.h"
#include "gui/MainFrameBase.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scene/HierarchyDeposit.h"
#include "scene/LinkedPrimitive.h"
#include "scene/SelectedElement.h"
#include "scene/SymmetryPairVector.h"
#include "scene/Transformer3D.h"
#include "scene/UnReMultipleOperations.h"
#include "sewingstyle/PuckeringPropertyLibrary.h"
#include "sewingstyle/TopStitchStylePropertyLibrary.h"
#include "sewing/SeamLinePairGroup.h"
#include "trim/Binding.h"
#include "trim/ButtonHeadStyleLibrary.h"
#include "trim/ButtonHoleStyleLibrary.h"
#include "trim/Piping.h"
#include "trim/TrimObject.h"
#include "undo/UnReChangePatternAndRelatedToPattern.h"

#include <QtCore/QFileInfo>
#include <QtCore/QObject>

#include <algorithm>
#include <memory>

namespace Tessaline {

namespace {

constexpr const char* kLoadPacFile = "editor/PatternEditorLoadPac.cpp";
constexpr int kGarmentRecordKind = 0;
constexpr int kPacxKind = 3;

// Keys of the garment record whose items this reader does not build: a stored list with
// entries is reported, so that nothing is left out silently.
constexpr const char* kUnreadItemListKeys[] = {
    "listTackLine",
    "listZipper",
    "list3DGarmentMeasure",
    "listButtonArbiter",
};
constexpr const char* kUnreadItemMapKeys[] = {"mapPatternBlockManager", "mapBrushMaterial"};

void WarnUnreadGarmentItems(const TSVariantMap& record)
{
    for (const char* key : kUnreadItemListKeys) {
        TSVariantList list;
        if (record.toList(key, list) && list.size() != 0)
            qWarning("Garment record: the %zu entries of \"%s\" are not read", list.size(), key);
    }
    for (const char* key : kUnreadItemMapKeys) {
        TSVariantMap map;
        if (record.toMap(key, map))
            qWarning("Garment record: \"%s\" is not read", key);
    }
}

// Calls read(i, map) for every element i of the record's list under key that is a map;
// other elements are skipped.
template <typename Read>
void ForEachMapOfList(const TSVariantMap& record, const char* key, Read read)
{
    TSVariantList list;
    if (!record.toList(key, list))
        return;
    for (std::size_t i = 0; i < list.size(); ++i) {
        TSVariantMap map;
        if (list[i].toMap(map))
            read(i, map);
    }
}

// The pairs of symmetric patterns among the patterns, each pair once.
SymmetryPairVector SymmetricPairsAmong(const PatternList& patterns)
{
    SymmetryPairVector pairs;
    for (Pattern* pattern : patterns) {
        Pattern* const partner = pattern ? LinkedPrimitive::GetSymmetry(pattern, false) : nullptr;
        if (!partner || std::find(patterns.begin(), patterns.end(), partner) == patterns.end())
            continue;
        const auto seen = [&](const std::pair<Symmetry*, Symmetry*>& pair) {
            return pair.second == static_cast<Symmetry*>(pattern);
        };
        if (std::none_of(pairs.begin(), pairs.end(), seen))
            pairs.emplace_back(static_cast<Symmetry*>(pattern), static_cast<Symmetry*>(partner));
    }
    return pairs;
}

// A joint hierarchy read from the pose record under key; null when the key is absent.
Transformer3D* LoadPoseHierarchy(const TSVariantMap& pose, const char* key)
{
    TSVariantMap map;
    if (!pose.toMap(key, map))
        return nullptr;
    auto* const root = new Transformer3D();
    root->LoadPose(map);
    return root;
}

} // namespace

// What the readers need to turn the indices stored in the record into indices of the
// editor's and the registry's lists, and what they created.
struct PatternEditor::GarmentLoadCounts {
    unsigned int patterns = 0;
    unsigned int sewings = 0;
    unsigned int fabrics = 0;
    unsigned int heads = 0;
    unsigned int holes = 0;
    FabricLibrary loadedFabrics{false};
    ButtonHeadStyleLibrary loadedHeads{false};
    ButtonHoleStyleLibrary loadedHoles{false};
    TopStitchStylePropertyLibrary loadedTopStitches{false};
    PuckeringPropertyLibrary loadedPuckerings{false};
    bool symmetriesDropped = false;
};

void PatternEditor::LoadPattern(const TSVariantMap& root, const QString& path, unsigned int version,
                                const PatternFileLoadOption& option, bool interactive,
                                UnReMultipleOperations* group)
{
    const int kind = option.GetKind();
    // The exchange formats have their own import.
    tsAssert(kind != kPacxKind, kLoadPacFile, __LINE__);
    if (kind == kPacxKind)
        return;
    const bool add = option.IsAppend();
    const bool import = kind != kGarmentRecordKind;
    // An import only records its step, into the group its reader passes.
    tsAssert(!import || group != nullptr, kLoadPacFile, __LINE__);
    if (import && !group)
        return;

    Library* const library = Library::GetInstance();
    std::vector<SelectedElement> selectionBefore;
    if (add || import)
        library->GetSelectedElementList(selectionBefore);
    library->ClearSelection();
    if (add)
        SetMode(TRANSFORM_SHAPE, true, false);
    SetPatternShowFlag(1);

    // The state before, for the undo step.
    const SnapshotLibraries stylesBefore;
    auto* const hierarchyBefore = new HierarchyDeposit(this);
    const ClothItems garmentBefore(*this);

    GarmentLoadCounts counts;
    counts.patterns = static_cast<unsigned int>(patternList.size());
    counts.sewings = static_cast<unsigned int>(seamLinePairGroupList.size());
    if (!import) {
        const QString folder = QFileInfo(option.GetFilePath()).absolutePath();
        LoadGarmentStyles(root, path, version, add, counts);
        bool savedInHDGarmentMode = false;
        root.toBool("bSavedInHDGarmentMode", savedInHDGarmentMode);
        TSVariantMap record;
        if (root.toMap("mapPatternEditor", record))
            LoadGarmentRecord(record, folder, version, option, interactive, savedInHDGarmentMode,
                              counts);
        library->RenewTopStitchStyleListWidget();
        library->RenewPuckeringStyleListWidget();
    }

    // The state after.
    auto* const hierarchyAfter = new HierarchyDeposit(this);
    ClothItems added;
    added.AddNewOnly(garmentBefore, *this);
    if (add)
        for (Pattern* pattern : added.patternList)
            if (pattern)
                pattern->ForceSelect();

    if (import || add) {
        std::vector<SelectedElement> selectionAfter;
        library->GetSelectedElementList(selectionAfter);
        ClothItems removed;
        auto* const record = new UnReChangePatternAndRelatedToPattern(
            this, import ? QString() : QObject::tr("Add Garment"), {}, {}, hierarchyBefore,
            hierarchyAfter, selectionBefore, selectionAfter, garmentBefore, added, removed,
            stylesBefore.fabrics, counts.loadedFabrics, stylesBefore.topStitchStyles,
            counts.loadedTopStitches, stylesBefore.puckeringStyles, counts.loadedPuckerings,
            stylesBefore.buttonHeadStyles, counts.loadedHeads, stylesBefore.buttonHoleStyles,
            counts.loadedHoles, {}, Shape2DList(false), PrintTextureList(false),
            add ? SymmetricPairsAmong(added.patternList) : SymmetryPairVector(),
            SymmetryPairVector());
        if (import) {
            PushBackUnReStack(record);
            if (!add)
                SetLastSaveStackPos(GetUnReStackPosition());
        } else if (group) {
            group->PushUndoFunction(record);
        } else {
            PushBackUnReStackWithoutSync(record);
        }
        if (!import)
            ResetModifMode(false);
    } else {
        // The loaded garment counts as saved; the editor keeps what this load created.
        ClearFirstUnlink();
        m_FirstUnlinkItems.Set(added, true);
        delete hierarchyBefore;
        delete hierarchyAfter;
        ResetModifMode(true);
        SetLastSaveStackPos(GetUnReStackPosition());
    }

    if (import)
        SetPatternShowFlag(kShowBaseLines | kShowBaseLineLengths);

    for (const std::shared_ptr<Fabric>& fabric : library->GetFabricLibrary())
        if (fabric)
            fabric->UpdateThumbnailImage();
    if (MainFrameBase* const host = GetMainFrame())
        host->RenewFabricListWidget(true);
    library->UpdateColorWay(true);
    if (!add) {
        library->SetCurrentCoordination(library->GetCurrentCoordinationIndex(), false, true);
        library->GetColorWay().UpdateMainColor();
    }

    if (counts.symmetriesDropped) {
        ShowMessageBox(QObject::tr("All symmetries are removed due to file issue. Please "
                                   "resymmetrize it again."),
                       QSize());
        for (Pattern* pattern : patternList) {
            SymmetryPairVector removed;
            if (pattern)
                pattern->UnlinkSymmetry(removed);
        }
    }
    // Sewings whose two sides disagree on their mesh points are rebuilt with the garment.
    if (!IsPipingSeamLineMeshInfoCorrect())
        SynchronizeWith3DCloth(true, true);
    for (Pattern* pattern : patternList)
        if (pattern)
            pattern->Update2DMeasure();
}

void PatternEditor::LoadGarmentStyles(const TSVariantMap& root, const QString& path,
                                      unsigned int version, bool add, GarmentLoadCounts& counts)
{
    Library* const library = Library::GetInstance();
    const QString folder = QFileInfo(path).absolutePath();

    TSVariantMap colorWay;
    if (!add && root.toMap("mapColorWay", colorWay))
        library->LoadColorWay(colorWay, version);

    TSVariantList list;
    // The patterns' fabric indices count from the first fabric read: after those there for
    // an added garment, from the start for a replacing load (which empties the library).
    counts.fabrics = add ? library->GetFabricListSize() : 0;
    if (root.toList("listFabric", list))
        library->LoadFabricList(list, path, version, counts.loadedFabrics, counts.fabrics, add);
    if (library->GetFabricListSize() == 0)
        library->CreateDefaultFabric();
    FabricLibrary current(false);
    library->GetCurrentFabricList(current);
    if (!current.empty())
        library->SetCurrentFabric(current.front(), false);

    if (root.toList("listButtonHeadStyleMap", list))
        library->LoadButtonHeadStyleMapList(list, path, folder, version, counts.loadedHeads,
                                            counts.heads, add);
    else if (root.toList("listButtonHeadStyle", list))
        library->LoadButtonHeadStyleList(list, folder, version, counts.loadedHeads, counts.heads,
                                         add);
    if (root.toList("listButtonHoleStyle", list))
        library->LoadButtonHoleStyleList(list, folder, version, counts.loadedHoles, counts.holes,
                                         add);
    else if (root.toList("listButtonHoleStyleForSamd", list) && list.size() != 0)
        qWarning("Garment record: the %zu buttonhole styles of \"listButtonHoleStyleForSamd\" "
                 "are not read",
                 list.size());

    if (root.toList("listTopStitchStyleProperty", list))
        library->LoadTopStitchStylePropertyList(list, folder, version, counts.loadedTopStitches,
                                                add);
    if (root.toList("listPuckeringProperty", list))
        library->LoadPuckeringPropertyList(list, folder, version, counts.loadedPuckerings, add);
}

void PatternEditor::LoadGarmentRecord(const TSVariantMap& record, const QString& folder,
                                      unsigned int version, const PatternFileLoadOption& option,
                                      bool interactive, bool savedInHDGarmentMode,
                                      GarmentLoadCounts& counts)
{
    Library* const library = Library::GetInstance();
    const bool add = option.IsAppend();

    TSVariantMap map;
    if (record.toMap("mapPatternList", map))
        patternList.LoadPac(map, option, version, this, counts.patterns, 0, counts.loadedFabrics,
                            counts.fabrics, counts.heads, counts.holes, interactive,
                            savedInHDGarmentMode);
    if (record.toMap("mapSeamLinePairGroup", map)) {
        seamLinePairGroupList.LoadPac(map, version, this, counts.patterns, counts.sewings, 0,
                                      folder, add, counts.symmetriesDropped);
        seamLinePairGroupList.SetSyncSpring(true);
        library->SetSeamLinePairGroupColorIndex(
            static_cast<unsigned int>(seamLinePairGroupList.size()));
    }
    LoadGarmentSubLayers(record, version, counts.patterns);

    // The new patterns take their grids and the rest positions of what lies on their meshes.
    patternList.UpdateIndex();
    for (std::size_t i = counts.patterns; i < patternList.size(); ++i) {
        if (Pattern* const pattern = patternList[i]) {
            pattern->CreateGrid();
            pattern->SetRestPositionToPrintOverlayAndStitch(true, true, true, true);
        }
    }
    for (Pattern* pattern : patternList)
        if (pattern)
            pattern->UpdateAlphaFromMeshPointToMeshPoint();

    LoadGarmentPipings(record, version, counts);
    LoadGarmentTacks(record, version, counts.patterns);
    LoadGarmentTrimObjects(record, folder, counts.patterns);
    LoadGarmentBindings(record, version, counts);
    WarnUnreadGarmentItems(record);

    // The stored guide box corners stay with the UV editor; only the lock is taken.
    bool uvGuideLocked = false;
    if (record.toBool("bUVGuideLock", uvGuideLocked))
        SetUVGuideLockType(uvGuideLocked);

    if (!add && record.toMap("mapPose", map))
        CreatePoseData(map);
    LoadGarmentRuleTables(record, counts.patterns);

    // The largest identity handed out so far. An added garment never lowers it, so that
    // the identities the garment already holds are not handed out again.
    uint32_t maxGID = 0;
    record.toUInt("uiMaxGID", maxGID);
    if (add)
        maxGID = std::max(maxGID, library->GetMaxGID());
    library->SetMaxGID(maxGID);
}

void PatternEditor::LoadGarmentSubLayers(const TSVariantMap& record, unsigned int version,
                                         unsigned int patternCountBefore)
{
    ForEachMapOfList(record, "listSubLayer", [&](std::size_t i, const TSVariantMap& map) {
        SubLayer subLayer(map, version, patternList, patternCountBefore);
        if (subLayer.IsComplete())
            subLayerList.push_back(subLayer);
        else
            qWarning("Garment record: sub-layer %zu names a pattern that was not read and is "
                     "dropped",
                     i);
    });
}

void PatternEditor::LoadGarmentPipings(const TSVariantMap& record, unsigned int version,
                                       const GarmentLoadCounts& counts)
{
    ForEachMapOfList(record, "listPiping", [&](std::size_t i, const TSVariantMap& map) {
        auto piping = std::make_unique<Piping>();
        if (!piping->Load(map, version, this, counts.patterns, counts.sewings)) {
            qWarning("Garment record: piping %zu names lines, sewings or a tube that were not "
                     "read and is dropped",
                     i);
            return;
        }
        pipingList.push_back(piping.release());
    });
    // The sewings of a piping carry no stitches of their own.
    for (Piping* piping : pipingList) {
        if (!piping)
            continue;
        for (SeamLinePairGroup* sewing : piping->GetSeamLinePairGroupList()) {
            if (!sewing)
                continue;
            sewing->RemoveTopStitchStyleProperty();
            sewing->RemovePuckeringProperty();
            sewing->RemoveSeamLineNormalmap();
        }
    }
}

void PatternEditor::LoadGarmentTacks(const TSVariantMap& record, unsigned int version,
                                     unsigned int patternCountBefore)
{
    ForEachMapOfList(record, "listBasting", [&](std::size_t i, const TSVariantMap& map) {
        uint32_t type = 0;
        if (map.toUInt("uiType", type) && type != 0) {
            qWarning("Garment record: tack %zu is a tack on the avatar and is not read", i);
            return;
        }
        auto tack = std::make_unique<Tack>();
        if (!tack->Load(map, version, patternList, patternCountBefore)) {
            qWarning("Garment record: tack %zu names a pattern that was not read and is "
                     "dropped",
                     i);
            return;
        }
        bastingList.push_back(tack.release());
    });
}

void PatternEditor::LoadGarmentRuleTables(const TSVariantMap& record,
                                          unsigned int patternCountBefore)
{
    ForEachMapOfList(record, "listRuleTables", [&](std::size_t, const TSVariantMap& map) {
        auto table = std::make_unique<GradingRuleTable>();
        table->Load(map);
        // A table of a name the garment has already: the added patterns are graded by it.
        if (GradingRuleTable* existing = GetDuplicatedGradingRuleName(table.get())) {
            for (std::size_t p = patternCountBefore; p < patternList.size(); ++p)
                if (Pattern* const pattern = patternList[p])
                    pattern->SetGradeRuleName(existing->GetName());
            return;
        }
        table->SetName(GetUniqueGradingRuleName(table.get()));
        AddGradingRuleTable(std::move(table));
    });
}

void PatternEditor::LoadGarmentTrimObjects(const TSVariantMap& record, const QString& folder,
                                           unsigned int patternCountBefore)
{
    ForEachMapOfList(record, "listTrimObject", [&](std::size_t i, const TSVariantMap& map) {
        auto trim = std::make_unique<TrimObject>();
        if (!trim->Load(map, patternList, patternCountBefore, folder)) {
            qWarning("Garment record: trim object %zu holds no model and is dropped", i);
            return;
        }
        trimObjectList.push_back(trim.release());
    });
}

void PatternEditor::LoadGarmentBindings(const TSVariantMap& record, unsigned int version,
                                        const GarmentLoadCounts& counts)
{
    ForEachMapOfList(record, "listInBinding", [&](std::size_t i, const TSVariantMap& map) {
        auto binding = std::make_unique<Binding>();
        if (!binding->Load(map, version, this, counts.patterns, counts.sewings)) {
            qWarning("Garment record: binding %zu names lines, strips, shapes or sewings that "
                     "were not read and is dropped",
                     i);
            return;
        }
        bindingList.push_back(binding.release());
    });
}

void PatternEditor::CreatePoseData(const TSVariantMap& pose)
{
    InitPoseData();
    ReadString(pose, "qsAvatarID", m_PoseAvatarId);
    int32_t pelvisId = 0;
    if (pose.toInt("iPelvisID", pelvisId))
        m_PosePelvisId = pelvisId;
    m_pPoseDefaultTransformer3D = LoadPoseHierarchy(pose, "mapDefaultTransformer3D");
    m_pPoseTransformer3D = LoadPoseHierarchy(pose, "mapTransformer3D");
}

} // namespace Tessaline
