#include "scene/TSBVH.h"

#include "scene/MortonCode.h"

#include "registry/Library.h"

#include "mathsim/Geometry.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cfloat>

namespace Tessaline {

namespace {

// Marks of the build: a range without a parent node, and the right offset of an inner node
// before its first child (-1) and once both children have been made (-3).
constexpr std::uint32_t kNoParent = std::uint32_t(-4);
constexpr std::uint32_t kUntouched = std::uint32_t(-1);
constexpr std::uint32_t kTouchedTwice = std::uint32_t(-3);

// The culling line of a brush starts this far (in brush directions) beyond the position.
constexpr float kBrushLineLead = 0.1f;

// Initial room of the walks' stacks; they grow beyond it when a tree is deeper.
constexpr std::size_t kStackReserve = 64;

constexpr int kProgressComplete = 100;

// A range of sorted triangles still to become a node, both ends included.
struct BuildRange {
    std::uint32_t parent;
    int first;
    int last;
};

bool isLeaf(const TSBVHFlatNode& node)
{
    return node.rightOffset == 0;
}

std::int32_t rightChild(std::int32_t index, const TSBVHFlatNode& node)
{
    return index + std::int32_t(node.rightOffset);
}

TSAABB<vec3> unionOfBoxes(const std::vector<TSAABB<vec3>>& boxes, int first, int last)
{
    TSAABB<vec3> box;
    for (int i = first; i <= last; ++i)
        box.UpdateAABB(boxes[i]);
    return box;
}

// Before each node: the share of nodes made so far over the triangle count.
void reportBuildProgress(const QString& text, int nodesSoFar, int primitiveCount)
{
    const float value = (float(nodesSoFar) * 100.0f) * (1.0f / float(primitiveCount));
    Library::GetInstance()->SetProgress(text, int(value));
}

void reportBuildCompleted()
{
    Library::GetInstance()->SetProgress(QCoreApplication::translate("Tessaline", "Completed."),
                                        kProgressComplete);
}

// Per axis, what takes a point of the scene box into the unit cube (10 for a flat axis).
vec3 unitScale(const TSAABB<vec3>& scene)
{
    vec3 scale;
    for (int i = 0; i < 3; ++i)
        scale[i] = scene.extent[i] == 0.0f ? 10.0f : 1.0f / scene.extent[i];
    return scale;
}

// One primitive per triangle, with the code of its box centre in the scene box, sorted by code.
std::vector<MortonPrimitive> sortedPrimitives(const vec3* positions, int vertexCount,
                                              const unsigned int* triangleIndices,
                                              int triangleCount)
{
    TSAABB<vec3> scene;
    for (int v = 0; v < vertexCount; ++v)
        scene.UpdateAABB(positions[v]);
    const vec3 scale = unitScale(scene);

    std::vector<MortonPrimitive> primitives(triangleCount);
    for (int t = 0; t < triangleCount; ++t) {
        MortonPrimitive& primitive = primitives[t];
        primitive.index = t;
        for (int k = 0; k < 3; ++k)
            primitive.box.UpdateAABB(positions[triangleIndices[3 * t + k]]);
        vec3 unit = primitive.box.GetCenter() - scene.min;
        for (int i = 0; i < 3; ++i)
            unit[i] *= scale[i];
        primitive.code = morton3D(unit);
    }
    RadixSort(primitives);
    return primitives;
}

std::vector<BVHTraversal> rootStack()
{
    std::vector<BVHTraversal> stack;
    stack.reserve(kStackReserve);
    stack.push_back(BVHTraversal{0, 0.0f});
    return stack;
}

} // namespace

TSBVH::TSBVH(const Mesh& mesh, int leafSize)
{
    Create(mesh, leafSize);
}

TSBVH::~TSBVH()
{
    DeleteAll();
}

void TSBVH::Create(const Mesh& mesh, int leafSize)
{
    m_pPositions = mesh.positions;
    m_VertexCount = mesh.vertexCount;
    m_pTriangleIndices = mesh.triangleIndices;
    m_IndexCount = mesh.indexCount;
    // A leaf size below 1 would split single triangles for ever.
    m_LeafSize = std::max(leafSize, 1);
    Build();
}

void TSBVH::DeleteAll()
{
    m_pNodes.reset();
    m_TriangleOrder.clear();
}

const vec3& TSBVH::Corner(int triangle, int k) const
{
    return m_pPositions[m_pTriangleIndices[3 * triangle + k]];
}

void TSBVH::GrowByTriangle(TSAABB<vec3>& box, int triangle) const
{
    for (int k = 0; k < 3; ++k)
        box.UpdateAABB(Corner(triangle, k));
}

bool TSBVH::HasValidIndices() const
{
    if (!m_pPositions || !m_pTriangleIndices || m_VertexCount <= 0)
        return false;
    const int usedIndices = (m_IndexCount / 3) * 3;
    const unsigned int vertexCount = unsigned(m_VertexCount);
    return std::all_of(m_pTriangleIndices, m_pTriangleIndices + usedIndices,
                       [vertexCount](unsigned int index) { return index < vertexCount; });
}

void TSBVH::Build()
{
    DeleteAll();
    m_NodeCount = 0;
    m_LeafCount = 0;
    const int triangleCount = m_IndexCount >= 3 ? m_IndexCount / 3 : 0;
    if (triangleCount == 0 || !HasValidIndices()) {
        reportBuildCompleted();
        return;
    }

    const std::vector<MortonPrimitive> primitives =
        sortedPrimitives(m_pPositions, m_VertexCount, m_pTriangleIndices, triangleCount);

    std::vector<TSAABB<vec3>> boxes(triangleCount);
    std::vector<std::uint32_t> codes(triangleCount);
    m_TriangleOrder.resize(triangleCount);
    for (int i = 0; i < triangleCount; ++i) {
        m_TriangleOrder[i] = primitives[i].index;
        boxes[i] = primitives[i].box;
        codes[i] = primitives[i].code;
    }
    BuildTree(boxes, codes);
    reportBuildCompleted();
}

// Depth first, left subtree first, so that each left child lands right after its parent. The
// right offset of an inner node counts its children as they are made and becomes the distance
// to the right child when the second one arrives.
void TSBVH::BuildTree(const std::vector<TSAABB<vec3>>& boxes,
                      const std::vector<std::uint32_t>& codes)
{
    const int primitiveCount = int(boxes.size());
    const QString progressText =
        QCoreApplication::translate("Tessaline", "Creating data structures for brushing...");
    std::vector<TSBVHFlatNode> nodes;
    nodes.reserve(2 * boxes.size());
    std::vector<BuildRange> pending;
    pending.reserve(kStackReserve);
    pending.push_back(BuildRange{kNoParent, 0, primitiveCount - 1});

    while (!pending.empty()) {
        const BuildRange range = pending.back();
        reportBuildProgress(progressText, m_NodeCount + 1, primitiveCount);
        TSBVHFlatNode node;
        node.start = std::uint32_t(range.first);
        node.primitiveCount = std::uint32_t(range.last - range.first + 1);
        node.rightOffset = kUntouched;
        node.box = unionOfBoxes(boxes, range.first, range.last);
        const bool leaf = node.primitiveCount <= std::uint32_t(m_LeafSize);
        if (leaf) {
            node.rightOffset = 0;
            ++m_LeafCount;
        }
        nodes.push_back(node);
        const std::uint32_t index = std::uint32_t(m_NodeCount++);

        if (range.parent != kNoParent) {
            std::uint32_t& parentOffset = nodes[range.parent].rightOffset;
            if (--parentOffset == kTouchedTwice)
                parentOffset = index - range.parent;
        }

        if (leaf) {
            pending.pop_back();
            continue;
        }
        const int split = findSplit(codes.data(), range.first, range.last);
        pending.back() = BuildRange{index, split + 1, range.last};
        pending.push_back(BuildRange{index, range.first, split});
    }

    m_pNodes.reset(new TSBVHFlatNode[nodes.size()]);
    std::copy(nodes.begin(), nodes.end(), m_pNodes.get());
}

int TSBVH::FindClosestCollidedTriangle(const Ray& ray, vec2& barycentric, float& distance) const
{
    if (!m_pNodes)
        return -1;
    distance = FLT_MAX;
    int closest = -1;
    // Boxes are pruned by their distance from the origin, so the best hit's ray parameter is
    // turned into a length: a direction longer than 1 would otherwise prune boxes that still
    // hold a nearer hit.
    const float directionLength = ray.direction.norm();
    const auto accepts = [&](const TSBVHFlatNode& child) {
        return child.box.IsIntersectedWithRay(ray.origin, ray.direction) &&
               distance * directionLength > child.box.ComputeDistanceWithPoint(ray.origin);
    };

    std::vector<BVHTraversal> stack = rootStack();
    while (!stack.empty()) {
        const std::int32_t index = stack.back().nodeIndex;
        stack.pop_back();
        const TSBVHFlatNode& node = m_pNodes[index];
        if (isLeaf(node)) {
            for (std::uint32_t k = node.start; k < node.start + node.primitiveCount; ++k) {
                const int triangle = m_TriangleOrder[k];
                vec3 hit;
                if (!DetectCollisionRayToTriangle(Corner(triangle, 0), Corner(triangle, 1),
                                                  Corner(triangle, 2), ray.origin, ray.direction,
                                                  hit))
                    continue;
                if (distance > hit.z) {
                    barycentric = vec2(hit.x, hit.y);
                    distance = hit.z;
                    closest = triangle;
                }
            }
            continue;
        }
        const std::int32_t left = index + 1;
        const std::int32_t right = rightChild(index, node);
        // The right child goes on top, so the right subtree is walked first.
        if (accepts(m_pNodes[left]))
            stack.push_back(BVHTraversal{left, 0.0f});
        if (accepts(m_pNodes[right]))
            stack.push_back(BVHTraversal{right, 0.0f});
    }
    return closest;
}

void TSBVH::FindClosestTriangleWith(const vec3& point, vec2& barycentric, int& triangle) const
{
    if (!m_pNodes)
        return;
    float best = FLT_MAX;
    std::vector<BVHTraversal> stack = rootStack();
    while (!stack.empty()) {
        const std::int32_t index = stack.back().nodeIndex;
        const TSBVHFlatNode& node = m_pNodes[index];
        if (isLeaf(node)) {
            stack.pop_back();
            for (std::uint32_t k = node.start; k < node.start + node.primitiveCount; ++k) {
                const int candidate = m_TriangleOrder[k];
                vec3 weights;
                const float distance = GetClosestDistanceBetweenTriangleAndPoint(
                    Corner(candidate, 0), Corner(candidate, 1), Corner(candidate, 2), point,
                    weights);
                if (distance < best) {
                    best = distance;
                    barycentric = vec2(weights.y, weights.z);
                    triangle = candidate;
                }
            }
            continue;
        }
        const BVHTraversal left{index + 1, m_pNodes[index + 1].box.ComputeDistanceWithPoint(point)};
        const std::int32_t rightIndex = rightChild(index, node);
        const BVHTraversal right{rightIndex,
                                 m_pNodes[rightIndex].box.ComputeDistanceWithPoint(point)};
        const bool leftNear = left.distance < best;
        const bool rightNear = right.distance < best;
        if (leftNear && rightNear) {
            // The nearer child on top; on equal distances the right one.
            const bool leftFirst = left.distance < right.distance;
            stack.back() = leftFirst ? right : left;
            stack.push_back(leftFirst ? left : right);
        } else if (leftNear) {
            stack.back() = left;
        } else if (rightNear) {
            stack.back() = right;
        } else {
            stack.pop_back();
        }
    }
}

void TSBVH::Compute(const Brush& brush)
{
    m_VerticesInBrush.clear();
    m_TrianglesInBrush.clear();
    m_VerticesInBrush.reserve(std::size_t(std::max(m_VertexCount, 0)));
    m_TrianglesInBrush.reserve(3 * std::size_t(std::max(m_IndexCount, 0)));
    if (!m_pNodes)
        return;
    const vec3 back = -brush.direction;
    const vec3 cullOrigin = brush.position + kBrushLineLead * brush.direction;
    const auto nearBrush = [&](const TSBVHFlatNode& child) {
        return child.box.ComputeDistanceWithRay(cullOrigin, back) <= brush.radius;
    };

    std::vector<BVHTraversal> stack = rootStack();
    while (!stack.empty()) {
        const std::int32_t index = stack.back().nodeIndex;
        stack.pop_back();
        const TSBVHFlatNode& node = m_pNodes[index];
        if (!isLeaf(node)) {
            const std::int32_t right = rightChild(index, node);
            if (nearBrush(m_pNodes[index + 1]))
                stack.push_back(BVHTraversal{index + 1, 0.0f});
            if (nearBrush(m_pNodes[right]))
                stack.push_back(BVHTraversal{right, 0.0f});
            continue;
        }
        for (std::uint32_t k = node.start; k < node.start + node.primitiveCount; ++k) {
            const int triangle = m_TriangleOrder[k];
            for (int corner = 0; corner < 3; ++corner) {
                const unsigned int vertex = m_pTriangleIndices[3 * triangle + corner];
                float parameter = 0.0f;
                const float distance =
                    GetPointToLineDistance(m_pPositions[vertex], brush.position, back, parameter);
                if (distance <= brush.radius) {
                    m_TrianglesInBrush.push_back(triangle);
                    m_VerticesInBrush.push_back(int(vertex));
                }
            }
        }
    }
}

// Post order: an inner node is met twice, its distance field marking the second visit, when
// both children's boxes are already current.
void TSBVH::Update()
{
    if (!m_pNodes)
        return;
    constexpr float kSecondVisit = 1.0f;
    std::vector<BVHTraversal> stack = rootStack();
    while (!stack.empty()) {
        BVHTraversal& entry = stack.back();
        const std::int32_t index = entry.nodeIndex;
        TSBVHFlatNode& node = m_pNodes[index];
        if (isLeaf(node)) {
            node.box.Initialize();
            for (std::uint32_t k = node.start; k < node.start + node.primitiveCount; ++k)
                GrowByTriangle(node.box, m_TriangleOrder[k]);
            stack.pop_back();
            continue;
        }
        const std::int32_t right = rightChild(index, node);
        if (entry.distance != kSecondVisit) {
            entry.distance = kSecondVisit;
            stack.push_back(BVHTraversal{right, 0.0f});
            stack.push_back(BVHTraversal{index + 1, 0.0f});
            continue;
        }
        node.box.Initialize();
        node.box.UpdateAABB(m_pNodes[index + 1].box);
        node.box.UpdateAABB(m_pNodes[right].box);
        stack.pop_back();
    }
}

} // namespace Tessaline
