#pragma once
// A list of fabrics: shared pointers, so copying a library copies the pointers, never the
// fabrics. Slots may hold empty pointers.

#include <QtCore/QString>

#include <memory>
#include <vector>

namespace Tessaline {

class Fabric;

class FabricLibrary : public std::vector<std::shared_ptr<Fabric>> {
  public:
    static constexpr unsigned int kNotFound = 0xFFFFFFFF;

    // The position of that very object, or kNotFound.
    unsigned int GetIndex(const Fabric* fabric) const;
    unsigned int GetIndex(const std::shared_ptr<Fabric>& fabric) const
    {
        return GetIndex(fabric.get());
    }
    // Appends the shown, selected fabrics.
    void GetSelectedList(FabricLibrary& out) const;
    // Clears every fabric's referred flag, then sets it for the fabric of each pattern of
    // the garment (the registry's patterns, and unless skipController those of the 3D
    // garment controller).
    void UpdateReferred(bool skipController);
    // Releases and removes every pointer, then lets the registry delete the materials
    // nothing refers to any more.
    void ResetPtr();
    // Inserts at index (at most the size).
    void InsertFabric(unsigned int index, const std::shared_ptr<Fabric>& fabric);
    // An index past the end (kNotFound among them) changes nothing.
    void EraseFabric(unsigned int index);
    // Reads the fabric file into every fabric of the library; true when each read.
    bool LoadFile(const QString& path, bool recordUndo, bool flag2, bool flag3);
};

} // namespace Tessaline
