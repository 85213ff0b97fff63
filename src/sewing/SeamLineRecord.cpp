// SeamLine: the garment record (a variant map) and the legacy sequential record.
#include "sewing/SeamLine.h"

#include "core/files/RawFields.h"
#include "core/system/Assertion.h"
#include "editor/PatternEditor.h"
#include "fileformat/SeamLineElement.h"
#include "geometry2d/Line.h"
#include "pattern/Pattern.h"
#include "shape/Shape2D.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <QtCore/QStringList>
#include <QtCore/QXmlStreamWriter>

#include <cstdio>

namespace Tessaline {

namespace {

constexpr const char* kSeamLineRecordFile = "SeamLineRecord.cpp";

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

QString PacxNumber(float value)
{
    return QString::number(double(value), 'g', 6);
}

// One end of the stretch: the identity of its line and its ratio on it.
void WriteSeamPoint(QXmlStreamWriter& writer, const char* name, const Line* line, float ratio)
{
    writer.writeStartElement(QString::fromLatin1(name));
    writer.writeAttribute(QStringLiteral("RefLineGID "),
                          QString::number(line ? line->GetLineGID().GetLineGID() : 0u));
    writer.writeAttribute(QStringLiteral("Ratio "), PacxNumber(ratio));
    writer.writeEndElement();
}

} // namespace

void SeamLine::SavePacx(QXmlStreamWriter& writer)
{
    const Shape2D* shape = GetConstShape2D();
    writer.writeStartElement(QStringLiteral("SeamLine"));
    writer.writeAttribute(QStringLiteral("Reverse "),
                          GetDirection() ? QStringLiteral("true") : QStringLiteral("false"));
    writer.writeAttribute(QStringLiteral("ColorR "), PacxNumber(GetColor().x));
    writer.writeAttribute(QStringLiteral("ColorG "), PacxNumber(GetColor().y));
    writer.writeAttribute(QStringLiteral("ColorB "), PacxNumber(GetColor().z));
    writer.writeAttribute(QStringLiteral("RefPatternGID"),
                          QString::number(shape ? shape->GetGID().GetPatternGID() : 0u));
    WriteSeamPoint(writer, "SeamStartPoint", GetConstStartLine(), GetStartRatio());
    WriteSeamPoint(writer, "SeamEndPoint", GetConstEndLine(), GetEndRatio());
    writer.writeEndElement();
}

bool SeamLine::LoadPacx(SeamLineElement* element, PatternEditor* editor)
{
    if (!element || !editor)
        return false;
    Shape2D* shape = editor->patternList.GetPatternFromGID(element->refPattern);
    tsAssert(shape != nullptr, kSeamLineRecordFile, __LINE__);
    if (!shape)
        return false;
    Line* start = shape->GetLine(element->start);
    Line* end = shape->GetLine(element->end);
    if (!start || !end)
        return false;
    SetShape2D(shape);
    SetColor(element->color);
    SetStartRatio(element->startRatio);
    SetEndRatio(element->endRatio);
    SetDirection(element->isReversed, false);
    SetStartLine(start);
    SetEndLine(end);
    return true;
}

void SeamLine::SaveMetaData(QXmlStreamWriter& writer, std::map<PLIndex, unsigned>& vertexMap,
                            std::map<unsigned, unsigned>& offsetByPattern, bool useOffsets)
{
    if (m_MeshPointIndexList.size() < 2)
        return;
    const Pattern* pattern = GetPattern();
    const unsigned patternIndex = pattern ? pattern->GetIndex() : 0u;
    QStringList written;
    for (uint32_t vertex : m_MeshPointIndexList) {
        unsigned number = 0;
        if (useOffsets) {
            number = vertex + offsetByPattern[patternIndex];
        } else {
            const auto found = vertexMap.find(PLIndex(int32_t(patternIndex), int32_t(vertex)));
            number = found == vertexMap.end() ? 0u : found->second;
        }
        written.push_back(QString::number(number + 1));
    }
    writer.writeEmptyElement(QStringLiteral("SeamLine"));
    writer.writeAttribute(QStringLiteral("MeshPointIndexes "), written.join(QLatin1Char('/')));
}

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
