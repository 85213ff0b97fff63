#include "trim/TrimObject.h"

#include "core/system/Assertion.h"
#include "core/text/StringIO.h"
#include "mathsim/TSVariantMap.h"
#include "scene/Transformer3D.h"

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

} // namespace Tessaline
