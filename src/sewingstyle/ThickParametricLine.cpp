#include "sewingstyle/ThickParametricLine.h"

#include "shape/Shape2D.h"

namespace Tessaline {

namespace {

// The default name format and element type of each kind; null and PlainElement keep the
// line's name and element type as they are.
struct ThickLineKind {
    const char* nameFormat;
    ElementType elementType;
};

constexpr ThickLineKind kThickLineKinds[] = {
    {nullptr, ElementType::PlainElement},                                    // 0 none
    {"Hem_%1", ElementType::HemLine},                                        // 1 hem
    {nullptr, ElementType::PlainElement},                                    // 2
    {"Stitch_%1", ElementType::StitchLine},                                  // 3 stitch
    {"Seam Allowance%1", ElementType::DummyShape2D},                         // 4 seam line
    {"SeamLine Stitch_%1", ElementType::StitchLine},                         // 5 seam-line stitch
    {nullptr, ElementType::StitchLine},                                      // 6 stitch preview
    {"Outerline Puckering_%1", ElementType::OutlinePuckeringLine},           // 7
    {"Seamline Puckering_%1", ElementType::SeamLinePuckeringLine},           // 8
    {"Seamline Topstitch Puckering_%1", ElementType::SeamLinePuckeringLine}, // 9
    {nullptr, ElementType::OutlinePuckeringLine},                            // 10 puckering preview
    {nullptr, ElementType::PlainElement},                                    // 11
    {nullptr, ElementType::PlainElement},                                    // 12
    {"Outer Seam Allowance_%1", ElementType::OuterSeamAllowanceLine},        // 13
    {nullptr, ElementType::PlainElement},                                    // 14 pattern symbol
    {"Temp_%1", ElementType::DummyShape2D},                                  // 15 temporary
};

const ThickLineKind* FindKind(int type)
{
    constexpr int count = int(sizeof(kThickLineKinds) / sizeof(kThickLineKinds[0]));
    return type >= 0 && type < count ? &kThickLineKinds[type] : nullptr;
}

} // namespace

ThickParametricLine::ThickParametricLine()
{
    SetElementType(ElementType::StitchLine);
}

ThickParametricLine::~ThickParametricLine() = default;

void ThickParametricLine::Create(Shape2D* shape, Line* startLine, Line* endLine, float startRatio,
                                 float endRatio, bool direction)
{
    ParametricLine::Create(shape, startLine, endLine, startRatio, endRatio, direction);
}

void ThickParametricLine::SetThickLineType(int type)
{
    m_ThickLineType = type;
    CreateName();
    UpdateElementType();
}

void ThickParametricLine::CreateName()
{
    const ThickLineKind* kind = FindKind(m_ThickLineType);
    if (kind && kind->nameFormat)
        SetName(QString::fromLatin1(kind->nameFormat).arg(GetID()));
}

void ThickParametricLine::UpdateElementType()
{
    const ThickLineKind* kind = FindKind(m_ThickLineType);
    if (kind && kind->elementType != ElementType::PlainElement)
        SetElementType(kind->elementType);
}

// ---- region flags (added by tregion) ----

bool ThickParametricLine::IsInnerShapeTLine() const
{
    const Shape2D* shape = GetConstShape2D();
    if (!shape || shape->GetElementType() == ElementType::Pattern)
        return false;
    return !shape->IsHole();
}

} // namespace Tessaline
