// SeamLine: the garment record (a variant map) and the legacy sequential record.
#include "sewing/SeamLine.h"

#include "core/files/RawFields.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <cstdio>

namespace Tessaline {

namespace {

constexpr const char* kParamLineKey = "mapParamLine";
constexpr const char* kMeshPointIndexKey = "arrMeshPointIndex";
constexpr const char* kThickParamLineKey = "mapThickParamLine";

// Legacy versions: the mesh point indices as text from the first, binary from the second;
// the thick-line part follows them from the third.
constexpr unsigned kFirstTextIndicesVersion = 32;
constexpr unsigned kFirstBinaryIndicesVersion = 50;
constexpr unsigned kFirstThickLinePartVersion = 228;

// The count and the indices of the binary form; false for a short record, so that a count
// larger than what the file holds never reads past its end.
bool ReadBinaryIndices(FILE* file, std::vector<uint32_t>& out)
{
    uint32_t count = 0;
    if (!ReadRawField(file, count))
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t index = 0;
        if (!ReadRawField(file, index))
            return false;
        out.push_back(index);
    }
    return true;
}

// "\n", "MeshPointCount: %d\n", that many "%d ", then "\n".
bool ReadTextIndices(FILE* file, std::vector<uint32_t>& out)
{
    int count = 0;
    if (std::fscanf(file, "\nMeshPointCount: %d\n", &count) != 1 || count < 0)
        return false;
    for (int i = 0; i < count; ++i) {
        int index = 0;
        if (std::fscanf(file, "%d ", &index) != 1 || index < 0)
            return false;
        out.push_back(uint32_t(index));
    }
    // The closing line break may be the end of the file.
    std::fscanf(file, "\n");
    return true;
}

// The thick-line part of the newest sequential form: the side sign, the two extension flags
// as bytes, the kind, the curved flag and the style index (a seam line has no style).
void WriteThickLinePart(FILE* file, ThickParametricLine& line)
{
    const auto flag = [file](bool value) {
        WriteRawField(file, static_cast<unsigned char>(value));
    };
    flag(line.GetSign());
    flag(line.GetExtendStart());
    flag(line.GetExtendEnd());
    WriteRawField(file, int32_t(line.GetThickLineType()));
    flag(line.GetCurved());
    WriteRawField(file, int32_t(0));
}

} // namespace

void SeamLine::Save(FILE* file)
{
    if (!file)
        return;
    ParametricLine::Save(file);
    WriteRawField(file, uint32_t(m_MeshPointIndexList.size()));
    for (uint32_t index : m_MeshPointIndexList)
        WriteRawField(file, index);
    WriteThickLinePart(file, *this);
}

void SeamLine::Save(TSVariantMap& map)
{
    TSVariantMap lineMap;
    ParametricLine::Save(lineMap);
    map.addKeyVal(kParamLineKey, lineMap);
    TSVariantList indices;
    indices.reserve(m_MeshPointIndexList.size());
    for (uint32_t index : m_MeshPointIndexList)
        indices.appendVal(index);
    map.addKeyVal(kMeshPointIndexKey, indices);
    TSVariantMap thickMap;
    ThickParametricLine::Save(thickMap, false);
    map.addKeyVal(kThickParamLineKey, thickMap);
}

bool SeamLine::Load(const TSVariantMap& map, unsigned version, Transformer* editor,
                    unsigned patternOffset)
{
    Initialize();
    // A record replaces the indices; appending would repeat those of an earlier load.
    m_MeshPointIndexList.clear();
    bool loaded = true;
    TSVariantMap lineMap;
    if (map.toMap(kParamLineKey, lineMap))
        loaded = ParametricLine::Load(lineMap, version, editor, patternOffset);
    TSVariantList indices;
    if (map.toList(kMeshPointIndexKey, indices)) {
        for (const TSVariant& entry : indices) {
            uint32_t index = 0;
            if (entry.toUInt(index))
                m_MeshPointIndexList.push_back(index);
        }
    }
    TSVariantMap thickMap;
    if (map.toMap(kThickParamLineKey, thickMap))
        loaded = ThickParametricLine::Load(thickMap, version, GetShape2D(), false) && loaded;
    return loaded;
}

bool SeamLine::Load(FILE* file, unsigned version, Transformer* editor, unsigned patternOffset)
{
    Initialize();
    m_MeshPointIndexList.clear();
    if (!file || !ParametricLine::Load(file, version, editor, patternOffset))
        return false;
    bool complete = true;
    if (version >= kFirstBinaryIndicesVersion) {
        complete = ReadBinaryIndices(file, m_MeshPointIndexList);
        if (complete && version >= kFirstThickLinePartVersion)
            complete = ThickParametricLine::Load(file, version, GetShape2D(), false);
    } else if (version >= kFirstTextIndicesVersion) {
        complete = ReadTextIndices(file, m_MeshPointIndexList);
    }
    if (!complete) {
        m_MeshPointIndexList.clear();
        return false;
    }
    return true;
}

} // namespace Tessaline
