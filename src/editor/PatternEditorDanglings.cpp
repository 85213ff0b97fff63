// PatternEditor: moving the items that hang on vanished patterns, shapes and lines out of
// the garment's lists.

#include "editor/PatternEditor.h"

#include "fabric/Tack.h"
#include "fabric/TackLinePair.h"
#include "geometry2d/Line.h"
#include "pattern/Pattern.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewingstyle/ParametricLine.h"
#include "sewingstyle/ParametricLineGroup.h"
#include "sewingstyle/ThickParametricLine.h"
#include "shape/Shape2D.h"
#include "tool/GarmentMeasure.h"
#include "trim/Binding.h"
#include "trim/ButtonArbiter.h"
#include "trim/ButtonHead.h"
#include "trim/ButtonHole.h"
#include "trim/Piping.h"
#include "trim/TrimObject.h"
#include "trim/Zipper.h"

#include <algorithm>
#include <set>

namespace Tessaline {

namespace {

// Walks list from the front; each item for which isDangling answers true gets onRemove,
// then is erased in place. The items kept stay in their order.
template <typename List, typename IsDangling, typename OnRemove>
void MoveDanglingItems(List& list, IsDangling isDangling, OnRemove onRemove)
{
    for (auto item = list.begin(); item != list.end();) {
        if (isDangling(*item)) {
            onRemove(*item);
            item = list.erase(item);
        } else {
            ++item;
        }
    }
}

// Erases the first occurrence of the item; nothing when the list does not hold it.
template <typename List, typename Item> void EraseFirstOccurrence(List& list, Item* item)
{
    const auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end())
        list.erase(found);
}

// The pattern of the button's first sewing area; null without one.
template <typename Button> Pattern* FirstSewingAreaPattern(const Button* button)
{
    if (!button || button->GetButtonSewingAreaList().empty())
        return nullptr;
    return button->GetButtonSewingAreaList().front().GetCenter().GetPattern();
}

} // namespace

bool PatternEditor::DoesExist(Pattern* pattern)
{
    if (!pattern)
        return false;
    return std::find(patternList.begin(), patternList.end(), pattern) != patternList.end();
}

bool PatternEditor::DoesExist(ParametricLine* line)
{
    if (!line)
        return false;
    Shape2D* shape = line->GetShape2D();
    if (!shape || !Transformer::DoesExist(shape))
        return false;
    const LineList& lines = shape->GetLineList();
    if (lines.empty())
        return false;
    const auto holds = [&lines](const Line* wanted) {
        return std::find(lines.begin(), lines.end(), wanted) != lines.end();
    };
    return holds(line->GetStartLine()) && holds(line->GetEndLine());
}

void PatternEditor::DeleteDanglings(ClothItems& removed)
{
    DeleteDanglingSeamLinePairGroup(removed.seamLinePairGroupList);
    DeleteDanglingPiping(removed.pipingList);
    DeleteDanglingZipper(removed.zipperList);
    // The trims removed above took their own patterns: the sewings that held those go now.
    DeleteDanglingSeamLinePairGroup(removed.seamLinePairGroupList);
    DeleteDanglingSubLayer(removed.subLayerList);
    DeleteDanglingBasting(removed.bastingList);
    DeleteDanglingTackLine(removed.tackLinePairList);
    DeleteDanglingButtonArbiter(removed.buttonArbiterList);
    DeleteDanglingGarmentMeasure(removed.garmentMeasureList);
    DeleteDanglingTrimObject(removed.trimObjectList);
}

void PatternEditor::RemoveTrimPattern(Pattern* pattern)
{
    if (!pattern || !DoesExist(pattern))
        return;
    pattern->Detach();
    const std::size_t stored = pattern->GetListIndex();
    if (stored < patternList.size() && patternList[stored] == pattern)
        patternList.erase(patternList.begin() + static_cast<long>(stored));
    else
        EraseFirstOccurrence(patternList, pattern);
    patternList.UpdateIndex();
}

void PatternEditor::DeleteDanglingPiping(std::vector<Piping*>& removed)
{
    patternList.UpdateIndex();
    const auto removeTube = [this, &removed](Piping* piping) {
        RemoveTrimPattern(piping->GetPipingPattern());
        removed.push_back(piping);
    };
    MoveDanglingItems(
        pipingList,
        [this](Piping* piping) {
            if (!piping)
                return false;
            for (unsigned i = 0; i < piping->Size(); ++i) {
                ThickParametricLine* line = (*piping)[i];
                if (line && !DoesExist(line->GetPattern()))
                    return true;
            }
            return false;
        },
        removeTube);
    MoveDanglingItems(
        pipingList,
        [this](Piping* piping) {
            if (!piping)
                return false;
            for (SeamLinePairGroup* sewing : piping->GetSeamLinePairGroupList()) {
                if (!sewing)
                    continue;
                for (SeamLinePair* pair : sewing->GetSeamLinePairList()) {
                    if (pair &&
                        (!DoesExist(&pair->GetSeamLine(0)) || !DoesExist(&pair->GetSeamLine(1))))
                        return true;
                }
            }
            return false;
        },
        removeTube);
}

