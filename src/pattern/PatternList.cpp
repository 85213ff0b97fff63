// PatternList: copies, adding and removing pieces, lookups, picking, drawing, bounds and
// centres.

#include "pattern/PatternList.h"

#include "editor/PatternEditor.h"
#include "exchange/GradingRuleTable.h"
#include "geometry2d/CombinationGID.h"
#include "registry/Library.h"
#include "scene/TransformerList.h"

#include <GL/glew.h>

namespace Tessaline {

namespace {

// The piece's pick flags: the inside of the shape.
constexpr int kPatternListPickInside = 16;
// The flags a trim pattern is drawn with, unless a texture bake is under way.
constexpr int kPatternListTrimDrawFlags = 0x9000;

Library* PatternListRegistry()
{
    return Library::HasInstance() ? Library::GetInstance() : nullptr;
}

} // namespace

PatternList::PatternList(bool ownsElements) : TransformerVector<Pattern*>(ownsElements)
{
    Initialize(ownsElements);
}

PatternList::PatternList(const PatternList& other)
    : TransformerVector<Pattern*>(other), m_SizeNameList(other.m_SizeNameList),
      m_CurrentSizeIndex(other.m_CurrentSizeIndex)
{
}

PatternList& PatternList::operator=(const PatternList& other)
{
    if (this == &other)
        return *this;
    clear();
    insert(end(), other.begin(), other.end());
    return *this;
}

PatternList::~PatternList()
{
    Clear();
}

void PatternList::Initialize(bool ownsElements)
{
    SetOwnsElements(ownsElements);
    m_CurrentSizeIndex = 0;
}

void PatternList::Clear()
{
    m_SizeNameList.clear();
    m_CurrentSizeIndex = 0;
    clear();
}

void PatternList::DeleteAll(bool force)
{
    TransformerVector<Pattern*>::DeleteAll(force);
    m_SizeNameList.clear();
}

std::unique_ptr<PatternList> PatternList::GetPatternList(const std::vector<Pattern*>& patterns)
{
    auto list = std::make_unique<PatternList>(false);
    list->insert(list->end(), patterns.begin(), patterns.end());
    return list;
}

PatternEditor* PatternList::CurrentPatternEditor()
{
    Library* const registry = PatternListRegistry();
    return registry ? registry->GetPatternEditor() : nullptr;
}

void PatternList::AddPattern(Pattern* p, PatternEditor* editor)
{
    if (!p)
        return;
    push_back(p);
    if (Library* const registry = PatternListRegistry())
        registry->AddPattern(p);
    p->PlusRefer();
    if (editor)
        editor->AddChild(p);
}

void PatternList::DeleteAllSelected()
{
    std::vector<Pattern*> removed;
    for (Pattern* pattern : *this) {
        if (!pattern)
            continue;
        const bool candidate =
            pattern->IsSelectedAllPointLine(false) ||
            (pattern->IsPointAndLineSelected() && pattern->IsDeletedShapeFromPointLineCount());
        if (candidate && !pattern->IsLockStateOfAllLinesAndPoints())
            removed.push_back(pattern);
    }
    for (Pattern* pattern : removed)
        EraseChild(pattern);
}

void PatternList::UpdateIndex()
{
    for (std::size_t i = 0; i < size(); ++i) {
        if (Pattern* const pattern = (*this)[i])
            pattern->SetListIndex(std::uint32_t(i));
    }
}

std::uint32_t PatternList::GetPatternIndex(const Pattern* pattern) const
{
    if (!pattern)
        return kNoPattern;
    const auto found = std::find(begin(), end(), pattern);
    return found == end() ? kNoPattern : std::uint32_t(found - begin());
}

bool PatternList::IsInclude(const Pattern* pattern) const
{
    return std::find(begin(), end(), pattern) != end();
}

bool PatternList::IsInclude(const PatternList& other) const
{
    return std::all_of(other.begin(), other.end(),
                       [this](const Pattern* pattern) { return IsInclude(pattern); });
}

Shape2D* PatternList::GetPatternFromGID(const CombinationGID& gid) const
{
    for (Pattern* pattern : *this) {
        if (pattern && pattern->GetGID() == gid)
            return pattern;
    }
    for (Pattern* pattern : *this) {
        if (!pattern)
            continue;
        for (Shape2D* shape : pattern->GetInnerShapes()) {
            if (shape && shape->GetGID() == gid)
                return shape;
        }
    }
    return nullptr;
}

void PatternList::GetSelectedTransformerList(TransformerList& out) const
{
    for (Pattern* pattern : *this) {
        if (!pattern)
            continue;
        if (pattern->IsSelected())
            out.push_back(pattern);
        if (pattern->IsSelectedAllPointLine(true))
            continue;
        for (Transformer* child : pattern->GetChildren()) {
            if (child && child->IsSelected())
                out.push_back(child);
        }
    }
}

void PatternList::GetFabricShape2DList(std::vector<FabricShape2D*>& out) const
{
    out.insert(out.end(), begin(), end());
}

Pattern* PatternList::Pick(const vec2& position, float tolerance, Camera* camera) const
{
    for (Pattern* pattern : *this) {
        if (pattern && pattern->Shape2D::Pick(position, tolerance, true, kPatternListPickInside,
                                              camera, false))
            return pattern;
    }
    return nullptr;
}

void PatternList::Render(int drawFlags, bool flag, RenderMode mode, Camera* camera, bool,
                         bool drawTrims)
{
    Library* const registry = PatternListRegistry();
    PatternEditor* const editor = CurrentPatternEditor();
    const bool texturesIn2D = registry && registry->IsTextureModeIn2D();
    if (!texturesIn2D && editor && editor->IsShowSymetricPan()) {
        for (Pattern* pattern : *this) {
            if (!pattern)
                continue;
            pattern->RenderInstancePan();
            pattern->RenderSymmetricPan();
        }
    }
    const bool uvEditor = registry && registry->IsUVEditorMode();
    const bool baking = registry && registry->IsBakingTexture();
    const bool withTables = editor && !editor->GetGradingRuleTableList().empty();
    for (Pattern* pattern : *this) {
        if (!pattern || pattern->IsButtonHead())
            continue;
        const GradingRuleTable* table =
            withTables ? editor->GetGradingRuleTable(pattern->GetGradeRuleName()) : nullptr;
        if (!pattern->IsTrimPattern()) {
            pattern->Render(drawFlags, flag, mode, camera, table);
        } else if (drawTrims || uvEditor) {
            pattern->Render(baking ? drawFlags : kPatternListTrimDrawFlags, flag, mode, camera,
                            table);
        }
    }
    for (Pattern* pattern : *this) {
        if (pattern && pattern->IsButtonHead())
            pattern->Render(drawFlags, flag, mode, camera);
    }
}

void PatternList::RenderQT(QPainter* painter, bool a, bool b, bool showSync, RenderMode mode)
{
    for (Pattern* pattern : *this) {
        if (pattern)
            pattern->RenderQT(painter, a, b, showSync, mode);
    }
}

void PatternList::GetBoundingRectangle(vec2& min, vec2& max) const
{
    TSAABB<vec2> box;
    for (const Pattern* pattern : *this) {
        if (pattern)
            box.UpdateAABB(pattern->GetBoundingRectangle());
    }
    if (!box.IsValid())
        return;
    min = box.min;
    max = box.max;
}

vec2 PatternList::GetCenter() const
{
    vec2 min(0.0f, 0.0f);
    vec2 max(0.0f, 0.0f);
    GetBoundingRectangle(min, max);
    return (min + max) * 0.5f;
}

vec2 PatternList::GetMirrorCenter(const vec2& axis) const
{
    vec2 centre = GetCenter();
    centre.x = 2.0f * axis.x - centre.x;
    return centre;
}

vec3 PatternList::GetTFCenter() const
{
    vec3 sum(0.0f, 0.0f, 0.0f);
    unsigned count = 0;
    for (Pattern* pattern : *this) {
        if (!pattern)
            continue;
        sum = sum + pattern->GetTFCenter();
        ++count;
    }
    return count == 0 ? sum : sum * (1.0f / float(count));
}

vec3 PatternList::GetMirrorTFCenter(const vec3& axis) const
{
    vec3 centre = GetTFCenter();
    centre.x = 2.0f * axis.x - centre.x;
    return centre;
}

void PatternList::GetImageSet(std::set<Image*>& images) const
{
    for (const Pattern* pattern : *this) {
        if (pattern)
            pattern->GetImageSet(images);
    }
}

vec2 PatternList::GetCenterForPatternPaste() const
{
    if (size() == 1 && front() && !front()->IsClosed()) {
        const Pattern& piece = *front();
        return piece.GetLtoW() * piece.GetLineList().GetPosition(0.5f);
    }
    return GetCenter();
}

TSAABB<vec3> PatternList::GetAABB() const
{
    TSAABB<vec3> box;
    for (const Pattern* pattern : *this) {
        if (pattern)
            box.UpdateAABB(pattern->GetAABB());
    }
    return box;
}

Pan* PatternList::GetCommonBoundingVolume() const
{
    Library* const registry = PatternListRegistry();
    if (empty() || !registry || !front())
        return nullptr;
    Pan* const pan = registry->FindPan(front()->GetArrangement().GetPanName());
    if (!pan)
        return nullptr;
    for (const Pattern* pattern : *this) {
        if (!pattern || registry->FindPan(pattern->GetArrangement().GetPanName()) != pan)
            return nullptr;
    }
    return pan;
}

bool PatternList::HasPrintTexture(const PrintTexture* graphic) const
{
    if (!graphic)
        return false;
    return std::any_of(begin(), end(), [graphic](const Pattern* pattern) {
        if (!pattern)
            return false;
        const PrintTextureList& graphics = pattern->GetPrintTextureList();
        return std::find(graphics.begin(), graphics.end(), graphic) != graphics.end();
    });
}

} // namespace Tessaline
