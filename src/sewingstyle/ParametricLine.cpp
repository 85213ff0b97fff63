#include "sewingstyle/ParametricLine.h"

#include "core/system/Assertion.h"
#include "geometry2d/Line.h"
#include "pattern/PatternList.h"
#include "registry/Library.h"
#include "scene/LinkedPrimitive.h"
#include "sewingstyle/ThickParametricLine.h"
#include "shape/Shape2D.h"
#include "shape/Shape2DList.h"

namespace Tessaline {

namespace {

constexpr const char* kParametricLineFile = "sewingstyle/ParametricLine.cpp";
// Ratios this close to 0 or 1 are the line's ends.
constexpr float kRatioSnap = 0.001f;

template <typename T> T* SymmetricTwin(T* item)
{
    return item ? dynamic_cast<T*>(item->GetSymmetry()) : nullptr;
}

float SnapRatio(float ratio)
{
    if (std::fabs(ratio) < kRatioSnap)
        return 0.0f;
    if (std::fabs(ratio - 1.0f) < kRatioSnap)
        return 1.0f;
    return ratio;
}

// The inner shapes of a pattern in child order, as Shape2D::GetShapeIndex counts them.
std::vector<Shape2D*> InnerShapesOf(const Shape2D* pattern)
{
    std::vector<Shape2D*> inner;
    for (Transformer* child : pattern->GetChildren())
        if (Shape2D* shape = dynamic_cast<Shape2D*>(child))
            inner.push_back(shape);
    return inner;
}

} // namespace

ParametricLine::ParametricLine()
{
    Initialize();
}

ParametricLine::ParametricLine(const ParametricLine& other) : Symmetry(other), Element(other)
{
    *this = other;
}

ParametricLine& ParametricLine::operator=(const ParametricLine& other)
{
    if (this == &other)
        return *this;
    Symmetry::operator=(other);
    Element::operator=(other);
    m_pShape = other.m_pShape;
    m_pStartLine = other.m_pStartLine;
    m_pEndLine = other.m_pEndLine;
    m_fStartRatio = other.m_fStartRatio;
    m_fEndRatio = other.m_fEndRatio;
    m_bDirection = other.m_bDirection;
    m_Color = other.m_Color;
    m_SelectionState = other.m_SelectionState;
    m_bLoop = other.m_bLoop;
    m_fStartLengthParamForMesh = other.m_fStartLengthParamForMesh;
    m_fEndLengthParamForMesh = other.m_fEndLengthParamForMesh;
    m_bPopUp = other.m_bPopUp;
    m_pParentSLPGroup = other.m_pParentSLPGroup;
    return *this;
}

ParametricLine::~ParametricLine() = default;

void ParametricLine::Initialize()
{
    m_pShape = nullptr;
    m_pStartLine = nullptr;
    m_pEndLine = nullptr;
    m_SelectionState = 0;
    m_bLoop = true;
    m_fStartLengthParamForMesh = 0.0f;
    m_fEndLengthParamForMesh = 0.0f;
    m_bPopUp = false;
    m_pParentSLPGroup = nullptr;
    SetName(QStringLiteral("ParamLine_%1").arg(GetID()));
}

// ---- construction and setting ----

void ParametricLine::Create(Shape2D* shape, Line* startLine, Line* endLine, float startRatio,
                            float endRatio, bool direction)
{
    Initialize();
    Set(shape, startLine, endLine, startRatio, endRatio, direction, false);
}

bool ParametricLine::Create(const PatternList& from, ParametricLine* source, const PatternList& to)
{
    Initialize();
    Pattern* const sourcePattern = source ? source->GetPattern() : nullptr;
    if (!sourcePattern)
        return false;
    const auto found = std::find(from.begin(), from.end(), sourcePattern);
    const size_t i = size_t(found - from.begin());
    if (found == from.end() || i >= to.size() || !to[i])
        return false;
    Shape2D* shape = to[i];
    const Shape2D* sourceShape = source->GetConstShape2D();
    if (sourceShape != sourcePattern) {
        const unsigned j = sourceShape->GetShapeIndex();
        const std::vector<Shape2D*> inner = InnerShapesOf(to[i]);
        if (j >= inner.size())
            return false;
        shape = inner[j];
    }
    for (Pattern* pattern : from)
        if (pattern)
            pattern->UpdateIndex();
    return TakeEndsOnto(*source, shape);
}

bool ParametricLine::Create(const Shape2DList& from, ParametricLine* source, const Shape2DList& to)
{
    Initialize();
    Shape2D* const sourceShape = source ? source->GetShape2D() : nullptr;
    const auto found = std::find(from.begin(), from.end(), sourceShape);
    const size_t i = size_t(found - from.begin());
    if (!sourceShape || found == from.end() || i >= to.size() || !to[i])
        return false;
    sourceShape->UpdateIndex();
    return TakeEndsOnto(*source, to[i]);
}

bool ParametricLine::TakeEndsOnto(const ParametricLine& source, Shape2D* shape)
{
    const LineList& lines = shape->GetLineList();
    const unsigned startIndex = source.GetConstStartLine()->GetIndex();
    const unsigned endIndex = source.GetConstEndLine()->GetIndex();
    tsAssert(startIndex < lines.size() && endIndex < lines.size(), kParametricLineFile, __LINE__);
    if (startIndex >= lines.size() || endIndex >= lines.size())
        return false;
    m_pShape = shape;
    m_pStartLine = lines[startIndex];
    m_pEndLine = lines[endIndex];
    m_fStartRatio = source.m_fStartRatio;
    m_fEndRatio = source.m_fEndRatio;
    m_bDirection = source.m_bDirection;
    return true;
}

void ParametricLine::Set(Shape2D* shape, Line* startLine, Line* endLine, float startRatio,
                         float endRatio, bool direction, bool alsoSymmetric)
{
    m_pShape = shape;
    m_pStartLine = startLine;
    m_pEndLine = endLine;
    m_fStartRatio = startRatio;
    m_fEndRatio = endRatio;
    m_bDirection = direction;
    RemoveLineAmbiguity();
    if (!alsoSymmetric)
        return;
    ParametricLine* const twin = SymmetricTwin(this);
    if (!twin)
        return;
    Shape2D* const twinShape = SymmetricTwin(shape);
    Line* const twinStart = SymmetricTwin(startLine);
    Line* const twinEnd = SymmetricTwin(endLine);
    tsAssert(twinShape && twinStart && twinEnd, kParametricLineFile, __LINE__);
    if (twinShape && twinStart && twinEnd)
        twin->Set(twinShape, twinStart, twinEnd, startRatio, endRatio, direction, false);
}

void ParametricLine::Set(ParametricLine* other, bool alsoSymmetric)
{
    Set(other->m_pShape, other->m_pStartLine, other->m_pEndLine, other->m_fStartRatio,
        other->m_fEndRatio, other->m_bDirection, alsoSymmetric);
}

ThickParametricLine* ParametricLine::ConvertToThickParamLine()
{
    auto* thick = new ThickParametricLine();
    thick->Set(this, false);
    return thick;
}

bool ParametricLine::SymmetricSet(const ParametricLine& other)
{
    tsAssert(other.m_pShape != nullptr, kParametricLineFile, __LINE__);
    Shape2D* const twinShape = SymmetricTwin(other.m_pShape);
    if (!twinShape)
        return false;
    Line* const twinStart = SymmetricTwin(other.m_pStartLine);
    Line* const twinEnd = SymmetricTwin(other.m_pEndLine);
    tsAssert(twinStart && twinEnd, kParametricLineFile, __LINE__);
    if (!twinStart || !twinEnd)
        return false;
    m_pShape = twinShape;
    m_pStartLine = twinStart;
    m_pEndLine = twinEnd;
    m_fStartRatio = other.m_fStartRatio;
    m_fEndRatio = other.m_fEndRatio;
    m_bDirection = other.m_bDirection;
    RemoveLineAmbiguity();
    return true;
}

Pattern* ParametricLine::GetPattern() const
{
    if (!m_pShape)
        return nullptr;
    if (auto* pattern = dynamic_cast<Pattern*>(m_pShape))
        return pattern;
    return m_pShape->GetParentPattern();
}

// ---- edits ----

void ParametricLine::RemoveLineAmbiguity()
{
    if (!m_pShape || !m_pStartLine || !m_pEndLine)
        return;
    m_fStartRatio = SnapRatio(m_fStartRatio);
    m_fEndRatio = SnapRatio(m_fEndRatio);
    const LineList& lines = m_pShape->GetLineList();
    const bool closed = lines.IsClosed();
    const auto first = [&](const Line* line) { return !lines.empty() && lines.front() == line; };
    const auto last = [&](const Line* line) { return !lines.empty() && lines.back() == line; };
    // A closed outline of one line is its own neighbour.
    const auto next = [&](Line* line) { return lines.size() == 1 ? line : lines.GetNext(line); };
    const auto prev = [&](Line* line) { return lines.size() == 1 ? line : lines.GetPrev(line); };
    const auto moveTo = [](Line*& line, float& ratio, Line* neighbour, float newRatio) {
        if (!neighbour)
            return;
        line = neighbour;
        ratio = newRatio;
    };
    // Start: never at the far end of a line in the direction of travel.
    if (m_bDirection && m_fStartRatio == 1.0f && (closed || !last(m_pStartLine)))
        moveTo(m_pStartLine, m_fStartRatio, next(m_pStartLine), 0.0f);
    else if (!m_bDirection && m_fStartRatio == 0.0f && (closed || !first(m_pStartLine)))
        moveTo(m_pStartLine, m_fStartRatio, prev(m_pStartLine), 1.0f);
    // End: never at the near end of a line.
    if (m_bDirection && m_fEndRatio == 0.0f && (closed || !first(m_pEndLine)))
        moveTo(m_pEndLine, m_fEndRatio, prev(m_pEndLine), 1.0f);
    else if (!m_bDirection && m_fEndRatio == 1.0f && (closed || !last(m_pEndLine)))
        moveTo(m_pEndLine, m_fEndRatio, next(m_pEndLine), 0.0f);
}

void ParametricLine::Reverse(bool alsoSymmetric)
{
    std::swap(m_pStartLine, m_pEndLine);
    std::swap(m_fStartRatio, m_fEndRatio);
    m_bDirection = !m_bDirection;
    if (!alsoSymmetric)
        return;
    if (ParametricLine* twin = SymmetricTwin(this))
        twin->Reverse(false);
}

void ParametricLine::SetDirection(bool direction, bool alsoSymmetric)
{
    std::vector<ParametricLine*> linked;
    LinkedPrimitive::GetLinkedElements(this, alsoSymmetric, true, linked);
    for (ParametricLine* line : linked)
        line->m_bDirection = direction;
}

void ParametricLine::Translate(bool moveStart, bool moveEnd, float delta, bool alsoSymmetric)
{
    if (!m_pShape)
        return;
    const LineList& lines = m_pShape->GetLineList();
    const bool closed = lines.IsClosed();
    ParametricLine* const twin = alsoSymmetric ? SymmetricTwin(this) : nullptr;
    const auto move = [&](Line*& line, float& ratio, bool isStart) {
        float p = line->GetLengthParam(ratio) + delta;
        if (p >= 1.0f)
            p = closed ? p - 1.0f : 1.0f;
        if (p < 0.0f)
            p = closed ? p + 1.0f : 0.0f;
        line = lines.GetLineAlpha(p, ratio);
        if (!twin)
            return;
        Line* const twinLine = SymmetricTwin(line);
        tsAssert(twinLine != nullptr, kParametricLineFile, __LINE__);
        if (!twinLine)
            return;
        if (isStart) {
            twin->SetStartLine(twinLine);
            twin->SetStartRatio(ratio);
        } else {
            twin->SetEndLine(twinLine);
            twin->SetEndRatio(ratio);
        }
    };
    if (moveStart && m_pStartLine)
        move(m_pStartLine, m_fStartRatio, true);
    if (moveEnd && m_pEndLine)
        move(m_pEndLine, m_fEndRatio, false);
    RemoveLineAmbiguity();
    if (twin)
        twin->RemoveLineAmbiguity();
}

void ParametricLine::SetEndPointPosition(bool isStart, Line* line, float ratio)
{
    Line*& endLine = isStart ? m_pStartLine : m_pEndLine;
    float& endRatio = isStart ? m_fStartRatio : m_fEndRatio;
    if (!m_bLoop && (endLine != line || endRatio != ratio))
        m_bLoop = true;
    endLine = line;
    endRatio = ratio;
    RemoveLineAmbiguity();
}

void ParametricLine::SetStartLengthParamForMesh(float param)
{
    if (IsClosedOutline()) {
        if (m_bDirection && param == 1.0f)
            param = 0.0f;
        else if (!m_bDirection && param == 0.0f)
            param = 1.0f;
    }
    m_fStartLengthParamForMesh = param;
}

void ParametricLine::SetEndLengthParamForMesh(float param)
{
    if (IsClosedOutline()) {
        if (m_bDirection && param == 0.0f)
            param = 1.0f;
        else if (!m_bDirection && param == 1.0f)
            param = 0.0f;
    }
    m_fEndLengthParamForMesh = param;
}

bool ParametricLine::IsClosedOutline() const
{
    return m_pShape && m_pShape->GetLineList().IsClosed();
}

// ---- selection ----

void ParametricLine::GetSelectedElementList(std::vector<SelectedElement>& /*out*/) {}

void ParametricLine::Select()
{
    Element::Select();
    if (Element::IsSelected())
        m_SelectionState = 3;
}

void ParametricLine::ForceSelect()
{
    Element::ForceSelect();
    m_SelectionState = 3;
}

void ParametricLine::Unselect()
{
    Element::Unselect();
    m_SelectionState = 0;
}

void ParametricLine::UnselectThisElementOnly()
{
    Element::UnselectThisElementOnly();
    m_SelectionState = 0;
}

bool ParametricLine::IsSelected()
{
    return m_SelectionState != 0;
}

void ParametricLine::SelectAfterPicking(const std::vector<ParametricLine*>& picked,
                                        bool addToSelection, bool clearFirst)
{
    if (addToSelection) {
        for (ParametricLine* line : picked) {
            if (line->IsSelected())
                line->Unselect();
            else
                line->m_SelectionState = 3;
        }
        return;
    }
    const bool anyNew = std::any_of(picked.begin(), picked.end(),
                                    [](ParametricLine* line) { return !line->IsSelected(); });
    if ((clearFirst || anyNew) && Library::HasInstance())
        Library::GetInstance()->ClearSelection();
    for (ParametricLine* line : picked)
        line->m_SelectionState = 3;
}

} // namespace Tessaline
