#include "scene/Transformer3D.h"

#include "avatar/Avatar.h"
#include "avatar/AvatarRoot.h"
#include "avatar/Joint.h"
#include "avatar/JointWeight.h"
#include "avatar/SkinController.h"
#include "core/system/Assertion.h"
#include "core/geometry/Geometry2DUtility.h"
#include "core/ui/ModeTests.h"
#include "core/containers/SafeDelete.h"
#include "material/MaterialFaceType.h"
#include "mathsim/MatrixFunctions.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "pattern/Pattern.h"
#include "pattern/PatternList.h"
#include "registry/Library.h"
#include "render/MatShape.h"
#include "render/PrintOverlayMatMesh.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Tessaline {

namespace {

// The node record, in the order it is written.
constexpr const char* kGlueData = "mapGlueData";
constexpr const char* kChildren = "listChildrenTransformer3D";
constexpr const char* kElement = "mapElement";
constexpr const char* kID = "uiID";
constexpr const char* kSelfID = "uiSelfID";
constexpr const char* kMatrix = "m4Matrix";
constexpr const char* kLtoW = "m4LtoW";
constexpr const char* kAnimationPending = "bReflectAM";
constexpr const char* kAnimationUpdatePriority = "uiAMUpdatePriority";
constexpr const char* kAnimationClosestTime = "fAMClosestTime";
constexpr const char* kTransformerShapeRender = "bTransformerShapeRender";
constexpr const char* kUseUnifiedAnimationMatrix = "bUseUnifiedAnimationMatrix";
constexpr const char* kUnifiedAnimationMatrix = "m4UnifiedAnimationMatrix";
constexpr const char* kAccessory = "bAccessory";
constexpr const char* kAccessoryPart = "enAccessoryPart";
constexpr const char* kEnableExportOBJ = "bEnableExportOBJ";
constexpr const char* kMatShapes = "listMatShape";
constexpr const char* kAnimationMatrices = "listAnimationMatrix";
// Inside the list entries.
constexpr const char* kElementType = "enElementType";
constexpr const char* kAnimationMatrix = "m4AnimationMatrix";
// The older layout's controllers under each node.
constexpr const char* kControllers = "listController";

constexpr const char* kSourceFile = "../../Source/Ingredient/Transformer3D";

bool IsZipperSliderOrPullerNode(const Element& node)
{
    const ElementType type = node.GetElementType();
    return type == ElementType::ZipperSlider || type == ElementType::ZipperPuller;
}

// A list entry of a node record: the element's type, then what the element writes itself.
TSVariantMap TypedRecord(Element& element)
{
    TSVariantMap entry;
    entry.addKeyVal(kElementType, ToInt(element.GetElementType()));
    element.Save(entry);
    return entry;
}

mat4 TranslationMatrix(const vec3& t)
{
    mat4 m;
    m.set_translation(t);
    return m;
}

mat4 RotationMatrix(const vec3& axis, float radians)
{
    mat4 m;
    m.set_rot(radians, axis);
    return m;
}

// The upper-left 3x3 block of m replaced by r.
void SetRotationPart(mat4& m, const mat3& r)
{
    for (int col = 0; col < 3; ++col) {
        for (int row = 0; row < 3; ++row)
            m(row, col) = r(row, col);
    }
}

mat4 ToMat4(const mat3& r)
{
    mat4 m;
    SetRotationPart(m, r);
    return m;
}

// The 4x4 frame whose x and y axes are the 2D directions x and y, with origin (origin, 0).
mat4 EdgeFrame(const vec2& x, const vec2& y, const vec2& origin)
{
    mat4 m;
    m[0] = x.x;
    m[1] = x.y;
    m[4] = y.x;
    m[5] = y.y;
    m.set_translation(vec3(origin.x, origin.y, 0.0f));
    return m;
}

vec2 TurnedBy90Degrees(const vec2& v)
{
    vec2 n(-v.y, v.x);
    n.normalize();
    return n;
}

// The first two components of the 2D direction d turned by the linear part of m,
// normalised.
vec2 TurnDirection2D(const mat3& m, const vec2& d)
{
    const vec3 turned = m * vec3(d.x, d.y, 0.0f);
    vec2 result(turned.x, turned.y);
    result.normalize();
    return result;
}

// The unit direction of the first edge of the 2D triangle, or false when the triangle is
// not one of the mesh's.
bool FirstEdgeDirection2D(const Mesh2D& mesh, int triangle, vec2& direction)
{
    if (!mesh.IsValidTriangle2D(triangle))
        return false;
    const unsigned int* corners = mesh.GetTriangleToVertexIndex2D() + 3 * triangle;
    const vec2* positions = mesh.GetPosition2DArray();
    direction = positions[corners[1]] - positions[corners[0]];
    direction.normalize();
    return true;
}

} // namespace

Transformer3D::Transformer3D()
{
    Initialize();
}

Transformer3D::Transformer3D(const QString& name) : Transformer3D()
{
    SetName(name);
}

Transformer3D::Transformer3D(const Transformer3D& other) : Transformer(other), GlueData(other)
{
    Initialize();
    *this = other;
}

