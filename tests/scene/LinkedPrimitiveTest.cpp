#include "SceneTestItems.h"

#include "core/system/CommonUtility.h"
#include "scene/LinkedPrimitive.h"
#include "scene/SymmetryPairVector.h"
#include "support/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <vector>

using SceneTest::LinkedItem;
using Tessaline::Element;
using Tessaline::Instance;
using Tessaline::Symmetry;
using Tessaline::SymmetryPairVector;
namespace LinkedPrimitive = Tessaline::LinkedPrimitive;

namespace {

// The ring starting at item, in next order.
std::vector<Instance*> RingOf(Instance* item)
{
    std::vector<Instance*> ring;
    LinkedPrimitive::GetAllInstancesAndMe(item, ring);
    return ring;
}

bool IsAlone(const Instance& item)
{
    return item.GetNextInstance() == &item && item.GetPrevInstance() == &item;
}

} // namespace

TEST(SymmetryTest, UnlinkingFromEitherSideBreaksBothAndRecordsThePair)
{
    LinkedItem a;
    LinkedItem b;
    a.LinkSymmetry(&b);
    EXPECT_EQ(a.GetSymmetry(), &b);
    EXPECT_EQ(b.GetSymmetry(), &a);

    SymmetryPairVector removed;
    EXPECT_EQ(b.UnlinkSymmetry(removed), &a);
    EXPECT_EQ(a.GetSymmetry(), nullptr);
    EXPECT_EQ(b.GetSymmetry(), nullptr);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].first, static_cast<Symmetry*>(&b));
    EXPECT_EQ(removed[0].second, static_cast<Symmetry*>(&a));

    EXPECT_EQ(a.UnlinkSymmetry(removed), nullptr);
    EXPECT_EQ(removed.size(), 1u);
}

TEST(SymmetryTest, SetSymmetryChangesOneSideAndCopiesKeepThePartner)
{
    LinkedItem a;
    LinkedItem b;
    a.SetSymmetry(&b);
    EXPECT_EQ(b.GetSymmetry(), nullptr);
    const Symmetry copy(a);
    EXPECT_EQ(copy.GetSymmetry(), &b);
}

struct LinkCountingItem : Symmetry {
    void LinkSymmetry(Symmetry* partner) override
    {
        linked.push_back(partner);
        Symmetry::LinkSymmetry(partner);
    }
    std::vector<Symmetry*> linked;
};

TEST(SymmetryTest, UpdateLinksAgainThroughTheOverrideOnlyWhenLinked)
{
    LinkCountingItem alone;
    alone.UpdateSymmetry();
    EXPECT_TRUE(alone.linked.empty());
    EXPECT_EQ(alone.GetSymmetry(), nullptr);

    LinkCountingItem a;
    LinkCountingItem b;
    a.LinkSymmetry(&b);
    a.UpdateSymmetry();
    EXPECT_EQ(a.linked, std::vector<Symmetry*>({&b, &b}));
    EXPECT_EQ(a.GetSymmetry(), &b);
    EXPECT_EQ(b.GetSymmetry(), &a);
}

TEST(SymmetryPairVectorTest, UnlinkRecordsEveryPairAndLinkRestoresThem)
{
    LinkedItem a, b, c, d;
    a.LinkSymmetry(&b);
    c.LinkSymmetry(&d);
    SymmetryPairVector pairs;
    pairs.push_back({&a, &b});
    pairs.push_back({&c, &d});

    SymmetryPairVector removed;
    pairs.Unlink(removed);
    EXPECT_EQ(a.GetSymmetry(), nullptr);
    EXPECT_EQ(d.GetSymmetry(), nullptr);
    EXPECT_EQ(removed, pairs);

    removed.Link();
    EXPECT_EQ(a.GetSymmetry(), &b);
    EXPECT_EQ(b.GetSymmetry(), &a);
    EXPECT_EQ(c.GetSymmetry(), &d);
    EXPECT_EQ(d.GetSymmetry(), &c);

    // Recording into the list being walked uses only the pairs held at the call.
    removed.Unlink(removed);
    EXPECT_EQ(removed.size(), 4u);
    EXPECT_EQ(b.GetSymmetry(), nullptr);
    EXPECT_EQ(c.GetSymmetry(), nullptr);
}

