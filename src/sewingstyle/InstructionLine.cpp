#include "sewingstyle/InstructionLine.h"

#include "mathsim/TSVariantMap.h"
#include "sewingstyle/ThickRegionProperty.h"
#include "shape/Shape2D.h"
#include "theme/ColorAndStyle.h"

#include <GL/glew.h>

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
// The width (mm) of each of a symbol's two regions.
constexpr float kInstructionLineRegionWidth = 10.0f;

// The kinds whose symbol stands on its own, without the plain strip along the stretch.
bool SymbolHasNoBaseStrip(InstructionLineType kind)
{
    return kind == INSTRUCTION_LINE_PLACE_ON_FOLD_ONE || kind == INSTRUCTION_LINE_GATHER ||
           kind == INSTRUCTION_LINE_CUT_LINE;
}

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
    if (!GetShape2D())
        return;
    // The thick-line settings come with the copy, except that a symbol's strip never runs
    // past its ends nor turns its corners square.
    CopyProperty(source);
    SetExtendStart(false);
    SetExtendEnd(false);
    SetRightAngled(false);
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
    for (int region = 0; region < 2; ++region)
        CreateRegion(new ThickRegionProperty(kInstructionLineRegionWidth),
                     kInstructionLineRegionWidth, false);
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

void InstructionLine::UpdateInstructionLineAndRegion()
{
    const ElementVector<ThickRegion*>& regions = GetThickRegionList();
    if (regions.size() != 2 || !regions[0] || !regions[1])
        return;
    ThickRegion& strip = *regions[0];
    ThickRegion& symbol = *regions[1];
    strip.SetThickRegionType(THICK_REGION_PROPERTY);
    symbol.SetThickRegionType(THICK_REGION_INSTRUCTION_SYMBOL);
    if (SymbolHasNoBaseStrip(m_InstructionLineType))
        strip.ClearBeforeUpdate();
    else
        strip.UpdateLineListAndRegion(false);
    symbol.UpdateLineListAndRegion(false);
}

void InstructionLine::RenderLine(bool drawLine)
{
    RenderLine(SelectedType(GetSelectionState()), true, true, false, drawLine);
}

void InstructionLine::RenderGhostLine()
{
    RenderLine(SelectedType(GetSelectionState()), true, true, true, true);
}

void InstructionLine::RenderLine(SelectedType selection, bool flagA, bool flagB, bool ghost,
                                 bool drawLine)
{
    if (!GetShape2D())
        return;
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    vec4 colour = theme->Pattern_Symbol_Line_Color;
    float width = theme->Pattern_Symbol_Line_Thickness;
    if (ghost) {
        colour = theme->Pattern_Symbol_Mouse_Over_Color;
    } else if (selection == SELECTED_ALL) {
        colour = theme->Pattern_Symbol_Line_Selected_Color;
        width = theme->Pattern_Symbol_Line_Selected_Thickness;
    }
    glLoadName(GLuint(GetID().toInt()));
    for (ThickRegion* region : GetThickRegionList()) {
        if (region)
            region->RenderInstructionLine(colour);
    }
    if (!drawLine)
        return;
    const vec3 rgb(colour.x, colour.y, colour.z);
    Render(width, width, rgb, rgb, width, rgb, colour.w, flagA, flagB);
}

void InstructionLine::Save(TSVariantMap& map, bool withParametricLine)
{
    ThickParametricLine::Save(map, withParametricLine);
    SaveWithOutThickParametricLine(map);
}

bool InstructionLine::Load(const TSVariantMap& map, unsigned version, Shape2D* shape,
                           bool withParametricLine)
{
    const bool read = ThickParametricLine::Load(map, version, shape, withParametricLine);
    LoadWithOutThickParametricLine(map);
    return read;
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
