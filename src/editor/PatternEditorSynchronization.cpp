// Synchronisation with the 3D garment: the levels of the recorded edits decide how much of
// the 3D side is rebuilt; the patterns and sewings to remesh are collected, meshed and their
// seams renumbered, and the views are refreshed.
#include "editor/PatternEditor.h"

#include "cloth/ClothController.h"
#include "core/system/Assertion.h"
#include "core/system/MessageBox.h"
#include "geometry2d/Line.h"
#include "gui/View2DBase.h"
#include "gui/View3DBase.h"
#include "material/PrintTexture.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scene/UnReFunction.h"
#include "sewing/SeamLine.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewing/SeamLinePairWalk.h"
#include "sewingstyle/ThickParametricLine.h"
#include "shape/Shape2D.h"
#include "trim/Binding.h"
#include "trim/BindingItem.h"
#include "trim/Piping.h"

#include <QtCore/QObject>
#include <QtCore/QSize>
#include <QtCore/QString>

#include <algorithm>
#include <limits>
#include <vector>

namespace Tessaline {

namespace {

constexpr const char* kSynchronizationFile = "editor/PatternEditorSynchronization.cpp";

// What a level asks of the 3D side.
constexpr ModificationMode kMeasureOnlyModifMode = 2;
constexpr ModificationMode kSubLayerModifMode = 3;
constexpr ModificationMode kMaterialShapeModifMode = 5;
constexpr ModificationMode kRemeshModifMode = 6;

// Progress shown while a whole-garment synchronisation runs.
constexpr int kStartProgress = 20;
constexpr int kRecreateProgress = 70;
constexpr int kCompleteProgress = 90;

Library* RegistryOrNull()
{
    return Library::HasInstance() ? Library::GetInstance() : nullptr;
}

void ReportSyncProgress(Library* library, const char* text, int percent)
{
    if (library)
        library->SetProgress(QString::fromLatin1(text), percent);
}

bool LiesOnRemeshedPattern(ParametricLineGroup& side)
{
    for (unsigned k = 0; k < side.Size(); ++k) {
        ThickParametricLine* line = side[k];
        Pattern* pattern = line ? line->GetPattern() : nullptr;
        if (pattern && pattern->GetModifMode() >= kRemeshModifMode)
            return true;
    }
    return false;
}

bool IsLoopOnShape(const ParametricLine& line, const Shape2D* shape)
{
    return shape && line.GetConstShape2D() == shape && line.IsLoop(false);
}

bool TouchesPattern(SeamLinePairGroupList& sewings, Pattern* pattern)
{
    return std::any_of(sewings.begin(), sewings.end(), [pattern](SeamLinePairGroup* sewing) {
        return sewing && sewing->IsRelatedWithPattern(pattern);
    });
}

bool HasSeamTapedLine(Pattern& pattern)
{
    const LineList& lines = pattern.GetLineList();
    return std::any_of(lines.begin(), lines.end(),
                       [](const Line* line) { return line && line->IsLineSeamTaping(); });
}

bool IsOnFailedPattern(const SeamLine& line)
{
    const Pattern* pattern = line.GetPattern();
    return pattern && pattern->IsMeshingFailed();
}

// The patterns of the list whose meshing failed, in list order.
std::vector<Pattern*> FailedPatterns(const PatternList& patterns)
{
    std::vector<Pattern*> failed;
    for (Pattern* pattern : patterns)
        if (pattern && pattern->IsMeshingFailed())
            failed.push_back(pattern);
    return failed;
}

// The first line of the shape from index on (stepping forward or backward, cyclically)
// that carries mesh vertex indices; the line at index itself when none does.
unsigned LineWithMeshIndices(const LineList& lines, unsigned index, bool forward)
{
    const unsigned count = static_cast<unsigned>(lines.size());
    unsigned at = index;
    for (unsigned step = 0; step + 1 < count; ++step) {
        if (!lines[at]->GetMeshPointIndexList().empty())
            return at;
        at = forward ? (at + 1) % count : (at + count - 1) % count;
    }
    return lines[at]->GetMeshPointIndexList().empty() ? index : at;
}

// The place in the line's index list of the parent pattern's mesh vertex nearest to p; the
// first of equal distances wins.
size_t NearestMeshIndexEntry(const std::vector<unsigned>& indices, const Pattern& pattern,
                             const vec2& p)
{
    const vec2* positions = pattern.GetPosition2DArray();
    const unsigned vertexCount = pattern.GetVertexCount2D();
    size_t best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t k = 0; k < indices.size(); ++k) {
        if (!positions || indices[k] >= vertexCount)
            continue;
        const float distance = (positions[indices[k]] - p).getDistance();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = k;
        }
    }
    return best;
}

