#include "core/containers/SuperVector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Records its number in a shared log when destroyed, so tests see what was deleted and
// in which order.
class Tracked {
  public:
    Tracked(int id, std::vector<int>& log) : m_id(id), m_log(log) {}
    virtual ~Tracked() { m_log.push_back(m_id); }
    int Id() const { return m_id; }

  private:
    int m_id;
    std::vector<int>& m_log;
};

using TrackedVector = Tessaline::SuperVector<Tracked*>;

// Makes the test objects and deletes, at the end, those that no vector deleted.
struct Pool {
    std::vector<int> log;
    std::vector<std::pair<int, Tracked*>> objects;

    Tracked* Make(int id)
    {
        objects.emplace_back(id, new Tracked(id, log));
        return objects.back().second;
    }
    ~Pool()
    {
        const std::vector<int> deleted = log;
        for (const auto& [id, object] : objects) {
            if (std::find(deleted.begin(), deleted.end(), id) == deleted.end())
                delete object;
        }
    }
};

std::vector<int> Ids(const TrackedVector& v)
{
    std::vector<int> ids;
    for (const Tracked* entry : v)
        ids.push_back(entry ? entry->Id() : -1);
    return ids;
}

} // namespace

TEST(SuperVector, DeleteByIndexAndByValueDeleteOnlyWhenOwning)
{
    for (const bool owns : {true, false}) {
        SCOPED_TRACE(owns ? "owning" : "not owning");
        Pool pool;
        TrackedVector v(owns);
        v.push_back(pool.Make(0));
        v.push_back(pool.Make(1));
        v.push_back(pool.Make(2));
        v.push_back(pool.Make(3));

        v.Delete(1ul);
        EXPECT_EQ(Ids(v), (std::vector<int>{0, 2, 3}));
        v.Delete(v[1]);
        EXPECT_EQ(Ids(v), (std::vector<int>{0, 3}));

        EXPECT_EQ(pool.log, owns ? (std::vector<int>{1, 2}) : std::vector<int>{});
        v.clear(); // the base vector's clear never deletes
        EXPECT_EQ(pool.log.size(), owns ? 2u : 0u);
    }
}

TEST(SuperVector, DeleteIgnoresIndexOutOfRangeAndAbsentValue)
{
    Pool pool;
    TrackedVector v(true);
    v.push_back(pool.Make(0));
    v.push_back(pool.Make(1));
    Tracked* stranger = pool.Make(9);

    v.Delete(2ul); // index == size
    v.Delete(100ul);
    v.Delete(stranger);
    EXPECT_EQ(Ids(v), (std::vector<int>{0, 1}));
    EXPECT_TRUE(pool.log.empty());
}

TEST(SuperVector, DeleteByValueRemovesOnlyTheFirstMatch)
{
    Pool pool;
    Tracked* a = pool.Make(0);
    Tracked* b = pool.Make(1);
    TrackedVector v(false);
    v.push_back(a);
    v.push_back(b);
    v.push_back(a);

    v.Delete(a);
    EXPECT_EQ(Ids(v), (std::vector<int>{1, 0}));
}

TEST(SuperVector, DeleteNullValueRemovesFirstNullEntryWithoutDeleting)
{
    Pool pool;
    TrackedVector v(true);
    v.push_back(pool.Make(0));
    v.push_back(nullptr);
    v.push_back(pool.Make(1));
    v.push_back(nullptr);

    v.Delete(nullptr);
    EXPECT_EQ(Ids(v), (std::vector<int>{0, 1, -1}));
    v.Delete(2ul); // a null entry at an index
    EXPECT_EQ(Ids(v), (std::vector<int>{0, 1}));
    EXPECT_TRUE(pool.log.empty());
    v.clear();
}

TEST(SuperVector, DeleteAllDeletesFirstToLastWhenAskedOrOwning)
{
    struct Case {
        bool owns;
        bool argument;
        bool deletes;
    };
    const Case cases[] = {
        {false, false, false},
        {false, true, true},
        {true, false, true},
        {true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "owns " << c.owns << ", argument " << c.argument);
        Pool pool;
        TrackedVector v(c.owns);
        v.push_back(pool.Make(0));
        v.push_back(nullptr);
        v.push_back(pool.Make(1));
        v.push_back(pool.Make(2));
        const auto capacity = v.capacity();

        v.DeleteAll(c.argument);
        EXPECT_TRUE(v.empty());
        EXPECT_EQ(v.capacity(), capacity);
        EXPECT_EQ(pool.log, c.deletes ? (std::vector<int>{0, 1, 2}) : std::vector<int>{});
    }
}

