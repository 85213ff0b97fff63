#include "mathsim/solver/ClothElements.h"

#include "mathsim/solver/BendingWing.h"
#include "mathsim/solver/ClothBending.h"
#include "mathsim/solver/ClothMembrane.h"
#include "mathsim/solver/ClothPhysics.h"
#include "mathsim/solver/ClothSprings.h"
#include "mathsim/solver/DeforTessalProperty.h"

#include <algorithm>

void ClothElements::Build(const ClothPhysics& cloth)
{
    const ElementList elements = ListElementVertices(cloth);
    BuildMatrix(cloth, elements);
    BuildSlots(cloth, elements);
    BuildSums(cloth.GetVertexCount());
    BuildRestCoefficients(cloth);
}

ClothElements::ElementList ClothElements::ListElementVertices(const ClothPhysics& cloth)
{
    const uint32_t n = cloth.GetVertexCount();
    const uint32_t triangleCount = cloth.GetTriangleCount();
    m_vElementVertex.clear();
    m_vElementVertex.insert(m_vElementVertex.end(), cloth.m_vTriangle.begin(),
                            cloth.m_vTriangle.end());
    m_uiWingForceBase = m_vElementVertex.size();
    for (const BendingWing& w : cloth.m_vWing)
        for (uint32_t v : w.m_uiVertex)
            m_vElementVertex.push_back(v);
    m_uiSpringForceBase = m_vElementVertex.size();
    for (const DeforTessalSpring& s : cloth.m_vSpring) {
        m_vElementVertex.push_back(s.m_uiVertex[0]);
        m_vElementVertex.push_back(s.m_uiVertex[1]);
    }
    m_uiTackForceBase = m_vElementVertex.size();
    for (const ClothTackElement& t : cloth.m_vTack)
        for (uint32_t v : t.vertex)
            m_vElementVertex.push_back(v);
    m_uiSolidTackForceBase = m_vElementVertex.size();
    for (const ClothSolidTackElement& t : cloth.m_vSolidTack)
        for (uint32_t v : t.vertex)
            m_vElementVertex.push_back(v);
    for (uint32_t& v : m_vElementVertex)
        v = std::min(v, n > 0 ? n - 1 : 0);

    // Element sizes in element order: triangles 3, wings 4, springs 2, tacks 6, solid tacks 3.
    ElementList elements;
    elements.reserve(triangleCount + cloth.m_vWing.size() + cloth.m_vSpring.size() +
                     cloth.m_vTack.size() + cloth.m_vSolidTack.size());
    for (uint32_t t = 0; t < triangleCount; ++t)
        elements.emplace_back(3 * std::size_t(t), 3);
    for (std::size_t w = 0; w < cloth.m_vWing.size(); ++w)
        elements.emplace_back(m_uiWingForceBase + 4 * w, 4);
    for (std::size_t s = 0; s < cloth.m_vSpring.size(); ++s)
        elements.emplace_back(m_uiSpringForceBase + 2 * s, 2);
    for (std::size_t k = 0; k < cloth.m_vTack.size(); ++k)
        elements.emplace_back(m_uiTackForceBase + 6 * k, 6);
    for (std::size_t k = 0; k < cloth.m_vSolidTack.size(); ++k)
        elements.emplace_back(m_uiSolidTackForceBase + 3 * k, 3);
    return elements;
}

void ClothElements::BuildMatrix(const ClothPhysics& cloth, const ElementList& elements)
{
    const uint32_t n = cloth.GetVertexCount();
    std::vector<std::vector<uint32_t>> adjacency(n);
    for (const auto& e : elements)
        for (int a = 0; a < e.second; ++a)
            for (int b = 0; b < e.second; ++b)
                adjacency[m_vElementVertex[e.first + a]].push_back(m_vElementVertex[e.first + b]);
    m_Matrix.Build(adjacency);
    BuildAggregates(cloth);
}

