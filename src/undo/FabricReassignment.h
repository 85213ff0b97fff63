#pragma once
// The fabric swap shared by the fabric assignment records: each recorded shape wears the
// fabric at a stored index of the registry's fabric library. Undo and Redo are the same
// exchange, so the two index lists swap on every call. Indices stay valid because records
// are undone and redone in stack order, which keeps the library's order as it was.

#include <vector>

namespace Tessaline {

class FabricShape2D;

class FabricReassignment {
  public:
    FabricReassignment(const std::vector<unsigned int>& oldIndices,
                       const std::vector<unsigned int>& newIndices,
                       const std::vector<FabricShape2D*>& shapes);

    // Swaps the lists, then gives each shape the fabric at its index of the (new) second
    // list; a shape whose index no longer resolves keeps its fabric.
    void Exchange();
    // Shows the shape's current fabric on every face of its render shape.
    static void RefreshFaces(FabricShape2D* shape);

    const std::vector<FabricShape2D*>& GetShapes() const { return m_Shapes; }
    const std::vector<unsigned int>& GetOldIndices() const { return m_OldIndices; }
    const std::vector<unsigned int>& GetNewIndices() const { return m_NewIndices; }

  private:
    std::vector<unsigned int> m_OldIndices;
    std::vector<unsigned int> m_NewIndices;
    std::vector<FabricShape2D*> m_Shapes;
};

} // namespace Tessaline
