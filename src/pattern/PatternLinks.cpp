// Pattern: symmetric and instance links of a piece. The outline links its own points and
// lines (Shape2D); the piece adds its inner shapes, paired by list place, and the
// decorative stitches of the outline on unlinking.

#include "pattern/Pattern.h"

#include "scene/SymmetryPairVector.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickParametricLineList.h"

#include <algorithm>

namespace Tessaline {

namespace {

// The inner shapes of this and other paired by place, when other is a pattern holding the
// same non-zero number of them.
bool InnerShapesPairUp(const Pattern& self, const Pattern* other)
{
    if (!other)
        return false;
    const size_t count = self.GetInnerShapes().size();
    return count != 0 && count == other->GetInnerShapes().size();
}

// Links inner shape i of self with inner shape i of other through link, when they pair up.
template <typename Link> void LinkInnerShapesByPlace(Pattern& self, const Pattern* other, Link link)
{
    if (!InnerShapesPairUp(self, other))
        return;
    for (size_t i = 0; i < self.GetInnerShapes().size(); ++i) {
        Shape2D* const mine = self.GetInnerShapes()[i];
        Shape2D* const theirs = other->GetInnerShapes()[i];
        if (mine && theirs)
            link(*mine, *theirs);
    }
}

} // namespace

void Pattern::LinkSymmetry(Symmetry* other)
{
    Shape2D::LinkSymmetry(other);
    LinkInnerShapesByPlace(
        *this, dynamic_cast<Pattern*>(other),
        [](Shape2D& mine, Shape2D& theirs) { mine.Shape2D::LinkSymmetry(&theirs); });
}

Symmetry* Pattern::UnlinkSymmetry(SymmetryPairVector& removed)
{
    Symmetry* const partner = Symmetry::GetSymmetry();
    if (!partner)
        return nullptr;
    Shape2D::UnlinkSymmetry(removed);
    for (Shape2D* shape : m_InnerShapeList) {
        if (shape)
            shape->Shape2D::UnlinkSymmetry(removed);
    }
    // Stitches the outline already unlinked have no partner left and record nothing.
    ThickParametricLineList stitches;
    GetThickParametricLineList(stitches, ThickParametricLine::THICK_LINE_STITCH);
    for (ThickParametricLine* stitch : stitches) {
        if (stitch)
            stitch->Symmetry::UnlinkSymmetry(removed);
    }
    return partner;
}

void Pattern::LinkInstance(Instance* other)
{
    Shape2D::LinkInstance(other);
    LinkInnerShapesByPlace(
        *this, dynamic_cast<Pattern*>(other),
        [](Shape2D& mine, Shape2D& theirs) { mine.Shape2D::LinkInstance(&theirs); });
}

void Pattern::UnlinkInstance(bool dissolveRing)
{
    Shape2D::UnlinkInstance(dissolveRing);
    for (Shape2D* shape : m_InnerShapeList) {
        if (shape)
            shape->UnlinkInstance(dissolveRing);
    }
}

void Pattern::UpdateInstance()
{
    Instance::UpdateInstance();
    for (Shape2D* shape : m_InnerShapeList) {
        if (shape)
            shape->UpdateInstance();
    }
}

std::uint32_t Pattern::GetInnerShapeIndex(const Shape2D* shape) const
{
    const auto found = std::find(m_InnerShapeList.begin(), m_InnerShapeList.end(), shape);
    if (!shape || found == m_InnerShapeList.end())
        return 0xFFFFFFFFu;
    return std::uint32_t(found - m_InnerShapeList.begin());
}

} // namespace Tessaline
