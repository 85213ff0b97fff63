#include "trim/TrimObject.h"

#include "core/system/Assertion.h"
#include "core/text/StringIO.h"
#include "material/FaceMaterial.h"
#include "material/MaterialFaceType.h"
#include "mathsim/TSVariantMap.h"
#include "render/MatMesh.h"
#include "render/MatShape.h"
#include "scene/Transformer3D.h"

#include <memory>

namespace Tessaline {

TrimObject::TrimObject()
{
    Initialize();
}

TrimObject::~TrimObject()
{
    DeleteMeshObjectAndTransformer();
}

void TrimObject::Initialize()
{
    SetName(QStringLiteral("Trim"));
    m_pMeshObject = nullptr;
    m_LockRatio = false;
    m_SizeRatio = 1.0f;
}

void TrimObject::Save(TSVariantMap& map, bool withoutGlue)
{
    if (m_TrimName.isEmpty())
        m_TrimName = QStringLiteral("Trim_%1").arg(m_ID);
    WriteString(map, "qsTrimName", m_TrimName);
    Transformer3D* const transformer = GetTransformer3D();
    tsAssert(transformer != nullptr, "trim/TrimObject.cpp", __LINE__);
    if (transformer) {
        TSVariantMap node;
        transformer->Save(node);
        if (withoutGlue)
            node.remove("mapGlueData");
        map.addKeyVal("mapTF3D", TSVariant(std::move(node)));
    }
    TSVariantMap colourways;
    ColorwayInfoList::Save(colourways);
    map.addKeyVal("mapColorwayInfo", TSVariant(std::move(colourways)));
}

bool TrimObject::Load(const TSVariantMap& map, const PatternList& patterns,
                      unsigned int patternBase, const QString& folder)
{
    TSVariantMap node;
    if (map.toMap("mapTF3D", node)) {
        auto transformer = std::make_unique<Transformer3D>();
        transformer->Load(node, patterns, patternBase, folder);
        auto* const meshObject = transformer->GetSceneObjectCount() > 0
                                     ? dynamic_cast<MatShape*>(transformer->GetSceneObject(0))
                                     : nullptr;
        if (!meshObject) {
            Transformer3D* spoilt = transformer.release();
            Transformer3D::DeleteTransformer3D(spoilt);
            return false;
        }
        transformer.release();
        DeleteMeshObjectAndTransformer();
        m_pMeshObject = meshObject;
    }
    ReadString(map, "qsTrimName", m_TrimName);
    if (m_TrimName.isEmpty())
        m_TrimName = QStringLiteral("Trim_%1").arg(m_ID);
    TSVariantMap colourways;
    if (map.toMap("mapColorwayInfo", colourways)) {
        ColorwayInfoList::Load(colourways, folder, 0, false, false);
    } else if (m_pMeshObject && !m_pMeshObject->GetMatMeshList().empty()) {
        // The model's own material is the first colourway's.
        FaceMaterial* const front = GetFaceMaterial(0u, MATERIAL_FACE_FRONT);
        MatMesh* const mesh = m_pMeshObject->GetMatMeshList().front();
        if (front && mesh && mesh->GetMaterial())
            front->Copy(mesh->GetMaterial(), true);
    }
    return true;
}

} // namespace Tessaline