TEST(InstanceTest, LinkingInsertsNextToTheItemAndIgnoresMembers)
{
    LinkedItem a, b, c;
    EXPECT_FALSE(a.IsInstanceExist());
    a.LinkInstance(&b);
    a.LinkInstance(&c);
    const std::vector<Instance*> expected = {&a, &c, &b};
    EXPECT_EQ(RingOf(&a), expected);
    EXPECT_TRUE(a.IsInstanceExist());
    EXPECT_EQ(a.GetPrevInstance(), &b);

    b.LinkInstance(&a);
    EXPECT_EQ(RingOf(&a), expected);
    EXPECT_EQ(a.GetNextNode<LinkedItem>(), &c);
    EXPECT_EQ(a.GetNextNode<SceneTest::CopyItem>(), nullptr);
}

TEST(InstanceTest, UnlinkingOneLeavesTheRestAndUnlinkingAllLeavesEveryoneAlone)
{
    LinkedItem a, b, c;
    a.LinkInstance(&b);
    a.LinkInstance(&c); // ring a, c, b
    c.UnlinkInstance(false);
    EXPECT_TRUE(IsAlone(c));
    EXPECT_EQ(RingOf(&a), std::vector<Instance*>({&a, &b}));
    EXPECT_EQ(b.GetPrevInstance(), &a);

    a.LinkInstance(&c);
    b.UnlinkInstance(true);
    EXPECT_TRUE(IsAlone(a));
    EXPECT_TRUE(IsAlone(b));
    EXPECT_TRUE(IsAlone(c));
}

TEST(InstanceTest, SettingNeighboursJoinsLoneItemsAndSelfMakesARingOfOne)
{
    LinkedItem a, b, c, d;
    a.SetNextInstance(&b);
    EXPECT_EQ(RingOf(&a), std::vector<Instance*>({&a, &b}));
    EXPECT_EQ(a.GetPrevInstance(), &b);
    c.SetPrevInstance(&d);
    EXPECT_EQ(RingOf(&c), std::vector<Instance*>({&c, &d}));
    EXPECT_EQ(c.GetPrevInstance(), &d);

    a.SetNextInstance(&a);
    EXPECT_TRUE(IsAlone(a));
    c.SetPrevInstance(&c);
    EXPECT_TRUE(IsAlone(c));
}

TEST(InstanceTest, InsertingSplicesTheWholeOtherRingAfterTheItem)
{
    LinkedItem x, y, p, q;
    x.LinkInstance(&y); // ring y, x
    p.LinkInstance(&q); // ring q, p
    x.InsertNodeNextToThis(&p);
    EXPECT_EQ(RingOf(&x), std::vector<Instance*>({&x, &p, &q, &y}));
    // Consistent backwards as well.
    EXPECT_EQ(x.GetPrevInstance(), &y);
    EXPECT_EQ(y.GetPrevInstance(), &q);
    EXPECT_EQ(q.GetPrevInstance(), &p);
    EXPECT_EQ(p.GetPrevInstance(), &x);
}

struct RelinkCountingItem : Symmetry, Instance, Element {
    void LinkInstance(Instance* other) override
    {
        linked.push_back(other);
        Instance::LinkInstance(other);
    }
    std::vector<Instance*> linked;
};

TEST(InstanceTest, UpdateDissolvesTheRingAndLinksEveryFormerMemberThroughTheOverride)
{
    RelinkCountingItem a, b, c;
    a.Instance::LinkInstance(&b);
    a.Instance::LinkInstance(&c); // ring a, c, b
    a.UpdateInstance();
    EXPECT_EQ(a.linked, std::vector<Instance*>({&c, &b}));
    // The lone a joins c's ring; then b goes in right after a.
    EXPECT_EQ(RingOf(&a), std::vector<Instance*>({&a, &b, &c}));
}

