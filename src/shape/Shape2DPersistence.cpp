// The shape's record in the garment file (variant map).

#include "shape/Shape2D.h"

#include "geometry2d/CombinationGID.h"
#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "pattern/Pattern.h"

namespace Tessaline {

namespace {

constexpr const char* KEY_SHAPE_GID = "mapGID";
constexpr const char* KEY_SHAPE_HOLE = "bHole";
constexpr const char* KEY_SHAPE_RENDER_FOLDED = "bRenderFolded";
constexpr const char* KEY_SHAPE_INNER_BK_SCALE = "fInnerBKScale";
constexpr const char* KEY_SHAPE_INNER_REST_SINE = "fInnerRestSineAngle";
constexpr const char* KEY_SHAPE_BW_INDEX = "arrBWIndex";
constexpr const char* KEY_SHAPE_TRANSFORMER = "mapTransformer2D";
constexpr const char* KEY_SHAPE_POINTS = "listPoint";
constexpr const char* KEY_SHAPE_LINES = "listLine";
constexpr const char* KEY_SHAPE_COUNT = "uiCount";
constexpr const char* KEY_SHAPE_STROKE = "bStrokeShape";
constexpr const char* KEY_SHAPE_COMMENT_POINTING = "bCommentPointingShape";
constexpr const char* KEY_SHAPE_COMMENT_INDEX = "uiCommentIndex";
constexpr const char* KEY_SHAPE_SAME_FABRIC = "bUseSameFabricAsPattern";
constexpr const char* KEY_SHAPE_FABRIC_TRIANGLES = "arrShapeFabricTriangle";
constexpr const char* KEY_SHAPE_PARTIAL_FABRIC = "bPartialPropertyExist";

// Plain shapes and patterns carry their identity record.
bool HasIdentityRecord(ElementType type)
{
    return type == ElementType(17) || type == ElementType(15);
}

} // namespace

void Shape2D::SavePac(TSVariantMap& map)
{
    m_PointList.UpdateIndex();
    m_LineList.UpdateIndex();
    if (HasIdentityRecord(GetElementType())) {
        TSVariantMap gid;
        GetGID().Save(gid, true, true);
        map.addKeyVal(KEY_SHAPE_GID, std::move(gid));
    }
    map.addKeyVal(KEY_SHAPE_HOLE, m_bHole);
    map.addKeyVal(KEY_SHAPE_RENDER_FOLDED, m_bRenderFolded);
    map.addKeyVal(KEY_SHAPE_INNER_BK_SCALE, m_fInnerBKScale);
    map.addKeyVal(KEY_SHAPE_INNER_REST_SINE, m_fInnerRestSineAngle);
    map.addKeyVal(KEY_SHAPE_BW_INDEX, TSVariantArray(m_BWIndexList));
    TSVariantMap transformer;
    Transformer2D::Save(transformer);
    map.addKeyVal(KEY_SHAPE_TRANSFORMER, std::move(transformer));
    TSVariantList points;
    m_PointList.Save(points);
    map.addKeyVal(KEY_SHAPE_POINTS, std::move(points));
    TSVariantList lines;
    m_LineList.SavePac(lines, HasIdentityRecord(GetElementType()));
    map.addKeyVal(KEY_SHAPE_LINES, std::move(lines));
    map.addKeyVal(KEY_SHAPE_COUNT, uint32_t(0));
    map.addKeyVal(KEY_SHAPE_STROKE, m_bStrokeShape);
    map.addKeyVal(KEY_SHAPE_COMMENT_POINTING, m_bCommentPointingShape);
    if (m_bCommentPointingShape)
        map.addKeyVal(KEY_SHAPE_COMMENT_INDEX, m_CommentIndex);
    map.addKeyVal(KEY_SHAPE_SAME_FABRIC, m_bUseSameFabricAsPattern);
    map.addKeyVal(KEY_SHAPE_FABRIC_TRIANGLES, TSVariantArray(m_ShapeFabricTriangleList));
    map.addKeyVal(KEY_SHAPE_PARTIAL_FABRIC, false);
}

bool Shape2D::LoadPac(const TSVariantMap& map, unsigned int version, Pattern* pattern,
                      unsigned int bendingIndexOffset)
{
    bool whole = true;
    m_pParentPattern = pattern;
    if (HasIdentityRecord(GetElementType())) {
        TSVariantMap gid;
        if (map.toMap(KEY_SHAPE_GID, gid))
            GetGID().Load(gid);
    }
    map.toBool(KEY_SHAPE_HOLE, m_bHole);
    map.toBool(KEY_SHAPE_RENDER_FOLDED, m_bRenderFolded);
    map.toFloat(KEY_SHAPE_INNER_BK_SCALE, m_fInnerBKScale);
    map.toFloat(KEY_SHAPE_INNER_REST_SINE, m_fInnerRestSineAngle);
    TSVariantArray bendingWings;
    std::vector<uint32_t> indices;
    if (map.toArray(KEY_SHAPE_BW_INDEX, bendingWings) && bendingWings.toVector(indices))
        for (uint32_t index : indices)
            m_BWIndexList.push_back(index + bendingIndexOffset);
    m_ModifMode = 0;
    TSVariantMap transformer;
    if (map.toMap(KEY_SHAPE_TRANSFORMER, transformer))
        Transformer2D::Load(transformer, version);
    TSVariantList points;
    if (map.toList(KEY_SHAPE_POINTS, points)) {
        m_PointList.clear();
        m_PointList.Load(points, version, pattern);
    }
    TSVariantList lines;
    if (map.toList(KEY_SHAPE_LINES, lines)) {
        m_LineList.clear();
        const unsigned int patternId = pattern ? pattern->m_ID : 0;
        whole = m_LineList.LoadPac(lines, version, m_PointList, patternId);
    }
    map.toBool(KEY_SHAPE_STROKE, m_bStrokeShape);
    map.toBool(KEY_SHAPE_COMMENT_POINTING, m_bCommentPointingShape);
    if (m_bCommentPointingShape)
        map.toUInt(KEY_SHAPE_COMMENT_INDEX, m_CommentIndex);
    map.toBool(KEY_SHAPE_SAME_FABRIC, m_bUseSameFabricAsPattern);
    TSVariantArray triangles;
    std::vector<uint32_t> triangleIndices;
    if (map.toArray(KEY_SHAPE_FABRIC_TRIANGLES, triangles) && triangles.toVector(triangleIndices))
        m_ShapeFabricTriangleList.assign(triangleIndices.begin(), triangleIndices.end());

    m_PointList.UpdateIndex();
    m_OwnedPointList.assign(m_PointList.begin(), m_PointList.end());
    m_OwnedPointList.SetOwnsElements(true);
    m_PointList.SetOwnsElements(false);
    m_OwnedLineList.assign(m_LineList.begin(), m_LineList.end());
    m_OwnedLineList.SetOwnsElements(true);
    ReflectShapeModification(true, false);
    return whole;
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
