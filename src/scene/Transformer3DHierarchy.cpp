// Transformer3D: the operations on whole 3D hierarchies (listings, collections of attached
// shapes, copies, pose transfer, comparison and deletion of subtrees).
#include "scene/Transformer3D.h"

#include "avatar/Joint.h"
#include "mathsim/MatrixFunctions.h"
#include "render/MatShape.h"
#include "render/Shape.h"

#include <algorithm>
#include <iostream>

namespace Tessaline {

namespace {

bool IsJoint(const Transformer3D& node)
{
    return node.GetElementType() == ElementType::Joint;
}

// A joint for a joint source, else a plain node; each sets its own element type.
Transformer3D* NewNodeLike(const Transformer3D& source)
{
    if (IsJoint(source))
        return new Joint();
    return new Transformer3D();
}

void PrintTranslation(std::ostream& out, const mat4& m)
{
    out << "(" << m.m[12] << " " << m.m[13] << " " << m.m[14] << ")";
}

} // namespace

Transformer3D* Transformer3D::GetChildrenByTransformer3D(int i) const
{
    if (i < 0)
        return nullptr;
    return dynamic_cast<Transformer3D*>(GetChild(static_cast<unsigned int>(i)));
}

void Transformer3D::GetTransformerList(std::vector<Transformer3D*>& list)
{
    list.push_back(this);
    for (unsigned int i = 0; i < GetChildCount(); ++i)
        if (Transformer3D* child = GetChildrenByTransformer3D(static_cast<int>(i)))
            child->GetTransformerList(list);
}

void Transformer3D::GetTransformerListExceptAccessory(std::vector<Transformer3D*>& list)
{
    if (!IsAccessory())
        list.push_back(this);
    for (unsigned int i = 0; i < GetChildCount(); ++i)
        if (Transformer3D* child = GetChildrenByTransformer3D(static_cast<int>(i)))
            child->GetTransformerListExceptAccessory(list);
}

void Transformer3D::GetJointTFList(std::vector<Transformer3D*>& list)
{
    std::vector<Transformer3D*> nodes;
    GetTransformerListExceptAccessory(nodes);
    for (Transformer3D* node : nodes)
        if (IsJoint(*node))
            list.push_back(node);
}

void Transformer3D::GetAccessoryRootTFList(std::vector<Transformer3D*>& list)
{
    if (IsAccessory()) {
        list.push_back(this);
        return;
    }
    for (unsigned int i = 0; i < GetChildCount(); ++i)
        if (Transformer3D* child = GetChildrenByTransformer3D(static_cast<int>(i)))
            child->GetAccessoryRootTFList(list);
}

void Transformer3D::GetTfMatMap(std::map<Transformer3D*, mat4>& map)
{
    std::vector<Transformer3D*> nodes;
    GetTransformerList(nodes);
    for (Transformer3D* node : nodes)
        map[node] = node->GetMatrix();
}

void Transformer3D::GetNameMap(std::map<QString, Transformer3D*>& map)
{
    std::vector<Transformer3D*> nodes;
    GetTransformerList(nodes);
    for (Transformer3D* node : nodes)
        map[QString::fromLocal8Bit(node->GetName().toLocal8Bit())] = node;
}

void Transformer3D::GetRotationOnlyList(std::vector<bool>& flags,
                                        const std::vector<unsigned int>& ids, bool inherited,
                                        bool useElementId)
{
    if (!IsAccessory())
        flags.push_back(inherited);
    const unsigned int key = useElementId ? m_ID : GetSelfID();
    const bool listed = std::find(ids.begin(), ids.end(), key) != ids.end();
    for (unsigned int i = 0; i < GetChildCount(); ++i)
        if (Transformer3D* child = GetChildrenByTransformer3D(static_cast<int>(i)))
            child->GetRotationOnlyList(flags, ids, inherited || listed, useElementId);
}

void Transformer3D::GetRotationOnlyList(std::vector<bool>& flags, unsigned int id, bool inherited,
                                        bool useElementId)
{
    GetRotationOnlyList(flags, std::vector<unsigned int>{id}, inherited, useElementId);
}

void Transformer3D::CollectMatShape(std::map<unsigned int, MatShape*>& map, bool onlyExportable)
{
    if (!onlyExportable || IsEnableExportOBJ()) {
        for (unsigned int i = 0; i < GetSceneObjectCount(); ++i)
            if (auto* shape = dynamic_cast<MatShape*>(GetSceneObject(i)))
                map[shape->m_ID] = shape;
    }
    for (unsigned int i = 0; i < GetChildCount(); ++i)
        if (Transformer3D* child = GetChildrenByTransformer3D(static_cast<int>(i)))
            child->CollectMatShape(map, onlyExportable);
}

void Transformer3D::CollectMatShapeExceptAccessory(std::vector<MatShape*>& list)
{
    if (IsAccessory())
        return;
    for (unsigned int i = 0; i < GetSceneObjectCount(); ++i)
        if (auto* shape = dynamic_cast<MatShape*>(GetSceneObject(i)))
            list.push_back(shape);
    for (unsigned int i = 0; i < GetChildCount(); ++i)
        if (Transformer3D* child = GetChildrenByTransformer3D(static_cast<int>(i)))
            child->CollectMatShapeExceptAccessory(list);
}

void Transformer3D::CollectShape(std::map<unsigned int, Shape*>& map)
{
    for (unsigned int i = 0; i < GetSceneObjectCount(); ++i)
        if (auto* shape = dynamic_cast<Shape*>(GetSceneObject(i)))
            map[shape->m_ID] = shape;
    for (unsigned int i = 0; i < GetChildCount(); ++i)
        if (Transformer3D* child = GetChildrenByTransformer3D(static_cast<int>(i)))
            child->CollectShape(map);
}

MatShape* Transformer3D::GetFirstMatShape()
{
    for (unsigned int i = 0; i < GetSceneObjectCount(); ++i)
        if (auto* shape = dynamic_cast<MatShape*>(GetSceneObject(i)))
            return shape;
    for (unsigned int i = 0; i < GetChildCount(); ++i) {
        Transformer3D* child = GetChildrenByTransformer3D(static_cast<int>(i));
        if (MatShape* shape = child ? child->GetFirstMatShape() : nullptr)
            return shape;
    }
    return nullptr;
}

void Transformer3D::CopyAndAddWithGivenParent(const Transformer3D* source, Transformer* parent)
{
    if (!source)
        return;
    SetName(source->GetName());
    SetMatrix(source->GetMatrix());
    m_bAccessory = source->IsAccessory();
    if (parent)
        parent->AddChild(this);
    else
        ComputeLtoW();
    SetSelfID(source->m_ID);
    for (unsigned int i = 0; i < source->GetChildCount(); ++i) {
        const Transformer3D* child = source->GetChildrenByTransformer3D(static_cast<int>(i));
        if (!child || child->IsAccessory())
            continue;
        NewNodeLike(*child)->CopyAndAddWithGivenParent(child, this);
    }
}

void Transformer3D::Copy(const Transformer3D* source)
{
    if (!source)
        return;
    CopyAndAddWithGivenParent(source, source->GetParent());
}

void Transformer3D::CopyHierarchyOfTransformer3D(Transformer3D*& out)
{
    if (out)
        return;
    out = NewNodeLike(*this);
    out->SetElementType(GetElementType());
    out->SetName(GetName());
    out->SetMatrix(GetMatrix());
    out->SetSelfID(m_ID);
    out->m_bAccessory = IsAccessory();
    for (unsigned int i = 0; i < GetChildCount(); ++i)
        if (Transformer3D* child = GetChildrenByTransformer3D(static_cast<int>(i)))
            child->CopyAllTransformer3D(out);
}

void Transformer3D::CopyAllTransformer3D(Transformer3D* newParent)
{
    if (!newParent || IsAccessory())
        return;
    NewNodeLike(*this)->CopyAndAddWithGivenParent(this, newParent);
}

void Transformer3D::CopyMatrixFrom(Transformer3D* source)
{
    if (!source)
        return;
    SetMatrix(source->GetMatrix());
    const unsigned int count = std::min(source->GetChildCount(), GetChildCount());
    for (unsigned int i = 0; i < count; ++i) {
        Transformer3D* child = GetChildrenByTransformer3D(static_cast<int>(i));
        if (child)
            child->CopyMatrixFrom(source->GetChildrenByTransformer3D(static_cast<int>(i)));
    }
}

void Transformer3D::CopyOnlyRotMatrixFrom(Transformer3D* source)
{
    if (!source)
        return;
    m_Matrix.set_rot(source->GetMatrix().get_rot());
    const unsigned int count = std::min(source->GetChildCount(), GetChildCount());
    for (unsigned int i = 0; i < count; ++i) {
        Transformer3D* child = GetChildrenByTransformer3D(static_cast<int>(i));
        if (child)
            child->CopyOnlyRotMatrixFrom(source->GetChildrenByTransformer3D(static_cast<int>(i)));
    }
}

void Transformer3D::ComputeTransformMatrix(Transformer3D* a, Transformer3D* b, Transformer3D* c,
                                           Transformer3D* d, int kind)
{
    if (!a || !b || !c || !d)
        return;
    mat4 m = b->GetMatrix() * invert(a->GetMatrix()) * a->GetMatrix();
    const mat4& dm = d->GetMatrix();
    m.set_translation(vec3(dm.m[12], dm.m[13], dm.m[14]));
    c->SetMatrix(m);
    // Children are matched by position; a shorter a or b ends the walk instead of being
    // read past its end.
    const unsigned int count =
        std::min({a->GetChildCount(), b->GetChildCount(), c->GetChildCount(), d->GetChildCount()});
    for (unsigned int i = 0; i < count; ++i) {
        const int k = static_cast<int>(i);
        ComputeTransformMatrix(a->GetChildrenByTransformer3D(k), b->GetChildrenByTransformer3D(k),
                               c->GetChildrenByTransformer3D(k), d->GetChildrenByTransformer3D(k),
                               kind);
    }
}

void Transformer3D::MakeTransitionData(Transformer3D* target, std::vector<Transformer3D*>& nodes,
                                       std::vector<mat4>& matrices, bool rotationOnly)
{
    if (!target)
        return;
    mat4 m = target->GetMatrix();
    if (rotationOnly) {
        m = GetMatrix();
        m.set_rot(target->GetMatrix().get_rot());
    }
    nodes.push_back(this);
    matrices.push_back(m);
    std::cout << GetName().toLocal8Bit().constData() << " t ";
    PrintTranslation(std::cout, GetMatrix());
    std::cout << " -> ";
    PrintTranslation(std::cout, m);
    std::cout << std::endl;
    const unsigned int count = std::min(target->GetChildCount(), GetChildCount());
    for (unsigned int i = 0; i < count; ++i) {
        Transformer3D* child = GetChildrenByTransformer3D(static_cast<int>(i));
        if (child)
            child->MakeTransitionData(target->GetChildrenByTransformer3D(static_cast<int>(i)),
                                      nodes, matrices, rotationOnly);
    }
}

void Transformer3D::CompareHierarchy(Transformer3D* other, bool& same)
{
    if (!other)
        return;
    unsigned int n = 0;
    for (unsigned int i = 0; i < GetChildCount(); ++i) {
        const Transformer3D* child = GetChildrenByTransformer3D(static_cast<int>(i));
        if (!child || !child->IsAccessory())
            ++n;
    }
    if (n != other->GetChildCount()) {
        same = false;
        return;
    }
    for (unsigned int i = 0; i < n; ++i) {
        const int k = static_cast<int>(i);
        Transformer3D* mine = GetChildrenByTransformer3D(k);
        Transformer3D* theirs = other->GetChildrenByTransformer3D(k);
        if (mine && theirs)
            mine->CompareHierarchy(theirs, same);
    }
}

void Transformer3D::DeleteDescendant()
{
    std::vector<Transformer*> ownedElsewhere;
    for (Transformer* child : GetChildren()) {
        // Zipper slider roots belong to their zipper, renderer lights to the renderer.
        const ElementType type = child->GetElementType();
        if (type == ElementType::ZipperSliderRoot || type == ElementType::VRayLightRect) {
            ownedElsewhere.push_back(child);
            continue;
        }
        if (auto* child3D = dynamic_cast<Transformer3D*>(child))
            child3D->DeleteDescendant();
    }
    for (Transformer* child : ownedElsewhere)
        DetachChild(child);
    std::vector<Transformer*> doomed(GetChildren().begin(), GetChildren().end());
    DetachAllChildren();
    for (Transformer* child : doomed)
        delete child;
}

void Transformer3D::DeleteTransformer3D(Transformer3D*& node)
{
    if (!node)
        return;
    node->DeleteDescendant();
    node->Detach();
    delete node;
    node = nullptr;
}

} // namespace Tessaline