Transformer3D& Transformer3D::operator=(const Transformer3D& other)
{
    if (this == &other)
        return *this;
    Transformer::operator=(other);
    GlueData::operator=(other);
    m_bMatrixModified = other.m_bMatrixModified;
    m_LtoW = other.m_LtoW;
    m_AnimationMatrixList = other.m_AnimationMatrixList;
    m_UnifiedAnimationMatrix = other.m_UnifiedAnimationMatrix;
    m_bUseUnifiedAnimationMatrix = other.m_bUseUnifiedAnimationMatrix;
    m_bAnimationPending = other.m_bAnimationPending;
    m_AnimationUpdatePriority = other.m_AnimationUpdatePriority;
    m_AnimationClosestTime = other.m_AnimationClosestTime;
    m_bTransformerShapeRender = other.m_bTransformerShapeRender;
    m_Matrix = other.m_Matrix;
    m_bAccessory = other.m_bAccessory;
    m_AccessoryPart = other.m_AccessoryPart;
    m_bEnableExportOBJ = other.m_bEnableExportOBJ;
    CopyAttachments(other);
    return *this;
}

Transformer3D::~Transformer3D()
{
    Clear();
}

void Transformer3D::Initialize()
{
    m_bMatrixModified = true;
    m_LtoW = mat4();
    m_AnimationMatrixList.clear();
    m_UnifiedAnimationMatrix = mat4();
    m_bUseUnifiedAnimationMatrix = true;
    m_bAnimationPending = false;
    m_AnimationUpdatePriority = 0;
    m_AnimationClosestTime = 3.4028235e38f;
    m_bTransformerShapeRender = false;
    m_SceneObjectList.clear();
    m_ControllerList.clear();
    m_Matrix = mat4();
    m_bAccessory = false;
    m_AccessoryPart = static_cast<AccessoryPart>(0);
    m_bEnableExportOBJ = true;
    m_OriginalJointWeightList.clear();
}

void Transformer3D::Clear()
{
    for (JointWeight*& weights : m_OriginalJointWeightList)
        SafeDeleteArray(weights);
    m_OriginalJointWeightList.clear();
    DetachAllSceneObjects();
    DetachAllControllers();
}

void Transformer3D::Create(ElementType type, const char* name, const mat4& matrix)
{
    Element::Create(type, QString::fromUtf8(name));
    SetMatrix(matrix);
}

// Attached objects. Scene objects and controllers follow one rule: the node takes a
// reference on every item it lists and is the parent of the items attached to it; a copy
// of a node lists the original's items without being their parent.

namespace {

template <typename List, typename Item> void AttachItem(Transformer3D* node, List& list, Item* item)
{
    if (!item)
        return;
    list.push_back(item);
    item->SetParent(node);
    item->PlusRefer();
}

template <typename List, typename Item> bool DetachItem(Transformer3D* node, List& list, Item* item)
{
    const auto found = std::find(list.begin(), list.end(), item);
    if (!item || found == list.end())
        return false;
    if (item->GetParent() == node)
        item->SetParent(nullptr);
    item->MinusRefer();
    list.erase(found);
    return true;
}

template <typename List> void DetachAllItems(Transformer3D* node, List& list)
{
    for (auto* item : list) {
        if (item->GetParent() == node)
            item->SetParent(nullptr);
        item->MinusRefer();
    }
    list.clear();
}

// Lists the other node's items too, with a reference of this node's own on each.
template <typename List> void ShareAttached(List& list, const List& other)
{
    for (auto* item : other) {
        list.push_back(item);
        item->PlusRefer();
    }
}

template <typename List> auto AttachedAt(const List& list, unsigned long index)
{
    return index < list.size() ? list[index] : nullptr;
}

} // namespace

void Transformer3D::CopyAttachments(const Transformer3D& other)
{
    // The copy holds the same objects: it takes its own reference on each, so that
    // destroying either node releases only the reference it took.
    DetachAllSceneObjects();
    DetachAllControllers();
    ShareAttached(m_SceneObjectList, other.m_SceneObjectList);
    ShareAttached(m_ControllerList, other.m_ControllerList);
}

void Transformer3D::AddSceneObject(SceneObject* object)
{
    AttachItem(this, m_SceneObjectList, object);
}

void Transformer3D::AddController(Controller* controller)
{
    AttachItem(this, m_ControllerList, controller);
}

bool Transformer3D::DetachSceneObject(SceneObject* object)
{
    return DetachItem(this, m_SceneObjectList, object);
}

unsigned int Transformer3D::DetachSceneObject(ElementType type)
{
    std::vector<SceneObject*> doomed;
    for (SceneObject* object : m_SceneObjectList) {
        if (object->GetElementType() == type)
            doomed.push_back(object);
    }
    for (SceneObject* object : doomed)
        DetachSceneObject(object);
    return static_cast<unsigned int>(doomed.size());
}

void Transformer3D::DetachController(Controller* controller)
{
    DetachItem(this, m_ControllerList, controller);
}

void Transformer3D::DetachAllSceneObjects()
{
    DetachAllItems(this, m_SceneObjectList);
}

