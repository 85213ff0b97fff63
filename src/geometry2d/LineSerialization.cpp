// The stored forms of a line: the variant-map record of the garment file, the legacy
// sequential record of old garment files (text up to version 49, binary after), the PACX
// line element and the text list of mesh point indices.
#include "geometry2d/Line.h"

#include "annotation/Notch.h"
#include "core/geometry/ImportedOutlineCleanup.h"
#include "core/system/Assertion.h"
#include "exchange/DXFPoint.h"
#include "fabric/Fabric.h"
#include "fabric/PatternPhysicalProperty.h"
#include "fileformat/LineElement.h"
#include "fileformat/PointElement.h"
#include "geometry2d/Point.h"
#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <QtCore/QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Tessaline {

namespace {

// The variant-map record's keys, in the order SavePac writes them.
constexpr const char* kLineType = "iLineType";
constexpr const char* kGID = "mapGID";
constexpr const char* kCtrlPointCnt = "uiCtrlPointCnt";
constexpr const char* kStartPointIndex = "uiStartPointIndex";
constexpr const char* kEndPointIndex = "uiEndPointIndex";
constexpr const char* kHeadCtrlPointPos = "v2HeadCtrlPointPos";
constexpr const char* kPointList = "listPoint";
// Keys of one control point map in kPointList.
constexpr const char* kPosition = "v2Position";
constexpr const char* kHandleBinded = "bHandleBinded";
constexpr const char* kPointSizeSpec = "arrPointSizeSpec";
constexpr const char* kMeshPointList = "listMeshPoint";
// Keys of one mesh point map in kMeshPointList.
constexpr const char* kMeshPointIndex = "uiMeshPointIndex";
constexpr const char* kMeshEdgeList = "bMeshEdgeList";
constexpr const char* kSpringIndex = "arrSpringIndex";
constexpr const char* kRubberBand = "bRubberBand";
constexpr const char* kRubberBandK = "fRubberBandK";
constexpr const char* kRubberBandRatio = "fRubberBandRatio";
constexpr const char* kPinList = "listPin";
constexpr const char* kMirroredLine = "bMirroredLine";
constexpr const char* kNotchList = "listNotch";
constexpr const char* kSeamTaping = "bSeamTaping";
constexpr const char* kAvatarTapeIndex = "iAvatarTapeIndex";
constexpr const char* kAvatarTapeVertexCount = "uiAvatarTapeVertexCount";
constexpr const char* kSideRadiusPercent = "iSideRadiusPercent";
constexpr const char* kDoubleSide = "iDoubleSide";
constexpr const char* kShowStyleLine = "bShowStyleLine";
constexpr const char* kSideGeometry = "bSideGeometry";
constexpr const char* kSeamTapingWidth = "fSeamTapingWidth";
constexpr const char* kSeamTapingFabric = "mapSeamTapingFabric";
constexpr const char* kMeasure = "measure2D";
// Older records carry notch alphas in place of kNotchList; read only.
constexpr const char* kNotchAlpha = "arrNotchAlpha";

constexpr const char* kLineSerializationFile = "geometry2d/LineSerialization.cpp";
constexpr float kRubberBandOffK = 10000000.0f;
constexpr float kSamePointTolerance = 0.55f;

// The point at a stored index; null (with a warning naming the record) when the index lies
// outside the list.
Point* StoredPoint(const PointList& points, uint32_t index, const char* what)
{
    if (index < points.size())
        return points[index];
    qWarning("Line record refused: %s index %u outside the %zu points of the shape", what, index,
             points.size());
    return nullptr;
}

// Both end points at stored indices; absent keys leave them null.
bool LoadEndPoints(const TSVariantMap& map, const PointList& points, Point*& start, Point*& end)
{
    uint32_t index = 0;
    if (map.toUInt(kStartPointIndex, index) && !(start = StoredPoint(points, index, "start")))
        return false;
    if (map.toUInt(kEndPointIndex, index) && !(end = StoredPoint(points, index, "end")))
        return false;
    return true;
}

bool Warn(const char* message, unsigned version)
{
    qWarning("Line record refused (version %u): %s", version, message);
    return false;
}

// Raw little-endian reads from a legacy stream; false at the end of the stream.
template <typename T> bool ReadValue(FILE* file, T& out)
{
    return std::fread(&out, sizeof(T), 1, file) == 1;
}

bool ReadFlag(FILE* file, bool& out)
{
    unsigned char byte = 0;
    if (!ReadValue(file, byte))
        return false;
    out = byte != 0;
    return true;
}

bool ReadVec2(FILE* file, vec2& out)
{
    float xy[2];
    if (std::fread(xy, sizeof(float), 2, file) != 2)
        return false;
    out = vec2(xy[0], xy[1]);
    return true;
}

TSVariantMap ControlPointRecord(const Point* p)
{
    TSVariantMap entry;
    entry.addKeyVal(kPosition, TSVariant(p->GetPosition()));
    entry.addKeyVal(kHandleBinded, TSVariant(p->getHandleBinded()));
    entry.addKeyVal(kPointSizeSpec, TSVariant(TSVariantArray(p->GetGradingPositionList())));
    return entry;
}

} // namespace

