// The welded mesh of a garment: a front and a back tee panel, meshed as the sewing hand-off
// does and sewn at the sides, under the sleeves and at the shoulders, become one solver mesh
// whose seam points pair up, with its rest shape and grain angles.
#include "sewingstyle/ParametricLineTestSupport.h"
#include "support/PatternMeshingPreparation.h"

#include "core/system/CommonUtility.h"
#include "editor/ClothItems.h"
#include "geometry2d/Segment.h"
#include "pattern/Pattern.h"
#include "sewing/SeamLine.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairGroup.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace Tessaline;
using ParametricLineTestSupport::LineAt;
using ParametricLineTestSupport::MakePattern;

namespace {

// A tee panel, counter-clockwise from the left of the neck: lines 0 left shoulder, 1 left
// cuff, 2 left under-sleeve, 3 left side, 4 hem, 5 right side, 6 right under-sleeve, 7 right
// cuff, 8 right shoulder, 9 neck. The panel is symmetric about x = offset + 250.
std::vector<vec2> TeeOutline(float offset)
{
    std::vector<vec2> points = {{170, 700}, {-230, 520}, {-180, 380}, {0, 420},   {0, 0},
                                {500, 0},   {500, 420},  {680, 380},  {730, 520}, {330, 700}};
    for (vec2& p : points)
        p.x += offset;
    return points;
}

struct Seam {
    unsigned frontLine;
    unsigned backLine;
};
// The front's right side is sewn to the back's left side (the back is laid mirrored).
constexpr Seam kTeeSeams[] = {{5, 3}, {6, 2}, {8, 0}};

// The front's line k with the outline, or the back's line k against it.
void MakeSeamSide(SeamLine& side, Pattern& pattern, unsigned line, bool withOutline)
{
    const unsigned count = unsigned(pattern.GetLineList().size());
    if (withOutline)
        side.Create(&pattern, vec3(1, 0, 0), LineAt(pattern, line),
                    LineAt(pattern, (line + 1) % count), 0.0f, 0.0f, true);
    else
        side.Create(&pattern, vec3(1, 0, 0), LineAt(pattern, (line + 1) % count),
                    LineAt(pattern, line), 0.0f, 0.0f, false);
    const Segment* segment = pattern.GetSegmentList()[line];
    const float start = segment->GetStartLengthParam(true);
    const float end = segment->GetEndLengthParam(true);
    side.SetStartLengthParamForMesh(withOutline ? start : end);
    side.SetEndLengthParamForMesh(withOutline ? end : start);
    side.MakeSegmentList(true);
    side.MakeMeshPointIndexList();
}

// The two panels meshed at 40 mm in the garment; the front lies in z = 50, the back
// mirrored behind it in z = -50, so that sewn points face each other across 100 mm.
struct SewnTee {
    SewnTee()
        : front(MakePattern(TeeOutline(0), true)), back(MakePattern(TeeOutline(1000), true)),
          group(std::make_unique<SeamLinePairGroup>())
    {
        CommonUtility::EnableThrowWhenAssert(true);
        const float distance = 40.0f;
        front->SetParticleDistance(distance);
        back->SetParticleDistance(distance);
        QorTestSupport::PatternMeshingPreparation frontPreparation(*front);
        QorTestSupport::PatternMeshingPreparation backPreparation(*back);
        frontPreparation.SpaceBoundaryPoints(distance);
        backPreparation.SpaceBoundaryPoints(distance);
        for (const Seam& seam : kTeeSeams)
            QorTestSupport::PatternMeshingPreparation::Sew(front->GetSegmentList()[seam.frontLine],
                                                           back->GetSegmentList()[seam.backLine]);
        frontPreparation.MakeBoundaryPoints();
        backPreparation.MakeBoundaryPoints();
        for (Pattern* p : {front.get(), back.get()}) {
            p->InitializeMeshingFlag();
            p->Meshing(false, false);
            p->SetAdjacentTriangleInfo();
        }
        Place3D(*front, [](const vec2& p) { return vec3(p.x, p.y, 50.0f); });
        Place3D(*back, [](const vec2& p) { return vec3(1500.0f - p.x, p.y, -50.0f); });

        for (const Seam& seam : kTeeSeams) {
            SeamLine frontSide, backSide;
            MakeSeamSide(frontSide, *front, seam.frontLine, true);
            MakeSeamSide(backSide, *back, seam.backLine, false);
            group->GetSeamLinePairList().push_back(new SeamLinePair(&frontSide, &backSide, false));
        }
        group->SetDraped(true);
        items.patternList.push_back(front.get());
        items.patternList.push_back(back.get());
        items.seamLinePairGroupList.push_back(group.get());
    }
    ~SewnTee() { CommonUtility::EnableThrowWhenAssert(false); }

