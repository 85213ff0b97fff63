#include "scene/Element.h"

#include "core/text/StringIO.h"
#include "editor/PatternEditor.h"
#include "registry/Library.h"
#include "registry/UIDElement.h"
#include "scene/LinkedPrimitive.h"
#include "scene/SelectedElement.h"

#include "mathsim/TSVariantMap.h"

#include <cstring>
#include <iterator>

namespace Tessaline {

namespace {

// Where a leaked element is reported from.
constexpr const char* kLeakFile = "../../Source/Ingredient/Element";
constexpr int kLeakLine = 106;

constexpr const char* kNameKey = "qsName";

// The legacy sequential form of versions 51 to 53 holds the name in a fixed field.
constexpr unsigned int kFirstFixedNameVersion = 51;
constexpr unsigned int kFirstLengthPrefixedNameVersion = 54;
constexpr std::size_t kFixedNameSize = 128;

} // namespace

Element::Element()
{
    Initialize();
}

Element::Element(const Element& other)
{
    Initialize();
    *this = other;
}

Element& Element::operator=(const Element& other)
{
    if (this == &other)
        return *this;
    m_ElementType = other.m_ElementType;
    m_Name = other.m_Name;
    m_bSelected = other.m_bSelected;
    m_bSelecting = other.m_bSelecting;
    m_DefaultName = other.m_DefaultName;
    m_NamePrefix = other.m_NamePrefix;
    m_ExtraText = other.m_ExtraText;
    m_bShowOnListWidget = other.m_bShowOnListWidget;
    m_bFixed = other.m_bFixed;
    m_bHighlighted = other.m_bHighlighted;
    m_bReferred = other.m_bReferred;
    m_bSelectable = other.m_bSelectable;
    m_ReferCount = 0;
    return *this;
}

Element::~Element()
{
    Clear();
}

void Element::Initialize()
{
    UIDElement* const registry = UIDElement::GetInstance();
    // Run again on a live element: its old entry must not outlive it.
    if (m_ID != 0)
        registry->Unregister(m_ID, this);

    m_ElementType = ElementType::PlainElement;
    m_ReferCount = 0;
    m_ID = registry->IssueID();
    m_bSelected = false;
    m_bSelecting = false;
    registry->Register(m_ID, this);
    m_bShowOnListWidget = true;
    m_bFixed = false;
    m_bHighlighted = false;
    m_bReferred = false;
    m_bVisible = true;
    m_bLocked = false;
    m_bSelectable = true;
}

void Element::Clear()
{
    if (m_ReferCount != 0) {
        const QByteArray log = GetElementStateLog().toLocal8Bit();
        Library::GetInstance()->PushElementMemoryLeakInfo(
            kLeakFile, kLeakLine,
            std::string(log.constData(), static_cast<std::size_t>(log.size())));
    }
    UIDElement::GetInstance()->Unregister(m_ID, this);
}

bool Element::IsVisible() const
{
    return m_bVisible;
}

void Element::SetVisible(bool visible)
{
    m_bVisible = visible;
}

void Element::SetLockState(bool locked)
{
    m_bLocked = locked;
    if (locked)
        m_bSelected = false;
}

bool Element::IsLockState()
{
    return m_bLocked;
}

Element* Element::GetElement(int id)
{
    return static_cast<unsigned int>(id) == m_ID ? this : nullptr;
}

Material* Element::GetMaterial(const MaterialFaceType& /*face*/)
{
    return nullptr;
}

void Element::SetNameByProperty(QString name)
{
    m_Name = std::move(name);
}

void Element::SetUniqueNameByProperty(QString name)
{
    if (name == m_Name)
        return;
    // Without a pattern editor the name stays. With one, it becomes the editor's copied
    // pattern name for it: the name with a trailing number that no pattern, inner shape,
    // graphic or avatar object uses yet.
    PatternEditor* editor = Library::GetInstance()->GetPatternEditor();
    if (!editor)
        return;
    SetNameByProperty(editor->GetCopiedPatternName(name, QStringList()));
}

bool Element::IsSelectable()
{
    return m_bSelectable;
}

void Element::SetSelectable(bool selectable)
{
    m_bSelectable = selectable;
}

bool Element::IsSelected()
{
    return m_bSelected;
}

bool Element::IsInstanceSelected()
{
    std::vector<Element*> ring;
    LinkedPrimitive::GetAllInstancesAndMe(this, ring);
    for (Element* member : ring) {
        if (member->IsSelected())
            return true;
    }
    return false;
}

bool Element::IsSymmetricSelected()
{
    Element* const partner = LinkedPrimitive::GetSymmetry(this, false);
    return partner && partner->IsSelected();
}

void Element::ForceSelect()
{
    m_bSelected = true;
}

void Element::Select()
{
    if (IsLinkedPrimitiveSelected(true, true, true))
        return;
    m_bSelected = true;
}

void Element::Unselect()
{
    UnselectThisElementOnly();
}

void Element::UnselectThisElementOnly()
{
    m_bSelected = false;
}

bool Element::IsSelecting() const
{
    return m_bSelecting;
}

void Element::Selecting()
{
    m_bSelecting = true;
}

void Element::UnSelecting()
{
    m_bSelecting = false;
}

void Element::TranslateInWorld(const vec3& /*offset*/, bool /*flag*/) {}

void Element::ScaleInWorld(float /*scale*/, const mat3& /*frame*/, unsigned int /*axes*/) {}

void Element::Rotate(const vec3& /*axis*/, float /*angle*/, const vec3& /*pivot*/, bool /*flag*/) {}

void Element::TransformInWorld(const mat4& /*transform*/) {}

Element* Element::SetGlued(Pattern* /*pattern*/, unsigned int /*triangle*/, const vec3& /*abc*/,
                           GlueData& /*previous*/)
{
    return nullptr;
}

bool Element::IsGlued()
{
    return false;
}

bool Element::IsGluePossible()
{
    return false;
}

bool Element::IsGlueToOtherPatternPossible()
{
    return true;
}

Pattern* Element::GetGluedPattern()
{
    return nullptr;
}

vec3 Element::GetTFCenter()
{
    return vec3(0.0f, 0.0f, 0.0f);
}

vec3 Element::GetMeshCenter()
{
    return vec3(0.0f, 0.0f, 0.0f);
}

vec3 Element::GetAverageNormal()
{
    return vec3(0.0f, 0.0f, 1.0f);
}

float Element::GetBoundingSphereRadius()
{
    return 500.0f;
}

vec3 Element::GetAxisInWorld(unsigned int /*axis*/)
{
    return vec3(1.0f, 0.0f, 0.0f);
}

vec3 Element::GetDirectionInWorld(const vec3& direction)
{
    return direction;
}

mat4 Element::GetLocalToWorldMatrix() const
{
    return mat4();
}

void Element::Pick(const vec3& /*origin*/, const vec3& /*direction*/, bool /*flag1*/,
                   bool /*flag2*/, Camera* /*camera*/)
{
    Select();
}

void Element::GetRealSelectedElementList(std::vector<Element*>& out)
{
    if (IsSelectable() && IsSelected())
        out.push_back(this);
}

void Element::GetSelectedElementList(std::vector<SelectedElement>& out)
{
    if (IsSelectable() && IsSelected())
        out.emplace_back(this);
}

void Element::GetSelectedBrother(std::vector<Element*>& out)
{
    GetRealSelectedElementList(out);
}

void Element::ButtonUp() {}

MatMesh* Element::GetMatMesh(const MaterialFaceType& /*face*/)
{
    return nullptr;
}

void Element::Save(TSVariantMap& map)
{
    WriteString(map, kNameKey, m_Name);
}

void Element::Load(const TSVariantMap& map, unsigned int /*version*/)
{
    ReadString(map, kNameKey, m_Name);
}

void Element::HideOnListWidget()
{
    Unselect();
    m_bShowOnListWidget = false;
}

void Element::ShowOnListWidget()
{
    m_bShowOnListWidget = true;
}

bool Element::IsShowOnListWidget()
{
    return m_bShowOnListWidget;
}

void Element::SetShowStatusOnListWidget(bool show)
{
    m_bShowOnListWidget = show;
}

void Element::fix()
{
    m_bFixed = true;
}

void Element::unfix()
{
    m_bFixed = false;
}

bool Element::IsFixed()
{
    return m_bFixed;
}

void Element::SetFixedStatus(bool fixed)
{
    m_bFixed = fixed;
}

bool Element::isHighlighted()
{
    return m_bHighlighted;
}

void Element::setHighlighted(bool highlighted)
{
    m_bHighlighted = highlighted;
}

bool Element::IsReferred()
{
    return m_bReferred;
}

void Element::SetReferred(bool referred)
{
    m_bReferred = referred;
}

void Element::UpdateThumbnailImage() {}

void Element::Copy(Element& /*source*/, bool /*flag*/) {}

bool Element::LoadFile(QString /*path*/)
{
    return true;
}

void Element::Update() {}

void Element::SetPreset(int /*index*/) {}

void Element::SetCurrentImageSettingsPresetIndexUpdateOnlyUI(int /*index*/) {}

void Element::SetCurrentRenderQualityPresetIndexUpdateOnlyUI(int /*index*/) {}

void Element::SetCurrentScenePropertyPresetIndexUpdateOnlyUI(int /*index*/) {}

void Element::Create(ElementType type, const QString& name)
{
    m_ElementType = type;
    m_Name = name;
}

QString Element::GetID() const
{
    return QString::number(static_cast<int>(m_ID), 10);
}

QString Element::GetTypeName() const
{
    return QString::fromLatin1(GetElementTypeName(m_ElementType));
}

QString Element::GetElementStateLog() const
{
    return QStringLiteral("Element Type: ") + QString::number(ToInt(m_ElementType)) +
           QStringLiteral(", ") + QStringLiteral("Element Name: ") + m_Name + QStringLiteral(", ") +
           QStringLiteral("Current ReferCount: ") + QString::number(m_ReferCount);
}

bool Element::IsSameType(Element* other) const
{
    if (!other)
        return false;
    if (m_ElementType == other->m_ElementType)
        return true;
    return IsButtonItem() && other->IsButtonItem();
}

bool Element::IsButtonItem() const
{
    // Button heads, buttonholes and the meshes that show them are not built yet: no
    // element is a button item so far.
    return false;
}

bool Element::IsLinkedPrimitiveSelected(bool symmetric, bool instance, bool includeMe)
{
    std::vector<Element*> linked;
    if (includeMe)
        LinkedPrimitive::GetLinkedElements(this, symmetric, instance, linked);
    else
        LinkedPrimitive::GetLinkedElementsExceptMe(this, symmetric, instance, linked);
    for (Element* element : linked) {
        if (element->IsSelected())
            return true;
    }
    return false;
}

bool Element::IsRelatedSelected(bool symmetric, bool instance, bool includeMe)
{
    return IsLinkedPrimitiveSelected(symmetric, instance, includeMe);
}

bool Element::IsSymmetricInstanceSelected()
{
    if (!dynamic_cast<Symmetry*>(this))
        return false;
    Element* const partner = LinkedPrimitive::GetSymmetry(this, true);
    return partner && partner->IsInstanceSelected();
}

bool Element::Save(FILE* file)
{
    return WriteString(file, m_Name);
}

bool Element::Load(FILE* file, unsigned int version)
{
    if (version < kFirstFixedNameVersion)
        return true;
    if (version >= kFirstLengthPrefixedNameVersion)
        return ReadString(file, m_Name);

    // One read of the whole field; the name ends at its first zero byte, if any.
    char field[kFixedNameSize];
    if (std::fread(field, 1, sizeof field, file) != sizeof field)
        return false;
    const void* const zero = std::memchr(field, 0, sizeof field);
    const std::size_t length =
        zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - field) : sizeof field;
    m_Name = QString::fromLocal8Bit(field, static_cast<int>(length));
    return true;
}

} // namespace Tessaline
