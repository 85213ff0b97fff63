// Repairs a garment needs after it has been read: the button arbiters of heads that did
// not survive the load, and the sewings of old files stored as bare seam line pairs. Data
// read from a file are checked here and repaired or dropped with a message; nothing that
// comes from a file reaches an internal assertion.

#include "editor/PatternEditor.h"

#include "core/system/MessageBox.h"
#include "pattern/Pattern.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewing/SeamLinePairGroupList.h"
#include "sewing/SeamLinePairList.h"
#include "trim/ButtonArbiter.h"
#include "trim/ButtonHead.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>

#include <algorithm>
#include <set>

namespace Tessaline {
namespace {

const char* const kOldSewingRepairText =
    "Some Seamlines in this file were inconsistent: %1 repaired, %2 removed.";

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
    for (SeamLinePair* pair : pairs) {
        if (!pair)
            continue;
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

} // namespace Tessaline