struct CompanionItem : Instance {
    explicit CompanionItem(int& deletions) : m_deletions(deletions) {}
    ~CompanionItem() override { ++m_deletions; }
    int& m_deletions;
};

TEST(InstanceTest, DestroyingAnInstanceDeletesItsCompanionsOnly)
{
    int deletions = 0;
    {
        Instance owner;
        owner.AddInstanceForDeleteWithThis(new CompanionItem(deletions));
        owner.AddInstanceForDeleteWithThis(new CompanionItem(deletions));
        Instance copy(owner);
        EXPECT_TRUE(IsAlone(copy));
        Instance assigned;
        assigned = owner;
    }
    EXPECT_EQ(deletions, 2);
}

// Two rings {a1, a2} and {b1, b2}; a2 and b1 are direct partners.
struct TwoMirroredRingsTest : ::testing::Test {
    void SetUp() override
    {
        a1.LinkInstance(&a2);
        b1.LinkInstance(&b2);
        a2.LinkSymmetry(&b1);
    }
    template <typename T> static std::vector<Element*> Elements(std::initializer_list<T*> items)
    {
        return std::vector<Element*>(items.begin(), items.end());
    }
    std::vector<Element*> Linked(LinkedItem& x, bool symmetric, bool instance)
    {
        std::vector<Element*> out;
        LinkedPrimitive::GetLinkedElements(static_cast<Element*>(&x), symmetric, instance, out);
        return out;
    }
    LinkedItem a1, a2, b1, b2;
};

TEST_F(TwoMirroredRingsTest, PartnerIsFoundAcrossInstances)
{
    EXPECT_EQ(LinkedPrimitive::GetSymmetry(&a1, true), &b1);
    EXPECT_EQ(LinkedPrimitive::GetSymmetry(&a1, false), nullptr);
    EXPECT_EQ(LinkedPrimitive::GetSymmetry(&b2, true), &a2);
    EXPECT_EQ(LinkedPrimitive::GetSymmetry(&a2, false), &b1);
    EXPECT_EQ(LinkedPrimitive::GetSymmetry<LinkedItem>(nullptr, true), nullptr);

    EXPECT_EQ(LinkedPrimitive::GetParentElement(&a1), &a2);
    EXPECT_EQ(LinkedPrimitive::GetParentElement(&a2), nullptr);
    EXPECT_EQ(LinkedPrimitive::GetParentElement(&b2), &b1);
}

TEST_F(TwoMirroredRingsTest, LinkedSetsFollowTheFlagsAndStartWithTheItem)
{
    const struct {
        LinkedItem* item;
        bool symmetric;
        bool instance;
        std::vector<Element*> expected;
    } cases[] = {
        {&a1, true, true, Elements({&a1, &a2, &b1, &b2})},
        {&b2, true, true, Elements({&b2, &b1, &a2, &a1})},
        {&a1, true, false, Elements({&a1})},
        {&a2, true, false, Elements({&a2, &b1})},
        {&a1, false, true, Elements({&a1, &a2})},
        {&a2, false, false, Elements({&a2})},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(::testing::Message() << entry.symmetric << entry.instance);
        EXPECT_EQ(Linked(*entry.item, entry.symmetric, entry.instance), entry.expected);
        std::vector<Element*> exceptMe;
        LinkedPrimitive::GetLinkedElementsExceptMe(static_cast<Element*>(entry.item),
                                                   entry.symmetric, entry.instance, exceptMe);
        EXPECT_EQ(exceptMe,
                  std::vector<Element*>(entry.expected.begin() + 1, entry.expected.end()));
    }

    std::vector<Element*> full;
    LinkedPrimitive::GetAllInstancesIncludeSymmetry(static_cast<Element*>(&a1), full);
    EXPECT_EQ(full, Elements({&a1, &a2, &b1, &b2}));

    EXPECT_TRUE(LinkedPrimitive::IsLinked(&a1, &b2, true, true));
    EXPECT_FALSE(LinkedPrimitive::IsLinked(&a1, &b2, false, true));
    EXPECT_TRUE(LinkedPrimitive::IsLinked(&a2, &b1, true, false));
}

