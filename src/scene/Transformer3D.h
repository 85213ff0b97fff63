#pragma once
// The node of the 3D scene tree: avatars and their joints, cameras, lights, zipper
// sliders, scene props and plain grouping nodes. It adds to the tree node a 4x4 local
// matrix with a cached local-to-world matrix, a flag telling whether the local matrix
// changed since the last reset, the scene objects (shapes) and controllers attached to it,
// the accessory marking of avatar accessories, the world-space moves of the 3D tools, the
// glue to a pattern triangle (GlueData) and the record of the whole subtree.
//
// Matrices act on column vectors and A * B applies B first; storage is column-major with
// the translation in elements 12 to 14. Rotations are in radians, counter-clockwise about
// a unit axis. Lengths are millimetres.
//
// The cached world matrix satisfies LtoW = LtoW(parent) * local when the parent is a 3D
// node, LtoW = local otherwise. It is not refreshed automatically: ComputeLtoW refreshes
// the subtree, the world-space moves call it, and AddChild calls it on a new child. After
// SetMatrix alone the cached matrices of the node and its subtree are stale.
//
// Nothing attached is owned: children, scene objects and controllers outlive the node.

#include "mathsim/mat3.h"
#include "mathsim/mat4.h"
#include "mathsim/vec3.h"
#include "avatar/AccessoryPart.h"
#include "scene/ControllerLibrary.h"
#include "scene/GlueData.h"
#include "scene/SceneObjectVector.h"
#include "scene/Transformer.h"

#include <QtCore/QString>

#include <map>
#include <vector>

class TSVariantMap;

namespace Tessaline {

class AvatarRoot;
class JointWeight;
class MatShape;
class PatternList;
class Shape;
class SkinController;
class UnReMultipleOperations;

class Transformer3D : public Transformer, public GlueData {
  public:
    Transformer3D();
    explicit Transformer3D(const QString& name);
    // Memberwise: matrices, flags, glue record and the lists of attached objects (each
    // attached object counts the copy as one more holder). No object is duplicated.
    Transformer3D(const Transformer3D& other);
    Transformer3D& operator=(const Transformer3D& other);
    ~Transformer3D() override;

    // Identity matrices, the modified flag set, nothing attached, not an accessory.
    void Initialize();
    // Deletes the original joint weights and detaches every scene object and controller.
    void Clear();
    // Sets element type and name, then the local matrix.
    void Create(ElementType type, const char* name, const mat4& matrix);

    // Reads a node record into this node and creates its descendants (see the .cpp).
    // skinControllers, nodesBySavedId and shapesBySavedId lead from saved identities to the
    // new objects for the rest of the load; patterns and patternOffset serve the glue
    // record; path is handed to the material shapes.
    virtual void Load(const TSVariantMap& map, unsigned int version,
                      std::map<unsigned int, SkinController*>& skinControllers,
                      std::map<unsigned int, Transformer3D*>& nodesBySavedId,
                      std::map<unsigned int, Shape*>& shapesBySavedId, const PatternList& patterns,
                      unsigned int patternOffset, const QString& path);
    virtual void SetEnableExportOBJ(bool enable);
    virtual void SetGlueToOtherPatternPossible(bool possible);
    // Stores the matrix and sets the modified flag, unless all sixteen elements equal the
    // current ones exactly: then the matrix is kept and the flag cleared. The cached world
    // matrix is not touched.
    virtual void SetMatrix(const mat4& matrix);
    // Draws the attached scene objects; geometryOnly leaves print overlays out.
    virtual void RenderShape(SceneObject::TransparentObjectRenderMode mode, zaz::glShader* shader,
                             bool geometryOnly);
    // Turns the rotation part of the local matrix by radians about axis, given in the axes
    // of frame; the translation stays. The world matrix is not recomputed.
    virtual void Rotate(vec3 axis, float radians, const mat4& frame);

