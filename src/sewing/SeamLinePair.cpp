#include "sewing/SeamLinePair.h"

#include "core/system/Assertion.h"
#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"
#include "pattern/Pattern.h"
#include "shape/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace Tessaline {

namespace {

constexpr const char* kSeamLinePairFile = "SeamLinePair.cpp";

// Matched points farther apart than this (mm, in 3D) keep a pair from folding.
constexpr float kFoldableDistance = 3.0f;
// The longer side may be at most this many times the shorter.
constexpr float kMaxLengthRatio = 30.0f;

bool IsBoundarySide(const SeamLine& line)
{
    const Shape2D* shape = line.GetConstShape2D();
    return shape && shape->IsBoundary();
}

Pattern* ParentPatternOf(const SeamLine& line)
{
    Shape2D* shape = const_cast<SeamLine&>(line).GetShape2D();
    return shape ? shape->GetParentPattern() : nullptr;
}

bool PatternSelected(Pattern* pattern)
{
    return pattern && pattern->IsSelected();
}

} // namespace

SeamLinePair::SeamLinePair()
{
    Initialize();
}

SeamLinePair::SeamLinePair(SeamLine* a, SeamLine* b, bool /*unused*/) : SeamLinePair()
{
    Set(a, b);
}

SeamLinePair::SeamLinePair(const PatternList& from, SeamLinePair* source, const PatternList& to)
{
    Initialize();
    m_pSourcePair = source;
    if (!source)
        return;
    m_SeamLine0.Create(from, &source->m_SeamLine0, to);
    m_SeamLine1.Create(from, &source->m_SeamLine1, to);
    SeamLinePairProperty::Copy(*source);
}

SeamLinePair::SeamLinePair(const Shape2DList& from, SeamLinePair* source, Pattern* pattern,
                           const Shape2DList& to)
{
    Initialize();
    m_pSourcePair = source;
    if (!source)
        return;
    m_SeamLine0.Create(from, &source->m_SeamLine0, pattern, to);
    m_SeamLine1.Create(from, &source->m_SeamLine1, pattern, to);
    SeamLinePairProperty::Copy(*source);
}

SeamLinePair::~SeamLinePair()
{
    Clear();
}

void SeamLinePair::Initialize()
{
    SeamLinePairProperty::Initialize();
    m_BWStart = -1;
    m_BWCount = 0;
    FreeStrip();
    m_pVertexBuffers = nullptr;
    m_SpringIndexList.clear();
    m_SeamLine0.Initialize();
    m_SeamLine1.Initialize();
    m_bInvalid = false;
    m_TopStitchStyleDirectionType = TS_TOP_STITCH_SEAM_A;
    m_Index = 0;
    SetLeft();
    m_pSourcePair = nullptr;
    m_pGroup = nullptr;
}

void SeamLinePair::Clear()
{
    FreeStrip();
    m_SpringIndexList.clear();
    m_SeamLine0.Clear();
    m_SeamLine1.Clear();
    DeleteVBO();
}

void SeamLinePair::FreeStrip()
{
    m_pStripPositions.reset();
    m_pStripTexCoords.reset();
    m_pStripIndices.reset();
}

void SeamLinePair::Set(SeamLine* a, SeamLine* b)
{
    m_SeamLine0.Copy(a, true);
    m_SeamLine1.Copy(b, true);
    // The copies take their sources' side flags; seam line 0 stays the left side.
    SetLeft();
}

void SeamLinePair::SetLeft()
{
    m_SeamLine0.SetIsLeft(true);
    m_SeamLine1.SetIsLeft(false);
}

void SeamLinePair::Show()
{
    m_bShow = true;
    m_SeamLine0.Show();
    m_SeamLine1.Show();
}

void SeamLinePair::Hide()
{
    m_bShow = false;
    m_SeamLine0.Hide();
    m_SeamLine1.Hide();
}

QStringList SeamLinePair::GetSeamLineOn3DList()
{
    return {QStringLiteral("No Puckering"), QStringLiteral("Seam A"), QStringLiteral("Seam B"),
            QStringLiteral("Both")};
}

void SeamLinePair::RemoveSeamLineNormalmap()
{
    m_SeamLine0.SetSeamAllowanceProperty(nullptr, false);
    m_SeamLine1.SetSeamAllowanceProperty(nullptr, false);
}

bool SeamLinePair::IsBoundaryToBoundary() const
{
    return IsBoundarySide(m_SeamLine0) && IsBoundarySide(m_SeamLine1);
}

bool SeamLinePair::IsOffsetSeam() const
{
    return !IsBoundaryToBoundary() || m_bOffsetOnBoundary;
}

bool SeamLinePair::IsFoldable() const
{
    if (!IsBoundaryToBoundary() || !IsEditable())
        return false;
    const Pattern* p0 = m_SeamLine0.GetPattern();
    const Pattern* p1 = m_SeamLine1.GetPattern();
    if (!p0 || !p1 || p0 == p1)
        return false;
    const std::vector<uint32_t>& a = m_SeamLine0.GetMeshPointIndexList();
    const std::vector<uint32_t>& b = m_SeamLine1.GetMeshPointIndexList();
    if (a.size() != b.size())
        return false;
    if (a.empty())
        return true;
    const vec3* x0 = p0->GetPosition3DArray();
    const vec3* x1 = p1->GetPosition3DArray();
    if (!x0 || !x1)
        return false;
    for (size_t k = 0; k < a.size(); ++k) {
        const vec3 d = x0[a[k]] - x1[b[k]];
        if (std::sqrt(dot(d, d)) > kFoldableDistance)
            return false;
    }
    return true;
}

