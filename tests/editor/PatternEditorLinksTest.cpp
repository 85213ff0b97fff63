// Dissolving the links of patterns in the pattern editor: instance rings and symmetric
// partners, each as one undo step whose undo links the patterns as they were and whose
// redo dissolves them again.
#include "support/EditorTestFrame.h"

#include "editor/PatternEditor.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scene/Instance.h"
#include "scene/LinkedPrimitive.h"
#include "scene/SymmetryPairVector.h"
#include "scene/UnReMultipleOperations.h"
#include "undo/UnReChangeInstance.h"
#include "undo/UnReChangeSymmetry.h"
#include "sewing/SeamLinePairGroup.h"
#include "shape/Shape2D.h"
#include "shape/Shape2DList.h"
#include "sewing/SeamLinePairGroupList.h"
#include "sewingstyle/ThickParametricLine.h"
#include "geometry2d/Line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

using namespace Tessaline;

namespace {

// Square pieces side by side, each under the editor and in its pattern list.
class LinkedPiecesFixture : public QorTestSupport::PatternEditorFixture {
  protected:
    void TearDown() override
    {
        ClearPieces();
        PatternEditorFixture::TearDown();
    }

    // Unlinks and drops the pieces and every undo step.
    void ClearPieces()
    {
        while (editor->GetUnReStackPosition() >= 0)
            editor->Undo();
        editor->ClearUnReStackAboveStackPointer();
        library->ClearSelection();
        // The sewings go before the pieces they run on.
        for (SeamLinePairGroup* sewing : editor->seamLinePairGroupList) {
            SymmetryPairVector removed;
            sewing->UnlinkSymmetry(removed);
        }
        SeamLinePairGroupList sewings = editor->seamLinePairGroupList;
        editor->seamLinePairGroupList.clear();
        for (SeamLinePairGroup* sewing : sewings)
            library->UnlinkSeamLinePairGroup(sewing);
        editor->patternList.clear();
        for (auto& piece : pieces) {
            piece->UnlinkInstance(true);
            SymmetryPairVector removed;
            piece->UnlinkSymmetry(removed);
            editor->DetachChild(piece.get());
        }
        pieces.clear();
    }

    void MakePieces(int count)
    {
        for (int i = 0; i < count; ++i) {
            const float x = 50.0f * float(i);
            auto piece = std::make_unique<Pattern>();
            piece->Shape2D::Create({{x, 0}, {x + 40, 0}, {x + 40, 40}, {x, 40}}, {0, 0, 0, 0},
                                   nullptr, true, false, false);
            editor->AddChild(piece.get());
            editor->patternList.push_back(piece.get());
            pieces.push_back(std::move(piece));
        }
    }

    // Puts the pieces of the given numbers into one ring, in that order.
    void Ring(const std::vector<int>& members)
    {
        for (std::size_t i = 1; i < members.size(); ++i)
            pieces[members[0]]->LinkInstance(static_cast<Instance*>(pieces[members[i]].get()));
    }

    // Makes pieces a and b each other's symmetric partner.
    void Pair(int a, int b) { pieces[a]->LinkSymmetry(static_cast<Symmetry*>(pieces[b].get())); }

    Pattern* PartnerOf(int i) { return LinkedPrimitive::GetSymmetry(pieces[i].get(), false); }

    // Sews lines 0 and 1 of piece a to line 0 of piece b: an M:N sewing in the garment.
    SeamLinePairGroup* SewTwoToOne(int a, int b)
    {
        auto* sewing = new SeamLinePairGroup();
        for (unsigned line : {0u, 1u}) {
            auto* side = new ThickParametricLine();
            Line* on = pieces[a]->GetLineList()[line];
            side->Create(pieces[a].get(), on, on, 0.0f, 1.0f, true);
            sewing->AddThickParamLine(side, 0, false);
        }
        auto* other = new ThickParametricLine();
        Line* on = pieces[b]->GetLineList()[0];
        other->Create(pieces[b].get(), on, on, 1.0f, 0.0f, false);
        sewing->AddThickParamLine(other, 1, false);
        SeamLinePairGroupList added(false);
        editor->seamLinePairGroupList.AddSeamLineGroup(sewing, added, false);
        return sewing;
    }