void Line::AdoptControlPoints()
{
    m_ControlPointList.UpdateIndex();
    m_ControlPointList.SetOwnsElements(false);
    m_ControlPointStorage.assign(m_ControlPointList.begin(), m_ControlPointList.end());
    m_ControlPointStorage.SetOwnsElements(true);
}

void Line::KeepControlPointsInStorage()
{
    for (Point* p : m_ControlPointList)
        if (std::find(m_ControlPointStorage.begin(), m_ControlPointStorage.end(), p) ==
            m_ControlPointStorage.end())
            m_ControlPointStorage.push_back(p);
}

// ---- variant map ----

void Line::SavePac(TSVariantMap& map, bool assignIds)
{
    tsAssert(m_MeshEdgeFlagList.size() == m_MeshPointIndexList.size(), kLineSerializationFile,
             __LINE__);
    map.addKeyVal(kLineType, TSVariant(int32_t(m_LineType)));
    TSVariantMap gid;
    m_LineGID.Save(gid, false, assignIds);
    map.addKeyVal(kGID, TSVariant(std::move(gid)));
    const bool listed = m_LineType >= LINE_TYPE_SPLINE;
    if (listed)
        map.addKeyVal(kCtrlPointCnt, TSVariant(uint32_t(GetPureControlPointCount())));
    if (m_pStartPoint && m_pEndPoint) {
        map.addKeyVal(kStartPointIndex, TSVariant(uint32_t(m_pStartPoint->GetIndex())));
        map.addKeyVal(kEndPointIndex, TSVariant(uint32_t(m_pEndPoint->GetIndex())));
    }
    if (m_LineType == LINE_TYPE_QUADRATIC && !m_ControlPointList.empty())
        map.addKeyVal(kHeadCtrlPointPos, TSVariant(m_ControlPointList[0]->GetPosition()));
    if (listed) {
        TSVariantList controls;
        for (const Point* p : m_ControlPointList)
            controls.appendVal(TSVariant(ControlPointRecord(p)));
        map.addKeyVal(kPointList, TSVariant(std::move(controls)));
    }
    TSVariantList meshPoints;
    for (size_t i = 0; i < m_MeshPointIndexList.size(); ++i) {
        TSVariantMap entry;
        entry.addKeyVal(kMeshPointIndex, TSVariant(uint32_t(m_MeshPointIndexList[i])));
        if (i < m_MeshEdgeFlagList.size())
            entry.addKeyVal(kMeshEdgeList, TSVariant(bool(m_MeshEdgeFlagList[i])));
        meshPoints.appendVal(TSVariant(std::move(entry)));
    }
    map.addKeyVal(kMeshPointList, TSVariant(std::move(meshPoints)));
    map.addKeyVal(kSpringIndex, TSVariant(TSVariantArray(m_SpringIndexList)));
    map.addKeyVal(kRubberBand, TSVariant(m_bRubberBand));
    map.addKeyVal(kRubberBandK, TSVariant(m_fRubberBandK));
    map.addKeyVal(kRubberBandRatio, TSVariant(m_fRubberBandRatio));
    // A line carries no pins of its own yet: the list is written empty.
    map.addKeyVal(kPinList, TSVariant(TSVariantList()));
    map.addKeyVal(kMirroredLine, TSVariant(m_LineGID.IsMirroredLine()));
    TSVariantList notches;
    for (Notch* notch : m_NotchList) {
        if (std::isnan(notch->GetAlpha()))
            continue;
        TSVariantMap entry;
        notch->Save(entry);
        notches.appendVal(TSVariant(std::move(entry)));
    }
    map.addKeyVal(kNotchList, TSVariant(std::move(notches)));
    map.addKeyVal(kSeamTaping, TSVariant(m_bSeamTaping));
    map.addKeyVal(kAvatarTapeIndex, TSVariant(int32_t(m_AvatarTapeIndex)));
    map.addKeyVal(kAvatarTapeVertexCount, TSVariant(uint32_t(m_AvatarTapeVertexCount)));
    map.addKeyVal(kSideRadiusPercent, TSVariant(int32_t(m_SideRadiusPercent)));
    map.addKeyVal(kDoubleSide, TSVariant(int32_t(m_DoubleSide)));
    map.addKeyVal(kShowStyleLine, TSVariant(m_bShowStyleLine));
    map.addKeyVal(kSideGeometry, TSVariant(m_bLineSideGeometry));
    map.addKeyVal(kSeamTapingWidth, TSVariant(m_fSeamTapingWidth));
    // Written always: a line without taping stores a default fabric in its place.
    TSVariantMap tapingFabric;
    if (m_SeamTapingFabric)
        m_SeamTapingFabric->Save(tapingFabric);
    else
        Fabric().Save(tapingFabric);
    map.addKeyVal(kSeamTapingFabric, TSVariant(std::move(tapingFabric)));
    TSVariantMap measure;
    m_Measure.Save(measure);
    map.addKeyVal(kMeasure, TSVariant(std::move(measure)));
}

