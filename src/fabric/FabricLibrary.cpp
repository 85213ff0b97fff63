#include "fabric/FabricLibrary.h"

#include "core/system/Assertion.h"
#include "fabric/Fabric.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"

#include <set>

namespace Tessaline {

unsigned int FabricLibrary::GetIndex(const Fabric* fabric) const
{
    for (std::size_t i = 0; i < size(); ++i) {
        if ((*this)[i].get() == fabric && fabric)
            return static_cast<unsigned int>(i);
    }
    return kNotFound;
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
        if (pattern && pattern->GetFabric())
            pattern->GetFabric()->SetReferred(true);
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

bool FabricLibrary::LoadFile(const QString& path, bool, bool, bool)
{
    bool read = !empty();
    for (const std::shared_ptr<Fabric>& fabric : *this) {
        if (!fabric)
            continue;
        const bool fabricRead = fabric->LoadFile(path, false, false, false);
        if (fabricRead)
            fabric->UpdateThumbnailImage();
        read = read && fabricRead;
    }
    return read;
}

} // namespace Tessaline
