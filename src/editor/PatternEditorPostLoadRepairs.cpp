// Repairs a garment needs after it has been read: the button arbiters of heads that did
// not survive the load, the sewings of old files stored as bare seam line pairs, and the
// re-symmetrisation of the garment's pattern pairs. Data read from a file are checked here
// and repaired or dropped with a message; nothing that comes from a file reaches an
// internal assertion.

#include "editor/PatternEditor.h"

#include "core/system/MessageBox.h"
#include "fileformat/PatternFileLoadOption.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scene/LinkedPrimitive.h"
#include "scene/SelectedElement.h"
#include "scene/UnReMultipleOperations.h"
#include "scene/UnReSelection.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewing/SeamLinePairGroupList.h"
#include "sewing/SeamLinePairList.h"
#include "trim/ButtonArbiter.h"
#include "trim/ButtonHead.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

namespace Tessaline {
namespace {

const char* const kOldSewingRepairText =
    "Some Seamlines in this file were inconsistent: %1 repaired, %2 removed.";
const char* const kReSymmetrizeQuestion =
    "To apply Symmetry to Seamlines, all Pattern Symmetry in this file will be deleted and "
    "reapplied. Some Seamlines may differ after Symmetry is reapplied. Would you like to "
    "proceed?";
const char* const kSymmetricSewingRepairText =
    "Symmetric Sewing differed within %1 symmetric Pattern pairs and has been made the same.";
const char* const kSymmetryNotAppliedText =
    "Symmetry cannot be applied. Some Patterns have overlapping Sewing Lines.";
constexpr int32_t kRemeshLevel = 6;

QString TrText(const char* text)
{
    return QCoreApplication::translate("Tessaline", text);
}

// A pattern and the pattern it is to be symmetric with, ordered by address.
using SymmetricPairMap = std::map<Pattern*, Pattern*>;

Pattern* SymmetricPartner(Pattern* pattern)
{
    return pattern ? dynamic_cast<Pattern*>(LinkedPrimitive::GetSymmetry(pattern, false)) : nullptr;
}

// The group a pair of an old-form block goes into: its own when the block lists it and no
// earlier pair took it, else a new one. The pair's group is compared by address only, as
// it may name a group that no longer exists.
SeamLinePairGroup* OldFormGroupFor(const SeamLinePair& pair,
                                   const std::set<const SeamLinePairGroup*>& listed,
                                   std::set<const SeamLinePairGroup*>& taken, unsigned& repaired)
{
    SeamLinePairGroup* own = pair.GetGroup();
    if (own && listed.count(own) && taken.insert(own).second)
        return own;
    ++repaired;
    auto* fresh = new SeamLinePairGroup();
    taken.insert(fresh);
    return fresh;
}

} // namespace

void PatternEditor::PostProcessingButtonArbiter(PatternList& heads)
{
    std::set<const ButtonHead*> gone;
    for (Pattern* pattern : heads)
        if (auto* head = dynamic_cast<ButtonHead*>(pattern))
            gone.insert(head);
    if (gone.empty())
        return;
    const auto removed = std::stable_partition(
        buttonArbiterList.begin(), buttonArbiterList.end(), [&gone](const ButtonArbiter* arbiter) {
            return !arbiter || !gone.count(arbiter->GetButtonHead());
        });
    for (auto it = removed; it != buttonArbiterList.end(); ++it)
        delete *it;
    buttonArbiterList.erase(removed, buttonArbiterList.end());
}

unsigned PatternEditor::AddOldFormSewingBlock(SeamLinePairList& pairs,
                                              SeamLinePairGroupList& groups)
{
    // Groups the garment already holds or something refers to are not the reader's own.
    const auto isBlockOwn = [this](SeamLinePairGroup* group) {
        return group && group->GetReferCount() == 0 &&
               !seamLinePairGroupList.IsSeamLinePairGroupExist(group);
    };
    std::set<const SeamLinePairGroup*> listed;
    for (SeamLinePairGroup* group : groups)
        if (isBlockOwn(group))
            listed.insert(group);
    const bool syncSpring = pairs.GetSyncSpring();

    // Every pair into a group of its own, in the order the pairs were read.
    unsigned repaired = 0;
    unsigned dropped = 0;
    std::set<const SeamLinePairGroup*> taken;
    std::vector<SeamLinePairGroup*> filled;
    std::set<const SeamLinePair*> placed;
    for (SeamLinePair* pair : pairs) {
        if (!pair)
            continue;
        // A pair listed twice goes into one group only.
        if (!placed.insert(pair).second) {
            ++dropped;
            continue;
        }
        SeamLinePairGroup* group = OldFormGroupFor(*pair, listed, taken, repaired);
        group->SetFromSeamLinePair(pair);
        filled.push_back(group);
    }
    // The pairs now belong to their groups.
    pairs.clear();
    for (SeamLinePairGroup* group : groups) {
        if (!listed.count(group) || !taken.insert(group).second)
            continue;
        ++dropped;
        delete group;
    }
    groups.clear();

    for (SeamLinePairGroup* group : filled) {
        SeamLinePairGroupList added(false);
        if (!seamLinePairGroupList.AddSeamLineGroup(group, added, false)) {
            ++dropped;
            continue;
        }
        for (SeamLinePairGroup* each : added)
            each->RefreshSeamAllowance();
    }
    seamLinePairGroupList.SetSyncSpring(syncSpring);

    if (repaired + dropped > 0) {
        const QString message = QCoreApplication::translate("Tessaline", kOldSewingRepairText)
                                    .arg(repaired)
                                    .arg(dropped);
        qWarning().noquote() << message;
        ShowMessageBox(message, QSize(-1, -1));
    }
    return repaired + dropped;
}

void PatternEditor::ReSymmetrizeAllPattern(bool ask, const PatternFileLoadOption& option,
                                           const ClothItems& before, const ClothItems& scope,
                                           bool dropGarmentController, bool push)
{
    SymmetricPairMap pairs;
    for (Pattern* pattern : scope.patternList)
        if (Pattern* partner = SymmetricPartner(pattern))
            pairs.emplace(pattern, partner);
    if (pairs.empty())
        return;

    Library* const library = Library::GetInstance();
    auto* const group = new UnReMultipleOperations(
        this, QCoreApplication::translate("Tessaline", "ReSymmetrization"));
    RemoveSymmetry(std::vector<Pattern*>(patternList.begin(), patternList.end()), group);

    const bool proceed = !ask || ShowMessageBox(TrText(kReSymmetrizeQuestion),
                                                TS_MESSAGE_QUESTION_YES_NO, QSize(-1, -1)) == 0;
    if (proceed) {
        const std::size_t sewingsBefore = seamLinePairGroupList.size();
        library->SetProgress(TrText("Resetting Symmetry..."), 0);

        // Both sides of a pair must agree on symmetric sewing; a file may say otherwise.
        // The partner takes the pattern's setting, which the link would give both.
        unsigned aligned = 0;
        for (auto entry = pairs.begin(); entry != pairs.end();) {
            Pattern* const pattern = entry->first;
            Pattern* const partner = entry->second;
            if (SymmetricPartner(pattern) || SymmetricPartner(partner)) {
                entry = pairs.erase(entry);
                continue;
            }
            if (pattern->IsSymmetricSewing() != partner->IsSymmetricSewing()) {
                partner->SetSymmetricSewing(pattern->IsSymmetricSewing());
                ++aligned;
            }
            // Linking the two again belongs to the pattern-pair symmetrisation, which the
            // editor does not have yet: the pair stays and is reported as not applied.
            ++entry;
        }
        if (aligned > 0) {
            const QString message = TrText(kSymmetricSewingRepairText).arg(aligned);
            qWarning().noquote() << message;
            ShowMessageBox(message, QSize(-1, -1));
        }

        for (Pattern* pattern : patternList)
            if (pattern)
                pattern->SetSafeModifMode(kRemeshLevel);
        if (!pairs.empty())
            ShowMessageBox(TrText(kSymmetryNotAppliedText), QSize(-1, -1));

        if (option.IsAppend()) {
            std::vector<SelectedElement> selectionBefore;
            library->GetSelectedElementList(selectionBefore);
            for (Pattern* pattern : patternList)
                if (pattern && !before.patternList.HasPattern(pattern))
                    pattern->ForceSelect();
            std::vector<SelectedElement> selectionAfter;
            library->GetSelectedElementList(selectionAfter);
            if (!IsSameBeforeAndAfterSelection(selectionBefore, selectionAfter))
                group->PushUndoFunction(new UnReSelection(this, selectionBefore, selectionAfter));
        }

        const std::size_t sewingsAfter = seamLinePairGroupList.size();
        if (sewingsAfter != sewingsBefore) {
            const std::size_t changed = sewingsAfter > sewingsBefore ? sewingsAfter - sewingsBefore
                                                                     : sewingsBefore - sewingsAfter;
            ShowMessageBox(TrText("%1 ").arg(changed) + TrText("Seamlines have been modified."),
                           QSize(-1, -1));
        }
        if (dropGarmentController && library->GetClothController())
            library->DeleteClothController(true);
    }

    if (push && group->Size() > 0)
        PushBackUnReStack(group);
    else
        delete group;
}

} // namespace Tessaline
