// SeamLinePair: the garment record (a variant map), the legacy sequential record (text below
// version 50, binary from it), the PACX element and the mesh metadata element.
#include "sewing/SeamLinePair.h"

#include "core/files/RawFields.h"
#include "core/system/Assertion.h"
#include "fileformat/SeamLinePairElement.h"
#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"

#include <QtCore/QXmlStreamWriter>

#include <cstdio>
#include <iostream>

namespace Tessaline {

namespace {

constexpr const char* kSeamLinePairRecordFile = "SeamLinePairRecord.cpp";

constexpr const char* kSeamLine0Key = "mapSeamLine0";
constexpr const char* kSeamLine1Key = "mapSeamLine1";
constexpr const char* kLineGIDKey = "uiLineGID";
constexpr const char* kBKScaleKey = "fBKScale";
constexpr const char* kRestSineAngleKey = "fRestSineAngle";
constexpr const char* kSpringIndexKey = "arrSpringIndex";
constexpr const char* kActiveKey = "bActive";
constexpr const char* kPuckeringShowKey = "bPuckeringShow";
constexpr const char* kTopStitchDirectionKey = "enTopStitchStyleDirectionType";
constexpr const char* kAddedByUserKey = "bAddedByUser";
constexpr const char* kOffsetOnBoundaryKey = "bOffsetOnBoundary";

// Versions of the legacy record.
constexpr unsigned kFirstBinaryVersion = 50;
constexpr unsigned kFirstOldRecordExtraFloatVersion = 24;
constexpr unsigned kFirstIgnoredValueVersion = 31;
constexpr unsigned kFirstTextFoldVersion = 33;
constexpr unsigned kLastTextDefaultScaleVersion = 37;
constexpr unsigned kFirstDistanceCountVersion = 32;
constexpr unsigned kLastDistanceCountVersion = 41;
constexpr unsigned kFirstBinaryOldRecordWordsVersion = 52;
constexpr unsigned kFirstLineGIDVersion = 64;
constexpr unsigned kFirstSpringIndexVersion = 69;
constexpr unsigned kFirstActiveVersion = 75;
constexpr unsigned kFirstPuckeringShowVersion = 218;
constexpr unsigned kLastOldRecordVersion = 222;
constexpr unsigned kFirstTopStitchDirectionVersion = 232;
constexpr unsigned kFirstAddedByUserVersion = 235;
constexpr unsigned kFirstOffsetOnBoundaryVersion = 252;
constexpr unsigned kFirstStitchListVersion = 262;
constexpr unsigned kLastWingStartVersion = 275;
constexpr unsigned kFirstPuckeringListVersion = 277;

// No record holds more entries than a file of this many bytes could: a count read from a
// damaged file is refused before anything is reserved or looped over.
bool CountFitsTheFile(FILE* file, uint64_t count, uint64_t bytesEach)
{
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0)
        return false;
    const long end = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    return end >= here && count * bytesEach <= uint64_t(end - here);
}

bool ReadFlag(FILE* file, bool& out)
{
    unsigned char byte = 0;
    if (!ReadRawField(file, byte))
        return false;
    out = byte != 0;
    return true;
}

// count text groups of the format, each filling `fields` values that are ignored.
bool SkipTextGroups(FILE* file, int count, const char* format, int fields)
{
    for (int i = 0; i < count; ++i) {
        int a = 0, b = 0, c = 0, d = 0;
        float e = 0.0f;
        if (std::fscanf(file, format, &a, &b, &c, &d, &e) != fields)
            return false;
    }
    return true;
}

bool SkipTextFloats(FILE* file, int count)
{
    for (int i = 0; i < count; ++i) {
        float ignored = 0.0f;
        if (std::fscanf(file, "%f ", &ignored) != 1)
            return false;
    }
    return true;
}

// The old records of versions up to 222: six words each from version 52, text before.
bool SkipBinaryOldRecords(FILE* file, unsigned version, uint32_t count)
{
    if (version >= kFirstBinaryOldRecordWordsVersion) {
        if (!CountFitsTheFile(file, count, 6 * 4))
            return false;
        return std::fseek(file, long(count) * 6 * 4, SEEK_CUR) == 0;
    }
    for (uint32_t i = 0; i < count; ++i) {
        if (!SkipTextGroups(file, 1, "%d %d %d %d %f ", 5) || !SkipTextFloats(file, 1))
            return false;
    }
    return true;
}

// A stitch list of the sewing group in its legacy form: an empty one is a zero count. The
// stitches themselves belong to the group's stitch list, which reads them.
bool SkipEmptyStitchList(FILE* file)
{
    uint32_t count = 0;
    return ReadRawField(file, count) && count == 0;
}

} // namespace