bool Line::LoadPac(const TSVariantMap& map, unsigned version, const PointList& points,
                   const unsigned& /*patternId*/)
{
    int32_t kind = m_LineType;
    map.toInt(kLineType, kind);
    m_LineType = kind;
    TSVariantMap gid;
    if (map.toMap(kGID, gid))
        m_LineGID.Load(gid);

    bool ok = LoadEndPoints(map, points, m_pStartPoint, m_pEndPoint);
    if (ok && m_LineType == LINE_TYPE_QUADRATIC) {
        vec2 head;
        if (map.toVec2(kHeadCtrlPointPos, head))
            m_ControlPointList.push_back(new Point(head, false, LINE_TYPE_QUADRATIC));
    } else if (ok && (m_LineType == LINE_TYPE_SPLINE || m_LineType == LINE_TYPE_BEZIER)) {
        ok = LoadPacControlPoints(map, m_LineType, true);
        if (ok && m_LineType == LINE_TYPE_SPLINE)
            RemoveNearDuplicateControlPoints();
    } else if (ok && m_LineType != LINE_TYPE_STRAIGHT) {
        ok = LoadPacControlPoints(map, LINE_TYPE_ARC, false);
    }
    AdoptControlPoints();
    if (!ok) {
        Clear();
        Initialize();
        return false;
    }

    m_MeshPointIndexList.clear();
    m_MeshEdgeFlagList.clear();
    TSVariantList meshPoints;
    map.toList(kMeshPointList, meshPoints);
    for (const TSVariant& value : meshPoints) {
        TSVariantMap entry;
        if (!value.toMap(entry))
            continue;
        // An entry without its index is passed over as a whole, and one without its flag
        // gets false, so that both lists keep one entry per mesh point.
        uint32_t index = 0;
        if (!entry.toUInt(kMeshPointIndex, index))
            continue;
        bool edge = false;
        entry.toBool(kMeshEdgeList, edge);
        m_MeshPointIndexList.push_back(index);
        m_MeshEdgeFlagList.push_back(edge);
    }
    TSVariantArray springs;
    std::vector<uint32_t> springIndices;
    if (map.toArray(kSpringIndex, springs) && springs.toVector(springIndices))
        m_SpringIndexList.insert(m_SpringIndexList.end(), springIndices.begin(),
                                 springIndices.end());
    map.toBool(kRubberBand, m_bRubberBand);
    map.toFloat(kRubberBandK, m_fRubberBandK);
    map.toFloat(kRubberBandRatio, m_fRubberBandRatio);
    bool mirrored = false;
    map.toBool(kMirroredLine, mirrored);
    m_LineGID.SetMirroredLine(mirrored);
    if (!m_bRubberBand)
        m_fRubberBandK = kRubberBandOffK;

    m_NotchList.clear();
    TSVariantArray notchAlphas;
    std::vector<float> alphas;
    if (map.toArray(kNotchAlpha, notchAlphas) && notchAlphas.toVector(alphas))
        for (float alpha : alphas)
            m_NotchStorage.push_back(new Notch(this, alpha));
    m_NotchList = m_NotchStorage;
    TSVariantList notches;
    map.toList(kNotchList, notches);
    for (const TSVariant& value : notches) {
        TSVariantMap entry;
        if (value.toMap(entry))
            m_NotchStorage.push_back(new Notch(this, entry));
    }
    m_NotchList = m_NotchStorage;

    if (map.toBool(kSeamTaping, m_bSeamTaping)) {
        m_SeamTapingFabric.reset();
        if (m_bSeamTaping)
            m_SeamTapingFabric = std::make_shared<Fabric>();
    }
    int32_t number = 0;
    if (map.toInt(kAvatarTapeIndex, number))
        m_AvatarTapeIndex = number;
    uint32_t count = 0;
    if (map.toUInt(kAvatarTapeVertexCount, count))
        m_AvatarTapeVertexCount = count;
    if (map.toInt(kSideRadiusPercent, number))
        m_SideRadiusPercent = number;
    if (map.toInt(kDoubleSide, number))
        m_DoubleSide = number;
    map.toBool(kShowStyleLine, m_bShowStyleLine);
    map.toBool(kSideGeometry, m_bLineSideGeometry);
    map.toFloat(kSeamTapingWidth, m_fSeamTapingWidth);
    TSVariantMap tapingFabric;
    if (m_SeamTapingFabric && map.toMap(kSeamTapingFabric, tapingFabric))
        m_SeamTapingFabric->Load(tapingFabric, QString(), version);
    TSVariantMap measure;
    if (map.toMap(kMeasure, measure))
        m_Measure.Load(measure);
    return true;
}