void Transformer3D::DetachAllControllers()
{
    DetachAllItems(this, m_ControllerList);
}

unsigned int Transformer3D::GetSceneObjectCount() const
{
    return static_cast<unsigned int>(m_SceneObjectList.size());
}

SceneObject* Transformer3D::GetSceneObject(unsigned int index) const
{
    return AttachedAt(m_SceneObjectList, index);
}

unsigned int Transformer3D::GetControllerCount() const
{
    return static_cast<unsigned int>(m_ControllerList.size());
}

Controller* Transformer3D::GetController(unsigned long index) const
{
    return AttachedAt(m_ControllerList, index);
}

// Matrices.

mat4 Transformer3D::GetLocalToWorldMatrix() const
{
    return m_LtoW;
}

mat4 Transformer3D::GetParentLtoW() const
{
    if (const auto* parent = dynamic_cast<const Transformer3D*>(GetParent()))
        return parent->m_LtoW;
    return mat4();
}

void Transformer3D::SetMatrix(const mat4& matrix)
{
    if (std::equal(matrix.m, matrix.m + 16, m_Matrix.m)) {
        m_bMatrixModified = false;
        return;
    }
    m_Matrix = matrix;
    m_bMatrixModified = true;
}

void Transformer3D::ComputeLtoW()
{
    ComputeLtoW(GetParentLtoW());
}

void Transformer3D::ComputeLtoW(const mat4& parentLtoW)
{
    m_LtoW = parentLtoW * m_Matrix;
    for (Transformer* child : GetChildren()) {
        if (auto* child3D = dynamic_cast<Transformer3D*>(child))
            child3D->ComputeLtoW(m_LtoW);
        else
            child->ComputeLtoW();
    }
}

void Transformer3D::ComputeLtoWAsRoot()
{
    m_LtoW = mat4();
    for (Transformer* child : GetChildren()) {
        if (auto* child3D = dynamic_cast<Transformer3D*>(child))
            child3D->ComputeLtoW(m_LtoW);
        else
            child->ComputeLtoW();
    }
}

void Transformer3D::ComputeLtoWAscentOrder()
{
    auto* parent = dynamic_cast<Transformer3D*>(GetParent());
    if (!parent) {
        m_LtoW = m_Matrix;
        return;
    }
    parent->ComputeLtoWAscentOrder();
    m_LtoW = parent->m_LtoW * m_Matrix;
}

vec3 Transformer3D::GetTranslationInLocal() const
{
    return vec3(m_Matrix[12], m_Matrix[13], m_Matrix[14]);
}

void Transformer3D::SetTranslationInLocal(const vec3& translation)
{
    mat4 matrix = m_Matrix;
    matrix.set_translation(translation);
    SetMatrix(matrix);
}

vec3 Transformer3D::GetTranslationInWorld() const
{
    return vec3(m_LtoW[12], m_LtoW[13], m_LtoW[14]);
}

vec3 Transformer3D::GetTFCenter()
{
    return GetTranslationInWorld();
}

vec3 Transformer3D::GetMeshCenter()
{
    vec3 sum(0.0f, 0.0f, 0.0f);
    unsigned int count = 0;
    for (SceneObject* object : m_SceneObjectList) {
        if (!dynamic_cast<MatShape*>(object))
            continue;
        sum = sum + object->GetTFCenter();
        ++count;
    }
    return count == 0 ? sum : sum / static_cast<float>(count);
}

vec3 Transformer3D::GetAxisInWorld(unsigned int axis)
{
    if (axis > 3)
        return vec3(0.0f, 0.0f, 0.0f);
    const vec4 column = m_LtoW.col(static_cast<int>(axis));
    vec3 result(column.x, column.y, column.z);
    result.normalize();
    return result;
}

vec3 Transformer3D::GetDirectionInWorld(const vec3& direction)
{
    vec3 result = mult_dir(GetPureRotationMat4FromTransformMat4(m_LtoW), direction);
    result.normalize();
    return result;
}

// The modification flag.

bool Transformer3D::IsMatrixModifiedAscent()
{
    if (m_bMatrixModified)
        return true;
    auto* parent = dynamic_cast<Transformer3D*>(GetParent());
    return parent && parent->IsMatrixModifiedAscent();
}

bool Transformer3D::IsMatrixModifiedDescendant()
{
    return m_bMatrixModified || Transformer::IsMatrixModifiedDescendant();
}

bool Transformer3D::IsMatrixModifiedTree()
{
    return IsMatrixModifiedAscent() || IsMatrixModifiedDescendant();
}

void Transformer3D::ResetMatrixModificationAscent()
{
    m_bMatrixModified = false;
    Transformer::ResetMatrixModificationAscent();
}

void Transformer3D::ResetMatrixModificationDescendant()
{
    m_bMatrixModified = false;
    Transformer::ResetMatrixModificationDescendant();
}

void Transformer3D::ResetMatrixModificationTree()
{
    ResetMatrixModificationAscent();
    ResetMatrixModificationDescendant();
}

// World-space moves.

