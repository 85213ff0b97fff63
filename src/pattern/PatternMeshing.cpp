// The meshing road of a pattern: the unified boundary points of the outline and the inner
// shapes become the fixed points and segments of a constrained triangulation whose result
// replaces the 2D mesh; the 3D positions are then placed again and the mesh-bound data
// renewed.

#include "pattern/Pattern.h"

#include "core/system/Assertion.h"
#include "core/system/MessageBox.h"
#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"
#include "geometry2d/Segment.h"
#include "mathsim/mat3.h"
#include "mathsim/triangulate.h"
#include "meshing/UBP.h"
#include "meshing/UBPList.h"

#include <QtCore/QObject>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace Tessaline {

namespace {

constexpr const char* kMeshingSourceFile = "Source/PatternEditor/Pattern";
constexpr int kMeshingCountCheckLine = 7649;
// The bound that leaves the triangle size of a regular mesh to its inner lines.
constexpr float kRegularMeshParticleDistance = 700.0f;
// The area of an equilateral triangle of side d is d * (d * kEquilateralAreaFactor); the
// factor is one single-precision step above sqrt(3) / 4, and the printed areas depend on it.
constexpr float kEquilateralAreaFactor = 0.43301272f;
constexpr size_t kSwitchBufferSize = 512;
constexpr int kEdgeLengthSmoothingPasses = 20;
constexpr float kEdgeLengthSmoothingWeight = 0.9f;
constexpr float kEdgeLengthKeptWeight = 0.1f;

// The inner shapes in their list order, each visited once with its tag number.
template <typename Visit> void ForEachShapeInMeshingOrder(Pattern& pattern, Visit&& visit)
{
    visit(static_cast<Shape2D&>(pattern));
    for (Shape2D* inner : pattern.GetInnerShapeList())
        if (inner)
            visit(*inner);
}

// Releases a triangulator record whose hole and region lists belong to another record.
void ClearTriangulatorOutput(triangulateio& output)
{
    output.holelist = nullptr;
    output.regionlist = nullptr;
    ClearMesh(output);
}

template <typename T> T* MallocTriangulatorArray(size_t count)
{
    return static_cast<T*>(std::malloc(sizeof(T) * (count == 0 ? 1 : count)));
}

} // namespace

void Pattern::MakeUBPListAndUBPOnSegmentList()
{
    ForEachShapeInMeshingOrder(*this,
                               [](Shape2D& shape) { shape.DeleteUBPListAndUBPOnSegmentList(); });
    m_pUBPList->DeleteAll(true);
    ForEachShapeInMeshingOrder(
        *this, [this](Shape2D& shape) { shape.MakeUBPListAndUBPOnSegmentList(*m_pUBPList); });
}

float Pattern::GetMeshingParticleDistance() const
{
    return IsRegularMesh() ? kRegularMeshParticleDistance : GetParticleDistance();
}

void Pattern::GetSegmentCountFromAllUBPOnSegmentList(unsigned& count)
{
    ForEachShapeInMeshingOrder(*this, [&count](Shape2D& shape) {
        shape.Shape2D::GetSegmentCountFromAllUBPOnSegmentList(count);
    });
}

void Pattern::FillPointAndSegmentFromUBPAndUBPOnSegment(unsigned& pointCount,
                                                        unsigned& segmentCount, double* points,
                                                        int* segments, int* shapeTags,
                                                        int& shapeNumber, bool recordIndices)
{
    for (const UBP* ubp : *m_pUBPList) {
        if (!ubp->IsValid())
            continue;
        points[2 * pointCount] = double(ubp->GetRealPosition().x);
        points[2 * pointCount + 1] = double(ubp->GetRealPosition().y);
        ++pointCount;
    }
    ForEachShapeInMeshingOrder(*this, [&](Shape2D& shape) {
        shape.FillSegmentFromUBPOnSegmentList(segmentCount, points, segments, shapeTags,
                                              shapeNumber, recordIndices);
    });
}

unsigned Pattern::MarkAndNumberValidUBPs()
{
    for (UBP* ubp : *m_pUBPList)
        ubp->SetValid(false);
    ForEachShapeInMeshingOrder(*this, [](Shape2D& shape) {
        for (Segment* segment : shape.GetSegmentList())
            if (!segment->IsOutSide())
                for (UBPOnSegment* entry : segment->GetUBPOnSegmentList())
                    entry->GetRealUBP()->SetValid(true);
    });
    unsigned valid = 0;
    for (UBP* ubp : *m_pUBPList)
        if (ubp->IsValid())
            ubp->SetIndex(valid++);
    return valid;
}