    // Element and tree operations given their 3D meaning.
    Element* GetElement(int id) override;
    void GetRealSelectedElementList(std::vector<Element*>& list) override;
    void UnselectRecursive() override;
    bool IsMatrixModifiedAscent() override;
    bool IsMatrixModifiedDescendant() override;
    void ResetMatrixModificationAscent() override;
    void ResetMatrixModificationDescendant() override;
    void ComputeLtoW() override;
    bool DetachSceneObject(SceneObject* object) override;
    void DetachController(Controller* controller) override;

    void Render(TransparentObjectRenderMode mode, zaz::glShader* shader) override;
    void RenderAdditional(bool flag, Camera* camera, bool flag2) override;
    void RenderGeometryOnly(bool flag, bool flag2) override;

    // World-space moves (see the .cpp for joints under inverse kinematics and zipper
    // nodes). Each stores the new local matrix through SetMatrix and refreshes the cached
    // world matrices of the subtree.
    void TransformInWorld(const mat4& transform) override;
    void TranslateInWorld(const vec3& offset, bool flag) override;
    void Rotate(const vec3& axis, float radians, const vec3& pivot, bool flag) override;
    // Scales about the world origin along the world axis kind (0 x, 1 y, 2 z; uniformly
    // for any other kind).
    void ScaleInWorld(float scale, int kind);
    // Scales along the given axes (0, 1, 2 the first, second, third; the first two for any
    // other kind).
    void ScaleInWorld(float scale, const mat3& axes, unsigned int kind) override;
    // Adds offset, given in the axes of frame, to the local translation. The world matrix
    // is not recomputed.
    void Translate(vec3 offset, const mat4& frame);

    vec3 GetTFCenter() override;
    // The mean centre of the attached material shapes; zero when none is attached.
    vec3 GetMeshCenter() override;
    // Column axis of the world matrix, normalised.
    vec3 GetAxisInWorld(unsigned int axis) override;
    // direction turned by the world rotation, normalised.
    vec3 GetDirectionInWorld(const vec3& direction) override;
    mat4 GetLocalToWorldMatrix() const override;

    // Glue to a pattern triangle.
    Pattern* GetGluedPattern() override;
    bool IsGlued() override;
    bool IsGlueToOtherPatternPossible() override;
    // Glues the node to the barycentric point abc of triangle of pattern, keeping its world
    // placement; previous receives the record as it was. A null pattern unglues. pattern
    // must belong to the current garment. Returns this node.
    Element* SetGlued(Pattern* pattern, unsigned int triangle, const vec3& abc,
                      GlueData& previous) override;
    // Places the node on its triangle's current 3D frame; nothing unless glued.
    void TransformToGluedPattern();
    // Re-binds the node after its pattern was remeshed: the glue point finds its new
    // triangle, the placement relative to the cloth is kept. A glue point outside every
    // new triangle leaves the node unglued where it is.
    void UpdateGluedPatternData();
    // Recomputes the glue point in pattern coordinates after the 2D mesh moved.
    void UpdateLocalPositionOnGluedPattern();
    void SetGlueData(const GlueData& data) { GlueData::Set(data); }
    GlueData GetGlueData() const { return GlueData(*this); }

    // The record of this node and its subtree.
    void Save(TSVariantMap& map) override;
    // Load with version 0 and maps kept for this call only.
    void Load(const TSVariantMap& map, const PatternList& patterns, unsigned int patternOffset,
              const QString& path);
    // The pose record: names, identities and local matrices of the non-accessory subtree.
    void SavePose(TSVariantMap& map);
    // Builds the pose subtree with plain 3D nodes, each keeping its saved identity as its
    // self identity.
    void LoadPose(TSVariantMap& map);
    // Reads the skin controllers of the layout written by versions 2.5.61 to 2.5.67, after
    // the hierarchy itself was loaded.
    void LoadSkinControllerBetween2_5_61and2_5_67(
        const TSVariantMap& map, unsigned int version,
        std::map<unsigned int, SkinController*>& skinControllers,
        std::map<unsigned int, Transformer3D*>& nodesBySavedId,
        std::map<unsigned int, Shape*>& shapesBySavedId);

