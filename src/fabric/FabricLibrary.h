#pragma once
// A list of fabrics: shared pointers, so copying a library copies the pointers, never the
// fabrics. Slots may hold empty pointers. The registry keeps the document's fabric library
// (the order of the fabric list and of the fabric indexes in garment files) and the list
// of current fabrics; other libraries are working lists of one operation.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <vector>

namespace Tessaline {

class Fabric;

class FabricLibrary : public std::vector<std::shared_ptr<Fabric>> {
  public:
    static constexpr unsigned int kNotFound = 0xFFFFFFFF;

    FabricLibrary() = default;
    // An empty library; the flag is not used.
    explicit FabricLibrary(bool) {}

    // The position of that very object, or kNotFound.
    unsigned int GetIndex(const Fabric* fabric) const;
    unsigned int GetIndex(const std::shared_ptr<Fabric>& fabric) const
    {
        return GetIndex(fabric.get());
    }
    void UnselectAll();
    // Appends the shown, selected fabrics.
    void GetSelectedList(FabricLibrary& out) const;
    // Appends the fabrics shown in the list widget.
    void GetUsingFabricList(FabricLibrary& out) const;
    // Clears every fabric's referred flag, then sets it for the fabric of each pattern of
    // the garment (the registry's patterns, and unless skipController those of the 3D
    // garment controller) and for the partial fabric of each of their inner shapes.
    void UpdateReferred(bool skipController);
    // Clears both highlight flags of the document's fabrics (whatever library this is),
    // then marks the fabrics of selected and of texture-snapping shapes of the garment.
    void UpdateHighlighted();
    // Every fabric back to the values of a new fabric (Fabric::Reset).
    void Reset();
    // A new fabric with a new unique name; one named after name; a copy of source without
    // duplicated textures.
    static std::shared_ptr<Fabric> MakeNewElement();
    static std::shared_ptr<Fabric> MakeNewElement(const QString& name);
    static std::shared_ptr<Fabric> MakeNewElement(const std::shared_ptr<Fabric>& source);
    // Fabrics made from files, appended to out in order, stopping at the first empty path:
    // a fabric file gives a fabric named after it (kept even when it does not read), a
    // picture a fabric with a new name wearing it as front texture (none when the texture
    // does not load); other files are skipped.
    static void AddElementListFromFileImplement(const QStringList& files, FabricLibrary& out);
    // Releases and removes every pointer, then lets the registry delete the materials
    // nothing refers to any more.
    void ResetPtr();
    // Inserts at index (at most the size).
    void InsertFabric(unsigned int index, const std::shared_ptr<Fabric>& fabric);
    // An index past the end (kNotFound among them) changes nothing.
    void EraseFabric(unsigned int index);
    // Reads the fabric file into every fabric of the library; each fabric then hands its
    // physics on, shows its materials again and renews its thumbnail. True when each read.
    bool LoadFile(const QString& path, bool recordUndo, bool flag2, bool physicalOnly);
    // A fabric file into the fabric at index, or a picture as the front texture of the
    // selected current fabrics (the fabric at index selected first); other files nothing.
    void LoadFile(int index, const QString& path, bool);
};

} // namespace Tessaline