    template <typename Place> static void Place3D(Pattern& pattern, Place&& place)
    {
        std::vector<vec3> positions;
        for (unsigned v = 0; v < pattern.GetVertexCount3D(); ++v)
            positions.push_back(place(pattern.GetPosition2DArray()[v]));
        pattern.ReplacePosition(pattern.GetVertexCount3D(), positions.data());
    }

    const SeamLine& Side(unsigned pair, unsigned side)
    {
        return group->GetSeamLinePairList()[pair]->GetSeamLine(side);
    }
    // The front's seam points, each once (seams meeting at the armpit share one).
    std::set<uint32_t> FrontSeamPoints()
    {
        std::set<uint32_t> points;
        for (unsigned k = 0; k < group->GetSeamLinePairList().size(); ++k)
            for (uint32_t v : Side(k, 0).GetMeshPointIndexList())
                points.insert(v);
        return points;
    }
    unsigned WeldedVertexCount()
    {
        unsigned welded = 0;
        for (Pattern* p : {front.get(), back.get()})
            for (const std::set<PLIndex>& members : p->GetSeamedVertexSets())
                welded += members.empty() ? 0 : 1;
        return welded;
    }

    std::unique_ptr<Pattern> front;
    std::unique_ptr<Pattern> back;
    std::unique_ptr<SeamLinePairGroup> group;
    ClothItems items;
};

// The arrays of one SetWeldedMeshInfo call, freed at the end.
struct WeldedMesh {
    explicit WeldedMesh(ClothItems& items, bool useActivation = true,
                        bool excludeButtonHeads = false)
    {
        built = items.SetWeldedMeshInfo(activeVertices, activeTriangles, vertices, triangleCount,
                                        positions, triangles, useActivation, excludeButtonHeads);
    }
    ~WeldedMesh()
    {
        delete[] positions;
        delete[] triangles;
    }
    vec3 Position(int sim) const
    {
        return vec3(positions[3 * sim], positions[3 * sim + 1], positions[3 * sim + 2]);
    }

    bool built = false;
    int activeVertices = -1;
    int activeTriangles = -1;
    unsigned vertices = 0;
    unsigned triangleCount = 0;
    float* positions = nullptr;
    unsigned* triangles = nullptr;
};

void ExpectNear(const vec3& a, const vec3& b, float tolerance)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

} // namespace

