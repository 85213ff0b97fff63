#include "core/containers/ArrayVector.h"

#include <gtest/gtest.h>

namespace {

// Counts live cells, so a test sees whether a whole array was freed with delete[].
struct Cell {
    Cell() { ++live; }
    ~Cell() { --live; }
    static int live;
};
int Cell::live = 0;

using CellArrays = Tessaline::ArrayVector<Cell*>;

} // namespace

TEST(ArrayVector, OwningVectorFreesWholeArrays)
{
    Cell::live = 0;
    {
        CellArrays v(true);
        v.push_back(new Cell[3]);
        v.push_back(new Cell[4]);
        v.push_back(nullptr);
        v.push_back(new Cell[5]);
        ASSERT_EQ(Cell::live, 12);

        v.Delete(1u);
        EXPECT_EQ(Cell::live, 8);
        v.Delete(v[0]);
        EXPECT_EQ(Cell::live, 5);
        v.Delete(2u); // index == size
        EXPECT_EQ(v.size(), 2u);
        EXPECT_EQ(v.GetIndex(nullptr), 0xFFFFFFFFu);
        EXPECT_EQ(v.GetIndex(v[1]), 1u);
    }
    EXPECT_EQ(Cell::live, 0);
}

TEST(ArrayVector, NonOwningVectorFreesOnlyWhenAsked)
{
    Cell::live = 0;
    Cell* first = new Cell[2];
    Cell* second = new Cell[3];
    {
        CellArrays v(false);
        v.push_back(first);
        v.push_back(second);
        v.Delete(first);
        EXPECT_EQ(Cell::live, 5);
        v.push_back(first);
        v.Erase(second);
        EXPECT_EQ(v.size(), 1u);
        v.DeleteAll(false);
        EXPECT_TRUE(v.empty());
        EXPECT_EQ(Cell::live, 5);

        v.push_back(first);
        v.push_back(second);
        v.DeleteAll(true);
        EXPECT_TRUE(v.empty());
        EXPECT_EQ(Cell::live, 0);
    }
    EXPECT_EQ(Cell::live, 0);
}

TEST(ArrayVector, IndexArraysOfRenderMeshes)
{
    // The element type the library uses; leaks show under AddressSanitizer.
    Tessaline::ArrayVector<unsigned int*> indices(true);
    indices.push_back(new unsigned int[6]{0, 1, 2, 2, 1, 3});
    indices.push_back(new unsigned int[3]{4, 5, 6});
    indices.Delete(0u);
    ASSERT_EQ(indices.size(), 1u);
    EXPECT_EQ(indices[0][2], 6u);

    Tessaline::ArrayVector<unsigned int*> shared(indices);
    EXPECT_TRUE(shared.OwnsElements());
    shared.SetOwnsElements(false); // now only a reference to the same arrays
    EXPECT_EQ(shared, indices);
}
