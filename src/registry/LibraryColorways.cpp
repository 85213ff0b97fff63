// The registry's colourways: the first colourway, new colourways copied from the current
// one, inserting, erasing and moving colourway entries across the colourable items, and
// switching the current colourway. The colourable items the garment holds so far are the
// fabrics of the current fabric list, the stitches of the topstitch styles, the button
// styles and the grain lines of the fabric shapes.

#include "registry/Library.h"

#include "core/system/Assertion.h"
#include "editor/PatternEditor.h"
#include "fabric/ColorwayInfo.h"
#include "fabric/ColorwayInfoList.h"
#include "fabric/Fabric.h"
#include "fabric/FabricShape2D.h"
#include "fabric/Material2D.h"
#include "gui/MainFrameBase.h"
#include "material/FaceMaterial.h"
#include "material/PrintTexture.h"
#include "pattern/Pattern.h"
#include "mathsim/TSVariantMap.h"
#include "scene/SelectedElement.h"
#include "sewingstyle/MultiStitchProperty.h"
#include "sewingstyle/StitchProperty.h"
#include "undo/UnReAddCoordination.h"
#include "undo/UnReSetCurrentCoordination.h"

namespace Tessaline {

namespace {

std::shared_ptr<ColorwayInfo> CopyOf(const ColorwayInfo* source)
{
    auto copy = std::make_shared<ColorwayInfo>();
    copy->Copy(source, true);
    copy->CopyMaterialName(source);
    return copy;
}

std::shared_ptr<Material2D> CopyOf(const Material2D* source)
{
    auto copy = std::make_shared<Material2D>();
    copy->Copy(source, true);
    copy->CopyMaterialName(source);
    return copy;
}

// Walks the stitch kinds of the topstitch styles in the layout of the colourways'
// topstitch lists: five positions per style of the list, style-major; the stitch is null
// where a style has no stitches or no stitch of that kind.
template <typename Visit>
void ForEachStitchKind(const TopStitchStylePropertyLibrary& styles, Visit visit)
{
    constexpr int kKinds = MultiStitchProperty::kSlotCount;
    for (std::size_t s = 0; s < styles.size(); ++s) {
        const MultiStitchProperty* const multi =
            styles[s] ? styles[s]->GetMultiStitchProperty() : nullptr;
        for (int kind = 0; kind < kKinds; ++kind) {
            StitchProperty* const stitch = multi ? multi->GetStitchPropertyListItem(kind) : nullptr;
            visit(stitch, s * kKinds + static_cast<std::size_t>(kind));
        }
    }
}

template <typename T>
std::shared_ptr<T> EntryAt(const std::vector<std::shared_ptr<T>>& list, std::size_t position)
{
    return position < list.size() ? list[position] : nullptr;
}

} // namespace

void Library::CreateDefaultCoordination()
{
    if (!m_ColorWay.empty())
        return;
    Coordination first(QString::fromLatin1(kDefaultCoordinationName), QImage());
    m_ColorWay.push_back(first);
    m_ColorWay.UpdateIndex();
    m_CurrentCoordinationIndex = 0;
}

Coordination Library::CreateCoordination()
{
    Library* library = GetInstance();
    tsAssert(library->GetPatternEditor() != nullptr, __FILE__, __LINE__);
    Coordination coordination{QString(), QImage()};
    for (const std::shared_ptr<Fabric>& fabric : library->m_CurrentFabricList) {
        std::shared_ptr<ColorwayInfo> copy = CopyOf(fabric->GetColorwayInfo());
        coordination.m_FabricInfoList.push_back(copy);
    }
    ForEachStitchKind(library->m_CurrentTopStitchStyleList, [&](StitchProperty* stitch,
                                                                std::size_t) {
        const Material2D* const material = stitch ? stitch->GetMaterial2D() : nullptr;
        coordination.m_TopStitchMaterialList.push_back(material ? CopyOf(material) : nullptr);
        const ColorwayInfoList* const colours = stitch ? stitch->GetColorwayInfoList() : nullptr;
        const ColorwayInfo* const info = colours ? colours->GetColorwayInfo() : nullptr;
        coordination.m_StitchInfoList.push_back(info ? CopyOf(info) : nullptr);
    });
    std::vector<FabricShape2D*> shapes;
    library->GetAllFabricShape2DList(shapes);
    for (FabricShape2D* shape : shapes)
        coordination.m_GrainLineInfoList.push_back(shape->GetGrainLineInfo());
    return coordination;
}

void Library::AddCoordination(Coordination& coordination)
{
    PatternEditor* editor = GetPatternEditor();
    if (!editor)
        return;
    const unsigned int previousIndex = m_CurrentCoordinationIndex;
    std::vector<SelectedElement> before;
    GetSelectedElementList(before);
    const ColorWay colourwaysBefore = m_ColorWay;
    ClearSelection();
    m_ColorWay.push_back(coordination);
    const unsigned int index = m_ColorWay.back().GetIndex();
    InsertCoordination(index, coordination);
    SetCurrentCoordination(index, false, true);
    std::vector<SelectedElement> after;
    GetSelectedElementList(after);
    PushUndo(new UnReAddCoordination(editor, colourwaysBefore, previousIndex, coordination, before,
                                     after));
    UpdateColorWay(true);
    if (m_pMainFrame)
        m_pMainFrame->UpdatePropertyWidget(nullptr);
}

void Library::InsertCoordination(unsigned int index, Coordination& coordination)
{
    const std::size_t fabricCount =
        std::min(m_CurrentFabricList.size(), coordination.m_FabricInfoList.size());
    for (std::size_t k = 0; k < fabricCount; ++k)
        m_CurrentFabricList[k]->InsertColorwayInfo(index, coordination.m_FabricInfoList[k]);
    ForEachStitchKind(m_CurrentTopStitchStyleList, [&](StitchProperty* stitch,
                                                       std::size_t position) {
        if (!stitch)
            return;
        stitch->InsertMaterial2D(index, EntryAt(coordination.m_TopStitchMaterialList, position));
        if (ColorwayInfoList* const colours = stitch->GetColorwayInfoList())
            colours->InsertColorwayInfo(index, EntryAt(coordination.m_StitchInfoList, position));
    });
    std::vector<FabricShape2D*> shapes;
    GetAllFabricShape2DList(shapes);
    const std::size_t shapeCount = std::min(shapes.size(), coordination.m_GrainLineInfoList.size());
    for (std::size_t k = 0; k < shapeCount; ++k)
        shapes[k]->InsertGrainLineInfo(index, coordination.m_GrainLineInfoList[k]);
}

void Library::EraseCoordination(unsigned int index)
{
    for (const std::shared_ptr<Fabric>& fabric : m_CurrentFabricList)
        fabric->EraseColorwayInfo(index);
    ForEachStitchKind(m_CurrentTopStitchStyleList, [&](StitchProperty* stitch, std::size_t) {
        if (!stitch)
            return;
        stitch->EraseMaterial2D(index);
        if (ColorwayInfoList* const colours = stitch->GetColorwayInfoList())
            colours->EraseColorwayInfo(index);
    });
    std::vector<FabricShape2D*> shapes;
    GetAllFabricShape2DList(shapes);
    for (FabricShape2D* shape : shapes)
        shape->EraseGrainLineInfo(index);
}

void Library::ChangeCoordination(unsigned int from, unsigned int to, bool, bool refreshHost)
{
    if (from >= m_ColorWay.size() || to >= m_ColorWay.size())
        return;
    const Coordination moved = m_ColorWay[from];
    m_ColorWay.EraseCoordination(from);
    m_ColorWay.InsertCoordination(to, moved);
    for (const std::shared_ptr<Fabric>& fabric : m_CurrentFabricList) {
        std::shared_ptr<ColorwayInfo> entry = fabric->GetSharedColorwayInfo(from);
        if (!entry)
            continue;
        fabric->EraseColorwayInfo(from);
        fabric->InsertColorwayInfo(to, entry);
    }
    ForEachStitchKind(m_CurrentTopStitchStyleList, [&](StitchProperty* stitch, std::size_t) {
        if (!stitch)
            return;
        if (std::shared_ptr<Material2D> material = stitch->GetSharedMaterial2D(from)) {
            stitch->EraseMaterial2D(from);
            stitch->InsertMaterial2D(to, material);
        }
        ColorwayInfoList* const colours = stitch->GetColorwayInfoList();
        if (std::shared_ptr<ColorwayInfo> info =
                colours ? colours->GetSharedColorwayInfo(from) : nullptr) {
            colours->EraseColorwayInfo(from);
            colours->InsertColorwayInfo(to, info);
        }
    });
    std::vector<FabricShape2D*> shapes;
    GetAllFabricShape2DList(shapes);
    for (FabricShape2D* shape : shapes) {
        if (from >= shape->GetGrainLineInfoListSize())
            continue;
        const GrainLineInfo entry = shape->GetGrainLineInfo(from);
        shape->EraseGrainLineInfo(from);
        shape->InsertGrainLineInfo(to, entry);
    }
    SetCurrentCoordination(to, false, true);
    if (m_pMainFrame)
        m_pMainFrame->RefreshWidgets(refreshHost);
}

bool Library::SetCurrentCoordination(unsigned int index, bool recordUndo, bool renewWidgets)
{
    PatternEditor* editor = GetPatternEditor();
    if (!editor || index >= m_ColorWay.size())
        return false;
    const unsigned int previousIndex = m_CurrentCoordinationIndex;
    m_CurrentCoordinationIndex = index;
    if (recordUndo)
        UpdateTopStitchStyleThumbnailAll();
    // The meshes of the garment take their materials from the fabrics when drawn; the
    // fabric thumbnails show the new colourway.
    for (const std::shared_ptr<Fabric>& fabric : m_CurrentFabricList)
        fabric->UpdateThumbnailImage();
    if (m_pMainFrame) {
        std::vector<SelectedElement> selection;
        GetSelectedElementList(selection);
        m_pMainFrame->UpdatePropertyWidget(selection.empty() ? nullptr
                                                             : selection.front().GetElement());
    }
    if (recordUndo)
        PushUndo(new UnReSetCurrentCoordination(editor, previousIndex));
    if (renewWidgets) {
        RenewFabricListWidget(true);
        RenewButtonHeadStyleListWidget();
        RenewButtonHoleStyleListWidget();
        RenewTopStitchStyleListWidget();
        RenewPuckeringStyleListWidget();
    }
    RefreshRenderers();
    return true;
}

void Library::LoadColorWay(const TSVariantMap& map, unsigned int version)
{
    m_ColorWay.clear();
    unsigned int current = 0;
    ColorWay loaded;
    loaded.Load(map, version, current);
    m_ColorWay = loaded;
    // A record without colourways reads as the default one; a stored current index
    // beyond the colourways reads as the first.
    CreateDefaultCoordination();
    m_ColorWay.UpdateIndex();
    m_CurrentCoordinationIndex = current < m_ColorWay.size() ? current : 0;
    UpdateColorWay(false);
    m_ColorWay.UpdateMainColor();
}

void Library::UpdateColorWay(bool refreshHost)
{
    UpdateColorWayRelatedFabric();
    UpdateColorWayRelatedButtonHeadStyle();
    UpdateColorWayRelatedButtonHoleStyle();
    UpdateColorWayRelatedTopStitchStyleProperty();
    UpdateColorWayRelatedGrainLineInfo();
    if (refreshHost && m_pMainFrame)
        m_pMainFrame->RefreshWidgets(true);
}

void Library::UpdateColorWayRelatedFabric()
{
    for (std::size_t c = 0; c < m_ColorWay.size(); ++c) {
        Coordination& coordination = m_ColorWay[c];
        coordination.m_FabricInfoList.clear();
        for (const std::shared_ptr<Fabric>& fabric : m_CurrentFabricList)
            coordination.m_FabricInfoList.push_back(
                fabric->GetSharedColorwayInfo(static_cast<unsigned int>(c)));
    }
}

void Library::UpdateColorWayRelatedPrintTexture()
{
    std::vector<std::shared_ptr<Fabric>> fabrics;
    if (PatternEditor* const editor = GetPatternEditor())
        for (Pattern* pattern : editor->patternList)
            if (pattern)
                for (PrintTexture* graphic : pattern->GetPrintTextureList())
                    if (graphic && graphic->GetFabric())
                        fabrics.push_back(graphic->GetFabric());
    for (std::size_t c = 0; c < m_ColorWay.size(); ++c) {
        Coordination& coordination = m_ColorWay[c];
        coordination.m_PrintTextureInfoList.clear();
        for (const std::shared_ptr<Fabric>& fabric : fabrics)
            coordination.m_PrintTextureInfoList.push_back(
                fabric->GetSharedColorwayInfo(static_cast<unsigned int>(c)));
    }
}

void Library::UpdateColorWayRelatedButtonHeadStyle()
{
    // A style keeps one entry per rendering mesh; the styles have no rendering shape yet,
    // so each style's list stays empty.
    for (std::size_t c = 0; c < m_ColorWay.size(); ++c) {
        Coordination& coordination = m_ColorWay[c];
        coordination.m_ButtonHeadInfoList.clear();
        coordination.m_ButtonHeadInfoList.resize(m_CurrentButtonHeadStyleList.size());
    }
}

void Library::UpdateColorWayRelatedButtonHoleStyle()
{
    // Only styles that wear a fabric have entries; the styles have no fabric yet.
    for (std::size_t c = 0; c < m_ColorWay.size(); ++c)
        m_ColorWay[c].m_ButtonHoleInfoList.clear();
}

void Library::UpdateColorWayRelatedTopStitchStyleProperty()
{
    for (std::size_t c = 0; c < m_ColorWay.size(); ++c) {
        Coordination& coordination = m_ColorWay[c];
        const auto colourway = static_cast<unsigned int>(c);
        coordination.m_TopStitchMaterialList.clear();
        coordination.m_StitchInfoList.clear();
        ForEachStitchKind(m_CurrentTopStitchStyleList, [&](StitchProperty* stitch, std::size_t) {
            coordination.m_TopStitchMaterialList.push_back(
                stitch ? stitch->GetSharedMaterial2D(colourway) : nullptr);
            const ColorwayInfoList* const colours =
                stitch ? stitch->GetColorwayInfoList() : nullptr;
            coordination.m_StitchInfoList.push_back(
                colours ? colours->GetSharedColorwayInfo(colourway) : nullptr);
        });
    }
}

void Library::UpdateColorWayRelatedGrainLineInfo()
{
    std::vector<FabricShape2D*> shapes;
    GetAllFabricShape2DList(shapes);
    for (std::size_t c = 0; c < m_ColorWay.size(); ++c) {
        Coordination& coordination = m_ColorWay[c];
        coordination.m_GrainLineInfoList.clear();
        for (FabricShape2D* shape : shapes)
            coordination.m_GrainLineInfoList.push_back(
                shape->GetGrainLineInfo(static_cast<unsigned int>(c)));
    }
}

} // namespace Tessaline