// Renumbers the first seam line of a pair that runs on an inner shape from the mesh
// vertex indices of the inner shape's lines, keeping its count.
void CorrectInnerShapeSeamLine(SeamLine& seamLine)
{
    Shape2D* shape = seamLine.GetShape2D();
    tsAssert(shape != nullptr, kSynchronizationFile, __LINE__);
    if (!shape)
        return;
    Pattern* pattern = shape->GetParentPattern();
    const LineList& lines = shape->GetLineList();
    const unsigned long startIndex = shape->GetLineIndex(seamLine.GetStartLine());
    if (!pattern || lines.empty() || startIndex >= lines.size())
        return;
    const bool forward = seamLine.GetDirection();
    unsigned at = static_cast<unsigned>(startIndex);
    if (lines[at]->GetMeshPointIndexList().empty() && lines.size() >= 2)
        at = LineWithMeshIndices(lines, at, forward);
    if (lines[at]->GetMeshPointIndexList().empty())
        return; // no line of the inner shape is meshed: nothing to read the indices from
    const vec2 p = shape->GetLtoW() * seamLine.GetStartPosition();
    size_t c = NearestMeshIndexEntry(lines[at]->GetMeshPointIndexList(), *pattern, p);

    std::vector<uint32_t>& target = seamLine.GetMeshPointIndexList();
    const size_t m = target.size();
    target.clear();
    const unsigned count = static_cast<unsigned>(lines.size());
    for (size_t k = 0; k < m; ++k) {
        const std::vector<unsigned>* indices = &lines[at]->GetMeshPointIndexList();
        target.push_back((*indices)[c]);
        if (forward) {
            if (++c < indices->size())
                continue;
            at = LineWithMeshIndices(lines, (at + 1) % count, true);
            indices = &lines[at]->GetMeshPointIndexList();
            c = indices->size() > 1 ? 1 : 0;
        } else {
            if (c-- > 0)
                continue;
            at = LineWithMeshIndices(lines, (at + count - 1) % count, false);
            indices = &lines[at]->GetMeshPointIndexList();
            c = indices->size() > 1 ? indices->size() - 2 : 0;
        }
    }
}

} // namespace

bool PatternEditor::SynchronizeWith3DCloth(bool wholeGarment, bool forceRebuild)
{
    const int position = GetUnReStackPosition();
    if (wholeGarment && position >= 0) {
        if (UnReFunction* record = GetUnReFunction(position))
            record->m_bSynchronized = true;
    }
    ModificationMode level = GetPatternModifMode(wholeGarment, position);
    for (Pattern* pattern : patternList)
        if (pattern)
            level = std::max(level, pattern->GetModifMode());
    if (!wholeGarment)
        SetMaxModificationMode(std::max(GetMaxModificationMode(), level));

    if (level <= kMeasureOnlyModifMode && !forceRebuild) {
        if (level > 0) {
            for (Pattern* pattern : patternList)
                if (pattern)
                    pattern->Update2DMeasure();
        }
        ResetModifMode(wholeGarment);
        return true;
    }

    Library* const library = RegistryOrNull();
    View3DBase* const view3D = library ? library->GetView3DBase() : nullptr;
    if (library && wholeGarment && level >= kSubLayerModifMode)
        library->CreateProgressBar();
    ReportSyncProgress(library, "Synchronization: Start", kStartProgress);

    if (forceRebuild)
        level = kRemeshModifMode;
    else
        level = std::max(level, UpdatePatternModifMode(wholeGarment, position));

    PatternList syncPatterns(false);
    SeamLinePairGroupList syncSewings(false);
    GetSyncPatternAndSeamLinePairGroupList(syncPatterns, syncSewings, level, wholeGarment);

    PatternList renderPatterns(false);
    if (wholeGarment)
        renderPatterns = patternList;
    else
        GetUpdateToRenderPatternList(renderPatterns);

    ClothController* const controller = library ? library->GetClothController() : nullptr;
    bool meshed = true;
    if (level == kSubLayerModifMode) {
        if (controller)
            controller->UpdateSubLayerList(subLayerList);
    } else if (level > kSubLayerModifMode && level <= kMaterialShapeModifMode) {
        for (Pattern* pattern : renderPatterns)
            pattern->SetRestPositionToPrintOverlayAndStitch(true, true, true, true);
    } else if (level >= kRemeshModifMode) {
        for (Pattern* pattern : renderPatterns)
            pattern->SetRestPositionToPrintOverlayAndStitch(true, true, true, false);
        meshed = Make3DCloth(wholeGarment, syncPatterns, syncSewings, true, false);
        // Nothing is re-anchored on, nor rebuilt from, meshes that failed.
        if (meshed) {
            for (Pattern* pattern : renderPatterns)
                pattern->SetRestPositionToPrintOverlayAndStitch(false, false, false, true);
            ReportSyncProgress(library, "Synchronization: Recreate Cloth", kRecreateProgress);
        }
    }
    ReportSyncProgress(library, "Synchronization: Complete", kCompleteProgress);

    if (library && wholeGarment && level >= kSubLayerModifMode)
        library->DeleteProgressBar(false);
    // A failed remesh stays due: the next whole-garment synchronisation tries it again.
    ResetModifMode(wholeGarment && meshed);
    if (!meshed)
        SetMaxModificationMode(std::max(GetMaxModificationMode(), level));
    if (library) {
        library->ClearDangling();
        library->RefreshRenderers();
    }
    if (view3D)
        view3D->UpdateGraphicItems();
    if (View2DBase* const view2D = library ? library->GetView2DBase() : nullptr)
        view2D->UpdateGraphicItems(false);
    return meshed;
}

