// Pattern: the kind code, the 3D box, and the reduced record and silhouette drawing that
// pattern blocks use.

#include "pattern/Pattern.h"

#include "core/text/StringIO.h"
#include "theme/ColorAndStyle.h"

#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <GL/glew.h>

namespace Tessaline {

namespace {

// Keys of the block record, in the order it is written.
constexpr const char* kBlockFabricShapeKey = "mapFabricShape2D";
constexpr const char* kBlockDynamicsKey = "mapPatternDynamics";
constexpr const char* kBlockElementKey = "mapElement";
constexpr const char* kBlockDrapedKey = "bDraped";
constexpr const char* kBlockEdgeLengthKey = "fEdgeLength";
constexpr const char* kBlockRenderingThicknessKey = "fAdditionalRenderingThickness";
constexpr const char* kBlockPatternGIDKey = "uiPatternGID";
constexpr const char* kBlockShapeKey = "mapShape2D";
constexpr const char* kBlockInnerShapesKey = "listInnerShape";
constexpr const char* kBlockDummyShapesKey = "listDummyShape";
constexpr const char* kBlockPrintTexturesKey = "listPrintTexture";
constexpr const char* kBlockReferenceLinesKey = "listReferenceLine";
constexpr const char* kBlockTmpVecKey = "v2TmpVec";
constexpr const char* kBlockArrangementKey = "mapArrange";
constexpr const char* kBlockOffsetMatrixKey = "m4OffsetMatrix";
constexpr const char* kBlockPinsKey = "listPin";
constexpr const char* kBlockReinforcedKey = "bReinforced";
constexpr const char* kBlockCategoryKey = "qsCategoryForDXF";
constexpr const char* kBlockQuantityKey = "uiQuantityForDXF";
constexpr const char* kBlockTriangleListPairsKey = "listTriangleListPair";
constexpr const char* kBlockMemosKey = "listMemo";
constexpr const char* kBlockSteamStrokesKey = "listSteamStroke";
constexpr const char* kBlockSteamTrianglesKey = "listSteamTriangle";
constexpr const char* kBlockSteamTriangleIndexKey = "arrSteamTriangleIndex";

template <typename Save> TSVariantMap SavedMap(Save&& save)
{
    TSVariantMap map;
    save(map);
    return map;
}

} // namespace

PatternType Pattern::GetPatternType() const
{
    if (IsButtonHead())
        return PATTERN_TYPE_BUTTON_HEAD;
    if (IsCurvedPattern())
        return PATTERN_TYPE_CURVED;
    if (IsPipingPattern())
        return PATTERN_TYPE_PIPING;
    if (IsZipperTeethPattern())
        return PATTERN_TYPE_ZIPPER_TEETH;
    if (IsBindingPattern())
        return PATTERN_TYPE_BINDING;
    return PATTERN_TYPE_PATTERN;
}

PatternType Pattern::GetPatternType(const Pattern* pattern)
{
    return pattern ? pattern->GetPatternType() : PATTERN_TYPE_PATTERN;
}

TSAABB<vec3> Pattern::GetAABB() const
{
    TSAABB<vec3> box;
    const vec3* positions = GetPosition3DArray();
    if (!positions)
        return box;
    for (unsigned int i = 0; i < GetVertexCount3D(); ++i)
        box.UpdateAABB(positions[i]);
    return box;
}

void Pattern::SavePatternForBlock(TSVariantMap& map)
{
    map.addKeyVal(kBlockFabricShapeKey, SavedMap([&](TSVariantMap& m) { FabricShape2D::Save(m); }));
    map.addKeyVal(kBlockDynamicsKey,
                  SavedMap([&](TSVariantMap& m) { PatternDynamicsProperties::Save(m); }));
    map.addKeyVal(kBlockElementKey, SavedMap([&](TSVariantMap& m) { Element::Save(m); }));
    map.addKeyVal(kBlockDrapedKey, m_bDraped);
    map.addKeyVal(kBlockEdgeLengthKey, GetParticleDistance());
    map.addKeyVal(kBlockRenderingThicknessKey, m_fAdditionalRenderingThickness);
    GetGID().UpdateGID(true);
    map.addKeyVal(kBlockPatternGIDKey, uint32_t(GetGID().GetPatternGID()));
    map.addKeyVal(kBlockShapeKey, SavedMap([&](TSVariantMap& m) { Shape2D::SavePac(m); }));
    TSVariantList innerShapes;
    m_InnerShapeList.SavePac(innerShapes);
    map.addKeyVal(kBlockInnerShapesKey, std::move(innerShapes));
    // The piece holds no dummy shapes, print textures or reference lines of its own yet:
    // their lists are written empty so that readers find every key.
    map.addKeyVal(kBlockDummyShapesKey, TSVariantList());
    map.addKeyVal(kBlockPrintTexturesKey, TSVariantList());
    map.addKeyVal(kBlockReferenceLinesKey, TSVariantList());
    map.addKeyVal(kBlockTmpVecKey, vec2(0.0f, 0.0f));
    map.addKeyVal(kBlockArrangementKey,
                  SavedMap([&](TSVariantMap& m) { m_pArrangement->Save(m); }));
    map.addKeyVal(kBlockOffsetMatrixKey, m_OffsetMatrix);
    map.addKeyVal(kBlockPinsKey, SavePinRecords());
    map.addKeyVal(kBlockReinforcedKey, m_bReinforced);
    WriteString(map, kBlockCategoryKey, m_CategoryForDXF);
    map.addKeyVal(kBlockQuantityKey, uint32_t(m_QuantityForDXF));
    map.addKeyVal(kBlockTriangleListPairsKey, SaveTriangleListPairRecords());
    TSVariantList memos;
    m_MemoList.SavePac(memos);
    map.addKeyVal(kBlockMemosKey, std::move(memos));
    // Steam strokes and per-triangle steam values come with the steam tools; a piece holds
    // none yet.
    map.addKeyVal(kBlockSteamStrokesKey, TSVariantList());
    map.addKeyVal(kBlockSteamTrianglesKey, TSVariantList());
    const std::vector<int32_t> steamIndices(m_SteamTriangleIndexList.begin(),
                                            m_SteamTriangleIndexList.end());
    map.addKeyVal(kBlockSteamTriangleIndexKey,
                  TSVariantArray(steamIndices.data(), steamIndices.size()));
}

void Pattern::ReplacePB(const TSVariantMap& map)
{
    TSVariantMap outline;
    if (map.toMap(kBlockShapeKey, outline))
        Shape2D::ReplacePB(outline);
}

void Pattern::RenderToBlockGroup(const vec2& origin) const
{
    const vec4& colour = ColorAndStyle::GetInstance()->TemplateWindow_BlockBox_Pattern_Color;
    glColor4f(colour.x, colour.y, colour.z, colour.w);
    const unsigned int* triangles = GetTriangleToVertexIndex2D();
    const vec2* positions = GetPosition2DArray();
    glBegin(GL_TRIANGLES);
    if (triangles && positions) {
        for (unsigned int i = 0; i < 3 * GetTriangleCount2D(); ++i) {
            const vec2 corner = positions[triangles[i]] - origin;
            glVertex2f(corner.x, corner.y);
        }
    }
    glEnd();
}

} // namespace Tessaline