TEST(ClothItemsWeldedMeshTest, SewnTeeGivesOneSolverMeshWithPairedSeamPointsAndItsRestShape)
{
    SewnTee tee;
    tee.back->SetSignedTexAngle(15.0f);
    for (unsigned k = 0; k < 3; ++k)
        ASSERT_EQ(tee.Side(k, 0).GetMeshPointIndexList().size(),
                  tee.Side(k, 1).GetMeshPointIndexList().size());
    const unsigned frontVertices = tee.front->GetVertexCount3D();
    const unsigned backVertices = tee.back->GetVertexCount3D();
    const unsigned allTriangles = tee.front->GetTriangleCount3D() + tee.back->GetTriangleCount3D();
    const std::set<uint32_t> seamPoints = tee.FrontSeamPoints();
    ASSERT_GT(seamPoints.size(), 20u);

    WeldedMesh mesh(tee.items);
    ASSERT_TRUE(mesh.built);
    EXPECT_EQ(mesh.vertices, frontVertices + backVertices - unsigned(seamPoints.size()));
    EXPECT_EQ(mesh.activeVertices, int(mesh.vertices));
    EXPECT_EQ(mesh.triangleCount, allTriangles);
    EXPECT_EQ(mesh.activeTriangles, int(mesh.triangleCount));

    // Both sides of every seam point share one solver vertex, half-way between the panels.
    for (unsigned k = 0; k < 3; ++k) {
        const auto& frontPoints = tee.Side(k, 0).GetMeshPointIndexList();
        const auto& backPoints = tee.Side(k, 1).GetMeshPointIndexList();
        for (size_t i = 0; i < frontPoints.size(); ++i) {
            const int sim = tee.front->GetToSimVertexIndex(frontPoints[i]);
            ASSERT_GE(sim, 0);
            EXPECT_EQ(tee.back->GetToSimVertexIndex(backPoints[i]), sim) << k << " " << i;
            const vec2 flat = tee.front->GetPosition2DArray()[frontPoints[i]];
            ExpectNear(mesh.Position(sim), vec3(flat.x, flat.y, 0.0f), 1e-3f);
        }
    }
    // Every solver vertex is used once per 3D vertex away from the seams, and an unsewn
    // vertex keeps its own position.
    std::vector<int> uses(mesh.vertices, 0);
    for (Pattern* p : {tee.front.get(), tee.back.get()})
        for (unsigned v = 0; v < p->GetVertexCount3D(); ++v)
            ++uses[size_t(p->GetToSimVertexIndex(v))];
    for (unsigned v = 0; v < frontVertices; ++v)
        if (!seamPoints.count(v)) {
            EXPECT_EQ(uses[size_t(tee.front->GetToSimVertexIndex(v))], 1);
            ExpectNear(mesh.Position(tee.front->GetToSimVertexIndex(v)),
                       tee.front->GetPosition3DArray()[v], 0.0f);
        }
    // The solver triangles are the meshes' triangles over the solver vertices.
    for (Pattern* p : {tee.front.get(), tee.back.get()})
        for (unsigned t = 0; t < p->GetTriangleCount3D(); ++t) {
            const int face = p->GetToSimTriangleIndex(t);
            ASSERT_GE(face, 0);
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(
                    mesh.triangles[3 * face + k],
                    unsigned(p->GetToSimVertexIndex(p->GetTriangleToVertexIndex3D()[3 * t + k])));
        }

    // The rest shape keeps both panels flat and apart: one rest vertex per mesh vertex.
    const unsigned restCount = tee.items.GetRestPositionCount();
    EXPECT_EQ(restCount, frontVertices + backVertices);
    std::vector<vec3> rest(restCount, vec3(-1, -1, -1));
    std::vector<unsigned> restTriangles(3 * mesh.triangleCount, 0xFFFFFFFFu);
    std::vector<float> grain(restCount, -1.0f);
    tee.items.GetRestPosAndRestPosTriToVertexIndexAndGrainAngle(rest.data(), restTriangles.data(),
                                                                grain.data());
    std::multiset<float> angles(grain.begin(), grain.end());
    EXPECT_EQ(angles.count(tee.front->GetAngleAtWorld()), frontVertices);
    const float backGrain = tee.back->GetSignedTexAngle() + tee.back->GetAngleAtWorld();
    ASSERT_NE(backGrain, tee.front->GetAngleAtWorld());
    EXPECT_EQ(angles.count(backGrain), backVertices);
    for (Pattern* p : {tee.front.get(), tee.back.get()})
        for (unsigned t = 0; t < p->GetTriangleCount3D(); ++t) {
            const int face = p->GetToSimTriangleIndex(t);
            for (int k = 0; k < 3; ++k) {
                const unsigned r = restTriangles[size_t(3 * face + k)];
                ASSERT_LT(r, restCount);
                const vec2 flat =
                    p->GetPosition2DArray()[p->GetTriangleToVertexIndex2D()[3 * t + k]];
                ExpectNear(rest[r], vec3(flat.x, flat.y, 0.0f), 0.0f);
            }
        }
}