ModificationMode PatternEditor::GetPatternModifMode(bool wholeGarment, int index)
{
    UnReFunction* const record = index >= 0 ? GetUnReFunction(index) : nullptr;
    const ModificationMode own = record ? record->GetModifMode() : 0;
    return wholeGarment ? std::max(GetMaxModificationMode(), own) : own;
}

ModificationMode PatternEditor::UpdatePatternModifMode(bool wholeGarment, int index)
{
    if (index >= 0) {
        if (UnReFunction* record = GetUnReFunction(index))
            record->UpdateModifMode();
    }
    return GetPatternModifMode(wholeGarment, index);
}

void PatternEditor::ResetModifMode(bool wholeGarment)
{
    for (Pattern* pattern : patternList) {
        if (!pattern)
            continue;
        pattern->Shape2D::ResetModifMode();
        for (Shape2D* inner : pattern->GetInnerShapeList())
            if (inner)
                inner->ResetModifMode();
        for (PrintTexture* overlay : pattern->GetPrintTextureList())
            if (overlay)
                overlay->ResetModifMode();
    }
    if (wholeGarment)
        SetMaxModificationMode(0);
}

void PatternEditor::GetSyncPatternAndSeamLinePairGroupList(PatternList& patterns,
                                                           SeamLinePairGroupList& groups,
                                                           ModificationMode& level,
                                                           bool wholeGarment)
{
    GetSyncPatternList(patterns, level, wholeGarment);
    GetSyncSeamLinePairGroupList(groups, wholeGarment);
}

void PatternEditor::GetSyncPatternList(PatternList& patterns, ModificationMode& level,
                                       bool wholeGarment)
{
    for (SeamLinePairGroup* sewing : seamLinePairGroupList)
        if (sewing)
            sewing->ComputeEmptySeamLinePairOnly(level);

    // Trims sewn around a seam-taped pattern are rebuilt with it.
    for (Pattern* pattern : patternList) {
        if (!pattern || !HasSeamTapedLine(*pattern))
            continue;
        for (Piping* piping : pipingList) {
            if (piping && piping->GetPipingPattern() &&
                TouchesPattern(piping->GetSeamLinePairGroupList(), pattern)) {
                piping->SetSafeModifMode(kRemeshModifMode);
                level = std::max(level, kRemeshModifMode);
            }
        }
        for (Binding* binding : bindingList) {
            if (!binding)
                continue;
            const std::vector<BindingItem*>& items = binding->GetBindingItemList();
            const bool touches =
                std::any_of(items.begin(), items.end(), [pattern](BindingItem* item) {
                    return item && TouchesPattern(item->GetSeamLinePairGroup(), pattern);
                });
            if (touches) {
                binding->SetSafeModifMode(kRemeshModifMode);
                level = std::max(level, kRemeshModifMode);
            }
        }
    }

    for (Pattern* pattern : patternList) {
        if (!pattern || (!wholeGarment && pattern->GetModifMode() < kRemeshModifMode))
            continue;
        patterns.push_back(pattern);
        level = std::max(level, pattern->GetModifMode());
    }
}

