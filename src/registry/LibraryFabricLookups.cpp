// The registry's lookups between fabrics, the shapes that wear them and their materials.

#include "registry/Library.h"

#include "fabric/ColorwayInfo.h"
#include "fabric/Fabric.h"
#include "fabric/FabricShape2D.h"
#include "material/FaceMaterial.h"
#include "pattern/Pattern.h"
#include "scene/SelectedElement.h"

#include <algorithm>

namespace Tessaline {

namespace {

// Whether the fabric holds the material as a face material of any of its colourways.
bool HoldsMaterial(const Fabric& fabric, const Material* material)
{
    for (unsigned int c = 0; c < fabric.GetColorwayInfoListSize(); ++c) {
        const Material2D* faces = fabric.GetColorwayInfo(c)->GetMaterial2D();
        for (int face = MATERIAL_FACE_FRONT; face <= MATERIAL_FACE_SIDE; ++face) {
            const FaceMaterial* held =
                faces->GetRealFaceMaterial(static_cast<MaterialFaceType>(face));
            if (held && held == material)
                return true;
        }
    }
    return false;
}

void AppendOnce(FabricLibrary& out, const std::shared_ptr<Fabric>& fabric)
{
    if (fabric && out.GetIndex(fabric) == FabricLibrary::kNotFound)
        out.push_back(fabric);
}

} // namespace

void Library::GetUsingFabricList(FabricLibrary& out)
{
    m_FabricLibrary.UpdateReferred(false);
    for (const std::shared_ptr<Fabric>& fabric : m_FabricLibrary) {
        if (fabric && fabric->IsShow() && fabric->IsReferred())
            out.push_back(fabric);
    }
}

void Library::GetSelectingFabricList(FabricLibrary& out) const
{
    for (const std::shared_ptr<Fabric>& fabric : m_FabricLibrary) {
        if (fabric && fabric->IsShow() && fabric->IsUsingPatternSelected())
            out.push_back(fabric);
    }
}

void Library::GetPartialFabricList(FabricLibrary& out, const std::vector<Pattern*>& items) const
{
    for (const std::shared_ptr<Fabric>& fabric : m_FabricLibrary) {
        const bool worn = std::any_of(items.begin(), items.end(), [&](Pattern* pattern) {
            return pattern && fabric && pattern->GetFabric() == fabric;
        });
        if (worn)
            AppendOnce(out, fabric);
    }
}

void Library::GetSelectedFabricElementList(std::vector<Element*>& out) const
{
    for (const std::shared_ptr<Fabric>& fabric : m_FabricLibrary) {
        if (fabric && fabric->IsShow() && fabric->IsSelected())
            out.push_back(fabric.get());
    }
}

std::shared_ptr<Fabric>
Library::FindSameFabricInInputFabricList(const std::shared_ptr<Fabric>& fabric,
                                         const FabricLibrary& list) const
{
    if (!fabric)
        return nullptr;
    for (const std::shared_ptr<Fabric>& candidate : list) {
        if (candidate && candidate->IsShow() && *candidate == *fabric)
            return candidate;
    }
    return nullptr;
}

std::shared_ptr<Fabric>
Library::FindSameFabricInFabricLibrary(const std::shared_ptr<Fabric>& fabric) const
{
    return FindSameFabricInInputFabricList(fabric, m_FabricLibrary);
}

void Library::GetAllFabricSet(std::set<std::shared_ptr<Fabric>>& out) const
{
    std::set<FabricShape2D*> shapes;
    GetAllFabricShape2DSet(shapes);
    for (FabricShape2D* shape : shapes) {
        if (shape->GetFabric())
            out.insert(shape->GetFabric());
    }
}

std::shared_ptr<Fabric>
Library::GetFabricFrom(const Material* material,
                       const std::set<std::shared_ptr<Fabric>>& fabrics) const
{
    for (const std::shared_ptr<Fabric>& fabric : fabrics) {
        if (fabric && HoldsMaterial(*fabric, material))
            return fabric;
    }
    return nullptr;
}

void Library::GetFabricList(const std::vector<FabricShape2D*>& shapes, FabricLibrary& out) const
{
    out.clear();
    for (FabricShape2D* shape : shapes) {
        if (shape)
            AppendOnce(out, shape->GetFabric());
    }
}

void Library::GetFabricList(const std::vector<Material*>& materials, FabricLibrary& out) const
{
    out.clear();
    std::set<std::shared_ptr<Fabric>> fabrics;
    GetAllFabricSet(fabrics);
    fabrics.insert(m_FabricLibrary.begin(), m_FabricLibrary.end());
    for (const Material* material : materials) {
        if (std::shared_ptr<Fabric> fabric = GetFabricFrom(material, fabrics))
            out.push_back(fabric);
    }
}

void Library::GetFabricList(const std::vector<FaceMaterial*>& materials, FabricLibrary& out) const
{
    GetFabricList(std::vector<Material*>(materials.begin(), materials.end()), out);
}

void Library::GetSelectedFabricShape2DList(ElementType type, std::vector<FabricShape2D*>& out,
                                           bool withoutButtons) const
{
    // Pipings and bindings are not part of the garment yet: only the selected shapes
    // themselves are taken.
    std::vector<SelectedElement> selection;
    GetSelectedElementList(selection);
    std::set<FabricShape2D*> taken;
    for (const SelectedElement& record : selection) {
        auto* shape = dynamic_cast<FabricShape2D*>(record.GetElement());
        if (shape && (type == ElementType::Any || shape->GetElementType() == type))
            taken.insert(shape);
    }
    for (FabricShape2D* shape : taken) {
        if (!withoutButtons || !shape->IsButtonItem())
            out.push_back(shape);
    }
}

void Library::GetAllFabricShape2DSet(std::set<FabricShape2D*>& out) const
{
    out.clear();
    for (Pattern* pattern : m_PatternList) {
        if (pattern)
            out.insert(pattern);
    }
    std::vector<Pattern*> garment;
    GetPatternList(garment);
    out.insert(garment.begin(), garment.end());
}

void Library::GetAllFabricShape2DList(std::vector<FabricShape2D*>& out) const
{
    std::set<FabricShape2D*> shapes;
    GetAllFabricShape2DSet(shapes);
    out.insert(out.end(), shapes.begin(), shapes.end());
}

void Library::GetFabricShape2DList(FabricLibrary fabrics, std::vector<FabricShape2D*>& out) const
{
    std::vector<Fabric*> raw;
    for (const std::shared_ptr<Fabric>& fabric : fabrics)
        raw.push_back(fabric.get());
    GetFabricShape2DList(raw, out);
}

void Library::GetFabricShape2DList(std::vector<Fabric*> fabrics,
                                   std::vector<FabricShape2D*>& out) const
{
    out.clear();
    std::set<FabricShape2D*> shapes;
    GetAllFabricShape2DSet(shapes);
    for (FabricShape2D* shape : shapes) {
        const Fabric* worn = shape->GetFabric().get();
        if (worn && std::find(fabrics.begin(), fabrics.end(), worn) != fabrics.end())
            out.push_back(shape);
    }
}

void Library::GetFabricShape2DList(std::vector<FaceMaterial*> materials,
                                   std::vector<FabricShape2D*>& out) const
{
    out.clear();
    std::set<FabricShape2D*> shapes;
    GetAllFabricShape2DSet(shapes);
    for (FaceMaterial* material : materials) {
        for (FabricShape2D* shape : shapes) {
            const std::shared_ptr<Fabric> fabric = shape->GetFabric();
            if (!fabric)
                continue;
            for (int face = MATERIAL_FACE_FRONT; face <= MATERIAL_FACE_SIDE; ++face) {
                if (fabric->GetRealFaceMaterial(static_cast<MaterialFaceType>(face)) == material)
                    out.push_back(shape);
            }
        }
    }
}

void Library::GetProperMode2DFabricShape2DList(FabricShape2D* shape,
                                               std::vector<FabricShape2D*>& out) const
{
    out.clear();
    if (!shape)
        return;
    std::vector<FabricShape2D*> selected;
    GetSelectedFabricShape2DList(shape->GetElementType(), selected, true);
    FabricLibrary fabrics;
    GetFabricList(selected, fabrics);
    GetFabricShape2DList(fabrics, out);
}

} // namespace Tessaline
