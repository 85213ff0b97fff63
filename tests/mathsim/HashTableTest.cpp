#include "mathsim/HashTable.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

TEST(HashTable, FindsAPairInEitherOrder)
{
    HashTable table;
    table.Create(8);
    EXPECT_TRUE(table.Insert(2, 9, 5));
    EXPECT_FALSE(table.Insert(9, 2, 6)) << "the same edge";
    EXPECT_EQ(table.GetItemCount(), 1u);
    for (const auto& ends : {std::make_pair(2u, 9u), std::make_pair(9u, 2u)}) {
        ElementInfo info;
        ASSERT_TRUE(table.Find(ends.first, ends.second, info));
        EXPECT_EQ(info.index, 5u);
        EXPECT_EQ(info.vertex[0], 2u);
        EXPECT_EQ(info.vertex[1], 9u);
        EXPECT_EQ(table.Find(ends.first, ends.second), 5);
    }
    ElementInfo untouched;
    untouched.index = 77;
    EXPECT_FALSE(table.Find(2, 8, untouched));
    EXPECT_EQ(untouched.index, 77u);
    EXPECT_EQ(table.Find(2, 8), -1);
    EXPECT_TRUE(table.Erase(9, 2));
    EXPECT_FALSE(table.Erase(2, 9));
    EXPECT_EQ(table.GetItemCount(), 0u);
    table.Insert(1, 1, 0);
    table.Clear();
    EXPECT_EQ(table.Find(1, 1), -1);
}

TEST(HashTable, EdgeTableNumbersEdgesInFirstMetOrder)
{
    // Two triangles sharing edge 1-2, and a collapsed one (3, 3, 1) whose 3-3 edge is left out.
    const std::vector<unsigned> triangles = {0, 1, 2, 2, 1, 3, 3, 3, 1};
    HashTable table;
    table.CreateEdgeTableFromTriangleMesh(3, triangles.data());
    EXPECT_EQ(table.GetItemCount(), 5u);
    const struct {
        unsigned a, b;
        int number;
    } edges[] = {{0, 1, 0}, {1, 2, 1}, {2, 0, 2}, {1, 3, 3}, {3, 2, 4}};
    for (const auto& e : edges)
        EXPECT_EQ(table.Find(e.a, e.b), e.number) << e.a << "-" << e.b;
    EXPECT_EQ(table.Find(3, 3), -1);
    EXPECT_EQ(table.GetEdgeToVertexIndex(), (std::vector<unsigned>{0, 1, 1, 2, 0, 2, 1, 3, 2, 3}))
        << "smaller id first";
}

TEST(HashTable, AgreesWithAnOrderedMapOnRandomEdges)
{
    std::mt19937 random(3);
    std::uniform_int_distribution<unsigned> id(0, 60);
    std::vector<unsigned> triangles;
    for (int t = 0; t < 400; ++t)
        for (int k = 0; k < 3; ++k)
            triangles.push_back(id(random));
    HashTable table;
    table.CreateEdgeTableFromTriangleMesh(400, triangles.data());
    std::map<std::pair<unsigned, unsigned>, int> reference;
    for (int t = 0; t < 400; ++t)
        for (int k = 0; k < 3; ++k) {
            unsigned a = triangles[3 * t + k], b = triangles[3 * t + (k + 1) % 3];
            if (a == b)
                continue;
            if (a > b)
                std::swap(a, b);
            reference.emplace(std::make_pair(a, b), int(reference.size()));
        }
    EXPECT_EQ(table.GetItemCount(), reference.size());
    for (unsigned a = 0; a <= 60; ++a)
        for (unsigned b = 0; b <= 60; ++b) {
            const auto found = reference.find(std::make_pair(std::min(a, b), std::max(a, b)));
            EXPECT_EQ(table.Find(a, b), found == reference.end() ? -1 : found->second);
        }
}
