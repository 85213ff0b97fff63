#include "fabric/FabricLibrary.h"

#include "cloth/ClothController.h"
#include "core/system/Assertion.h"
#include "editor/PatternEditor.h"
#include "fabric/Fabric.h"
#include "gui/MainFrameBase.h"
#include "material/FaceMaterial.h"
#include "material/ImageFileKind.h"
#include "material/Texture.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"

#include <QtCore/QFileInfo>

#include <set>

namespace Tessaline {

namespace {

bool IsFabricFileExtension(const QString& path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    return extension == QLatin1String("fab") || extension == QLatin1String("zfab");
}

void MarkHighlight(FabricShape2D& shape)
{
    const std::shared_ptr<Fabric> fabric = shape.GetFabric();
    if (!fabric)
        return;
    if (shape.IsSelected())
        fabric->SetUsingPatternSelected(true);
    if (shape.IsTextureSnapping())
        fabric->SetUsingPatternTextureSnapping(true);
}

} // namespace

unsigned int FabricLibrary::GetIndex(const Fabric* fabric) const
{
    for (std::size_t i = 0; i < size(); ++i) {
        if ((*this)[i].get() == fabric && fabric)
            return static_cast<unsigned int>(i);
    }
    return kNotFound;
}

void FabricLibrary::UnselectAll()
{
    for (const std::shared_ptr<Fabric>& fabric : *this) {
        if (fabric)
            fabric->Unselect();
    }
}

void FabricLibrary::GetUsingFabricList(FabricLibrary& out) const
{
    for (const std::shared_ptr<Fabric>& fabric : *this) {
        if (fabric && fabric->IsShow())
            out.push_back(fabric);
    }
}

void FabricLibrary::GetSelectedList(FabricLibrary& out) const
{
    for (const std::shared_ptr<Fabric>& fabric : *this) {
        if (fabric && fabric->IsShow() && fabric->IsSelected())
            out.push_back(fabric);
    }
}

void FabricLibrary::UpdateReferred(bool skipController)
{
    for (const std::shared_ptr<Fabric>& fabric : *this) {
        if (fabric)
            fabric->SetReferred(false);
    }
    Library* library = Library::GetInstance();
    std::set<Pattern*> patterns(library->GetRegisteredPatternList().begin(),
                                library->GetRegisteredPatternList().end());
    if (!skipController) {
        std::vector<Pattern*> garment;
        library->GetPatternList(garment);
        patterns.insert(garment.begin(), garment.end());
    }
    for (Pattern* pattern : patterns) {
        if (!pattern)
            continue;
        if (pattern->GetFabric())
            pattern->GetFabric()->SetReferred(true);
        for (Shape2D* inner : pattern->GetInnerShapeList()) {
            if (const std::shared_ptr<Fabric> partial = inner->GetShapeFabric())
                partial->SetReferred(true);
        }
    }
}

void FabricLibrary::UpdateHighlighted()
{
    Library* const library = Library::GetInstance();
    for (const std::shared_ptr<Fabric>& fabric : library->GetFabricLibrary()) {
        if (!fabric)
            continue;
        fabric->SetUsingPatternSelected(false);
        fabric->SetUsingPatternTextureSnapping(false);
    }
    if (PatternEditor* const editor = library->GetPatternEditor()) {
        for (Pattern* pattern : editor->patternList) {
            if (pattern)
                MarkHighlight(*pattern);
        }
    }
    if (ClothController* const controller = library->GetClothController()) {
        for (Pattern* pattern : controller->GetPatternList()) {
            if (pattern)
                MarkHighlight(*pattern);
        }
    }
}

void FabricLibrary::Reset()
{
    for (const std::shared_ptr<Fabric>& fabric : *this) {
        if (fabric)
            fabric->Reset();
    }
}

std::shared_ptr<Fabric> FabricLibrary::MakeNewElement()
{
    return std::make_shared<Fabric>(QString(), true, false, false, false);
}

std::shared_ptr<Fabric> FabricLibrary::MakeNewElement(const QString& name)
{
    return std::make_shared<Fabric>(name, true, true, false, false);
}

std::shared_ptr<Fabric> FabricLibrary::MakeNewElement(const std::shared_ptr<Fabric>& source)
{
    return std::make_shared<Fabric>(source, false);
}

void FabricLibrary::AddElementListFromFileImplement(const QStringList& files, FabricLibrary& out)
{
    Library* const library = Library::GetInstance();
    for (const QString& path : files) {
        if (path.isEmpty())
            break;
        if (IsFabricFileExtension(path)) {
            auto fabric = std::make_shared<Fabric>(path, false, false, false, false);
            FabricLibrary single;
            single.push_back(fabric);
            single.LoadFile(path, false, true, false);
            out.push_back(fabric);
            continue;
        }
        if (!ImageFileKind::IsImageFile(path))
            continue;
        auto fabric = std::make_shared<Fabric>(path, true, false, false, false);
        FaceMaterial* const front = fabric->GetFaceMaterial(MATERIAL_FACE_FRONT);
        std::vector<Texture*> oldTextures;
        std::vector<Texture*> newTextures;
        if (!front ||
            !library->LoadFabricListTexture_({front}, {}, path, 1, false, oldTextures, newTextures,
                                             TEXTURE_TYPE_BASE_COLOR, MATERIAL_FACE_FRONT))
            continue;
        if (Texture* const texture = front->GetBaseColorMap())
            front->Material::SetTextureSize(texture->GetRealSize());
        out.push_back(fabric);
    }
}

void FabricLibrary::ResetPtr()
{
    clear();
    Library::GetInstance()->ClearDanglingAllFabricRelated();
}

void FabricLibrary::InsertFabric(unsigned int index, const std::shared_ptr<Fabric>& fabric)
{
    tsAssert(index <= size(), __FILE__, __LINE__);
    if (index <= size())
        insert(begin() + index, fabric);
}

void FabricLibrary::EraseFabric(unsigned int index)
{
    if (index < size())
        erase(begin() + index);
}

bool FabricLibrary::LoadFile(const QString& path, bool, bool, bool physicalOnly)
{
    MainFrameBase* const mainFrame = Library::GetInstance()->GetMainFrameBase();
    if (mainFrame)
        mainFrame->DoBeforeFileIO();
    bool read = !empty();
    for (const std::shared_ptr<Fabric>& fabric : *this) {
        if (!fabric)
            continue;
        // A fabric whose file does not read keeps its values and still refreshes.
        read = fabric->LoadFile(path, false, false, physicalOnly) && read;
        fabric->UpdatePhysicalProperty();
        fabric->Update(false);
        fabric->UpdateThumbnailImage();
        if (mainFrame)
            mainFrame->UpdateFabricListWidgetItemName(fabric.get());
    }
    if (mainFrame) {
        mainFrame->RefreshWidgets(true);
        mainFrame->DoAfterFileIO();
    }
    return read;
}

void FabricLibrary::LoadFile(int index, const QString& path, bool)
{
    if (index < 0 || std::size_t(index) >= size())
        return;
    const std::shared_ptr<Fabric> fabric = (*this)[std::size_t(index)];
    if (!fabric)
        return;
    if (IsFabricFileExtension(path)) {
        FabricLibrary single;
        single.push_back(fabric);
        single.LoadFile(path, true, true, false);
        return;
    }
    if (!ImageFileKind::IsImageFile(path))
        return;
    Library* const library = Library::GetInstance();
    if (!fabric->IsSelected()) {
        library->ClearSelection();
        fabric->Select();
    }
    FabricLibrary current;
    FabricLibrary selected;
    library->GetCurrentFabricList(current);
    current.GetSelectedList(selected);
    library->LoadFabricListTexture(path, selected, MATERIAL_FACE_FRONT);
}

} // namespace Tessaline
