#include "scene/TSMultipleBVH.h"

#include "registry/Library.h"

#include <algorithm>
#include <cfloat>

namespace Tessaline {

TSMultipleBVH::TSMultipleBVH(const std::vector<TSBVH::Mesh>& meshes, int leafSize)
    : m_PatternCount(int(meshes.size()))
{
    Create(meshes, leafSize);
}

TSMultipleBVH::~TSMultipleBVH() = default;

void TSMultipleBVH::Create(const std::vector<TSBVH::Mesh>& meshes, int leafSize)
{
    m_Hierarchies.resize(meshes.size());
    if (meshes.empty())
        return;
    Library* library = Library::GetInstance();
    int start = library->GetCurrentProgress();
    const int step = (100 - start) / int(meshes.size());
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        library->SetMinMaxProgress(start, start + step);
        m_Hierarchies[i] = std::make_unique<TSBVH>(meshes[i], leafSize);
        start += step;
    }
}

void TSMultipleBVH::DeleteAll()
{
    for (const auto& hierarchy : m_Hierarchies)
        hierarchy->DeleteAll();
}

bool TSMultipleBVH::IsValid() const
{
    if (m_Hierarchies.empty())
        return false;
    return std::all_of(m_Hierarchies.begin(), m_Hierarchies.end(),
                       [](const auto& hierarchy) { return hierarchy->IsValid(); });
}

TSMultipleBVH::Hit TSMultipleBVH::FindClosestPLIndex(const TSBVH::Ray& ray,
                                                     const std::vector<bool>& shownIn3D) const
{
    Hit result;
    result.Initialize();
    if (m_Hierarchies.empty() || shownIn3D.size() != m_Hierarchies.size())
        return result;

    float bestDistance = FLT_MAX;
    int bestPattern = 0;
    int bestTriangle = -1;
    vec2 bestBarycentric;
    for (std::size_t pattern = 0; pattern < m_Hierarchies.size(); ++pattern) {
        if (!shownIn3D[pattern])
            continue;
        vec2 barycentric;
        float distance = FLT_MAX;
        const int triangle =
            m_Hierarchies[pattern]->FindClosestCollidedTriangle(ray, barycentric, distance);
        if (triangle < 0 || !(distance < bestDistance))
            continue;
        bestDistance = distance;
        bestPattern = int(pattern);
        bestTriangle = triangle;
        bestBarycentric = barycentric;
    }
    result.Set(bestPattern, bestTriangle);
    result.barycentric = bestBarycentric;
    return result;
}

void TSMultipleBVH::Compute(const TSBVH::Brush& brush, const std::vector<int>& patternIndices)
{
    for (const int pattern : patternIndices) {
        if (pattern >= 0 && pattern < int(m_Hierarchies.size()))
            m_Hierarchies[pattern]->Compute(brush);
    }
}

std::vector<std::vector<int>> TSMultipleBVH::GetVerticesInBrush() const
{
    std::vector<std::vector<int>> lists;
    lists.reserve(m_Hierarchies.size());
    for (const auto& hierarchy : m_Hierarchies)
        lists.push_back(hierarchy->GetVerticesInBrush());
    return lists;
}

std::vector<std::vector<int>> TSMultipleBVH::GetTrianglesInBrush() const
{
    std::vector<std::vector<int>> lists;
    lists.reserve(m_Hierarchies.size());
    for (const auto& hierarchy : m_Hierarchies)
        lists.push_back(hierarchy->GetTrianglesInBrush());
    return lists;
}

void TSMultipleBVH::Update()
{
    for (const auto& hierarchy : m_Hierarchies)
        hierarchy->Update();
}

} // namespace Tessaline
