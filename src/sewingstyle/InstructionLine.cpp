#include "sewingstyle/InstructionLine.h"

#include "mathsim/TSVariantMap.h"
#include "shape/Shape2D.h"

#include <QtCore/QStringList>
#include <QtGui/QIcon>

#include <iterator>

namespace Tessaline {

namespace {

// The icon of each symbol kind, in kind order.
constexpr const char* kInstructionLineIcons[] = {
    ":/TessalineDesigner/Resources/Property/PatternSymbol_Dialog_PlaceonFold1.svg",
    ":/TessalineDesigner/Resources/Property/PatternSymbol_Dialog_PlaceonFold2.svg",
    ":/TessalineDesigner/Resources/Property/PatternSymbol_Dialog_DirectionalLine1.svg",
    ":/TessalineDesigner/Resources/Property/PatternSymbol_Dialog_DirectionalLine2.svg",
    ":/TessalineDesigner/Resources/Property/PatternSymbol_Dialog_StretchOut.svg",
    ":/TessalineDesigner/Resources/Property/PatternSymbol_Dialog_Shrink.svg",
    ":/TessalineDesigner/Resources/Property/PatternSymbol_Dialog_Gather.svg",
    ":/TessalineDesigner/Resources/Property/PatternSymbol_Dialog_CutLine.svg",
};
constexpr int kInstructionLineKindCount = int(std::size(kInstructionLineIcons));

constexpr const char* kInstructionLineTypeKey = "enInstructionLineType";
constexpr const char* kInstructionLineScaleKey = "fScale";
constexpr float kDefaultInstructionLineScale = 100.0f;

// The shape's line at index, or null beyond its lines.
Line* InstructionLineTargetLine(Shape2D& shape, unsigned long index)
{
    const LineList& lines = shape.GetLineList();
    return index < lines.size() ? lines[index] : nullptr;
}

} // namespace

InstructionLine::InstructionLine()
{
    Initialize();
}

InstructionLine::InstructionLine(InstructionLine* source, Shape2D* target)
{
    Initialize();
    Shape2D* from = source ? source->GetShape2D() : nullptr;
    if (!from || !target)
        return;
    from->UpdateIndex();
    m_InstructionLineType = source->m_InstructionLineType;
    PlaceLike(*source, target, InstructionLineTargetLine(*target, source->GetStartLineIndex()),
              InstructionLineTargetLine(*target, source->GetEndLineIndex()));
}

InstructionLine::InstructionLine(InstructionLine* source)
    : InstructionLine(source, source ? source->GetShape2D() : nullptr)
{
}

InstructionLine::InstructionLine(ThickParametricLine* source)
{
    Initialize();
    Shape2D* shape = source ? source->GetShape2D() : nullptr;
    if (!shape)
        return;
    PlaceLike(*source, shape, InstructionLineTargetLine(*shape, source->GetStartLineIndex()),
              InstructionLineTargetLine(*shape, source->GetEndLineIndex()));
}

InstructionLine::~InstructionLine() = default;

void InstructionLine::Initialize()
{
    RemovePuckeringProperty();
    RemoveTopStitchStyleProperty();
    ThickParametricLine::Initialize(false);
    // A symbol's strip never runs past its ends nor turns its corners square.
    SetExtendStart(false);
    SetExtendEnd(false);
    SetRightAngled(false);
    SetThickLineType(THICK_LINE_INSTRUCTION_LINE);
    UpdateElementType();
    CreateName();
    m_InstructionLineType = INSTRUCTION_LINE_PLACE_ON_FOLD_ONE;
    m_fInstructionLineScale = kDefaultInstructionLineScale;
}

void InstructionLine::PlaceLike(const ParametricLine& source, Shape2D* shape, Line* startLine,
                                Line* endLine)
{
    if (!startLine || !endLine)
        return;
    Set(shape, startLine, endLine, source.GetStartRatio(), source.GetEndRatio(),
        source.GetDirection(), false);
    SetExtendStart(false);
    SetExtendEnd(false);
    SetRightAngled(false);
    CreateName();
    UpdateElementType();
}

void InstructionLine::CreateName()
{
    SetName(QStringLiteral("PatternSymbol%1").arg(GetID()));
}

void InstructionLine::UpdateElementType()
{
    SetElementType(ElementType::InstructionLine);
}

void InstructionLine::GetInstructionLineType(int value)
{
    const bool known = value >= 0 && value < kInstructionLineKindCount;
    m_InstructionLineType = known ? InstructionLineType(value) : INSTRUCTION_LINE_PLACE_ON_FOLD_ONE;
}

void InstructionLine::SaveWithOutThickParametricLine(TSVariantMap& map) const
{
    map.addKeyVal(kInstructionLineTypeKey, TSVariant(m_InstructionLineType));
    map.addKeyVal(kInstructionLineScaleKey, TSVariant(m_fInstructionLineScale));
}

void InstructionLine::LoadWithOutThickParametricLine(const TSVariantMap& map)
{
    map.toEnum(kInstructionLineTypeKey, m_InstructionLineType);
    map.toFloat(kInstructionLineScaleKey, m_fInstructionLineScale);
}

QList<QIcon> InstructionLine::GetInstructionLineIconList() const
{
    QList<QIcon> icons;
    for (const char* path : kInstructionLineIcons) {
        QIcon icon;
        icon.addFile(QLatin1String(path), QSize(), QIcon::Normal, QIcon::Off);
        icons.append(icon);
    }
    return icons;
}

QStringList InstructionLine::GetInstructionLineStringList() const
{
    QStringList labels;
    for (int i = 0; i < GetInstructionLineIconList().size(); ++i)
        labels.append(QString(""));
    return labels;
}

} // namespace Tessaline
