#include "fabric/ColorwayInfo.h"

#include "material/FaceMaterial.h"
#include "mathsim/TSVariantMap.h"

namespace Tessaline {

namespace {

constexpr const char* kFaceKeys[] = {"mapFront", "mapBack", "mapSide"};

} // namespace

ColorwayInfo::ColorwayInfo() = default;

ColorwayInfo::~ColorwayInfo() = default;

void ColorwayInfo::Copy(const ColorwayInfo* source, bool flag)
{
    if (source)
        m_Material2D.Copy(&source->m_Material2D, flag);
}

void ColorwayInfo::CopyMaterialName(const ColorwayInfo* source)
{
    if (source)
        m_Material2D.CopyMaterialName(&source->m_Material2D);
}

void ColorwayInfo::Save(TSVariantMap& map) const
{
    for (int face = MATERIAL_FACE_FRONT; face <= MATERIAL_FACE_SIDE; ++face) {
        FaceMaterial* material = m_Material2D.GetFaceMaterial(static_cast<MaterialFaceType>(face));
        if (!material)
            continue;
        TSVariantMap faceMap;
        material->Save(faceMap);
        map.addKeyVal(kFaceKeys[face], std::move(faceMap));
    }
}

void ColorwayInfo::Load(const TSVariantMap& map, const QString& documentFolder)
{
    for (int face = MATERIAL_FACE_FRONT; face <= MATERIAL_FACE_SIDE; ++face) {
        TSVariantMap faceMap;
        if (!map.toMap(kFaceKeys[face], faceMap))
            continue;
        m_Material2D.CreateFaceMaterial(static_cast<MaterialFaceType>(face))
            ->Load(faceMap, documentFolder);
    }
}

} // namespace Tessaline
