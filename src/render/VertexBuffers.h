#pragma once
// The set of buffers one drawable binds for a draw call: one vertex buffer per vertex
// location, one index buffer, and which texture-coordinate buffer feeds which texture unit.
// The set deletes every buffer still in it; a drawable that lends another object's buffers
// sets those locations back to null first. Drawing uses the fixed-function client arrays.

#include <map>
#include <vector>

namespace Tessaline {

class IndexBuffer;
class VertexBuffer;

enum VertexLocations {
    LOCATION_POSITION = 0,
    LOCATION_NORMAL = 1,
    LOCATION_COLOR = 2,
    LOCATION_TEXCOORD0 = 3,
    LOCATION_TEXCOORD1 = 4,
    LOCATION_TEXCOORD2 = 5,
    LOCATION_TEXCOORD3 = 6,
    LOCATION_TEXCOORD4 = 7,
};

class VertexBuffers {
  public:
    static constexpr unsigned int kLocationCount = 8;

    VertexBuffers();
    ~VertexBuffers();
    VertexBuffers(const VertexBuffers&) = delete;
    VertexBuffers& operator=(const VertexBuffers&) = delete;

    // A new empty set that the caller owns.
    static VertexBuffers* Create();
    // Texture-coordinate locations; set n lives at location n + 3.
    static unsigned int GetMaxTexCoordCount() { return 5; }

    // Eight null locations, no index buffer.
    void Initialize();

    VertexBuffer* GetVertexBuffer(VertexLocations location) const;
    // Replaces the pointer without deleting the previous buffer.
    void SetVertexBuffer(VertexLocations location, VertexBuffer* buffer);
    IndexBuffer* GetIndexBuffer() const { return m_IndexBuffer; }
    void SetIndexBuffer(IndexBuffer* buffer) { m_IndexBuffer = buffer; }

    // The buffer (one of locations 3 to 7) feeds the texture unit at the next Bind; the first
    // choice for a unit since the last UnBind wins.
    void SetActiveTextureCoord(int textureUnit, VertexBuffer* buffer);
    const std::map<int, VertexBuffer*>& GetActiveTextureCoordMap() const
    {
        return m_ActiveTextureCoordMap;
    }

    // Points the client arrays at the buffers; the index buffer stays bound.
    void Bind(int positionComponents, bool bindColor) const;
    // Unbinds, disables the client arrays and forgets the texture-unit choices.
    void UnBind();

  private:
    std::vector<VertexBuffer*> m_VertexBufferList;
    IndexBuffer* m_IndexBuffer = nullptr;
    std::map<int, VertexBuffer*> m_ActiveTextureCoordMap;
};

} // namespace Tessaline