TEST(ClothItemsWeldedMeshTest, WeldingJoinsGroupsUnderTheirSmallestMember)
{
    SewnTee tee;
    tee.items.seamLinePairGroupList.clear();
    tee.items.SetSeamedVertexList(false);
    ASSERT_EQ(tee.WeldedVertexCount(), 0u);
    const PLIndex a(0, 9), b(1, 3), c(0, 5);
    tee.items.SetSeamedVertexList(a, b);
    EXPECT_EQ(tee.items.GetSmallestSeamedAdjacentNeighbor(b), a);
    tee.items.SetSeamedVertexList(b, c);
    for (const PLIndex& member : {a, b, c})
        EXPECT_EQ(tee.items.GetSmallestSeamedAdjacentNeighbor(member), c);
    EXPECT_EQ(tee.front->GetSeamedVertexSets()[5], (std::set<PLIndex>{a, b, c}));
    EXPECT_EQ(tee.front->GetSeamedVertexSets()[9], std::set<PLIndex>{c});
    EXPECT_EQ(tee.back->GetSeamedVertexSets()[3], std::set<PLIndex>{c});
    // Welding two members of one group again changes nothing.
    tee.items.SetSeamedVertexList(a, b);
    EXPECT_EQ(tee.front->GetSeamedVertexSets()[5].size(), 3u);
    EXPECT_EQ(tee.WeldedVertexCount(), 3u);
}

TEST(ClothItemsWeldedMeshTest, SewingsThatDoNotHoldWeldNothing)
{
    const std::vector<std::pair<std::string, std::function<void(SewnTee&)>>> cases = {
        {"group not draped", [](SewnTee& t) { t.group->SetDraped(false); }},
        {"pairs deactivated",
         [](SewnTee& t) {
             for (SeamLinePair* pair : t.group->GetSeamLinePairList())
                 pair->SetActivated(false);
         }},
        {"offset seams",
         [](SewnTee& t) {
             for (SeamLinePair* pair : t.group->GetSeamLinePairList())
                 pair->SetOffsetOnBoundary(true);
         }},
        {"sides of different lengths",
         [](SewnTee& t) {
             for (SeamLinePair* pair : t.group->GetSeamLinePairList())
                 pair->GetSeamLine(1).GetMeshPointIndexList().pop_back();
         }},
    };
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        SewnTee tee;
        tee.items.SetSeamedVertexList(false);
        ASSERT_GT(tee.WeldedVertexCount(), 0u);
        spoil(tee);
        tee.items.SetSeamedVertexList(false);
        EXPECT_EQ(tee.WeldedVertexCount(), 0u);
    }
}

