#pragma once
// The mesh record handed to the subdivision library: flat positions and texture
// coordinates, the corners of each face and the texture coordinate of each face corner,
// the scheme and the crease, corner and hole tags. The avatar skin fills it with
// triangles only.

#include <string>
#include <vector>

namespace Tessaline {

class RefinerShape {
  public:
    // A crease, corner or hole tag: its name ("crease", "corner", "hole"), the vertices
    // or faces it names and its sharpness values.
    struct Tag {
        std::string name;
        std::vector<int> intargs;
        std::vector<float> floatargs;
    };

    // The subdivision scheme value of Loop subdivision.
    static constexpr unsigned int kLoopScheme = 2;

    RefinerShape();
    ~RefinerShape();
    RefinerShape(const RefinerShape&) = delete;
    RefinerShape& operator=(const RefinerShape&) = delete;

    int GetNumVertices() const { return static_cast<int>(positions.size() / 3); }
    int GetNumFaces() const { return static_cast<int>(faceSizes.size()); }

    std::vector<float> positions;
    std::vector<float> normals;
    std::vector<float> uvs;
    std::vector<int> faceSizes;
    std::vector<int> faceVertices;
    std::vector<int> faceNormals;
    std::vector<int> faceUVs;
    unsigned int scheme = kLoopScheme;
    // Owned.
    std::vector<Tag*> tags;
    // Every face's corners after its first are stored in reverse order.
    bool leftHanded = false;
};

} // namespace Tessaline
