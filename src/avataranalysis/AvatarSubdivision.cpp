#include "avataranalysis/AvatarSubdivision.h"

#include "avataranalysis/RefinerShape.h"

#include <opensubdiv/far/error.h>
#include <opensubdiv/far/primvarRefiner.h>
#include <opensubdiv/far/topologyRefinerFactory.h>
#include <opensubdiv/sdc/options.h>

#include <algorithm>
#include <cstdio>

namespace OpenSubdiv {
namespace OPENSUBDIV_VERSION {
namespace Far {

using Tessaline::RefinerShape;

namespace {

// The size corners of a face; leftHanded keeps the first and reverses the others.
void CopyFaceCorners(IndexArray destination, const int* corners, int size, bool leftHanded)
{
    if (size <= 0)
        return;
    destination[0] = corners[0];
    for (int k = 1; k < size; ++k)
        destination[k] = corners[leftHanded ? size - k : k];
}

} // namespace

template <>
bool TopologyRefinerFactory<RefinerShape>::resizeComponentTopology(TopologyRefiner& refiner,
                                                                   const RefinerShape& shape)
{
    const int faceCount = shape.GetNumFaces();
    setNumBaseFaces(refiner, faceCount);
    for (int face = 0; face < faceCount; ++face)
        setNumBaseFaceVertices(refiner, face, shape.faceSizes[face]);
    setNumBaseVertices(refiner, shape.GetNumVertices());
    return true;
}

template <>
bool TopologyRefinerFactory<RefinerShape>::assignComponentTopology(TopologyRefiner& refiner,
                                                                   const RefinerShape& shape)
{
    const int* corners = shape.faceVertices.data();
    for (int face = 0; face < shape.GetNumFaces(); ++face) {
        const int size = shape.faceSizes[face];
        CopyFaceCorners(getBaseFaceVertices(refiner, face), corners, size, shape.leftHanded);
        corners += size;
    }
    return true;
}

namespace {

// A tag's sharpness for the item at position j: the float at j, or the only float for
// all items; none given is 0.
float TagSharpness(const RefinerShape::Tag& tag, std::size_t j)
{
    if (tag.floatargs.size() == 1)
        return std::max(0.0f, tag.floatargs[0]);
    return j < tag.floatargs.size() ? std::max(0.0f, tag.floatargs[j]) : 0.0f;
}

} // namespace

template <>
bool TopologyRefinerFactory<RefinerShape>::assignComponentTags(TopologyRefiner& refiner,
                                                               const RefinerShape& shape)
{
    for (const RefinerShape::Tag* tag : shape.tags) {
        if (tag->name == "crease") {
            for (std::size_t j = 0; j + 1 < tag->intargs.size(); j += 2) {
                const int a = tag->intargs[j];
                const int b = tag->intargs[j + 1];
                const Index edge = findBaseEdge(refiner, a, b);
                if (edge == INDEX_INVALID) {
                    std::printf("cannot find edge for crease tag (%d,%d)\n", a, b);
                    return false;
                }
                setBaseEdgeSharpness(refiner, edge, TagSharpness(*tag, j));
            }
        } else if (tag->name == "corner") {
            for (std::size_t j = 0; j < tag->intargs.size(); ++j) {
                const int vertex = tag->intargs[j];
                if (vertex < 0 || vertex >= getNumBaseVertices(refiner)) {
                    std::printf("cannot find vertex for corner tag (%d)\n", vertex);
                    return false;
                }
                setBaseVertexSharpness(refiner, vertex, TagSharpness(*tag, j));
            }
        }
    }
    for (const RefinerShape::Tag* tag : shape.tags) {
        if (tag->name == "hole") {
            for (int face : tag->intargs)
                setBaseFaceHole(refiner, face, true);
        }
    }
    return true;
}

template <>
bool TopologyRefinerFactory<RefinerShape>::assignFaceVaryingTopology(TopologyRefiner& refiner,
                                                                     const RefinerShape& shape)
{
    if (shape.faceUVs.empty())
        return true;
    const int channel = createBaseFVarChannel(refiner, static_cast<int>(shape.uvs.size() / 2));
    const int* values = shape.faceUVs.data();
    for (int face = 0; face < shape.GetNumFaces(); ++face) {
        const int size = shape.faceSizes[face];
        CopyFaceCorners(getBaseFaceFVarValues(refiner, face, channel), values, size,
                        shape.leftHanded);
        values += size;
    }
    return true;
}

template <>
void TopologyRefinerFactory<RefinerShape>::reportInvalidTopology(TopologyError, const char* message,
                                                                 const RefinerShape&)
{
    Warning("%s", message);
}

} // namespace Far
} // namespace OPENSUBDIV_VERSION
} // namespace OpenSubdiv