    // Attached scene objects and controllers: each attached object's parent is this node
    // and it counts the attachment as a holder. Null is ignored.
    void AddSceneObject(SceneObject* object);
    void AddController(Controller* controller);
    // Detaches every attached scene object of the element type; returns how many.
    unsigned int DetachSceneObject(ElementType type);
    void DetachAllSceneObjects();
    void DetachAllControllers();
    unsigned int GetSceneObjectCount() const;
    // Null for an index out of range.
    SceneObject* GetSceneObject(unsigned int index) const;
    unsigned int GetControllerCount() const;
    Controller* GetController(unsigned long index) const;

    // Matrices.
    const mat4& GetMatrix() const { return m_Matrix; }
    // The parent's cached world matrix when the parent is a 3D node, else the identity.
    mat4 GetParentLtoW() const;
    // Refreshes the cached world matrix for the given parent world matrix, then the
    // subtree's.
    void ComputeLtoW(const mat4& parentLtoW);
    // The identity as this node's world matrix (its local matrix is ignored), then the
    // subtree's.
    void ComputeLtoWAsRoot();
    // Refreshes the chain from the root down to this node only.
    void ComputeLtoWAscentOrder();
    vec3 GetTranslationInLocal() const;
    void SetTranslationInLocal(const vec3& translation);
    vec3 GetTranslationInWorld() const;

    // The modified flag of the node or its 3D ancestors, of the node or its descendants.
    bool IsMatrixModifiedTree();
    void ResetMatrixModificationTree();
    bool IsMatrixModified() const { return m_bMatrixModified; }

    // Directions to angles (radians): see the .cpp.
    static vec3 ConvertDirectionToAngleOfRadian(const vec3& direction, const vec3& up1,
                                                const vec3& up2);
    static vec3 ConvertDirectionToAngleOfRadian(const vec3& direction, const vec3& up1);
    static vec3 ConvertDirectionToAngleOfRadianOver90Degree(const vec3& direction, const vec3& up1,
                                                            const vec3& up2);

    // Sets the accessory flag on this node and every 3D descendant.
    void SetAccessoryFlag(bool accessory);
    bool IsAccessory() const { return m_bAccessory; }
    void SetAccessoryPart(AccessoryPart part) { m_AccessoryPart = part; }
    AccessoryPart GetAccessoryPart() const { return m_AccessoryPart; }
    bool IsEnableExportOBJ() const { return m_bEnableExportOBJ; }
    // A marker flag, stored and saved; nothing is drawn for it.
    void SetTransformerShapeVisible(bool visible) { m_bTransformerShapeRender = visible; }

    // ElementType::ZipperSliderRoot, ZipperSlider or ZipperPuller.
    bool IsZipperSliderOrPuller() const;
    // For a slider or puller, its slider root (at most two parents up; null when missing);
    // any other node itself.
    Transformer3D* GetRootTransformer3D();

    // Whole-hierarchy utilities on this node and its descendants (pre-order, children in
    // list order; children of another class are skipped).
    void GetTransformerList(std::vector<Transformer3D*>& list);
    // Every non-accessory node; children of an accessory are still judged one by one.
    void GetTransformerListExceptAccessory(std::vector<Transformer3D*>& list);
    // The non-accessory joints (ElementType::Joint).
    void GetJointTFList(std::vector<Transformer3D*>& list);
    // The topmost accessory nodes; nothing below an accessory is visited.
    void GetAccessoryRootTFList(std::vector<Transformer3D*>& list);
    void GetTfMatMap(std::map<Transformer3D*, mat4>& map);
    // Keyed by the name as it survives the local 8-bit encoding; later nodes win.
    void GetNameMap(std::map<QString, Transformer3D*>& map);
    // Child i as a 3D node; null for another class or an index out of range.
    Transformer3D* GetChildrenByTransformer3D(int i) const;
    // Appends inherited for every non-accessory node; the descendants of a node whose
    // element id (useElementId) or self id is listed are marked true.
    void GetRotationOnlyList(std::vector<bool>& flags, const std::vector<unsigned int>& ids,
                             bool inherited, bool useElementId);
    void GetRotationOnlyList(std::vector<bool>& flags, unsigned int id, bool inherited,
                             bool useElementId);

