// Button placement: the button lists and the pick of the pattern window, and the ray cast
// that finds the cloth layers a button is sewn through.
#include "editor/PatternEditor.h"

#include "cloth/ClothController.h"
#include "core/system/Assertion.h"
#include "fabric/ParametricPoint.h"
#include "mathsim/GeometryIntersections.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scene/HierarchyDeposit.h"
#include "scene/UnReMultipleOperations.h"
#include "tool/ButtonItem.h"
#include "trim/ButtonHead.h"
#include "trim/ButtonHole.h"
#include "trim/DialogCreateButtonHeadHole.h"
#include "undo/UnReChangeButtonItems.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QSpinBox>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tessaline {

namespace {

constexpr const char* kButtonPlacementFile = "../../Source/PatternEditor/PatternEditorButton";
// The spin box of the layer dialog is not bounded by this argument.
constexpr int kUnusedLayerLimit = 9999;
// A pick farther than this from every sewing area picks nothing.
constexpr float kButtonPickDistance = 5.0f;
// Consecutive cloth layers under a button lie less than this apart (millimetres).
constexpr float kSewingLayerGap = 50.0f;
// Two hits on one pattern whose distances differ by no more than this are one hit.
constexpr float kSameHitDistance = 0.001f;

ClothController* CurrentClothController()
{
    return Library::HasInstance() ? Library::GetInstance()->GetClothController() : nullptr;
}

} // namespace

void PatternEditor::GetRealPatternList(std::vector<Pattern*>& out)
{
    out.clear();
    for (Pattern* pattern : patternList) {
        if (pattern && pattern->IsRealPattern())
            out.push_back(pattern);
    }
}

void PatternEditor::GetButtonHeadList(std::vector<ButtonHead*>& out, ButtonItemScanType scan)
{
    for (Pattern* pattern : patternList) {
        auto* head = dynamic_cast<ButtonHead*>(pattern);
        if (head && head->IsToBeChecked(scan))
            out.push_back(head);
    }
}

void PatternEditor::GetButtonHoleList(std::vector<ButtonHole*>& out, ButtonItemScanType scan)
{
    for (Pattern* pattern : patternList) {
        if (!pattern)
            continue;
        for (PrintTexture* graphic : pattern->GetPrintTextureList()) {
            auto* hole = dynamic_cast<ButtonHole*>(graphic);
            if (hole && hole->IsToBeChecked(scan))
                out.push_back(hole);
        }
    }
}

void PatternEditor::GetButtonBaseList(std::vector<ButtonBase*>& out, ButtonItemScanType scan)
{
    std::vector<ButtonHead*> heads;
    std::vector<ButtonHole*> holes;
    GetButtonHeadList(heads, scan);
    GetButtonHoleList(holes, scan);
    out.insert(out.end(), heads.begin(), heads.end());
    out.insert(out.end(), holes.begin(), holes.end());
}

bool PatternEditor::PickButtonItem(const vec2& position, ButtonItem& item)
{
    item.Initialize();
    float best = std::numeric_limits<float>::max();
    const auto consider = [&](ButtonBase* button) {
        const std::vector<ButtonSewingArea>& areas = button->GetButtonSewingAreaList();
        for (size_t i = 0; i < areas.size(); ++i) {
            if (!areas[i].GetCenter().IsValidForRender())
                continue;
            const float distance = button->GetPicking2DDistance(position, static_cast<int>(i));
            if (distance < best) {
                best = distance;
                item.Set(button, static_cast<int>(i));
            }
        }
    };
    for (Pattern* pattern : patternList) {
        if (!pattern)
            continue;
        if (auto* head = dynamic_cast<ButtonHead*>(pattern))
            consider(head);
        for (PrintTexture* graphic : pattern->GetPrintTextureList()) {
            if (auto* hole = dynamic_cast<ButtonHole*>(graphic))
                consider(hole);
        }
    }
    if (best <= kButtonPickDistance)
        return item.IsValid();
    item.Initialize();
    return false;
}

void PatternEditor::ComputeRaySourceAndDirection(ParametricPoint& point, BTN_FACE_TYPE face,
                                                 vec3& source, vec3& direction)
{
    if (!point.IsValidForRender())
        return;
    source = point.GetPositionForRender();
    const vec3 normal =
        point.GetPattern()->ComputeTriangleNormal(static_cast<unsigned int>(point.GetTriIndex()));
    direction = face == BTN_FACE_FRONT ? -normal : normal;
}