TEST(LinkedPrimitiveTest, ItemWithoutTheMixinsLinksOnlyToItself)
{
    Element plain;
    std::vector<Element*> out;
    LinkedPrimitive::GetLinkedElements(&plain, true, false, out);
    EXPECT_TRUE(out.empty());
    LinkedPrimitive::GetLinkedElements(&plain, true, true, out);
    EXPECT_EQ(out, std::vector<Element*>({&plain}));
    EXPECT_EQ(LinkedPrimitive::GetSymmetry(&plain, true), nullptr);
    EXPECT_EQ(LinkedPrimitive::GetParentElement(&plain), nullptr);
}

// Logs the refresh calls that UpdateAllLink makes, with the item's label.
struct RefreshLoggingItem : Symmetry, Instance, Element {
    RefreshLoggingItem(const char* label, QStringList& log) : m_label(label), m_log(log) {}
    void UpdateSymmetry() override
    {
        m_log << QStringLiteral("symmetry ") + m_label;
        Symmetry::UpdateSymmetry();
    }
    void UpdateInstance() override
    {
        m_log << QStringLiteral("instance ") + m_label;
        Instance::UpdateInstance();
    }
    QString m_label;
    QStringList& m_log;
};

TEST(LinkedPrimitiveTest, UpdateAllLinkRefreshesPartnerFirstAndTheItemLast)
{
    QStringList log;
    RefreshLoggingItem a1("a1", log), a2("a2", log), b1("b1", log), b2("b2", log);
    a1.LinkInstance(&a2);
    b1.LinkInstance(&b2);
    a2.LinkSymmetry(&b1);

    LinkedPrimitive::UpdateAllLink(&a1);
    EXPECT_EQ(log, QStringList({"symmetry b1", "instance b1", "instance a2", "instance a1"}));
    EXPECT_EQ(a2.GetSymmetry(), &b1);
    EXPECT_EQ(b1.GetSymmetry(), &a2);
    EXPECT_EQ(RingOf(&a1).size(), 2u);
    EXPECT_EQ(RingOf(&b2).size(), 2u);

    log.clear();
    RefreshLoggingItem lone("lone", log);
    LinkedPrimitive::UpdateAllLink(&lone);
    LinkedPrimitive::UpdateAllLink<RefreshLoggingItem>(nullptr);
    EXPECT_EQ(log, QStringList({"instance lone"}));
}

struct BrokenLinkTest : ::testing::Test {
    void SetUp() override
    {
        QorTestSupport::ResetReportState();
        Tessaline::CommonUtility::EnableThrowWhenAssert(true);
    }
    void TearDown() override { QorTestSupport::ResetReportState(); }

    // The place named by the only bug report written.
    static QByteArray ReportedPlace()
    {
        const QStringList reports = QorTestSupport::BugReportFiles();
        if (reports.size() != 1)
            return QByteArray("reports: ") + QByteArray::number(reports.size());
        return QorTestSupport::ReadFile(reports[0]).split('\n').value(0);
    }
};

TEST_F(BrokenLinkTest, TwoRingMembersWithPartnersAreAnInternalError)
{
    LinkedItem a1, a2, b1, b2;
    a1.LinkInstance(&a2);
    a1.LinkSymmetry(&b1);
    a2.LinkSymmetry(&b2);
    EXPECT_THROW(LinkedPrimitive::GetSymmetry(&a1, true), std::exception);
    EXPECT_EQ(ReportedPlace(), QByteArray("tsAssert filePath = "
                                          "../../Source/Ingredient/UtilityForLinkedPrimitive, "
                                          "line = 215"));
}

TEST_F(BrokenLinkTest, NullItemsAreInternalErrors)
{
    std::vector<Element*> out;
    EXPECT_THROW(LinkedPrimitive::GetLinkedElements<Element>(nullptr, true, true, out),
                 std::exception);
    LinkedItem item;
    EXPECT_THROW(item.InsertNodeNextToThis(nullptr), std::exception);
    EXPECT_TRUE(IsAlone(item));
    EXPECT_EQ(QorTestSupport::BugReportFiles().size(), 2);
}