namespace Tessaline {

namespace Far = OpenSubdiv::Far;
namespace Sdc = OpenSubdiv::Sdc;

namespace {

// Boundary edges infinitely sharp (corners not sharpened), uniform creasing.
Sdc::Options GetSdcOption(int)
{
    Sdc::Options options;
    options.SetVtxBoundaryInterpolation(Sdc::Options::VTX_BOUNDARY_EDGE_ONLY);
    options.SetCreasingMethod(Sdc::Options::CREASE_UNIFORM);
    options.SetTriangleSubdivision(Sdc::Options::TRI_SUB_CATMARK);
    return options;
}

} // namespace

RefinerShape* GetRefinerShape(unsigned int vertexCount, unsigned int texCoordCount,
                              unsigned int faceCount, const vec3* positions, const vec2* uvs,
                              const unsigned int* indices,
                              const std::map<unsigned int, unsigned int*>& texIndices,
                              const std::map<unsigned int, unsigned int>& texCounts)
{
    auto* shape = new RefinerShape;
    for (unsigned int i = 0; positions && i < vertexCount; ++i) {
        shape->positions.insert(shape->positions.end(),
                                {positions[i].x, positions[i].y, positions[i].z});
    }
    for (unsigned int i = 0; uvs && i < texCoordCount; ++i)
        shape->uvs.insert(shape->uvs.end(), {uvs[i].x, uvs[i].y});
    if (faceCount != 0 && indices) {
        shape->faceSizes.assign(faceCount, 3);
        shape->faceVertices.assign(indices, indices + 3 * static_cast<std::size_t>(faceCount));
    }
    for (const auto& entry : texIndices) {
        const auto count = texCounts.find(entry.first);
        if (count == texCounts.end() || !entry.second)
            continue;
        shape->faceUVs.insert(shape->faceUVs.end(), entry.second, entry.second + count->second);
    }
    return shape;
}

TopologyRefiner* CreateRefiner(RefinerShape* shape)
{
    if (!shape)
        return nullptr;
    using Factory = Far::TopologyRefinerFactory<RefinerShape>;
    const Factory::Options options(static_cast<Sdc::SchemeType>(shape->scheme), GetSdcOption(0));
    return Factory::Create(*shape, options);
}

void RefineUniform(int level, TopologyRefiner* refiner)
{
    Far::TopologyRefiner::UniformOptions options(level);
    options.fullTopologyInLastLevel = true;
    refiner->RefineUniform(options);
}

Vertex* GetVertex(const RefinerShape* shape, const TopologyRefiner* refiner, Vertex* buffer)
{
    for (int i = 0; i < shape->GetNumVertices(); ++i) {
        buffer[i].position =
            vec3(shape->positions[3 * i], shape->positions[3 * i + 1], shape->positions[3 * i + 2]);
    }
    const Far::PrimvarRefiner primvar(*refiner);
    Vertex* source = buffer;
    for (int level = 1; level <= refiner->GetMaxLevel(); ++level) {
        Vertex* destination = source + refiner->GetLevel(level - 1).GetNumVertices();
        primvar.Interpolate(level, source, destination);
        source = destination;
    }
    return buffer;
}

int GetFirstVertex(const TopologyRefiner* refiner)
{
    int first = 0;
    for (int level = 0; level < refiner->GetMaxLevel(); ++level)
        first += refiner->GetLevel(level).GetNumVertices();
    return first;
}

vec3* GetSmoothPosition(int, int end, int begin, const TopologyRefiner*, const Vertex* buffer)
{
    auto* positions = new vec3[static_cast<std::size_t>(std::max(0, end - begin))];
    for (int i = begin; i < end; ++i)
        positions[i - begin] = buffer[i].position;
    return positions;
}

int* GetSmoothVertexIndexes(int level, const TopologyRefiner* refiner)
{
    const Far::TopologyLevel& refined = refiner->GetLevel(level);
    auto* indices = new int[3 * static_cast<std::size_t>(refined.GetNumFaces())];
    int* next = indices;
    for (int face = 0; face < refined.GetNumFaces(); ++face) {
        const Far::ConstIndexArray corners = refined.GetFaceVertices(face);
        for (int k = 0; k < corners.size() && k < 3; ++k)
            *next++ = corners[k];
    }
    return indices;
}

void CreateVertexWeightMap(VertexWeightMap& out, const TopologyRefiner* refiner)
{
    out.clear();
    std::map<int, std::vector<int>> parents;
    for (int level = 1; level <= refiner->GetMaxLevel(); ++level) {
        const int continuing = refiner->GetLevel(level - 1).GetNumVertices();
        const Far::TopologyLevel& refined = refiner->GetLevel(level);
        for (int edge = 0; edge < refined.GetNumEdges(); ++edge) {
            const Far::ConstIndexArray ends = refined.GetEdgeVertices(edge);
            if (ends[0] < continuing && ends[1] >= continuing)
                parents[ends[1]].push_back(ends[0]);
            else if (ends[1] < continuing && ends[0] >= continuing)
                parents[ends[0]].push_back(ends[1]);
        }
        out[level] = parents;
    }
}

} // namespace Tessaline