bool SeamLinePair::IsValid(bool strict, bool checkRatio) const
{
    if (m_bInvalid || !m_SeamLine0.IsValid(strict) || !m_SeamLine1.IsValid(strict))
        return false;
    if (m_SeamLine0.IsOverlapped(const_cast<SeamLine*>(&m_SeamLine1), strict))
        return false;
    return IsValidLengthRatio(checkRatio);
}

bool SeamLinePair::IsValidLengthRatio(bool check) const
{
    if (!check)
        return true;
    const float a = m_SeamLine0.GetLength(false);
    const float b = m_SeamLine1.GetLength(false);
    const float shorter = std::min(a, b);
    const float longer = std::max(a, b);
    if (shorter <= 0.0f)
        return false;
    return longer / shorter <= kMaxLengthRatio;
}

bool SeamLinePair::IsOverlapped(Shape2D* shape, Line* line) const
{
    return m_SeamLine0.IsOverlapped(shape, line) || m_SeamLine1.IsOverlapped(shape, line);
}

bool SeamLinePair::IsOverlapped(SeamLine* line) const
{
    return m_SeamLine0.IsOverlapped(line, false) || m_SeamLine1.IsOverlapped(line, false);
}

bool SeamLinePair::IsIncluded(SeamLine* line) const
{
    return m_SeamLine0.IsIncluded(line) && m_SeamLine1.IsIncluded(line);
}

bool SeamLinePair::IsIncluded(const std::vector<Pattern*>& patterns, bool requireSelected) const
{
    Pattern* p0 = m_SeamLine0.GetPattern();
    Pattern* p1 = m_SeamLine1.GetPattern();
    const auto listed = [&patterns](Pattern* p) {
        return p && std::find(patterns.begin(), patterns.end(), p) != patterns.end();
    };
    if (!listed(p0) || !listed(p1))
        return false;
    return !requireSelected || PatternSelected(p0) || PatternSelected(p1);
}

bool SeamLinePair::IsSame(SeamLinePair* other) const
{
    if (!other)
        return false;
    return (m_SeamLine0.IsSame(&other->m_SeamLine0) && m_SeamLine1.IsSame(&other->m_SeamLine1)) ||
           (m_SeamLine0.IsSame(&other->m_SeamLine1) && m_SeamLine1.IsSame(&other->m_SeamLine0));
}

bool SeamLinePair::IsConnectedShape(Shape2D* shape) const
{
    Pattern* first = ParentPatternOf(m_SeamLine0);
    Pattern* parent = first ? first : ParentPatternOf(m_SeamLine1);
    return parent && parent == shape;
}

bool SeamLinePair::IsHasSeamLine(Shape2D* shape) const
{
    Pattern* p0 = ParentPatternOf(m_SeamLine0);
    Pattern* p1 = ParentPatternOf(m_SeamLine1);
    Pattern* own = shape ? shape->GetParentPattern() : nullptr;
    if (!p0 || !p1 || !own)
        return false;
    return own == p0 || own == p1;
}

Shape2D* SeamLinePair::GetConnectedShape(const Shape2D* shape) const
{
    Shape2D* a = const_cast<SeamLine&>(m_SeamLine0).GetShape2D();
    Shape2D* b = const_cast<SeamLine&>(m_SeamLine1).GetShape2D();
    if (!a || !b || a == b || !shape)
        return nullptr;
    if (shape == a)
        return b;
    if (shape == b)
        return a;
    return nullptr;
}

void SeamLinePair::GetAdjacentSeamedPatternAndLine(unsigned side, Pattern*& pattern,
                                                   Line*& line) const
{
    const SeamLine& other = (side & 1u) == 0 ? m_SeamLine1 : m_SeamLine0;
    pattern = dynamic_cast<Pattern*>(const_cast<SeamLine&>(other).GetShape2D());
    line = nullptr;
    if (!pattern)
        return;
    for (Line* candidate : pattern->GetLineList()) {
        if (other.IsOverlapped(pattern, candidate)) {
            line = candidate;
            return;
        }
    }
}

int SeamLinePair::GetFaceIndex(int side, int k) const
{
    const SeamLine& line = GetSeamLine(unsigned(side));
    const Pattern* pattern = line.GetPattern();
    if (!pattern)
        return -1;
    const std::vector<uint32_t>& points = line.GetMeshPointIndexList();
    const bool inList = k >= 0 && size_t(k) + 1 < points.size();
    tsAssert(inList, kSeamLinePairFile, __LINE__);
    if (!inList)
        return -1;
    const unsigned face =
        pattern->GetTriangleIndexOnBoundary(points[size_t(k)], points[size_t(k) + 1]);
    tsAssert(face != Pattern::kNoTriangle, kSeamLinePairFile, __LINE__);
    return face == Pattern::kNoTriangle ? -1 : int(face);
}

} // namespace Tessaline