    std::vector<SeamLinePairGroup*> Sewings()
    {
        return {editor->seamLinePairGroupList.begin(), editor->seamLinePairGroupList.end()};
    }

    // The numbers of the pieces in the ring of piece i.
    std::set<int> RingOf(int i)
    {
        std::vector<Pattern*> ring;
        LinkedPrimitive::GetAllInstancesAndMe(pieces[i].get(), ring);
        std::set<int> out;
        for (Pattern* member : ring)
            for (std::size_t k = 0; k < pieces.size(); ++k)
                if (pieces[k].get() == member)
                    out.insert(int(k));
        return out;
    }

    std::vector<std::set<int>> Rings()
    {
        std::vector<std::set<int>> out;
        for (std::size_t i = 0; i < pieces.size(); ++i)
            out.push_back(RingOf(int(i)));
        return out;
    }

    // The records inside the command group of the top step.
    unsigned long TopStepRecords()
    {
        auto* const wrapper = dynamic_cast<UnReMultipleOperations*>(
            editor->GetUnReFunction(editor->GetStackTopIndex()));
        if (!wrapper || wrapper->Size() != 1)
            return ~0ul;
        auto* const command = dynamic_cast<UnReMultipleOperations*>(wrapper->GetUnReFunction(0));
        return command ? command->Size() : ~0ul;
    }