void Transformer3D::SetWorldMatrix(const mat4& world)
{
    SetMatrix(invert(GetParentLtoW()) * world);
    ComputeLtoW();
}

bool Transformer3D::HandToInverseKinematics(const vec3& offset, const mat4& rotation, int editType)
{
    if (GetElementType() != ElementType::Joint)
        return false;
    Avatar* avatar = Library::GetInstance()->GetAvatar();
    if (!avatar || avatar->GetSolver() != JOINT_TRANSFORM_SOLVER_IK)
        return false;
    AvatarRoot* root = avatar->GetAvatarRoot(this);
    if (!root || !root->IsIKControl(this))
        return false;
    root->ComputeHumanIK(this, offset, rotation, static_cast<HIK_EDIT_TYPE>(editType));
    return true;
}

namespace {

// The world-to-local matrix of the pattern triangle a glued node sits on.
mat4 GluedTriangleWtoL(Transformer3D& node)
{
    return node.GetGluedPattern()->GetTriangleWtoL(
        static_cast<unsigned int>(node.GetGluedPatternTriangleIndex()),
        node.GetGluedPatternTriangleABC());
}

} // namespace

void Transformer3D::RebindGlueAfterMove()
{
    if (!IsGlued())
        return;
    SetLocalMatrixOnGluedPatternTriangle(GluedTriangleWtoL(*this) * m_LtoW);
}

void Transformer3D::TransformInWorld(const mat4& transform)
{
    SetWorldMatrix(transform * m_LtoW);
}

void Transformer3D::TranslateInWorld(const vec3& offset, bool)
{
    if (HandToInverseKinematics(offset, mat4(), HIK_EDIT_TRANSLATION))
        return;
    if (IsZipperSliderOrPullerNode(*this)) {
        // A slider or puller is moved only by its zipper, which the pattern editor holds.
        // The registry holds no pattern editor yet, so no zipper takes the move and the
        // node stays where it is.
        return;
    }
    mat4 world = m_LtoW;
    world[12] += offset.x;
    world[13] += offset.y;
    world[14] += offset.z;
    SetWorldMatrix(world);
    RebindGlueAfterMove();
}

void Transformer3D::Rotate(const vec3& axis, float radians, const vec3& pivot, bool)
{
    const mat4 rotation = RotationMatrix(axis, radians);
    if (HandToInverseKinematics(vec3(0.0f, 0.0f, 0.0f), rotation, HIK_EDIT_ROTATION))
        return;
    if (IsZipperSliderOrPullerNode(*this)) {
        // As in TranslateInWorld: a slider or puller needs its zipper, and none can be found
        // yet; turning one without a zipper is a program error.
        tsAssert(false, kSourceFile, 2270);
        return;
    }
    SetWorldMatrix(TranslationMatrix(pivot) * rotation * TranslationMatrix(-pivot) * m_LtoW);
    RebindGlueAfterMove();
}

void Transformer3D::Translate(vec3 offset, const mat4& frame)
{
    const vec3 world = mult_dir(frame, offset);
    const vec3 local = mult_dir(invert_rot_trans(GetParentLtoW()), world);
    mat4 matrix = m_Matrix;
    matrix[12] += local.x;
    matrix[13] += local.y;
    matrix[14] += local.z;
    SetMatrix(matrix);
}

void Transformer3D::Rotate(vec3 axis, float radians, const mat4& frame)
{
    const vec3 world = mult_dir(frame, axis);
    const vec3 local = mult_dir(invert_rot_trans(GetParentLtoW()), world);
    mat3 rotation;
    rotation.set_rot(radians, local);
    mat4 matrix = m_Matrix;
    SetRotationPart(matrix, rotation * matrix.rotationPart());
    SetMatrix(matrix);
}

namespace {

// The scaling of a scale kind: 0, 1 and 2 scale along one axis (x, y, z); any other kind
// scales x and y by scale and z by otherZ.
mat4 ScalingOfKind(float scale, unsigned int kind, float otherZ)
{
    mat4 scaling;
    switch (kind) {
    case 0:
        scaling[0] = scale;
        break;
    case 1:
        scaling[5] = scale;
        break;
    case 2:
        scaling[10] = scale;
        break;
    default:
        scaling.set_scale(vec3(scale, scale, otherZ));
        break;
    }
    return scaling;
}

} // namespace

void Transformer3D::ScaleInWorld(float scale, int kind)
{
    SetWorldMatrix(ScalingOfKind(scale, static_cast<unsigned int>(kind), scale) * m_LtoW);
}

void Transformer3D::ScaleInWorld(float scale, const mat3& axes, unsigned int kind)
{
    const mat4 scaling = ScalingOfKind(scale, kind, 1.0f);
    // B turns the node's own rotation into the given axes; the scaling acts along them.
    mat4 worldRotation;
    worldRotation.set_rot(m_LtoW.get_rot());
    const mat4 toAxes = ToMat4(axes) * invert_rot_trans(worldRotation);
    SetWorldMatrix(m_LtoW * toAxes * scaling * invert(toAxes));
}

// Directions to angles. y turns about the vertical axis towards the direction, x lifts to
// it; the z angle comes from the up vectors.