void PatternEditor::GetSyncSeamLinePairGroupList(SeamLinePairGroupList& groups, bool wholeGarment)
{
    RemoveIncorrectSeamLinePairGroupForPiping();
    RemoveIncorrectSeamLinePairGroupForBinding();
    for (SeamLinePairGroup* sewing : seamLinePairGroupList) {
        if (!sewing)
            continue;
        if (wholeGarment || LiesOnRemeshedPattern((*sewing)[0]) ||
            LiesOnRemeshedPattern((*sewing)[1]))
            groups.push_back(sewing);
    }
}

void PatternEditor::GetUpdateToRenderPatternList(PatternList& patterns)
{
    for (Pattern* pattern : patternList)
        if (pattern && pattern->GetModifMode() > kSubLayerModifMode)
            patterns.push_back(pattern);
}

void PatternEditor::RemoveIncorrectSeamLinePairGroupForPiping()
{
    for (Piping* piping : pipingList) {
        if (!piping)
            continue;
        const Shape2D* tube = piping->GetPipingPattern();
        for (SeamLinePairGroup* sewing : piping->GetSeamLinePairGroupList()) {
            if (sewing)
                sewing->DeleteLinesOfIncorrectPairs(
                    [tube](const SeamLine& line) { return IsLoopOnShape(line, tube); });
        }
    }
}

bool PatternEditor::IsPipingSeamLineMeshInfoCorrect()
{
    return std::all_of(
        seamLinePairGroupList.begin(), seamLinePairGroupList.end(),
        [](SeamLinePairGroup* sewing) { return !sewing || sewing->IsMeshInfoCorrect(); });
}

bool PatternEditor::Make3DCloth(bool wholeGarment, const PatternList& patterns,
                                const SeamLinePairGroupList& groups, bool meshFlagA, bool meshFlagB)
{
    bool meshed = MeshingPatterns_(wholeGarment, patterns, groups, meshFlagA, meshFlagB);
    if (!meshed) {
        // A regular mesh that failed is given up for the free one, and meshing is retried.
        for (Pattern* pattern : FailedPatterns(patterns))
            if (pattern->IsRegularMesh())
                pattern->SetRegularMesh(false);
        const bool retried = MeshingPatterns_(wholeGarment, patterns, groups, meshFlagA, meshFlagB);
        const std::vector<Pattern*> failed = FailedPatterns(patterns);
        meshed = retried && failed.empty();
        if (!meshed) {
            QString names;
            for (Pattern* pattern : failed)
                names += pattern->GetName() + QLatin1Char(' ');
            ShowMessageBox(
                QObject::tr("The following patterns can not remeshed due to complex shapes : ") +
                    names,
                QSize(-1, -1));
        }
        // A preparation that failed meshed nothing: the seams keep what they had.
        if (!retried && failed.empty())
            return false;
    }

    ForEachSeamLinePair(groups, [wholeGarment](SeamLinePair& pair) {
        SeamLine& first = pair.GetSeamLine(0);
        SeamLine& second = pair.GetSeamLine(1);
        // A seam on a pattern left without a new mesh keeps no indices into it.
        if (!pair.IsValid(true, true) || IsOnFailedPattern(first) || IsOnFailedPattern(second)) {
            first.GetMeshPointIndexList().clear();
            second.GetMeshPointIndexList().clear();
            return;
        }
        for (SeamLine* line : {&first, &second})
            if (wholeGarment || line->IsModifiedForRemeshing())
                line->MakeMeshPointIndexList();
        pair.InitializeRendering();
    });
    // What is bound to the meshes (tacks, glued objects) finds its triangles again.
    UpdateParametricObject(patterns, true, 0);
    return meshed;
}

void PatternEditor::ConnectToCloth(ClothController* controller)
{
    tsAssert(controller != nullptr, kSynchronizationFile, __LINE__);
    if (!controller)
        return;
    for (Pattern* pattern : patternList)
        if (pattern)
            pattern->ConnectToCloth(controller);
}

void PatternEditor::CorrectSeamLineMeshPointIndex()
{
    ForEachSeamLinePair(seamLinePairGroupList, [](SeamLinePair& pair) {
        SeamLine& first = pair.GetSeamLine(0);
        if (!dynamic_cast<const Pattern*>(first.GetConstShape2D()) &&
            dynamic_cast<const Pattern*>(pair.GetSeamLine(1).GetConstShape2D()))
            CorrectInnerShapeSeamLine(first);
    });
    seamLinePairGroupList.SetSyncSpring(true);
}

} // namespace Tessaline