void PatternEditor::DeleteDanglingZipper(std::vector<Zipper*>& removed)
{
    patternList.UpdateIndex();
    MoveDanglingItems(
        zipperList, [](Zipper* zipper) { return zipper && !zipper->CheckValidZipper(); },
        [this, &removed](Zipper* zipper) {
            // The zipper keeps its sewings; they only leave the garment's list.
            for (unsigned side = 0; side < 2; ++side) {
                if (ParametricLineGroupElement* teeth = zipper->GetSide(side)) {
                    for (SeamLinePairGroup* sewing : teeth->GetSeamLinePairGroupList())
                        EraseFirstOccurrence(seamLinePairGroupList, sewing);
                }
            }
            for (SeamLinePairGroup* sewing : zipper->GetZipupSeamLinePairGroupList())
                EraseFirstOccurrence(seamLinePairGroupList, sewing);
            removed.push_back(zipper);
        });
}

void PatternEditor::DeleteDanglingSeamLinePairGroup(SeamLinePairGroupList& removed)
{
    const auto isDangling = [this](SeamLinePairGroup* sewing) {
        if (!sewing)
            return false;
        for (unsigned side = 0; side < 2; ++side) {
            ParametricLineGroup& lines = (*sewing)[side];
            for (unsigned i = 0; i < lines.Size(); ++i) {
                if (!DoesExist(static_cast<ParametricLine*>(lines[i])))
                    return true;
            }
        }
        return false;
    };
    // A trim's own sewing goes with its trim, which keeps it for undo.
    MoveDanglingItems(seamLinePairGroupList, isDangling, [&removed](SeamLinePairGroup* sewing) {
        if (sewing->IsEditable())
            removed.push_back(sewing);
    });
}

void PatternEditor::DeleteDanglingSubLayer(std::vector<SubLayer>& removed)
{
    MoveDanglingItems(
        subLayerList,
        [this](const SubLayer& relation) {
            return !DoesExist(relation.GetMainPattern()) || !DoesExist(relation.GetSubPattern());
        },
        [&removed](const SubLayer& relation) { removed.push_back(relation); });
}

void PatternEditor::DeleteDanglingButtonArbiter(std::vector<ButtonArbiter*>& removed)
{
    MoveDanglingItems(
        buttonArbiterList,
        [this](ButtonArbiter* arbiter) {
            if (!arbiter)
                return false;
            ButtonHead* head = arbiter->GetButtonHead();
            ButtonHole* hole = arbiter->GetButtonHole();
            const bool held = DoesExist(FirstSewingAreaPattern(head)) &&
                              DoesExist(FirstSewingAreaPattern(hole)) &&
                              patternList.HasPattern(head) && patternList.HasPrintTexture(hole);
            return !held;
        },
        [&removed](ButtonArbiter* arbiter) { removed.push_back(arbiter); });
}

void PatternEditor::DeleteDanglingGarmentMeasure(std::vector<GarmentMeasure*>& removed)
{
    MoveDanglingItems(
        garmentMeasureList,
        [this](GarmentMeasure* measure) {
            if (!measure)
                return false;
            std::set<Pattern*> referred;
            measure->GetReferPatternList(referred);
            return std::any_of(referred.begin(), referred.end(),
                               [this](Pattern* pattern) { return !DoesExist(pattern); });
        },
        [&removed](GarmentMeasure* measure) { removed.push_back(measure); });
}

void PatternEditor::DeleteDanglingTrimObject(std::vector<TrimObject*>& removed)
{
    if (patternList.empty()) {
        removed.insert(removed.end(), trimObjectList.begin(), trimObjectList.end());
        trimObjectList.clear();
        return;
    }
    MoveDanglingItems(
        trimObjectList,
        [this](TrimObject* trim) {
            Pattern* glued = trim ? trim->GetPattern() : nullptr;
            return glued && !DoesExist(glued);
        },
        [&removed](TrimObject* trim) { removed.push_back(trim); });
}

bool PatternEditor::IsDanglingBasting(Basting* basting)
{
    const auto* tack = dynamic_cast<const Tack*>(basting);
    if (!tack)
        return false;
    const std::vector<ParametricPointPair>& pairs = tack->GetParametricPointPairList();
    return std::any_of(pairs.begin(), pairs.end(), [this](const ParametricPointPair& pair) {
        return !DoesExist(pair.GetParametricPoint(0).GetPattern()) ||
               !DoesExist(pair.GetParametricPoint(1).GetPattern());
    });
}

void PatternEditor::DeleteDanglingBasting(std::vector<Basting*>& removed)
{
    MoveDanglingItems(
        bastingList, [this](Basting* basting) { return IsDanglingBasting(basting); },
        [&removed](Basting* basting) { removed.push_back(basting); });
}

void PatternEditor::DeleteDanglingTackLine(std::vector<TackLinePair*>& removed)
{
    MoveDanglingItems(
        tackLinePairList,
        [this](TackLinePair* pair) {
            if (!pair)
                return false;
            const std::vector<Basting*>& tacks = pair->GetTackList();
            return std::any_of(tacks.begin(), tacks.end(),
                               [this](Basting* tack) { return IsDanglingBasting(tack); });
        },
        [&removed](TackLinePair* pair) { removed.push_back(pair); });
}

void PatternEditor::DeleteDanglingBinding(std::vector<Binding*>& removed)
{
    MoveDanglingItems(
        bindingList, [](Binding* binding) { return binding && !binding->IsValid(); },
        [&removed](Binding* binding) {
            std::vector<ThickParametricLine*> lines;
            for (unsigned i = 0; i < binding->Size(); ++i)
                lines.push_back((*binding)[i]);
            binding->EraseBindingSubItem(lines);
            removed.push_back(binding);
        });
}

} // namespace Tessaline
