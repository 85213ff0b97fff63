#include "sewing/SeamLinePair.h"

#include "shape/Shape2D.h"

namespace Tessaline {

namespace {

bool IsBoundarySide(const SeamLine& line)
{
    const Shape2D* shape = line.GetConstShape2D();
    return shape && (shape->GetElementType() == ElementType::Pattern ||
                     (shape->GetElementType() == ElementType::Shape2D && shape->IsBoundary()));
}

} // namespace

SeamLinePair::SeamLinePair()
{
    Initialize();
}

SeamLinePair::SeamLinePair(SeamLine* a, SeamLine* b, bool)
{
    Initialize();
    m_SeamLines[0].Copy(a, true);
    m_SeamLines[1].Copy(b, true);
    m_SeamLines[0].SetIsLeft(true);
    m_SeamLines[1].SetIsLeft(false);
}

SeamLinePair::~SeamLinePair()
{
    m_SeamLines[0].Clear();
    m_SeamLines[1].Clear();
}

void SeamLinePair::Initialize()
{
    SeamLinePairProperty::Initialize();
    m_BWStart = -1;
    m_BWCount = 0;
    m_SeamLines[0].Initialize();
    m_SeamLines[1].Initialize();
    m_bInvalid = false;
    m_SeamLines[0].SetIsLeft(true);
    m_SeamLines[1].SetIsLeft(false);
    m_pGroup = nullptr;
}

bool SeamLinePair::IsBoundaryToBoundary() const
{
    return IsBoundarySide(m_SeamLines[0]) && IsBoundarySide(m_SeamLines[1]);
}

bool SeamLinePair::IsOffsetSeam() const
{
    return !IsBoundaryToBoundary() || m_bOffsetOnBoundary;
}

} // namespace Tessaline
