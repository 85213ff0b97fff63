// The shape's record in the garment file (variant map).

#include "shape/Shape2D.h"

#include "core/system/Assertion.h"
#include "core/system/MessageBox.h"
#include "fabric/Fabric.h"
#include "geometry2d/CombinationGID.h"
#include "geometry2d/ParametricChalkPoint.h"
#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"

#include <QtCore/QObject>
#include <QtCore/QtGlobal>

#include <cstdint>
#include <cstdio>

namespace Tessaline {

namespace {

constexpr const char* kGIDKey = "mapGID";
constexpr const char* kHoleKey = "bHole";
constexpr const char* kShowStyleLineKey = "bShowStyleLine";
constexpr const char* kRenderFoldedKey = "bRenderFolded";
constexpr const char* kInnerBKScaleKey = "fInnerBKScale";
constexpr const char* kInnerRestSineKey = "fInnerRestSineAngle";
constexpr const char* kBWIndexKey = "arrBWIndex";
constexpr const char* kTransformerKey = "mapTransformer2D";
constexpr const char* kPointsKey = "listPoint";
constexpr const char* kLinesKey = "listLine";
constexpr const char* kCountKey = "uiCount";
constexpr const char* kSketchThicknessKey = "fSketchThickness";
constexpr const char* kSketchColorKey = "mapSketchColor";
constexpr const char* kSketchColorVec4Key = "v4SketchColor";
constexpr const char* kSketchLineTypeKey = "enSketchLineType";
constexpr const char* kStrokeKey = "bStrokeShape";
constexpr const char* kCommentPointingKey = "bCommentPointingShape";
constexpr const char* kCommentIndexKey = "uiCommentIndex";
constexpr const char* kSameFabricKey = "bUseSameFabricAsPattern";
constexpr const char* kFabricIndexKey = "iFabricIndex";
constexpr const char* kFabricTrianglesKey = "arrShapeFabricTriangle";
constexpr const char* kPartialFabricKey = "bPartialPropertyExist";
constexpr const char* kAddPartialFabricKey = "bAddPartialFabric";
constexpr const char* kShaveOffPercentKey = "iShaveOffPercent";
constexpr const char* kPartialFabricRecordKey = "mapPartialFabric";
constexpr const char* kMeasureKey = "measure2D";
constexpr const char* kDecorStitchesKey = "listDecorStitch";
constexpr const char* kOuterPuckeringKey = "listOuterPuckering";
constexpr const char* kOuterSeamAllowancesKey = "listOuterSeamAllowanceLine";
constexpr const char* kInstructionLinesKey = "listInstructionLine";

// Legacy records: the text form ends at this version, the binary form starts after it.
constexpr unsigned int kLastTextShapeVersion = 49;
// Gates of the legacy record's fields after the lines.
constexpr unsigned int kFirstAnnotatedShapeVersion = 53;
constexpr unsigned int kLastAnnotatedShapeVersion = 264;
constexpr unsigned int kFirstPrevStitchShapeVersion = 76;
constexpr unsigned int kFirstSketchShapeVersion = 83;
constexpr unsigned int kFirstCommentShapeVersion = 87;
constexpr unsigned int kFirstStitchListShapeVersion = 228;
constexpr unsigned int kFirstPartialFabricShapeVersion = 251;
constexpr unsigned int kLastChalkPointOnlyVersion = 262;
constexpr unsigned int kFirstPuckeringListShapeVersion = 277;

template <typename T> bool ReadLegacyField(FILE* file, T& out)
{
    return std::fread(&out, sizeof(T), 1, file) == 1;
}

// A count-prefixed block whose elements cannot be read here: only an empty one is read.
bool ReadEmptyLegacyBlock(FILE* file)
{
    uint32_t count = 0;
    return ReadLegacyField(file, count) && count == 0;
}

// Reads count raw 32-bit indices one by one, each shifted by offset; false at the first
// one the stream does not hold.
bool ReadBendingWings(FILE* file, int32_t count, unsigned int offset, std::vector<unsigned>& out)
{
    for (int32_t i = 0; i < count; ++i) {
        int32_t index = 0;
        if (std::fread(&index, sizeof(index), 1, file) != 1)
            return false;
        out.push_back(unsigned(index) + offset);
    }
    return true;
}

constexpr const char* kPersistenceAssertFile = "Shape2DPersistence";

// The place of the fabric in the registry's fabric library; -1 for none, for one the
// library does not hold, and while no registry exists.
int32_t FabricIndexInRegistry(const std::shared_ptr<Fabric>& fabric)
{
    if (!fabric || !Library::HasInstance())
        return -1;
    const unsigned int index = Library::GetInstance()->GetFabricIndex(fabric);
    return index == FabricLibrary::kNotFound ? -1 : int32_t(index);
}

// The registry's fabric at offset + index; empty when that lies beyond the library (or no
// registry exists). The offset is the caller's count of fabrics before this document's.
std::shared_ptr<Fabric> FabricOfRegistry(int32_t index, unsigned int offset)
{
    const unsigned int count =
        Library::HasInstance() ? Library::GetInstance()->GetFabricListSize() : 0u;
    tsAssert(count >= offset, kPersistenceAssertFile, 1);
    const uint64_t place = uint64_t(offset) + uint64_t(index);
    if (index < 0 || place >= count)
        return nullptr;
    std::shared_ptr<Fabric> fabric = Library::GetInstance()->GetFabric(int(place));
    tsAssert(fabric != nullptr, kPersistenceAssertFile, 2);
    return fabric;
}

void SaveShapeThickLineList(TSVariantMap& map, const char* key, ThickParametricLineList& lines)
{
    TSVariantList list;
    lines.Save(list, true);
    map.addKeyVal(key, std::move(list));
}

// A line entry that its list refuses is skipped with a warning; the others are read.
void LoadShapeThickLineList(const TSVariantMap& map, const char* key, unsigned int version,
                            Shape2D* shape, ThickParametricLineList& lines)
{
    TSVariantList list;
    if (map.toList(key, list) && !lines.Load(list, version, shape, true))
        qWarning("Shape %s: a thick line of \"%s\" could not be read and is left out",
                 qPrintable(shape->GetName()), key);
}

// Plain shapes and patterns carry their identity record.
bool HasIdentityRecord(ElementType type)
{
    return type == ElementType::Shape2D || type == ElementType::Pattern;
}

} // namespace

void Shape2D::SavePac(TSVariantMap& map)
{
    m_PointList.UpdateIndex();
    m_LineList.UpdateIndex();
    if (HasIdentityRecord(GetElementType())) {
        TSVariantMap gid;
        GetGID().Save(gid, true, true);
        map.addKeyVal(kGIDKey, std::move(gid));
    }
    map.addKeyVal(kHoleKey, m_bHole);
    map.addKeyVal(kRenderFoldedKey, m_bRenderFolded);
    map.addKeyVal(kInnerBKScaleKey, m_fInnerBKScale);
    map.addKeyVal(kInnerRestSineKey, m_fInnerRestSineAngle);
    map.addKeyVal(kBWIndexKey, TSVariantArray(m_BWIndexList));
    TSVariantMap transformer;
    Transformer2D::Save(transformer);
    map.addKeyVal(kTransformerKey, std::move(transformer));
    TSVariantList points;
    m_PointList.Save(points);
    map.addKeyVal(kPointsKey, std::move(points));
    TSVariantList lines;
    m_LineList.SavePac(lines, HasIdentityRecord(GetElementType()));
    map.addKeyVal(kLinesKey, std::move(lines));
    map.addKeyVal(kCountKey, uint32_t(0));
    SaveShapeThickLineList(map, kDecorStitchesKey, m_DecorStitchList);
    SaveShapeThickLineList(map, kOuterPuckeringKey, m_OuterPuckeringList);
    map.addKeyVal(kSketchThicknessKey, m_fSketchThickness);
    TSVariantMap color;
    m_SketchColor.Save(color);
    map.addKeyVal(kSketchColorKey, std::move(color));
    map.addKeyVal(kSketchLineTypeKey, int32_t(m_SketchLineType));
    map.addKeyVal(kStrokeKey, m_bStrokeShape);
    map.addKeyVal(kCommentPointingKey, m_bCommentPointingShape);
    if (m_bCommentPointingShape)
        map.addKeyVal(kCommentIndexKey, m_CommentIndex);
    map.addKeyVal(kSameFabricKey, m_bUseSameFabricAsPattern);
    map.addKeyVal(kFabricIndexKey, FabricIndexInRegistry(m_pShapeFabric));
    map.addKeyVal(kFabricTrianglesKey, TSVariantArray(m_ShapeFabricTriangleList));
    SavePartialFabric(map);
    TSVariantMap measure;
    m_Measure.Save(measure);
    map.addKeyVal(kMeasureKey, std::move(measure));
    SaveShapeThickLineList(map, kOuterSeamAllowancesKey, m_OuterSeamAllowanceLineList);
    SaveShapeThickLineList(map, kInstructionLinesKey, m_InstructionLineList);
}

void Shape2D::SavePartialFabric(TSVariantMap& map)
{
    map.addKeyVal(kPartialFabricKey, m_pPartialFabric != nullptr);
    if (!m_pPartialFabric)
        return;
    map.addKeyVal(kAddPartialFabricKey, m_bPutFabricOver);
    map.addKeyVal(kShaveOffPercentKey, int32_t(m_ShaveOffPercent));
    TSVariantMap fabric;
    m_pPartialFabric->Save(fabric);
    map.addKeyVal(kPartialFabricRecordKey, std::move(fabric));
}

void Shape2D::LoadFabrics(const TSVariantMap& map, unsigned int version, const QString& folder,
                          unsigned int fabricIndexOffset)
{
    int32_t fabricIndex = -1;
    map.toInt(kFabricIndexKey, fabricIndex);
    if (fabricIndex < 0)
        m_pShapeFabric.reset();
    else if (std::shared_ptr<Fabric> fabric = FabricOfRegistry(fabricIndex, fabricIndexOffset))
        m_pShapeFabric = std::move(fabric);
    TSVariantArray triangles;
    std::vector<uint32_t> triangleIndices;
    if (map.toArray(kFabricTrianglesKey, triangles) && triangles.toVector(triangleIndices))
        m_ShapeFabricTriangleList.assign(triangleIndices.begin(), triangleIndices.end());
    bool partial = false;
    if (!map.toBool(kPartialFabricKey, partial) || !partial)
        return;
    map.toBool(kAddPartialFabricKey, m_bPutFabricOver);
    int32_t percent = m_ShaveOffPercent;
    if (map.toInt(kShaveOffPercentKey, percent))
        m_ShaveOffPercent = percent;
    m_pPartialFabric = std::make_shared<Fabric>();
    TSVariantMap record;
    if (map.toMap(kPartialFabricRecordKey, record))
        m_pPartialFabric->Load(record, folder, version);
}

bool Shape2D::LoadPac(const TSVariantMap& map, unsigned int version, Pattern* pattern,
                      QString& folder, unsigned int bendingIndexOffset)
{
    return LoadPac(map, version, pattern, folder, bendingIndexOffset, 0);
}

bool Shape2D::LoadPac(const TSVariantMap& map, unsigned int version, Pattern* pattern,
                      QString& folder, unsigned int bendingIndexOffset,
                      unsigned int fabricIndexOffset)
{
    bool whole = true;
    m_pParentPattern = pattern;
    if (HasIdentityRecord(GetElementType())) {
        TSVariantMap gid;
        if (map.toMap(kGIDKey, gid))
            GetGID().Load(gid);
    }
    map.toBool(kHoleKey, m_bHole);
    map.toBool(kRenderFoldedKey, m_bRenderFolded);
    map.toFloat(kInnerBKScaleKey, m_fInnerBKScale);
    map.toFloat(kInnerRestSineKey, m_fInnerRestSineAngle);
    TSVariantArray bendingWings;
    std::vector<uint32_t> indices;
    if (map.toArray(kBWIndexKey, bendingWings) && bendingWings.toVector(indices))
        for (uint32_t index : indices)
            m_BWIndexList.push_back(index + bendingIndexOffset);
    m_ModifMode = 0;
    TSVariantMap transformer;
    if (map.toMap(kTransformerKey, transformer))
        Transformer2D::Load(transformer, version);
    TSVariantList points;
    if (map.toList(kPointsKey, points)) {
        m_PointList.clear();
        // The points of a non-sewn shape are chalk points.
        if (GetElementType() == ElementType::DummyShape2D) {
            for (size_t i = 0; i < points.size(); ++i) {
                TSVariantMap point;
                if (points[i].toMap(point))
                    AddPoint(new ParametricChalkPoint(point, version, pattern, false), true);
            }
        } else {
            m_PointList.Load(points, version, pattern);
        }
    }
    TSVariantList lines;
    if (map.toList(kLinesKey, lines)) {
        m_LineList.clear();
        const unsigned int patternId = pattern ? pattern->m_ID : 0;
        whole = m_LineList.LoadPac(lines, version, m_PointList, patternId);
    }
    // A line record that is not a map, lacks an end point index or names a point that
    // does not exist leaves a line without its end points: the record cannot be used.
    if (!whole || !HasAllLineEndPoints()) {
        DiscardReadOutline();
        ShowMessageBox(QObject::tr("A shape could not be read: one of its lines refers to a "
                                   "point that does not exist. The shape is left empty."),
                       QSize(-1, -1));
        return false;
    }
    // Older records keep the style-line display of the whole shape: every line takes it.
    bool showStyleLine = true;
    if (map.toBool(kShowStyleLineKey, showStyleLine))
        for (Line* line : m_LineList)
            line->SetShowStyleLine(showStyleLine);
    // Thick lines lie on the lines just read.
    LoadShapeThickLineList(map, kDecorStitchesKey, version, this, m_DecorStitchList);
    LoadShapeThickLineList(map, kOuterPuckeringKey, version, this, m_OuterPuckeringList);
    map.toFloat(kSketchThicknessKey, m_fSketchThickness);
    TSVariantMap color;
    vec4 colorValue;
    if (map.toMap(kSketchColorKey, color))
        m_SketchColor.Load(color, version);
    else if (map.toVec4(kSketchColorVec4Key, colorValue))
        m_SketchColor.SetColor(colorValue);
    int32_t lineType = 0;
    if (map.toInt(kSketchLineTypeKey, lineType))
        m_SketchLineType = lineType;
    map.toBool(kStrokeKey, m_bStrokeShape);
    map.toBool(kCommentPointingKey, m_bCommentPointingShape);
    if (m_bCommentPointingShape)
        map.toUInt(kCommentIndexKey, m_CommentIndex);
    map.toBool(kSameFabricKey, m_bUseSameFabricAsPattern);
    LoadFabrics(map, version, folder, fabricIndexOffset);
    TSVariantMap measure;
    if (map.toMap(kMeasureKey, measure))
        m_Measure.Load(measure);
    LoadShapeThickLineList(map, kOuterSeamAllowancesKey, version, this,
                           m_OuterSeamAllowanceLineList);
    LoadShapeThickLineList(map, kInstructionLinesKey, version, this, m_InstructionLineList);

    m_PointList.UpdateIndex();
    FinishLoad(true);
    RefreshThickLinesRead(true, true, true);
    return true;
}

bool Shape2D::HasAllLineEndPoints() const
{
    for (const Line* line : m_LineList)
        if (!line || !line->GetStartPt() || !line->GetEndPt())
            return false;
    return true;
}

void Shape2D::DiscardReadOutline()
{
    // Lines refer to their points: they go first.
    for (Line* line : m_LineList)
        delete line;
    m_LineList.clear();
    m_PointList.DeleteAll(true);
}

void Shape2D::FinishLoad(bool reflect)
{
    m_PointList.SetOwnsElements(false);
    m_OwnedPointList.assign(m_PointList.begin(), m_PointList.end());
    m_OwnedPointList.SetOwnsElements(true);
    m_OwnedLineList.assign(m_LineList.begin(), m_LineList.end());
    m_OwnedLineList.SetOwnsElements(true);
    AdoptThickLinesRead();
    if (reflect)
        ReflectShapeModification(true, false);
    SetDrawColorFromShapeType();
}

bool Shape2D::LoadPac(FILE* file, unsigned int version, Pattern* pattern, QString& /*folder*/,
                      unsigned int bendingIndexOffset,
                      std::vector<TopStitchStyleProperty*>& /*styles*/)
{
    m_pParentPattern = pattern;
    if (!(version <= kLastTextShapeVersion ? LoadLegacyTextValues(file, version, bendingIndexOffset)
                                           : LoadLegacyBinaryValues(file, bendingIndexOffset)))
        return false;
    if (version <= 37)
        m_fInnerBKScale = 1.0f;
    if (!Transformer2D::Load(file, version))
        return false;
    m_PointList.clear();
    m_LineList.clear();
    bool whole = LoadLegacyPoints(file, version, pattern);
    if (whole)
        whole = m_LineList.LoadPac(file, version, m_PointList, pattern ? pattern->m_ID : 0);
    if (whole)
        whole = LoadLegacyTail(file, version);
    // What was read stays owned by the shape, also from a refused record.
    FinishLoad(whole);
    if (whole)
        RefreshThickLinesRead(version >= kFirstStitchListShapeVersion,
                              version >= kFirstPuckeringListShapeVersion, false);
    return whole;
}

bool Shape2D::LoadLegacyPoints(FILE* file, unsigned int version, Pattern* pattern)
{
    if (GetElementType() != ElementType::DummyShape2D)
        return m_PointList.Load(file, version, pattern);
    int32_t count = 0;
    if (!ReadLegacyField(file, count) || count < 0)
        return false;
    const bool pointOnly = version <= kLastChalkPointOnlyVersion;
    // Points are read one by one, so a count beyond the stream ends at the stream's end.
    for (int32_t i = 0; i < count; ++i) {
        auto* point = new ParametricChalkPoint(file, version, pattern, pointOnly);
        if (!point->IsLoadedWhole()) {
            delete point;
            return false;
        }
        AddPoint(point, true);
    }
    return true;
}

bool Shape2D::LoadLegacyTail(FILE* file, unsigned int version)
{
    if (version < kFirstAnnotatedShapeVersion)
        return true;
    // The annotation and previous-form stitch records are not readable here: their blocks
    // must be empty.
    if (version <= kLastAnnotatedShapeVersion && !ReadEmptyLegacyBlock(file))
        return false;
    if (version >= kFirstPrevStitchShapeVersion && !ReadEmptyLegacyBlock(file))
        return false;
    if (version >= kFirstStitchListShapeVersion &&
        !m_DecorStitchList.Load(file, version, this, true))
        return false;
    if (version >= kFirstPuckeringListShapeVersion &&
        !m_OuterPuckeringList.Load(file, version, this, true))
        return false;
    if (version >= kFirstSketchShapeVersion) {
        float thickness = 0.0f;
        float color[4];
        int32_t lineType = 0;
        uint8_t stroke = 0;
        if (!ReadLegacyField(file, thickness) || std::fread(color, sizeof(float), 4, file) != 4 ||
            !ReadLegacyField(file, lineType) || !ReadLegacyField(file, stroke))
            return false;
        m_fSketchThickness = thickness;
        m_SketchColor.SetColor(vec4(color[0], color[1], color[2], color[3]));
        m_SketchLineType = lineType;
        m_bStrokeShape = stroke != 0;
    }
    if (version >= kFirstCommentShapeVersion) {
        uint8_t pointing = 0;
        if (!ReadLegacyField(file, pointing))
            return false;
        m_bCommentPointingShape = pointing != 0;
        if (m_bCommentPointingShape && !ReadLegacyField(file, m_CommentIndex))
            return false;
    }
    if (version >= kFirstPartialFabricShapeVersion) {
        uint8_t partial = 0;
        if (!ReadLegacyField(file, partial))
            return false;
        // The fabric's legacy garment record is not readable yet: a shape that carries one
        // is refused rather than read with its partial fabric missing.
        if (partial != 0) {
            qWarning("Shape record refused (version %u): its partial fabric is in the legacy "
                     "fabric form, which cannot be read",
                     version);
            return false;
        }
    }
    return true;
}

bool Shape2D::LoadLegacyTextValues(FILE* file, unsigned int version, unsigned int offset)
{
    float colour[3];
    int flag = 0;
    if (std::fscanf(file, "Color: %f %f %f\n", &colour[0], &colour[1], &colour[2]) != 3 ||
        std::fscanf(file, "IsHole: %d\n", &flag) != 1)
        return false;
    m_bHole = flag != 0;
    if (version >= 43) {
        if (std::fscanf(file, "Folded: %d\n", &flag) != 1)
            return false;
        m_bRenderFolded = flag != 0;
    }
    if (version >= 34) {
        int count = 0;
        if (std::fscanf(file, "Bending %f %f\n", &m_fInnerBKScale, &m_fInnerRestSineAngle) != 2 ||
            std::fscanf(file, "BendingWingIndexCount: %d\n", &count) != 1 || count < 0)
            return false;
        for (int i = 0; i < count; ++i) {
            int index = 0;
            if (std::fscanf(file, "%d ", &index) != 1)
                return false;
            m_BWIndexList.push_back(unsigned(index) + offset);
        }
        std::fscanf(file, "\n");
    }
    if (version <= 30 && std::fscanf(file, "ModifMode: %d\n", &flag) != 1)
        return false;
    return true;
}

bool Shape2D::LoadLegacyBinaryValues(FILE* file, unsigned int offset)
{
    uint8_t hole = 0;
    uint8_t folded = 1;
    float scale = 1.0f;
    float sine = 0.0f;
    int32_t count = 0;
    if (std::fread(&hole, 1, 1, file) != 1 || std::fread(&folded, 1, 1, file) != 1 ||
        std::fread(&scale, sizeof(scale), 1, file) != 1 ||
        std::fread(&sine, sizeof(sine), 1, file) != 1 ||
        std::fread(&count, sizeof(count), 1, file) != 1 || count < 0)
        return false;
    m_bHole = hole != 0;
    m_bRenderFolded = folded != 0;
    m_fInnerBKScale = scale;
    m_fInnerRestSineAngle = sine;
    return ReadBendingWings(file, count, offset, m_BWIndexList);
}

void Shape2D::UpdateAmx(Shape2D* shape, LineList& lines, bool /*unused1*/, bool /*unused2*/,
                        bool lineFlag, bool& changed)
{
    m_OwnedPointList.DeleteAll(true);
    m_PointList.clear();
    // The lines that find no match are deleted by the line list: they leave the owned
    // list first.
    m_OwnedLineList.clear();
    m_LineList.UpdateAmx(lines, shape ? shape : this, lineFlag, changed);
    FinishRefresh();
}

void Shape2D::FinishRefresh()
{
    m_OwnedPointList.clear();
    m_OwnedLineList.clear();
    m_PointList.UpdateIndex();
    m_LineList.UpdateIndex();
    m_PointList.SetOwnsElements(false);
    m_LineList.SetOwnsElements(false);
    m_OwnedPointList.assign(m_PointList.begin(), m_PointList.end());
    m_OwnedPointList.SetOwnsElements(true);
    m_OwnedLineList.assign(m_LineList.begin(), m_LineList.end());
    m_OwnedLineList.SetOwnsElements(true);
    ReflectShapeModification(false, false);
    SetSafeModifMode(6, true);
}

} // namespace Tessaline
