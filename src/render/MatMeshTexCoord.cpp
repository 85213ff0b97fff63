// Texture coordinates that the pattern and print-overlay kinds write into the first
// texture-coordinate channel of their index mesh.

#include "render/MatMesh.h"

#include "core/system/Assertion.h"
#include "render/IndexedMesh.h"
#include "render/Shape.h"
#include "render/Source.h"

namespace Tessaline {

namespace {

// The channel's data and its entry count; false without a channel.
bool FirstChannel(const IndexedMesh* mesh, vec2*& data, unsigned int& count)
{
    if (!mesh || mesh->GetTexCoordSourceIndexList().empty() || mesh->GetTexCoordList().empty())
        return false;
    data = mesh->GetTexCoordList().front();
    const Shape* shape = mesh->GetShape();
    const int sourceIndex = mesh->GetTexCoordSourceIndexList().front();
    const Source* source =
        shape && sourceIndex >= 0 ? shape->GetSource(unsigned(sourceIndex)) : nullptr;
    count = source ? source->m_Count : 0;
    return data != nullptr;
}

// Entry k of a swapped write: corners 1 and 2 of its triangle exchange.
unsigned int SwappedEntry(unsigned int k)
{
    switch (k % 3) {
    case 1:
        return k + 1;
    case 2:
        return k - 1;
    default:
        return k;
    }
}

} // namespace

bool MatMesh::WriteTexCoordDirect(unsigned int count, const vec2* uvs,
                                  const unsigned int* uvIndices)
{
    return WriteTexCoordEntries(0, count, uvs, uvIndices, false);
}

bool MatMesh::WriteTexCoordSwapped(unsigned int start, unsigned int count, const vec2* uvs,
                                   const unsigned int* uvIndices)
{
    return WriteTexCoordEntries(start, count, uvs, uvIndices, true);
}

bool MatMesh::WriteTexCoordEntries(unsigned int start, unsigned int count, const vec2* uvs,
                                   const unsigned int* uvIndices, bool swapped)
{
    vec2* channel = nullptr;
    unsigned int channelCount = 0;
    const bool hasChannel = FirstChannel(m_IndexedMesh, channel, channelCount);
    tsAssert(hasChannel, __FILE__, __LINE__);
    if (!hasChannel)
        return false;
    const unsigned int* positions = m_IndexedMesh->GetPositionIndex();
    const unsigned int indexCount = m_IndexedMesh->GetIndexCount();
    for (unsigned int k = start; k < start + count; ++k) {
        const unsigned int entry = swapped ? SwappedEntry(k) : k;
        if (entry < indexCount && positions[entry] < channelCount)
            channel[positions[entry]] = uvs[uvIndices[k - start]];
    }
    return true;
}

} // namespace Tessaline
