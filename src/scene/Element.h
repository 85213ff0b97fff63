#pragma once
// The root of every item of the open document and of most objects of the 3D scene.
//
// Every element has a process-wide identity, handed out when it is built and never
// reused, under which the element-identity registry (UIDElement) finds it for exactly as
// long as it exists; a copy gets an identity of its own. An element also has a type, a
// name, the two texts from which style libraries name new elements, its state flags and
// the count of its holders. The virtual operations are neutral here (nothing, false,
// null, zero, identity) and are given their meaning by the derived classes.
//
// Selection follows the symmetry and instance links (scene/LinkedPrimitive.h): Select
// refuses an element while any element of its linked set is selected, ForceSelect does
// not ask.

#include "geometry2d/CombinationGID.h"
#include "mathsim/mat3.h"
#include "mathsim/mat4.h"
#include "mathsim/vec3.h"
#include "scene/ElementType.h"

#include <QtCore/QString>

#include <cstdio>
#include <vector>

class TSVariantMap;

namespace Tessaline {

enum MaterialFaceType : int;
class Camera;
class GlueData;
class MatMesh;
class Material;
class Pattern;
class SelectedElement;

class Element {
  public:
    // A new element: a fresh identity, registered (see Initialize).
    Element();
    // A new element (fresh identity, registered) that is then assigned from other.
    Element(const Element& other);
    // Copies type, name, selected and selecting flags, the naming texts, the extra text,
    // the list, fixed, highlighted, referred and selectable flags; the reference count
    // becomes 0. The identity, the source identity and the visible and locked flags stay.
    Element& operator=(const Element& other);

    // Records a leak in the document registry when holders remain, and leaves the
    // identity registry.
    virtual ~Element();
    virtual bool IsVisible() const;
    virtual void SetVisible(bool visible);
    // Locking also clears the selected flag; unlocking does not select again.
    virtual void SetLockState(bool locked);
    virtual bool IsLockState();
    // This element when id is its identity, else null; containers search their children.
    virtual Element* GetElement(int id);
    virtual Material* GetMaterial(const MaterialFaceType& face);
    virtual void SetNameByProperty(QString name);
    // Gives the element a name that no other item of the document uses, derived from
    // name by the pattern editor; without a pattern editor the name stays.
    virtual void SetUniqueNameByProperty(QString name);
    virtual bool IsSelectable();
    virtual void SetSelectable(bool selectable);
    virtual bool IsSelected();
    // Whether the element or another member of its instance ring is selected.
    virtual bool IsInstanceSelected();
    // Whether the direct symmetric partner is selected (the element itself not counted).
    virtual bool IsSymmetricSelected();
    virtual void ForceSelect();
    // Selects only when no element of the linked set (this one included) is selected,
    // so that of linked copies and mirror halves only one is selected.
    virtual void Select();
    // Derived classes widen it (a line also unselects its control points).
    virtual void Unselect();
    virtual void UnselectThisElementOnly();
    // The mark of the item under the cursor or in the gesture in progress.
    virtual bool IsSelecting() const;
    virtual void Selecting();
    virtual void UnSelecting();
    virtual void TranslateInWorld(const vec3& offset, bool flag);
    virtual void ScaleInWorld(float scale, const mat3& frame, unsigned int axes);
    virtual void Rotate(const vec3& axis, float angle, const vec3& pivot, bool flag);
    virtual void TransformInWorld(const mat4& transform);
    // Returns the element that was glued (null here).
    virtual Element* SetGlued(Pattern* pattern, unsigned int triangle, const vec3& abc,
                              GlueData& previous);
    virtual bool IsGlued();
    virtual bool IsGluePossible();
    virtual bool IsGlueToOtherPatternPossible();
    virtual Pattern* GetGluedPattern();
    virtual vec3 GetTFCenter();
    virtual vec3 GetMeshCenter();
    virtual vec3 GetAverageNormal();
    // In millimetres.
    virtual float GetBoundingSphereRadius();
    virtual vec3 GetAxisInWorld(unsigned int axis);
    virtual vec3 GetDirectionInWorld(const vec3& direction);
    virtual mat4 GetLocalToWorldMatrix() const;
    virtual void Pick(const vec3& origin, const vec3& direction, bool flag1, bool flag2,
                      Camera* camera);
    // Append this element when it is selectable and selected.
    virtual void GetRealSelectedElementList(std::vector<Element*>& out);
    virtual void GetSelectedElementList(std::vector<SelectedElement>& out);
    virtual void GetSelectedBrother(std::vector<Element*>& out);
    virtual void ButtonUp();
    virtual MatMesh* GetMatMesh(const MaterialFaceType& face);
    // The name under "qsName"; loading ignores the version and keeps the name when the
    // key is missing.
    virtual void Save(TSVariantMap& map);
    virtual void Load(const TSVariantMap& map, unsigned int version);
    // Unselects (through Unselect) before hiding from the list widgets.
    virtual void HideOnListWidget();
    virtual void ShowOnListWidget();
    virtual bool IsShowOnListWidget();
    virtual void SetShowStatusOnListWidget(bool show);
    // The fixed mark: the current element of a style library.
    virtual void fix();
    virtual void unfix();
    virtual bool IsFixed();
    virtual void SetFixedStatus(bool fixed);
    virtual bool isHighlighted();
    virtual void setHighlighted(bool highlighted);
    virtual bool IsReferred();
    virtual void SetReferred(bool referred);
    virtual void UpdateThumbnailImage();
    virtual void Copy(Element& source, bool flag);
    // Style classes load their preset file here; true by default.
    virtual bool LoadFile(QString path);
    virtual void Update();
    virtual void SetPreset(int index);
    virtual void SetCurrentImageSettingsPresetIndexUpdateOnlyUI(int index);
    virtual void SetCurrentRenderQualityPresetIndexUpdateOnlyUI(int index);
    virtual void SetCurrentScenePropertyPresetIndexUpdateOnlyUI(int index);