vec3 Transformer3D::ConvertDirectionToAngleOfRadian(const vec3& d, const vec3& up1, const vec3& up2)
{
    const float pi = 3.14159265358979f;
    float y = std::atan2(-d.x, -d.z);
    float x = std::asin(d.y);
    if (d.z > 0.0f) {
        if (y > 0.0f)
            y -= pi;
        else if (y < 0.0f)
            y += pi;
        if (std::fabs(y) < 1.570796f) {
            if (x > 0.0f)
                x = pi - x;
            else if (x < 0.0f)
                x = -pi - x;
        }
    }
    if (d.z * up1.y > 0.0f)
        return vec3(-x, -y, pi);
    return vec3(x, y, -(std::atan2(up1.y, up2.y) - 1.5707964f));
}

vec3 Transformer3D::ConvertDirectionToAngleOfRadian(const vec3& d, const vec3& up1)
{
    const vec3 angles = ConvertDirectionToAngleOfRadian(d, up1, vec3(0.0f, 1.0f, 0.0f));
    if (d.z * up1.y > 0.0f)
        return angles;
    return vec3(angles.x, angles.y, 0.0f);
}

vec3 Transformer3D::ConvertDirectionToAngleOfRadianOver90Degree(const vec3& d, const vec3& up1,
                                                                const vec3& up2)
{
    return vec3(std::asin(d.y), std::atan2(-d.x, -d.z), -(std::atan2(up1.y, up2.y) - 1.5707964f));
}

// Node properties.

void Transformer3D::SetAccessoryFlag(bool accessory)
{
    m_bAccessory = accessory;
    for (Transformer* child : GetChildren()) {
        if (auto* child3D = dynamic_cast<Transformer3D*>(child))
            child3D->SetAccessoryFlag(accessory);
    }
}

void Transformer3D::SetEnableExportOBJ(bool enable)
{
    m_bEnableExportOBJ = enable;
}

bool Transformer3D::IsZipperSliderOrPuller() const
{
    const ElementType type = GetElementType();
    return type == ElementType::ZipperSliderRoot || type == ElementType::ZipperSlider ||
           type == ElementType::ZipperPuller;
}

Transformer3D* Transformer3D::GetRootTransformer3D()
{
    if (!IsZipperSliderOrPullerNode(*this))
        return this;
    Transformer3D* node = this;
    for (int step = 0; step < 2; ++step) {
        node = dynamic_cast<Transformer3D*>(node->GetParent());
        if (!node)
            return nullptr;
        if (node->GetElementType() == ElementType::ZipperSliderRoot)
            return node;
    }
    return nullptr;
}

// Selection and look-up.

Element* Transformer3D::GetElement(int id)
{
    if (static_cast<int>(m_ID) == id)
        return this;
    for (SceneObject* object : m_SceneObjectList) {
        if (Element* found = object->GetElement(id))
            return found;
    }
    for (Controller* controller : m_ControllerList) {
        if (static_cast<int>(controller->m_ID) == id)
            return controller;
    }
    return GetElementInChildren(id);
}

void Transformer3D::UnselectRecursive()
{
    Unselect();
    for (SceneObject* object : m_SceneObjectList)
        object->Unselect();
    for (Controller* controller : m_ControllerList)
        controller->Unselect();
    for (Transformer* child : GetChildren())
        child->UnselectRecursive();
}

void Transformer3D::GetRealSelectedElementList(std::vector<Element*>& list)
{
    if (IsSelected())
        list.push_back(this);
    for (SceneObject* object : m_SceneObjectList)
        object->GetRealSelectedElementList(list);
    for (Controller* controller : m_ControllerList)
        controller->GetRealSelectedElementList(list);
    for (Transformer* child : GetChildren())
        child->GetRealSelectedElementList(list);
}

// Rendering. Each node pushes its own absolute world matrix, so children do not depend on
// the parent's push.

void Transformer3D::Render(TransparentObjectRenderMode mode, zaz::glShader* shader)
{
    if (!IsVisible())
        return;
    if (m_bAccessory) {
        const MODE_3D mode3D = Library::GetInstance()->GetMainMode3D();
        if (IsMeasureMode(mode3D) || IsAvatarTapeMode(mode3D))
            return;
    }
    for (Transformer* child : GetChildren())
        child->Render(mode, shader);
    glPushMatrix();
    glMultMatrixf(m_LtoW.data());
    RenderShape(mode, shader, false);
    glPopMatrix();
}

void Transformer3D::RenderAdditional(bool flag, Camera* camera, bool flag2)
{
    if (!IsVisible())
        return;
    for (Transformer* child : GetChildren())
        child->RenderAdditional(flag, camera, flag2);
    glPushMatrix();
    glMultMatrixf(m_LtoW.data());
    for (SceneObject* object : m_SceneObjectList)
        object->RenderAdditional(flag, camera, flag2);
    for (Controller* controller : m_ControllerList)
        controller->RenderAdditional(flag, camera, flag2);
    glPopMatrix();
}

