#include "render/MatShape.h"

#include "mathsim/TSVariantMap.h"
#include "render/Shape.h"

namespace Tessaline {

namespace MatShapeKeys {

constexpr const char* kElement = "mapElement";

} // namespace MatShapeKeys

MatShape::MatShape()
{
    Initialize();
}

MatShape::~MatShape()
{
    Clear();
}

void MatShape::Initialize()
{
    Create(static_cast<ElementType>(22), QStringLiteral("MatShape_%1").arg(m_ID));
    m_pShape = nullptr;
}

void MatShape::Clear()
{
    if (m_pShape)
        m_pShape->MinusRefer();
    m_pShape = nullptr;
}

void MatShape::CreateShape(Shape* shape, bool)
{
    if (shape == m_pShape)
        return;
    Clear();
    m_pShape = shape;
    if (m_pShape)
        m_pShape->PlusRefer();
}

void MatShape::Save(TSVariantMap& map)
{
    if (!m_pShape)
        return;
    TSVariantMap element;
    Element::Save(element);
    map.addKeyVal(MatShapeKeys::kElement, std::move(element));
}

void MatShape::Load(const TSVariantMap& map, unsigned int version, std::map<unsigned int, Shape*>&,
                    const QString&)
{
    TSVariantMap element;
    if (map.toMap(MatShapeKeys::kElement, element))
        Element::Load(element, version);
}

} // namespace Tessaline