bool Line::LoadPacControlPoints(const TSVariantMap& map, int pointKind, bool readHandles)
{
    uint32_t count = 0;
    map.toUInt(kCtrlPointCnt, count);
    TSVariantList entries;
    map.toList(kPointList, entries);
    if (entries.size() < count) {
        qWarning("Line record refused: \"%s\" holds %zu entries, \"%s\" says %u", kPointList,
                 entries.size(), kCtrlPointCnt, count);
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        TSVariantMap entry;
        if (!entries[i].toMap(entry))
            continue;
        vec2 position;
        entry.toVec2(kPosition, position);
        Point* const p = new Point(position, false, pointKind);
        if (readHandles) {
            bool bound = false;
            if (entry.toBool(kHandleBinded, bound))
                p->setHandleBindedExceptInstance(bound);
        }
        TSVariantArray sizes;
        std::vector<vec2> grading;
        if (entry.toArray(kPointSizeSpec, sizes) && sizes.toVector(grading) && !grading.empty())
            p->SetGradingPosition(grading);
        m_ControlPointList.push_back(p);
    }
    m_ControlPointList.UpdateIndex();
    return true;
}

void Line::RemoveNearDuplicateControlPoints()
{
    std::vector<DXFPoint> points;
    for (const Point* p : m_ControlPointList)
        points.emplace_back(p->GetPosition(), 2, false, p->GetGradingPositionList());
    std::vector<bool> flags;
    GetDeletedList(points, flags, kSamePointTolerance, true, true);
    if (flags.empty() || flags.size() != m_ControlPointList.size())
        return;
    PointList kept(false);
    for (size_t i = 0; i < flags.size(); ++i) {
        if (flags[i])
            delete m_ControlPointList[i];
        else
            kept.push_back(m_ControlPointList[i]);
    }
    m_ControlPointList.assign(kept.begin(), kept.end());
}

// ---- legacy sequential record ----

