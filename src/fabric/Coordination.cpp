#include "fabric/Coordination.h"

#include "fabric/ColorwayInfo.h"
#include "fabric/Material2D.h"
#include "registry/Library.h"

namespace Tessaline {

Coordination::Coordination(const QString& name, const QImage& image) : m_SnapShotImage(image)
{
    SetElementType(ElementType::Coordination);
    SetName(name);
    m_Index = Library::GetInstance()->GetColorWayCount();
}

Coordination::Coordination(const Coordination& other) : Element(other)
{
    *this = other;
}

Coordination& Coordination::operator=(const Coordination& other)
{
    if (this == &other)
        return *this;
    Element::operator=(other);
    m_MainColor = other.m_MainColor;
    m_ThumbnailImageList = other.m_ThumbnailImageList;
    m_FabricInfoList = other.m_FabricInfoList;
    m_ButtonHeadInfoList = other.m_ButtonHeadInfoList;
    m_ButtonHoleInfoList = other.m_ButtonHoleInfoList;
    m_TopStitchMaterialList = other.m_TopStitchMaterialList;
    m_StitchInfoList = other.m_StitchInfoList;
    m_GrainLineInfoList = other.m_GrainLineInfoList;
    m_Index = other.m_Index;
    m_SnapShotImage = other.m_SnapShotImage;
    return *this;
}

Coordination::~Coordination() = default;

void Coordination::Delete()
{
    m_FabricInfoList.clear();
    m_ButtonHeadInfoList.clear();
    m_ButtonHoleInfoList.clear();
    m_TopStitchMaterialList.clear();
    m_StitchInfoList.clear();
    m_GrainLineInfoList.clear();
    m_ThumbnailImageList.clear();
    m_SnapShotImage = QImage();
}

} // namespace Tessaline
