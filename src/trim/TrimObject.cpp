#include "trim/TrimObject.h"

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

} // namespace Tessaline