void SeamLinePair::SavePac(TSVariantMap& map)
{
    TSVariantMap side0;
    m_SeamLine0.Save(side0);
    map.addKeyVal(kSeamLine0Key, side0);
    TSVariantMap side1;
    m_SeamLine1.Save(side1);
    map.addKeyVal(kSeamLine1Key, side1);
    map.addKeyVal(kLineGIDKey, TSVariant(uint32_t(m_GID.GetLineGID())));
    map.addKeyVal(kBKScaleKey, TSVariant(m_fBKScale));
    map.addKeyVal(kRestSineAngleKey, TSVariant(m_fRestSineAngle));
    map.addKeyVal(kSpringIndexKey, TSVariant(TSVariantArray(m_SpringIndexList)));
    map.addKeyVal(kActiveKey, TSVariant(m_bActive));
    map.addKeyVal(kPuckeringShowKey, TSVariant(m_bPuckeringShow));
    map.addKeyVal(kTopStitchDirectionKey, TSVariant(int32_t(m_TopStitchStyleDirectionType)));
    map.addKeyVal(kAddedByUserKey, TSVariant(m_bAddedByUser));
    map.addKeyVal(kOffsetOnBoundaryKey, TSVariant(m_bOffsetOnBoundary));
}

bool SeamLinePair::LoadPac(const TSVariantMap& map, unsigned version, SeamLinePairGroup* group,
                           Transformer* transformer, unsigned offset, QString /*folder*/)
{
    Initialize();
    m_pGroup = group;
    bool loaded = true;
    TSVariantMap side;
    if (map.toMap(kSeamLine0Key, side))
        loaded = m_SeamLine0.Load(side, version, transformer, offset) && loaded;
    if (map.toMap(kSeamLine1Key, side))
        loaded = m_SeamLine1.Load(side, version, transformer, offset) && loaded;
    SetLeft();
    uint32_t gid = 0;
    if (map.toUInt(kLineGIDKey, gid))
        m_GID.SetLineGID(gid);
    m_BWStart = -1;
    map.toFloat(kBKScaleKey, m_fBKScale);
    map.toFloat(kRestSineAngleKey, m_fRestSineAngle);
    TSVariantArray springs;
    std::vector<uint32_t> springIndices;
    if (map.toArray(kSpringIndexKey, springs) && springs.toVector(springIndices))
        m_SpringIndexList.insert(m_SpringIndexList.end(), springIndices.begin(),
                                 springIndices.end());
    map.toBool(kActiveKey, m_bActive);
    map.toBool(kPuckeringShowKey, m_bPuckeringShow);
    if (map.isValid(kTopStitchDirectionKey)) {
        int32_t direction = 0;
        if (map.toInt(kTopStitchDirectionKey, direction))
            m_TopStitchStyleDirectionType = TS_TopStitchStyleDirectionType(direction);
        else
            std::cout << "Wrong type-conversion : toEnum() " << std::endl;
    }
    map.toBool(kAddedByUserKey, m_bAddedByUser);
    map.toBool(kOffsetOnBoundaryKey, m_bOffsetOnBoundary);
    InitializeRendering();
    return loaded;
}

