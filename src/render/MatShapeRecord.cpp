// The record of a material shape: its element, its render shape, its render mode and its
// material meshes.
#include "render/MatShape.h"

#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"
#include "render/MatMesh.h"
#include "render/Shape.h"
#include "render/TrimMatMesh.h"

#include <algorithm>
#include <array>

namespace Tessaline {

namespace {

constexpr const char* kMatShapeElementKey = "mapElement";
constexpr const char* kMatShapeShapeKey = "mapShape";
constexpr const char* kMatShapeShapeIDKey = "uiID";
constexpr const char* kMatShapeVisibleKey = "bMatShapeVisible";
constexpr const char* kMatShapeRenderModeKey = "enRenderMode";
constexpr const char* kMatShapeMeshTypeKey = "arrayMatMeshType";
constexpr const char* kMatShapeMeshListKey = "listMatMesh";

// The mesh kinds a record stores: 1 a trim mesh, 0 any other.
constexpr uint32_t kMatShapeStoredPlainMesh = 0;
constexpr uint32_t kMatShapeStoredTrimMesh = 1;

// The render modes a record may restore: the table's and OpenGL's polygon modes.
constexpr std::array<int, 7> kMatShapeStoredRenderModes = {
    MATSHAPE_RENDER_NONE,
    MATSHAPE_RENDER_CULL_BACK,
    MATSHAPE_RENDER_PATTERN_PALETTE,
    MATSHAPE_RENDER_PATTERN_BLACK,
    6912, // GL_POINT
    MATSHAPE_RENDER_WIREFRAME,
    MATSHAPE_RENDER_FILLED,
};

bool IsStoredMatShapeRenderMode(int mode)
{
    return std::find(kMatShapeStoredRenderModes.begin(), kMatShapeStoredRenderModes.end(), mode) !=
           kMatShapeStoredRenderModes.end();
}

// A new mesh of the stored kind; none for a kind the record does not make.
MatMesh* NewStoredMatMesh(uint32_t type)
{
    if (type != kMatShapeStoredPlainMesh && type != kMatShapeStoredTrimMesh)
        return nullptr;
    if (type == kMatShapeStoredTrimMesh)
        return new TrimMatMesh();
    return new MatMesh();
}

} // namespace

void MatShape::Save(TSVariantMap& map)
{
    SaveSub(map, false);
}

void MatShape::SaveButtonMatShapeForOldVersion(TSVariantMap& map)
{
    SaveSub(map, true);
}

void MatShape::SaveSub(TSVariantMap& map, bool oldVersion)
{
    if (!m_Shape)
        return;
    TSVariantMap element;
    Element::Save(element);
    map.addKeyVal(kMatShapeElementKey, std::move(element));

    TSVariantMap shape;
    if (oldVersion)
        m_Shape->SaveButtonShapeForOldVersion(shape);
    else
        m_Shape->Save(shape);
    shape.addKeyVal(kMatShapeShapeIDKey, static_cast<uint32_t>(m_Shape->m_ID));
    map.addKeyVal(kMatShapeShapeKey, std::move(shape));

    map.addKeyVal(kMatShapeVisibleKey, IsVisible());
    map.addKeyVal(kMatShapeRenderModeKey, static_cast<int32_t>(m_RenderMode));

    const std::size_t count =
        oldVersion ? std::min<std::size_t>(1, m_MatMeshList.size()) : m_MatMeshList.size();
    TSVariantArray types(TSVariant::UInt);
    TSVariantList meshes;
    for (std::size_t i = 0; i < count; ++i) {
        MatMesh* mesh = m_MatMeshList[i];
        const bool trim = dynamic_cast<TrimMatMesh*>(mesh) != nullptr;
        types.appendVal(trim ? kMatShapeStoredTrimMesh : kMatShapeStoredPlainMesh);
        TSVariantMap record;
        if (mesh)
            mesh->Save(record);
        meshes.appendVal(std::move(record));
    }
    map.addKeyVal(kMatShapeMeshTypeKey, std::move(types));
    map.addKeyVal(kMatShapeMeshListKey, std::move(meshes));
}

void MatShape::Load(const TSVariantMap& map, unsigned int version,
                    std::map<unsigned int, Shape*>& shapes, const QString& folder)
{
    TSVariantMap element;
    if (map.toMap(kMatShapeElementKey, element))
        Element::Load(element, version);

    TSVariantMap shapeRecord;
    if (map.toMap(kMatShapeShapeKey, shapeRecord)) {
        auto* shape = new Shape();
        CreateShape(shape, false);
        shape->Load(shapeRecord, version);
        Library::GetInstance()->GetShapeList().push_back(shape);
        uint32_t id = 0;
        if (shapeRecord.toUInt(kMatShapeShapeIDKey, id))
            shapes.emplace(id, shape);
    }

    std::vector<uint32_t> types;
    TSVariantArray storedTypes;
    if (map.toArray(kMatShapeMeshTypeKey, storedTypes))
        storedTypes.toVector(types);

    TSVariantList meshes;
    if (map.toList(kMatShapeMeshListKey, meshes)) {
        const unsigned int indexedCount = m_Shape ? m_Shape->GetIndexedMeshCount() : 0;
        for (std::size_t i = 0; i < meshes.size(); ++i) {
            TSVariantMap record;
            // Each entry draws the index mesh of its position: entries past the shape's
            // index meshes have nothing to draw.
            if (i >= indexedCount || !meshes[i].toMap(record))
                continue;
            // Without a stored kind the entry is a plain mesh.
            const uint32_t type = i < types.size() ? types[i] : kMatShapeStoredPlainMesh;
            MatMesh* mesh = NewStoredMatMesh(type);
            if (!mesh)
                continue;
            mesh->Load(record, version, this, m_Shape->GetIndexedMesh(static_cast<unsigned int>(i)),
                       folder);
            m_MatMeshList.push_back(mesh);
        }
    }

    int32_t mode = 0;
    if (map.toInt(kMatShapeRenderModeKey, mode) && IsStoredMatShapeRenderMode(mode))
        m_RenderMode = static_cast<MatShapeRenderMode>(mode);
}

} // namespace Tessaline