TEST(SuperVector, EraseNeverDeletes)
{
    Pool pool;
    Tracked* a = pool.Make(0);
    Tracked* b = pool.Make(1);
    {
        TrackedVector v(true);
        v.push_back(a);
        v.push_back(b);
        v.Erase(a);
        v.Erase(a); // no longer there: nothing happens
        EXPECT_EQ(Ids(v), (std::vector<int>{1}));
        EXPECT_TRUE(pool.log.empty());
    }
    EXPECT_EQ(pool.log, (std::vector<int>{1})); // b went with the vector, a is alive
    EXPECT_EQ(a->Id(), 0);
}

TEST(SuperVector, DestructionDeletesInOrderExactlyWhenOwning)
{
    for (const bool owns : {true, false}) {
        SCOPED_TRACE(owns ? "owning" : "not owning");
        Pool pool;
        {
            TrackedVector v(owns);
            v.push_back(pool.Make(0));
            v.push_back(pool.Make(1));
            v.push_back(nullptr);
            v.push_back(pool.Make(2));
        }
        EXPECT_EQ(pool.log, owns ? (std::vector<int>{0, 1, 2}) : std::vector<int>{});
    }
}

TEST(SuperVector, GetIndexFindsFirstEntryAndNeverNull)
{
    Pool pool;
    Tracked* a = pool.Make(0);
    Tracked* b = pool.Make(1);
    Tracked* absent = pool.Make(2);
    TrackedVector v(false);
    v.push_back(nullptr);
    v.push_back(a);
    v.push_back(b);
    v.push_back(a);

    EXPECT_EQ(v.GetIndex(a), 1u);
    EXPECT_EQ(v.GetIndex(b), 2u);
    EXPECT_EQ(v.GetIndex(absent), 0xFFFFFFFFu);
    EXPECT_EQ(v.GetIndex(nullptr), 0xFFFFFFFFu);
}

TEST(SuperVector, CopyKeepsEntriesAndFlag)
{
    Pool pool;
    {
        TrackedVector original(true);
        original.push_back(pool.Make(0));
        original.push_back(pool.Make(1));

        TrackedVector copy(original);
        EXPECT_TRUE(copy.OwnsElements());
        EXPECT_EQ(copy, original);

        TrackedVector assigned(false);
        assigned = original;
        EXPECT_TRUE(assigned.OwnsElements());
        EXPECT_EQ(assigned, original);
        const TrackedVector& self = assigned;
        assigned = self;
        EXPECT_EQ(assigned, original);

        // Only one owning copy may still hold the objects when they are destroyed.
        copy.clear();
        assigned.clear();
    }
    EXPECT_EQ(pool.log, (std::vector<int>{0, 1}));
}

TEST(SuperVector, MovedFromVectorHandsOverItsObjects)
{
    Pool pool;
    {
        TrackedVector target(true);
        {
            TrackedVector source(true);
            source.push_back(pool.Make(0));
            target = std::move(source);
        }
        EXPECT_TRUE(pool.log.empty());
        EXPECT_EQ(Ids(target), (std::vector<int>{0}));
    }
    EXPECT_EQ(pool.log, (std::vector<int>{0}));
}

namespace {

// A list that does more when emptied, as the model lists do.
class CountingList : public TrackedVector {
  public:
    CountingList() : TrackedVector(false) {}
    void DeleteAll(bool deleteObjects) override
    {
        ++calls;
        TrackedVector::DeleteAll(deleteObjects);
    }
    int calls = 0;
};

} // namespace

TEST(SuperVector, DeleteAllIsOverridable)
{
    Pool pool;
    CountingList list;
    list.push_back(pool.Make(0));
    TrackedVector& base = list;
    base.DeleteAll(true);
    EXPECT_EQ(list.calls, 1);
    EXPECT_EQ(pool.log, (std::vector<int>{0}));
}