    // Attached material shapes and shapes, keyed by their identity.
    void CollectMatShape(std::map<unsigned int, MatShape*>& map, bool onlyExportable);
    // Material shapes of the non-accessory part; accessory subtrees are skipped.
    void CollectMatShapeExceptAccessory(std::vector<MatShape*>& list);
    void CollectShape(std::map<unsigned int, Shape*>& map);
    // The first material shape of this node, else of the children's subtrees; or null.
    MatShape* GetFirstMatShape();

    // Called on a fresh node: takes the source's name, matrix and accessory flag, its
    // element id as self id, joins parent (or computes its world matrix without one) and
    // copies the non-accessory subtree of the source. Nothing for a null source.
    void CopyAndAddWithGivenParent(const Transformer3D* source, Transformer* parent);
    // A copy placed beside the source.
    void Copy(const Transformer3D* source);
    // When out is null, creates in it a copy of this node's non-accessory hierarchy.
    void CopyHierarchyOfTransformer3D(Transformer3D*& out);
    // Copies this node (unless an accessory) under newParent.
    void CopyAllTransformer3D(Transformer3D* newParent);

    // Pose transfer between hierarchies of equal structure, children matched by position.
    void CopyMatrixFrom(Transformer3D* source);
    // Only the rotation of each local matrix; translations and modified flags stay.
    void CopyOnlyRotMatrixFrom(Transformer3D* source);
    // c takes b's local matrix with the translation of d's, down the four hierarchies.
    void ComputeTransformMatrix(Transformer3D* a, Transformer3D* b, Transformer3D* c,
                                Transformer3D* d, int kind);
    // Appends each node with the matrix it moves to (the target's, or only its rotation)
    // and prints one line per node to standard output.
    void MakeTransitionData(Transformer3D* target, std::vector<Transformer3D*>& nodes,
                            std::vector<mat4>& matrices, bool rotationOnly);
    // Sets same to false when the non-accessory structure differs from other's.
    void CompareHierarchy(Transformer3D* other, bool& same);

    // Deletes the subtree, except zipper slider roots (69) and renderer lights (79) owned
    // elsewhere: those are only detached.
    void DeleteDescendant();
    // Deletes node with its subtree and clears the pointer.
    static void DeleteTransformer3D(Transformer3D*& node);

    // Animation matrices. Per frame the timeline offers each animated node matrices with
    // an update priority and a time distance; the node keeps the best offer and applies it
    // when the frame is processed. An offer wins over the kept one with a greater
    // priority, or an equal priority and a time distance not greater; a losing offer
    // changes nothing. A unified offer is the whole matrix; otherwise it is entry index of
    // a list (extended with identities as needed) whose product, in index order, is the
    // matrix.
    void SetAM(unsigned int index, const mat4& matrix, bool unified, unsigned int priority,
               float time);
    // The matrix to apply now; the offer is consumed. List form: the product of the list,
    // or the local matrix for an empty list. Unified form: the offered matrix while an
    // offer is pending, else the local matrix.
    mat4 GetProcessedAM();
    // Applies a pending offer as the local matrix; joints of the built-in avatars keep
    // their bone lengths (see the .cpp). Nothing when no offer is pending.
    void ProcessAM();
    // Every list matrix becomes the identity; the list keeps its length.
    void ResetAM();
    // The pending animation matrices, in index order.
    const std::vector<mat4>& GetAnimationMatrixList() const { return m_AnimationMatrixList; }
    bool IsAnimationPending() const { return m_bAnimationPending; }