bool Pattern::FillTriangulatorInput(triangulateio& input, std::vector<int>& shapeTags)
{
    const unsigned validCount = MarkAndNumberValidUBPs();
    unsigned expectedSegments = 0;
    GetSegmentCountFromAllUBPOnSegmentList(expectedSegments);
    input.pointlist = MallocTriangulatorArray<double>(2 * size_t(validCount));
    input.segmentlist = MallocTriangulatorArray<int>(2 * size_t(expectedSegments));
    shapeTags.assign(expectedSegments == 0 ? 1 : expectedSegments, 0);
    if (!input.pointlist || !input.segmentlist)
        return false;
    unsigned pointCount = 0;
    unsigned segmentCount = 0;
    int shapeNumber = 1;
    FillPointAndSegmentFromUBPAndUBPOnSegment(pointCount, segmentCount, input.pointlist,
                                              input.segmentlist, shapeTags.data(), shapeNumber,
                                              true);
    input.numberofpoints = int(pointCount);
    input.numberofsegments = int(segmentCount);
    const bool matches = pointCount == validCount && segmentCount == expectedSegments;
    tsAssert(matches, kMeshingSourceFile, kMeshingCountCheckLine);
    return matches;
}

void Pattern::FillHolePoints(triangulateio& input)
{
    std::vector<Shape2D*> holes;
    for (Shape2D* inner : GetInnerShapeList())
        if (inner && inner->IsHole())
            holes.push_back(inner);
    input.numberofholes = int(holes.size());
    if (holes.empty())
        return;
    // Each hole's own triangulation renumbers the valid points; the pattern's numbering
    // is restored afterwards.
    std::vector<double> places;
    for (Shape2D* hole : holes) {
        const vec2 inside = hole->GetHolePositionFromSegment(true);
        places.push_back(double(inside.x));
        places.push_back(double(inside.y));
    }
    MarkAndNumberValidUBPs();
    input.holelist = MallocTriangulatorArray<double>(places.size());
    if (!input.holelist) {
        input.numberofholes = 0;
        return;
    }
    std::copy(places.begin(), places.end(), input.holelist);
}

void Pattern::Meshing(bool /*mapToPreviousMesh*/, bool resetArrangement)
{
    if (!GetLineList().IsClosed() || m_pUBPList->size() < 3) {
        m_bMeshingFailed = true;
        return;
    }
    const mat3 localToWorld = GetLtoW();
    // Carrying the draped shape over from the previous mesh waits for the mesh mapping;
    // until then a remeshed pattern is placed again from its arrangement.

    triangulateio input;
    InitializeMesh(input);
    std::vector<int> shapeTags;
    if (!FillTriangulatorInput(input, shapeTags)) {
        // Counts that do not match the preparation: the mesh stays as it was.
        ClearMesh(input);
        m_bMeshingFailed = true;
        return;
    }
    FillHolePoints(input);
    ForEachShapeInMeshingOrder(*this,
                               [](Shape2D& shape) { shape.ComputeLineMeshPointIndex(true); });

    // A failed triangulation keeps the previous mesh; one without triangles leaves none.
    const bool triangulated = Make2DMesh(input, shapeTags.data());
    if (!triangulated || GetTriangleCount2D() == 0) {
        m_bMeshingFailed = true;
        ShowMessageBox(QObject::tr("The pattern \"%1\" could not be meshed: %2")
                           .arg(GetName(), triangulated
                                               ? QObject::tr("its triangulation holds no triangle.")
                                               : QObject::tr("its triangulation failed.")),
                       QSize(-1, -1));
    }
    RenewSteamTriangleList();
    RenewSteamColorBuffer();
    ClearMesh(input);
    shapeTags.clear();

    PlaceNewMesh(resetArrangement);
    CreateGrid();
    ProcessAfterMeshing(localToWorld);
}

void Pattern::PlaceNewMesh(bool resetArrangement)
{
    if (IsFirstMeshing() || resetArrangement) {
        if (GetArrangement().GetPanName().isEmpty() || resetArrangement)
            InitializeArrangement();
        SetFirstMeshing(false);
    }
    const unsigned count = GetVertexCount2D();
    const std::vector<vec3> origin(count, vec3(0.0f, 0.0f, 0.0f));
    ReplacePosition(count, origin.data());
    UpdatePosition3DFromInitPlacement(false);
}

