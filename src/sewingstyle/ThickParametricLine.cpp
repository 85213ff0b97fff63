#include "sewingstyle/ThickParametricLine.h"

#include "core/system/Assertion.h"
#include "geometry2d/Line.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "render/GraphicOptions.h"
#include "sewingstyle/MultiStitchProperty.h"
#include "sewingstyle/PuckeringProperty.h"
#include "sewingstyle/StitchProperty.h"
#include "sewingstyle/TopStitchStyleProperty.h"
#include "shape/Shape2D.h"

#include <algorithm>

namespace Tessaline {

namespace {

constexpr const char* kThickParametricLineFile = "ThickParametricLine";

// The default name format, the undo text of adding such a line and the element type of
// each kind; null and PlainElement keep the line's name and element type as they are.
struct ThickLineKind {
    const char* nameFormat;
    const char* actionText;
    ElementType elementType;
};

constexpr ThickLineKind kThickLineKinds[] = {
    {nullptr, nullptr, ElementType::PlainElement},                          // 0 none
    {"Hem_%1", "Add hem", ElementType::HemLine},                            // 1 hem
    {nullptr, nullptr, ElementType::PlainElement},                          // 2
    {"Stitch_%1", "Add stitch", ElementType::StitchLine},                   // 3 stitch
    {"Seam Allowance%1", "Add seam allowance", ElementType::DummyShape2D},  // 4 seam line
    {"SeamLine Stitch_%1", "Add seamline stitch", ElementType::StitchLine}, // 5
    {nullptr, nullptr, ElementType::StitchLine},                            // 6 preview
    {"Outerline Puckering_%1", "Add outerline puckering", ElementType::OutlinePuckeringLine}, // 7
    {"Seamline Puckering_%1", "Add seamline puckering", ElementType::SeamLinePuckeringLine},  // 8
    {"Seamline Topstitch Puckering_%1", "Add seamline topstitch puckering",
     ElementType::SeamLinePuckeringLine},                                      // 9
    {nullptr, nullptr, ElementType::OutlinePuckeringLine},                     // 10 preview
    {nullptr, nullptr, ElementType::PlainElement},                             // 11
    {nullptr, nullptr, ElementType::PlainElement},                             // 12
    {"Outer Seam Allowance_%1", nullptr, ElementType::OuterSeamAllowanceLine}, // 13
    {nullptr, nullptr, ElementType::PlainElement},                             // 14 symbol
    {"Temp_%1", nullptr, ElementType::DummyShape2D},                           // 15 temporary
};

const ThickLineKind* FindKind(int type)
{
    constexpr int count = int(sizeof(kThickLineKinds) / sizeof(kThickLineKinds[0]));
    return type >= 0 && type < count ? &kThickLineKinds[type] : nullptr;
}

bool IsPuckeringRegionKind(int type)
{
    return type == ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING ||
           type == ThickParametricLine::THICK_LINE_SEAMLINE_PUCKERING;
}

// The kinds whose stitch regions come from a topstitch style.
bool IsStitchRegionKind(int type)
{
    return type == ThickParametricLine::THICK_LINE_NONE ||
           type == ThickParametricLine::THICK_LINE_STITCH ||
           type == ThickParametricLine::THICK_LINE_SEAM_LINE ||
           type == ThickParametricLine::THICK_LINE_SEAMLINE_STITCH;
}

// Stitches laid on the seam side of a seam-line stitch rather than centred on it.
bool IsSeamSideStitch(const QString& kindName)
{
    return kindName == QLatin1String("Zigzag") || kindName == QLatin1String("Overlock") ||
           kindName == QLatin1String("ButtonHole");
}

bool UseShader()
{
    return GraphicOptions::GetInstance()->IsUseShader();
}

// The library's fixed style, else the first style of the current list; null when the
// list is empty or there is no registry.
template <typename T, typename List>
T* DefaultStyle(const ElementPointerLibrary<T>* library, const List& list)
{
    if (list.empty())
        return nullptr;
    T* fixed = library ? library->GetFixedElement() : nullptr;
    return fixed ? fixed : list.front();
}

} // namespace

Library* ThickParametricLine::Registry()
{
    return Library::HasInstance() ? Library::GetInstance() : nullptr;
}

ThickParametricLine::ThickParametricLine()
{
    Initialize(true);
}

ThickParametricLine::ThickParametricLine(ThickLineType type)
{
    Initialize(true);
    m_ThickLineType = type;
}

ThickParametricLine::ThickParametricLine(bool initializeStyles)
{
    Initialize(initializeStyles);
}

ThickParametricLine::ThickParametricLine(ThickParametricLine* source, ThickLineType type)
{
    Initialize(false);
    ParametricLine::Set(source, false);
    m_ThickLineType = type;
    CreateName();
    UpdateElementType();
    if (type == THICK_LINE_OUTER_SEAM_ALLOWANCE)
        return;
    CopyProperty(source);
    if (IsPuckeringRegionKind(type)) {
        InitializePuckeringProperty();
        PuckeringPropertyValueChanged(source->GetPuckeringProperty());
    } else {
        InitializeTopStitchStyleProperty();
        TopStitchStyleValueChanged(source->GetTopStitchStyleProperty());
    }
}

ThickParametricLine::ThickParametricLine(ThickParametricLine* source, Shape2D* shape)
{
    Initialize(true);
    Shape2D* const sourceShape = source->GetShape2D();
    if (sourceShape)
        sourceShape->UpdateIndex();
    const LineList* lines = shape ? &shape->GetLineList() : nullptr;
    const unsigned long startIndex = source->GetStartLineIndex();
    const unsigned long endIndex = source->GetEndLineIndex();
    // A shape without the source's line indices keeps the line without a stretch.
    if (lines && sourceShape && startIndex < lines->size() && endIndex < lines->size())
        ParametricLine::Set(shape, (*lines)[startIndex], (*lines)[endIndex],
                            source->GetStartRatio(), source->GetEndRatio(), source->GetDirection(),
                            false);
    m_ThickLineType = source->GetThickLineType();
    CreateName();
    UpdateElementType();
    if (m_ThickLineType == THICK_LINE_OUTER_SEAM_ALLOWANCE)
        return;
    CopyProperty(source);
    if (IsPuckeringRegionKind(m_ThickLineType))
        PuckeringPropertyValueChanged(source->GetPuckeringProperty());
    else
        TopStitchStyleValueChanged(source->GetTopStitchStyleProperty());
}

ThickParametricLine::~ThickParametricLine()
{
    Clear();
}

ThickParametricLine& ThickParametricLine::operator=(const ThickParametricLine& other)
{
    ParametricLine::operator=(other);
    Instance::operator=(other);
    m_ThickRegionList = other.m_ThickRegionList;
    m_PrevThickRegionList = other.m_PrevThickRegionList;
    m_bIsLeft = other.m_bIsLeft;
    m_bExtendStart = other.m_bExtendStart;
    m_bExtendEnd = other.m_bExtendEnd;
    m_bFlip = other.m_bFlip;
    m_bBothSideOnInnserShape = other.m_bBothSideOnInnserShape;
    m_bSewingDirection = other.m_bSewingDirection;
    m_bCurved = other.m_bCurved;
    m_fCurveRadius = other.m_fCurveRadius;
    m_bRightAngled = other.m_bRightAngled;
    m_TopStitchStyleDirection = other.m_TopStitchStyleDirection;
    m_fSeamLineRatio = other.m_fSeamLineRatio;
    m_ThickLineType = other.m_ThickLineType;
    m_bActivate = other.m_bActivate;
    m_bShow = other.m_bShow;
    m_bOverlapped = other.m_bOverlapped;
    m_OverlappedStackNumber = other.m_OverlappedStackNumber;
    m_RealStartOuterSeamAllowanceType = other.m_RealStartOuterSeamAllowanceType;
    m_RealEndOuterSeamAllowanceType = other.m_RealEndOuterSeamAllowanceType;
    m_pTopStitchStyleProperty = other.m_pTopStitchStyleProperty;
    m_pPuckeringProperty = other.m_pPuckeringProperty;
    return *this;
}

void ThickParametricLine::Initialize(bool initializeStyles)
{
    ParametricLine::Initialize();
    SetElementType(ElementType::StitchLine);
    m_ThickRegionList.SetOwnsElements(true);
    m_PrevThickRegionList.SetOwnsElements(true);
    m_pTopStitchStyleProperty = nullptr;
    m_pPuckeringProperty = nullptr;
    m_bIsLeft = false;
    m_bExtendStart = true;
    m_bExtendEnd = true;
    m_bFlip = false;
    m_bBothSideOnInnserShape = false;
    m_bSewingDirection = false;
    m_bCurved = false;
    m_fCurveRadius = 5.0f;
    m_bRightAngled = false;
    m_TopStitchStyleDirection = 3;
    m_fSeamLineRatio = 1.0f;
    m_ThickLineType = THICK_LINE_NONE;
    m_bActivate = true;
    m_bShow = true;
    m_bOverlapped = false;
    m_OverlappedStackNumber = 1;
    m_RealStartOuterSeamAllowanceType = TS_OSA_NOT_APPLICABLE;
    m_RealEndOuterSeamAllowanceType = TS_OSA_NOT_APPLICABLE;
    if (initializeStyles) {
        InitializePuckeringProperty();
        InitializeTopStitchStyleProperty();
    }
}

void ThickParametricLine::CopyProperty(ThickParametricLine* source)
{
    m_bIsLeft = source->m_bIsLeft;
    m_bExtendStart = source->m_bExtendStart;
    m_bExtendEnd = source->m_bExtendEnd;
    m_bFlip = source->m_bFlip;
    m_bBothSideOnInnserShape = source->m_bBothSideOnInnserShape;
    m_bSewingDirection = source->m_bSewingDirection;
    m_bCurved = source->m_bCurved;
    m_fCurveRadius = source->m_fCurveRadius;
    m_bRightAngled = source->m_bRightAngled;
    m_TopStitchStyleDirection = source->m_TopStitchStyleDirection;
    m_fSeamLineRatio = source->m_fSeamLineRatio;
    m_bActivate = source->m_bActivate;
    m_bShow = source->m_bShow;
}

void ThickParametricLine::Copy(ThickParametricLine* source, bool dropStyles)
{
    if (!source || source == this)
        return;
    Clear();
    *this = *source;
    // The region lists were borrowed by the assignment: the copy builds its own.
    m_ThickRegionList.clear();
    m_PrevThickRegionList.clear();
    if (dropStyles) {
        m_pTopStitchStyleProperty = nullptr;
        m_pPuckeringProperty = nullptr;
    }
    if (IsPuckeringRegionKind(m_ThickLineType))
        RefreshPuckeringProperty();
    else
        RefreshTopStitchStyleProperty();
    if (m_pPuckeringProperty)
        m_pPuckeringProperty->PlusRefer();
    if (m_pTopStitchStyleProperty)
        m_pTopStitchStyleProperty->PlusRefer();
}

ThickParametricLine* ThickParametricLine::TransferWithLineMap(std::map<Line*, Line*>& lineMap,
                                                              Shape2D* shape, bool sameDirection)
{
    if (!shape)
        return nullptr;
    const auto mapped = [&lineMap](Line* line) -> Line* {
        const auto found = lineMap.find(line);
        return found == lineMap.end() ? nullptr : found->second;
    };
    Line* const start = mapped(GetStartLine());
    Line* const end = mapped(GetEndLine());
    if (!start) {
        tsAssert(end == nullptr, kThickParametricLineFile, __LINE__);
        return nullptr;
    }
    tsAssert(end != nullptr, kThickParametricLineFile, __LINE__);
    auto* line = new ThickParametricLine();
    if (sameDirection)
        line->ParametricLine::Set(shape, start, end, GetStartRatio(), GetEndRatio(), GetDirection(),
                                  false);
    else
        line->ParametricLine::Set(shape, start, end, 1.0f - GetStartRatio(), 1.0f - GetEndRatio(),
                                  !GetDirection(), false);
    return line;
}

void ThickParametricLine::Create(Shape2D* shape, Line* startLine, Line* endLine, float startRatio,
                                 float endRatio, bool direction)
{
    ParametricLine::Create(shape, startLine, endLine, startRatio, endRatio, direction);
}

bool ThickParametricLine::Create(const PatternList& from, ThickParametricLine* source,
                                 const PatternList& to)
{
    return WithoutStyles(ParametricLine::Create(from, source, to));
}

bool ThickParametricLine::Create(const Shape2DList& from, ThickParametricLine* source,
                                 const Shape2DList& to)
{
    return WithoutStyles(ParametricLine::Create(from, source, to));
}

bool ThickParametricLine::WithoutStyles(bool created)
{
    RemoveTopStitchStyleProperty();
    RemovePuckeringProperty();
    return created;
}

void ThickParametricLine::Clear()
{
    RemoveTopStitchStyleProperty();
    RemovePuckeringProperty();
    ParametricLine::Clear();
    m_ThickRegionList.DeleteAll(true);
    m_PrevThickRegionList.DeleteAll(true);
}

void ThickParametricLine::SetThickLineType(ThickLineType type)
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

QString ThickParametricLine::GetActionExplanation() const
{
    const ThickLineKind* kind = FindKind(m_ThickLineType);
    return kind && kind->actionText ? QString::fromLatin1(kind->actionText) : QString();
}

QStringList ThickParametricLine::GetTopStitchStyleDirectionTypeList()
{
    return {QStringLiteral("Seam A"), QStringLiteral("Seam B"), QStringLiteral("Seam Both")};
}

void ThickParametricLine::InitializeTopStitchStyleProperty()
{
    RemoveTopStitchStyleProperty();
    if (Library* const library = Registry())
        m_pTopStitchStyleProperty = DefaultStyle(library->GetTopStitchStyleContainerLibrary(),
                                                 library->GetCurrentTopStitchStyleList());
    if (m_pTopStitchStyleProperty)
        m_pTopStitchStyleProperty->PlusRefer();
}

void ThickParametricLine::InitializePuckeringProperty()
{
    RemovePuckeringProperty();
    if (Library* const library = Registry())
        m_pPuckeringProperty = DefaultStyle(library->GetPuckeringStyleContainerLibrary(),
                                            library->GetCurrentPuckeringStyleList());
    if (m_pPuckeringProperty)
        m_pPuckeringProperty->PlusRefer();
}

void ThickParametricLine::RemoveTopStitchStyleProperty()
{
    if (m_pTopStitchStyleProperty)
        m_pTopStitchStyleProperty->MinusRefer();
    m_pTopStitchStyleProperty = nullptr;
}

void ThickParametricLine::RemovePuckeringProperty()
{
    if (m_pPuckeringProperty)
        m_pPuckeringProperty->MinusRefer();
    m_pPuckeringProperty = nullptr;
}

void ThickParametricLine::TopStitchStyleValueChanged(TopStitchStyleProperty* style,
                                                     bool updateRegions, bool skipStitches,
                                                     bool refresh)
{
    RemoveTopStitchStyleProperty();
    RemovePuckeringProperty();
    m_pTopStitchStyleProperty = style;
    if (style)
        style->PlusRefer();
    else
        DeleteRegionAll();
    if (refresh)
        RefreshTopStitchStyleProperty(updateRegions, !skipStitches);
}

void ThickParametricLine::PuckeringPropertyValueChanged(PuckeringProperty* style,
                                                        bool updateRegions, bool /*unused*/,
                                                        bool refresh)
{
    RemoveTopStitchStyleProperty();
    RemovePuckeringProperty();
    m_pPuckeringProperty = style;
    if (style)
        style->PlusRefer();
    else
        DeleteRegionAll();
    if (refresh)
        RefreshPuckeringProperty(updateRegions, false);
}

void ThickParametricLine::RefreshTopStitchStyleProperty(bool updateRegions, bool buildStitches)
{
    if (!m_pTopStitchStyleProperty)
        return;
    DeleteRegionAll();
    MultiStitchProperty* const multi = m_pTopStitchStyleProperty->GetMultiStitchProperty();
    if (!multi || !IsStitchRegionKind(m_ThickLineType) || multi->GetNumberOfStitchProperty() == 0)
        return;
    for (int i = 0; i < multi->GetNumberOfStitchProperty(); ++i) {
        StitchProperty* const stitch = multi->GetStitchPropertyListItem(i);
        if (!stitch || !stitch->IsEnable() || !buildStitches)
            continue;
        ThickRegionPositionType position = THICK_REGION_POSITION_CENTER;
        if (m_ThickLineType == THICK_LINE_SEAMLINE_STITCH &&
            IsSeamSideStitch(stitch->GetStitchKindName()))
            position =
                IsLeft() ? THICK_REGION_POSITION_SEAM_LEFT : THICK_REGION_POSITION_SEAM_RIGHT;
        const int lineCount = std::max(0, stitch->GetNumberOfLines());
        for (int j = 0; j < lineCount; ++j) {
            ThickRegion* const region =
                CreateRegion(stitch, position, unsigned(j), unsigned(i), updateRegions);
            region->SetSeamLineRatio(GetSeamLineRatio());
            region->UpdateLineListAndRegion(false);
        }
    }
}

void ThickParametricLine::RefreshPuckeringProperty(bool updateRegions, bool /*unused*/)
{
    if (!m_pPuckeringProperty)
        return;
    DeleteRegionAll();
    if (UseShader() && IsPuckeringRegionKind(m_ThickLineType))
        CreateRegion(m_pPuckeringProperty, THICK_REGION_POSITION_NORMAL_SIDE, updateRegions);
}

void ThickParametricLine::SetSeamAllowanceProperty(SeamlineNormalMapProperty* style, bool bothSides)
{
    RemoveTopStitchStyleProperty();
    RemovePuckeringProperty();
    DeleteRegionAll();
    if (!style || m_ThickLineType != THICK_LINE_SEAM_LINE || !UseShader())
        return;
    CreateRegion(style, THICK_REGION_POSITION_NORMAL_SIDE, true);
    if (bothSides)
        CreateRegion(style, THICK_REGION_POSITION_OPPOSITE_SIDE_FLIPPED, true);
}

bool ThickParametricLine::IsInnerShapeTLine()
{
    Shape2D* const shape = GetShape2D();
    if (!shape || dynamic_cast<Pattern*>(shape))
        return false;
    return !shape->IsHole();
}

bool ThickParametricLine::IsSameDirectionToShape()
{
    if (!GetShape2D() || !GetStartLine() || !GetEndLine())
        return true;
    if (GetStartLine() != GetEndLine() || IsLoop(false))
        return GetDirection();
    return GetEndRatio() > GetStartRatio() ? GetDirection() : !GetDirection();
}

void ThickParametricLine::GetSelectedElementList(std::vector<SelectedElement>& out)
{
    if (m_ThickLineType == 2 || m_ThickLineType == THICK_LINE_SEAM_LINE)
        return;
    if (IsSelected())
        out.emplace_back(static_cast<Element*>(this));
}

} // namespace Tessaline