    // The skin controllers attached to this node and its 3D descendants, pre-order (a
    // node's controllers in list order before its children), each once, appended to list.
    void CollectSkinController(std::vector<SkinController*>& list) const;
    // Starts or stops every collected skin controller.
    void PlaySkinController(bool play);
    // Stores a copy of the count weights at slot of the original (unsmoothed) joint
    // weights, replacing an earlier copy there. A slot outside the list, which is as long as
    // the controller list when smoothing runs, or null weights store nothing.
    void SetOriginalJointWeight(JointWeight* weights, unsigned int count, int slot);
    // Rebuilds the skin controllers of the subtree for a new subdivision level of the avatar
    // mesh: every skin controller whose material shape was subdivided to the level gets a
    // new controller (appended to created, attached to its node and registered) with the
    // weights for the new mesh. Original vertices keep their weights; each added vertex
    // takes half the weight of each of its two parent vertices, joint by joint (with fewer
    // than two joints the weights of vertex 0). Level 0 restores the weights kept from
    // before the first smoothing. The old controllers stay attached: the caller removes
    // them.
    void SetAvatarSmooth(int level, std::vector<SkinController*>& created);
    // The original weights kept at slot; null when none.
    const JointWeight* GetOriginalJointWeight(unsigned int slot) const;

    // Gives avatar root i the skin offset offsets[i] (both lists of one length) and records
    // one undo command for all of them in group. Nothing for no roots; without a group the
    // offsets change and no undo step is recorded.
    static void ChangeSkinOffset(const std::vector<AvatarRoot*>& roots,
                                 const std::vector<float>& offsets, UnReMultipleOperations* group);
    // The collision skin values of the registry's avatar, as the property panel shows them.
    static float GetSkinOffsetByProperty();
    static void SetSkinOffsetByProperty(float offset);
    static float GetStaticFrictionByProperty();
    static void SetStaticFrictionByProperty(float coefficient);
    static float GetKineticFrictionByProperty();
    static void SetKineticFrictionByProperty(float coefficient);

  private:
    // Stores world as the local matrix in the parent's frame and refreshes the subtree.
    void SetWorldMatrix(const mat4& world);
    // A joint edit handed to the avatar's IK bridge; false when the joint is not solved by
    // inverse kinematics (and nothing happened).
    bool HandToInverseKinematics(const vec3& offset, const mat4& rotation, int editType);
    // After a move of a glued node: its placement relative to the triangle follows.
    void RebindGlueAfterMove();
    void CopyAttachments(const Transformer3D& other);
    void LoadChildren(const TSVariantMap& map, unsigned int version,
                      std::map<unsigned int, SkinController*>& skinControllers,
                      std::map<unsigned int, Transformer3D*>& nodesBySavedId,
                      std::map<unsigned int, Shape*>& shapesBySavedId, const PatternList& patterns,
                      unsigned int patternOffset, const QString& path);
    void LoadMatShapes(const TSVariantMap& map, unsigned int version,
                       std::map<unsigned int, Shape*>& shapesBySavedId, const QString& path);
    void LoadNodeFields(const TSVariantMap& map);

    bool m_bMatrixModified = true;
    mat4 m_LtoW;
    std::vector<mat4> m_AnimationMatrixList;
    mat4 m_UnifiedAnimationMatrix;
    bool m_bUseUnifiedAnimationMatrix = true;
    bool m_bAnimationPending = false;
    unsigned int m_AnimationUpdatePriority = 0;
    float m_AnimationClosestTime = 3.4028235e38f;
    bool m_bTransformerShapeRender = false;
    SceneObjectVector<SceneObject*> m_SceneObjectList{false};
    ControllerLibrary m_ControllerList{false};
    mat4 m_Matrix;
    bool m_bAccessory = false;
    AccessoryPart m_AccessoryPart = static_cast<AccessoryPart>(0);
    bool m_bEnableExportOBJ = true;
    // One owned array (or null) per controller slot.
    std::vector<JointWeight*> m_OriginalJointWeightList;
};

} // namespace Tessaline