bool Line::LoadLegacyText(FILE* file, unsigned version, const PointList& points)
{
    char word[32] = {};
    if (std::fscanf(file, "%31s ", word) != 1)
        return Warn("the stream ends before the line keyword", version);
    const QString keyword = QString::fromLatin1(word);
    int s = 0, e = 0;
    const auto ends = [&]() {
        return (m_pStartPoint = StoredPoint(points, uint32_t(s), "start")) &&
               (m_pEndPoint = StoredPoint(points, uint32_t(e), "end"));
    };
    int kind = -1;
    if (keyword == "LINE" || keyword == "STRAIGHT") {
        if (std::fscanf(file, "%d %d ", &s, &e) != 2 || s < 0 || e < 0 || !ends())
            return false;
        kind = LINE_TYPE_STRAIGHT;
    } else if (keyword == "CURVE" || keyword == "QUADRATIC_CURVE") {
        float x = 0, y = 0;
        if (std::fscanf(file, "%d %d %f %f ", &s, &e, &x, &y) != 4 || s < 0 || e < 0 || !ends())
            return false;
        m_ControlPointList.push_back(new Point(vec2(x, y), false, LINE_TYPE_QUADRATIC));
        kind = LINE_TYPE_QUADRATIC;
    } else if (keyword == "CUBIC_CURVE" || keyword == "CUBIC_BEZIER") {
        int n = 0;
        if (std::fscanf(file, "%d %d %d ", &n, &s, &e) != 3 || n < 0 || s < 0 || e < 0 || !ends())
            return false;
        for (int i = 0; i < n; ++i) {
            float x = 0, y = 0;
            if (std::fscanf(file, "%f %f ", &x, &y) != 2)
                return Warn("the stream ends inside the control points", version);
            m_ControlPointList.push_back(new Point(vec2(x, y), false, LINE_TYPE_SPLINE));
        }
        kind = keyword == "CUBIC_CURVE" ? LINE_TYPE_SPLINE : LINE_TYPE_BEZIER;
    }
    if (kind >= 0)
        SetLineType(kind, false);

    int count = 0;
    if (std::fscanf(file, "%d ", &count) != 1 || count < 0)
        return Warn("the mesh point count is missing", version);
    for (int i = 0; i < count; ++i) {
        unsigned index = 0;
        if (std::fscanf(file, "%u ", &index) != 1)
            return Warn("the stream ends inside the mesh points", version);
        m_MeshPointIndexList.push_back(index);
        m_MeshEdgeFlagList.push_back(true);
    }
    if (version > 34) {
        if (std::fscanf(file, "%d ", &count) != 1 || count < 0)
            return Warn("the spring count is missing", version);
        for (int i = 0; i < count; ++i) {
            unsigned index = 0;
            if (std::fscanf(file, "%u ", &index) != 1)
                return Warn("the stream ends inside the springs", version);
            m_SpringIndexList.push_back(index);
        }
        int on = 0;
        if (std::fscanf(file, "%d %f %f ", &on, &m_fRubberBandK, &m_fRubberBandRatio) != 3)
            return Warn("the rubber band is missing", version);
        m_bRubberBand = on != 0;
    }
    return true;
}

bool Line::LoadLegacyBinary(FILE* file, unsigned version, const PointList& points)
{
    int32_t kind = 0;
    if (!ReadValue(file, kind))
        return Warn("the stream ends before the line kind", version);
    m_LineType = kind;
    uint32_t id = 0;
    if (version >= 64 && !ReadValue(file, id))
        return Warn("the stream ends before the line id", version);
    m_LineGID.SetLineGID(id);

    uint32_t count = 0, s = 0, e = 0;
    if (kind != LINE_TYPE_STRAIGHT && kind != LINE_TYPE_QUADRATIC && !ReadValue(file, count))
        return Warn("the stream ends before the control point count", version);
    if (!ReadValue(file, s) || !ReadValue(file, e))
        return Warn("the stream ends before the end points", version);
    if (!(m_pStartPoint = StoredPoint(points, s, "start")) ||
        !(m_pEndPoint = StoredPoint(points, e, "end")))
        return false;
    if (kind == LINE_TYPE_QUADRATIC) {
        vec2 head;
        if (!ReadVec2(file, head))
            return Warn("the stream ends before the control point", version);
        m_ControlPointList.push_back(new Point(head, false, LINE_TYPE_QUADRATIC));
    }
    const bool splineOrBezier = kind == LINE_TYPE_SPLINE || kind == LINE_TYPE_BEZIER;
    for (uint32_t i = 0; i < count; ++i) {
        vec2 position;
        if (!ReadVec2(file, position))
            return Warn("the stream ends inside the control points", version);
        Point* const p =
            new Point(position, false, splineOrBezier ? LINE_TYPE_SPLINE : LINE_TYPE_ARC);
        m_ControlPointList.push_back(p);
        if (version < 91)
            continue;
        uint32_t sizes = 0;
        if (!ReadValue(file, sizes))
            return Warn("the stream ends before a size count", version);
        std::vector<vec2> grading;
        for (uint32_t k = 0; k < sizes; ++k) {
            vec2 size;
            if (!ReadVec2(file, size))
                return Warn("the stream ends inside the size positions", version);
            grading.push_back(size);
        }
        if (splineOrBezier && grading.size() == 1)
            grading[0] = position;
        p->SetGradingPosition(grading);
    }

    if (!ReadValue(file, count))
        return Warn("the stream ends before the mesh point count", version);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t index = 0;
        bool edge = true;
        if (!ReadValue(file, index) || (version >= 72 && !ReadFlag(file, edge)))
            return Warn("the stream ends inside the mesh points", version);
        m_MeshPointIndexList.push_back(index);
        m_MeshEdgeFlagList.push_back(edge);
    }
    if (!ReadValue(file, count))
        return Warn("the stream ends before the spring count", version);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t index = 0;
        if (!ReadValue(file, index))
            return Warn("the stream ends inside the springs", version);
        m_SpringIndexList.push_back(index);
    }
    if (!ReadFlag(file, m_bRubberBand) || !ReadValue(file, m_fRubberBandK) ||
        !ReadValue(file, m_fRubberBandRatio))
        return Warn("the stream ends inside the rubber band", version);
    return LoadLegacyBinaryTail(file, version);
}

