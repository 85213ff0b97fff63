// The records of a parametric line: the garment file's variant map, the legacy sequential
// forms, the lines of a shape's thick-line lists and the PACX exchange element. Every form
// stores the line by indices (pattern, inner shape, outline lines), never by pointer.
#include "sewingstyle/ParametricLine.h"

#include "core/system/Assertion.h"
#include "editor/ClothItems.h"
#include "editor/PatternEditor.h"
#include "fileformat/ParametricLineElement.h"
#include "geometry2d/Line.h"
#include "mathsim/TSVariantMap.h"
#include "pattern/PatternList.h"
#include "shape/Shape2D.h"

#include <QtCore/QXmlStreamWriter>

namespace Tessaline {

namespace {

constexpr const char* kParametricLinePersistenceFile = "sewingstyle/ParametricLinePersistence.cpp";

constexpr const char* kDepth = "uiDepth";
constexpr const char* kShapeIndex = "uiShapeIndex";
constexpr const char* kSelfIndex = "uiSelfIndex";
constexpr const char* kColor = "v3Color";
constexpr const char* kStartIndex = "uiStartIndex";
constexpr const char* kEndIndex = "uiEndIndex";
constexpr const char* kRatioStart = "fRatioStart";
constexpr const char* kRatioEnd = "fRatioEnd";
constexpr const char* kDirection = "bDirection";

// The first garment version whose line records are binary.
constexpr unsigned kFirstBinaryVersion = 50;
// The first version whose text records hold the colour.
constexpr unsigned kFirstTextColorVersion = 13;

// Where a line's shape sits in the garment: 1 on a pattern's own outline, 2 on an inner
// shape of a pattern, 0 anywhere else.
struct ShapeAddress {
    unsigned depth = 0;
    unsigned shapeIndex = 0;
    unsigned selfIndex = 0;
};

ShapeAddress AddressOf(const Shape2D* shape, Pattern* pattern)
{
    ShapeAddress address;
    if (!shape || !pattern)
        return address;
    address.selfIndex = pattern->GetIndex();
    if (shape == pattern) {
        address.depth = 1;
    } else if (shape->GetShapeIndex() != 0xFFFFFFFFu) {
        address.depth = 2;
        address.shapeIndex = shape->GetShapeIndex();
    }
    return address;
}

// The inner shape at index of a pattern, as Shape2D::GetShapeIndex counts them.
Shape2D* InnerShapeAt(Pattern* pattern, unsigned index)
{
    unsigned k = 0;
    for (Transformer* child : pattern->GetChildren())
        if (auto* shape = dynamic_cast<Shape2D*>(child))
            if (k++ == index)
                return shape;
    return nullptr;
}

// The shape of an address among patterns; null when the address finds none.
Shape2D* ResolveShape(Pattern* pattern, const ShapeAddress& address)
{
    if (!pattern || address.depth == 0 || address.depth > 2)
        return nullptr;
    return address.depth == 1 ? pattern : InnerShapeAt(pattern, address.shapeIndex);
}

Pattern* PatternOfEditor(Transformer* editor, unsigned index)
{
    auto* items = dynamic_cast<ClothItems*>(editor);
    if (!items || index >= items->patternList.size())
        return nullptr;
    return items->patternList[index];
}

template <typename T> bool ReadRaw(FILE* file, T& out)
{
    return std::fread(&out, sizeof(T), 1, file) == 1;
}

template <typename T> void WriteRaw(FILE* file, const T& value)
{
    std::fwrite(&value, sizeof(T), 1, file);
}

bool ReadRawBool(FILE* file, bool& out)
{
    unsigned char byte = 0;
    if (!ReadRaw(file, byte))
        return false;
    out = byte != 0;
    return true;
}

// The fields after the address, as every form stores them.
struct LineFields {
    vec3 color;
    unsigned startIndex = 0;
    unsigned endIndex = 0;
    float startRatio = 0.0f;
    float endRatio = 1.0f;
    bool direction = true;
};

bool ReadBinaryFields(FILE* file, LineFields& fields)
{
    return ReadRaw(file, fields.color.x) && ReadRaw(file, fields.color.y) &&
           ReadRaw(file, fields.color.z) && ReadRaw(file, fields.startIndex) &&
           ReadRaw(file, fields.endIndex) && ReadRaw(file, fields.startRatio) &&
           ReadRaw(file, fields.endRatio) && ReadRawBool(file, fields.direction);
}

bool ReadTextFields(FILE* file, unsigned version, LineFields& fields)
{
    if (version >= kFirstTextColorVersion &&
        std::fscanf(file, "%f %f %f ", &fields.color.x, &fields.color.y, &fields.color.z) != 3)
        return false;
    int start = 0, end = 0, direction = 0;
    if (std::fscanf(file, "%d %d %f %f %d ", &start, &end, &fields.startRatio, &fields.endRatio,
                    &direction) != 5 ||
        start < 0 || end < 0)
        return false;
    fields.startIndex = unsigned(start);
    fields.endIndex = unsigned(end);
    fields.direction = direction != 0;
    return true;
}

// The address of a binary record: the count, then that many indices (inner shape, then
// pattern).
bool ReadBinaryAddress(FILE* file, ShapeAddress& address)
{
    if (!ReadRaw(file, address.depth) || address.depth == 0 || address.depth > 2)
        return false;
    if (address.depth == 2 && !ReadRaw(file, address.shapeIndex))
        return false;
    return ReadRaw(file, address.selfIndex);
}

bool ReadTextAddress(FILE* file, ShapeAddress& address)
{
    int count = 0;
    if (std::fscanf(file, "%d ", &count) != 1 || count < 1 || count > 2)
        return false;
    int indices[2] = {0, 0};
    for (int i = 0; i < count; ++i)
        if (std::fscanf(file, "%d ", &indices[i]) != 1 || indices[i] < 0)
            return false;
    address.depth = unsigned(count);
    address.shapeIndex = count == 2 ? unsigned(indices[0]) : 0u;
    address.selfIndex = unsigned(indices[count - 1]);
    return true;
}

Line* FindLineByGID(Shape2D* shape, const CombinationGID& gid)
{
    for (Line* line : shape->GetLineList())
        if (line->GetLineGID().GetLineGID() == gid.GetLineGID())
            return line;
    return nullptr;
}

} // namespace

bool ParametricLine::SetFromIndices(Shape2D* shape, unsigned startIndex, unsigned endIndex,
                                    float startRatio, float endRatio, bool direction)
{
    const LineList& lines = shape->GetLineList();
    if (startIndex >= lines.size() || endIndex >= lines.size())
        return false;
    m_pShape = shape;
    m_pStartLine = lines[startIndex];
    m_pEndLine = lines[endIndex];
    m_fStartRatio = startRatio;
    m_fEndRatio = endRatio;
    m_bDirection = direction;
    return true;
}

void ParametricLine::Save(TSVariantMap& map)
{
    const ShapeAddress address = AddressOf(m_pShape, GetPattern());
    tsAssert(address.depth == 1 || address.depth == 2, kParametricLinePersistenceFile, __LINE__);
    map.addKeyVal(kDepth, TSVariant(uint32_t(address.depth)));
    if (address.depth != 1)
        map.addKeyVal(kShapeIndex, TSVariant(uint32_t(address.shapeIndex)));
    map.addKeyVal(kSelfIndex, TSVariant(uint32_t(address.selfIndex)));
    map.addKeyVal(kColor, TSVariant(m_Color));
    map.addKeyVal(kStartIndex, TSVariant(uint32_t(GetStartLineIndex())));
    map.addKeyVal(kEndIndex, TSVariant(uint32_t(GetEndLineIndex())));
    map.addKeyVal(kRatioStart, TSVariant(m_fStartRatio));
    map.addKeyVal(kRatioEnd, TSVariant(m_fEndRatio));
    map.addKeyVal(kDirection, TSVariant(m_bDirection));
}

void ParametricLine::Save(FILE* file) const
{
    const ShapeAddress address = AddressOf(m_pShape, GetPattern());
    tsAssert(address.depth == 1 || address.depth == 2, kParametricLinePersistenceFile, __LINE__);
    WriteRaw(file, uint32_t(address.depth));
    if (address.depth == 2)
        WriteRaw(file, uint32_t(address.shapeIndex));
    WriteRaw(file, uint32_t(address.selfIndex));
    WriteRaw(file, m_Color.x);
    WriteRaw(file, m_Color.y);
    WriteRaw(file, m_Color.z);
    WriteRaw(file, uint32_t(GetStartLineIndex()));
    WriteRaw(file, uint32_t(GetEndLineIndex()));
    WriteRaw(file, m_fStartRatio);
    WriteRaw(file, m_fEndRatio);
    WriteRaw(file, static_cast<unsigned char>(m_bDirection ? 1 : 0));
}

void ParametricLine::SavePacx(QXmlStreamWriter& writer) const
{
    const ShapeAddress address = AddressOf(m_pShape, GetPattern());
    tsAssert(address.depth == 1 || address.depth == 2, kParametricLinePersistenceFile, __LINE__);
    if (!m_pShape || !m_pStartLine || !m_pEndLine)
        return;
    const auto number = [](float value) { return QString::number(double(value), 'g', 6); };
    writer.writeStartElement(QStringLiteral("ParametricLine"));
    writer.writeAttribute(QStringLiteral("RefShapeGID"),
                          QString::number(m_pShape->GetGID().GetPatternGID()));
    writer.writeAttribute(QStringLiteral("ColorR"), number(m_Color.x));
    writer.writeAttribute(QStringLiteral("ColorG"), number(m_Color.y));
    writer.writeAttribute(QStringLiteral("ColorB"), number(m_Color.z));
    writer.writeAttribute(QStringLiteral("StartLineGID"),
                          QString::number(m_pStartLine->GetLineGID().GetLineGID()));
    writer.writeAttribute(QStringLiteral("EndLineGID"),
                          QString::number(m_pEndLine->GetLineGID().GetLineGID()));
    writer.writeAttribute(QStringLiteral("StartRatio"), number(m_fStartRatio));
    writer.writeAttribute(QStringLiteral("EndRatio"), number(m_fEndRatio));
    writer.writeAttribute(QStringLiteral("Direction"),
                          m_bDirection ? QStringLiteral("1") : QStringLiteral("0"));
    writer.writeEndElement();
}

bool ParametricLine::Load(const TSVariantMap& map, unsigned /*version*/, Transformer* editor,
                          unsigned patternOffset)
{
    Initialize();
    ShapeAddress address;
    if (!map.toUInt(kDepth, address.depth) || !map.toUInt(kSelfIndex, address.selfIndex) ||
        (address.depth == 2 && !map.toUInt(kShapeIndex, address.shapeIndex)))
        return false;
    Shape2D* const shape =
        ResolveShape(PatternOfEditor(editor, address.selfIndex + patternOffset), address);
    if (!shape)
        return false;
    editor->UpdateIndex();
    LineFields fields;
    map.toVec3(kColor, m_Color);
    if (!map.toUInt(kStartIndex, fields.startIndex) || !map.toUInt(kEndIndex, fields.endIndex))
        return false;
    fields.startRatio = m_fStartRatio;
    fields.endRatio = m_fEndRatio;
    fields.direction = m_bDirection;
    map.toFloat(kRatioStart, fields.startRatio);
    map.toFloat(kRatioEnd, fields.endRatio);
    map.toBool(kDirection, fields.direction);
    return SetFromIndices(shape, fields.startIndex, fields.endIndex, fields.startRatio,
                          fields.endRatio, fields.direction);
}

bool ParametricLine::Load(FILE* file, unsigned version, Transformer* editor, unsigned patternOffset)
{
    Initialize();
    if (!file || !editor)
        return false;
    const bool binary = version >= kFirstBinaryVersion;
    ShapeAddress address;
    if (!(binary ? ReadBinaryAddress(file, address) : ReadTextAddress(file, address)))
        return false;
    const unsigned index = address.selfIndex + patternOffset;
    Pattern* pattern = nullptr;
    if (binary) {
        pattern = PatternOfEditor(editor, index);
    } else if (index < editor->GetChildren().size()) {
        pattern = dynamic_cast<Pattern*>(editor->GetChildren()[index]);
    }
    Shape2D* const shape = ResolveShape(pattern, address);
    if (!shape)
        return false;
    if (binary)
        editor->UpdateIndex();
    LineFields fields;
    if (!(binary ? ReadBinaryFields(file, fields) : ReadTextFields(file, version, fields)))
        return false;
    m_Color = fields.color;
    return SetFromIndices(shape, fields.startIndex, fields.endIndex, fields.startRatio,
                          fields.endRatio, fields.direction);
}

bool ParametricLine::Load(const TSVariantMap& map, unsigned /*version*/, Shape2D* shape)
{
    if (!shape || shape->GetLineList().empty())
        return false;
    shape->UpdateIndex();
    LineFields fields;
    fields.color = m_Color;
    fields.startRatio = m_fStartRatio;
    fields.endRatio = m_fEndRatio;
    fields.direction = m_bDirection;
    map.toVec3(kColor, fields.color);
    map.toUInt(kStartIndex, fields.startIndex);
    map.toUInt(kEndIndex, fields.endIndex);
    map.toFloat(kRatioStart, fields.startRatio);
    map.toFloat(kRatioEnd, fields.endRatio);
    map.toBool(kDirection, fields.direction);
    // An index beyond the outline puts that end on the first line.
    const unsigned count = unsigned(shape->GetLineList().size());
    m_Color = fields.color;
    return SetFromIndices(shape, fields.startIndex < count ? fields.startIndex : 0u,
                          fields.endIndex < count ? fields.endIndex : 0u, fields.startRatio,
                          fields.endRatio, fields.direction);
}

bool ParametricLine::Load(FILE* file, unsigned version, Shape2D* shape)
{
    if (!file || !shape || shape->GetLineList().empty())
        return false;
    shape->UpdateIndex();
    const bool binary = version >= kFirstBinaryVersion;
    // The address is not needed: the shape is given.
    ShapeAddress address;
    if (!(binary ? ReadBinaryAddress(file, address) : ReadTextAddress(file, address)))
        return false;
    LineFields fields;
    if (!(binary ? ReadBinaryFields(file, fields) : ReadTextFields(file, version, fields)))
        return false;
    const unsigned count = unsigned(shape->GetLineList().size());
    m_Color = fields.color;
    return SetFromIndices(shape, fields.startIndex < count ? fields.startIndex : 0u,
                          fields.endIndex < count ? fields.endIndex : 0u, fields.startRatio,
                          fields.endRatio, fields.direction);
}

bool ParametricLine::LoadPacx(ParametricLineElement* element, PatternEditor* editor)
{
    if (!element || !editor)
        return false;
    for (Pattern* pattern : editor->patternList) {
        if (pattern && pattern->GetGID().GetPatternGID() == element->refShape.GetPatternGID()) {
            m_pShape = pattern;
            return LoadPacx(element);
        }
    }
    return false;
}

bool ParametricLine::LoadPacx(ParametricLineElement* element, Shape2D* shape)
{
    if (!element || !shape)
        return false;
    m_pShape = shape;
    return LoadPacx(element);
}

bool ParametricLine::LoadPacx(ParametricLineElement* element)
{
    if (!element || !m_pShape)
        return false;
    Line* const start = FindLineByGID(m_pShape, element->startLine);
    Line* const end = FindLineByGID(m_pShape, element->endLine);
    if (!start || !end)
        return false;
    m_pStartLine = start;
    m_pEndLine = end;
    m_Color = element->color;
    m_fStartRatio = element->startRatio;
    m_fEndRatio = element->endRatio;
    m_bDirection = element->direction;
    return true;
}

} // namespace Tessaline