void ClothElements::BuildAggregates(const ClothPhysics& cloth)
{
    // Vertices in Morton order of their positions, cut into runs of about equal size: each
    // run is a compact patch of cloth. At most 384 patches: the coarse solve is serial, and
    // more patches cost more in its factorisation and solve than they gain in accuracy.
    const uint32_t n = cloth.GetVertexCount();
    const uint32_t count = std::min<uint32_t>(std::max<uint32_t>(n / 16, 1), 384);
    vec3 low = n > 0 ? cloth.m_vPosition[0] : vec3(), high = low;
    for (const vec3& p : cloth.m_vPosition)
        for (int k = 0; k < 3; ++k) {
            low[k] = std::min(low[k], p[k]);
            high[k] = std::max(high[k], p[k]);
        }
    float extent = 1e-6f;
    for (int k = 0; k < 3; ++k)
        extent = std::max(extent, high[k] - low[k]);
    auto spread = [](uint32_t v) {
        uint64_t x = v & 0x1fffff;
        x = (x | x << 32) & 0x1f00000000ffffULL;
        x = (x | x << 16) & 0x1f0000ff0000ffULL;
        x = (x | x << 8) & 0x100f00f00f00f00fULL;
        x = (x | x << 4) & 0x10c30c30c30c30c3ULL;
        x = (x | x << 2) & 0x1249249249249249ULL;
        return x;
    };
    std::vector<std::pair<uint64_t, uint32_t>> order(n);
    for (uint32_t i = 0; i < n; ++i) {
        uint64_t code = 0;
        for (int k = 0; k < 3; ++k) {
            const float t = (cloth.m_vPosition[i][k] - low[k]) / extent;
            code |= spread(uint32_t(std::min(std::max(t, 0.0f), 1.0f) * 1048575.0f)) << k;
        }
        order[i] = {code, i};
    }
    std::sort(order.begin(), order.end());
    std::vector<uint32_t> aggregate(n, 0);
    for (uint32_t k = 0; k < n; ++k)
        aggregate[order[k].second] = uint32_t(uint64_t(k) * count / std::max<uint32_t>(n, 1));
    m_Matrix.SetAggregates(aggregate, count);
}

void ClothElements::BuildSlots(const ClothPhysics& cloth, const ElementList& elements)
{
    const uint32_t triangleCount = cloth.GetTriangleCount();
    m_vElementSlot.clear();
    std::size_t blockOffset = 0;
    for (std::size_t k = 0; k < elements.size(); ++k) {
        if (k == triangleCount)
            m_uiWingBase = blockOffset;
        if (k == triangleCount + cloth.m_vWing.size())
            m_uiSpringBase = blockOffset;
        if (k == triangleCount + cloth.m_vWing.size() + cloth.m_vSpring.size())
            m_uiTackBase = blockOffset;
        if (k ==
            triangleCount + cloth.m_vWing.size() + cloth.m_vSpring.size() + cloth.m_vTack.size())
            m_uiSolidTackBase = blockOffset;
        const auto& e = elements[k];
        for (int a = 0; a < e.second; ++a)
            for (int b = 0; b < e.second; ++b)
                m_vElementSlot.push_back(m_Matrix.FindSlot(m_vElementVertex[e.first + a],
                                                           m_vElementVertex[e.first + b]));
        blockOffset += std::size_t(e.second) * e.second;
    }
    // Bases of lists that are empty still point at the end.
    if (cloth.m_vWing.empty())
        m_uiWingBase = triangleCount * 9u;
    if (cloth.m_vSpring.empty())
        m_uiSpringBase = m_uiWingBase + 16 * cloth.m_vWing.size();
    if (cloth.m_vTack.empty())
        m_uiTackBase = m_uiSpringBase + 4 * cloth.m_vSpring.size();
    if (cloth.m_vSolidTack.empty())
        m_uiSolidTackBase = m_uiTackBase + 36 * cloth.m_vTack.size();
    m_vElementBlock.assign(m_vElementSlot.size(), Block3());
    m_vElementForce.assign(m_vElementVertex.size(), vec3());
}