bool SeamLinePair::LoadPac(FILE* file, unsigned version, SeamLinePairGroup* group,
                           Transformer* transformer, unsigned offset, unsigned wingBase,
                           QString /*folder*/, std::vector<TopStitchStyleProperty*>& /*newStyles*/)
{
    Initialize();
    m_pGroup = group;
    if (!file)
        return false;
    const bool read = version < kFirstBinaryVersion
                          ? LoadTextRecord(file, version, transformer, offset)
                          : LoadBinaryRecord(file, version, transformer, offset);
    SetLeft();
    if (!read) {
        m_SpringIndexList.clear();
        return false;
    }
    if (m_BWStart >= 0)
        m_BWStart += int32_t(wingBase);
    if (!IsOffsetSeam() && m_BWStart >= 0 && m_bActive)
        m_SpringIndexList.clear();
    InitializeRendering();
    return true;
}

bool SeamLinePair::LoadTextRecord(FILE* file, unsigned version, Transformer* transformer,
                                  unsigned offset)
{
    int sameDirection = 1;
    if (std::fscanf(file, "%d ", &sameDirection) != 1)
        return false;
    if (!m_SeamLine0.Load(file, version, transformer, offset) ||
        !m_SeamLine1.Load(file, version, transformer, offset))
        return false;
    if (sameDirection == 0)
        ReverseSeamLine1();
    int ignored = 0;
    int oldRecords = 0;
    if (std::fscanf(file, "\n%d %d ", &ignored, &oldRecords) != 2 || oldRecords < 0)
        return false;
    if (version >= kFirstIgnoredValueVersion && std::fscanf(file, "%d ", &ignored) != 1)
        return false;
    if (version >= kFirstTextFoldVersion &&
        std::fscanf(file, "%d %f %f ", &m_BWStart, &m_fBKScale, &m_fRestSineAngle) != 3)
        return false;
    if (version <= kLastTextDefaultScaleVersion)
        m_fBKScale = 1.0f;
    for (int i = 0; i < oldRecords; ++i) {
        if (!SkipTextGroups(file, 1, "%d %d %d %d %f ", 5))
            return false;
        if (version >= kFirstOldRecordExtraFloatVersion && !SkipTextFloats(file, 1))
            return false;
    }
    std::fscanf(file, "\n");
    if (version >= kFirstDistanceCountVersion && version <= kLastDistanceCountVersion) {
        int distances = 0;
        if (std::fscanf(file, "DistanceCount: %d\n", &distances) != 1 || distances < 0 ||
            !SkipTextFloats(file, distances))
            return false;
        std::fscanf(file, "\n");
    }
    m_bPuckeringShow = false;
    m_TopStitchStyleDirectionType = TS_TOP_STITCH_SEAM_A;
    m_bAddedByUser = true;
    m_bOffsetOnBoundary = false;
    return true;
}

bool SeamLinePair::LoadBinaryRecord(FILE* file, unsigned version, Transformer* transformer,
                                    unsigned offset)
{
    if (!m_SeamLine0.Load(file, version, transformer, offset) ||
        !m_SeamLine1.Load(file, version, transformer, offset))
        return false;
    uint32_t gid = 0;
    if (version >= kFirstLineGIDVersion) {
        if (!ReadRawField(file, gid))
            return false;
        m_GID.SetLineGID(gid);
    }
    uint32_t oldRecords = 0;
    if (version <= kLastOldRecordVersion && !ReadRawField(file, oldRecords))
        return false;
    int32_t wingStart = -1;
    if (version <= kLastWingStartVersion && !ReadRawField(file, wingStart))
        return false;
    m_BWStart = wingStart;
    if (!ReadRawField(file, m_fBKScale) || !ReadRawField(file, m_fRestSineAngle))
        return false;
    if (version <= kLastOldRecordVersion && !SkipBinaryOldRecords(file, version, oldRecords))
        return false;
    if (version >= kFirstSpringIndexVersion) {
        uint32_t count = 0;
        if (!ReadRawField(file, count) || !CountFitsTheFile(file, count, sizeof(uint32_t)))
            return false;
        for (uint32_t i = 0; i < count; ++i) {
            uint32_t index = 0;
            if (!ReadRawField(file, index))
                return false;
            m_SpringIndexList.push_back(index);
        }
    }
    if (version >= kFirstActiveVersion && !ReadFlag(file, m_bActive))
        return false;
    m_bPuckeringShow = false;
    if (version >= kFirstPuckeringShowVersion && !ReadFlag(file, m_bPuckeringShow))
        return false;
    int32_t direction = TS_TOP_STITCH_SEAM_A;
    if (version >= kFirstTopStitchDirectionVersion && !ReadRawField(file, direction))
        return false;
    m_TopStitchStyleDirectionType = TS_TopStitchStyleDirectionType(direction);
    m_bAddedByUser = true;
    if (version >= kFirstAddedByUserVersion && !ReadFlag(file, m_bAddedByUser))
        return false;
    m_bOffsetOnBoundary = false;
    if (version >= kFirstOffsetOnBoundaryVersion && !ReadFlag(file, m_bOffsetOnBoundary))
        return false;
    return ReadLegacyStitches(file, version);
}

