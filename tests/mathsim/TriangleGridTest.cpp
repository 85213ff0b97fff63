#include "mathsim/solver/TriangleGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

namespace {

struct TriangleSoup {
    std::vector<vec3> positions;
    std::vector<uint32_t> triangles;
};

// Small random triangles in a 100 mm cube.
TriangleSoup RandomTriangleSoup(uint32_t count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> place(0.0f, 100.0f), offset(-4.0f, 4.0f);
    TriangleSoup soup;
    for (uint32_t t = 0; t < count; ++t) {
        const vec3 centre(place(random), place(random), place(random));
        for (int k = 0; k < 3; ++k) {
            soup.positions.push_back(centre + vec3(offset(random), offset(random), offset(random)));
            soup.triangles.push_back(uint32_t(soup.positions.size() - 1));
        }
    }
    return soup;
}

bool GridBoxesTouch(const vec3& lowA, const vec3& highA, const vec3& lowB, const vec3& highB)
{
    for (int k = 0; k < 3; ++k)
        if (highA[k] < lowB[k] || highB[k] < lowA[k])
            return false;
    return true;
}

} // namespace

TEST(TriangleGridTest, QueryVisitsEveryTriangleWhoseGrownBoxTouchesTheQueryBox)
{
    struct Case {
        const char* name;
        uint32_t count;
        float cellSize, margin;
    };
    const Case cases[] = {
        {"cells of the triangles' size", 500, 8.0f, 0.0f},
        {"small cells, a margin", 300, 2.0f, 1.5f},
        {"large cells", 800, 40.0f, 0.5f},
    };
    std::mt19937 random(11);
    std::uniform_real_distribution<float> place(-10.0f, 110.0f), size(0.0f, 12.0f);
    for (const Case& c : cases) {
        const TriangleSoup soup = RandomTriangleSoup(c.count, 3);
        TriangleGrid grid;
        grid.Build(soup.positions.data(), soup.triangles.data(), c.count, c.cellSize, c.margin);
        EXPECT_FALSE(grid.IsEmpty()) << c.name;
        for (int q = 0; q < 50; ++q) {
            const vec3 low(place(random), place(random), place(random));
            const vec3 high = low + vec3(size(random), size(random), size(random));
            std::set<uint32_t> found;
            grid.Query(low, high, [&](uint32_t t) {
                EXPECT_LT(t, c.count);
                found.insert(t);
            });
            for (uint32_t t = 0; t < c.count; ++t) {
                vec3 tlow = soup.positions[3 * t], thigh = tlow;
                for (int k = 1; k < 3; ++k)
                    for (int a = 0; a < 3; ++a) {
                        tlow[a] = std::min(tlow[a], soup.positions[3 * t + k][a]);
                        thigh[a] = std::max(thigh[a], soup.positions[3 * t + k][a]);
                    }
                const vec3 grow(c.margin, c.margin, c.margin);
                if (GridBoxesTouch(tlow - grow, thigh + grow, low, high)) {
                    EXPECT_TRUE(found.count(t)) << c.name << ": triangle " << t << " query " << q;
                }
            }
        }
    }
}

TEST(TriangleGridTest, EmptyGridVisitsNothing)
{
    TriangleGrid grid;
    EXPECT_TRUE(grid.IsEmpty());
    int visits = 0;
    grid.Query(vec3(0, 0, 0), vec3(1, 1, 1), [&](uint32_t) { ++visits; });
    grid.Build(nullptr, nullptr, 0, 1.0f, 0.0f);
    grid.Query(vec3(0, 0, 0), vec3(1, 1, 1), [&](uint32_t) { ++visits; });
    EXPECT_EQ(visits, 0);
}