    std::vector<std::unique_ptr<Pattern>> pieces;
};

using PatternEditorRemoveInstanceTest = LinkedPiecesFixture;

TEST_F(PatternEditorRemoveInstanceTest, PatternsWithoutInstancesStillRecordAnEmptyStep)
{
    MakePieces(2);
    editor->RemoveInstance({pieces[0].get(), pieces[1].get()}, true, nullptr);
    ASSERT_EQ(editor->GetUnReCount(), 1);
    EXPECT_EQ(editor->GetUnReFunction(0)->m_Name, QStringLiteral("Remove Instance"));
    EXPECT_EQ(TopStepRecords(), 0ul);
}

TEST_F(PatternEditorRemoveInstanceTest, WholeRingOrSelectedMembersLeaveAndUndoRelinks)
{
    struct Case {
        bool wholeRing;
        unsigned long records;
        std::vector<std::set<int>> after;
    };
    const Case cases[] = {
        // Two members of one ring: one record dissolves the whole ring.
        {true, 1, {{0}, {1}, {2}, {3}}},
        // Each selected member leaves by its own record; the others stay linked.
        {false, 2, {{0}, {1}, {2, 3}, {2, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wholeRing ? "whole ring" : "selected members");
        MakePieces(4);
        Ring({0, 1, 2, 3});
        const std::vector<std::set<int>> before = Rings();
        ASSERT_EQ(before[3], (std::set<int>{0, 1, 2, 3}));

        // Select refuses a member while another member of its ring is selected.
        pieces[0]->ForceSelect();
        pieces[1]->ForceSelect();
        editor->RemoveInstanceOnSelectedPattern(c.wholeRing, nullptr);
        ASSERT_EQ(editor->GetUnReCount(), 1);
        EXPECT_EQ(TopStepRecords(), c.records);
        EXPECT_EQ(Rings(), c.after);

        editor->Undo();
        EXPECT_EQ(Rings(), before);
        editor->Redo();
        EXPECT_EQ(Rings(), c.after);

        ClearPieces();
    }
}

using PatternEditorRemoveSymmetryTest = LinkedPiecesFixture;

TEST_F(PatternEditorRemoveSymmetryTest, PatternsWithoutPartnersRecordNothing)
{
    MakePieces(2);
    pieces[0]->ForceSelect();
    editor->RemoveSymmetryOnSelectedPattern(nullptr);
    EXPECT_EQ(editor->GetUnReCount(), 0);
}

TEST_F(PatternEditorRemoveSymmetryTest, PartnersComeApartAndUndoLinksThemAgain)
{
    MakePieces(2);
    Pair(0, 1);
    pieces[1]->ForceSelect();
    editor->RemoveSymmetryOnSelectedPattern(nullptr);
    ASSERT_EQ(editor->GetUnReCount(), 1);
    EXPECT_EQ(editor->GetUnReFunction(0)->m_Name, QStringLiteral("Remove Symmetry"));
    EXPECT_EQ(PartnerOf(0), nullptr);
    EXPECT_EQ(PartnerOf(1), nullptr);
    EXPECT_TRUE(pieces[1]->IsSelected());

    editor->Undo();
    EXPECT_EQ(PartnerOf(0), pieces[1].get());
    EXPECT_EQ(PartnerOf(1), pieces[0].get());
    editor->Redo();
    EXPECT_EQ(PartnerOf(0), nullptr);
}

TEST_F(PatternEditorRemoveSymmetryTest, TheMtoNSewingsOfThePatternsAreSplitFirst)
{
    MakePieces(4);
    Pair(0, 1);
    Pair(2, 3);
    SeamLinePairGroup* const mton = SewTwoToOne(0, 2);
    ASSERT_TRUE(mton->IsMtoN());
    const std::vector<SeamLinePairGroup*> before = Sewings();
    ASSERT_EQ(before, std::vector<SeamLinePairGroup*>{mton});

    editor->RemoveSymmetry({pieces[0].get()}, nullptr);
    ASSERT_EQ(editor->GetUnReCount(), 1);
    EXPECT_EQ(PartnerOf(0), nullptr);
    EXPECT_EQ(PartnerOf(2), pieces[3].get());
    const std::vector<SeamLinePairGroup*> after = Sewings();
    EXPECT_EQ(std::count(after.begin(), after.end(), mton), 0);
    ASSERT_GE(after.size(), 2u);
    for (SeamLinePairGroup* piece : after)
        EXPECT_FALSE(piece->IsMtoN());

    editor->Undo();
    EXPECT_EQ(Sewings(), before);
    EXPECT_EQ(PartnerOf(0), pieces[1].get());
    EXPECT_FALSE(mton->GetSeamLinePairList().empty());
    editor->Redo();
    EXPECT_EQ(Sewings(), after);
    EXPECT_EQ(PartnerOf(0), nullptr);
}

using PatternEditorRemoveLinkedEditingTest = LinkedPiecesFixture;

TEST_F(PatternEditorRemoveLinkedEditingTest, SymmetryGoesFirstThenInstances)
{
    struct Case {
        const char* name;
        bool withPartner;
        bool partnerAfter;
        bool instancesAfter;
    };
    const Case cases[] = {
        {"partner and instances: only the partner goes", true, false, true},
        {"instances alone: they go", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakePieces(3);
        Ring({0, 1});
        if (c.withPartner)
            Pair(0, 2);
        pieces[0]->ForceSelect();
        editor->RemoveLinkedEditing(nullptr);
        ASSERT_EQ(editor->GetUnReCount(), 1);
        EXPECT_EQ(editor->GetUnReFunction(0)->m_Name, QStringLiteral("Remove Linked Editing"));
        EXPECT_EQ(PartnerOf(0) != nullptr, c.partnerAfter);
        EXPECT_EQ(pieces[0]->IsInstanceExist(), c.instancesAfter);

        editor->Undo();
        EXPECT_EQ(PartnerOf(0) != nullptr, c.withPartner);
        EXPECT_TRUE(pieces[0]->IsInstanceExist());
        ClearPieces();
    }
}

using LinkRecordTest = LinkedPiecesFixture;

TEST_F(LinkRecordTest, TakingOneMemberOutOfItsRingIsUndoneAndRedone)
{
    struct Case {
        const char* name;
        std::vector<int> ring;
        std::vector<std::set<int>> after;
    };
    const Case cases[] = {
        {"the middle member of three", {0, 1, 2}, {{0, 2}, {1}, {0, 2}}},
        {"a member alone", {}, {{0}, {1}, {2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakePieces(3);
        if (!c.ring.empty())
            Ring(c.ring);
        const std::vector<std::set<int>> before = Rings();
        UnReChangeInstance record(editor.get(), static_cast<Instance*>(pieces[1].get()));
        EXPECT_EQ(record.GetRingAfter().size() + 1, record.GetRingBefore().size());
        pieces[1]->UnlinkInstance(false);
        EXPECT_EQ(Rings(), c.after);

        record.Undo(editor.get());
        EXPECT_EQ(Rings(), before);
        record.Redo(editor.get());
        EXPECT_EQ(Rings(), c.after);
        ClearPieces();
    }
}

TEST_F(LinkRecordTest, LevelsFollowThePatternsOfTheRecords)
{
    MakePieces(3);
    Ring({0, 1});
    pieces[0]->SetModifMode(2);
    pieces[1]->SetModifMode(5);
    UnReChangeInstance ring(editor.get(), static_cast<Instance*>(pieces[0].get()));
    EXPECT_EQ(ring.GetModifMode(), 5);
    EXPECT_EQ(ring.UpdateModifMode(), 5);
    EXPECT_EQ(pieces[0]->GetModifMode(), 5);

    // Unlinked partners are rebuilt alike; nothing is raised without unlinked pairs.
    Pair(1, 2);
    pieces[2]->SetModifMode(1);
    UnReChangeSymmetry linkedOnly(editor.get(), SymmetryPairVector(), SymmetryPairVector());
    EXPECT_EQ(linkedOnly.UpdateModifMode(), 0);
    EXPECT_EQ(pieces[2]->GetModifMode(), 1);
    SymmetryPairVector removed;
    pieces[1]->UnlinkSymmetry(removed);
    UnReChangeSymmetry unlinked(editor.get(), SymmetryPairVector(), removed);
    EXPECT_EQ(unlinked.GetModifMode(), 0);
    EXPECT_EQ(unlinked.UpdateModifMode(), 0);
    EXPECT_EQ(pieces[2]->GetModifMode(), 5);
    EXPECT_EQ(pieces[1]->GetModifMode(), 5);
}

using PatternEditorAddShapeToLinkedTest = LinkedPiecesFixture;

TEST_F(PatternEditorAddShapeToLinkedTest, AnInstanceGetsACopyOfTheNewShape)
{
    MakePieces(3);
    Ring({0, 1});
    Shape2DList shapes(false);
    shapes.push_back(
        new Shape2D({{10, 10}, {20, 10}, {20, 20}, {10, 20}}, nullptr, true, false, false));
    Shape2D* const source = shapes.back();

    editor->AddShape(pieces[0].get(), shapes, true, nullptr);
    ASSERT_EQ(pieces[0]->GetInnerShapes().size(), 1u);
    ASSERT_EQ(pieces[1]->GetInnerShapes().size(), 1u);
    EXPECT_TRUE(pieces[2]->GetInnerShapes().empty());
    Shape2D* const copy = pieces[1]->GetInnerShapes().front();
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->GetParentPattern(), pieces[1].get());
    EXPECT_EQ(copy->GetParent(), pieces[1].get());
    EXPECT_TRUE(source->IsSelected());
    EXPECT_FALSE(copy->IsSelected());

    editor->Undo();
    EXPECT_TRUE(pieces[0]->GetInnerShapes().empty());
    EXPECT_TRUE(pieces[1]->GetInnerShapes().empty());
    EXPECT_EQ(copy->GetParent(), nullptr);
    editor->Redo();
    EXPECT_EQ(pieces[1]->GetInnerShapes().size(), 1u);
    EXPECT_EQ(pieces[1]->GetInnerShapes().front(), copy);
}

} // namespace