bool Line::LoadLegacyBinaryTail(FILE* file, unsigned version)
{
    uint32_t count = 0;
    if (version >= 70) {
        if (!ReadValue(file, count))
            return Warn("the stream ends before the pin count", version);
        // A pin record has no stored length: a record that carries pins cannot be skipped.
        if (count != 0)
            return Warn("the record carries pins, which this reader cannot read", version);
    }
    if (version >= 85) {
        bool mirrored = false;
        uint32_t skipped = 0, pattern = 0;
        if (!ReadFlag(file, mirrored) || (version <= 225 && !ReadValue(file, skipped)) ||
            !ReadValue(file, pattern))
            return Warn("the stream ends inside the identity", version);
        m_LineGID.SetMirroredLine(mirrored);
        m_LineGID.SetPatternGID(pattern);
    }
    if (version >= 214) {
        if (!ReadValue(file, count))
            return Warn("the stream ends before the notch count", version);
        for (uint32_t i = 0; i < count; ++i) {
            float alpha = 0.0f;
            if (!ReadValue(file, alpha))
                return Warn("the stream ends inside the notches", version);
            m_NotchStorage.push_back(new Notch(this, alpha));
        }
        m_NotchList = m_NotchStorage;
    }
    if (version >= 241 && !ReadFlag(file, m_bSeamTaping))
        return Warn("the stream ends before the seam taping", version);
    // The taping fabric is made here, before the record that fills it.
    m_SeamTapingFabric.reset();
    if (m_bSeamTaping)
        m_SeamTapingFabric = std::make_shared<Fabric>();
    if (version >= 242 &&
        (!ReadValue(file, m_AvatarTapeIndex) || !ReadValue(file, m_AvatarTapeVertexCount)))
        return Warn("the stream ends inside the avatar tape", version);
    if (version >= 253 && version <= 256) {
        uint32_t skipped = 0;
        if (!ReadValue(file, skipped) || !ReadValue(file, m_DoubleSide))
            return Warn("the stream ends inside the side fields", version);
        m_SideRadiusPercent = 80;
    } else if (version >= 257 &&
               (!ReadValue(file, m_SideRadiusPercent) || !ReadValue(file, m_DoubleSide))) {
        return Warn("the stream ends inside the side fields", version);
    }
    if (version < 257)
        m_bLineSideGeometry = false;
    else if (version == 257 && m_SideRadiusPercent != 0)
        m_bLineSideGeometry = true;
    if (version >= 258 && !ReadFlag(file, m_bLineSideGeometry))
        return Warn("the stream ends before the side geometry", version);
    if (version >= 260) {
        if (!ReadValue(file, m_fSeamTapingWidth))
            return Warn("the stream ends before the seam tape width", version);
        return LoadLegacySeamTapingRecord(file, version);
    }
    return true;
}

bool Line::LoadLegacySeamTapingRecord(FILE* file, unsigned version)
{
    // Version 260 holds the taping fabric's physical property alone, later versions its
    // whole record; a line without taping reads it into a scratch fabric.
    if (version == 260) {
        PatternPhysicalProperty property;
        if (!property.Load(file, QString(), true))
            return Warn("the stream ends inside the seam tape's physical property", version);
        if (m_SeamTapingFabric)
            m_SeamTapingFabric->SetPatternPhysicalProperty(property);
        return true;
    }
    Fabric scratch;
    Fabric& target = m_SeamTapingFabric ? *m_SeamTapingFabric : scratch;
    if (!target.Load(file, QString(), version))
        return Warn("the seam tape's fabric record does not read", version);
    return true;
}

