// The garment item container: references on the counted lists, the plain items' single
// owner, and the list operations the 3D garment and the undo records use.
#include "support/RegistryFixture.h"

#include "editor/ClothItems.h"
#include "fabric/Basting.h"
#include "fabric/TackLinePair.h"
#include "pattern/Pattern.h"
#include "registry/UIDElement.h"
#include "scene/SelectedElement.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairGroup.h"
#include "trim/Binding.h"
#include "trim/ButtonArbiter.h"
#include "trim/Piping.h"
#include "trim/TrimObject.h"
#include "trim/Zipper.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Tessaline;
using QorTestSupport::RegistryFixture;

namespace {

// Whether the element with that identity still exists.
bool Alive(unsigned int id)
{
    return UIDElement::GetInstance()->GetElement(id) != nullptr;
}

unsigned int IdentityOf(const Element& element)
{
    return static_cast<unsigned int>(element.GetID().toInt());
}

// A pattern the registry holds, as the loaders leave it.
Pattern* RegisteredPattern(Library* library)
{
    auto* pattern = new Pattern();
    library->AddPattern(pattern);
    return pattern;
}

class ClothItemsTest : public RegistryFixture {};

TEST_F(ClothItemsTest, TwoContainersNeverFreeTheSameItem)
{
    // Each way a container receives another one's items.
    const struct {
        const char* how;
        std::function<void(ClothItems&, const ClothItems&)> receive;
    } cases[] = {
        {"copy",
         [](ClothItems& to, const ClothItems& from) {
             ClothItems copy(from);
             to.Swap(copy);
         }},
        {"assignment", [](ClothItems& to, const ClothItems& from) { to = from; }},
        {"Set", [](ClothItems& to, const ClothItems& from) { to.Set(from, false); }},
        {"Add", [](ClothItems& to, const ClothItems& from) { to.Add(from); }},
        {"AddNewOnly",
         [](ClothItems& to, const ClothItems& from) { to.AddNewOnly(ClothItems(), from); }},
    };
    for (const auto& c : cases) {
        ClothItems owner;
        auto* basting = new Basting();
        owner.bastingList.push_back(basting);
        owner.pipingList.push_back(new Piping());
        owner.zipperList.push_back(new Zipper());
        owner.bindingList.push_back(new Binding());
        owner.cutLineShapeList.push_back(new CutLineShape());
        owner.trimObjectList.push_back(new TrimObject());
        const std::vector<unsigned int> ids = {IdentityOf(*basting),
                                               IdentityOf(*owner.pipingList[0]),
                                               IdentityOf(*owner.zipperList[0]),
                                               IdentityOf(*owner.bindingList[0]),
                                               IdentityOf(*owner.cutLineShapeList[0]),
                                               IdentityOf(*owner.trimObjectList[0])};
        auto* tack = new TackLinePair();
        tack->PlusRefer();
        owner.tackLinePairList.push_back(tack);

        ClothItems other;
        c.receive(other, owner);
        ASSERT_EQ(other.bastingList.size(), 1u) << c.how;
        ASSERT_EQ(other.trimObjectList.size(), 1u) << c.how;
        EXPECT_TRUE(other.IsBorrowedItem(basting)) << c.how;
        other.FreeMemory();
        EXPECT_TRUE(other.bastingList.empty() && other.pipingList.empty() &&
                    other.cutLineShapeList.empty() && other.trimObjectList.empty())
            << c.how;
        for (unsigned int id : ids)
            EXPECT_TRUE(Alive(id)) << c.how;
        EXPECT_EQ(tack->GetReferCount(), 1u) << c.how;

        owner.FreeMemory();
        for (unsigned int id : ids)
            EXPECT_FALSE(Alive(id)) << c.how;
    }
}

TEST_F(ClothItemsTest, SwapHandsTheItemsOverWithTheirOwnership)
{
    ClothItems before;
    ClothItems after;
    auto* removed = new Basting();
    const unsigned int id = IdentityOf(*removed);
    before.bastingList.push_back(removed);
    // A record keeps what the command removed; the garment is the other side.
    before.Swap(after);
    EXPECT_TRUE(before.bastingList.empty());
    ASSERT_EQ(after.bastingList.size(), 1u);
    EXPECT_FALSE(after.IsBorrowedItem(removed));
    before.FreeMemory();
    EXPECT_TRUE(Alive(id));
    after.FreeMemory();
    EXPECT_FALSE(Alive(id));
}

TEST_F(ClothItemsTest, FreeingATackLinePairHeldTwiceKeepsIt)
{
    auto* tack = new TackLinePair();
    tack->PlusRefer();
    tack->PlusRefer();
    ClothItems items;
    items.tackLinePairList.push_back(tack);
    items.FreeMemory();
    EXPECT_EQ(tack->GetReferCount(), 1u);
    EXPECT_TRUE(items.tackLinePairList.empty());
    delete tack;
}

TEST_F(ClothItemsTest, AddCountsEveryAppendedPatternAndFreeMemoryLetsTheRegistryDeleteThem)
{
    ClothItems source;
    Pattern* pattern = RegisteredPattern(library);
    const unsigned int id = IdentityOf(*pattern);
    source.patternList.push_back(pattern);

    ClothItems garment;
    garment.Add(source);
    garment.Add(source);
    EXPECT_EQ(garment.patternList.size(), 2u);
    EXPECT_EQ(pattern->GetReferCount(), 2u);

    garment.Clear(false);
    EXPECT_EQ(pattern->GetReferCount(), 2u);
    garment.Set(source, true);
    EXPECT_EQ(pattern->GetReferCount(), 3u);
    garment.Clear(true);
    EXPECT_EQ(pattern->GetReferCount(), 2u);
    EXPECT_TRUE(garment.patternList.empty());

    garment.Set(source, false);
    garment.patternList.push_back(pattern);
    garment.FreeMemory();
    EXPECT_TRUE(garment.patternList.empty());
    EXPECT_FALSE(Alive(id));
}

TEST_F(ClothItemsTest, AddNewOnlyAppendsWhatAfterHoldsBeyondBefore)
{
    Basting a, b, c;
    ClothItems before;
    before.bastingList = {&a, &b};
    ClothItems after;
    after.bastingList = {&a, &b, &c};
    ClothItems items;
    items.AddNewOnly(before, after);
    EXPECT_EQ(items.bastingList, std::vector<Basting*>{&c});
    // A shorter list after appends nothing.
    items.AddNewOnly(after, before);
    EXPECT_EQ(items.bastingList.size(), 1u);
}

TEST_F(ClothItemsTest, DeleteRemovesOnlyTheFirstOccurrence)
{
    Basting a, b;
    ClothItems items;
    items.bastingList = {&a, &b, &a};
    items.subLayerList.resize(2);
    ClothItems removed;
    removed.bastingList = {&a};
    removed.subLayerList.resize(1);
    items.Delete(removed);
    EXPECT_EQ(items.bastingList, (std::vector<Basting*>{&b, &a}));
    EXPECT_EQ(items.subLayerList.size(), 1u);
}

TEST_F(ClothItemsTest, ButtonArbiterDifferenceComparesHeadAndHolePairs)
{
    auto* headA = reinterpret_cast<ButtonHead*>(0x10);
    auto* headB = reinterpret_cast<ButtonHead*>(0x20);
    auto* holeA = reinterpret_cast<ButtonHole*>(0x30);
    auto* holeB = reinterpret_cast<ButtonHole*>(0x40);
    ButtonArbiter a1(headA, holeA), b1(headB, holeB), a2(headA, holeA), b2(headB, holeB);
    ButtonArbiter crossed(headB, holeA);
    ClothItems here;
    ClothItems there;
    here.buttonArbiterList = {&a1, &b1};
    there.buttonArbiterList = {&b2, &a2};
    // The same pairs in another order, held by other arbiter objects.
    EXPECT_EQ(here.GetButtonArbiterDifference(there), nullptr);
    there.buttonArbiterList = {&b2};
    EXPECT_EQ(here.GetButtonArbiterDifference(there), headA);
    // Nothing missing here: the head of the first pair there that this lacks.
    here.buttonArbiterList = {&b1};
    there.buttonArbiterList = {&b2, &crossed};
    EXPECT_EQ(here.GetButtonArbiterDifference(there), headB);
    EXPECT_EQ(there.GetButtonArbiterDifference(here), headB);
}

TEST_F(ClothItemsTest, CollectSeamLinePairEmptiesTheOutputFirst)
{
    SeamLinePairGroup group;
    auto* pair = new SeamLinePair();
    group.GetSeamLinePairList().push_back(pair);
    ClothItems items;
    items.seamLinePairGroupList.push_back(&group);
    SeamLinePair stale;
    std::vector<SeamLinePair*> out{&stale};
    items.CollectSeamLinePair(out);
    EXPECT_EQ(out, std::vector<SeamLinePair*>{pair});
}

TEST_F(ClothItemsTest, ClothItemsElementTypesArePatternsSewingsAndBastings)
{
    std::vector<SelectedElement> selection;
    EXPECT_FALSE(ClothItems::IsClothItemsElementType(selection));
    Basting basting;
    selection.emplace_back(&basting);
    EXPECT_TRUE(ClothItems::IsClothItemsElementType(selection));
}

} // namespace
