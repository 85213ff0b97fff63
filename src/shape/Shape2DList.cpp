#include "shape/Shape2DList.h"

#include "fileformat/PatternFileLoadOption.h"
#include "pattern/Pattern.h"
#include "scene/LinkedPrimitive.h"
#include "trim/BindingShape2D.h"

#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <memory>
#include <vector>

namespace Tessaline {

namespace {

constexpr const char* kShape2DTypeKey = "enShape2Dtype";
constexpr int32_t kPlainShapeKind = 0;
constexpr int32_t kBindingShapeKind = 2;

// Detaches and erases, in list order, the shapes the test picks; the others keep their
// order.
template <typename Test> void DetachAndErase(Shape2DList& list, Test picks)
{
    std::vector<Shape2D*> taken;
    for (Shape2D* shape : list) {
        if (shape && !shape->IsLockStateOfAllLinesAndPoints() && picks(shape))
            taken.push_back(shape);
    }
    for (Shape2D* shape : taken)
        list.EraseChild(shape);
}

} // namespace

void Shape2DList::SavePac(TSVariantList& list) const
{
    for (Shape2D* shape : *this) {
        if (!shape)
            continue;
        TSVariantMap map;
        shape->SavePac(map);
        map.addKeyVal(kShape2DTypeKey,
                      shape->IsBindingShape() ? kBindingShapeKind : kPlainShapeKind);
        list.appendVal(std::move(map));
    }
}

bool Shape2DList::LoadPac(const TSVariantList& list, unsigned int version, Pattern* pattern,
                          const PatternFileLoadOption& option, QString& folder,
                          unsigned int bendingIndexOffset)
{
    bool whole = true;
    for (std::size_t i = 0; i < list.size(); ++i) {
        TSVariantMap map;
        if (!list.getVal(i).toMap(map))
            continue;
        int32_t kind = kPlainShapeKind;
        map.toInt(kShape2DTypeKey, kind);
        if (kind == kBindingShapeKind && option.IsExcludeBindingShape())
            continue;
        // A binding shape keeps its kind: the binding reader finds its items' shapes by it.
        std::unique_ptr<Shape2D> shape = kind == kBindingShapeKind
                                             ? std::make_unique<BindingShape2D>()
                                             : std::make_unique<Shape2D>();
        if (!shape->LoadPac(map, version, pattern, folder, bendingIndexOffset)) {
            whole = false;
            continue;
        }
        if (pattern)
            pattern->AddChild(shape.get());
        push_back(shape.release());
    }
    return whole;
}

vec2 Shape2DList::GetCenter() const
{
    return GetCenterOfBoundingRectangles(*this);
}

vec2 Shape2DList::GetCenterForInnerShapePaste() const
{
    if (size() == 1 && front() && !front()->IsClosed()) {
        const Shape2D& shape = *front();
        return shape.GetLtoW() * shape.GetLineList().GetPosition(0.5f);
    }
    return GetCenter();
}

bool Shape2DList::IsSelectedForDeletion(Shape2D* shape)
{
    return shape->IsSelectedAllPointLine(false) ||
           (shape->IsPointAndLineSelected() && shape->IsDeletedShapeFromPointLineCount());
}

void Shape2DList::DeleteAllSelected()
{
    DetachAndErase(*this, [](Shape2D* shape) {
        return !shape->IsBindingShape() && IsSelectedForDeletion(shape);
    });
}

void Shape2DList::DeleteAllRelatedSelected(bool withSymmetry, bool withInstances)
{
    DetachAndErase(*this, [withSymmetry, withInstances](Shape2D* shape) {
        std::vector<Shape2D*> linked;
        LinkedPrimitive::GetLinkedElements(shape, withSymmetry, withInstances, linked);
        for (Shape2D* member : linked) {
            if (member && IsSelectedForDeletion(member))
                return true;
        }
        return false;
    });
}

} // namespace Tessaline