void PatternEditor::ComputeOrderedHitParametricPointList(
    vec3& source, vec3& direction, std::vector<std::pair<ParametricPoint, float>>& hits)
{
    tsAssert(hits.size() == 1, kButtonPlacementFile, __LINE__);
    ClothController* garment = CurrentClothController();
    if (!garment)
        return;
    for (Pattern* pattern : garment->GetPatternList()) {
        if (!pattern || pattern->IsCurvedPattern() || pattern->IsTrimPattern())
            continue;
        const vec3* positions = pattern->GetPosition3DArray();
        const unsigned int* corners = pattern->GetTriangleToVertexIndex3D();
        if (!positions || !corners)
            continue;
        const unsigned int count = pattern->GetTriangleCount3D();
        for (unsigned int triangle = 0; triangle < count; ++triangle) {
            vec3 result;
            if (!DetectCollisionRayToTriangle(positions, corners, triangle, source, direction,
                                              result))
                continue;
            const float t = result.z;
            const bool known = std::any_of(hits.begin(), hits.end(), [&](const auto& hit) {
                return hit.first.GetPattern() == pattern &&
                       std::fabs(hit.second - t) <= kSameHitDistance;
            });
            if (known)
                continue;
            const ParametricPoint point(pattern, triangle,
                                        vec3(1.0f - result.x - result.y, result.x, result.y));
            const auto after = std::find_if(hits.begin(), hits.end(),
                                            [t](const auto& hit) { return hit.second > t; });
            hits.insert(after, std::make_pair(point, t));
        }
    }
}

void PatternEditor::ComputeCenterAndFacetypeList(ParametricPoint& point, unsigned maxLayers,
                                                 BTN_FACE_TYPE face,
                                                 std::vector<ParametricPoint>& centres,
                                                 std::vector<BTN_FACE_TYPE>& faces)
{
    centres.clear();
    faces.clear();
    // No ray without a 3D garment, nor from a point off the simulated mesh.
    if (!CurrentClothController() || !point.IsValidForRender())
        return;
    vec3 source;
    vec3 direction;
    ComputeRaySourceAndDirection(point, face, source, direction);
    std::vector<std::pair<ParametricPoint, float>> hits;
    hits.emplace_back(ParametricPoint(point.GetPattern(),
                                      static_cast<unsigned int>(point.GetTriIndex()),
                                      point.GetBarycentricCoord()),
                      0.0f);
    ComputeOrderedHitParametricPointList(source, direction, hits);
    size_t layers = 1;
    while (layers < hits.size() && hits[layers].second - hits[layers - 1].second < kSewingLayerGap)
        ++layers;
    layers = std::min<size_t>(layers, maxLayers);
    for (size_t i = 0; i < layers; ++i) {
        const ParametricPoint& hit = hits[i].first;
        centres.push_back(hit);
        if (i == 0) {
            faces.push_back(face);
            continue;
        }
        const vec3 normal =
            hit.GetPattern()->ComputeTriangleNormal(static_cast<unsigned int>(hit.GetTriIndex()));
        faces.push_back(dot(direction, normal) >= 0.0f ? BTN_FACE_BACK : BTN_FACE_FRONT);
    }
}

void PatternEditor::PushButtonRecord(UnReFunction* record, UnReMultipleOperations* group)
{
    if (group)
        group->PushUndoFunction(record);
    else
        PushBackUnReStack(record);
}

template <typename Change>
void PatternEditor::RestButtonHeadsWithUndo(std::vector<ButtonHead*>& heads, const QString& name,
                                            UnReMultipleOperations* group, Change change)
{
    auto* before = new HierarchyDeposit(this);
    std::vector<std::vector<ButtonSewingArea>> areas;
    std::vector<mat4> matrices;
    for (ButtonHead* head : heads) {
        areas.push_back(head->GetButtonSewingAreaList());
        matrices.push_back(head->GetTransformationMatrix());
    }
    for (ButtonHead* head : heads) {
        change(*head);
        ParametricPoint restPoint;
        head->SetSimulationMeshToRestState(restPoint);
    }
    std::vector<ButtonHole*> noHoles;
    std::vector<mat3> noHoleMatrices;
    PatternList noPatterns(false);
    std::vector<PrintTextureList> noGraphics;
    PushButtonRecord(new UnReChangeButtonItems(this, name, heads, noHoles, areas, matrices,
                                               noHoleMatrices, noPatterns, noGraphics, before,
                                               new HierarchyDeposit(this)),
                     group);
}

void PatternEditor::ResetButtonHeadPosition(std::vector<ButtonHead*>& heads, bool useSelection,
                                            UnReMultipleOperations* group)
{
    if (useSelection) {
        heads.clear();
        GetButtonHeadList(heads, BUTTON_SCAN_SELECTED);
    }
    if (heads.empty())
        return;
    RestButtonHeadsWithUndo(heads,
                            QCoreApplication::translate("PatternEditor", "Reset 3D Position"),
                            group, [](ButtonHead&) {});
    // The 3D window's gizmo tools are not part of the library yet: there is no gizmo to hide.
}