void ClothElements::BuildSums(uint32_t n)
{
    // Per slot and per vertex: the buffer entries that sum into it, in element order.
    auto invert = [](const auto& target, std::size_t count, std::vector<uint32_t>& start,
                     std::vector<uint32_t>& source) {
        start.assign(count + 1, 0);
        for (auto t : target)
            if (t >= 0)
                ++start[std::size_t(t) + 1];
        for (std::size_t k = 1; k <= count; ++k)
            start[k] += start[k - 1];
        source.assign(start.back(), 0);
        std::vector<uint32_t> fill(start.begin(), start.end() - 1);
        for (std::size_t k = 0; k < target.size(); ++k)
            if (target[k] >= 0)
                source[fill[std::size_t(target[k])]++] = uint32_t(k);
    };
    invert(m_vElementSlot, m_Matrix.GetBlockCount(), m_vSlotSourceStart, m_vSlotSource);
    std::vector<int64_t> vertexTarget(m_vElementVertex.begin(), m_vElementVertex.end());
    invert(vertexTarget, n, m_vVertexSourceStart, m_vVertexSource);
}

void ClothElements::BuildRestCoefficients(const ClothPhysics& cloth)
{
    const uint32_t triangleCount = cloth.GetTriangleCount();
    // Wing stiffness scale of discrete shells: 3 |e|^2 / (A0 + A1) at the build shape.
    m_vWingRestCoefficient.assign(cloth.m_vWing.size(), 0.0f);
    double edgeSum = 0.0;
    for (uint32_t t = 0; t < triangleCount; ++t)
        edgeSum += (cloth.m_vPosition[cloth.m_vTriangle[3 * t + 1]] -
                    cloth.m_vPosition[cloth.m_vTriangle[3 * t]])
                       .norm();
    m_fCellSize = triangleCount > 0 ? float(std::max(edgeSum / triangleCount, 0.5)) : 10.0f;
    for (std::size_t w = 0; w < cloth.m_vWing.size(); ++w) {
        const BendingWing& wing = cloth.m_vWing[w];
        const uint32_t t0 = std::min(wing.m_uiTriangle[0], triangleCount - 1);
        const uint32_t t1 = std::min(wing.m_uiTriangle[1], triangleCount - 1);
        const float area = cloth.m_vTriangleData[t0].m_fArea + cloth.m_vTriangleData[t1].m_fArea;
        const vec3 e = cloth.m_vPosition[m_vElementVertex[m_uiWingForceBase + 4 * w + 3]] -
                       cloth.m_vPosition[m_vElementVertex[m_uiWingForceBase + 4 * w + 2]];
        m_vWingRestCoefficient[w] = area > 0.0f ? 3.0f * e.sq_norm() / area : 0.0f;
    }
}

void ClothElements::Compute(ClothPhysics& cloth, float h, const DeforTessalProperty& property,
                            bool external, const PiecewiseFunction* const* curves)
{
    const int triangleCount = int(cloth.GetTriangleCount());
    const int wingCount = int(cloth.m_vWing.size());
    const int springCount = int(cloth.m_vSpring.size());
    const float seamScale = property.m_fDrapingSeamScale;
    const bool bending = property.m_bBending;
#pragma omp parallel if (triangleCount > kClothParallelThreshold)
    {
        // Wings read the strains of their triangles: the triangle loop ends with a barrier.
#pragma omp for schedule(static)
        for (int t = 0; t < triangleCount; ++t)
            ComputeTriangle(cloth, uint32_t(t), h, property, external, curves);
#pragma omp for schedule(static) nowait
        for (int w = 0; w < wingCount; ++w)
            ComputeWing(cloth, uint32_t(w), h, bending);
#pragma omp for schedule(static) nowait
        for (int s = 0; s < springCount; ++s)
            ComputeSpring(cloth, uint32_t(s), h, seamScale);
    }
    // Tacks are few: they run on the calling thread.
    for (uint32_t k = 0; k < cloth.m_vTack.size(); ++k)
        ComputeTack(cloth, k, h);
    for (uint32_t k = 0; k < cloth.m_vSolidTack.size(); ++k)
        ComputeSolidTack(cloth, k, h);
}

