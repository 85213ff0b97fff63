#include "core/containers/SafeDelete.h"

#include <gtest/gtest.h>

namespace {

struct Counted {
    Counted() { ++live; }
    virtual ~Counted() { --live; }
    static int live;
};
int Counted::live = 0;

struct Derived : Counted {
    explicit Derived(bool& destroyed) : m_destroyed(destroyed) {}
    ~Derived() override { m_destroyed = true; }
    bool& m_destroyed;
};

} // namespace

TEST(SafeDelete, DeletesSetPointerAndClearsIt)
{
    Counted::live = 0;
    bool derivedDestroyed = false;
    Counted* object = new Derived(derivedDestroyed);

    EXPECT_TRUE(Tessaline::SafeDelete(object));
    EXPECT_EQ(object, nullptr);
    EXPECT_TRUE(derivedDestroyed); // through the virtual destructor
    EXPECT_EQ(Counted::live, 0);
    EXPECT_FALSE(Tessaline::SafeDelete(object)); // a second release is harmless
}

TEST(SafeDelete, ArrayFormFreesEveryElement)
{
    Counted::live = 0;
    Counted* cells = new Counted[4];
    ASSERT_EQ(Counted::live, 4);

    EXPECT_TRUE(Tessaline::SafeDeleteArray(cells));
    EXPECT_EQ(cells, nullptr);
    EXPECT_EQ(Counted::live, 0);
    EXPECT_FALSE(Tessaline::SafeDeleteArray(cells));
}