void Transformer3D::RenderGeometryOnly(bool flag, bool flag2)
{
    if (!IsVisible())
        return;
    for (Transformer* child : GetChildren())
        child->RenderGeometryOnly(flag, flag2);
    glPushMatrix();
    glMultMatrixf(m_LtoW.data());
    RenderShape(RENDER_ALL_OBJECTS, nullptr, true);
    glPopMatrix();
}

void Transformer3D::RenderShape(SceneObject::TransparentObjectRenderMode mode,
                                zaz::glShader* shader, bool geometryOnly)
{
    for (SceneObject* object : m_SceneObjectList) {
        if (!geometryOnly) {
            object->Render(mode, shader);
            continue;
        }
        if (dynamic_cast<MatShape*>(object) &&
            dynamic_cast<PrintOverlayMatMesh*>(object->GetMatMesh(MATERIAL_FACE_FRONT)))
            continue;
        object->RenderGeometryOnly(false, true);
    }
}

// Glue.

Pattern* Transformer3D::GetGluedPattern()
{
    return GlueData::GetGluedPattern();
}

bool Transformer3D::IsGlued()
{
    return GlueData::IsGlued();
}

bool Transformer3D::IsGlueToOtherPatternPossible()
{
    return GlueData::IsGlueToOtherPatternPossible();
}

void Transformer3D::SetGlueToOtherPatternPossible(bool possible)
{
    GlueData::SetGlueToOtherPatternPossible(possible);
}

Element* Transformer3D::SetGlued(Pattern* pattern, unsigned int triangle, const vec3& abc,
                                 GlueData& previous)
{
    previous.Set(*this);
    if (!pattern) {
        SetGluedPatternID(0);
        return this;
    }
    SetGluedPatternID(pattern->m_ID);
    Pattern* glued = GetGluedPattern();
    // Only a pattern of the current garment can hold a glued object.
    tsAssert(glued != nullptr, kSourceFile, 1889);
    if (!glued)
        return this;
    SetGluedPatternTriangleIndex(static_cast<int>(triangle));
    SetGluedPatternTriangleABC(abc);
    SetLocalMatrixOnGluedPatternTriangle(glued->GetTriangleWtoL(triangle, abc) * m_LtoW);
    SetLocalPositionOnGluedPattern(glued->GetWtoL() * glued->GetPosition2D(triangle, abc));
    vec2 edge;
    if (FirstEdgeDirection2D(*glued, static_cast<int>(triangle), edge))
        SetLocalAxisXOnGluedPattern(TurnDirection2D(glued->GetPureWtoLRotationMatrix(), edge));
    return this;
}

void Transformer3D::TransformToGluedPattern()
{
    if (!IsGlued())
        return;
    SetWorldMatrix(invert_rot_trans(GluedTriangleWtoL(*this)) *
                   GetLocalMatrixOnGluedPatternTriangle());
}

void Transformer3D::UpdateGluedPatternData()
{
    Pattern* pattern = GetGluedPattern();
    if (!pattern)
        return;
    // The glue point in window coordinates finds the new triangle under it.
    const vec2 gluePoint = pattern->GetLtoW() * GetLocalPositionOnGluedPattern();
    int triangle = GetGluedPatternTriangleIndex();
    vec3 abc = GetGluedPatternTriangleABC();
    pattern->GetTriangleAndABC(gluePoint, triangle, abc);
    SetGluedPatternTriangleIndex(triangle);
    SetGluedPatternTriangleABC(abc);
    vec2 edge;
    if (triangle < 0 || !FirstEdgeDirection2D(*pattern, triangle, edge))
        return;

    // The old and the new triangle's first edges as 2D frames about the glue point: the
    // placement on the triangle turns by the angle between them, so the object keeps its
    // orientation relative to the cloth.
    const vec2 origin = pattern->GetPosition2D(static_cast<unsigned int>(triangle), abc);
    const mat4 newFrame = EdgeFrame(edge, TurnedBy90Degrees(edge), origin);
    const vec2 oldEdge =
        TurnDirection2D(pattern->GetPureLtoWRotationMatrix(), GetLocalAxisXOnGluedPattern());
    const mat4 oldFrame = EdgeFrame(oldEdge, TurnedBy90Degrees(oldEdge), gluePoint);
    SetLocalMatrixOnGluedPatternTriangle(invert_rot_trans(newFrame) * oldFrame *
                                         GetLocalMatrixOnGluedPatternTriangle());
    SetLocalAxisXOnGluedPattern(TurnDirection2D(pattern->GetPureWtoLRotationMatrix(), edge));
    TransformToGluedPattern();
}

void Transformer3D::UpdateLocalPositionOnGluedPattern()
{
    Pattern* pattern = GetGluedPattern();
    const int triangle = GetGluedPatternTriangleIndex();
    if (!pattern || !pattern->IsValidTriangle2D(triangle))
        return;
    SetLocalPositionOnGluedPattern(
        pattern->GetWtoL() *
        pattern->GetPosition2D(static_cast<unsigned int>(triangle), GetGluedPatternTriangleABC()));
}

// The record of the subtree.