bool SeamLinePair::ReadLegacyStitches(FILE* file, unsigned version)
{
    // Old files kept the sewing's topstitches in its pairs. Only records without stitches can
    // be taken here; one that holds stitches is refused rather than read out of step.
    const bool singleOldStitch =
        (version >= 84 && version <= 91) || (version >= 201 && version <= 203);
    const bool oldStitchList =
        (version >= 92 && version <= 200) || (version >= 204 && version <= 251);
    if (singleOldStitch)
        return false;
    if (oldStitchList && !SkipEmptyStitchList(file))
        return false;
    if (version >= kFirstStitchListVersion && !SkipEmptyStitchList(file))
        return false;
    if (version >= kFirstPuckeringListVersion && !SkipEmptyStitchList(file))
        return false;
    return true;
}

void SeamLinePair::ReverseSeamLine1()
{
    SeamLine& line = m_SeamLine1;
    Line* start = line.GetStartLine();
    const float startRatio = line.GetStartRatio();
    line.SetStartLine(line.GetEndLine());
    line.SetStartRatio(line.GetEndRatio());
    line.SetEndLine(start);
    line.SetEndRatio(startRatio);
    line.SetDirection(!line.GetDirection(), false);
}

void SeamLinePair::SavePacx(QXmlStreamWriter& writer)
{
    unsigned gid = m_GID.GetLineGID();
    if (gid == 0) {
        // A pair without an identity is written with a fresh one that it does not keep.
        Library* library = Library::GetInstance();
        library->UpdateMaxGID();
        gid = library->GetMaxGID();
    }
    writer.writeStartElement(QStringLiteral("SeamLinePair"));
    writer.writeAttribute(QStringLiteral("GID "), QString::number(gid));
    writer.writeAttribute(QStringLiteral("BKScale"), QString::number(double(m_fBKScale), 'g', 6));
    writer.writeAttribute(QStringLiteral("FoldAngle"),
                          QString::number(double(m_fRestSineAngle), 'g', 6));
    m_SeamLine0.SavePacx(writer);
    m_SeamLine1.SavePacx(writer);
    writer.writeEndElement();
}

bool SeamLinePair::LoadPacx(SeamLinePairElement* element, PatternEditor* editor)
{
    if (!element || element->seamLines.size() < 2)
        return false;
    const bool loaded = m_SeamLine0.LoadPacx(element->seamLines[0].get(), editor) &&
                        m_SeamLine1.LoadPacx(element->seamLines[1].get(), editor);
    m_GID = element->gid;
    m_fBKScale = element->bkScale;
    m_fRestSineAngle = element->foldAngle;
    InitializeRendering();
    return loaded;
}

void SeamLinePair::SaveMetaData(QXmlStreamWriter& writer, std::map<PLIndex, unsigned>& vertexMap,
                                std::map<unsigned, unsigned>& offsetByPattern, bool useOffsets)
{
    writer.writeStartElement(QStringLiteral("SeamLinePair"));
    writer.writeAttribute(QStringLiteral("FoldAngle"),
                          QString::number(double(m_fRestSineAngle), 'g', 6));
    writer.writeAttribute(QStringLiteral("BKScale"), QString::number(double(m_fBKScale), 'g', 6));
    m_SeamLine0.SaveMetaData(writer, vertexMap, offsetByPattern, useOffsets);
    m_SeamLine1.SaveMetaData(writer, vertexMap, offsetByPattern, useOffsets);
    writer.writeEndElement();
}

} // namespace Tessaline
