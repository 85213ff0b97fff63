#pragma once
// Loop subdivision of an avatar skin through the subdivision library: the mesh record is
// refined uniformly and the finest level's positions, face indices and the parents of
// every vertex that the refinement added are read back. Everything returned belongs to
// the caller (arrays with array delete).

#include "mathsim/vec2.h"
#include "mathsim/vec3.h"

#include <map>
#include <vector>

#include <opensubdiv/version.h>

namespace OpenSubdiv {
namespace OPENSUBDIV_VERSION {
namespace Far {
class TopologyRefiner;
} // namespace Far
} // namespace OPENSUBDIV_VERSION
} // namespace OpenSubdiv

namespace Tessaline {

class RefinerShape;

// A position carried through the refinement.
struct Vertex {
    vec3 position{0.0f, 0.0f, 0.0f};
    void Clear(void* = nullptr) { position = vec3(0.0f, 0.0f, 0.0f); }
    void AddWithWeight(const Vertex& source, float weight)
    {
        position = position + source.position * weight;
    }
};

using TopologyRefiner = OpenSubdiv::Far::TopologyRefiner;
// For each level, each vertex added up to that level with the vertices it was made
// between.
using VertexWeightMap = std::map<int, std::map<int, std::vector<int>>>;

// A new mesh record of triangles. texIndices holds, per index mesh key, that mesh's
// texture-coordinate index per corner; texCounts how many of them count. The texture
// indices of all meshes, in key order, must follow the triangle order.
RefinerShape* GetRefinerShape(unsigned int vertexCount, unsigned int texCoordCount,
                              unsigned int faceCount, const vec3* positions, const vec2* uvs,
                              const unsigned int* indices,
                              const std::map<unsigned int, unsigned int*>& texIndices,
                              const std::map<unsigned int, unsigned int>& texCounts);
// Null for a null record or a mesh the library rejects (after its warning).
TopologyRefiner* CreateRefiner(RefinerShape* shape);
// Uniform refinement to level, the finest level keeping its full topology.
void RefineUniform(int level, TopologyRefiner* refiner);
// Fills buffer (GetNumVerticesTotal entries) with the vertices of every level, one level
// after the other, starting with the record's positions; returns buffer.
Vertex* GetVertex(const RefinerShape* shape, const TopologyRefiner* refiner, Vertex* buffer);
// Where the finest level starts in that buffer.
int GetFirstVertex(const TopologyRefiner* refiner);
// The positions of buffer entries begin to end - 1; level is not used.
vec3* GetSmoothPosition(int level, int end, int begin, const TopologyRefiner* refiner,
                        const Vertex* buffer);
// The corners of every face of level, three per face.
int* GetSmoothVertexIndexes(int level, const TopologyRefiner* refiner);
// out[l]: every vertex added at levels 1 to l, with the two vertices of the edge it was
// made on (the continuing vertices keep their parents' numbers, so the numbers agree
// across levels).
void CreateVertexWeightMap(VertexWeightMap& out, const TopologyRefiner* refiner);

} // namespace Tessaline