void PatternEditor::FlipButtons(UnReMultipleOperations* group)
{
    std::vector<ButtonHead*> heads;
    GetButtonHeadList(heads, BUTTON_SCAN_SELECTED);
    if (heads.empty())
        return;
    RestButtonHeadsWithUndo(heads, QStringLiteral("Flip buttons"), group,
                            [](ButtonHead& head) { head.FlipAttachedSide(); });
}

void PatternEditor::SetNumberOfSewingLayersForSelectedButtonItems(UnReMultipleOperations* group)
{
    std::vector<ButtonHead*> heads;
    std::vector<ButtonHole*> holes;
    std::vector<std::vector<ButtonSewingArea>> areas;
    std::vector<mat4> headMatrices;
    std::vector<mat3> holeMatrices;
    PatternList patterns(false);
    std::vector<PrintTextureList> graphics;
    auto* before = new HierarchyDeposit(this);
    SetUndoInfoOnChangingButtonItems(patternList, patternList, heads, holes, areas, headMatrices,
                                     holeMatrices, patterns, graphics, false, false,
                                     BUTTON_SCAN_FIRST_AREA_SELECTED);
    ButtonBase* first = !heads.empty()   ? static_cast<ButtonBase*>(heads.front())
                        : !holes.empty() ? static_cast<ButtonBase*>(holes.front())
                                         : nullptr;
    if (!first) {
        delete before;
        return;
    }
    const int count = static_cast<int>(first->GetButtonSewingAreaList().size());
    DialogCreateButtonHeadHole dialog(QApplication::activeWindow(), count, kUnusedLayerLimit);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    const int value = dialog.GetLayerSpinBox()->value();
    if (!accepted || value <= 0) {
        delete before;
        return;
    }
    bool changed = false;
    for (ButtonHead* head : heads)
        changed = head->SetNumberOfSewingLayers(static_cast<unsigned>(value)) || changed;
    for (ButtonHole* hole : holes)
        changed = hole->SetNumberOfSewingLayers(static_cast<unsigned>(value)) || changed;
    if (!changed) {
        delete before;
        return;
    }
    PushButtonRecord(
        new UnReChangeButtonItems(this, QCoreApplication::translate("PatternEditor", "Edit Button"),
                                  heads, holes, areas, headMatrices, holeMatrices, patterns,
                                  graphics, before, new HierarchyDeposit(this)),
        group);
}

void PatternEditor::SetUndoInfoOnChangingButtonItems(
    const PatternList& before, const PatternList& after, std::vector<ButtonHead*>& heads,
    std::vector<ButtonHole*>& holes, std::vector<std::vector<ButtonSewingArea>>& areas,
    std::vector<mat4>& headMatrices, std::vector<mat3>& holeMatrices, PatternList& patterns,
    std::vector<PrintTextureList>& graphics, bool recordGraphics, bool testInside,
    ButtonItemScanType scan)
{
    tsAssert(before.size() == after.size(), kButtonPlacementFile, __LINE__);
    if (before.empty() || before.size() != after.size())
        return;
    // The first k for which the button counts, or -1.
    const auto matchingIndex = [&](ButtonBase& button) {
        for (size_t k = 0; k < before.size(); ++k) {
            if (button.IsToBePushedToUndoStack(before[k], after[k], testInside, scan))
                return static_cast<int>(k);
        }
        return -1;
    };
    for (Pattern* pattern : patternList) {
        auto* head = dynamic_cast<ButtonHead*>(pattern);
        if (!head || head->GetButtonSewingAreaList().empty() || matchingIndex(*head) < 0 ||
            std::find(heads.begin(), heads.end(), head) != heads.end())
            continue;
        heads.push_back(head);
        headMatrices.push_back(head->GetTransformationMatrix());
        areas.push_back(head->GetButtonSewingAreaList());
    }
    std::vector<bool> marked(before.size(), false);
    for (Pattern* pattern : patternList) {
        if (!pattern)
            continue;
        for (PrintTexture* graphic : pattern->GetPrintTextureList()) {
            auto* hole = dynamic_cast<ButtonHole*>(graphic);
            if (!hole || std::find(holes.begin(), holes.end(), hole) != holes.end())
                continue;
            const int k = matchingIndex(*hole);
            if (k < 0)
                continue;
            holes.push_back(hole);
            holeMatrices.push_back(hole->GetMatrix());
            areas.push_back(hole->GetButtonSewingAreaList());
            if (recordGraphics)
                marked[static_cast<size_t>(k)] = true;
        }
    }
    for (size_t k = 0; k < before.size(); ++k) {
        if (!marked[k])
            continue;
        patterns.push_back(before[k]);
        PrintTextureList copy(false);
        copy.assign(before[k]->GetPrintTextureList().begin(),
                    before[k]->GetPrintTextureList().end());
        graphics.push_back(copy);
    }
}

} // namespace Tessaline