void Transformer3D::Save(TSVariantMap& map)
{
    TSVariantMap glue;
    GlueData::Save(glue);
    map.addKeyVal(kGlueData, std::move(glue));

    TSVariantList children;
    for (Transformer* child : GetChildren())
        children.appendVal(TypedRecord(*child));
    map.addKeyVal(kChildren, std::move(children));

    TSVariantMap element;
    Element::Save(element);
    map.addKeyVal(kElement, std::move(element));
    map.addKeyVal(kID, static_cast<uint32_t>(m_ID));
    map.addKeyVal(kSelfID, static_cast<uint32_t>(GetSelfID()));
    map.addKeyVal(kMatrix, m_Matrix);
    map.addKeyVal(kLtoW, m_LtoW);
    map.addKeyVal(kAnimationPending, m_bAnimationPending);
    map.addKeyVal(kAnimationUpdatePriority, static_cast<uint32_t>(m_AnimationUpdatePriority));
    map.addKeyVal(kAnimationClosestTime, m_AnimationClosestTime);
    map.addKeyVal(kTransformerShapeRender, m_bTransformerShapeRender);
    map.addKeyVal(kUseUnifiedAnimationMatrix, m_bUseUnifiedAnimationMatrix);
    map.addKeyVal(kUnifiedAnimationMatrix, m_UnifiedAnimationMatrix);
    map.addKeyVal(kAccessory, m_bAccessory);
    map.addKeyVal(kAccessoryPart, m_AccessoryPart);
    map.addKeyVal(kEnableExportOBJ, m_bEnableExportOBJ);

    TSVariantList shapes;
    for (SceneObject* object : m_SceneObjectList) {
        // A material shape without geometry has nothing to show and is left out.
        auto* matShape = dynamic_cast<MatShape*>(object);
        if (matShape && !matShape->GetShape())
            continue;
        shapes.appendVal(TypedRecord(*object));
    }
    map.addKeyVal(kMatShapes, std::move(shapes));

    TSVariantList animation;
    for (const mat4& matrix : m_AnimationMatrixList) {
        TSVariantMap entry;
        entry.addKeyVal(kAnimationMatrix, matrix);
        animation.appendVal(std::move(entry));
    }
    map.addKeyVal(kAnimationMatrices, std::move(animation));
}

void Transformer3D::Load(const TSVariantMap& map, unsigned int version,
                         std::map<unsigned int, SkinController*>& skinControllers,
                         std::map<unsigned int, Transformer3D*>& nodesBySavedId,
                         std::map<unsigned int, Shape*>& shapesBySavedId,
                         const PatternList& patterns, unsigned int patternOffset,
                         const QString& path)
{
    TSVariantMap glue;
    if (map.toMap(kGlueData, glue))
        GlueData::Load(glue, patterns, patternOffset);
    LoadChildren(map, version, skinControllers, nodesBySavedId, shapesBySavedId, patterns,
                 patternOffset, path);
    TSVariantMap element;
    if (map.toMap(kElement, element))
        Element::Load(element, version);
    uint32_t savedID = 0;
    if (map.toUInt(kID, savedID))
        nodesBySavedId.emplace(savedID, this);
    LoadNodeFields(map);
    LoadMatShapes(map, version, shapesBySavedId, path);

    TSVariantList animation;
    map.toList(kAnimationMatrices, animation);
    for (std::size_t i = 0; i < animation.size(); ++i) {
        TSVariantMap entry;
        if (!animation[i].toMap(entry))
            continue;
        // A record without its matrix gives the identity.
        mat4 matrix;
        entry.toMat4(kAnimationMatrix, matrix);
        m_AnimationMatrixList.push_back(matrix);
    }
}

void Transformer3D::LoadChildren(const TSVariantMap& map, unsigned int version,
                                 std::map<unsigned int, SkinController*>& skinControllers,
                                 std::map<unsigned int, Transformer3D*>& nodesBySavedId,
                                 std::map<unsigned int, Shape*>& shapesBySavedId,
                                 const PatternList& patterns, unsigned int patternOffset,
                                 const QString& path)
{
    TSVariantList children;
    map.toList(kChildren, children);
    for (std::size_t i = 0; i < children.size(); ++i) {
        TSVariantMap childMap;
        if (!children[i].toMap(childMap))
            continue;
        int32_t type = 0;
        childMap.toInt(kElementType, type);
        Transformer3D* child =
            ElementTypeFromInt(type) == ElementType::Joint ? new Joint : new Transformer3D;
        // Attached before it is read: attaching recomputes the child's cached world
        // matrices, which would otherwise replace the ones its record holds.
        AddChild(child);
        child->Load(childMap, version, skinControllers, nodesBySavedId, shapesBySavedId, patterns,
                    patternOffset, path);
    }
}