void ClothElements::ComputeTriangle(ClothPhysics& cloth, uint32_t t, float h,
                                    const DeforTessalProperty& property, bool external,
                                    const PiecewiseFunction* const* curves)
{
    const uint32_t* idx = &cloth.m_vTriangle[3 * std::size_t(t)];
    const vec3 x[3] = {cloth.m_vPosition[idx[0]], cloth.m_vPosition[idx[1]],
                       cloth.m_vPosition[idx[2]]};
    const vec3 v[3] = {cloth.m_vVelocity[idx[0]], cloth.m_vVelocity[idx[1]],
                       cloth.m_vVelocity[idx[2]]};
    ClothMembrane::Compute(cloth.m_vTriangleData[t], x, v, h, property, external, curves,
                           &m_vElementBlock[9 * std::size_t(t)],
                           &m_vElementForce[3 * std::size_t(t)]);
}

void ClothElements::ComputeWing(const ClothPhysics& cloth, uint32_t w, float h, bool bending)
{
    const std::size_t vertexBase = m_uiWingForceBase + 4 * std::size_t(w);
    vec3 p[4], v[4];
    GatherElementState(cloth, vertexBase, 4, p, v);
    ClothBending::Compute(cloth, cloth.m_vWing[w], m_vWingRestCoefficient[w], p, v, h, bending,
                          &m_vElementBlock[m_uiWingBase + 16 * std::size_t(w)],
                          &m_vElementForce[vertexBase]);
}

void ClothElements::ComputeSpring(ClothPhysics& cloth, uint32_t s, float h, float seamScale)
{
    const std::size_t vertexBase = m_uiSpringForceBase + 2 * std::size_t(s);
    vec3 x[2], v[2];
    GatherElementState(cloth, vertexBase, 2, x, v);
    ClothSprings::ComputeSpring(cloth.m_vSpring[s], x, v, h, seamScale,
                                &m_vElementBlock[m_uiSpringBase + 4 * std::size_t(s)],
                                &m_vElementForce[vertexBase]);
}

void ClothElements::ComputeTack(const ClothPhysics& cloth, uint32_t k, float h)
{
    const std::size_t vertexBase = m_uiTackForceBase + 6 * std::size_t(k);
    vec3 x[6], v[6];
    GatherElementState(cloth, vertexBase, 6, x, v);
    ClothSprings::ComputeTack(cloth.m_vTack[k], x, v, h,
                              &m_vElementBlock[m_uiTackBase + 36 * std::size_t(k)],
                              &m_vElementForce[vertexBase]);
}

void ClothElements::ComputeSolidTack(const ClothPhysics& cloth, uint32_t k, float h)
{
    const std::size_t vertexBase = m_uiSolidTackForceBase + 3 * std::size_t(k);
    vec3 x[3], v[3];
    GatherElementState(cloth, vertexBase, 3, x, v);
    ClothSprings::ComputeSolidTack(cloth.m_vSolidTack[k], x, v, h,
                                   &m_vElementBlock[m_uiSolidTackBase + 9 * std::size_t(k)],
                                   &m_vElementForce[vertexBase]);
}

void ClothElements::GatherElementState(const ClothPhysics& cloth, std::size_t vertexBase, int count,
                                       vec3* x, vec3* v) const
{
    for (int k = 0; k < count; ++k) {
        x[k] = cloth.m_vPosition[m_vElementVertex[vertexBase + k]];
        v[k] = cloth.m_vVelocity[m_vElementVertex[vertexBase + k]];
    }
}

void ClothElements::Gather(uint32_t vertexCount)
{
    const int64_t slots = int64_t(m_Matrix.GetBlockCount());
#pragma omp parallel for schedule(static) if (slots > kClothParallelThreshold)
    for (int64_t s = 0; s < slots; ++s) {
        Block3 sum;
        for (uint32_t k = m_vSlotSourceStart[s]; k < m_vSlotSourceStart[s + 1]; ++k)
            sum += m_vElementBlock[m_vSlotSource[k]];
        m_Matrix[std::size_t(s)] = sum;
    }
    const int n = int(vertexCount);
    m_vGatheredForce.resize(static_cast<std::size_t>(n));
#pragma omp parallel for schedule(static) if (n > kClothParallelThreshold)
    for (int i = 0; i < n; ++i) {
        vec3 sum;
        for (uint32_t k = m_vVertexSourceStart[i]; k < m_vVertexSourceStart[i + 1]; ++k)
            sum += m_vElementForce[m_vVertexSource[k]];
        m_vGatheredForce[i] = sum;
    }
}
