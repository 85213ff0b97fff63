#include "geometry2d/Line.h"
#include "geometry2d/Point.h"
#include "scene/ElementType.h"
#include "scene/LinkedPrimitive.h"
#include "shape/Shape2D.h"

#include <algorithm>
#include <vector>

namespace Tessaline {

namespace {

// Degrees to radians as every 2D turn of the shapes takes them.
float ShapeTurnRadians(float degrees)
{
    return degrees * 3.1415927f / 180.0f;
}

// T(pivot) * transform * T(-pivot).
mat3 ShapeTransformAboutPivot(const mat3& transform, const vec2& pivot)
{
    mat3 to;
    to[6] = pivot.x;
    to[7] = pivot.y;
    mat3 back;
    back[6] = -pivot.x;
    back[7] = -pivot.y;
    return to * transform * back;
}

// Runs turn on the shape and its instances by angle, then on its symmetric partner and the
// partner's instances by -angle, each with the pivot re-expressed for it.
template <typename Turn>
void TurnLinkedShapes(Shape2D* self, float angle, const vec2& pivot, Turn turn)
{
    Shape2D* partner = LinkedPrimitive::GetSymmetry(self, true);
    const auto turnRing = [&](Shape2D* shape, float degrees) {
        std::vector<Shape2D*> ring;
        LinkedPrimitive::GetLinkedElements(shape, false, true, ring);
        for (Shape2D* member : ring)
            turn(member, degrees, member->GetRelatedPivotPosAtWorld(self, pivot));
    };
    turnRing(self, angle);
    if (partner)
        turnRing(partner, -angle);
}

void AppendPointOnce(Point* point, std::vector<Point*>& points)
{
    if (point && std::find(points.begin(), points.end(), point) == points.end())
        points.push_back(point);
}

} // namespace

void Shape2D::TranslateShape(const vec2& displacement, bool /*flag*/)
{
    if (GetElementType() == ElementType::Pattern) {
        Transformer2D::Translate(displacement);
        UpdateBR(true, false);
        return;
    }
    const auto moveRing = [](Shape2D* shape, const vec2& d) {
        std::vector<Shape2D*> ring;
        LinkedPrimitive::GetLinkedElements(shape, false, true, ring);
        for (Shape2D* member : ring) {
            member->Transformer2D::Translate(d);
            member->UpdateBR(true, false);
        }
    };
    moveRing(this, displacement);
    if (Shape2D* partner = LinkedPrimitive::GetSymmetry(this, true))
        moveRing(partner, vec2(-displacement.x, displacement.y));
}

void Shape2D::TranslatePoint(const vec2& displacement, TranslatePointLineMode mode, bool reflect)
{
    TranslateSelectedPointList(displacement, mode);
    ReflectShapeModification(reflect, true);
}

void Shape2D::RotateShape(float angle, const vec2& pivot, bool linked)
{
    if (!linked) {
        Transformer2D::Rotate(angle, pivot);
        UpdateBR(true, false);
        return;
    }
    TurnLinkedShapes(this, angle, pivot, [](Shape2D* member, float degrees, const vec2& at) {
        member->RotateShape(degrees, at, false);
    });
}

void Shape2D::RotatePoint(float angle, const vec2& pivot, bool linked)
{
    if (linked) {
        TurnLinkedShapes(this, angle, pivot, [](Shape2D* member, float degrees, const vec2& at) {
            member->RotatePoint(degrees, at, false);
        });
        return;
    }
    mat3 turn;
    turn.set_rot(ShapeTurnRadians(angle), vec3(0.0f, 0.0f, 1.0f));
    const mat3 about = ShapeTransformAboutPivot(turn, pivot);
    std::vector<Point*> points;
    for (Line* line : m_LineList) {
        if (!line->IsSelected() && !line->IsRelatedSelected(true, true, true))
            continue;
        AppendPointOnce(line->GetStartPt(), points);
        for (Point* control : line->GetControlPointList())
            AppendPointOnce(control, points);
        AppendPointOnce(line->GetEndPt(), points);
    }
    const auto collectSelected = [&points](Point* p) {
        if (p->IsSelected() || p->IsRelatedSelected(true, true, true))
            AppendPointOnce(p, points);
    };
    for (Point* p : m_PointList)
        collectSelected(p);
    for (Line* line : m_LineList)
        for (Point* control : line->GetControlPointList())
            collectSelected(control);
    const mat3 toWorld = GetLtoW();
    const mat3 toLocal = GetWtoL();
    for (Point* p : points) {
        const vec2 world = toWorld * p->GetPosition();
        p->TranslateExceptInstance(toLocal * (about * world) - toLocal * world, false);
    }
    UpdateBR(true, false);
    ReflectShapeModification(true, false);
}

void Shape2D::ScaleShape(const vec2& factors, const vec2& pivot, bool reflect, bool keep,
                         bool linked)
{
    if (!linked) {
        Transformer2D::Scale(factors, pivot);
        ReflectShapeModification(reflect, false);
        return;
    }
    std::vector<Shape2D*> all;
    LinkedPrimitive::GetLinkedElements(this, true, true, all);
    for (Shape2D* member : all)
        member->ScaleShape(factors, member->GetRelatedPivotPosAtWorld(this, pivot), reflect, keep,
                           false);
}

void Shape2D::ScaleSelectedLineAndPoint(const vec2& factors, const vec2& pivot, bool reflect)
{
    std::vector<Point*> points;
    const auto take = [&points](Point* p) {
        if (!p || (!points.empty() && (p == points.back() || p == points.front())))
            return;
        points.push_back(p);
    };
    for (Line* line : m_LineList) {
        const bool whole = line->IsSelected();
        const auto consider = [&](Point* p) {
            if (whole || (p && p->IsSelected()))
                take(p);
        };
        consider(line->GetStartPt());
        for (Point* control : line->GetControlPointList())
            consider(control);
        consider(line->GetEndPt());
    }
    if (points.empty())
        return;
    mat3 scale;
    scale[0] = factors.x;
    scale[4] = factors.y;
    const mat3 toWorld = GetLtoW();
    const mat3 m = ShapeTransformAboutPivot(scale, pivot) * toWorld;
    const mat3 toLocal = GetWtoL();
    for (Point* p : points)
        p->Translate(toLocal.multDir(m * p->GetPosition() - toWorld * p->GetPosition()), true);
    ReflectShapeModification(reflect, true);
}

} // namespace Tessaline