void Transformer3D::LoadNodeFields(const TSVariantMap& map)
{
    uint32_t selfID = GetSelfID();
    if (map.toUInt(kSelfID, selfID))
        SetSelfID(selfID);
    // Matrices are taken as stored: the modified flag is the loader's business.
    map.toMat4(kMatrix, m_Matrix);
    map.toMat4(kLtoW, m_LtoW);
    map.toBool(kAnimationPending, m_bAnimationPending);
    uint32_t priority = m_AnimationUpdatePriority;
    if (map.toUInt(kAnimationUpdatePriority, priority))
        m_AnimationUpdatePriority = priority;
    map.toFloat(kAnimationClosestTime, m_AnimationClosestTime);
    map.toBool(kTransformerShapeRender, m_bTransformerShapeRender);
    map.toBool(kUseUnifiedAnimationMatrix, m_bUseUnifiedAnimationMatrix);
    map.toMat4(kUnifiedAnimationMatrix, m_UnifiedAnimationMatrix);
    map.toBool(kAccessory, m_bAccessory);
    map.toEnum(kAccessoryPart, m_AccessoryPart);
    map.toBool(kEnableExportOBJ, m_bEnableExportOBJ);
}

void Transformer3D::LoadMatShapes(const TSVariantMap& map, unsigned int version,
                                  std::map<unsigned int, Shape*>& shapesBySavedId,
                                  const QString& path)
{
    TSVariantList shapes;
    map.toList(kMatShapes, shapes);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        TSVariantMap entry;
        int32_t type = 0;
        if (!shapes[i].toMap(entry) || !entry.toInt(kElementType, type) ||
            ElementTypeFromInt(type) != ElementType::MatShape)
            continue;
        auto* matShape = new MatShape;
        matShape->Load(entry, version, shapesBySavedId, path);
        AddSceneObject(matShape);
        // The registry owns the material shapes of the scene.
        Library::GetInstance()->GetMatShapeList().push_back(matShape);
    }
}

void Transformer3D::Load(const TSVariantMap& map, const PatternList& patterns,
                         unsigned int patternOffset, const QString& path)
{
    std::map<unsigned int, SkinController*> skinControllers;
    std::map<unsigned int, Transformer3D*> nodesBySavedId;
    std::map<unsigned int, Shape*> shapesBySavedId;
    Load(map, 0, skinControllers, nodesBySavedId, shapesBySavedId, patterns, patternOffset, path);
}

void Transformer3D::SavePose(TSVariantMap& map)
{
    TSVariantList children;
    for (Transformer* child : GetChildren()) {
        auto* child3D = dynamic_cast<Transformer3D*>(child);
        if (!child3D || child3D->IsAccessory())
            continue;
        TSVariantMap childMap;
        child3D->SavePose(childMap);
        children.appendVal(std::move(childMap));
    }
    map.addKeyVal(kChildren, std::move(children));
    TSVariantMap element;
    Element::Save(element);
    map.addKeyVal(kElement, std::move(element));
    map.addKeyVal(kID, static_cast<uint32_t>(m_ID));
    map.addKeyVal(kMatrix, m_Matrix);
}

void Transformer3D::LoadPose(TSVariantMap& map)
{
    TSVariantList children;
    map.toList(kChildren, children);
    for (std::size_t i = 0; i < children.size(); ++i) {
        TSVariantMap childMap;
        if (!children[i].toMap(childMap))
            continue;
        auto* child = new Transformer3D;
        child->LoadPose(childMap);
        AddChild(child);
    }
    TSVariantMap element;
    if (map.toMap(kElement, element))
        Element::Load(element, 0);
    // The new nodes keep their own identities and remember the saved ones.
    uint32_t savedID = GetSelfID();
    if (map.toUInt(kID, savedID))
        SetSelfID(savedID);
    map.toMat4(kMatrix, m_Matrix);
}

void Transformer3D::LoadSkinControllerBetween2_5_61and2_5_67(
    const TSVariantMap& map, unsigned int version,
    std::map<unsigned int, SkinController*>& skinControllers,
    std::map<unsigned int, Transformer3D*>& nodesBySavedId,
    std::map<unsigned int, Shape*>& shapesBySavedId)
{
    // Child records lead to the nodes loaded from them; an identity that no loaded node
    // carries is not followed.
    TSVariantList children;
    map.toList(kChildren, children);
    for (std::size_t i = 0; i < children.size(); ++i) {
        TSVariantMap childMap;
        uint32_t savedID = 0;
        if (!children[i].toMap(childMap) || !childMap.toUInt(kID, savedID))
            continue;
        const auto found = nodesBySavedId.find(savedID);
        if (found == nodesBySavedId.end() || !found->second)
            continue;
        found->second->LoadSkinControllerBetween2_5_61and2_5_67(childMap, version, skinControllers,
                                                                nodesBySavedId, shapesBySavedId);
    }

    TSVariantList controllers;
    map.toList(kControllers, controllers);
    for (std::size_t i = 0; i < controllers.size(); ++i) {
        TSVariantMap entry;
        int32_t type = 0;
        if (!controllers[i].toMap(entry) || !entry.toInt(kElementType, type) ||
            ElementTypeFromInt(type) != ElementType::SkinController)
            continue;
        auto* controller = new SkinController;
        controller->LoadSkinControllerBetween2_5_61and2_5_67(entry, version, skinControllers,
                                                             nodesBySavedId, shapesBySavedId);
        AddController(controller);
        Library::GetInstance()->AddController(controller);
    }
}

} // namespace Tessaline