    // Sets type and name; nothing else.
    void Create(ElementType type, const QString& name);
    void SetElementType(ElementType type) { m_ElementType = type; }
    const ElementType& GetElementType() const { return m_ElementType; }
    QString GetName() const { return m_Name; }
    void SetName(const QString& name) { m_Name = name; }
    QString GetDefaultName() const { return m_DefaultName; }
    QString GetNamePrefix() const { return m_NamePrefix; }
    // The identity as decimal text (as a signed 32-bit number).
    QString GetID() const;

    // The identity record of an imported item, set by importers.
    const CombinationGID& GetGID() const { return m_GID; }
    CombinationGID& GetGID() { return m_GID; }
    void SetGID(const CombinationGID& gid) { m_GID = gid; }

    // The number of holders; holders pair their calls.
    unsigned int GetReferCount() const { return m_ReferCount; }
    void PlusRefer() { ++m_ReferCount; }
    void MinusRefer() { --m_ReferCount; }

    // The name of the element type; "DUMMY" for a type without one.
    QString GetTypeName() const;
    // "Element Type: <type>, Element Name: <name>, Current ReferCount: <count>".
    QString GetElementStateLog() const;
    // False for null; true for the same type, and for two button items of any types.
    bool IsSameType(Element* other) const;
    // Whether the element is a button head, a buttonhole or a mesh that shows one.
    bool IsButtonItem() const;

    // Whether an element of the linked set for (symmetric, instance) is selected
    // (LinkedPrimitive::GetLinkedElements); includeMe false leaves this element out.
    bool IsLinkedPrimitiveSelected(bool symmetric, bool instance, bool includeMe);
    bool IsRelatedSelected(bool symmetric, bool instance, bool includeMe);
    // Whether the partner reached through the instances, or one of its instances, is
    // selected; false for an element that is not a symmetry element.
    bool IsSymmetricInstanceSelected();

    // The name in the sequential file form: the length-prefixed string (see
    // core/text/StringIO.h). Loading depends on the file version: 51 to 53 hold a fixed field
    // of 128 bytes with the name up to its first zero byte, 54 and later the
    // length-prefixed form, older versions no name. A short or refused read keeps the
    // name and gives false.
    bool Save(FILE* file);
    bool Load(FILE* file, unsigned int version);

    // Sets the defaults, takes the next identity and registers (run by every
    // constructor). Run again, it leaves the registry under the old identity first.
    void Initialize();
    // Records a leak when holders remain, and leaves the registry (run by the destructor).
    void Clear();

  protected:
    // The texts from which style libraries name elements: the name of their first element
    // ("Default Topstitch") and the word they number new ones from ("Topstitch").
    void SetDefaultName(const QString& name) { m_DefaultName = name; }
    void SetNamePrefix(const QString& prefix) { m_NamePrefix = prefix; }
    // Kept and copied, read by nothing here.
    void SetExtraText(const QString& text) { m_ExtraText = text; }

  private:
    bool m_bVisible;
    bool m_bLocked;

  public:
    // The identity, read directly by other classes; never changes after construction.
    unsigned int m_ID = 0;

  private:
    CombinationGID m_GID;
    ElementType m_ElementType;
    QString m_Name;
    QString m_DefaultName;
    QString m_NamePrefix;
    QString m_ExtraText;
    bool m_bSelectable;
    bool m_bSelected;
    bool m_bSelecting;
    bool m_bShowOnListWidget;
    bool m_bFixed;
    bool m_bHighlighted;
    bool m_bReferred;
    unsigned int m_ReferCount;
};

} // namespace Tessaline
