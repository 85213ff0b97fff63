// Pattern: the garment-file record of a piece (one variant map per piece).

#include "pattern/Pattern.h"

#include "core/files/PathText.h"
#include "core/system/MessageBox.h"
#include "core/text/StringIO.h"
#include "fabric/PatternPhysicalProperty.h"
#include "fabric/PinList.h"
#include "fabric/ResGarmentData.h"
#include "fileformat/PatternFileLoadOption.h"
#include "registry/Library.h"

#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <QtCore/QObject>

#include <cstring>

namespace Tessaline {

namespace {

constexpr const char* kFabricShapeKey = "mapFabricShape2D";
constexpr const char* kDynamicsKey = "mapPatternDynamics";
constexpr const char* kElementKey = "mapElement";
constexpr const char* kDrapedKey = "bDraped";
constexpr const char* kEdgeLengthKey = "fEdgeLength";
constexpr const char* kEdgeLengthArrayKey = "arrEdgeLengthArray";
constexpr const char* kRenderingThicknessKey = "fAdditionalRenderingThickness";
constexpr const char* kPatternGIDKey = "uiPatternGID";
constexpr const char* kShapeKey = "mapShape2D";
constexpr const char* kVisible3DKey = "bPatternVisible3D";
constexpr const char* kInnerShapesKey = "listInnerShape";
constexpr const char* kTmpVecKey = "v2TmpVec";
constexpr const char* kPosition3DKey = "baPosition3D";
constexpr const char* kArrangementKey = "mapArrange";
constexpr const char* kOffsetMatrixKey = "m4OffsetMatrix";
constexpr const char* kPinsKey = "listPin";
constexpr const char* kReinforcedKey = "bReinforced";
constexpr const char* kSuperimposedKey = "bSuperimposed";
constexpr const char* kCategoryKey = "qsCategoryForDXF";
constexpr const char* kQuantityKey = "uiQuantityForDXF";
constexpr const char* kGradeRuleKey = "qsGradeRuleName";
constexpr const char* kGradingSizeKey = "uiDefaultGradingSize";
constexpr const char* kTriangleListPairsKey = "listTriangleListPair";
constexpr const char* kPairPropertyKey = "mapTriangleListPPPPairFirst";
constexpr const char* kPairTrianglesKey = "arrTriangleListPairSecond";
constexpr const char* kMemosKey = "listMemo";
constexpr const char* kSteamTriangleIndexKey = "arrSteamTriangleIndex";
constexpr const char* kSymmetricSewingKey = "bSymmetricSewing";
constexpr const char* kRegularMeshKey = "bRegularMesh";
constexpr const char* kOldRegularMeshKey = "bRemeshing";

// x, y, z as 32-bit floats.
constexpr std::size_t kBytesPerPosition3D = 3 * sizeof(float);
static_assert(sizeof(vec3) == kBytesPerPosition3D, "3D positions are stored as three floats");
// Records above this version sew symmetric halves unless they say otherwise.
constexpr unsigned int kLastVersionWithoutSymmetricSewing = 999;

// Reports a pattern record that cannot be used, naming what is wrong with it.
bool RefuseRecord(const QString& reason)
{
    ShowMessageBox(
        QObject::tr("A pattern piece could not be read: %1. The piece is left out.").arg(reason),
        QSize(-1, -1));
    return false;
}

} // namespace

bool Pattern::IsResGarmentPossiblePattern() const
{
    return !IsButtonHead() && !IsPipingPattern() && !IsZipperTeethPattern() && !IsBindingPattern();
}

TSVariantList Pattern::SavePinRecords() const
{
    TSVariantList pins;
    for (Pin* pin : *m_pPinList) {
        if (!pin)
            continue;
        TSVariantMap record;
        pin->Save(record);
        pins.appendVal(std::move(record));
    }
    return pins;
}

TSVariantList Pattern::SaveTriangleListPairRecords() const
{
    TSVariantList pairs;
    for (const TriangleListPair& pair : m_TriangleListPairs) {
        if (!pair.first)
            continue;
        TSVariantMap record;
        TSVariantMap property;
        pair.first->Save(property);
        record.addKeyVal(kPairPropertyKey, std::move(property));
        record.addKeyVal(kPairTrianglesKey, TSVariantArray(pair.second.data(), pair.second.size()));
        pairs.appendVal(std::move(record));
    }
    return pairs;
}

void Pattern::SavePac(TSVariantMap& map, bool /*forSimulationPackage*/)
{
    TSVariantMap fabricShape;
    FabricShape2D::Save(fabricShape);
    map.addKeyVal(kFabricShapeKey, std::move(fabricShape));
    TSVariantMap dynamics;
    PatternDynamicsProperties::Save(dynamics);
    map.addKeyVal(kDynamicsKey, std::move(dynamics));
    TSVariantMap element;
    Element::Save(element);
    map.addKeyVal(kElementKey, std::move(element));
    map.addKeyVal(kDrapedKey, m_bDraped);
    map.addKeyVal(kEdgeLengthKey, GetParticleDistance());
    map.addKeyVal(kRenderingThicknessKey, m_fAdditionalRenderingThickness);
    // The outline record hands out the piece's number when it has none yet; it is handed
    // out here first so that both keys name the same number.
    GetGID().UpdateGID(true);
    map.addKeyVal(kPatternGIDKey, uint32_t(GetGID().GetPatternGID()));
    TSVariantMap outline;
    Shape2D::SavePac(outline);
    map.addKeyVal(kShapeKey, std::move(outline));
    map.addKeyVal(kVisible3DKey, IsVisibility3D());
    TSVariantList innerShapes;
    m_InnerShapeList.SavePac(innerShapes);
    map.addKeyVal(kInnerShapesKey, std::move(innerShapes));
    map.addKeyVal(kTmpVecKey, vec2(0.0f, 0.0f));
    const unsigned int vertices3D = GetVertexCount3D();
    if (vertices3D != 0 && GetPosition3DArray())
        map.addKeyVal(kPosition3DKey, TSVariant(reinterpret_cast<const char*>(GetPosition3DArray()),
                                                vertices3D * kBytesPerPosition3D));
    TSVariantMap arrangement;
    m_pArrangement->Save(arrangement);
    map.addKeyVal(kArrangementKey, std::move(arrangement));
    map.addKeyVal(kOffsetMatrixKey, m_OffsetMatrix);
    map.addKeyVal(kPinsKey, SavePinRecords());
    map.addKeyVal(kReinforcedKey, m_bReinforced);
    map.addKeyVal(kSuperimposedKey, m_bSuperimposed);
    WriteString(map, kCategoryKey, m_CategoryForDXF);
    map.addKeyVal(kQuantityKey, uint32_t(m_QuantityForDXF));
    WriteString(map, kGradeRuleKey, m_GradeRuleName);
    map.addKeyVal(kGradingSizeKey, uint32_t(m_DefaultGradingSize));
    map.addKeyVal(kTriangleListPairsKey, SaveTriangleListPairRecords());
    TSVariantList memos;
    m_MemoList.SavePac(memos);
    map.addKeyVal(kMemosKey, std::move(memos));
    const std::vector<int32_t> steamIndices(m_SteamTriangleIndexList.begin(),
                                            m_SteamTriangleIndexList.end());
    map.addKeyVal(kSteamTriangleIndexKey, TSVariantArray(steamIndices.data(), steamIndices.size()));
    map.addKeyVal(kSymmetricSewingKey, m_bSymmetricSewing);
    map.addKeyVal(kRegularMeshKey, m_bRegularMesh);
}

bool Pattern::LoadPac(const TSVariantMap& map, const PatternFileLoadOption& option,
                      unsigned int version, unsigned int /*count1*/, unsigned int count2,
                      FabricLibrary& /*library*/, unsigned int passThrough1,
                      unsigned int /*passThrough2*/, unsigned int /*passThrough3*/,
                      TS_MessageType /*messageType*/, bool savedInHDGarmentMode)
{
    QString folder;
    ExtractFolderPath(option.GetFilePath(), folder);
    TSVariantMap record;
    if (map.toMap(kFabricShapeKey, record))
        FabricShape2D::Load(record, version, folder, passThrough1, true);
    SetAdjacentTriangleInfo();
    if (map.toMap(kElementKey, record))
        Element::Load(record, version);
    map.toBool(kDrapedKey, m_bDraped);
    LoadParticleDistance(map, savedInHDGarmentMode);
    if (map.toMap(kDynamicsKey, record))
        PatternDynamicsProperties::Load(this, record, version, GetFabric(), savedInHDGarmentMode,
                                        option.IsAppend(), IsResGarmentPossiblePattern());
    map.toFloat(kRenderingThicknessKey, m_fAdditionalRenderingThickness);
    // The outline and inner-shape readers report their own refusals.
    if (map.toMap(kShapeKey, record) &&
        !Shape2D::LoadPac(record, version, this, folder, 0, passThrough1))
        return false;
    TSVariantList list;
    if (map.toList(kInnerShapesKey, list) &&
        !m_InnerShapeList.LoadPac(list, version, this, option, folder, count2))
        return false;
    if (!LoadPosition3D(map, option))
        return false;
    if (map.toMap(kArrangementKey, record))
        m_pArrangement->Load(record);
    map.toMat4(kOffsetMatrixKey, m_OffsetMatrix);
    if (!LoadPins(map, version))
        return false;
    map.toBool(kReinforcedKey, m_bReinforced);
    map.toBool(kSuperimposedKey, m_bSuperimposed);
    ReadString(map, kCategoryKey, m_CategoryForDXF);
    map.toUInt(kQuantityKey, m_QuantityForDXF);
    ReadString(map, kGradeRuleKey, m_GradeRuleName);
    map.toUInt(kGradingSizeKey, m_DefaultGradingSize);
    if (!LoadTriangleListPairs(map))
        return false;
    if (map.toList(kMemosKey, list))
        m_MemoList.LoadPac(list, version, this);
    if (!LoadSteamTriangleIndices(map))
        return false;
    RenewSteamColorBuffer();
    m_bSymmetricSewing = version > kLastVersionWithoutSymmetricSewing;
    map.toBool(kSymmetricSewingKey, m_bSymmetricSewing);
    // Older writers stored the flag under another key; either one is honoured.
    m_bRegularMesh = false;
    if (!map.toBool(kRegularMeshKey, m_bRegularMesh))
        map.toBool(kOldRegularMeshKey, m_bRegularMesh);
    UpdateNormalizedTextureCoord(MATERIAL_FACE_FRONT);
    ResetOwnerLists();
    SetFirstMeshing(false);
    return true;
}

void Pattern::LoadParticleDistance(const TSVariantMap& map, bool savedInHDGarmentMode)
{
    TSVariantArray lengths;
    if (map.toArray(kEdgeLengthArrayKey, lengths) && lengths.size() == 2) {
        float values[2] = {0.0f, 0.0f};
        for (std::size_t i = 0; i < 2; ++i)
            lengths.toFloat(i, values[i]);
        if (values[1] < 0.0f)
            values[1] = values[0];
        if (!IsResGarmentPossiblePattern()) {
            SetParticleDistance(values[0]);
            return;
        }
        for (std::size_t i = 0; i < 2; ++i) {
            if (i == std::size_t(savedInHDGarmentMode))
                SetParticleDistance(values[i]);
            ResGarmentData* data =
                Library::HasInstance()
                    ? Library::GetInstance()->GetAddedResGarmentDataFromOldFile(i == 1)
                    : nullptr;
            if (data) {
                data->SetUIDForOldFIle(ResGarmentData::IdentityOf(this));
                data->SetEdgeLength(ResGarmentData::IdentityOf(this), values[i]);
            }
        }
        return;
    }
    float distance = 0.0f;
    if (map.toFloat(kEdgeLengthKey, distance))
        SetParticleDistance(distance);
}

bool Pattern::LoadPosition3D(const TSVariantMap& map, const PatternFileLoadOption& /*option*/)
{
    const unsigned int vertices2D = GetVertexCount2D();
    if (vertices2D != 0)
        m_LegacySimulationVertexIndex = std::make_unique<int[]>(vertices2D);
    const unsigned int vertices3D = GetVertexCount3D();
    std::vector<vec3> positions(vertices3D);
    std::vector<char> bytes;
    if (vertices3D != 0 && map.toByteArray(kPosition3DKey, bytes)) {
        if (bytes.size() != std::size_t(vertices3D) * kBytesPerPosition3D)
            return RefuseRecord(QObject::tr("its %1 bytes of 3D positions do not hold its %2 "
                                            "vertices")
                                    .arg(bytes.size())
                                    .arg(vertices3D));
        std::memcpy(positions.data(), bytes.data(), bytes.size());
        SetVertexCount3D(vertices3D);
    }
    ReplacePosition(vertices3D, positions.empty() ? nullptr : positions.data());
    return true;
}

bool Pattern::LoadPins(const TSVariantMap& map, unsigned int version)
{
    // The pins stay owned by the owner list, which takes the loaded ones at the end.
    m_pPinList->clear();
    TSVariantList pins;
    if (!map.toList(kPinsKey, pins))
        return true;
    Library* registry = Library::HasInstance() ? Library::GetInstance() : nullptr;
    unsigned int nextGroup = registry ? unsigned(registry->GetPinGroupIndex()) : 0;
    const unsigned int vertices3D = GetVertexCount3D();
    // Owns what is read until the whole list is accepted.
    PinList loaded(true);
    for (std::size_t i = 0; i < pins.size(); ++i) {
        TSVariantMap record;
        if (!pins.getVal(i).toMap(record))
            continue;
        auto pin = std::make_unique<Pin>(record, version, nextGroup, m_ID);
        // A piece read with its mesh cannot hold a vertex beyond it.
        if (vertices3D != 0 && pin->GetLocalPointIndex() >= vertices3D)
            return RefuseRecord(QObject::tr("a pin holds vertex %1 of its %2 vertices")
                                    .arg(pin->GetLocalPointIndex())
                                    .arg(vertices3D));
        loaded.push_back(pin.release());
    }
    m_pPinList->assign(loaded.begin(), loaded.end());
    loaded.clear();
    if (registry)
        registry->SetPinGroupIndex(int(nextGroup));
    *m_pPinOwnerList = *m_pPinList;
    m_pPinOwnerList->SetOwnsElements(true);
    return true;
}

bool Pattern::LoadTriangleListPairs(const TSVariantMap& map)
{
    TSVariantList pairs;
    if (!map.toList(kTriangleListPairsKey, pairs))
        return true;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        TSVariantMap entry;
        TSVariantMap propertyRecord;
        if (!pairs.getVal(i).toMap(entry) || !entry.toMap(kPairPropertyKey, propertyRecord))
            continue;
        TSVariantArray indices;
        if (!entry.toArray(kPairTrianglesKey, indices))
            continue;
        std::vector<unsigned int> triangles;
        if (indices.size() != 0 && !indices.toVector(triangles))
            return RefuseRecord(
                QObject::tr("a partial fabric lists its triangles in a wrong form"));
        if (!AreMeshTriangles(triangles))
            return RefuseRecord(QObject::tr("a partial fabric names a triangle the piece does "
                                            "not have"));
        auto property = std::make_unique<PatternPhysicalProperty>();
        property->Load(propertyRecord);
        AddTriangleListPair(TriangleListPair(property.get(), std::move(triangles)));
        m_LoadedPhysicalProperties.push_back(property.release());
    }
    return true;
}

bool Pattern::LoadSteamTriangleIndices(const TSVariantMap& map)
{
    m_SteamTriangleIndexList.clear();
    TSVariantArray indices;
    if (!map.toArray(kSteamTriangleIndexKey, indices))
        return true;
    std::vector<int32_t> values;
    if (indices.size() != 0 && !indices.toVector(values))
        return RefuseRecord(QObject::tr("its steamed triangles are listed in a wrong form"));
    const int32_t triangles = int32_t(GetTriangleCount2D());
    for (int32_t t : values)
        if (t < 0 || t >= triangles)
            return RefuseRecord(QObject::tr("a steamed triangle %1 is not one of its %2 triangles")
                                    .arg(t)
                                    .arg(triangles));
    m_SteamTriangleIndexList.assign(values.begin(), values.end());
    return true;
}

} // namespace Tessaline