void Line::FinishLegacyLoad(unsigned version)
{
    if (version <= 211)
        m_fRubberBandK = std::max(m_fRubberBandK, kRubberBandOffK);
    if (!m_bRubberBand)
        m_fRubberBandK = kRubberBandOffK;
    if (version < 50)
        m_bLineSideGeometry = false;
}

bool Line::LoadPac(FILE* file, unsigned version, const PointList& points,
                   const unsigned& /*patternId*/)
{
    const bool ok = file && (version <= 49 ? LoadLegacyText(file, version, points)
                                           : LoadLegacyBinary(file, version, points));
    AdoptControlPoints();
    if (!ok) {
        Clear();
        Initialize();
        return false;
    }
    FinishLegacyLoad(version);
    return true;
}

// ---- PACX ----

void Line::SavePacx(QXmlStreamWriter& writer, unsigned& nextIndex)
{
    // A line without an id gets one, so that a re-import can find it again.
    m_LineGID.UpdateGID(false);
    writer.writeStartElement(QStringLiteral("Line"));
    writer.writeAttribute(QStringLiteral("GID"), QString::number(m_LineGID.GetLineGID()));
    writer.writeAttribute(QStringLiteral("PatternGID"), QString::number(m_LineGID.GetPatternGID()));
    writer.writeAttribute(QStringLiteral("Type"), QString::number(m_LineType));
    const auto index = [&](unsigned value) {
        writer.writeStartElement(QStringLiteral("PointIndex"));
        writer.writeAttribute(QStringLiteral("Index"), QString::number(value));
        writer.writeEndElement();
    };
    index(m_pStartPoint ? unsigned(m_pStartPoint->GetIndex()) : 0u);
    for (size_t i = 0; i < m_ControlPointList.size(); ++i)
        index(nextIndex++);
    index(m_pEndPoint ? unsigned(m_pEndPoint->GetIndex()) : 0u);
    writer.writeEndElement();
}

void Line::SaveIndexPacx(QXmlStreamWriter& writer, const mat3& transform, bool applyTransform)
{
    for (const Point* p : m_ControlPointList)
        p->SavePacx(writer, transform, applyTransform);
}

bool Line::LoadPacx(LineElement* element, unsigned startIndex, unsigned endIndex, PointList& points,
                    bool closed, bool lastElement, CombinationGID& patternGid)
{
    Initialize();
    if (!element)
        return false;
    m_LineType = element->type;
    m_LineGID = element->gid;
    m_LineGID.SetPatternGID(patternGid.GetPatternGID());
    if (endIndex >= points.size())
        endIndex = 0;
    if (!(m_pStartPoint = StoredPoint(points, startIndex, "start"))) {
        Initialize();
        return false;
    }
    m_pEndPoint = points[endIndex];
    m_pStartPoint->SetPointType(0);
    m_pEndPoint->SetPointType(0);
    if (m_LineType == LINE_TYPE_STRAIGHT)
        return true;

    const std::vector<PointElement*>& entries = element->points;
    size_t last = entries.size();
    if (m_LineType != LINE_TYPE_QUADRATIC && lastElement && !closed && last > 0)
        --last; // the last entry of an open outline is its end point
    else if (m_LineType == LINE_TYPE_QUADRATIC)
        last = entries.size() >= 2 ? 2 : 0;
    const int pointKind = m_LineType == LINE_TYPE_QUADRATIC ? LINE_TYPE_QUADRATIC : m_LineType;
    for (size_t i = 1; i < last; ++i) {
        const PointElement* entry = entries[i];
        m_ControlPointList.push_back(
            new Point(entry->position, false, pointKind, entry->gradingPositions));
        // The outline points that follow the start point are this line's control points.
        const size_t follower = size_t(startIndex) + i;
        if (follower < points.size() && points[follower] != m_pEndPoint)
            points[follower]->SetPointType(pointKind);
    }
    AdoptControlPoints();
    return true;
}

void Line::Save3D(FILE* file)
{
    std::fprintf(file, "%d ", int(m_MeshPointIndexList.size()));
    for (unsigned index : m_MeshPointIndexList)
        std::fprintf(file, "%d ", int(index));
}

} // namespace Tessaline