bool Pattern::Make2DMesh(triangulateio& input, const int* /*shapeTags*/)
{
    triangulateio output;
    InitializeMesh(output);
    const float d = GetMeshingParticleDistance();
    const float maxArea = d * (d * kEquilateralAreaFactor);
    char switches[kSwitchBufferSize] = {};
    std::snprintf(switches, sizeof(switches), "pa%fzenYYQ", double(maxArea));
    const bool triangulated = triangulate(switches, &input, &output, nullptr);
    // The output shares the input's hole and region lists; they go with the input.
    output.holelist = nullptr;
    output.regionlist = nullptr;
    if (!triangulated) {
        ClearTriangulatorOutput(output);
        return false;
    }
    // The quadrangle remesher is not part of this road yet: a mesh that asks for quads
    // keeps the triangles.
    SetTriangleMeshData(output);
    ClearTriangulatorOutput(output);
    return true;
}

void Pattern::SetTriangleMeshData(const triangulateio& output)
{
    const unsigned vertexCount = unsigned(std::max(0, output.numberofpoints));
    const unsigned triangleCount = unsigned(std::max(0, output.numberoftriangles));
    vec2* positions = vertexCount ? new vec2[vertexCount] : nullptr;
    for (unsigned i = 0; i < vertexCount; ++i)
        positions[i] = vec2(float(output.pointlist[2 * i]), float(output.pointlist[2 * i + 1]));
    unsigned* triangles = triangleCount ? new unsigned[3 * size_t(triangleCount)] : nullptr;
    const bool flip = IsZipperTeethPattern() && IsNormalFlipped();
    for (unsigned t = 0; t < triangleCount; ++t) {
        const int* corners = output.trianglelist + 3 * size_t(t);
        triangles[3 * t] = unsigned(corners[0]);
        triangles[3 * t + 1] = unsigned(corners[flip ? 2 : 1]);
        triangles[3 * t + 2] = unsigned(corners[flip ? 1 : 2]);
    }
    SetMeshArrays(vertexCount, positions, triangleCount, triangles);
}

void Pattern::SmoothEdgeLengthValue(triangulateio& mesh, unsigned firstPoint)
{
    const unsigned pointCount = unsigned(std::max(0, mesh.numberofpoints));
    std::vector<vec2> points(pointCount);
    for (unsigned i = 0; i < pointCount; ++i)
        points[i] = vec2(float(mesh.pointlist[2 * i]), float(mesh.pointlist[2 * i + 1]));
    std::vector<std::vector<unsigned>> pointTriangles(pointCount);
    for (int t = 0; t < mesh.numberoftriangles; ++t)
        for (int k = 0; k < 3; ++k)
            pointTriangles[unsigned(mesh.trianglelist[3 * t + k])].push_back(unsigned(t));
    std::vector<float>& values = m_SmoothedEdgeLengths;
    tsAssert(values.size() >= pointCount, kMeshingSourceFile, __LINE__);
    if (values.size() < pointCount)
        return;
    // The distance of c from the line through a and b.
    const auto height = [](const vec2& a, const vec2& b, const vec2& c) {
        const vec2 ab = b - a;
        const vec2 ac = c - a;
        return std::fabs(ab.x * ac.y - ab.y * ac.x) / ab.norm();
    };
    for (int pass = 0; pass < kEdgeLengthSmoothingPasses; ++pass) {
        for (unsigned i = firstPoint; i < pointCount; ++i) {
            float weightSum = 0.0f;
            float weighted = 0.0f;
            for (unsigned t : pointTriangles[i]) {
                const int* corners = mesh.trianglelist + 3 * size_t(t);
                const int at = corners[0] == int(i) ? 0 : (corners[1] == int(i) ? 1 : 2);
                const unsigned a = unsigned(corners[(at + 1) % 3]);
                const unsigned b = unsigned(corners[(at + 2) % 3]);
                const vec2& p = points[i];
                const float w1 = (points[a] - p).norm() / height(p, points[a], points[b]);
                const float w2 = (points[b] - p).norm() / height(p, points[b], points[a]);
                weightSum += w1 + w2;
                weighted += w1 * values[a] + w2 * values[b];
            }
            values[i] = kEdgeLengthSmoothingWeight * weighted / weightSum +
                        kEdgeLengthKeptWeight * values[i];
        }
    }
}

} // namespace Tessaline
