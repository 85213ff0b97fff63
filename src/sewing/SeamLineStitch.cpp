#include "sewing/SeamLineStitch.h"

namespace Tessaline {

SeamLineStitch::SeamLineStitch()
{
    Initialize();
}

SeamLineStitch::~SeamLineStitch()
{
    ThickParametricLine::Clear();
}

void SeamLineStitch::Initialize()
{
    ThickParametricLine::RemoveTopStitchStyleProperty();
    ThickParametricLine::RemovePuckeringProperty();
    ThickParametricLine::Initialize(true);
    SetElementType(ElementType::SeamLineStitch);
}

void SeamLineStitch::Create(Shape2D* shape, Line* startLine, Line* endLine, float startRatio,
                            float endRatio, bool direction, ThickLineType type)
{
    Initialize();
    Set(shape, startLine, endLine, startRatio, endRatio, direction, type);
}

void SeamLineStitch::Set(Shape2D* shape, Line* startLine, Line* endLine, float startRatio,
                         float endRatio, bool direction, ThickLineType type)
{
    ParametricLine::Initialize();
    ThickParametricLine::SetThickLineType(type);
    ParametricLine::Set(shape, startLine, endLine, startRatio, endRatio, direction, false);
    UpdateLineListAndRegion(true);
    CreateName();
    UpdateElementType();
}

} // namespace Tessaline