TEST(ClothItemsWeldedMeshTest, ActivationDecidesWhatTheSolverSimulates)
{
    {
        ClothItems empty;
        WeldedMesh refused(empty, true);
        EXPECT_FALSE(refused.built);
        EXPECT_EQ(refused.activeVertices, -1);
        EXPECT_EQ(refused.positions, nullptr);
        WeldedMesh plain(empty, false);
        EXPECT_TRUE(plain.built);
        EXPECT_EQ(plain.activeVertices, 0);
        EXPECT_EQ(plain.vertices, 0u);
        EXPECT_EQ(plain.triangleCount, 0u);
    }
    {
        SewnTee tee;
        for (Pattern* p : {tee.front.get(), tee.back.get()})
            p->SetActivateFlag(false);
        WeldedMesh refused(tee.items, true);
        EXPECT_FALSE(refused.built);
    }

    // A deactivated back holds the front's seams still: its seam triangles join the
    // simulated part and the seam points take the back's position.
    SewnTee tee;
    tee.back->SetActivateFlag(false);
    const std::set<uint32_t> seamPoints = tee.FrontSeamPoints();
    WeldedMesh mesh(tee.items, true);
    ASSERT_TRUE(mesh.built);
    EXPECT_EQ(mesh.vertices, unsigned(mesh.activeVertices));
    EXPECT_GT(mesh.activeVertices, int(tee.front->GetVertexCount3D()));
    EXPECT_LT(mesh.activeVertices, int(tee.front->GetVertexCount3D() +
                                       tee.back->GetVertexCount3D() - seamPoints.size()));
    EXPECT_GT(mesh.activeTriangles, int(tee.front->GetTriangleCount3D()));
    for (uint32_t v : seamPoints)
        EXPECT_FLOAT_EQ(mesh.Position(tee.front->GetToSimVertexIndex(v)).z, -50.0f);

    // A frozen back comes after every simulated vertex and triangle; its seam points keep
    // the front's solver vertices.
    SewnTee frozen;
    frozen.back->SetActivateFlag(false);
    frozen.back->SetFreezeFlag(true);
    WeldedMesh held(frozen.items, true);
    ASSERT_TRUE(held.built);
    const unsigned frontVertices = frozen.front->GetVertexCount3D();
    const unsigned all = frontVertices + frozen.back->GetVertexCount3D();
    EXPECT_EQ(held.vertices, all - unsigned(frozen.FrontSeamPoints().size()));
    EXPECT_EQ(held.triangleCount,
              frozen.front->GetTriangleCount3D() + frozen.back->GetTriangleCount3D());
    // The back's vertices in the simulated part are its seam points and the corners of its
    // seam triangles; every other one is frozen.
    std::set<unsigned> simulatedCorners;
    for (unsigned t = 0; t < frozen.back->GetTriangleCount3D(); ++t)
        if (frozen.back->GetToSimTriangleIndex(t) < held.activeTriangles)
            for (int k = 0; k < 3; ++k)
                simulatedCorners.insert(frozen.back->GetTriangleToVertexIndex3D()[3 * t + k]);
    EXPECT_FALSE(simulatedCorners.empty());
    for (unsigned v = 0; v < frozen.back->GetVertexCount3D(); ++v) {
        const bool sewn = frozen.items.GetSmallestSeamedAdjacentNeighbor(PLIndex(1, int(v))) !=
                          PLIndex(1, int(v));
        const int sim = frozen.back->GetToSimVertexIndex(v);
        if (sewn) {
            EXPECT_LT(sim, int(frontVertices)) << v;
        } else if (!simulatedCorners.count(v)) {
            EXPECT_GE(sim, held.activeVertices) << v;
        }
    }
}

TEST(ClothItemsWeldedMeshTest, ButtonHeadsAreLeftOutWhenAsked)
{
    SewnTee tee;
    Pattern head;
    head.FabricShape2D::Create(false, true, true, false);
    ASSERT_TRUE(head.IsButtonHead());
    std::vector<vec3> positions = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
    std::vector<vec2> flat = {{0, 0}, {10, 0}, {0, 10}};
    std::vector<unsigned int> corners = {0, 1, 2};
    head.MakeMesh(positions, flat, corners);
    tee.items.patternList.push_back(&head);

    WeldedMesh without(tee.items, false, true);
    ASSERT_TRUE(without.built);
    for (unsigned v = 0; v < 3; ++v)
        EXPECT_EQ(head.GetToSimVertexIndex(v), -1);
    WeldedMesh with(tee.items, false, false);
    ASSERT_TRUE(with.built);
    EXPECT_EQ(with.vertices, without.vertices + 3);
    EXPECT_EQ(with.triangleCount, without.triangleCount + 1);
    for (unsigned v = 0; v < 3; ++v)
        ExpectNear(with.Position(head.GetToSimVertexIndex(v)), positions[v], 0.0f);
    PLIndex held;
    EXPECT_FALSE(tee.items.HasDeactivatedNeighbor(PLIndex(2, 0), held));
    tee.items.patternList.pop_back();
}
